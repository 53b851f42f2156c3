/*
 * Applies the event's rules to its save record: which level comes next, what a win pays, when
 * lucky days run, and which cards, buildings and guide steps the player has. InitFromServerData
 * loads the configuration and resets the values kept in memory; Update then steps the state and
 * the lucky days. Progress lives in the record GetStorage returns, which the methods fetch anew,
 * treating a missing one as no progress. GetLevel picks a level from the stored results, and
 * SaveResult stores the win on which the next GetLevel builds. Changes of state, lucky days and
 * level tokens go out as events on the shared dispatcher.
 */
#include "activity/halloween2021/Halloween2021Model.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/level/ActivityUtils.h"
#include "activity/level/LuckyDaysState.h"
#include "activity/seasonal/SeasonalHubModel.h"
#include "activity/seasonal/SeasonalTrackHubModelReplay.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "config/MapConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Seam.h"
#include "level/core/LevelCollection.h"
#include "level/customers/AvatarConfig.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCookHalloween2021Activity;
namespace D = Halloween2021Define;

// Callers compute in 64 bits and narrow here, so a counter at 2147483647 stays there when one is
// added instead of wrapping to a negative number.
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Level 1 gives 97011 and level 5 gives 97051. The product is formed in 64 bits, so a large level
// number cannot overflow before the clamp.
int MapLevelOf(int activityLevelId) { return Clamp32(static_cast<int64_t>(activityLevelId) * 10 + 97001); }

}  // namespace

Halloween2021Windows& Halloween2021Windows::Instance() {
  static Halloween2021Windows windows;
  return windows;
}

// ---- lifecycle and state ---------------------------------------------------------------------

void Halloween2021Model::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                            uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                            bool manualEnd, const std::string& configJson,
                                            const std::string& activitySubType) {
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  ConfigManager().InitConfigs(configJson);
  // Must follow InitConfigs, because it reads the lucky-days lists from the configuration row just
  // loaded.
  InitActData();
  AvatarConfig::InitActivity(activityType, kAvatarName);
  // The callback reports the amount and credits nothing itself; it stays silent when the grant
  // asks for no event.
  ActivityUtils::SetAddTokenCallback(D::REWARD_ACTIVITYTOKEN_ID, [](int amount, bool dispatchEvent) {
    if (dispatchEvent) Halloween2021ActivityBI::GetActivityTokenCountByGift(amount);
  });
}

// Puts the in-memory state back to its start, including the tokens counted for the current level,
// then rebuilds the lucky-days windows. If either list is empty, both window lists stay empty and
// UpdateLuckyDaysState treats the period as not running.
void Halloween2021Model::InitActData() {
  luckyDaysActived_ = false;
  m_luckyDaysIndex = -1;
  luckyDaysLastTime_ = 0;
  curLvRewardNum = 0;
  luckyOpens_.clear();
  luckyLengths_.clear();
  auto row = ConfigManager().actConfig();
  m_luckyDaysValid = row && !row->luckyDaysOpenTime().empty() && !row->luckyDaysTime().empty();
  if (!m_luckyDaysValid) return;
  // The search never goes back, so the windows are taken in order of their start.
  const auto& opens = row->luckyDaysOpenTime();
  const auto& lengths = row->luckyDaysTime();
  // Indices are sorted rather than the times, so each opening keeps its own length; entries beyond
  // the shorter list are dropped. Openings {500, 100} with lengths {60, 30} give the order {1, 0},
  // hence {100, 500} and {30, 60}. The stable sort keeps equal openings in configuration order.
  std::vector<size_t> order(std::min(opens.size(), lengths.size()));
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return opens[a] < opens[b]; });
  for (size_t i : order) {
    luckyOpens_.push_back(opens[i]);
    luckyLengths_.push_back(lengths[i]);
  }
}

// StepState runs first because the lucky-days check reads the state. The notice is asked for only
// on the update in which a period becomes active while the player is in the world; PopedChaseUI is
// cleared first, before the check runs. A change that happens elsewhere is not announced later
// from here.
void Halloween2021Model::Update() {
  StepState();
  const bool changed = UpdateLuckyDaysState();
  if (SceneFsm::InWorld() && changed && luckyDaysActived_) {
    PopedChaseUI = false;
    if (const auto& check = Halloween2021Windows::Instance().checkCatchUpNotice) check();
    else engine::WarnSeamUnfilled("Halloween2021Windows::checkCatchUpNotice", "no lucky-days catch-up notice shows");
  }
}

void Halloween2021Model::OnActivityStateUpdate(int /*oldState*/) {
  // The order of the payload is a contract: listeners such as the main window read the activity
  // type from the first entry. The lucky days are evaluated again right after, without waiting for
  // the next Update.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(
      "ACTIVITY_STATE_CHANGE", std::vector<std::any>{ActivityType, state()}));
  UpdateLuckyDaysState();
}

bool Halloween2021Model::IsActivityAvailable() {
  return SeasonalHub::OpenTypeMet(ConfigManager().actConfig(), "Halloween2021" + ActivityId);
}

bool Halloween2021Model::IsActivityOpened() { return ActivityEntity::IsActivityOpened(false) && IsActivityAvailable(); }

bool Halloween2021Model::IsActivityInReward() { return ActivityEntity::IsActivityInReward() && IsActivityAvailable(); }

// An empty id stands for the current activity. The result is null while the save is not loaded or
// no id is known. Otherwise a missing record is created, so even a plain query can add one to the
// save.
std::shared_ptr<StorageCookHalloween2021Activity> Halloween2021Model::GetStorage(const std::string& activityId) {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  const std::string& id = activityId.empty() ? ActivityId : activityId;
  if (!cook || id.empty()) return nullptr;
  // A new record takes the free decoration coins and clears the in-level guide marks (storage side).
  return CorvaneKit::Storage::GetOrCreateActivityRecord<StorageCookHalloween2021Activity>(cook->ActivityDataNew.Get(),
                                                                                          id);
}

void Halloween2021Model::Prepare2PlayLevel(LevelCollection& /*lc*/, bool /*isActivityOpened*/) {}

// ---- levels ----------------------------------------------------------------------------------

int Halloween2021Model::GetLevelCompletedCount() {
  // LevelResult holds 0 for a won level and the number of failures for one not yet won. Levels are
  // entered in order from 1, so the entry count is also the number of the last level. With {1: 0,
  // 2: 0, 3: 2} the count is 3, level 3 is still open, and the result is 2.
  auto r = GetStorage();
  if (!r) return 0;
  // Key 0 is no level; it is left in the save and not counted.
  int count = r->LevelResult.Count();
  if (r->LevelResult.ContainsKey(0)) --count;
  if (count <= 0) return 0;
  int last = 0;
  // Reached with a gap in the numbers, as in {1: 0, 3: 0}, where the count is 2 but level 2 has no
  // entry. The plain count is then returned.
  if (!r->LevelResult.TryGetValue(count, last)) {
    LogError("GetLevelCompletedCount.ex=no result of level {0}", count);
    return count;
  }
  // The last level has failures but no win.
  return last != 0 ? std::max(count - 1, 0) : count;
}

int Halloween2021Model::GetCurrentLevelId() { return GetLevelCompletedCount() + 1; }

std::shared_ptr<LevelConfig> Halloween2021Model::GetCurrentLevelConfig() {
  return GenerateLevelConfig(GetCurrentLevelId());
}

std::shared_ptr<LevelConfig> Halloween2021Model::GenerateLevelConfig(int activityLevelId) {
  auto row = ConfigManager().actConfig();
  const int designed = row ? row->LevelCount() : 0;
  // The step counts from the first level after the designed ones: with 20 designed levels, level
  // 23 is step 3.
  int k = activityLevelId - designed;
  if (k < 1) {
    LogError("Halloween2021: level {0} is not past the {1} designed levels; the first replay step is used",
             activityLevelId, designed);
    k = 1;
  }
  const auto& cycle = ConfigManager().RandomConfigList;
  // Without rows there is no cycle to pick from; the null result makes GetLevel return null as
  // well.
  if (cycle.empty()) {
    LogError("Halloween2021: no \"randomconfig\" rows; level {0} has no replay level", activityLevelId);
    return nullptr;
  }
  return SeasonalHub::PickReplayRow(ConfigManager().LevelConfigList, cycle, k, [&](int difficulty) {
    LogError("Halloween2021: no replay level of difficulty {0} for level {1}", difficulty, activityLevelId);
  });
}

// GetLevel writes a new number and new map rows into the copy; doing that on the shared designed
// level would change it for later lookups. The two row pointers are cleared so that the copy does
// not keep those of its source.
std::shared_ptr<ActivityLevelConfig> Halloween2021Model::CloneActivityLevelConfig(const ActivityLevelConfig& config) {
  auto copy = std::make_shared<ActivityLevelConfig>(config);
  copy->Halloween2020LevelConfig = nullptr;
  copy->AcLevelConfig = nullptr;
  return copy;
}

std::shared_ptr<ActivityLevelConfig> Halloween2021Model::GetLevelSame(int activityLevelId,
                                                                      std::shared_ptr<LevelConfig> row) {
  return SeasonalHub::GetLevelSame(activityLevelId, std::move(row), false);
}

// Offers the first designed level without a win. Once all of them are won it builds a replay level
// from a map row, and returns null if no row or no designed counterpart can be found.
std::shared_ptr<ActivityLevelConfig> Halloween2021Model::GetLevel() {
  auto r = GetStorage();
  if (!r) return nullptr;
  auto row = ConfigManager().actConfig();
  const int designedCount = row ? row->LevelCount() : 0;
  const auto& levels = ConfigManager().LevelConfigList;
  auto mapRow = [&levels](int levelId) -> std::shared_ptr<LevelConfig> {
    for (const auto& level : levels)
      if (level && level->LevelId() == levelId) return level;
    return nullptr;
  };
  int counted = 0;
  for (const auto& designed : LevelConfigManager().ActivityLevelConfigs()) {
    // The counter moves before the null test, so an empty entry also uses up one of the designed
    // places.
    if (++counted > designedCount) break;
    if (!designed) continue;
    int result = 0;
    // Only a stored 0 skips a level. A missing entry means it was not finished yet and a positive
    // value counts failures; both make it the current level.
    if (r->LevelResult.TryGetValue(designed->ActivityLevelId(), result) && result == 0) continue;
    // This is the shared configuration object, not a copy; its map row is looked up again on each
    // call.
    designed->Halloween2020LevelConfig = mapRow(designed->RmLevelId());
    return designed;
  }
  std::shared_ptr<LevelConfig> replay;
  // The chosen replay is remembered by map level, so the player meets the same one again until
  // SaveResult sets the index to 0. If the stored map level is no longer configured, a new one is
  // chosen and stored.
  if (r->LevelRandomIndex() > 0) replay = mapRow(r->LevelRandomIndex());
  if (!replay) {
    replay = GetCurrentLevelConfig();
    if (!replay) return nullptr;
    r->LevelRandomIndex = replay->LevelId();
  }
  auto designed = LevelConfigManager().GetLevelConfigForLevelId(replay->LevelId());
  if (!designed) {
    LogError("Halloween2021: no designed level plays map level {0}; no replay level", replay->LevelId());
    return nullptr;
  }
  auto level = CloneActivityLevelConfig(*designed);
  // The copy carries the player's own next number and not that of the designed level it came from,
  // so its result is stored as a new level: after 20 wins it is level 21.
  level->ActivityLevelId = GetCurrentLevelId();
  level->AcLevelConfig = replay;
  level->Halloween2020LevelConfig = replay;
  return level;
}

// Goes through the number rule of MapLevelOf: level 3 is in the configuration if a row for map
// level 97031 exists.
bool Halloween2021Model::IsLevelInConfig(int activityLevelId) const {
  const int mapLevel = MapLevelOf(activityLevelId);
  for (const auto& row : ConfigManager().LevelConfigList)
    if (row && row->LevelId() == mapLevel) return true;
  return false;
}

std::shared_ptr<const MapConfigSet> Halloween2021Model::GetMapConfig() const {
  return LevelConfigManager().GetMapConfigSet();
}

std::shared_ptr<Config::CopyConfig> Halloween2021Model::GetCopyConfig(int levelId) const {
  auto set = GetMapConfig();
  return set ? set->GetCopyConfig(levelId) : nullptr;
}

void Halloween2021Model::AddEnterGameTimes(int activityLevelId) {
  auto r = GetStorage();
  if (!r) return;
  int count = 0;
  // A level without an entry leaves the count at 0, so its first start stores 1. GetPlayerScore
  // reads this number as the count of plays.
  r->LevelRecord.TryGetValue(activityLevelId, count);
  r->LevelRecord.Set(activityLevelId, Clamp32(static_cast<int64_t>(count) + 1));
}

// A won level also reads 0 here, the same as one never played, because wins and failures share one
// dictionary.
int Halloween2021Model::GetLevelFailTimes(int activityLevelId) {
  auto r = GetStorage();
  int count = 0;
  if (r) r->LevelResult.TryGetValue(activityLevelId, count);
  return count;
}

// Adds one failure; no count is passed in. It is meant for a level not yet won: on a won level the
// 0 would become 1, and GetLevel would offer that level again.
void Halloween2021Model::SetLevelFailTimes(int activityLevelId) {
  auto r = GetStorage();
  if (!r) return;
  int count = 0;
  r->LevelResult.TryGetValue(activityLevelId, count);
  r->LevelResult.Set(activityLevelId, Clamp32(static_cast<int64_t>(count) + 1));
}

void Halloween2021Model::SaveResult(LevelCollection& lc) {
  auto r = GetStorage();
  if (!r) return;
  // Drops the remembered replay, so the next GetLevel past the designed levels chooses a new one.
  r->LevelRandomIndex = 0;
  const int n = lc.ActivityLevelId;
  // A level without an event number stores no result; its tokens are still credited.
  if (n < 1) LogError("保存关卡结果,ActivityLevelId=0");
  else r->LevelResult.Set(n, 0);
  const int credited = CurLvRewardNumWithAddition();
  // Reported for each saved win, even with no tokens. The amount is raised to at least 0 first,
  // since a negative one would turn into a huge unsigned value.
  Halloween2021ActivityBI::PassLevelGetActivityTokenCount(
      n, lc.SubLevelResult != LevelCollection::SubLevelState::None, static_cast<uint32_t>(std::max(0, credited)));
  // Tests the tokens collected, before any bonus; with none there is nothing to store or to credit
  // to the battle pass.
  if (curLvRewardNum <= 0) return;
  r->LevelState.Set(n, credited);
  CommonBattlePassActivityModel::Instance()->AddExp(credited);
}

// ---- tokens and lucky days -------------------------------------------------------------------

void Halloween2021Model::AddCurLvRewardNum(int num) {
  // The event carries no amount, so listeners have to read the new total from the model; it is
  // therefore sent after the sum is stored.
  curLvRewardNum = Clamp32(static_cast<int64_t>(curLvRewardNum) + num);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(D::EVENT_DECORATION_COIN_NUM_LEVEL_CHANGE));
}

// The bonuses add up instead of multiplying: the double item adds 1 and lucky days add their rate
// less 1. With 10 tokens, the item and a rate of 3, the factor is 1 + 1 + 2 = 4, which gives 40
// and not 60. The cast is needed because the getter for the item is not const.
int Halloween2021Model::CurLvRewardNumWithAddition() const {
  auto* self = const_cast<Halloween2021Model*>(this);
  const int64_t d = self->BoughtDoubleProp() ? 1 : 0;
  const int64_t lucky = luckyDaysActived_ ? luckyDaysRewardRate() - 1 : 0;
  return Clamp32((1 + d + lucky) * curLvRewardNum);
}

namespace {

// The table is read by play number, and plays past its end keep the last entry. With {100, 80, 60}
// the first play scores 100, the second 80 and the fifth 60; no play or an empty table scores 0.
int ScoreOf(const std::vector<int>& attenuation, int plays) {
  if (plays < 1 || attenuation.empty()) return 0;
  return attenuation[static_cast<size_t>(std::min<int64_t>(plays, static_cast<int64_t>(attenuation.size())) - 1)];
}

}  // namespace

int Halloween2021Model::GetPlayerScore(int activityLevelId) {
  auto r = GetStorage();
  auto row = ConfigManager().actConfig();
  int plays = 0;
  if (!r || !row || !r->LevelRecord.TryGetValue(activityLevelId, plays)) return 0;
  return ScoreOf(row->Attenuation(), plays);
}

// The score the level would have after one more start. A level never started has no entry and
// gives 0, not the first value of the table.
int Halloween2021Model::GetPlayerNextScore(int activityLevelId) {
  auto r = GetStorage();
  auto row = ConfigManager().actConfig();
  int plays = 0;
  if (!r || !row || !r->LevelRecord.TryGetValue(activityLevelId, plays)) return 0;
  return ScoreOf(row->Attenuation(), Clamp32(static_cast<int64_t>(plays) + 1));
}

bool Halloween2021Model::BoughtDoubleProp() {
  auto r = GetStorage();
  return r && r->BoughtDoubleProp();
}

void Halloween2021Model::BoughtDoubleProp(bool value) {
  if (auto r = GetStorage()) r->BoughtDoubleProp = value;
}

// Asks for the animation only while the event is in state 1, the item is configured and the player
// has not bought it.
bool Halloween2021Model::NeedPlayDoublePropUnlockAnimation() {
  return state() == 1 && ConfigManager().doubleProp() != nullptr && !BoughtDoubleProp();
}

int Halloween2021Model::luckyDaysRewardRate() const {
  return LuckyDaysRate(ConfigManager().actConfig());
}

// The time left is 0 whenever no period is active (UpdateLuckyDays), so the
// shared text's "none while inactive" reads the same.
std::string Halloween2021Model::GetLuckyDaysLastTimeString() const {
  return LuckyDaysLeftText(luckyDaysActived_, GetStateLastTime(), luckyDaysLastTime_);
}

// Returns true when UpdateLuckyDays reports a change, and only then sends the event. That call
// also writes the index, the active flag and the time left through its reference arguments.
// Elapsed time is passed in whole seconds, so 90500 ms counts as 90, and as 0 while the event is
// not running.
bool Halloween2021Model::UpdateLuckyDaysState() {
  const bool running = state() == 1 && m_luckyDaysValid;
  const int64_t elapsed = running ? static_cast<int32_t>(GetStateTime() / 1000) : 0;
  if (!UpdateLuckyDays(running, elapsed, luckyOpens_, luckyLengths_, m_luckyDaysIndex, luckyDaysActived_,
                       luckyDaysLastTime_))
    return false;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(D::EVENT_LUCKY_DAYS_STATE));
  return true;
}

// ---- decoration cards, buildings, guide ------------------------------------------------------

void Halloween2021Model::GotDecorationCard(int cardId, int count) {
  auto r = GetStorage();
  if (!r) return;
  int have = 0;
  r->GotBuildingCardDict.TryGetValue(cardId, have);
  r->GotBuildingCardDict.Set(cardId, Clamp32(static_cast<int64_t>(have) + count));
}

// The key alone is not enough: TryCostDecorationCard leaves a spent card in the dictionary with a
// count of 0.
bool Halloween2021Model::HasDecorationCard(int cardId) {
  auto r = GetStorage();
  int have = 0;
  return r && r->GotBuildingCardDict.TryGetValue(cardId, have) && have >= 1;
}

bool Halloween2021Model::HasAnyBuildingCard() {
  auto r = GetStorage();
  if (!r) return false;
  for (const auto& [id, count] : r->GotBuildingCardDict)
    if (count >= 1) return true;
  return false;
}

// Takes one card, or returns false and changes nothing when none is left. TryBuild relies on this
// to refuse a building that is not paid for.
bool Halloween2021Model::TryCostDecorationCard(int cardId) {
  auto r = GetStorage();
  int have = 0;
  if (!r || !r->GotBuildingCardDict.TryGetValue(cardId, have) || have < 1) return false;
  r->GotBuildingCardDict.Set(cardId, have - 1);
  return true;
}

// The card is paid first, and without one nothing is recorded. Prerequisites are not tested here
// but in IsBuildingUnlocked. Placing the guide's first building also completes guide step 6.
bool Halloween2021Model::TryBuild(const Halloween2021DecorationConfig& building) {
  if (!TryCostDecorationCard(building.CardID())) return false;
  if (auto r = GetStorage()) r->GotBuildingDict.Set(building.Id(), true);
  if (building.Id() == D::GUIDE_STEP_1_BUILDING_ID) FinishGuide(6);
  return true;
}

bool Halloween2021Model::IsBuildingUnlocked(const Halloween2021DecorationConfig& building) {
  auto r = GetStorage();
  // Every building in the list must have been built; the presence of the key counts, not its
  // value. With an empty list the loop never runs, so the building is unlocked even without a save
  // record.
  for (int id : building.PreList())
    if (!r || !r->GotBuildingDict.ContainsKey(id)) return false;
  return true;
}

void Halloween2021Model::UnlockBuildingGroup(int groupId) {
  auto r = GetStorage();
  if (r && !r->GotGroupList.Contains(groupId)) r->GotGroupList.Add(groupId);
}

bool Halloween2021Model::IsFinishedGuide(int step) {
  auto r = GetStorage();
  return r && r->FinishedGuide.Contains(step);
}

void Halloween2021Model::FinishGuide(int step) {
  auto r = GetStorage();
  // A step already finished ends here, so the callback and the report run once per step and
  // record.
  if (!r || r->FinishedGuide.Contains(step)) return;
  r->FinishedGuide.Add(step);
  // Receives the highest finished step, not the one just added: finishing 3 after 6 passes 6. The
  // step is added beforehand so that it takes part in that maximum.
  if (onGuideFinished) onGuideFinished(GetMaxFinishedGuideId());
  Halloween2021ActivityBI::FinishFte(step);
}

int Halloween2021Model::GetMaxFinishedGuideId() {
  auto r = GetStorage();
  int best = 0;
  if (r)
    for (int step : r->FinishedGuide) best = std::max(best, step);
  return best;
}

// ---- sale, flags, album ----------------------------------------------------------------------

bool Halloween2021Model::CanShowSalePackage() const {
  // The two configured values are offsets from the event's start, and both ends belong to the
  // sale. With a start of 1000 and {200, 500} it runs from 1200 to 1500 inclusive. Fewer than two
  // values mean no sale.
  auto row = ConfigManager().actConfig();
  if (!row || row->SalePackageTime().size() < 2) return false;
  const int64_t now = static_cast<int64_t>(Now());
  const int64_t start = static_cast<int64_t>(StartTime);
  return now >= start + row->SalePackageTime()[0] && now <= start + row->SalePackageTime()[1];
}

std::string Halloween2021Model::SalePacagteLeftTime() const {
  auto row = ConfigManager().actConfig();
  if (!row || row->SalePackageTime().size() < 2) return CommonUtils::FormatLongToTimeStr(0);
  // Computed with signed values, so a sale already over gives a negative rest that the next line
  // raises to 0; an unsigned difference would wrap to a huge time.
  const int64_t left = static_cast<int64_t>(StartTime) + row->SalePackageTime()[1] - static_cast<int64_t>(Now());
  return CommonUtils::FormatLongToTimeStr(std::max<int64_t>(left, 0));
}

// Only the first count of the bundle is read; OnBuyBundle credits it to the battle pass as
// experience.
int Halloween2021Model::GetBundleRewardCount(const Halloween2021BundleConfig* bundle) {
  if (!bundle || bundle->RewardItemCountList().empty()) return 0;
  return bundle->RewardItemCountList().front();
}

// False means only that the shop item belongs to no bundle of this event, and nothing has been
// granted then.
bool Halloween2021Model::OnBuyBundle(const Config::ShopConfig& shopItem, const std::string& transactionId) {
  auto bundle = ConfigManager().GetBundleByShopItem(shopItem.Id());
  if (!bundle) return false;
  if (!IsActivityOpened()) {
    // Paid is paid: the bundle is still delivered, outside the running time too.
    LogWarning("Halloween2021: bundle {0} delivered while the event is not open", bundle->Id());
  }
  CommonBattlePassActivityModel::Instance()->AddExp(std::max(0, GetBundleRewardCount(bundle.get())));
  const auto& ids = bundle->RewardItemList();
  const auto& counts = bundle->RewardItemCountList();
  // Ids and counts are matched by position, and the loop stops at the shorter list, so an id
  // without a count is not granted.
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    RMBI::ItemChangeReasonArgs reason(static_cast<CorvaneKit::Network::API::Protocol::BiEventRM9::ItemChangeReason>(54));
    reason.data2 = transactionId;
    // A negative count becomes 0 before the conversion; cast directly, -1 would be 4294967295
    // items.
    const uint32_t count = static_cast<uint32_t>(std::max(0, counts[i]));
    CommonUtils::AddRewardById(ids[i], count, reason, nullptr, true);
    StoreUIModel::Instance()->SendMonetizationIAPBIByRewardId(shopItem, ids[i], count, transactionId, nullptr);
  }
  return true;
}

// Returns false without a network whether or not the notice can be shown, so the purchase does not
// depend on the slot being filled.
bool Halloween2021Model::ValidateBuyState() {
  if (StoreUIModel::HasNetwork()) return true;
  if (const auto& open = Halloween2021Windows::Instance().openConfirm) open("&key.UI_store_common_offlineerr_text");
  else engine::WarnSeamUnfilled("Halloween2021Windows::openConfirm", "the offline notice does not show");
  return false;
}

bool Halloween2021Model::JoinedGame() {
  auto r = GetStorage();
  return r && r->JoinedGame();
}
void Halloween2021Model::JoinedGame(bool value) {
  if (auto r = GetStorage()) r->JoinedGame = value;
}
bool Halloween2021Model::PopedRewardUI() {
  auto r = GetStorage();
  return r && r->PopedRewardUI();
}
void Halloween2021Model::PopedRewardUI(bool value) {
  if (auto r = GetStorage()) r->PopedRewardUI = value;
}

std::shared_ptr<GalleryActivityModel> Halloween2021Model::GetGalleryActivityModel() const {
  // The event's album rows are keyed under the earlier Halloween event's type.
  for (const auto& model : GalleryActivityModelManager::Instance()->Models())
    if (model && model->Config().ActivityType() == "OPS_EVENT_TYPE_HALLOWEEN2020") return model;
  return nullptr;
}

int Halloween2021Model::MyCardsCount() const {
  auto model = GetGalleryActivityModel();
  return model ? GalleryActivityModelManager::Instance()->MyCardsCount(model.get()) : 0;
}

#ifndef NDEBUG
// Rebuilds the results as if levels 1 to activityLevelId were all won, so the next one is current.
// A mapLevelId above 0 fixes the replay GetLevel offers once the designed levels are used up; 0
// lets it choose.
void Halloween2021Model::SetDebugLeveLResult(int activityLevelId, int mapLevelId) {
  auto r = GetStorage();
  if (!r) return;
  r->LevelResult.Clear();
  for (int n = 1; n <= activityLevelId; ++n) r->LevelResult.Set(n, 0);
  r->LevelRandomIndex = mapLevelId;
}

// A count below 1 removes the card. A card already in the dictionary keeps its count, so it has to
// be removed first to be given another.
void Halloween2021Model::SetDebugBuildingCardCount(int cardId, int count) {
  auto r = GetStorage();
  if (!r) return;
  if (count < 1) r->GotBuildingCardDict.Remove(cardId);
  else if (!r->GotBuildingCardDict.ContainsKey(cardId)) r->GotBuildingCardDict.Set(cardId, count);
}
#endif

}  // namespace Corvane
