/*
 * Runs one flip-card event on a single save record per ActivityId, which holds the leaf balance,
 * the claimed stages and the board of face-down cards. InitFromServerData comes first: it fills
 * the shared tables that nearly all other methods read. GetStorage hands out the record for change
 * in place, and its callers have to handle null while no save is loaded. ShuffleCardResults deals
 * a board, BuyRandomCard then uses it up in stored order, and card purchases and stage claims work
 * on the album beside it. Windows open through optional hooks, so the game logic runs on even
 * where a hook is not set.
 */
#include "activity/flipcard/ThanksgivingActivityModel.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/flipcard/ThanksgivingActivityBI.h"
#include "activity/level/ActivityUtils.h"
#include "activity/tokenstore/ActivityTokenStoreModel.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocaleConfigManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Seam.h"
#include "level/core/LevelCollection.h"
#include "level/customers/AvatarConfig.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageStreakPassRecords.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CorvaneKit::Storage::StorageCookThanksGivingActivity;
using Kind = Config::RewardType;

// 24 * 60 * 60 * 1000, the shortest gap between two notice pops.
constexpr int64_t kDayMs = 86'400'000;

// Returned by reference so that SetDeviceClock can assign it. While the function is empty,
// DeviceNowMs falls back to the system clock.
std::function<int64_t()>& DeviceClock() {
  static std::function<int64_t()> clock;
  return clock;
}

int64_t DeviceNowMs() {
  if (DeviceClock()) return DeviceClock()();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// An empty text passes, since all_of holds for an empty range. The ranges are spelled out, so the
// locale has no say, and path characters such as '.', '/' and '\' are refused.
bool SafeSubType(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// An id without a reward row gives 0 instead of an error.
int KindOf(int rewardId) {
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  return row ? row->Type() : 0;
}

// The weighted pick: running sums in list order, r uniform in [0, total);
// none for an empty list or a total of 0 or less. Negative weights count as 0.
template <class Row>
std::shared_ptr<Row> PickByWeight(const std::vector<std::shared_ptr<Row>>& rows) {
  // 64 bits, so that many large weights cannot overflow the sum.
  int64_t total = 0;
  for (const auto& row : rows)
    if (row) total += std::max(0, row->Weights());
  if (total <= 0) return nullptr;
  // Range works on int, so the bound is cut to what an int can hold.
  const int bound = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
  const int r = engine::Random::Range(0, bound);
  int64_t sum = 0;
  for (const auto& row : rows) {
    if (!row) continue;
    sum += std::max(0, row->Weights());
    // Strictly greater, so a row of weight 0 is never picked. Weights 10, 0, 30 give a total of
    // 40: r = 9 picks the first row, r = 10 passes both sums of 10 and picks the third at 40.
    if (sum > r) return row;
  }
  return nullptr;
}

RMBI::ItemChangeReasonArgs Reason(BiEventRM9::ItemChangeReason reason, std::string data1 = {},
                                  std::string data2 = {}, std::string data3 = {}) {
  RMBI::ItemChangeReasonArgs args(reason);
  args.data1 = std::move(data1);
  args.data2 = std::move(data2);
  args.data3 = std::move(data3);
  return args;
}

// Calls the hook, or logs a warning when none is set; the caller carries on either way. A hook's
// return value is dropped here, so a hook that answers a question has to be called directly.
template <class F, class... A>
void Window(const F& hook, const char* name, A&&... args) {
  if (hook) hook(std::forward<A>(args)...);
  else engine::WarnSeamUnfilled(std::string("FlipCardWindows::") + name, "the flip-card window does not open");
}

}  // namespace

FlipCardWindows& FlipCardWindows::Instance() {
  static FlipCardWindows windows;
  return windows;
}

// Built once at the first call; the returned reference stays valid for the life of the process.
const std::vector<EActivityType>& ThanksgivingActivityModel::Types() {
  static const std::vector<EActivityType> types = [] {
    std::vector<EActivityType> out;
    for (int t : {18, 19, 20, 21, 27, 28, 31, 32, 33, 37}) out.push_back(static_cast<EActivityType>(t));
    return out;
  }();
  return types;
}

// An empty function brings the system clock back.
void ThanksgivingActivityModel::SetDeviceClock(std::function<int64_t()> clock) { DeviceClock() = std::move(clock); }

std::string ThanksgivingActivityModel::TypeName() const { return ActivityTypeToName(ActivityType); }

// ---- phase ---------------------------------------------------------------------------

void ThanksgivingActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                   uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                   bool manualEnd, const std::string& configJson,
                                                   const std::string& activitySubType) {
  // The sub type becomes a resource folder: an entry whose sub type could
  // leave the event's folders is refused whole.
  if (!SafeSubType(activitySubType)) {
    // Refused before anything is stored, so the tables and names of the entry loaded before stay
    // as they are.
    LogError("Thanksgiving: refused entry {0}: sub type \"{1}\" is not [A-Za-z0-9_]*", activityId, activitySubType);
    return;
  }
  // The base takes the entry first, because TypeName, StartTime and EndTime further down read the
  // entity's own fields.
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  // A text that does not read fails back to the server-data handling.
  Config().InitConfigs(configJson);
  const std::string typeName = TypeName();
  // This method can run again for a new configuration; without the clearing, Prepare2PlayLevel
  // would register the old names too.
  AvatarNames.clear();
  for (const auto& npc : Config().NPCNames()) {
    if (!npc) continue;
    // The suffix is the activityType text as received, while the name is registered under
    // TypeName().
    std::string name = npc->NpcNameList() + activityType;
    AvatarConfig::InitActivity(typeName, name);
    AvatarNames.push_back(std::move(name));
  }
  // Reset first, so that no album row of an earlier entry survives when none matches. The first
  // matching row wins.
  GalleryActivityConfig = nullptr;
  for (const auto& row : GalleryConfigManager::Instance()->ActivityConfigs)
    if (row && row->ActivityType() == typeName) {
      GalleryActivityConfig = row;
      break;
    }
  // The callback looks the model up when it is called and captures nothing. Tokens that arrive
  // this way are booked with the IAP reason.
  ActivityUtils::SetAddTokenCallback(kTokenRewardId, [](int amount, bool dispatch) {
    ThanksgivingActivityModel::Instance()->ChangeLeaves(amount, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP),
                                                        dispatch);
  });
  // The token store is set up only where the event row switches it on with exactly 1. Its three
  // callbacks ask the model at call time, so the store sees the present phase and balance, not
  // those of the moment of loading.
  if (auto cfg = EventConfig(); cfg && cfg->IsOpenTokenBundle() == 1) {
    ActivityTokenStoreModel::Instance()->Init(
        &Config().Tables(), [] { return ThanksgivingActivityModel::Instance()->IsActivityOpened(); },
        [] { return ThanksgivingActivityModel::Instance()->IsActivityInReward(); },
        [] { return ThanksgivingActivityModel::Instance()->LeavesNumber(); }, StartTime, EndTime, *cfg);
  }
}

// Without an event row the answer is false, which makes IsActivityOpened and IsActivityInReward
// false as well.
bool ThanksgivingActivityModel::IsActivityAvailable() {
  auto cfg = EventConfig();
  if (!cfg) return false;
  return ActivityModel::Instance()->CheckOpenType(cfg->OpenType(), cfg->OpenTypeParam(), "Thanksgiving" + ActivityId,
                                                  true);
}

// Reads the one flag that ClaimStage sets with the stage in the last table row; it does not go
// through the stages. Without a save it is false.
bool ThanksgivingActivityModel::AllStagesClaimed() {
  auto r = GetStorage();
  return r && r->ClaimedFinalReward();
}

bool ThanksgivingActivityModel::IsActivityOpened() {
  // The order counts: AllStagesClaimed goes through GetStorage, which creates a missing record, so
  // it is asked only once the phase and the open condition hold. Claiming the last stage closes
  // the event at once, even before its end time.
  return ActivityEntity::IsActivityOpened(false) && IsActivityAvailable() && !AllStagesClaimed();
}

bool ThanksgivingActivityModel::IsActivityInReward() {
  return ActivityEntity::IsActivityInReward() && IsActivityAvailable() && !AllStagesClaimed();
}

bool ThanksgivingActivityModel::IsGalleryUnlocked() { return IsActivityOpened() || IsActivityInReward(); }

// ---- save record and tokens ----------------------------------------------------------------

std::shared_ptr<StorageCookThanksGivingActivity> ThanksgivingActivityModel::GetStorage() {
  // Finds the record of the current ActivityId or creates it. Null means that no save is loaded
  // yet.
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (!cook) return nullptr;
  auto& holder = cook->ActivityDataNew.Get();
  // An existing record comes back untouched, so the starting leaves are given only once for each
  // ActivityId.
  if (auto r = CorvaneKit::Storage::FindActivityRecord<StorageCookThanksGivingActivity>(holder, ActivityId)) return r;
  auto r = std::make_shared<StorageCookThanksGivingActivity>();
  // The starting balance is written directly and not through ChangeLeaves, so no item-change event
  // is sent for it.
  if (auto cfg = EventConfig()) r->Leaves = cfg->DefaultCurrency(ActivityCurrencyType::ThanksgivingLeaf);
  // Put into the save before it is returned, so the next call finds this record instead of
  // granting the starting leaves again.
  holder.ActivityThanksGiving.Set(ActivityId, r);
  return r;
}

// Can be negative, as ChangeLeaves does not stop at 0; without a save it is 0.
int ThanksgivingActivityModel::LeavesNumber() {
  auto r = GetStorage();
  return r ? r->Leaves() : 0;
}

// A positive score grants and a negative one spends. The balance is not tested here, so a caller
// that spends has to check it first. The last parameter has no effect.
void ThanksgivingActivityModel::ChangeLeaves(int score, const RMBI::ItemChangeReasonArgs& args, bool /*disEvent*/) {
  auto r = GetStorage();
  if (!r) return;
  const int before = r->Leaves();
  // Reports the balance before the change. That field is unsigned, so a negative balance goes out
  // as 0 and does not wrap to a huge number.
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_EVENT_MAPLE, score, static_cast<uint64_t>(std::max(0, before)), args);
  // Every counter follows every change; the bus delivers after the change below.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshTokenBundleEvent>(kTokenRewardId));
  // Added in 64 bits, then clamped: 2147483647 + 1 stays at 2147483647 and does not overflow.
  const int64_t after = static_cast<int64_t>(before) + score;
  r->Leaves = static_cast<int32_t>(std::clamp<int64_t>(after, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
}

// The gems for a number of missing leaves, rounded up to a whole gem. With a rate of 0.3, 10
// leaves cost 3 gems and 11 cost 4. A float product could land just above 3 for the 10 leaves and
// round up to 4, hence the integer arithmetic.
int ThanksgivingActivityModel::GetDiamond(int leaves) const {
  auto cfg = EventConfig();
  if (!cfg || leaves <= 0) return 0;
  const float rate = cfg->ExchangeRate();
  // Written as a negation so that NaN is caught together with 0 and negative rates; isfinite stops
  // infinity.
  if (!(rate > 0.0f) || !std::isfinite(rate)) return 0;
  // The rate as its shortest decimal text ("0.3"), so the product is exact.
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, rate, std::chars_format::fixed);
  if (ec != std::errc()) return 0;
  // The text is read as mantissa / scale: "0.3" becomes 3 / 10.
  __int128 mantissa = 0, scale = 1;
  bool fraction = false;
  for (const char* p = text; p != end; ++p) {
    if (*p == '.') {
      fraction = true;
      continue;
    }
    // Bounds scale at 10^19, which keeps the product below within 128 bits.
    if (fraction && scale > static_cast<__int128>(1'000'000'000'000'000'000LL)) break;  // beyond float precision
    mantissa = mantissa * 10 + (*p - '0');
    if (fraction) scale *= 10;
    // A rate this large is priced at the int maximum straight away.
    if (mantissa > static_cast<__int128>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int>::max();
  }
  const __int128 product = mantissa * leaves;
  // Adding scale - 1 turns the truncating division into rounding up: 11 leaves at 3 / 10 give (33
  // + 9) / 10 = 4.
  const __int128 gems = (product + scale - 1) / scale;
  return gems > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(gems);
}

// Just the first row counts; null when the table is empty.
std::shared_ptr<Config::RewardsConfig> ThanksgivingActivityModel::GetTokenRewardConfig() const {
  const auto& rows = Config().Tables().TokenRewards();
  return rows.empty() ? nullptr : rows.front();
}

// ---- album ---------------------------------------------------------------------------------

std::shared_ptr<GalleryActivityModel> ThanksgivingActivityModel::GetGalleryActivityModel() const {
  // Looked up anew at each call. The callers below take a missing album as one with 0 cards.
  return GalleryActivityModelManager::Instance()->FindModel(TypeName());
}

int ThanksgivingActivityModel::MyCardsCount() const {
  auto album = GetGalleryActivityModel();
  return album ? GalleryActivityModelManager::Instance()->MyCardsCount(album.get()) : 0;
}

int ThanksgivingActivityModel::CardsTotalCount() const {
  auto album = GetGalleryActivityModel();
  return album ? static_cast<int>(album->Cards().size()) : 0;
}

// ---- levels -------------------------------------------------------------------------------

void ThanksgivingActivityModel::Prepare2PlayLevel(LevelCollection& /*lc*/, bool isActivityOpened) {
  // The names are registered again for each level, because the other branch and SaveResult both
  // clear them.
  if (isActivityOpened) {
    for (const std::string& name : AvatarNames) AvatarConfig::InitActivity(TypeName(), name);
  } else {
    AvatarConfig::ClearCollectionAvatarNames(TypeName());
  }
}

void ThanksgivingActivityModel::SaveResult(LevelCollection& lc) {
  const int score = lc.GetCurrentActivityCount(ActivityType);
  // Booked without asking for the phase, so leaves collected in a level that outlasted the event
  // still count. The names are cleared only afterwards.
  ChangeLeaves(score, ThanksgivingActivityBI::PassLevelItemChangeReason(lc.LevelId), true);
  if (!IsActivityOpened()) AvatarConfig::ClearCollectionAvatarNames(TypeName());
}

// ---- stages and purchase --------------------------------------------------------------------

std::shared_ptr<ActivityStage> ThanksgivingActivityModel::StageOf(int stageId) const {
  for (const auto& row : Config().Stages())
    if (row && row->Id() == stageId) return row;
  return nullptr;
}

bool ThanksgivingActivityModel::IsStageClaimed(int stageId) {
  auto r = GetStorage();
  bool claimed = false;
  // A missing entry and a stored false both mean unclaimed.
  return r && r->ClaimedStage.TryGetValue(stageId, claimed) && claimed;
}

bool ThanksgivingActivityModel::CanStageBeClaimed(int stageId) {
  auto stage = StageOf(stageId);
  // Cards are counted and not used up, so several stages can be claimable at the same time.
  return stage && !IsStageClaimed(stageId) && MyCardsCount() >= stage->NeedCard();
}

// Goes by table order, not by id or by the number of cards needed.
std::shared_ptr<ActivityStage> ThanksgivingActivityModel::FirstClaimableStage() {
  for (const auto& row : Config().Stages())
    if (row && CanStageBeClaimed(row->Id())) return row;
  return nullptr;
}

// Pays a stage and marks it claimed; the check at the top makes a second call for the same stage
// return false. It opens no window, which is left to AfterClaimStage.
bool ThanksgivingActivityModel::ClaimStage(int stageId) {
  if (!CanStageBeClaimed(stageId)) return false;
  auto stage = StageOf(stageId);
  auto r = GetStorage();
  if (!stage || !r) return false;
  const auto& types = stage->RewardType();
  const auto& counts = stage->RewardCount();
  // Types and counts are paired by position and the shorter list sets the end: three types with
  // two counts pay two rewards.
  for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
    auto def = GameConfigManager::Instance()->GetRewardConfig(types[i]);
    // An unknown reward or a count of 0 or less is passed over, and the stage still becomes
    // claimed. The test also keeps a negative count from turning huge in the unsigned cast below.
    if (!def || counts[i] <= 0) continue;
    auto reason = Reason(BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD, std::to_string(stageId));
    if (def->Type() == static_cast<int>(Kind::Gem))
      DiamondModel::Instance()->AddDiamond(counts[i], reason, GetWay::Free, false);
    else
      CommonUtils::AddRewardById(types[i], static_cast<uint32_t>(counts[i]), reason);
  }
  // A negative RewardCard means that the stage carries no card.
  if (stage->RewardCard() >= 0) GalleryActivityModelManager::Instance()->SaveCard(stage->RewardCard(), true);
  r->ClaimedStage.Set(stageId, true);
  const auto& stages = Config().Stages();
  // The last row of the table, not the highest id, ends the event. From here on IsActivityOpened
  // and IsActivityInReward are both false.
  if (!stages.empty() && stages.back() && stages.back()->Id() == stageId) r->ClaimedFinalReward = true;
  return true;
}

// The visible half of a claim: windows and the event, no rewards. It does not check that the stage
// was claimed, so call it only after ClaimStage returned true.
void ThanksgivingActivityModel::AfterClaimStage(int stageId) {
  auto stage = StageOf(stageId);
  const auto& stages = Config().Stages();
  const bool final = stage && !stages.empty() && stages.back() && stages.back()->Id() == stageId;
  if (final && stage->RewardCard() >= 1) {
    // Closing goes first, as otherwise it could take down the card window opened next.
    Window(FlipCardWindows::Instance().closeAllWindows, "closeAllWindows");
    Window(FlipCardWindows::Instance().openPuzzleBuy, "openPuzzleBuy", stage->RewardCard(), false);
  }
  // Sent for each known or unknown stage id, final or not. Two enums of the same name meet here,
  // and the cast relies on their numbers being equal.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityStageCompletedEvent>(
      static_cast<CorvaneKit::Storage::EActivityType>(static_cast<int32_t>(ActivityType)), stageId));
}

// The first card in table order that is not owned and that the leaves alone can pay for. A
// negative price marks a card that is not for sale; 0 is free.
std::shared_ptr<ActivityCardConfig> ThanksgivingActivityModel::GetCardCanBuy() {
  const int leaves = LeavesNumber();
  for (const auto& row : Config().Cards())
    if (row && row->RedeemPrice() >= 0 && row->RedeemPrice() <= leaves &&
        !GalleryActivityModelManager::Instance()->IsMyCard(row->CardID()))
      return row;
  return nullptr;
}

std::shared_ptr<ActivityCardConfig> ThanksgivingActivityModel::CardRow(int cardId) const {
  for (const auto& row : Config().Cards())
    if (row && row->CardID() == cardId) return row;
  return nullptr;
}

// Spends the leaves at hand and covers the rest with gems. With a price of 100, a balance of 70
// and a rate of 0.3, 30 leaves are missing, so the card costs 70 leaves and 9 gems.
ThanksgivingActivityModel::LackBuy ThanksgivingActivityModel::BuyCardWithDiamonds(int cardId) {
  auto card = CardRow(cardId);
  if (!card || card->RedeemPrice() < 0 || GalleryActivityModelManager::Instance()->IsMyCard(cardId))
    return LackBuy::NotForSale;
  const int price = card->RedeemPrice();
  // A negative balance counts as 0, so the gems cover the price at most and not the debt as well.
  const int tokens = std::max(0, LeavesNumber());
  // With enough leaves the difference is 0 or less, and GetDiamond returns 0 for that.
  const int gems = GetDiamond(price - tokens);
  auto reason = ThanksgivingActivityBI::RedeemCardItemChangeReason(cardId);
  if (DiamondModel::Instance()->DiamondNumber() < gems) return LackBuy::NoGems;
  // The gems go first: if the charge fails, neither the leaves nor the album have changed.
  if (gems > 0 && !DiamondModel::Instance()->CostDiamond(gems, reason, true)) return LackBuy::NoGems;
  // Never more tokens than the price, even when the balance grew meanwhile.
  const int spend = std::min(tokens, price);
  if (spend > 0) ChangeLeaves(-spend, reason, true);
  GalleryActivityModelManager::Instance()->SaveCard(cardId, false);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, false));
  return LackBuy::Bought;
}

// Leaves only, with no gems to fill a gap. All checks precede the charge, so false means that no
// leaves were spent and no card was saved.
bool ThanksgivingActivityModel::BuyCard(int cardId) {
  std::shared_ptr<ActivityCardConfig> card = CardRow(cardId);
  if (!card || card->RedeemPrice() < 0 || GalleryActivityModelManager::Instance()->IsMyCard(cardId) ||
      LeavesNumber() < card->RedeemPrice())
    return false;
  ChangeLeaves(-card->RedeemPrice(), ThanksgivingActivityBI::RedeemCardItemChangeReason(cardId), true);
  GalleryActivityModelManager::Instance()->SaveCard(cardId, false);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, false));
  return true;
}

// ---- flip board -----------------------------------------------------------------------------

std::shared_ptr<ActivityPrizePool> ThanksgivingActivityModel::PrizeRow(int id) const {
  const auto& table = Config().Tables().PrizePoolList();
  if (!table) return nullptr;
  for (const auto& row : *table)
    if (row && row->Id() == id) return row;
  return nullptr;
}

// The id is the number of the flip on the board: row 1 prices the first flip, row 2 the second.
std::shared_ptr<ActivityConsume> ThanksgivingActivityModel::ConsumeRow(int id) const {
  const auto& table = Config().Tables().ConsumeList();
  if (!table) return nullptr;
  for (const auto& row : *table)
    if (row && row->Id() == id) return row;
  return nullptr;
}

// Each call draws independently of earlier ones. Null, with an error in the log, when the pool has
// no rows or only weights of 0 or less.
std::shared_ptr<ActivityPrizePool> ThanksgivingActivityModel::RandomSelectRewardFromPool(int poolType) {
  std::vector<std::shared_ptr<ActivityPrizePool>> candidates;
  if (const auto& table = Config().Tables().PrizePoolList())
    for (const auto& row : *table)
      if (row && row->PoolType() == poolType) candidates.push_back(row);
  auto pick = PickByWeight(candidates);
  if (!pick) LogError("RandomSelectRewardFromPool error : poolType {0}", poolType);
  return pick;
}

// Deals four cards, at most two of them prizes. The layout row names the positions, counted from
// 1: OrderA 2 and OrderB 4 give empty, pool 1, empty, pool 2. If both name the same position, pool
// 1 takes it and pool 2 is not drawn. Without a layout the list is empty.
std::vector<std::shared_ptr<ActivityPrizePool>> ThanksgivingActivityModel::GeneralRandomCardResults() {
  std::vector<std::shared_ptr<ActivityPrizePool>> out;
  const auto& layouts = Config().Tables().PrizeWeightsList();
  auto layout = layouts ? PickByWeight(*layouts) : nullptr;
  if (!layout) return out;
  for (int p = 1; p <= 4; ++p) {
    std::shared_ptr<ActivityPrizePool> prize;
    if (p == layout->OrderA()) prize = RandomSelectRewardFromPool(1);
    else if (p == layout->OrderB()) prize = RandomSelectRewardFromPool(2);
    // An empty card, also where a pool had nothing to draw.
    out.push_back(prize ? prize : std::make_shared<ActivityPrizePool>());
  }
  return out;
}

// Reports the board as it stands, so it has to run before the board is cleared. With one card
// flipped on the board 0, 6, 11, 0 it sends 3 cards left and the prizes 6 and 11.
void ThanksgivingActivityModel::SendRefreshCardsEvent() {
  auto r = GetStorage();
  if (!r) return;
  BiEventRM9::OpsEvent event;
  event.set_event_id(ActivityId);
  event.set_event_type(static_cast<BiEventRM9::OpsEventType>(ThanksgivingActivityBI::kEventType));
  event.set_event_action(BiEventRM9::OPS_EVENT_ACTION_REFRESH);
  event.set_round(static_cast<uint32_t>(std::max(0, r->ResetFlipTimes())));
  event.set_data1(std::to_string(4 - r->BoughtCardCount()));
  std::vector<int> prizes;
  const auto& results = r->RandomCardResults.Items();
  // Results are used up from the front, so the ones still hidden start at BoughtCardCount.
  for (size_t i = static_cast<size_t>(std::max(0, r->BoughtCardCount())); i < results.size(); ++i)
    if (results[i] > 0) prizes.push_back(results[i]);
  if (prizes.size() > 0) event.set_data2(std::to_string(prizes[0]));
  if (prizes.size() > 1) event.set_data3(std::to_string(prizes[1]));
  RMBI::SendEvent(event);
}

void ThanksgivingActivityModel::ShuffleCardResults() {
  auto r = GetStorage();
  if (!r) return;
  // Raised before the report, so the round sent already includes this reshuffle.
  r->ResetFlipTimes = r->ResetFlipTimes() + 1;
  SendRefreshCardsEvent();
  r->RandomCardResults.Clear();
  r->BoughtCardCount = 0;
  r->OpenedCards.Clear();
  // Only prize ids are saved, and PrizeRow finds the row again at the flip. GotRandomCardTimes is
  // not reset, as it counts across boards.
  for (const auto& row : GeneralRandomCardResults()) r->RandomCardResults.Add(row ? row->Id() : 0);
}

// Null when the price table has no row for the next flip, and also without a save.
std::shared_ptr<ActivityConsume> ThanksgivingActivityModel::GetConsumeNextOpenCard() {
  auto r = GetStorage();
  return r ? ConsumeRow(r->BoughtCardCount() + 1) : nullptr;
}

// Takes the price of a flip ahead of the flip itself. A caller that paid here must pass cost =
// false to BuyRandomCard, or the flip is charged twice. A currency other than leaves or gems is
// refused without a window.
bool ThanksgivingActivityModel::TryCostConsumeByOpenCard(const std::shared_ptr<ActivityConsume>& consumeConfig) {
  if (!consumeConfig) return false;
  const int kind = KindOf(consumeConfig->RewardType());
  const int price = consumeConfig->RewardCount();
  if (kind == static_cast<int>(Kind::ActivityToken)) {
    if (LeavesNumber() >= price) {
      ChangeLeaves(-price, Reason(BiEventRM9::ITEM_CHANGE_REASON_FLIP_EVENT_USE, {}, {}, ActivityId), true);
      return true;
    }
    Window(FlipCardWindows::Instance().openOutOfTokens, "openOutOfTokens");
    return false;
  }
  if (kind == static_cast<int>(Kind::Gem)) {
    if (DiamondModel::Instance()->DiamondNumber() >= price)
      return DiamondModel::Instance()->CostDiamond(
          price, Reason(BiEventRM9::ITEM_CHANGE_REASON_FLIP_EVENT_USE, {}, {}, ActivityId), true);
    Window(FlipCardWindows::Instance().openOutOfDiamonds, "openOutOfDiamonds");
    return false;
  }
  return false;
}

void ThanksgivingActivityModel::SendFlip(const std::optional<int>& prizeRewardId, int priceRewardId,
                                         int price) const {
  BiEventRM9::OpsEvent event;
  event.set_event_id(ActivityId);
  event.set_event_type(static_cast<BiEventRM9::OpsEventType>(ThanksgivingActivityBI::kEventType));
  event.set_event_action(BiEventRM9::OPS_EVENT_ACTION_FLIPCARD);
  // Left unset for an empty card, which tells such a flip from one with a prize.
  if (prizeRewardId) event.set_data1(std::to_string(*prizeRewardId));
  event.set_data2(std::to_string(priceRewardId));
  event.set_data3(std::to_string(price));
  RMBI::SendEvent(event);
}

// Returns the flip's price in the currency it was set in.
bool ThanksgivingActivityModel::PayBack(const ActivityConsume& price, int priceKind, int prizeRewardId) {
  const int amount = price.RewardCount();
  const std::string currency = std::to_string(price.RewardType());
  if (priceKind == static_cast<int>(Kind::ActivityToken)) {
    ChangeLeaves(amount, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_FLIP_RETURN_REWARD), true);
  } else if (priceKind == static_cast<int>(Kind::Gem)) {
    DiamondModel::Instance()->AddDiamond(
        amount, Reason(BiEventRM9::ITEM_CHANGE_REASON_FLIP_RETURN_REWARD, currency, "0", ActivityId), GetWay::Free,
        false);
  }
  // A card change of 0 records that this flip brought no card.
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_CARD, 0, static_cast<uint64_t>(MyCardsCount()),
                            Reason(BiEventRM9::ITEM_CHANGE_REASON_FLIP_EVENT_REWARD, currency, "0", ActivityId));
  // Shows the drawn prize once, next to the amount given back.
  Window(FlipCardWindows::Instance().openFlipReward, "openFlipReward",
         std::vector<std::pair<int, int>>{{prizeRewardId, 1}, {price.RewardType(), amount}});
  return true;
}

// Turns one card. The index is just the place that was tapped and is saved for display; the prize
// depends on how many cards were flipped before. An empty map can mean a refusal, an empty card or
// a full album, and BoughtCardCount shows whether the flip counted.
std::map<int, int> ThanksgivingActivityModel::BuyRandomCard(int index, bool cost) {
  std::map<int, int> result;
  auto r = GetStorage();
  if (!r || index < 0 || index > 3) return result;                  // 1
  if (r->BoughtCardCount() > 3) return result;                        // 2
  // Counted from 1 for the price row, while the result list is read at k - 1.
  const int k = r->BoughtCardCount() + 1;                             // 3
  auto price = ConsumeRow(k);
  if (!price) return result;
  const int priceKind = KindOf(price->RewardType());
  // With cost false nothing is charged, yet the price row is still needed for the reports and for
  // a refund.
  if (cost) {                                                          // 4
    if (priceKind == static_cast<int>(Kind::ActivityToken)) {
      if (LeavesNumber() < price->RewardCount()) return result;
      ChangeLeaves(-price->RewardCount(), ThanksgivingActivityBI::RedeemCardItemChangeReason(0), true);
    } else if (priceKind == static_cast<int>(Kind::Gem)) {
      if (DiamondModel::Instance()->DiamondNumber() < price->RewardCount()) {
        Window(FlipCardWindows::Instance().openGemStore, "openGemStore");
        ThanksgivingActivityBI::SendGotoBuyShop();
        return result;
      }
      if (!DiamondModel::Instance()->CostDiamond(price->RewardCount(),
                                                 RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_FLIP_EVENT_REWARD),
                                                 true))
        return result;
    } else {
      // A price in any other currency cannot be charged, so the flip is refused.
      return result;
    }
  }
  if (r->RandomCardResults.Count() < k) return result;                // 5
  const int prizeId = r->RandomCardResults[k - 1];                    // 6
  // Progress is saved before the prize is handed out, so the flip counts on every path below.
  r->BoughtCardCount = k;
  r->OpenedCards.Add(index);
  // An id of 0 is an empty card; an id that has no row any more is treated the same way.
  auto prize = prizeId > 0 ? PrizeRow(prizeId) : nullptr;             // 7
  if (!prize) {                                                        // 8
    SendFlip(std::nullopt, price->RewardType(), price->RewardCount());
    return result;
  }
  auto def = GameConfigManager::Instance()->GetRewardConfig(prize->RewardType());  // 9
  if (!def) return result;
  if (def->Type() == static_cast<int>(Kind::GalleryActivityDebris)) {  // 10
    auto& albums = *GalleryActivityModelManager::Instance();
    // Counts the card prizes drawn so far, and the table fixes the outcome of each by number: the
    // second one finds times = 1 and reads row 2.
    const int times = r->GotRandomCardTimes();
    std::shared_ptr<ActivityCardResult> cardResult;
    if (const auto& table = Config().Tables().CardResultList())
      for (const auto& row : *table)
        if (row && row->Id() == times + 1) {
          cardResult = row;
          break;
        }
    // Moves on whether or not a row was found, so the next card prize reads the next row.
    r->GotRandomCardTimes = times + 1;
    if (cardResult && cardResult->Result() == 1) {
      std::vector<int> missing;
      for (const auto& card : Config().Cards())
        if (card && !albums.IsMyCard(card->CardID())) missing.push_back(card->CardID());
      // Every card owned: the flip and the card prize count, nothing is granted or reported.
      if (missing.empty()) return result;
      // Each missing card is equally likely, and owned cards are not in the list, so this draw
      // cannot bring a duplicate.
      const int cardId = missing[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(missing.size())))];
      // Here the map's value is the card id; on the other paths it is an amount.
      result[prize->RewardType()] = cardId;
      Window(FlipCardWindows::Instance().openPuzzleBuy, "openPuzzleBuy", cardId, false);
      albums.SaveCard(cardId, false);
      RMBI::SendItemChangeEvent(
          BiEventRM9::ITEM_CARD, 1, static_cast<uint64_t>(MyCardsCount()),
          Reason(BiEventRM9::ITEM_CHANGE_REASON_FLIP_EVENT_REWARD, std::to_string(cardId), "1", ActivityId));
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, false));
    } else {
      // No card-result row, or a result that is no card: the flip's price comes back.
      result[price->RewardType()] = price->RewardCount();
      PayBack(*price, priceKind, prize->RewardType());
    }
  } else {                                                             // 11
    result[prize->RewardType()] = prize->RewardCount();
    // The amount is cast to unsigned, so 0 and negative counts are kept away from the grant.
    if (prize->RewardCount() > 0)
      CommonUtils::AddRewardById(prize->RewardType(), static_cast<uint32_t>(prize->RewardCount()),
                                 Reason(BiEventRM9::ITEM_CHANGE_REASON_FLIP_EVENT_REWARD, {}, {}, ActivityId), nullptr,
                                 false);
    Window(FlipCardWindows::Instance().openCommonReward, "openCommonReward", prize->RewardType(),
           prize->RewardCount());
  }
  SendFlip(prize->RewardType(), price->RewardType(), price->RewardCount());  // 12
  return result;
}

// BoughtCardCount doubles as the zero-based position of the next card: on the board 0, 6, 11, 0
// with one card flipped it reads 6 and returns true.
bool ThanksgivingActivityModel::IsCanGetRewardNextFlip() {
  auto r = GetStorage();
  if (!r) return false;
  const int k = r->BoughtCardCount();
  return k >= 0 && k < r->RandomCardResults.Count() && r->RandomCardResults[k] > 0;
}

// Looks at the unflipped rest only: on the board 0, 6, 11, 0 it turns true after the third flip.
// Without a save it is also true.
bool ThanksgivingActivityModel::IsFlippedAllRewards() {
  auto r = GetStorage();
  if (!r) return true;
  for (int i = std::max(0, r->BoughtCardCount()); i < r->RandomCardResults.Count(); ++i)
    if (r->RandomCardResults[i] > 0) return false;
  return true;
}

// Decided by the price table, not by the number of results, and true as well while no save is
// loaded.
bool ThanksgivingActivityModel::IsAllRandomCardsBought() { return GetConsumeNextOpenCard() == nullptr; }

// Tests the price in the table's first row, whatever the state of the board;
// GetConsumeNextOpenCard gives the price of the next flip.
bool ThanksgivingActivityModel::CanFlipCard() {
  const auto& table = Config().Tables().ConsumeList();
  if (!table || table->empty() || !table->front()) return false;
  const auto& first = *table->front();
  const int kind = KindOf(first.RewardType());
  if (kind == static_cast<int>(Kind::ActivityToken)) return LeavesNumber() >= first.RewardCount();
  if (kind == static_cast<int>(Kind::Gem)) return DiamondModel::Instance()->DiamondNumber() >= first.RewardCount();
  return false;
}

// The reward types in the order in which they are drawn. Empty cards and ids without a row both
// give 0, so the positions stay aligned with the saved board.
std::vector<int> ThanksgivingActivityModel::GetRandomCardResults() {
  std::vector<int> out;
  auto r = GetStorage();
  if (!r) return out;
  for (int id : r->RandomCardResults) {
    auto prize = id > 0 ? PrizeRow(id) : nullptr;
    out.push_back(prize ? prize->RewardType() : 0);
  }
  return out;
}

// Keyed by reward type: when several rows share a type, the last one's count stays.
std::map<int, int> ThanksgivingActivityModel::GetRewardsPool() const {
  std::map<int, int> out;
  if (const auto& table = Config().Tables().PrizePoolList())
    for (const auto& row : *table)
      if (row) out[row->RewardType()] = row->RewardCount();
  return out;
}

// Each type once, in the order of first appearance, which the sorted map of GetRewardsPool does
// not keep.
std::vector<int> ThanksgivingActivityModel::RewardsPoolKinds() const {
  std::vector<int> out;
  if (const auto& table = Config().Tables().PrizePoolList())
    for (const auto& row : *table)
      if (row && std::find(out.begin(), out.end(), row->RewardType()) == out.end()) out.push_back(row->RewardType());
  return out;
}

// Replaces a board that is already dealt with a fixed one, so the guide meets prize rows 6 and 11
// at the second and third flip. The count of flipped cards and the opened places stay as they are.
void ThanksgivingActivityModel::RefreshForGuide() {
  auto r = GetStorage();
  if (!r || r->RandomCardResults.Count() == 0) return;
  r->RandomCardResults.Clear();
  for (int id : {0, 6, 11, 0}) r->RandomCardResults.Add(id);
}

// ---- lobby and texts -----------------------------------------------------------------------

void ThanksgivingActivityModel::OpenMainUi(const std::string& args) {
  if (!IsActivityOpened() && !IsActivityInReward()) return;
  auto& w = FlipCardWindows::Instance();
  // Called directly, because Window would drop the answer. A hook that is not set counts as a
  // closed window.
  if (w.isMainOpen && w.isMainOpen()) return;
  Window(w.openMain, "openMain");
  ThanksgivingActivityBI::ShowMain(false, args);
}

// Opens the notice at most once while _poped stays set, and not within a day of the last stored
// time. The key contains ActivityId, so each event keeps its own time.
bool ThanksgivingActivityModel::CheckActivityNoticePop() {
  if (!IsActivityOpened()) return false;
  const std::string key = ActivityId + "NoticePop";
  const int64_t now = DeviceNowMs();
  // The last pop in whole milliseconds (64 bits, as text); a value that does
  // not read counts as no pop.
  std::optional<int64_t> last;
  if (engine::Preferences::HasKey(key)) {
    const std::string text = engine::Preferences::GetString(key);
    int64_t value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12x" parses as 12 but stops before the end, and is
    // rejected.
    if (ec == std::errc() && p == text.data() + text.size()) last = value;
    else LogWarning("Thanksgiving: the notice time \"{0}\" does not read", text);
  }
  if (last && now - *last < kDayMs) return false;
  // A missing or unreadable time is replaced even when _poped ends the check on the next line.
  if (!last) engine::Preferences::SetString(key, std::to_string(now));
  if (_poped) return false;
  // Called for its side effect: it creates the record with its starting leaves before the notice
  // shows.
  GetStorage();
  _poped = true;
  engine::Preferences::SetString(key, std::to_string(now));
  Window(FlipCardWindows::Instance().openNotice, "openNotice", false);
  return true;
}

std::string ThanksgivingActivityModel::ReplaceGalleryActivityString(const std::string& str, const std::string& locale) {
  std::string out = str;
  const std::pair<const char*, const char*> keys[] = {
      {"{GalleryActivityName}", "GalleryActivityName_Ocean_2021"},
      {"{GalleryActivityCurrencyName}", "GalleryActivityCurrencyName_Valentine_2021"},
      {"{GalleryActivityItem}", "GalleryActivityItem_Easter_2020"},
  };
  for (const auto& [placeholder, key] : keys) {
    const std::string ph = placeholder;
    // Spares the text lookup for a placeholder that does not occur.
    if (out.find(ph) == std::string::npos) continue;
    const std::string text = Config::LocaleConfigManager::Instance()->GetLocalString(key, locale);
    // The search resumes behind the inserted text, so a translation that itself contains the
    // placeholder cannot loop forever.
    for (size_t at = out.find(ph); at != std::string::npos; at = out.find(ph, at + text.size()))
      out.replace(at, ph.size(), text);
  }
  return out;
}

}  // namespace Corvane
