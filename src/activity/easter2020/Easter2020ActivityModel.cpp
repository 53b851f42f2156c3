/*
 * Drives the event from its server entry to its rewards: it loads the tables, then answers
 * questions about state, levels, eggs and the golden coupon by comparing those tables with the
 * player's save record. Bells, won levels and claims live in that record, which is created on
 * first access. Winning a level goes through SaveResult, and the egg lookups derive their position
 * from the number of won levels. A coupon paid for before the entry is known waits in the
 * preferences until InitFromServerData applies it. The helper at the end decides when the lobby
 * notices pop.
 */
#include "activity/easter2020/Easter2020ActivityModel.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <optional>
#include <sstream>

#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/seasonal/SeasonalAlbumHubModelSteps.h"
#include "activity/seasonal/SeasonalHubModel.h"
#include "activity/seasonal/SeasonalHubModelHelperSteps.h"
#include "app/ObjectPoolManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/Seam.h"
#include "level/core/LevelCollection.h"
#include "level/customers/AvatarConfig.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageGalleryRecords.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageManager.h"
#include "world/ClientMgr.h"
#include "app/scenes/SceneParms.h"
#include "world/UiLoadingController.h"
#include "guide/world/WorldGuideManager.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CorvaneKit::Storage::StorageCookEaster2020Activity;
using State = Easter2020ActivityModelHelper::ActivityState;

constexpr int64_t kDayMs = 86'400'000;
// Coupons delivered before their event's entry arrived: shop ids joined with ",".
constexpr const char* kPendingCouponKey = "Easter2020PendingGoldenCoupons";

using Clock = SeasonalHub::DeviceClock<Easter2020ActivityModel>;

// A function-local static, so it is built on first use and can be set at any point of start-up.
// While it is empty, InitResPool takes its normal path.
std::function<void()>& PoolSeam() {
  static std::function<void()> seam;
  return seam;
}

template <class F, class... A>
void Window(const F& hook, const char* name, A&&... args) {
  SeasonalHub::CallWindow(hook, "Easter2020Windows", name, "the Easter window does not open", std::forward<A>(args)...);
}

// Also serves as an existence test: the claims below skip a reward whose id has no row.
std::shared_ptr<Config::RewardsConfig> RewardRow(int rewardId) {
  return GameConfigManager::Instance()->GetRewardConfig(rewardId);
}

RMBI::ItemChangeReasonArgs ClaimReason(std::string data1, std::string data2 = {}) {
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
  args.data1 = std::move(data1);
  args.data2 = std::move(data2);
  return args;
}

std::vector<int> PendingCoupons() {
  std::vector<int> out;
  std::stringstream in(engine::Preferences::GetString(kPendingCouponKey));
  std::string item;
  while (std::getline(in, item, ',')) {
    int id = 0;
    auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), id);
    // The whole item must be a number: "12,x7,30" yields 12 and 30, and an item such as "7x" is
    // dropped instead of being read as 7.
    if (ec == std::errc() && p == item.data() + item.size()) out.push_back(id);
  }
  return out;
}

void SetPendingCoupons(const std::vector<int>& ids) {
  std::string text;
  // Writes the form PendingCoupons reads: 12 and 30 become "12,30". The separator goes before each
  // id but the first, so there is no trailing comma.
  for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  engine::Preferences::SetString(kPendingCouponKey, text);
}

}  // namespace

// Both seasonal templates are instantiated here, where their step definitions are included, so
// other units can link to the members.
template class SeasonalHubModelHelper<Easter2020ActivityModel, Easter2020ActivityBI, 41001>;
template class SeasonalAlbumHubModel<Easter2020ActivityModel, Easter2020AlbumTraits>;

Easter2020Windows& Easter2020Windows::Instance() {
  static Easter2020Windows windows;
  return windows;
}

void Easter2020ActivityModel::SetDeviceClock(std::function<int64_t()> clock) { Clock::Set(std::move(clock)); }

int64_t Easter2020ActivityModel::DeviceNowMs() { return Clock::NowMs(); }

// ---- entry and state -------------------------------------------------------------------------

void Easter2020ActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                 uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                 bool manualEnd, const std::string& configJson,
                                                 const std::string& activitySubType) {
  // The base comes first because the later steps work with the entry's id and times, for example
  // to find the save record.
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  Config().InitConfigs(configJson);
  LevelConfig().InitConfigs();
  // Reads the customer rows, so it has to follow the InitConfigs call of the event's tables.
  SeasonalHub::TakeAvatarNames(Config().NPCNames(), activityType, AvatarNames);
  GalleryActivityConfig = SeasonalHub::AlbumRowOf(kTypeName);
  SeasonalHub::InitPoolLogged([this] { InitResPool(); },
                              [](const std::string& text) { engine::Debug::LogError(text); });
  // Comes last: it matches the waiting shop ids against the event row just loaded and may create
  // the save record, whose starting bells come from that row.
  ApplyPendingCoupon();
}

std::string Easter2020ActivityModel::CellPoolPath() const { return "UI/" + GetResFolder() + "/Easter2020MainUICell"; }

void Easter2020ActivityModel::InitResPool() {
  // A set seam replaces the whole step, the download check included.
  if (PoolSeam()) return PoolSeam()();
  // Without the downloaded resources no pool is made here, as the cell's path points into the
  // event's resource folder.
  if (ActivityModel::Instance()->IsActivityResourcesDownloaded(ActivityId)) CreateGalleryCellPool();
}

void Easter2020ActivityModel::CreateGalleryCellPool() { ObjectPoolManager::CreatePool(CellPoolPath(), kCellPoolSize); }

void Easter2020ActivityModel::SetPoolSeam(std::function<void()> seam) { PoolSeam() = std::move(seam); }

bool Easter2020ActivityModel::IsActivityAvailable() {
  return SeasonalHub::OpenTypeMet(EventConfig(), "Easter2020" + ActivityId);
}

// All three reward tracks must be done. A track without content counts as done: no cards means no
// golden reward is open, and no eggs means 0 claimed of 0.
bool Easter2020ActivityModel::IsFinished() {
  return AllStagesClaimed() && IsGetAllGoldenReward() && IsFinishAllLevelPassBonus();
}

// Claiming everything closes the event for the player even though its time is still running; the
// reward phase below follows the same rule.
bool Easter2020ActivityModel::IsActivityOpened() {
  return ActivityEntity::IsActivityOpened(false) && IsActivityAvailable() && !IsFinished();
}

bool Easter2020ActivityModel::IsActivityInReward() {
  return ActivityEntity::IsActivityInReward() && IsActivityAvailable() && !IsFinished();
}

// Goes by the entity's phase alone, without the open condition and the finished test, so the album
// stays reachable after everything is claimed.
bool Easter2020ActivityModel::IsGalleryUnlocked() {
  return ActivityEntity::IsActivityOpened(false) || ActivityEntity::IsActivityInReward();
}

// ---- save record and bells ---------------------------------------------------------------------

std::shared_ptr<StorageCookEaster2020Activity> Easter2020ActivityModel::GetStorage() {
  return Easter2020ActivityModelHelper::GetStorage(ActivityId);
}

// Finds the record or creates it, so even a plain query can add one to the save. Null means the
// save is not loaded yet, and callers must handle that.
std::shared_ptr<StorageCookEaster2020Activity> Easter2020ActivityModelHelper::GetStorage(const std::string& ActivityId) {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (!cook) return nullptr;
  auto& holder = cook->ActivityDataNew.Get();
  if (auto r = CorvaneKit::Storage::FindActivityRecord<StorageCookEaster2020Activity>(holder, ActivityId)) return r;
  auto r = std::make_shared<StorageCookEaster2020Activity>();
  // The free tokens are granted once, with the new record. They are written directly, not through
  // ChangeBell, so no change reason goes with them.
  if (auto cfg = Easter2020Model().EventConfig()) r->Bell = cfg->FreeToken();
  // Stored before it is returned, so the next call finds this same record and does not grant the
  // tokens again.
  holder.ActivityEaster2020.Set(ActivityId, r);
  return r;
}

bool Easter2020ActivityModel::IsMultiSnowStarted() {
  if (!IsActivityOpened()) return false;
  const uint64_t now = Now();
  // The times are unsigned: without this test a start in the future would wrap the subtraction
  // below to a huge value and switch the bonus on.
  if (now <= StartTime) return false;
  const uint64_t open = Config().GetMultiSnowStartSecond();
  // Seconds to ms without overflow: a start further than the clock can reach never comes.
  if (open > std::numeric_limits<uint64_t>::max() / 1000) return false;
  // The bound is strict: with a start second of 3600, the bonus runs once more than 3,600,000 ms
  // have passed since StartTime.
  return now - StartTime > open * 1000;
}

// ---- levels ------------------------------------------------------------------------------------

std::shared_ptr<ActivityLevelConfig> Easter2020ActivityModel::GetLevel() {
  // The next level to play is the first row, in table order, that has no win on record. With
  // levels 1 and 2 won the row of 3 comes back, and with 2 and 3 won it is 1. Null means every
  // level is won.
  auto r = GetStorage();
  for (const auto& row : LevelConfig().Levels().ActivityLevelConfigs()) {
    if (!row) continue;
    bool won = false;
    // Without a record the first row is the answer. An entry that exists but holds false counts as
    // not won, just like a missing one.
    if (!r || !r->LevelResult.TryGetValue(std::to_string(row->ActivityLevelId()), won) || !won) return row;
  }
  return nullptr;
}

int Easter2020ActivityModel::GetLevelCompletedCount() {
  auto r = GetStorage();
  if (!r) return 0;
  int n = 0;
  // Counts wins, not entries, since an entry may hold false. The egg lookups take this number as
  // the player's progress.
  for (const auto& [key, won] : r->LevelResult)
    if (won) ++n;
  return n;
}

bool Easter2020ActivityModel::AllLevelsCompleted() { return GetLevelCompletedCount() == GetMaxLevelCount(); }

int Easter2020ActivityModel::GetMaxLevelCount() {
  return static_cast<int>(LevelConfig().Levels().ActivityLevelConfigs().size());
}

void Easter2020ActivityModel::Prepare2PlayLevel(LevelCollection& /*lc*/, bool isActivityOpened) {
  // Registers the event's customer names for the coming level under kTypeName; SaveResult clears
  // them under the same key once the event is no longer open.
  SeasonalHub::PrepareAvatars(AvatarNames, kTypeName, isActivityOpened);
}

void Easter2020ActivityModel::SaveResult(LevelCollection& lc) {
  // The bells collected in this level, kept by the level under the activity type.
  int score = lc.GetCurrentActivityCount(ActivityType);
  if (score > 0 && IsMultiSnowStarted() && GetMultiSnow() > 1) {
    // Multiplied in 64 bits and then capped: 5 bells at factor 2 give 10, while 1,500,000,000 at
    // factor 2 would not fit an int and becomes 2,147,483,647. Factors of 1 or less never reach
    // this point.
    const int64_t multiplied = static_cast<int64_t>(score) * GetMultiSnow();
    score = static_cast<int>(std::min<int64_t>(multiplied, std::numeric_limits<int32_t>::max()));
  }
  ChangeBell(score, Easter2020ActivityBI::PassLevelItemChangeReason(lc.ActivityLevelId));
  // Stored under the level's id as text, the key GetLevel looks up. Winning the same level again
  // overwrites the entry, so the completed count does not rise twice.
  if (auto r = GetStorage()) r->LevelResult.Set(std::to_string(lc.ActivityLevelId), true);
  if (!(IsActivityOpened() && !IsActivityInReward())) AvatarConfig::ClearCollectionAvatarNames(kTypeName);
}

// ---- eggs --------------------------------------------------------------------------------------

std::shared_ptr<Easter2020LevelPassBonusConfig> Easter2020ActivityModel::GetLevelPassBonusConfig(int configId) const {
  // Rows are dereferenced without a null test here and in the lookups below, because ReadSections
  // has removed null rows.
  for (const auto& row : Config().LevelPassBonusConfigs())
    if (row->Id() == configId) return row;
  return nullptr;
}

// The egg the player is working towards. With eggs at 5, 10 and 15 and 5 levels won, this gives
// the egg at 10, the previous one is 5 and the next one is 15. Once 15 levels are won, the last
// egg stays current.
std::shared_ptr<Easter2020LevelPassBonusConfig> Easter2020ActivityModel::GetCurLevelPassBonusConfig() {
  const auto& rows = Config().LevelPassBonusConfigs();
  if (rows.empty()) return nullptr;
  const int c = GetLevelCompletedCount();
  for (const auto& row : rows)
    if (row->UnlockActivityLevelId() > c) return row;
  return rows.back();
}

std::shared_ptr<Easter2020LevelPassBonusConfig> Easter2020ActivityModel::GetPreLevelPassBonusConfig() {
  const int c = GetLevelCompletedCount();
  std::shared_ptr<Easter2020LevelPassBonusConfig> passed;
  for (const auto& row : Config().LevelPassBonusConfigs()) {
    // Stops at the first egg not reached yet, which relies on the unlock counts rising with the Id
    // order of the table. Null means not even the first egg is reached.
    if (row->UnlockActivityLevelId() > c) break;
    passed = row;
  }
  return passed;
}

std::shared_ptr<Easter2020LevelPassBonusConfig> Easter2020ActivityModel::GetNextLevelPassBonusConfig() {
  const auto& rows = Config().LevelPassBonusConfigs();
  auto cur = GetCurLevelPassBonusConfig();
  if (!cur) return nullptr;
  // Compares pointers, which works because the current egg was taken from this same list.
  auto it = std::find(rows.begin(), rows.end(), cur);
  // On the last egg there is no next one, so the last egg is returned again rather than null.
  if (it == rows.end() || std::next(it) == rows.end()) return rows.back();
  return *std::next(it);
}

int Easter2020ActivityModel::GetCurLevelPass() {
  auto row = GetCurLevelPassBonusConfig();
  return row ? row->UnlockActivityLevelId() : 0;
}

int Easter2020ActivityModel::GetPreLevelPass() {
  auto row = GetPreLevelPassBonusConfig();
  return row ? row->UnlockActivityLevelId() : 0;
}

int Easter2020ActivityModel::GetCurLevelPassLeftLevel() {
  if (!GetCurLevelPassBonusConfig()) return 0;
  // With the current egg at 10 and 7 levels won, 3 are left. After the last egg is reached the
  // result is no longer positive.
  return GetCurLevelPass() - GetLevelCompletedCount();
}

bool Easter2020ActivityModel::IsFinishAllLevelPassBonus() {
  auto r = GetStorage();
  // FinishLevelPassBound is the number of eggs claimed so far; a missing record counts as none.
  const int claimed = r ? r->FinishLevelPassBound() : 0;
  return claimed >= static_cast<int>(Config().LevelPassBonusConfigs().size());
}

void Easter2020ActivityModel::ClaimLevelPassBonus() {
  auto r = GetStorage();
  if (!r) return;
  const int p = r->FinishLevelPassBound();
  // Stops when every egg is claimed, and also on a negative saved count.
  if (p < 0 || p >= static_cast<int>(Config().LevelPassBonusConfigs().size())) return;
  // The claimed count doubles as the position: with 2 eggs claimed, the egg with Id 3 is next. The
  // Ids in the table therefore have to run from 1 without gaps, otherwise claiming stops at the
  // gap.
  auto row = GetLevelPassBonusConfig(p + 1);
  if (!row) return;
  if (row->RewardTokenCount() > 0) {
    // The product is formed in 64 bits and capped at the int maximum before ChangeBell, as in
    // SaveResult.
    int64_t bells = row->RewardTokenCount();
    if (IsMultiSnowStarted()) bells *= GetMultiSnow();
    ChangeBell(static_cast<int>(std::min<int64_t>(bells, std::numeric_limits<int32_t>::max())),
               Easter2020ActivityBI::RewardItemChangeReason("easteregg"));
  }
  const auto& types = row->RewardType();
  const auto& counts = row->RewardCount();
  // Types and counts pair up by index, and surplus entries of the longer list are ignored.
  for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
    // An unknown reward or a negative count is passed over, as the cast below would turn -1 into
    // 4,294,967,295. The egg still counts as claimed.
    if (!RewardRow(types[i]) || counts[i] < 0) continue;
    CommonUtils::AddRewardById(types[i], static_cast<uint32_t>(counts[i]),
                               ClaimReason(std::to_string(row->Id()), "easteregg"));
  }
  // Advanced before the refresh event goes out, so that a listener asking the model already sees
  // the new count.
  r->FinishLevelPassBound = p + 1;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<LevelPassBonusRefreshMainUIEvent>());
  Easter2020ActivityBI::ClaimPassLevelBonus(p + 1);
}

// ---- golden coupon -----------------------------------------------------------------------------

std::string Easter2020ActivityModel::GetGoldenCouponPrice() {
  auto cfg = EventConfig();
  // The price belongs to the event row's PassShopId; without an event row the text is empty.
  return cfg ? StoreUIModel::Instance()->GetPrice(cfg->PassShopId()) : std::string();
}

void Easter2020ActivityModel::TryPopBuyGoldenCouponRewardUi(const Config::ShopConfig& shopConfig,
                                                            const std::string& transactionID) {
  auto cfg = EventConfig();
  // The record is asked for only when the entry and its row are in. Asking earlier could create
  // one that lacks the starting tokens.
  auto r = initedFromServer() && cfg ? GetStorage() : nullptr;
  if (!r) {
    // Paid before this run knows its event: kept until the entry arrives.
    std::vector<int> pending = PendingCoupons();
    pending.push_back(shopConfig.Id());
    SetPendingCoupons(pending);
    LogWarning("Easter2020: golden coupon {0} kept until the event entry arrives", shopConfig.Id());
    return;
  }
  // Whether the player can currently see the event; the steps below need this apart from whether
  // its time is running.
  const bool shown = Easter2020ActivityModelHelper::CurrentState() != State::None;
  // Inside the event's time, before its bundle is in, the coupon is kept for
  // when the event shows; outside it (or with everything claimed) it is not
  // usable and the player is told to contact support.
  if (!shown && !InEventTime()) {
    LogWarning("Easter2020: golden coupon {0} delivered while the event is not running; not recorded",
               shopConfig.Id());
    Window(Easter2020Windows::Instance().openConfirm, "openConfirm",
           std::string("&key.UI_notice_order_resend_contactus"));
    return;
  }
  // The purchase is recorded before the refresh event and the notice, since both can lead back to
  // code that reads the coupon state.
  r->GoldenCouponState = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BuyGoldenCouponRefreshUIEvent>());
  if (shown) Window(Easter2020Windows::Instance().openGoldenPropsNotice, "openGoldenPropsNotice");
  // Reached only when the coupon was recorded above; the kept and the refused deliveries have
  // returned by then.
  StoreUIModel::Instance()->SendMonetizationIAPBIByRewardId(shopConfig, 101, 0, transactionID, nullptr);
}

// Looks at the clock and the conditions but not at CurrentState, so it can be true while the event
// is not shown yet. With start 100, end 200 and reward end 300, the times 150 and 250 are inside,
// while 50 and 350 are not.
bool Easter2020ActivityModel::InEventTime() {
  if (ManualEnd || !IsActivityAvailable() || IsFinished()) return false;
  const uint64_t now = Now();
  return (StartTime < now && now < EndTime) || (EndTime < now && now < RewardEndTime);
}

void Easter2020ActivityModel::ApplyPendingCoupon() {
  std::vector<int> pending = PendingCoupons();
  auto cfg = EventConfig();
  if (pending.empty() || !cfg) return;
  // Only the id sold by this event is taken; other ids stay in the list.
  auto mine = std::find(pending.begin(), pending.end(), cfg->PassShopId());
  if (mine == pending.end()) return;
  auto r = GetStorage();
  // With the save not loaded the list is left as it is, so the coupon is not lost and a later
  // entry can apply it.
  if (!r) return;
  r->GoldenCouponState = true;
  // Dropped only after the flag is set in the record. Setting the flag twice changes nothing,
  // whereas an id dropped too early would lose a paid coupon.
  pending.erase(mine);
  SetPendingCoupons(pending);
}

// The states build on each other: 0 the card is not owned, 1 owned but no coupon (or no save
// record), 2 ready to claim, 3 claimed. ClaimGoldenReward pays in state 2 only.
int Easter2020ActivityModel::GetGoldenCoupoRewardState(int cardId) {
  if (!GalleryActivityModelManager::Instance()->IsMyCard(cardId)) return 0;
  auto r = GetStorage();
  if (!r || !r->GoldenCouponState()) return 1;
  bool claimed = false;
  // The conditional covers the whole "found and true" test, so a missing entry and a stored false
  // both give 2.
  return r->GoldenCouponClaimReward.TryGetValue(cardId, claimed) && claimed ? 3 : 2;
}

bool Easter2020ActivityModel::ClaimGoldenReward(int cardId) {
  // Only an owned card with the coupon bought and its reward unclaimed pays.
  if (GetGoldenCoupoRewardState(cardId) != 2) return false;
  auto r = GetStorage();
  if (!r) return false;
  // Marked before anything is paid, so a repeated call finds state 3 and pays nothing. It also
  // means a card without a configuration row counts as claimed.
  r->GoldenCouponClaimReward.Set(cardId, true);
  auto card = Config().GetCardConfig(cardId);
  if (!card) return true;
  const auto& types = card->GoldenTicketRewardType();
  const auto& counts = card->GoldenTicketRewardCount();
  // Only the first type and count of the lists are paid. If they are missing, unknown or negative,
  // no reward and no analytics go out, but the claim stands and the call still returns true.
  if (!types.empty() && !counts.empty() && RewardRow(types.front()) && counts.front() >= 0) {
    CommonUtils::AddRewardById(types.front(), static_cast<uint32_t>(counts.front()),
                               ClaimReason(std::to_string(types.front()), "goldenticket"));
    Easter2020ActivityBI::GetGoldenReward(cardId);
  }
  const auto& albumCards = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  // The event carries the album's own card row, which comes from a different table than the reward
  // settings above.
  if (const auto it = albumCards.find(cardId); it != albumCards.end() && it->second)
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<GoldenRewardEvent>(it->second, kGoldenRewardEvent));
  return true;
}

bool Easter2020ActivityModel::IsGetAllGoldenReward() {
  auto r = GetStorage();
  for (const auto& card : Config().Cards()) {
    if (!card) continue;
    // The presence of the key is enough, as ClaimGoldenReward writes nothing but true. Without a
    // record a single card is enough to make the answer false.
    if (!r || !r->GoldenCouponClaimReward.ContainsKey(card->CardID())) return false;
  }
  return true;
}

// ---- lobby -------------------------------------------------------------------------------------

bool Easter2020ActivityModel::CheckActivityNoticePop() {
  if (!(IsActivityOpened() || IsActivityInReward()) || !mNeedOpenEaster) return false;
  // Lowered before the window opens, so the main window pops once for each time the flag is
  // raised.
  mNeedOpenEaster = false;
  Window(Easter2020Windows::Instance().openMain, "openMain", std::string("lobby"));
  return true;
}

#ifndef NDEBUG
void Easter2020ActivityModel::DEBUG_PassAllLevel() {
  auto r = GetStorage();
  if (!r) return;
  r->LevelResult.Clear();
  // Writes the ids 1 to the number of level rows, so it fits a table whose activity level ids are
  // numbered that way.
  for (int i = 1; i <= GetMaxLevelCount(); ++i) r->LevelResult.Set(std::to_string(i), true);
}

#endif

// ---- helper ------------------------------------------------------------------------------------

bool Easter2020ActivityModelHelper::CheckActivityNoticePop() {
  const State s = CurrentState();
  if (s == State::None) return false;
  auto& m = Easter2020Model();
  // Each phase has its own key, so a pop in the open phase does not hold back the check of the
  // reward phase. An activity id of "e1" gives "e1OpenNoticePop" and "e1RewardNoticePop".
  const std::string key = m.ActivityId + (s == State::Open ? "Open" : "Reward") + "NoticePop";
  const int64_t now = Easter2020ActivityModel::DeviceNowMs();
  // The last pop in whole milliseconds (64 bits, as text); a value that does not read counts as none.
  if (engine::Preferences::HasKey(key)) {
    const std::string text = engine::Preferences::GetString(key);
    int64_t last = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), last);
    // The whole text must read as a number, as with the coupons. A pop one hour ago differs by
    // 3,600,000 ms, which is less than a day, so nothing opens.
    if (ec == std::errc() && p == text.data() + text.size() && now - last < kDayMs) return false;
  }
  engine::Preferences::SetString(key, std::to_string(now));
  // In the reward phase the time is stored but no notice opens, and the caller hears that nothing
  // popped.
  if (s != State::Open) return false;
  Window(Easter2020Windows::Instance().openNotice, "openNotice", true);
  return true;
}

bool Easter2020ActivityModelHelper::CheckDoubleRewardNoticePop() {
  const State s = CurrentState();
  auto& m = Easter2020Model();
  if (s == State::None || !m.IsMultiSnowStarted()) return false;
  const std::string key = m.ActivityId + (s == State::Open ? "Open" : "Reward") + "Easter2020DoubleRewardNoticePop";
  // The key's presence is the whole test and its value is not read, so the notice shows at most
  // once per phase for an activity id.
  if (engine::Preferences::HasKey(key)) return false;
  engine::Preferences::SetInt(key, 1);
  Window(Easter2020Windows::Instance().openDoubleRewardNotice, "openDoubleRewardNotice");
  return true;
}

// True while the reward phase runs and the record's OpenedWindow is not set. An unloaded save also
// counts as nothing happened.
bool Easter2020ActivityModelHelper::NothingHappenedInRewardTime() {
  if (CurrentState() != State::Reward) return false;
  auto r = Easter2020Model().GetStorage();
  return !r || !r->OpenedWindow();
}

#ifndef NDEBUG
void Easter2020ActivityModelHelper::ResetStorageActivityData() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (!cook) return;
  cook->ActivityDataNew.Get().ActivityEaster2020.Clear();
  // Called for its side effect: the records are gone, so this creates a fresh one with the
  // starting tokens.
  Easter2020Model().GetStorage();
  // Only this event's album cards; other events' albums keep theirs.
  if (auto album = Easter2020Model().GetGalleryActivityModel()) {
    auto& cards = cook->Gallery.Get().ActivityCardsDict;
    for (const auto& card : album->Cards())
      if (card) cards.Remove(card->CardId());
  }
}
#endif

}  // namespace Corvane
