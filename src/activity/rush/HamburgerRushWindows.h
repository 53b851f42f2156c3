#pragma once
// The hamburger rush's own windows: the main window (the round's stages, where
// reached stages are claimed one at a time and the cards open), the fail
// notice, the rules and the lobby button (event list type 212). Layouts under
// "UI/HamburgerRush/".
#include <functional>
#include <string>

#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/RushCardWindows.h"
#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/widgets/CloseWithTouchOutside.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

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
  const RushStagesView& view() const { return view_; }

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
  engine::Routine Slider(float from, float to, std::function<void()> onEnd);
  engine::Routine AfterCake();
  engine::Routine Timer();

  RushStagesView view_{RushStagesView::kMain | RushStagesView::kPicture};
  bool disableOperate_ = false;
  bool cardsLock_ = false;  // locked while a card window is open
  bool inLevel_ = false;
};

class HamburgerRushFailNoticeController : public RushWindow {
 public:
  HamburgerRushFailNoticeController() = default;
  // A copy binds its own layout when it wakes.
  HamburgerRushFailNoticeController(const HamburgerRushFailNoticeController& other) : RushWindow(other) {}
  static constexpr const char* kPath = "HamburgerRush/HamburgerRushFailNotice";
  static HamburgerRushFailNoticeController* Open();
  void PrivateAwake() override;
  const RushFailNoticeView& view() const { return view_; }

 private:
  RushFailNoticeView view_;
};

class HamburgerRushHelpUIController : public RushWindow {
 public:
  HamburgerRushHelpUIController() = default;
  // A copy binds its own layout when it wakes.
  HamburgerRushHelpUIController(const HamburgerRushHelpUIController& other) : RushWindow(other) {}
  static constexpr const char* kPath = "HamburgerRush/HamburgerRushHelpUI";
  static HamburgerRushHelpUIController* Open();
  void PrivateAwake() override;
  const RushRootButtonView& view() const { return view_; }

 private:
  RushRootButtonView view_;
};

// The exit warning in a target level that banked the streak: the round's
// progress, keep playing or leave.
class HamburgerRushFailUIController : public RushWindow {
 public:
  HamburgerRushFailUIController() = default;
  // A copy binds its own layout when it wakes.
  HamburgerRushFailUIController(const HamburgerRushFailUIController& other) : RushWindow(other) {}
  static constexpr const char* kPath = "HamburgerRush/HamburgerRushFailUI";
  // Null unless the rush runs and the level banked the streak. `stay` runs on
  // close and keep playing, `leave` on leave.
  static HamburgerRushFailUIController* Open(std::function<void()> stay, std::function<void()> leave, int levelId);
  void PrivateAwake() override;
  const RushStagesView& view() const { return view_; }

 private:
  RushStagesView view_{RushStagesView::kExit};
  void UpdateRound();
  void OnGiftClick(int i);
  engine::Routine Timer();
  std::function<void()> stay_;
  std::function<void()> leave_;
  int levelId_ = 0;
};

// The tip for the last stage of the last round, whose prize is the cards. A
// press outside its text's background closes it.
class HamburgerRushTipRewardController : public CloseWithTouchOutside {
 public:
  HamburgerRushTipRewardController() = default;
  // A copy binds its own layout when it wakes.
  HamburgerRushTipRewardController(const HamburgerRushTipRewardController& other) : CloseWithTouchOutside(other) {}
  static constexpr const char* kPath = "HamburgerRush/HamburgerRushTipReward";
  static HamburgerRushTipRewardController* Open(engine::Transform* gift);
  void PrivateAwake() override;
  engine::RectTransform* GetTouchCheckRect() override;
  const RushTipRewardView& view() const { return view_; }

  // The prompt's text back: presses inside it keep the tip open.
  engine::Ref<engine::Transform> TextBack;

 private:
  RushTipRewardView view_{false};
};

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
