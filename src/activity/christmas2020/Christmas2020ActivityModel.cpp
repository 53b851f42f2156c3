/*
 * Runs the Christmas 2020 event on top of the shared track and album templates: it loads the
 * configuration, pays track rewards, and keeps a daily win streak. Level flow drives the streak:
 * begin and exit flags are saved, AddConstantWins settles the day and any broken level before it
 * counts a win, and each win draws a reward into the save record. A full day advances a longer
 * cycle with its own reward. Windows are reached through the hooks of Christmas2020Windows, and
 * TryOpenWinStreakWindow turns the pending flags into one window call. Most methods tolerate a
 * null save record and then return a neutral value.
 */
#include "activity/christmas2020/Christmas2020ActivityModel.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020Util.h"
#include "activity/config/LuckyDaysWindows.h"
#include "activity/level/LevelEventRules.h"
#include "activity/level/LevelEventTrackModelImpl.h"
#include "activity/seasonal/SeasonalHubModel.h"
#include "activity/seasonal/SeasonalAlbumHubModelSteps.h"
#include "activity/seasonal/SeasonalHubModelHelperSteps.h"
#include "activity/seasonal/SeasonalTrackHubModelSteps.h"
#include "analytics/GameBIManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/scenes/SceneParms.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/currency/DiamondModel.h"
#include "activity/ActivityModel.h"
#include "activity/ui/ActivityUiSupport.h"
#include "app/ObjectPoolManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Seam.h"
#include "guide/world/WorldGuideManager.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelCollection.h"
#include "level/customers/AvatarConfig.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageManager.h"
#include "engine/ui/Graphic.h"
#include "world/UiLoadingController.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CorvaneKit::Storage::StorageCookChristmas2020Activity;
using CorvaneKit::Storage::StorageCookChristmas2020RewardData;
using LevelEventRules::Clamp32;

// The analytics reason of the streak rewards.
constexpr int kWinStreakReason = 60;

// Opens a window through its hook and returns the hook helper's result. `name` must match the
// hook's member name, as it is what identifies the hook to the helper.
template <class F, class... A>
bool Window(const F& hook, const char* name, A&&... args) {
  return SeasonalHub::CallWindow(hook, "Christmas2020Windows", name, "the Christmas window does not open",
                                 std::forward<A>(args)...);
}

RMBI::ItemChangeReasonArgs Reason(int reason) {
  return RMBI::ItemChangeReasonArgs(static_cast<BiEventRM9::ItemChangeReason>(reason));
}

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;

// The local time of day of the event's start: where each streak day turns.
seconds DayBoundary(uint64_t startMs) {
  // Subtracting midnight leaves only the time of day: an event that starts at 10:00 local time
  // gives 10 hours, whatever its date.
  const auto start = Christmas2020Util::GetLocalTimeStampDate(startMs);
  return start - floor<days>(start);
}

}  // namespace

template class LevelEventTrackModel<Christmas2020ActivityModel, Christmas2020EventTraits>;
template class SeasonalAlbumHubModel<Christmas2020ActivityModel, LevelEventTrackAlbumTraits<Christmas2020EventTraits>>;
template class SeasonalHubModelHelper<Christmas2020ActivityModel, Christmas2020ActivityBI,
                                      Christmas2020EventTraits::kGuideFirst>;
template class SeasonalTrackHubModel<Christmas2020ActivityModel, Christmas2020EventTraits>;

// Built on the first call and shared from then on; the model looks its hooks up here at each use,
// so a hook set later still takes effect.
Christmas2020Windows& Christmas2020Windows::Instance() {
  static Christmas2020Windows windows;
  return windows;
}

Christmas2020ActivityModel::Christmas2020ActivityModel()
    : mapLevels_("Christmas2020LevelConfigManager", kWorldId, kMapId, "audios/bgm/bgm_easter.ab") {
  activityName = kFolder;
}

// ---- entry and state -------------------------------------------------------------------------

void Christmas2020ActivityModel::TakeEntryLevels() {
  mapLevels_.EnsureWorldMaps();
  SeasonalHub::TakeAvatarNames(Sheets().NPCNames(), kTypeName, AvatarNames);
}

// The order matters: the rows must be parsed before cards are written into them, and the streak
// check comes last because it reads the streak cycles from the loaded configuration.
void Christmas2020ActivityModel::InitializeConfig(const std::string& json) {
  config().Initialize(json);
  // Album cards of the free track side are dealt in the card list's order.
  const auto& cards = Sheets().Cards();
  // `next` moves through the cards once and skips null entries. With cards 101, null, 103 and
  // three rows of type 4, the first two rows get 101 and 103; the cards are then used up and the
  // third row keeps its configured reward.
  size_t next = 0;
  for (const auto& row : config().rewards) {
    if (!row || row->freeRewardType() != 4) continue;
    while (next < cards.size() && !cards[next]) ++next;
    if (next >= cards.size()) break;
    row->freeReward = cards[next++]->CardID();
  }
  TakeTrackSettings();
  SeasonalHub::ShuffleCards(cards, m_shuffleCards);
  CheckConstantWinsNum();
}

std::shared_ptr<ActivityConfig> Christmas2020ActivityModel::EventConfig() const {
  return Sheets().GetActivityConfig();
}

void Christmas2020ActivityModel::Prepare2PlayLevel(LevelCollection& /*lc*/, bool isActivityOpened) {
  SeasonalHub::PrepareAvatars(AvatarNames, kTypeName, isActivityOpened);
}

// ---- levels ----------------------------------------------------------------------------------

std::shared_ptr<LevelConfig> Christmas2020ActivityModel::GenerateLevelConfig(int activityLevelId) {
  // Takes off the part of `last` / 10 that lies below a full hundred. With `last` 401, level 41
  // gives 41 - 40 + 0 = 1; with 1201, level 21 gives 21 - 120 + 100 = 1. A result below 1 is
  // logged and raised to 1.
  return PickReplayLevel(activityLevelId, [&](int64_t last) {
    int64_t p = static_cast<int64_t>(activityLevelId) - last / 10 + (last / 1000) * 100;
    if (p < 1) {
      LogError("Christmas2020: level {0} lies before the replay levels; the first replay slot is played",
               activityLevelId);
      p = 1;
    }
    return p;
  });
}

// Returns the row's position counted from 1, so the id in the third row gives 3. Null rows still
// take up a position, and 0 means the id is not in the sheet.
int Christmas2020ActivityModel::GetActivityLevelID(int64_t levelId) const {
  const auto& rows = Sheets().LevelConfigList;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i] && rows[i]->LevelId() == levelId) return static_cast<int>(i) + 1;
  return 0;
}

void Christmas2020ActivityModel::SetBeginLevel(bool value) {
  if (auto r = GetStorage()) r->IsBeginLevel = value;
}
bool Christmas2020ActivityModel::IsBeginLevel() {
  auto r = GetStorage();
  return r && r->IsBeginLevel();
}
// A normal exit also decides whether the play window shows by itself: the streak must be open and
// still short of its daily maximum. Passing false leaves autoShowPlay as it was.
void Christmas2020ActivityModel::SetNormalExitLevel(bool value) {
  if (auto r = GetStorage()) r->IsNormalExitLevel = value;
  if (value) autoShowPlay = IsOpenConstantWins() && GetConstantWins() < MAX_CONSTANT_WINS_IN_ONE_DAY;
}
bool Christmas2020ActivityModel::IsNormalExitLevel() {
  auto r = GetStorage();
  return r && r->IsNormalExitLevel();
}

// ---- track and coins -------------------------------------------------------------------------

int Christmas2020ActivityModel::GetLevelUpCoins(int level) const {
  // The last matching row in sheet order wins, so rows are expected in rising level order. With
  // rows for levels 1, 5 and 10, level 7 uses the row for 5. From the top level on, the last row
  // at or above that level is preferred.
  const auto& rows = config().levelUpCoins;
  std::shared_ptr<Christmas2020LevelUpCoinsConfig> found;
  if (level >= maxLevel_) {
    level = maxLevel_;
    for (const auto& row : rows)
      if (row && row->level() >= maxLevel_) found = row;
  }
  // Also serves the top level when no row reaches it. A level below the first row finds nothing
  // and costs 0, and negative coins count as 0.
  if (!found)
    for (const auto& row : rows)
      if (row && row->level() <= level) found = row;
  return found ? std::max(0, found->coins()) : 0;
}

int Christmas2020ActivityModel::CalculateLevelUpCount(int coins) { return LevelUpCountFor(coins); }

// Reads one side of a track row into a common form. Types 1 to 4 map to item, token, chest and
// card, and any other type gives kNone. The last field repeats the id for a chest and is 0
// otherwise.
TrackRewardSide Christmas2020ActivityModel::TrackSide(const Christmas2020RewardsConfig& row, bool gold) const {
  const int type = gold ? row.goldenRewardType() : row.freeRewardType();
  const int id = gold ? row.goldenReward() : row.freeReward();
  const int count = gold ? row.goldenRewardCount() : row.freeRewardCount();
  using S = TrackRewardSide;
  const S::Kind kind = type == 1   ? S::kItem
                       : type == 2 ? S::kToken
                       : type == 3 ? S::kChest
                       : type == 4 ? S::kCard
                                   : S::kNone;
  return {kind, id, count, kind == S::kChest ? id : 0};
}

// Empty for a null row or a side of kind kNone, so callers need not test for a reward first.
std::map<int, int> Christmas2020ActivityModel::GetRewardsPair(const Christmas2020RewardsConfig* row, bool gold) const {
  if (!row) return {};
  const TrackRewardSide side = TrackSide(*row, gold);
  if (side.kind == TrackRewardSide::kNone) return {};
  return SideRewards(side.kind == TrackRewardSide::kChest, side.id, side.count);
}

void Christmas2020ActivityModel::SelectChestRewards(const Christmas2020ChestsConfig* chest,
                                                    std::map<int, int>* into) const {
  AddChestRewards(chest, into);
}

void Christmas2020ActivityModel::SelectRandomReward(int randomChestId, std::map<int, int>* into) const {
  AddRandomReward(randomChestId, into);
}

std::vector<std::pair<int, std::pair<int, int>>> Christmas2020ActivityModel::GetRewardsPair(int chestId) const {
  return ChestRewardRanges<std::vector<std::pair<int, std::pair<int, int>>>>(config().Chest(chestId).get());
}

// Returns false, with nothing paid or recorded, for a null row or when ClaimableRecord gives no
// record.
bool Christmas2020ActivityModel::ClaimRewards(const std::shared_ptr<Christmas2020RewardsConfig>& row, bool gold) {
  if (!row) return false;
  auto r = ClaimableRecord(row->level(), gold);
  if (!r) return false;
  const int level = row->level();
  if (gold && level == 1) {
    // The golden reward of the first level comes with the ticket's window.
    r->ClaimedGoldenRewards.Add(level);
    Window(Christmas2020Windows::Instance().openGetReward, "openGetReward", 2, level, gold, row->goldenReward(),
           std::map<int, int>{{row->goldenReward(), row->goldenRewardCount()}});
    // Pays the row's golden id and count as they stand, without looking at goldenRewardType, so
    // the first level's golden reward has to be an item. The claim was recorded before the window
    // and the payment.
    PayRewards({{row->goldenReward(), row->goldenRewardCount()}}, level, gold);
    return true;
  }
  const TrackRewardSide side = TrackSide(*row, gold);
  // The card branch is passed as a callback, so the shared claim step decides whether and when
  // ClaimCardReward runs.
  ClaimTrackReward(*r, row, gold, GetRewardsPair(row.get(), gold), side,
                   [&] { ClaimCardReward(side.id, level, gold); });
  return true;
}

// ---- golden ticket and level bundles ---------------------------------------------------------

int Christmas2020ActivityModel::GetGoldenTicketReward(int index) const {
  // Only indexes 0 to 2 are valid. Another index, a missing event row or a list too short for the
  // index gives 0.
  auto row = config().activity;
  if (!row || index < 0 || index > 2) return 0;
  const auto& extras = row->goldenTicketBundle();
  return static_cast<size_t>(index) < extras.size() ? extras[static_cast<size_t>(index)] : 0;
}

// Splits a ticket benefit into its normal amount and what the ticket adds. Index 1 starts from the
// customer constant and index 2 from the boost's duration; index 0 has no normal amount, so `base`
// stays 0.
void Christmas2020ActivityModel::GetGoldenTicketRewardCount(int index, int& base, int& added) const {
  added = GetGoldenTicketReward(index);
  base = 0;
  if (index == 1) {
    base = GameCommonConst::C_AddCustomerCountOnce;
  } else if (index == 2) {
    const auto& boosts = GameConfigManager::Instance()->BoostConfigDic;
    auto it = boosts.find(5);
    if (it != boosts.end() && it->second) base = it->second->Duration();
  }
}

bool Christmas2020ActivityModel::GrantGoldenTicket(const Config::ShopConfig& shopItem,
                                                   const std::string& transactionId) {
  // The notice is handed over as a callback for the shared purchase step. With no hook set it
  // warns and returns false.
  return TakeGoldenTicket(shopItem, transactionId, [] {
    const auto& hook = Christmas2020Windows::Instance().openGoldenPropsNotice;
    if (hook) return hook();
    engine::WarnSeamUnfilled("Christmas2020Windows::openGoldenPropsNotice", "the golden ticket notice does not open");
    return false;
  });
}

bool Christmas2020ActivityModel::OnBuyLevelBundle(const Christmas2020TokenBundleConfig& bundle) {
  return TakeLevelBundle(bundle);
}

// ---- album stages, cards, currency -----------------------------------------------------------

bool Christmas2020ActivityModel::ClaimCardReward(int cardId, int level, bool gold) {
  // A card id absent from the sheets goes to NoCardToGive instead. For a known card the window is
  // called before SaveGivenCard, and the window's result does not stop the save.
  if (!Sheets().GetCardConfig(cardId)) return NoCardToGive(level, gold);
  Window(Christmas2020Windows::Instance().openPuzzle, "openPuzzle", cardId, level, gold);
  SaveGivenCard(cardId);
  return true;
}

// ---- daily win streak ------------------------------------------------------------------------

int Christmas2020ActivityModel::GetConstantWins() {
  auto r = GetStorage();
  // Clamped on reading because AddConstantWins goes on counting after a full streak: a stored
  // value two above the maximum reads as the maximum. Code that needs the uncapped count reads the
  // record itself.
  return r ? std::clamp(r->ConstantWins(), 0, MAX_CONSTANT_WINS_IN_ONE_DAY) : 0;
}

int Christmas2020ActivityModel::GetLeftConstantWins() { return MAX_CONSTANT_WINS_IN_ONE_DAY - GetConstantWins(); }

// The player must be past the opening level, not on it. This query also writes: it stamps a record
// whose time is still 0, so the streak's day starts with the first call that finds it open.
bool Christmas2020ActivityModel::IsOpenConstantWins() {
  auto cycle = GetCurrFullConstantConfig();
  if (!cycle) return false;
  if (MapLevelId(GetCurrentLevelId()) <= cycle->winStreakOpenLevel()) return false;
  auto r = GetStorage();
  if (r && r->ConstantWinsTimeStamp() == 0) r->ConstantWinsTimeStamp = static_cast<int64_t>(Now());
  return true;
}

// The streak value of the level analytics record the level sends when it ends.
void Christmas2020ActivityModel::SetLevelStreakValue(int value) {
  GameBIManager::Instance()->LevelInfo.set_win_streak_level(static_cast<uint32_t>(value));
}

// Called for a won level. The check runs first, so that a new day or an abandoned level resets the
// count before this win is added; a closed streak reports 0 and counts nothing.
void Christmas2020ActivityModel::AddConstantWins() {
  CheckConstantWinsNum();
  if (!IsOpenConstantWins()) {
    SetLevelStreakValue(0);
    return;
  }
  auto r = GetStorage();
  if (!r) return;
  const int old = r->ConstantWins();
  // Works on the uncapped stored count. The sum therefore equals the maximum just once between
  // resets, which keeps a full day from being added twice. The count must be saved before
  // CreateConstantWinsReward, which reads it to find its row.
  r->ConstantWins = Clamp32(static_cast<int64_t>(old) + 1);
  if (old + 1 == MAX_CONSTANT_WINS_IN_ONE_DAY) {
    AddFullConstantWinsDays();
    CreateConstantWinsReward();
    SetLevelStreakValue(old + 1);
  } else if (old + 1 < MAX_CONSTANT_WINS_IN_ONE_DAY) {
    CreateConstantWinsReward();
    SetLevelStreakValue(old + 1);
  } else {
    // Wins after a full streak draw nothing.
    SetLevelStreakValue(99);
  }
}

// Does nothing once today's reward is claimed or while the streak is closed. The drawn rewards
// stay in the list: after three wins and a break, the next win is number 1 again and gets the
// first record back instead of a new draw.
void Christmas2020ActivityModel::ClearConstantWins(bool openWindow) {
  if (!IsOpenConstantWins() || IsClaimedTodayConstantWins()) return;
  auto r = GetStorage();
  if (!r) return;
  // Kept for TryOpenWinStreakWindow, which shows the fall from this number to 0.
  oldConstantWinsNumBeforeClean = r->ConstantWins();
  r->ConstantWins = 0;
  if (oldConstantWinsNumBeforeClean > 0 && openWindow) {
    needOpenWinStreakUIDown = true;
    SetLevelStreakValue(0);
  }
}

// Settles the streak against the save: first a level left in the middle, then a change of day. It
// runs when the configuration is loaded and before each win is counted.
void Christmas2020ActivityModel::CheckConstantWinsNum() {
  auto r = GetStorage();
  if (!r) return;
  if (!r->IsBeginLevel() || r->IsNormalExitLevel()) {
    r->IsBeginLevel = false;
    r->IsNormalExitLevel = false;
  } else {
    // A level begun and never left normally (the game closed in it) breaks the streak.
    ClearConstantWins(true);
  }
  // A stamp of 0 is not today, so a fresh record is cleared as well. The stamp is renewed only
  // after the comparison; done earlier, every check would see the same day.
  if (!IsSameDay(r->ConstantWinsTimeStamp())) ForceClearAllState();
  r->ConstantWinsTimeStamp = static_cast<int64_t>(Now());
}

void Christmas2020ActivityModel::CreateConstantWinsReward() {
  auto row = GetCurrConstantWinsConfig();
  auto r = GetStorage();
  if (!row || !r) return;
  const int position = GetConstantWins();
  auto& list = r->ConstantWinsRewardsList;
  std::shared_ptr<StorageCookChristmas2020RewardData> record;
  // Draws only when the list has no record for this win yet. The record of win n sits at index n -
  // 1, so a win repeated after a break takes the earlier draw.
  if (list.Count() < position) {
    int pick = LevelEventRules::DrawByWeight(row->weights(), row->weights().size());
    // All weights 0: the draw is 0 and the first candidate is taken.
    if (pick < 0 && !row->weights().empty()) pick = 0;
    const auto& items = row->rewardItemList();
    const auto& counts = row->rewardItemCountList();
    // The drawn index must fit both lists. If not, the win still counts, but no record is added
    // and the last-reward fields keep their old values.
    if (pick < 0 || static_cast<size_t>(pick) >= items.size() || static_cast<size_t>(pick) >= counts.size()) {
      LogError("Christmas2020: win {0} has no reward (the row's lists are shorter than its weights)", position);
      return;
    }
    record = std::make_shared<StorageCookChristmas2020RewardData>();
    record->ItemID = items[static_cast<size_t>(pick)];
    record->ItemCount = counts[static_cast<size_t>(pick)];
    list.Add(record);
  } else {
    record = list[position - 1];
  }
  if (!record) return;
  lastConstantWinsRewardID = record->ItemID();
  lastConstantWinsRewardCount = record->ItemCount();
}

// The row is matched by id against the capped win count: the third win uses the row with id 3.
// Null if no such row exists.
std::shared_ptr<Christmas2020WinStreakLevelRewardConfig> Christmas2020ActivityModel::GetCurrConstantWinsConfig() {
  const int wins = GetConstantWins();
  return config().Find<Christmas2020WinStreakLevelRewardConfig>(
      [wins](const Christmas2020WinStreakLevelRewardConfig& row) { return row.id() == wins; });
}

std::shared_ptr<Christmas2020ActivityModel::RewardData> Christmas2020ActivityModel::GetConstantWinsReward(int itemId) {
  auto r = GetStorage();
  if (!r) return nullptr;
  for (const auto& record : r->ConstantWinsRewardsList)
    if (record && record->ItemID() == itemId) return record;
  return nullptr;
}

std::map<int, int> Christmas2020ActivityModel::GetAllConstantWinsRewards() {
  std::map<int, int> out;
  auto r = GetStorage();
  if (!r) return out;
  // After a break the list can be longer than the current count, so only records up to the count
  // are taken. Equal items are summed: with records (5, 1), (5, 2), (8, 1) and two wins the result
  // is item 5 with count 3.
  const int n = std::min(GetConstantWins(), r->ConstantWinsRewardsList.Count());
  for (int i = 0; i < n; ++i)
    if (const auto& record = r->ConstantWinsRewardsList[i])
      out[record->ItemID()] = Clamp32(static_cast<int64_t>(out[record->ItemID()]) + record->ItemCount());
  return out;
}

// Pays every record in the list that has a positive count and leaves the list in place. Call
// SetClaimedTodayConstantWins(true) afterwards; a second call before that would pay the same
// records again.
void Christmas2020ActivityModel::AddAllConstantWinsRewards() {
  auto r = GetStorage();
  if (!r) return;
  for (const auto& record : r->ConstantWinsRewardsList.Items()) {
    if (!record || record->ItemCount() <= 0) continue;
    auto reason = Reason(kWinStreakReason);
    reason.data1 = std::to_string(currentLevel());
    reason.data2 = goldenTicketState() ? "1" : "0";
    reason.data3 = std::to_string(currentCoins());
    reason.data4 = std::to_string(GetCurrentLevelId());
    CommonUtils::AddRewardById(record->ItemID(), static_cast<uint32_t>(record->ItemCount()), reason, nullptr, true,
                               GetWay::Free);
  }
}

// The capped count is compared, so wins beyond a full streak leave the reward claimable until it
// is taken.
bool Christmas2020ActivityModel::IsCanClaimWinsRewardsToday() {
  return GetConstantWins() == MAX_CONSTANT_WINS_IN_ONE_DAY && !IsClaimedTodayConstantWins();
}

bool Christmas2020ActivityModel::IsClaimedTodayConstantWins() {
  auto r = GetStorage();
  return r && r->IsClaimedTodayConstantReward();
}

void Christmas2020ActivityModel::SetClaimedTodayConstantWins(bool value) {
  auto r = GetStorage();
  if (!r) return;
  // The drawn rewards are dropped only on the change from unclaimed to claimed, so the payment has
  // to come before this call. Setting the same value again clears nothing.
  if (!r->IsClaimedTodayConstantReward() && value) ClearAllConstantWinsRewards();
  r->IsClaimedTodayConstantReward = value;
}

void Christmas2020ActivityModel::ClearAllConstantWinsRewards() {
  if (auto r = GetStorage()) r->ConstantWinsRewardsList.Clear();
}

// Resets the day without conditions, for a change of day. Full days and the cycle round are kept,
// as they run across days.
void Christmas2020ActivityModel::ForceClearAllState() {
  auto r = GetStorage();
  if (!r) return;
  r->ConstantWins = 0;
  r->ConstantWinsRewardsList.Clear();
  r->IsClaimedTodayConstantReward = false;
}

// Unlike ForceClearAllState, the count is reset under the conditions of ClearConstantWins. Since
// the claimed flag is lowered last, a day already claimed keeps its count.
void Christmas2020ActivityModel::ClearAllState() {
  ClearConstantWins(false);
  ClearAllConstantWinsRewards();
  if (auto r = GetStorage()) r->IsClaimedTodayConstantReward = false;
}

int Christmas2020ActivityModel::GetFullConstantWinsDays() {
  auto r = GetStorage();
  return r ? r->FullConstantWinsDays() : 0;
}

void Christmas2020ActivityModel::AddFullConstantWinsDays() {
  auto r = GetStorage();
  if (!r) return;
  // Both the finished state and the cycle are read before the day is added, so the day belongs to
  // the cycle that was running. After the last cycle days still add up, but nothing more is paid.
  const bool allDone = IsCompletedAllConstantWinsAndFullConstantWinsDay();
  auto cycle = GetCurrFullConstantConfig();
  r->FullConstantWinsDays = Clamp32(static_cast<int64_t>(r->FullConstantWinsDays()) + 1);
  // A cycle whose days are all full pays its reward once and the next cycle begins.
  if (allDone || !cycle || cycle->winStreakDays() <= 0 || r->FullConstantWinsDays() < cycle->winStreakDays()) return;
  // With a cycle of 7 days and 6 stored, this day makes 7: the reward is paid, the days return to
  // 0 and the round goes up by one. A count of 0 or less skips the payment, but the cycle still
  // ends.
  if (cycle->rewardItemCountList() > 0) {
    auto reason = Reason(kWinStreakReason);
    reason.data1 = std::to_string(currentLevel());
    reason.data2 = goldenTicketState() ? "1" : "0";
    reason.data3 = std::to_string(currentCoins());
    reason.data4 = std::to_string(GetCurrentLevelId());
    CommonUtils::AddRewardById(cycle->rewardItemList(), static_cast<uint32_t>(cycle->rewardItemCountList()), reason,
                               nullptr, true, GetWay::Free);
  }
  LogWarning("Christmas2020: win-streak cycle {0} finished after {1} full days", cycle->id(), cycle->winStreakDays());
  ClearFullConstantWinsDay();
}

void Christmas2020ActivityModel::AddFullConstantWinsRound() {
  if (auto r = GetStorage()) r->FullConstantWinsRound = Clamp32(static_cast<int64_t>(r->FullConstantWinsRound()) + 1);
}

// Also raises the round, so it means "go to the next cycle", not just a reset of the days.
void Christmas2020ActivityModel::ClearFullConstantWinsDay() {
  if (auto r = GetStorage()) r->FullConstantWinsDays = 0;
  AddFullConstantWinsRound();
}

// Rounds count from 0 and cycle ids from 1, so round 0 uses id 1. Past the last cycle the last row
// is returned, which keeps its opening level and days in force; null only if there are no rows or
// the last one is null.
std::shared_ptr<Christmas2020WinStreakConfig> Christmas2020ActivityModel::GetCurrFullConstantConfig() {
  const auto& rows = config().winStreakConfig;
  if (rows.empty()) return nullptr;
  auto r = GetStorage();
  const int round = r ? r->FullConstantWinsRound() : 0;
  auto row = config().Find<Christmas2020WinStreakConfig>(
      [round](const Christmas2020WinStreakConfig& c) { return c.id() == round + 1; });
  return row ? row : rows.back();
}

int Christmas2020ActivityModel::GetCurrFullConstantMaxDays() {
  auto cycle = GetCurrFullConstantConfig();
  return cycle ? cycle->winStreakDays() : 0;
}

// With three cycles this turns true at round 3. An empty sheet counts as completed.
bool Christmas2020ActivityModel::IsCompletedAllConstantWinsAndFullConstantWinsDay() {
  auto r = GetStorage();
  const int round = r ? r->FullConstantWinsRound() : 0;
  return round >= static_cast<int>(config().winStreakConfig.size());
}

std::shared_ptr<Christmas2020WinStreakConfig> Christmas2020ActivityModel::GetFullConstantConfigByRewardID(
    int rewardId) const {
  return config().Find<Christmas2020WinStreakConfig>(
      [rewardId](const Christmas2020WinStreakConfig& row) { return row.rewardItemList() == rewardId; });
}

// Adds up the days from the first cycle to the one that pays this reward. With cycles of 3, 5 and
// 7 days, the second cycle's reward gives 8. If cycles share a reward id, the one Find returns is
// used; an unknown or non-positive id gives 0.
int Christmas2020ActivityModel::GetTotalWinStreakDays(int rewardId) const {
  if (rewardId <= 0) return 0;
  auto cycle = GetFullConstantConfigByRewardID(rewardId);
  if (!cycle) return 0;
  int64_t total = 0;
  for (int id = 1; id <= cycle->id(); ++id)
    if (auto row = config().Find<Christmas2020WinStreakConfig>(
            [id](const Christmas2020WinStreakConfig& c) { return c.id() == id; }))
      total += row->winStreakDays();
  return Clamp32(total);
}

bool Christmas2020ActivityModel::IsJustFinishedConstantWins() {
  auto cycle = GetCurrFullConstantConfig();
  if (!cycle) return false;
  // Drops the opening level's last digit and moves on by 11: opening level 201 gives 20 * 10 + 11
  // = 211. The test holds for that one map level only.
  return MapLevelId(GetCurrentLevelId()) == static_cast<int64_t>(cycle->winStreakOpenLevel() / 10) * 10 + 11;
}

// True up to and including the opening level, and when there is no cycle. It makes the same level
// comparison as IsOpenConstantWins but does not stamp the record.
bool Christmas2020ActivityModel::IsShowMainTreeTips() {
  auto cycle = GetCurrFullConstantConfig();
  return !(cycle && cycle->winStreakOpenLevel() < MapLevelId(GetCurrentLevelId()));
}

bool Christmas2020ActivityModel::IsSameDay(int64_t oldServerMs) {
  // One streak day runs from the start's local time of day to the same time
  // the next day; a time stamp of 0 is never today.
  if (oldServerMs <= 0) return false;
  // Shifting both times back by the boundary makes plain calendar days comparable. With a boundary
  // of 10:00, 09:59 becomes 23:59 of the day before and 10:01 becomes 00:01, so the two fall on
  // different streak days.
  const seconds boundary = DayBoundary(StartTime);
  const auto oldDay = floor<days>(Christmas2020Util::GetLocalTimeStampDate(static_cast<uint64_t>(oldServerMs)) - boundary);
  const auto nowDay = floor<days>(Christmas2020Util::GetLocalTimeStampDate(Now()) - boundary);
  return oldDay == nowDay;
}

// Seconds until the streak day turns. With a boundary of 10:00 and the time 12:00, today's turn
// has passed, so tomorrow's is taken: 22 hours, or 79200. Exactly on the boundary the result is 0.
int64_t Christmas2020ActivityModel::GetRefreshTime() {
  const auto now = Christmas2020Util::GetLocalTimeStampDate(Now());
  auto refresh = floor<days>(now) + DayBoundary(StartTime);
  if (refresh < now) refresh += days(1);
  return std::max<int64_t>(0, (refresh - now).count());
}

bool Christmas2020ActivityModel::TryOpenWinStreakWindow() {
  auto& windows = Christmas2020Windows::Instance();
  if (IsJustFinishedConstantWins()) {
    // The first level after the streak opens: back from an event level, the
    // main window shows the new tree (the streak windows wait).
    if (!mNeedOpenEaster) return false;
    mNeedOpenEaster = false;
    return Window(windows.openMain, "openMain", false, false);
  }
  if (!IsOpenConstantWins() || IsClaimedTodayConstantWins()) return false;
  const int count = GetConstantWins();
  int from = 0;
  int to = 0;
  // A rise goes before a fall. A full, unclaimed streak opens the window on each call until it is
  // claimed; a shorter one needs its pending flag. The range runs from the previous count to the
  // current one.
  if (IsCanClaimWinsRewardsToday() || (count > 0 && needOpenWinStreakUIUp)) {
    from = count - 1;
    to = count;
  } else if (needOpenWinStreakUIDown) {
    from = oldConstantWinsNumBeforeClean;
    to = 0;
  } else {
    return false;
  }
  // Both flags are dropped before the window call, so a pending fall is not shown after a rise,
  // and a call that fails is not repeated through these flags.
  needOpenWinStreakUIUp = false;
  needOpenWinStreakUIDown = false;
  return Window(windows.openWinStreak, "openWinStreak", from, to, true);
}

// ---- replayed level up ----------------------------------------------------------------------

bool Christmas2020ActivityModel::TryPlayLevelUp() { return ReplayLevelUp(false); }

// ---- helper ----------------------------------------------------------------------------------

bool Christmas2020ActivityModelHelper::TakeOpenLevelStartWindow() {
  // Reads and resets in one step: the first call returns the request, and later calls return false
  // until the flag is set again.
  const bool open = _openLevelStartWindow;
  _openLevelStartWindow = false;
  return open;
}

// ---- main-window cells made ahead ----------------------------------------------------------

void Christmas2020ActivityModel::PreloadResources() {
  PreloadMainCells({"Christmas2020MainUI", "Christmas2020MainUIFrontCell"}, "Christmas2020MainUIMiddleCell");
}

void Christmas2020ActivityModel::CreateGalleryCellPool() {
  // The pool's path is built from the event's resource folder, so the cell prefab has to lie there
  // under this exact name.
  ObjectPoolManager::CreatePool("UI/" + GetResFolder() + "/Christmas2020MainUICell", kMainCellPoolSize);
}

}  // namespace Corvane
