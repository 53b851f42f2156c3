#pragma once
// The rules of the more-guests bundle: whether the offer shows it (a row for
// the boost, its opening conditions, none of the boost owned, the row open),
// its price label (the platform's localized price, else the store item's
// configured price), and what follows a completed purchase (the reward
// pop-up, the rewards granted at once, their purchase analytics).
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/LevelEnums.h"
#include "economy/store/OfferOpenCheck.h"
#include "engine/Singleton.h"

namespace Corvane {

namespace Config {
class ShopConfig;
}
class MoreguestBundleConfig;

class MoreguestBundleModel : public Manager<MoreguestBundleModel> {
 public:
  static constexpr const char* kLogTitle = "MoreguestBundle: ";

  // The activity framework's check of paired opening conditions (true when
  // every condition holds; no conditions: true), shared with the energy
  // bundle (OfferOpenCheck).
  using OpenTypeCheck = OfferOpenCheck::Check;
  // Null restores the default: no conditions hold true; any condition is
  // unknown without the activity framework and counts as failed (one warning).
  static void SetOpenTypeCheck(OpenTypeCheck check);
  static bool CheckOpenType(const std::vector<int>& openType, const std::vector<int>& openTypeParam,
                            const std::string& logTitle, bool log);

  // The purchase analytics of one granted reward (the store's reporter).
  using RewardReport = std::function<void(const Config::ShopConfig& shopConfig, int rewardId, int amount,
                                          const std::string& transactionId)>;
  static void SetRewardReport(RewardReport report);

  std::shared_ptr<MoreguestBundleConfig> GetConfig(BoostTypeEnum boostType);
  bool GetOpenState(BoostTypeEnum boostType);
  // The price label of the row's store item; empty (logged) without a row or store item.
  std::string GetPrice(BoostTypeEnum boostType);
  // The store's reward routing calls this for a completed more-guests purchase.
  void PopRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID);
  // Installs that routing (the store's delivery of product type MoreGuest)
  // and the store's purchase analytics as the reward report; the level's
  // services call it.
  static void InstallDelivery();
};

}  // namespace Corvane
