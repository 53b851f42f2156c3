#pragma once
// The purchase analytics extras and the reward reason of token bundle purchases.
#include "analytics/RMBI.h"
#include "economy/store/PurchaseExtra.h"

namespace Corvane::Config {
class ShopConfig;
}

namespace Corvane {

struct ActivityTokenBundleBI {
  // Placement 36 (gallery token bundle), data1 the player's highest level.
  static BIIAPExtra ClickBuyMonetization();
  // Placement 41 (flip-card lack of tokens), data1 the player's highest level.
  static BIIAPExtra ClickLackMonetization();
  // A debug line naming the shop row shown first; an error line for none.
  static void DisplayTokenBundle(const Config::ShopConfig* shopConfig);
  // Reason Iap, every other field empty.
  static RMBI::ItemChangeReasonArgs AddRewardChangeReasonArgs();
};

}  // namespace Corvane
