#pragma once
// The level rush's screens: the lobby button (event list type 205 and the
// activity list's "LevelRushButtonController" slot), the notice, the main
// window with the star progress (it opens the card windows while the cards
// are active), the help, the failed window and the round reward window.
// Layouts under "UI/LevelRush/". Timers turn red at 1,799,999 ms or less.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activity/rush/RushCardWindows.h"
#include "activity/rush/RushConfig.h"
#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

// The level rush's windows pop in on their "Root" and pop out before they close.
class LevelRushWindow : public RushWindow {
 protected:
  void TweenOpenRoot();
  // The closing animation, then the close, then `after`; taps meanwhile do nothing.
  void CloseTweened(bool worldCheckContinue, std::function<void()> after = {});
  // The bound "Root" the window pops on; null: it opens and closes at once.
  virtual engine::GameObject* PopRoot() const { return nullptr; }
  bool closing_ = false;
};

class LevelRushMainController : public LevelRushWindow {
 public:
  LevelRushMainController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushMainController(const LevelRushMainController& other) : LevelRushWindow(other) {}
  static constexpr const char* kPath = "LevelRush/LevelRushMain";
  static LevelRushMainController* Open();
  static LevelRushMainController* Get();
  static void Close();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  const LevelRushMainView& view() const { return view_; }

 private:
  engine::GameObject* PopRoot() const override { return view_.Root.Get(); }
  LevelRushMainView view_;
  // The round's settings, taken when the window opens (none: no round held).
  std::optional<Config::LevelRush::MainConfig> m_Config;
  void OpenCards();
  void OnRemoveButton(BaseEvent& e);
  engine::Routine Timer();
};

class LevelRushNoticeController : public LevelRushWindow {
 public:
  LevelRushNoticeController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushNoticeController(const LevelRushNoticeController& other) : LevelRushWindow(other) {}
  static constexpr const char* kPath = "LevelRush/LevelRushNotice";
  static LevelRushNoticeController* Open();
  void PrivateAwake() override;
  // objs: a first element `true` shows Continue in place of Play.
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  // The gift's tap: claims the pass-level reward; when its window closes the
  // list drops the button and the main window replaces this notice.
  void Group();
  // The reward box: the pass-level reward as a tip at the box's "TipsNode".
  void ShowRewardTip();
  const LevelRushNoticeView& view() const { return view_; }

 private:
  engine::GameObject* PopRoot() const override { return view_.Root.Get(); }
  LevelRushNoticeView view_;
  engine::Routine DelayCloseAndOpenLevelRushMain();
  engine::Routine Timer();
  bool claiming_ = false;
};

// The panel's layout.
class LevelRushFloatingObjectView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushFloatingObject";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushFloatingObject";
  engine::Ref<engine::Button> TipButtonButton;
  engine::Ref<engine::Text> __TimerTextTextMesh, __ProgressTextTextMesh;
  engine::Ref<engine::Slider> ProgressBarSlider;
  LevelRushFloatingObjectView() {
    Bind("Root/BgImage/TipButton", TipButtonButton);
    Bind("Root/BgImage/TimerGroup/__TimerText", __TimerTextTextMesh);
    Bind("Root/BgImage/ProgressBar", ProgressBarSlider);
    Bind("Root/BgImage/ProgressBar/__ProgressText", __ProgressTextTextMesh);
  }
};

// The level rush's panel in a level window: stars + 1 against the target and
// the time left; a tap opens the main window.
class LevelRushFloatingObjectController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = LevelRushFloatingObjectView::AssetPath;
  LevelRushFloatingObjectController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushFloatingObjectController(const LevelRushFloatingObjectController& other) : engine::Behaviour(other) {}
  const LevelRushFloatingObjectView& view() const { return view_; }
  // False (nothing made) unless the level counts for the round (LevelRushActived).
  static bool Open(engine::GameObject* activityGroup, const LevelCollection* lvC, int sortingOrder);
  static bool Open(engine::GameObject* activityGroup, bool levelRushActived, int sortingOrder);
  // Nothing to set up: the panel reads the round when it starts.
  void Init() {}

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine UpdateTime();
  LevelRushFloatingObjectView view_;
};

// The icon's layout: its root's picture.
class LevelRushIconView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushIcon";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushIcon";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  LevelRushIconView() {
    Bind("", RectTransform);
    Bind("", Image);
  }
};

// The level rush's icon; it only shows its picture.
class LevelRushIconController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = LevelRushIconView::AssetPath;
  LevelRushIconController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushIconController(const LevelRushIconController& other) : engine::Behaviour(other) {}
  static LevelRushIconController* Create(engine::GameObject* parent);
  const LevelRushIconView& view() const { return view_; }

 protected:
  void Awake() override;

 private:
  LevelRushIconView view_;
};

class LevelRushHelpController : public LevelRushWindow {
 public:
  LevelRushHelpController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushHelpController(const LevelRushHelpController& other) : LevelRushWindow(other) {}
  static constexpr const char* kPath = "LevelRush/LevelRushHelp";
  static LevelRushHelpController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  // A tap closes the window once it has shown for a second.
  bool CanClose() const { return canClose_; }
  const LevelRushHelpView& view() const { return view_; }

 private:
  engine::GameObject* PopRoot() const override { return view_.Root.Get(); }
  LevelRushHelpView view_;
  engine::Routine AllowClose();
  bool canClose_ = false;
};

class LevelRushFailedController : public LevelRushWindow {
 public:
  LevelRushFailedController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushFailedController(const LevelRushFailedController& other) : LevelRushWindow(other) {}
  static constexpr const char* kPath = "LevelRush/LevelRushFailed";
  static LevelRushFailedController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  const LevelRushFailedView& view() const { return view_; }

 private:
  engine::GameObject* PopRoot() const override { return view_.Root.Get(); }
  LevelRushFailedView view_;
};

// The round reward: reward indexes (positions in the rewards table) and
// amounts, position for position, one item each under "Content".
class LevelRushRewardController : public LevelRushWindow {
 public:
  LevelRushRewardController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushRewardController(const LevelRushRewardController& other) : LevelRushWindow(other) {}
  static constexpr const char* kPath = "LevelRush/LevelRushReward";
  static constexpr const char* kItemLayout = "UI/LevelRush/LevelRushRewardItem";
  static LevelRushRewardController* Open(std::function<void()> onClose, std::vector<int> indexes,
                                         std::vector<int> nums);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  // The end of the opening (its clip calls it; without one it comes at once):
  // the items show (lists of different lengths show none).
  void end();
  const LevelRushRewardView& view() const { return view_; }

 private:
  LevelRushRewardView view_;
  std::function<void()> m_OnCloseCallback;
  std::vector<int> m_rewardIndexs;
  std::vector<int> m_rewardNums;
  bool filled_ = false;
};

// One reward of the round reward window: its icon and amount text.
class LevelRushRewardItemController : public engine::Behaviour {
 public:
  LevelRushRewardItemController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushRewardItemController(const LevelRushRewardItemController& other)
      : engine::Behaviour(other), RewardIndex(other.RewardIndex), RewardNum(other.RewardNum) {}
  void Init(int rewardIndex, int num);
  int RewardIndex = 0;
  int RewardNum = 0;
  const LevelRushRewardItemView& view() const { return view_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  LevelRushRewardItemView view_;
};

// The timer's colour: red at 1,799,999 ms left or less.
bool LevelRushTimerIsRed(int64_t leftMs);

// The lobby button's layout: the root and "Root" are both click areas.
class LevelRushButtonView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushButton";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushButton";
  engine::Ref<engine::Button> Button, RootButton;
  engine::Ref<engine::Image> __IconImageImage, __ScratchCardIconImageImage;
  engine::Ref<engine::GameObject> __TimerGroup, __CardGroup;
  engine::Ref<engine::Text> __TimerTextTextMesh, __TimerTextEndTextMesh, __DescribeTextTextMesh;
  LevelRushButtonView() {
    Bind("", Button);
    Bind("Root", RootButton);
    Bind("Root/Background/__IconImage", __IconImageImage);
    Bind("Root/Background/__ScratchCardIconImage", __ScratchCardIconImageImage);
    Bind("Root/__TimerGroup", __TimerGroup);
    Bind("Root/__TimerGroup/__TimerText", __TimerTextTextMesh);
    Bind("Root/__TimerGroup/__TimerTextEnd", __TimerTextEndTextMesh);
    Bind("Root/__CardGroup", __CardGroup);
    Bind("Root/__CardGroup/__DescribeText", __DescribeTextTextMesh);
  }
};

class LevelRushButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = LevelRushButtonView::AssetPath;
  LevelRushButtonController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushButtonController(const LevelRushButtonController& other) : MainUIScrollListButton(other) {}
  const LevelRushButtonView& view() const { return view_; }
  static bool Available();
  static LevelRushButtonController* Create(engine::Transform* parent);
  std::string Key() override { return "LevelRush"; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateTime();
  float tick_ = 0.0f;
  LevelRushButtonView view_;
};

}  // namespace Corvane
