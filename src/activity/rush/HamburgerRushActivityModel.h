#pragma once
// The hamburger rush (server type 39): the streak rush whose main window
// shows the round's picture after each claimed stage. Its rules are the
// seasonal rushes' (SeasonalRushModel); what differs is named here: the claim
// of the last stage opens the card window at once, and its paid card is the
// configured ExtraCardId row's. Tables: HamburgerRushConfigManager, from the
// entry's configuration text. Save: StorageCookHamburgerRushActivity under the
// instance's key. Main thread only.
#include <string>

#include "activity/rush/SeasonalRushModel.h"

namespace Corvane {

// The card windows and cells the hamburger rush opens.
struct HamburgerRushDefine : RushCardLayouts<"HamburgerRush"> {};

class HamburgerRushActivityModel
    : public SeasonalRushModel<HamburgerRushActivityModel, CorvaneKit::Storage::StorageCookHamburgerRushActivity,
                               RushConfig::HamburgerRushConfigManager, HamburgerRushBIManager, RushKind::Hamburger> {
 public:
  // The paid card sold is the configured one (ExtraCardId), not the first row.
  int PaidCardShopId() const {
    const auto* extra = GetExtraCardConfig();
    return extra ? extra->ShopId : 0;
  }
  // The picture index of the claimed stages the streak still reaches; -1 when the picture stays.
  int CakeImageIndex() const {
    const auto* round = GetCurrentRoundConfig();
    const int claimed = GetClaimedState();
    if (!round || claimed < 0 || claimed >= static_cast<int>(round->Image.size())) return -1;
    return CurrentStage() - 1;
  }
};

}  // namespace Corvane
