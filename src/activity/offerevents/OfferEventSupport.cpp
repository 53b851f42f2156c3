/*
 * Gives the offer events one place to reach the save, send ops events, grant an offer's rewards
 * and stop a buy tap that cannot go ahead. The functions keep no state of their own. Holder and
 * KeepForLaterDelivery both start from Cook and do nothing further when it returns null, and the
 * refusals of BuyTapAllowed are shown through OpenNotice.
 */
#include "activity/offerevents/OfferEventSupport.h"

#include <algorithm>

#include "app/AudioManager.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"

namespace Corvane::OfferEvents {

using CorvaneKit::Storage::StorageManager;

CorvaneKit::Storage::StorageCook* Cook() { return StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>(); }

CorvaneKit::Storage::StorageCookActivity* Holder() {
  auto* cook = Cook();
  return cook ? &cook->ActivityDataNew.Get() : nullptr;
}

void SendOps(BiEventRM9::OpsEventType type, const std::string& eventId, BiEventRM9::OpsEventAction action, bool isAuto,
             const std::string& data1, const std::string& data2, const std::string& data3) {
  BiEventRM9::OpsEvent ops;
  ops.set_event_id(eventId);
  ops.set_event_type(type);
  ops.set_event_action(action);
  ops.set_is_auto(isAuto);
  ops.set_data1(data1);
  ops.set_data2(data2);
  ops.set_data3(data3);
  RMBI::SendEvent(ops);
}

BIIAPExtra Extra(BiEventRM9::MonetizationIAPEventPlacement placement, std::string data1, std::string data2) {
  BIIAPExtra extra;
  extra.placement = placement;
  extra.data1 = std::move(data1);
  extra.data2 = std::move(data2);
  return extra;
}

RewardMap GrantRewards(const std::vector<int>& ids, const std::vector<int>& counts,
                       const RMBI::ItemChangeReasonArgs& args, BIIAPExtra* extra, GetWay way) {
  RewardMap shown;
  const std::size_t n = std::min(ids.size(), counts.size());
  for (std::size_t k = 0; k < n; ++k) {
    // Assignment, not a sum: ids {5, 5} with counts {2, 3} grant 2 and then 3, while the pop-up
    // map holds 3.
    shown[ids[k]] = counts[k];
    // A count below 1 still appears in the map but is not granted. The check must stay ahead of
    // the unsigned cast, which would turn -1 into 4294967295.
    if (counts[k] < 1) continue;
    CommonUtils::AddRewardById(ids[k], static_cast<uint32_t>(counts[k]), args, extra, false, way);
  }
  return shown;
}

void OpenNotice(const std::string& key, bool closeButton) {
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString(key);
  data.HasCloseButton = closeButton;
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

bool BuyTapAllowed(bool eventOpen) {
  // Played ahead of the checks, so a refused tap clicks too.
  AudioManager::PlaySound("sfx_button_s");
  if (!eventOpen) {
    OpenNotice("&key.UI_errmsg_expire_error", false);
    return false;
  }
  if (!StoreUIModel::HasNetwork()) {
    OpenNotice("&key.UI_store_common_offlineerr_text", false);
    return false;
  }
  return true;
}

void KeepForLaterDelivery(const Config::ShopConfig& shopConfig, const std::string& transactionId) {
  auto* cook = Cook();
  if (!cook || transactionId.empty() || transactionId == "0") return;
  // The id leaves the delivered list before the entry joins the undelivered one, so the saved data
  // does not hold this transaction as both.
  cook->DeliveredTransactionIds.Remove(transactionId);
  // One entry is the product id, a space and the transaction id, as in "pack 77". The whole string
  // is compared, so keeping the same purchase twice adds it once.
  const std::string kept = shopConfig.Product_Id() + " " + transactionId;
  if (!cook->UndeliveredPurchases.Contains(kept)) cook->UndeliveredPurchases.Add(kept);
  StorageManager::Instance()->SaveToLocal();
}

std::string ShopPrice(int shopItemId, const std::string& fallback) {
  std::string price = StoreUIModel::Instance()->GetPrice(shopItemId);
  return price.empty() ? fallback : price;
}

std::string LocalizedNumber(int value) {
  return LocalizationManager::Instance().GetLocalizedString(std::to_string(value));
}

}  // namespace Corvane::OfferEvents
