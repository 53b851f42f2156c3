#pragma once
// The rules of the energy bundle offered in the buy-energy window: whether it
// is offered now (its open conditions, its switch, fewer purchases today than
// allowed; the count restarts on a new local day), its price text, and the
// delivery of a bought bundle (the store model calls PopRewardUIWindow for a
// completed purchase of product type BuyEnergy). Also the bundle's purchase
// analytics parameters. Main thread only.
#include <memory>
#include <string>

#include "economy/store/PurchaseExtra.h"
#include "engine/Singleton.h"

namespace Corvane {

namespace Config {
class BuyEnergyBundleConfig;
class ShopConfig;
}  // namespace Config

class BuyEnergyBundleModel : public Manager<BuyEnergyBundleModel> {
 public:
  static constexpr const char* kLogTitle = "BuyEnergyBundle: ";

  std::shared_ptr<Config::BuyEnergyBundleConfig> GetConfig();
  bool GetOpenState();
  // The platform's localized price of the shop row, else "$" and its price;
  // empty (logged) without a record or shop row.
  std::string GetPrice();
  // Shows the reward pop-up, grants every reward as paid, reports each, counts
  // the purchase for today and closes the buy-energy window.
  void PopRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID);
};

struct BuyEnergyBundleBI {
  // Placement PlacementInfinityEnergyBundle, data1 the highest won level.
  static BIIAPExtra ClickBuyMonetization();
};

}  // namespace Corvane
