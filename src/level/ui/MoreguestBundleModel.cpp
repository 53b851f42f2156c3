/*
 * Decides whether a bundle may be offered, labels its price and grants its contents after the
 * purchase. The offer side looks rows up by boost type, the delivery side by store item id,
 * because a delivery names the shop row and not the boost. InstallDelivery has to run before a
 * purchase completes, as it both routes the product type here and fills the report slot that
 * PopRewardUIWindow reads.
 */
#include "level/ui/MoreguestBundleModel.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "level/ui/MoreguestBundleBI.h"
#include "level/ui/MoreguestBundleConfig.h"
#include "level/ui/MoreguestController.h"
#include "ui/CommonGetRewardController.h"

namespace Corvane {

namespace {

// The shop table prices its items in US dollars (it has no currency column),
// so the configured price is shown with the dollar sign.
constexpr const char* kShopPriceCurrency = "$";

// Empty until SetRewardReport fills it; while it is empty, PopRewardUIWindow still grants the
// rewards and logs a warning for each.
MoreguestBundleModel::RewardReport& RewardReportSlot() {
  static MoreguestBundleModel::RewardReport report;
  return report;
}

// The shortest decimal text that reads back as the same float: 4.99 -> "4.99".
std::string DecimalText(float value) {
  if (!std::isfinite(value)) return "0";
  char text[32];
  // No precision is given, so to_chars picks the shortest form: 5.0 becomes "5", not "5.00". The
  // 32 characters hold the shortest form of a float, which makes the error branch a mere fallback.
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc{}) return "0";
  return std::string(text, end);
}

std::shared_ptr<Config::ShopConfig> ShopItem(int shopItemId) {
  const auto& shop = GameConfigManager::Instance()->ShopConfigsDic;
  auto it = shop.find(shopItemId);
  return it == shop.end() ? nullptr : it->second;
}

}  // namespace

// The check sits in OfferOpenCheck, so setting it here changes it for the energy bundle as well.
void MoreguestBundleModel::SetOpenTypeCheck(OpenTypeCheck check) { OfferOpenCheck::Set(std::move(check)); }

bool MoreguestBundleModel::CheckOpenType(const std::vector<int>& openType, const std::vector<int>& openTypeParam,
                                         const std::string& logTitle, bool log) {
  return OfferOpenCheck::Run(openType, openTypeParam, logTitle, log);
}

void MoreguestBundleModel::SetRewardReport(RewardReport report) { RewardReportSlot() = std::move(report); }

void MoreguestBundleModel::InstallDelivery() {
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::MoreGuest,
                                   [](const Config::ShopConfig& row, const std::string& tid, BIIAPExtra&) {
                                     // The instance is looked up at delivery time; the lambda
                                     // captures nothing that could go out of scope.
                                     Instance()->PopRewardUIWindow(row, tid);
                                   });
  // Each granted reward is reported as the store reports its own purchases.
  SetRewardReport([](const Config::ShopConfig& row, int rewardId, int amount, const std::string& tid) {
    StoreUIModel::Instance()->SendMonetizationIAPBIByRewardId(row, rewardId, static_cast<uint32_t>(amount), tid,
                                                              nullptr);
  });
}

std::shared_ptr<MoreguestBundleConfig> MoreguestBundleModel::GetConfig(BoostTypeEnum boostType) {
  return MoreguestBundleConfigManager::Instance()->GetConfig(boostType);
}

bool MoreguestBundleModel::GetOpenState(BoostTypeEnum boostType) {
  std::shared_ptr<MoreguestBundleConfig> row = GetConfig(boostType);
  if (!row) return false;
  if (!CheckOpenType(row->OpenType(), row->OpenTypeParam(), kLogTitle, true)) return false;
  // One owned boost is enough to hide the bundle: a count of 0 passes, 1 does not.
  if (StoreUIModel::Instance()->BoostCount(static_cast<int>(boostType)) >= 1) return false;
  if (row->IsOpen() == 0) return false;
  // A bundle whose store item is not in the shop table can be neither priced nor bought.
  if (!ShopItem(row->ShopItemId())) {
    // Tested last, so the error is logged only for a bundle that would otherwise show.
    engine::Debug::LogError(std::string(kLogTitle) + "bundle " + std::to_string(row->Id()) + " sells store item " +
                            std::to_string(row->ShopItemId()) + ", which the shop table lacks; it does not show");
    return false;
  }
  return true;
}

std::string MoreguestBundleModel::GetPrice(BoostTypeEnum boostType) {
  std::shared_ptr<MoreguestBundleConfig> row = GetConfig(boostType);
  if (!row) return {};
  std::shared_ptr<Config::ShopConfig> item = ShopItem(row->ShopItemId());
  if (!item) {
    engine::Debug::LogError(std::string(kLogTitle) + "no store item " + std::to_string(row->ShopItemId()));
    return {};
  }
  // The platform's price is in the player's own currency; it is known per
  // product once the platform delivered its product information.
  if (std::optional<std::string> localized = LevelUiServices::Store().LocalizedPrice(item->Id());
      localized && !localized->empty())
    return *localized;
  // Reached when the platform has no price or an empty one: a configured 4.99 shows as "$4.99".
  return kShopPriceCurrency + DecimalText(item->Price());
}

void MoreguestBundleModel::PopRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID) {
  std::shared_ptr<MoreguestBundleConfig> row = MoreguestBundleConfigManager::Instance()->GetConfigByShopitemID(shopConfig.Id());
  if (!row) {
    engine::Debug::LogError(std::string(kLogTitle) + "no bundle sells store item " + std::to_string(shopConfig.Id()) +
                            " (transaction " + transactionID + "); nothing is granted");
    return;
  }
  const std::vector<int>& ids = row->RewardItemList();
  const std::vector<int>& counts = row->RewardItemCountList();
  CommonUtils::RewardDic rewards = CommonUtils::RewardDoubleListToDictionary(ids, counts);
  // An amount below 1 is a table error: it is neither shown nor granted.
  for (auto it = rewards.begin(); it != rewards.end();) {
    if (it->second < 1) {
      engine::Debug::LogError(std::string(kLogTitle) + "bundle " + std::to_string(row->Id()) + " gives reward " +
                              std::to_string(it->first) + " an amount below 1; it is skipped");
      // erase returns the following entry, so only the other branch advances; doing both would
      // skip an entry or step past the end.
      it = rewards.erase(it);
    } else {
      ++it;
    }
  }
  // The rewards are granted below in this same call, without waiting for this callback, which only
  // refreshes an offer that is still open.
  CommonGetRewardController::Open(rewards, [] {
    MoreguestController::PlayAnim();
    engine::WarnSeamUnfilled("Christmas2020 MoreguestController.PlayAnim", "no event offer is refreshed");
  });
  const RMBI::ItemChangeReasonArgs reason = MoreguestBundleBI::AddRewardChangeReasonArgs();
  for (const auto& [id, amount] : rewards) {
    // Amounts below 1 must be gone by now: the cast would turn -1 into 4294967295.
    CommonUtils::AddRewardById(id, static_cast<uint32_t>(amount), reason, nullptr, true, GetWay::Paid);
    // Reported per reward, so a bundle with three rewards sends three reports with the same
    // transaction id.
    if (const RewardReport& report = RewardReportSlot()) report(shopConfig, id, amount, transactionID);
    else engine::WarnSeamUnfilled("StoreUIModel.SendMonetizationIAPBIByRewardId", "the bundle's rewards are not reported");
  }
}

}  // namespace Corvane
