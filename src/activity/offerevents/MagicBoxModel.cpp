/*
 * Runs an offer whose contents improve as the player wins levels and which is sold through a
 * single purchase. The saved record holds the chosen offer, the level reached, the win count and a
 * finished flag; GetStorageActivityData creates it on first use and starts the listening. Wins
 * arrive in OnValueChange and raise the level, and PopRewardUIWindow grants the row of that level
 * when the purchase is delivered. The finished flag, set by the purchase or by the end of the
 * event, closes the offer for good. MagicBoxBI reports these steps from the same record.
 */
#include "activity/offerevents/MagicBoxModel.h"

#include <algorithm>

#include "account/mail/MailModel.h"
#include "activity/ActivityModel.h"
#include "activity/offerevents/MagicBoxWindows.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageOfferEventRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"

namespace Corvane {

namespace {

using OfferEvents::BiEventRM9;

}  // namespace

// Looks the record up without creating it, for callers that must not start an offer by asking.
// Null without a holder or an event id.
std::shared_ptr<MagicBoxActivityModel::Record> MagicBoxActivityModel::Stored() const {
  auto* holder = OfferEvents::Holder();
  if (!holder || ActivityId.empty()) return nullptr;
  return CorvaneKit::Storage::FindActivityRecord<Record>(*holder, ActivityId);
}

void MagicBoxActivityModel::InitStorageActivityData() {
  auto* holder = OfferEvents::Holder();
  // An existing record is left alone, so calling this again does not reset the progress.
  if (!holder || ActivityId.empty() || Stored()) return;
  auto record = std::make_shared<Record>();
  record->CurrentLevel = 0;
  record->LastShowLevel = 0;
  record->CurrentStarts = 0;
  // The offer is chosen once, here, and its id is saved. Later reads go by the saved id, so the
  // player keeps this offer; 0 stands for no match.
  const MagicBoxActivityConfig* mine = Configs().GetMineActivityConfig();
  record->CurrentPackageID = mine ? mine->Id() : 0;
  record->IsFinishAll = false;
  holder->ActivityUpgradePackage.Set(StorageKey(), record);
}

std::shared_ptr<MagicBoxActivityModel::Record> MagicBoxActivityModel::GetStorageActivityData() {
  auto record = Stored();
  if (!record) {
    InitStorageActivityData();
    record = Stored();
  }
  // This getter is also where listening for wins begins. The test keeps repeated calls from adding
  // the listener twice.
  if (record && !IsListening()) AddEventListener();
  return record;
}

bool MagicBoxActivityModel::IsActivityOpened() {
  if (!ActivityEntity::IsActivityOpened()) return false;
  const auto& offers = Configs().GetAllActivityConfigs();
  if (offers.empty()) return false;
  // The open condition of the first offer stands for all of them.
  if (!ActivityModel::Instance()->CheckOpenType(offers.front().OpenType(), offers.front().OpenTypeParam(),
                                                "MagicBoxActivityModel" + ActivityId, true))
    return false;
  // Asking whether the event is open can create the record and start the listening, so this is not
  // a pure query.
  auto record = GetStorageActivityData();
  return record && !record->IsFinishAll();
}

MagicBoxActivityModel::ActivityState MagicBoxActivityModel::CurrentState() {
  if (IsActivityOpened()) return ActivityState::Open;
  if (IsActivityInReward()) return ActivityState::Reward;
  return ActivityState::None;
}

std::string MagicBoxActivityModel::GetLeftTimeStr(ActivityState state) {
  // None as the argument means the present state. In the reward state the text is empty.
  if (state == ActivityState::None) state = CurrentState();
  return state == ActivityState::Open ? GetActivityLeftTimeString() : std::string();
}

std::vector<MagicBoxPackageListConfig> MagicBoxActivityModel::CurrentRows() {
  auto record = GetStorageActivityData();
  if (!record) return {};
  return Configs().GetPackageListConfigByActivityConfigID(record->CurrentPackageID());
}

bool MagicBoxActivityModel::CanShowMain() {
  if (!IsActivityOpened()) return false;
  auto record = GetStorageActivityData();
  if (!record) return false;
  // Shows on the first call of a day, or again the same day when the level has passed
  // LastShowLevel, as with level 2 against 1. The stamps are in ms and are divided to give
  // IsSameDay seconds.
  return !CommonUtils::IsSameDay(record->LastShowTime() / 1000, GetTimeStamp() / 1000) ||
         record->LastShowLevel() < record->CurrentLevel();
}

void MagicBoxActivityModel::SetHasShow() {
  if (auto record = GetStorageActivityData()) record->LastShowTime = GetTimeStamp();
}

bool MagicBoxActivityModel::TryAutoOpen() {
  if (!CanShowMain()) return false;
  MagicalSaleMainUIController::Open();
  // Stamped after the check has passed, so a refused attempt does not use up the day.
  SetHasShow();
  MagicBoxBI::ShowMain(true);
  return true;
}

std::string MagicBoxActivityModel::GetCurrentPrice() {
  auto record = GetStorageActivityData();
  const MagicBoxActivityConfig* config = record ? Configs().GetActivityConfigByID(record->CurrentPackageID()) : nullptr;
  if (!config) return {};
  // The store's localized price comes first; the price text of the offer's own row fills in when
  // the store has none.
  return StoreUIModel::Instance()->GetLocalizedPrice(config->ShopItemId()).value_or(config->CurPrice());
}

void MagicBoxActivityModel::Purchase(int shopItemId) {
  auto shop = StoreUIModel::GetShopConfigById(shopItemId);
  std::string price;
  if (shop) {
    price = std::to_string(shop->Price());
    // Trailing zeros of the fixed notation say nothing.
    while (price.find('.') != std::string::npos && (price.back() == '0' || price.back() == '.')) price.pop_back();
  }
  const BIIAPExtra extra = OfferEvents::Extra(BiEventRM9::PLACEMENT_UPGRADE_BUNDLE, price, ActivityId);
  StoreUIModel::Instance()->Purchase(shopItemId, &extra);
}

int MagicBoxActivityModel::GetConfigIdByShopConfigId(int shopConfigId) const {
  for (const auto& config : Configs().GetAllActivityConfigs())
    if (config.ShopItemId() == shopConfigId) return config.Id();
  // 0 means no offer sells this item; PopRewardUIWindow relies on that value.
  return 0;
}

bool MagicBoxActivityModel::PopRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID) {
  const int configId = GetConfigIdByShopConfigId(shopConfig.Id());
  const bool resources = ActivityModel::Instance()->IsActivityResourcesDownloaded(ActivityId);
  // The record is fetched only for a known offer whose resources are present, so each earlier
  // failure ends as a null row and takes the one error path below.
  auto record = configId != 0 && resources ? GetStorageActivityData() : nullptr;
  // The offer follows from the item that was paid for, not from the saved id; the level comes from
  // the record.
  const MagicBoxPackageListConfig* row =
      record ? Configs().GetPackageConfig(configId, record->CurrentLevel()) : nullptr;
  if (!row) {
    LogError("magic box purchase of shop item " + std::to_string(shopConfig.Id()) +
             (configId == 0   ? " matches no offer"
              : !resources    ? " arrived while the event's bundles are missing"
                              : " has no package row for the saved level") +
             "; kept for a later delivery");
    // Nothing has been granted and the offer is not marked finished at this point, so the kept
    // purchase can still be delivered in full.
    OfferEvents::KeepForLaterDelivery(shopConfig, transactionID);
    OfferEvents::OpenNotice("&key.UI_notice_order_resend_contactus", true);
    return false;
  }
  const RMBI::ItemChangeReasonArgs args = MagicBoxBI::GetItemChangeReason();
  const auto& ids = row->RewardIdList();
  const auto& counts = row->RewardCountList();
  OfferEvents::RewardMap shown;
  // Pairs beyond the shorter list are dropped: 3 ids with 2 counts grant the first 2.
  const std::size_t n = std::min(ids.size(), counts.size());
  for (std::size_t i = 0; i < n; ++i) {
    shown[ids[i]] = counts[i];
    if (counts[i] >= 1)
      CommonUtils::AddRewardById(ids[i], static_cast<uint32_t>(counts[i]), args, nullptr, false, GetWay::Free);
    // The purchase is reported once, under its first item, however many items the row has. The
    // floor of 0 matters because a count of -1 cast to unsigned would become 4,294,967,295.
    if (i == 0)
      StoreUIModel::Instance()->SendMonetizationIAPBI(shopConfig, MailModel::ParseRewardId(ids[i]),
                                                      static_cast<uint32_t>(std::max(counts[i], 0)), transactionID,
                                                      nullptr);
  }
  // Set after the grants; from here IsActivityOpened returns false and further wins are ignored.
  record->IsFinishAll = true;
  MagicBoxBI::PurchasedSuccessfully();
  CommonGetRewardController::Open(shown);
  return true;
}

bool MagicBoxActivityModel::CheckActivityEndTimeOut() {
  // A finished record answers at once, without the open check, which could create a record.
  auto record = Stored();
  if (record && record->IsFinishAll()) return true;
  if (IsActivityOpened()) return false;
  // Whatever made IsActivityOpened return false counts as the end. The mark keeps the offer shut
  // even if its conditions hold again later.
  if ((record = Stored())) record->IsFinishAll = true;
  RemoveEventListener();
  return true;
}

void MagicBoxActivityModel::OnValueChange(BaseEvent& event) {
  auto* result = dynamic_cast<LevelResultEvent*>(&event);
  if (!result || !result->IsSuccess || !IsActivityOpened()) return;
  auto record = Stored();
  if (!record || record->IsFinishAll()) return;
  const auto rows = Configs().GetPackageListConfigByActivityConfigID(record->CurrentPackageID());
  const int level = record->CurrentLevel();
  // Guards the index below: a saved level can lie outside the table when the offer has no rows or
  // fewer than before.
  if (level < 0 || level >= static_cast<int>(rows.size())) return;
  // The count runs on across levels and is not reset, so Upgrade is a running total. With
  // thresholds 3, 7 and 12, the third win gives level 1 and the seventh level 2; at the twelfth
  // the level stays at 2, the last row. A win raises the level by one step at most.
  record->CurrentStarts = record->CurrentStarts() + 1;
  if (record->CurrentStarts() < rows[static_cast<std::size_t>(level)].Upgrade()) return;
  record->CurrentLevel = std::min(level + 1, static_cast<int>(rows.size()) - 1);
  MagicBoxBI::UpgradeLevel(record->CurrentPackageID(), record->CurrentLevel(), record->CurrentStarts());
}

// ---- analytics ----

void MagicBoxBI::SendEvent(BiEventRM9::OpsEventAction eventAction, bool isAuto, const std::string& data1,
                           const std::string& data2, const std::string& data3) {
  OfferEvents::SendOps(BiEventRM9::OPS_EVENT_TYPE_UPGRADE_BUNDLE, MagicBoxActivityModel::Instance()->ActivityId,
                       eventAction, isAuto, data1, data2, data3);
}

void MagicBoxBI::ShowLobby() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby"); }

namespace {
std::pair<std::string, std::string> PackageAndStars() {
  auto record = MagicBoxActivityModel::Instance()->GetStorageActivityData();
  // Without a record the events still carry two readable numbers.
  if (!record) return {"0", "0"};
  return {std::to_string(record->CurrentPackageID()), std::to_string(record->CurrentStarts())};
}
}  // namespace

void MagicBoxBI::ShowMain(bool isAuto) {
  if (!MagicBoxActivityModel::Instance()->OpenOrInReward()) return;
  auto [package, stars] = PackageAndStars();
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, isAuto, package, stars);
}

void MagicBoxBI::Purchase() {
  if (!MagicBoxActivityModel::Instance()->OpenOrInReward()) return;
  auto [package, stars] = PackageAndStars();
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PURCHASE, true, package, stars);
}

void MagicBoxBI::PurchasedSuccessfully() {
  if (!MagicBoxActivityModel::Instance()->OpenOrInReward()) return;
  auto [package, stars] = PackageAndStars();
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_PURCHASE_SUCCESS, true, package, stars);
}

void MagicBoxBI::UpgradeLevel(int packageID, int level, int start) {
  // The event names the package row of the level just reached, not the offer; without such a row
  // nothing is sent.
  const MagicBoxPackageListConfig* row = MagicBoxActivityModel::Configs().GetPackageConfig(packageID, level);
  if (!row) return;
  SendEvent(BiEventRM9::OPS_EVENT_ACTION__UPGRADE_BUNDLE_PROGRESS, true, row->Id(), std::to_string(start));
}

void MagicBoxBI::EndActivity() {
  if (sendEnd) return;
  // Set before sending, so later calls send nothing. The flag is not part of the saved record.
  sendEnd = true;
  auto [package, stars] = PackageAndStars();
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_END, true, package, stars);
}

RMBI::ItemChangeReasonArgs MagicBoxBI::GetItemChangeReason() {
  return RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_UPGRADE);
}

#ifndef NDEBUG
void MagicBoxActivityModel::DEBUG_SetLevel(int levelNum, int showLevelNum) {
  auto record = GetStorageActivityData();
  if (!record) return;
  // With no rows the size less one would be -1, and std::clamp needs its upper bound not below the
  // lower; the floor of 0 ensures that.
  const int last = std::max(0, static_cast<int>(CurrentRows().size()) - 1);
  record->CurrentLevel = std::clamp(levelNum, 0, last);
  if (showLevelNum >= 0) record->LastShowLevel = showLevelNum;
}

void MagicBoxActivityModel::DEBUG_SetStartsCount(int startsNum, bool normalize) {
  auto record = GetStorageActivityData();
  if (!record) return;
  record->CurrentStarts = startsNum;
  // Without normalize just the count changes and the level may no longer match it.
  if (!normalize) return;
  const auto rows = CurrentRows();
  int leading = 0;
  // Counts the leading rows whose threshold is met, which gives the level that single wins would
  // have reached: with 3, 7 and 12, a count of 8 gives level 2, and 20 gives 3, cut to 2.
  while (leading < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(leading)].Upgrade() <= startsNum)
    ++leading;
  record->CurrentLevel = std::clamp(leading, 0, std::max(0, static_cast<int>(rows.size()) - 1));
}

void MagicBoxActivityModel::DEBUG_ClearStorageActivityData() {
  auto* holder = OfferEvents::Holder();
  if (!holder) return;
  // Empties both containers completely, not just this event's entry.
  holder->ActivityUpgradePackage.Clear();
  holder->ActivityUpgradePackageUserGroup.Clear();
}
#endif

}  // namespace Corvane
