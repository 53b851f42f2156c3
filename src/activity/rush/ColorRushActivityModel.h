#pragma once
// The color rush (server type 40): the seasonal rush whose main window colours
// its picture part by part, one part per claimed stage. Its claim of the last
// stage plays the main window's bar, then opens the free card 2 s later. It
// keeps the streak the main window last showed, so the window can colour the
// parts won since. Tables: ColorRushConfigManager; save:
// StorageCookColorRushActivity under the instance's key.
#include "activity/rush/SeasonalRushModel.h"

namespace Corvane {

// The color rush windows' resource paths: the card windows' (they find theirs
// from the rush's folder; these name the same files), the main window's trail
// and the atlas.
struct ColorRushDefine : RushCardLayouts<"Activities/ColorRush"> {
  static constexpr const char* MAIN_PANEL_TRAIL = "UI/Activities/ColorRush/ColorRushMainPanel_Trail";
  static constexpr const char* COLORRUSH_ATLAST = "ColorRushAtlas/ColorRushAtlas";
};

class ColorRushActivityModel
    : public SeasonalRushModel<ColorRushActivityModel, CorvaneKit::Storage::StorageCookColorRushActivity,
                               RushConfig::ColorRushConfigManager, ColorRushBIManager, RushKind::Color> {
 public:
  int GetLastShowWinLevelContinuousAmount() const { return ReadRecord().LastShowPassLevelNum.Get(); }
  int SyncLastShowWinLevelContinuousAmount() {
    const int shown = GetWinLevelContinuousAmount();
    GetStorageActivityData().LastShowPassLevelNum.Set(shown);
    return shown;
  }
  void ClearExtraForDebug(Record& r) { r.LastShowPassLevelNum.Set(0); }
};

}  // namespace Corvane
