/*
 * Runs a chain of chests that the player works through from the front, with the progress kept as
 * claimed flags in the activity's saved record. The current position is not stored but found each
 * time as the first unclaimed entry. InitFromServerData has to load the configuration before the
 * record is read, because a new chain is filled from it. Free and video chests go through
 * GetChestReward, bought ones through OnPurchasedSuccessfully; both mark the entry, refresh
 * GetAllReward, show the rewards and report them. GetAllReward in turn closes the event for the
 * player in IsActivityOpened.
 */
#include "activity/treasure/EndlessTreasureModel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/treasure/EndlessTreasureWindows.h"
#include "analytics/RMBI.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "storage/StorageCompetitionRecords.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "ui/CommonGetRewardController.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::ActivityRecordSources;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BI = RMBI::BiEventRM9;

constexpr int64_t kDaySeconds = 86400;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void EndlessTreasureActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                      uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                      bool manualEnd, const std::string& configJson,
                                                      const std::string& activitySubType) {
  // The base goes first because the configuration and the record are both looked up by ActivityId.
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  Config().InitConfigs(configJson, ActivityId);
  // Brings the saved flag in line with the chain. An empty chain counts as complete (index 0 >=
  // size 0), so an event without chests does not open.
  if (auto record = GetActivityStorage()) record->GetAllReward = IsGetAllRewards();
}

std::shared_ptr<EndlessTreasureActivityModel::Record> EndlessTreasureActivityModel::GetActivityStorage() {
  auto* cook = StorageManager::LoadedStorage<StorageCook>();
  // Callers must expect nullptr here, both before the save is loaded and before the activity has
  // an id.
  if (!cook || ActivityId.empty()) return nullptr;
  // A new (or empty) chain takes the chests of the player's segment.
  ActivityRecordSources::Instance().endlessTreasureChestIds =
      [this](const std::string& id) -> std::optional<std::vector<int>> {
    // The callback is asked by id and compares it with the ActivityId of that moment, so another
    // activity's record never receives chests from this configuration.
    if (id != ActivityId) return std::nullopt;
    std::vector<int> ids;
    for (const auto& chest : Config().GetChestsListWithUserGroup()) ids.push_back(chest->Id());
    return ids;
  };
  // The source above must be in place before this call, which may create the record and need its
  // chest ids.
  return CorvaneKit::Storage::GetOrCreateActivityRecord<Record>(cook->ActivityDataNew.Get(), ActivityId);
}

// Without a configuration the event counts as unavailable. The key passed to CheckOpenType
// contains ActivityId, so two instances of the event do not share one key.
bool EndlessTreasureActivityModel::IsActivityAvailable() {
  auto config = Config().GetActivityAnyConfig();
  if (!config) return false;
  return ActivityModel::Instance()->CheckOpenType(config->OpenType(), config->OpenTypeParam(),
                                                  "EndlessTreasure_" + ActivityId, true);
}

// Claiming the last chest closes the event for this player at once, even with time left.
// CurrentState then falls through to the reward phase or to None.
bool EndlessTreasureActivityModel::IsActivityOpened() {
  if (!ActivityEntity::IsActivityOpened(false) || !IsActivityAvailable()) return false;
  auto record = GetActivityStorage();
  return record && !record->GetAllReward();
}

EndlessTreasureState EndlessTreasureActivityModel::CurrentState() {
  if (IsActivityOpened()) return EndlessTreasureState::Open;
  if (IsActivityInReward()) return EndlessTreasureState::Reward;
  return EndlessTreasureState::None;
}

// None as the argument means "whatever the state is now"; if that is None as well, the text is
// empty.
std::string EndlessTreasureActivityModel::GetLeftTimeStr(EndlessTreasureState state) {
  if (state == EndlessTreasureState::None) state = CurrentState();
  if (state == EndlessTreasureState::Reward) return GetActivityRewardLeftTimeString();
  if (state == EndlessTreasureState::Open) return GetActivityLeftTimeString();
  return {};
}

std::vector<std::shared_ptr<EndlessTreasureActivityModel::Entry>> EndlessTreasureActivityModel::GetAllChests() {
  auto record = GetActivityStorage();
  return record ? record->RewardsInfo.Items() : std::vector<std::shared_ptr<Entry>>{};
}

// With five entries of which the first two are claimed this gives 2; with all five claimed it
// gives 5, one past the end, so callers must check the range before indexing. Null entries are
// skipped, so an index inside the chain always points to a real entry.
int EndlessTreasureActivityModel::GetNeedBuyIndex() {
  const auto chain = GetAllChests();
  for (size_t i = 0; i < chain.size(); ++i)
    if (chain[i] && !chain[i]->IsGet()) return static_cast<int>(i);
  return static_cast<int>(chain.size());
}

int EndlessTreasureActivityModel::GetNeedBuyBundleID() {
  const auto chain = GetAllChests();
  if (chain.empty()) return 0;
  const int index = GetNeedBuyIndex();
  if (index >= static_cast<int>(chain.size())) return -1;
  return chain[static_cast<size_t>(index)]->Id();
}

int EndlessTreasureActivityModel::GetLastBuyBundleID() {
  int last = 0;
  for (const auto& entry : GetAllChests()) {
    // Stops at the first gap. A delivered purchase may mark an entry further on, so with chest 11
    // claimed, 12 open and 13 claimed the result is 11.
    if (!entry || !entry->IsGet()) break;
    last = entry->Id();
  }
  return last;
}

bool EndlessTreasureActivityModel::IsGetAllRewards() {
  return GetNeedBuyIndex() >= static_cast<int>(GetAllChests().size());
}

// The ids 0 and -1, for an empty and a finished chain, go through the same lookup and give false
// unless RewardId lists them.
bool EndlessTreasureActivityModel::CurrentIsChest() {
  auto def = Config().GetActivitConfigWithUserGroup();
  return def && Contains(def->RewardId(), GetNeedBuyBundleID());
}

std::string EndlessTreasureActivityModel::GetCurrentPrice(int chestId) {
  auto chest = Config().GetChestsByID(chestId);
  return chest ? StoreUIModel::Instance()->GetPrice(chest->ShopId()) : std::string();
}

// Writes the result into the chest passed in and clears it first, so a flag from an earlier
// position does not linger. The last listed position not beyond needBuyIndex is used: with
// RewardIdIndex 0, 3, 6 and needBuyIndex 4 that is 3, and RewardLines()[3] is the key whose range
// must contain the chest's id. Position 0 marks nothing as free.
void EndlessTreasureActivityModel::CheckNeedShowFree(EndlessTreasureChestsConfig& chest, int needBuyIndex) {
  chest.IsShowFree = false;
  if (auto def = Config().GetActivitConfigWithUserGroup()) {
    std::optional<int> marked;
    for (int position : def->RewardIdIndex)
      if (position <= needBuyIndex) marked = position;
    if (marked && *marked >= 1 && *marked < static_cast<int>(def->RewardLines().size())) {
      auto it = def->ChestControlRangeDic.find(def->RewardLines()[static_cast<size_t>(*marked)]);
      if (it != def->ChestControlRangeDic.end() && Contains(it->second, chest.Id())) chest.IsShowFree = true;
    }
  }
  engine::Debug::Log("CheckNeedShowFree---------->Id=" + std::to_string(chest.Id()) + ",NeedBuyIndex=" +
                     std::to_string(needBuyIndex) + ",IsShowFree=" + (chest.IsShowFree ? "True" : "False"));
}

bool EndlessTreasureActivityModel::CheckPopMainUI() {
  auto record = GetActivityStorage();
  if (!record) return false;
  const int64_t now = Config().DeviceNowMs();
  // Both times are cut to whole days: 86399999 ms is still day 0 and 86400000 ms is day 1. The
  // test is for a different day, not a later one, so a clock set back also opens the window. A
  // LastLogin of 0 stands for day 0 and makes the opening due.
  if (now / 1000 / kDaySeconds == record->LastLogin() / 1000 / kDaySeconds) return false;
  // Stamped before the window opens, so a further call on the same day returns false.
  record->LastLogin = now;
  EndlessTreasureActivityBI::PopMain(true);
  EndlessTreasureMainUIController::Open(true);
  return true;
}

int EndlessTreasureActivityModel::MarkClaimed(Record& record, int chestId) {
  int walked = 0;
  for (const auto& entry : record.RewardsInfo.Items()) {
    ++walked;
    // The IsGet test lets an id that occurs twice be claimed entry by entry: in a chain 7, 8, 7
    // with the first claimed, chest 7 marks the third and returns 3. A chest that matches nothing
    // returns 3 too, so the result alone does not tell whether an entry was marked.
    if (entry && entry->Id() == chestId && !entry->IsGet()) {
      entry->IsGet = true;
      break;
    }
  }
  return walked;
}

void EndlessTreasureActivityModel::ShowRewards(const std::map<int, int>& rewards, int chestId) {
  // The callback holds only the chest id, by value, so it does not depend on the chest object
  // still existing when it runs.
  CommonGetRewardController::Open(CommonUtils::RewardDic(rewards.begin(), rewards.end()),
                                  [chestId] { EndlessTreasureMainUIController::RefreshIfOpen(chestId); });
}

void EndlessTreasureActivityModel::GetChestReward(const EndlessTreasureChestsConfig* chest) {
  if (!chest) {
    engine::Debug::LogError("EndlessTreasure,GetReward,error->chestsConfig==null");
    return;
  }
  auto record = GetActivityStorage();
  if (!record) return;
  // Only the chest at the current position can be taken, and only once.
  const auto chain = record->RewardsInfo.Items();
  const int index = GetNeedBuyIndex();
  // The size test must come first, since a finished chain gives an index one past the end. Once
  // chest 11 is claimed and the position stands on chest 12, a repeated tap for 11 ends here
  // without a grant.
  if (index >= static_cast<int>(chain.size()) || chain[static_cast<size_t>(index)]->Id() != chest->Id()) {
    engine::Debug::LogError("EndlessTreasure,GetReward,error->chest " + std::to_string(chest->Id()) +
                            " is not the one to take now; nothing is granted");
    return;
  }
  const int k = MarkClaimed(*record, chest->Id());  // stored before the grant
  // Must follow MarkClaimed, because IsGetAllRewards reads the flags just written.
  record->GetAllReward = IsGetAllRewards();
  std::map<int, int> shown;
  const auto& ids = chest->Rewards();
  const auto& counts = chest->RewardsCount();
  for (size_t i = 0; i < ids.size(); ++i) {
    // A reward without a matching count gets 0: ids 101, 102 with the single count 5 grant five of
    // 101 and nothing of 102, which is still listed with 0. The test for a positive amount also
    // keeps a negative count from turning into a huge unsigned number.
    const int amount = i < counts.size() ? counts[i] : 0;
    if (amount > 0) CommonUtils::AddRewardById(ids[i], static_cast<uint32_t>(amount), EndlessTreasureActivityBI::GetItemChangeReason(),
                                 nullptr, true, GetWay::Free);
    shown[ids[i]] = amount;
  }
  if (!record->GetAllReward() && k < static_cast<int>(chain.size())) {
    auto def = Config().GetActivitConfigWithUserGroup();
    // k counts from 1, so chain[k] is the chest after the claimed one: taking the third gives k =
    // 3, and chain[3] is the fourth. If RewardId lists that chest, setting LastLogin to 0 makes
    // CheckPopMainUI open the window again on the same day.
    if (def && Contains(def->RewardId(), chain[static_cast<size_t>(k)]->Id())) record->LastLogin = 0;
  }
  ShowRewards(shown, chest->Id());
  EndlessTreasureActivityBI::PopReward(k, chest->Type());
}

void EndlessTreasureActivityModel::OnPurchasedSuccessfully(const Config::ShopConfig& shopConfig,
                                                           const std::string& transactionId, BIIAPExtra* /*iapPara*/) {
  // A paid chest is delivered even when the event closed for the player
  // after the payment: the chain's chest first, else any chest sold so.
  const auto chests = Config().GetChestsListWithUserGroup();
  std::shared_ptr<EndlessTreasureChestsConfig> chest;
  for (const auto& candidate : chests)
    if (candidate->ShopId() == shopConfig.Id()) {
      chest = candidate;
      break;
    }
  // Reached when the player's own list does not sell this product; the wider lookup still finds a
  // chest sold under the same shop id.
  if (!chest) chest = Config().GetChestByShopId(shopConfig.Id());
  if (!chest) {
    // The two messages tell an empty chest list apart from a shop id that no chest uses. Nothing
    // is granted in either case.
    if (chests.empty()) engine::Debug::LogError("EndlessTreasure,OnPurchasedSuccessfully,error->rewardConfigs==null");
    else
      engine::Debug::LogError("EndlessTreasure,OnPurchasedSuccessfully,error->rewardConfigs==null,shopID=" +
                              std::to_string(shopConfig.Id()));
    return;
  }
  // One reward is booked as free, two or more as paid with the purchase's
  // analytics after the first grant.
  const auto& ids = chest->Rewards();
  const auto& counts = chest->RewardsCount();
  const bool paid = ids.size() >= 2;
  RMBI::ItemChangeReasonArgs reason = EndlessTreasureActivityBI::GetItemChangeReason();
  // The same decision goes out twice, as the source in the analytics reason and as the GetWay of
  // the grant, so the two have to stay in step.
  reason.source = paid ? "paid" : "free";
  const GetWay way = paid ? GetWay::Paid : GetWay::Free;
  std::map<int, int> shown;
  for (size_t i = 0; i < ids.size(); ++i) {
    const int amount = i < counts.size() ? counts[i] : 0;
    if (amount > 0) CommonUtils::AddRewardById(ids[i], static_cast<uint32_t>(amount), reason, nullptr, true, way);
    shown[ids[i]] = amount;
    // Sent once per purchase, from the first pass only, and always for the first reward. The clamp
    // to 0 keeps a negative count from wrapping in the cast.
    if (i == 0 && paid)
      StoreUIModel::Instance()->SendMonetizationIAPBIByRewardId(shopConfig, ids[0], static_cast<uint32_t>(std::max(amount, 0)),
                                                                transactionId, nullptr);
  }
  int k = 0;
  // Grants do not wait for the record: without a loaded save the rewards are still given and k
  // stays 0. The current position is not checked either, so the entry is marked wherever it stands
  // in the chain.
  if (auto record = GetActivityStorage()) {
    k = MarkClaimed(*record, chest->Id());
    record->GetAllReward = IsGetAllRewards();
  }
  EndlessTreasureActivityBI::PopReward(k, chest->Type());
  ShowRewards(shown, chest->Id());
}

#ifndef NDEBUG
void EndlessTreasureActivityModel::Debug_ClearStorage() {
  if (auto record = GetActivityStorage()) {
    // Once emptied, the chain takes the chests of the player's current segment when the record is
    // next fetched.
    record->RewardsInfo.Clear();
    record->LastLogin = 0;
    record->GetAllReward = false;
  }
}

void EndlessTreasureActivityModel::Debug_ReceiveCurrent() {
  // The test keeps out 0 (empty chain) and -1 (all claimed). The temporary shared pointer lives
  // until the full expression ends, so the raw pointer stays valid for the whole call.
  if (GetNeedBuyBundleID() > 0) GetChestReward(Config().GetChestsByID(GetNeedBuyBundleID()).get());
}
#endif

// ---- analytics ----

void EndlessTreasureActivityBI::SendEvent(int eventAction, bool isAuto, const std::string& data1,
                                          const std::string& data2, const std::string& data3) {
  // The helpers below all send through here, so each event carries the current ActivityId. The
  // action arrives as a plain int and is cast back to the enum.
  BI::OpsEvent event;
  event.set_event_id(EndlessTreasureActivityModel::Instance()->ActivityId);
  event.set_event_type(BI::OPS_EVENT_TYPE_ENDLESS_TREASURE);
  event.set_event_action(static_cast<BI::OpsEventAction>(eventAction));
  event.set_is_auto(isAuto);
  event.set_data1(data1);
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);
}

void EndlessTreasureActivityBI::ShowButton() { SendEvent(BI::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby"); }

void EndlessTreasureActivityBI::PopMain(bool isAuto) {
  // Reads the chest at the current position when called, so a finished chain is reported as -1 and
  // an empty one as 0.
  SendEvent(BI::OPS_EVENT_ACTION_POP_MAIN, isAuto,
            std::to_string(EndlessTreasureActivityModel::Instance()->GetNeedBuyBundleID()),
            std::to_string(ClientMgr::Instance()->MaxLevel()));
}

// The index is the 1-based position from MarkClaimed, or 0 when a purchase was delivered without a
// record.
void EndlessTreasureActivityBI::PopReward(int index, int type) {
  SendEvent(BI::OPS_EVENT_ACTION_POP_REWARD, false, std::to_string(index), std::to_string(type));
}

void EndlessTreasureActivityBI::EndActivity() {
  SendEvent(BI::OPS_EVENT_ACTION_POP_EVENT_END, true,
            std::to_string(EndlessTreasureActivityModel::Instance()->GetLastBuyBundleID()));
}

RMBI::ItemChangeReasonArgs EndlessTreasureActivityBI::GetItemChangeReason() {
  // Each call returns a fresh object, so the purchase path can set its source without affecting
  // other grants.
  return RMBI::ItemChangeReasonArgs(BI::ITEM_CHANGE_REASON_ENDLESS_TREASURE);
}

BIIAPExtra EndlessTreasureActivityBI::ClickBuyBoxMonetization() {
  BIIAPExtra extra;
  extra.placement = BI::PLACEMENT_ENDLESS_TREASURE;
  return extra;
}

}  // namespace Corvane
