#pragma once
// The hamburger rush's windows, editions of the shared seasonal rush
// windows: the main window (the round's stages, where reached stages are
// claimed one at a time and the cards open), the fail notice, the rules, the
// exit warning, the last-stage tip, the badge and the lobby button (event
// list type 212). Layouts under "UI/HamburgerRush/".
#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/RushCardWindows.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "engine/Fwd.h"

namespace Corvane {

// "HamburgerRush/HamburgerRushMainUI": the shared stage window; the play
// label and the fill come with the open, and it stays locked while a card
// window is open.
class HamburgerRushMainUIController
    : public SeasonalRushStageWindow<HamburgerRushMainUIController, HamburgerRushMainUIView,
                                     HamburgerRushActivityModel> {
 public:
  static constexpr const char* kPath = "HamburgerRush/HamburgerRushMainUI";
  HamburgerRushMainUIController() = default;
  // A copy binds its own layout when it wakes.
  HamburgerRushMainUIController(const HamburgerRushMainUIController& other) : SeasonalRushStageWindow(other) {}
};

// The shared fail notice and rules on the hamburger rush's layouts.
class HamburgerRushFailNoticeController
    : public SeasonalRushFailNotice<HamburgerRushFailNoticeController, HamburgerRushFailNoticeView,
                                    HamburgerRushActivityModel> {};

class HamburgerRushHelpUIController
    : public SeasonalRushHelp<HamburgerRushHelpUIController, HamburgerRushHelpUIView, HamburgerRushActivityModel> {};

// The exit warning in a target level that banked the streak (the shared
// one; its analytics go before the close). `failOrQuit` is not used.
class HamburgerRushFailUIController
    : public SeasonalRushStageWarning<HamburgerRushFailUIController, HamburgerRushFailUIView,
                                      HamburgerRushActivityModel> {
 public:
  HamburgerRushFailUIController() = default;
  // A copy binds its own layout when it wakes.
  HamburgerRushFailUIController(const HamburgerRushFailUIController& other) : SeasonalRushStageWarning(other) {}
};

// The tip for the last stage of the last round, whose prize is the cards. A
// press outside its text's background closes it (the shared tip).
class HamburgerRushTipRewardController
    : public SeasonalRushTip<HamburgerRushTipRewardController, HamburgerRushTipRewardView> {};

// The badge's layout.
class HamburgerRushFloatingObjectView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/HamburgerRushFloatingObject";
  static constexpr const char* AssetPath = "UI/HamburgerRush/HamburgerRushFloatingObject";
  engine::Ref<engine::Button> TipButtonButton;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Text> __ProgressTextTextMesh;
  HamburgerRushFloatingObjectView() {
    Bind("Root/BgImage/TipButton", TipButtonButton);
    Bind("Root/BgImage/__IconImage", __IconImageImage);
    Bind("Root/ProgressBar", ProgressBarSlider);
    Bind("Root/ProgressBar/__ProgressText", __ProgressTextTextMesh);
  }
};

// The badge in the level-completed window (the shared one, filled as it
// wakes; the root keeps its place).
class HamburgerRushFloatingObjectController
    : public SeasonalRushBadge<HamburgerRushFloatingObjectController, HamburgerRushFloatingObjectView,
                               HamburgerRushActivityModel> {};

// Points the model's window hooks at these windows (and back to none).
void InstallHamburgerRushWindows();
void UninstallHamburgerRushWindows();

// The lobby button's layout.
class HamburgerRushButtonView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/HamburgerRushButton";
  static constexpr const char* AssetPath = "UI/HamburgerRush/HamburgerRushButton";
  engine::Ref<engine::Button> __HolidaySaleButtonButton;
  engine::Ref<engine::Image> __SaleImageImage;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::GameObject> __HolidaySaleReminder;  // not used
  HamburgerRushButtonView() {
    Bind("__HolidaySaleButton", __HolidaySaleButtonButton);
    Bind("__HolidaySaleButton/__SaleImage", __SaleImageImage);
    Bind("__HolidaySaleButton/__TimerText", __TimerTextTextMesh);
    Bind("__HolidaySaleReminder", __HolidaySaleReminder);
  }
};

// "UI/HamburgerRush/HamburgerRushButton" in the lobby's event list (the
// shared one, ticking with the frames' time; the root keeps its place).
class HamburgerRushButtonController
    : public SeasonalRushButton<HamburgerRushButtonController, HamburgerRushButtonView, HamburgerRushActivityModel> {};

}  // namespace Corvane
