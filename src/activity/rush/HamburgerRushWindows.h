#pragma once
// The hamburger rush's own windows: the main window (the round's stages, where
// reached stages are claimed one at a time and the cards open), the fail
// notice, the rules and the lobby button (event list type 212). Layouts under
// "UI/HamburgerRush/".
#include <functional>
#include <string>
#include <vector>

#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/RushCardWindows.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/widgets/CloseWithTouchOutside.h"
#include "engine/Fwd.h"

namespace Corvane {

class LevelCollection;

class HamburgerRushMainUIController : public RushWindow {
 public:
  HamburgerRushMainUIController() = default;
  // A copy binds its own layout when it wakes.
  HamburgerRushMainUIController(const HamburgerRushMainUIController& other) : RushWindow(other) {}
  static constexpr const char* kPath = "HamburgerRush/HamburgerRushMainUI";
  static HamburgerRushMainUIController* Open(bool isAuto, bool inLevel);
  static HamburgerRushMainUIController* Get();
  static void Close();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void CheckCard();
  // The bar runs to stage `k`'s threshold, then `onEnd` runs.
  void PlaySliderAnimation(const RushConfig::Round& round, int k, std::function<void()> onEnd);
  bool Locked() const { return disableOperate_; }
  const HamburgerRushMainUIView& view() const { return view_; }
  const std::vector<HamburgerRushMainUILevelCellView*>& Cells() const { return _cells; }

 protected:
  void OnDestroy() override;

 private:
  void UpdateRound();
  void UpdateBoxState();
  // With `effect` the picture's effect replays.
  void UpdateCakeImage(bool effect = false);
  void UpdateI18n();
  void UpdateTime();
  void CheckStateReward();
  void OnCloseGetReward();
  void CheckCloseInReward();
  void OnGiftClick(int i);
  engine::Routine SliderAnimation(std::function<void()> onEnd);
  engine::Routine AfterCake();
  engine::Routine Timer();

  HamburgerRushMainUIView view_;
  // The three stage cells, cell 0 first.
  std::vector<HamburgerRushMainUILevelCellView*> _cells;
  // The picture's effect; replayed when a claimed stage changes the picture.
  engine::Ref<engine::Transform> _cakeEffect;
  bool disableOperate_ = false;
  bool cardsLock_ = false;  // locked while a card window is open
  bool inLevel_ = false;
};

// The shared fail notice and rules on the hamburger rush's layouts.
class HamburgerRushFailNoticeController
    : public SeasonalRushFailNotice<HamburgerRushFailNoticeController, HamburgerRushFailNoticeView,
                                    HamburgerRushActivityModel> {};

class HamburgerRushHelpUIController
    : public SeasonalRushHelp<HamburgerRushHelpUIController, HamburgerRushHelpUIView, HamburgerRushActivityModel> {};

// The exit warning in a target level that banked the streak: the round's
// progress, keep playing or leave.
class HamburgerRushFailUIController : public RushWindow {
 public:
  HamburgerRushFailUIController() = default;
  // A copy binds its own layout when it wakes.
  HamburgerRushFailUIController(const HamburgerRushFailUIController& other) : RushWindow(other) {}
  static constexpr const char* kPath = "HamburgerRush/HamburgerRushFailUI";
  // Null unless the rush runs and the level banked the streak.
  // `actionOpenLastWindow` runs on close and keep playing,
  // `closeWarningCallback` on leave; `failOrQuit` is not used.
  static HamburgerRushFailUIController* Open(std::function<void()> actionOpenLastWindow,
                                             std::function<void()> closeWarningCallback, const LevelCollection* lc,
                                             const std::string& failOrQuit);
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            const LevelCollection* lc);
  void PrivateAwake() override;
  const HamburgerRushFailUIView& view() const { return view_; }

  std::function<void()> ActionOpenLastWindow;
  std::function<void()> ActionCloseWarningCallback;
  // The level is kept by its id (its analytics): the level may be gone before the window.
  int LevelId = 0;

 private:
  HamburgerRushFailUIView view_;
  std::vector<HamburgerRushFailUILevelCellView*> _cells;
  void UpdateRound();
  void OnGiftClick(int i);
  engine::Routine Timer();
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

// The badge in the level-completed window: the round picture and the streak
// against the round's goal; a tap opens the main window.
class HamburgerRushFloatingObjectController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = HamburgerRushFloatingObjectView::AssetPath;
  HamburgerRushFloatingObjectController() = default;
  // A copy binds its own layout when it wakes.
  HamburgerRushFloatingObjectController(const HamburgerRushFloatingObjectController& other)
      : engine::Behaviour(other) {}
  // Null unless the rush runs.
  static HamburgerRushFloatingObjectController* Create(engine::Transform* parent, int sortingOrder);
  const HamburgerRushFloatingObjectView& view() const { return view_; }

 protected:
  void Awake() override;

 private:
  HamburgerRushFloatingObjectView view_;
};

// True for the gift of the last stage of the last round (its prize: the cards).
bool HamburgerRushIsLastGift(const RushConfig::Round& round, int i);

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

// "UI/HamburgerRush/HamburgerRushButton" in the lobby's event list.
class HamburgerRushButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = HamburgerRushButtonView::AssetPath;
  HamburgerRushButtonController() = default;
  // A copy binds its own layout when it wakes.
  HamburgerRushButtonController(const HamburgerRushButtonController& other) : MainUIScrollListButton(other) {}
  static HamburgerRushButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  const HamburgerRushButtonView& view() const { return view_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateTime();
  float tick_ = 0.0f;
  HamburgerRushButtonView view_;
};

}  // namespace Corvane
