/*
 * Decides whether the bundle is on offer and delivers it once bought. Both sides meet in two saved
 * values, the purchase count and the time of the last purchase: PopRewardUIWindow writes them
 * after granting, and GetOpenState compares them with the table's limit. The record itself comes
 * from BuyEnergyBundleConfigManager on each call, so every method handles its absence.
 */
#include "economy/store/energy/BuyEnergyBundleModel.h"

#include <string>
#include <vector>

#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/PlayerProgress.h"
#include "economy/currency/CurrencySupport.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/store/OfferOpenCheck.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/energy/BuyEnergyBundleConfig.h"
#include "economy/store/energy/BuyEnergyController.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "ui/CommonGetRewardController.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;

// The activity framework's check of paired opening conditions.
bool CheckOpenType(const std::vector<int>& openType, const std::vector<int>& openTypeParam) {
  return OfferOpenCheck::Run(openType, openTypeParam, BuyEnergyBundleModel::kLogTitle, true);
}

}  // namespace

std::shared_ptr<Config::BuyEnergyBundleConfig> BuyEnergyBundleModel::GetConfig() {
  return BuyEnergyBundleConfigManager::Instance()->GetConfig();
}

// This query can also write to storage, because the daily count is restarted here.
bool BuyEnergyBundleModel::GetOpenState() {
  std::shared_ptr<Config::BuyEnergyBundleConfig> config = GetConfig();
  if (!config) return false;
  if (!CheckOpenType(config->OpenType(), config->OpenTypeParam())) return false;
  if (config->IsOpen() == 0) {
    engine::Debug::Log(std::string(kLogTitle) + "IsOpen,不开放");
    return false;
  }
  StorageCook* saved = Economy::detail::Cook();
  if (!saved) return false;
  StorageCook& cook = *saved;
  // Time stamps are kept in milliseconds, while the day comparison works on seconds, hence the
  // division of both values.
  const int64_t nowSeconds = CommonUtils::GetTimeStamp() / 1000;
  // With a limit of 2 and 2 purchases yesterday, the count becomes 0 and the offer opens again.
  // With 2 purchases today it stays at 2, and 2 < 2 closes the offer.
  if (!CommonUtils::IsSameDay(nowSeconds, cook.BuyEnergyBundleBuyTime() / 1000)) cook.BuyEnergyBundleBuyCount = 0;
  if (cook.BuyEnergyBundleBuyCount() < config->MaxBuyCount()) return true;
  engine::Debug::Log(std::string(kLogTitle) + "超过最大购买次数,不开放");
  return false;
}

std::string BuyEnergyBundleModel::GetPrice() {
  std::shared_ptr<Config::BuyEnergyBundleConfig> config = GetConfig();
  if (!config) return {};
  // Checked first so that a wrong ShopItemId shows up in the log with its number.
  if (!GameConfigManager::Instance()->GetShopConfig(config->ShopItemId())) {
    engine::Debug::LogError(std::string(kLogTitle) + "no shop row " + std::to_string(config->ShopItemId()));
    return {};
  }
  return StoreUIModel::Instance()->GetPrice(config->ShopItemId());
}

void BuyEnergyBundleModel::PopRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID) {
  std::shared_ptr<Config::BuyEnergyBundleConfig> config = GetConfig();
  if (!config) {
    // The shipped table is missing or broken: nothing can be granted.
    engine::Debug::LogError(std::string(kLogTitle) + "no bundle record for shop item " + std::to_string(shopConfig.Id()) +
                            " (transaction " + transactionID + "); nothing is granted");
    return;
  }
  // The pop-up and the grant loop below work from this same map, so they can't differ in their
  // source.
  CommonUtils::RewardDic rewards =
      CommonUtils::RewardDoubleListToDictionary(config->RewardItemList(), config->RewardItemCountList());
  CommonGetRewardController::Open(rewards);
  RMBI::ItemChangeReasonArgs reason(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP);
  StoreUIModel* store = StoreUIModel::Instance();
  for (const auto& [id, amount] : rewards) {
    // Must come before the cast to unsigned, which would turn -1 into 4294967295. Such an entry is
    // skipped and the remaining rewards are still granted.
    if (amount < 1) {
      engine::Debug::LogError(std::string(kLogTitle) + "reward " + std::to_string(id) + " has an amount below 1; skipped");
      continue;
    }
    CommonUtils::AddRewardById(id, static_cast<uint32_t>(amount), reason, nullptr, true, GetWay::Paid);
    store->SendMonetizationIAPBIByRewardId(shopConfig, id, static_cast<uint32_t>(amount), transactionID, nullptr);
  }
  StorageCook* cook = Economy::detail::Cook();
  // Without storage the rewards have still been granted; the purchase just isn't counted.
  if (cook) {
    cook->BuyEnergyBundleBuyCount = cook->BuyEnergyBundleBuyCount() + 1;
    // Stored in milliseconds, the unit GetOpenState expects when it looks for a new day.
    cook->BuyEnergyBundleBuyTime = CommonUtils::GetTimeStamp();
  }
  BuyEnergyController::Close();
}

BIIAPExtra BuyEnergyBundleBI::ClickBuyMonetization() {
  BIIAPExtra extra;
  extra.placement = CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_INFINITY_ENERGY_BUNDLE;
  extra.data1 = std::to_string(Economy::MaxLevel());
  return extra;
}

}  // namespace Corvane
