#pragma once
// The analytics payloads of the more-guests bundle.
#include "analytics/RMBI.h"
#include "economy/store/PurchaseExtra.h"

namespace Corvane {

namespace Config {
class ShopConfig;
}

class MoreguestBundleBI {
 public:
  // Placement "fail bundle", data1 the highest level reached, as text.
  static BIIAPExtra ClickBuyMonetization();
  // The bundle was shown: nothing is sent.
  static void DisplayMonetization(const Config::ShopConfig& shopConfig);
  // The item-change reason of the bundle's rewards: a purchase, no data.
  static RMBI::ItemChangeReasonArgs AddRewardChangeReasonArgs();
};

}  // namespace Corvane
