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
#include <string_view>
#include <vector>

#include "activity/rush/RushCardWindows.h"
#include "activity/rush/RushConfig.h"
#include "engine/Routine.h"
#include "engine/ui/ButtonCalls.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "engine/Fwd.h"

namespace Corvane {

class LevelCollection;

// The level rush's windows pop in on their "Root" and pop out before they close.
class LevelRushWindow : public RushWindow {
 protected:
  void TweenOpenRoot();
  // The closing animation, then the close, then `after`; taps meanwhile do nothing.
  void CloseTweened(bool worldCheckContinue, std::function<void()> after = {});
  // The window's child "Root" the animations run on; none: it opens and closes at once.
  engine::GameObject* PopRoot() const;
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
  const LevelRushMainView& view() const { return m_View; }

 private:
  // The round's settings, taken when the window opens (none: no round held).
  std::optional<Config::LevelRush::MainConfig> m_Config;
  LevelRushMainView m_View;
  engine::Ref<engine::GameObject> _timeGroup;
  void OpenCards();
  void OnRemoveButton(BaseEvent& e);
  engine::Routine UpdateTime();
};

class LevelRushNoticeController : public LevelRushWindow, public engine::LayoutCallTarget {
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
  // The layout's gift ("AimGiftBaseGroup" names it): claims the pass-level
  // reward; when its window closes the list drops the button and the main
  // window replaces this notice.
  void Group();
  bool OnLayoutCall(std::string_view name) override;
  // The reward box: the pass-level reward as a tip at the box's "TipsNode".
  void ShowRewardTip();
  const LevelRushNoticeView& view() const { return m_View; }

 private:
  LevelRushNoticeView m_View;
  engine::Routine DelayCloseAndOpenLevelRushMain();
  engine::Routine UpdateTime();
  bool claiming_ = false;
};

// The level rush's panel in a level window: stars + 1 against the target and
// the time left; a tap opens the main window.
class LevelRushFloatingObjectController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = LevelRushFloatingObjectView::AssetPath;
  LevelRushFloatingObjectController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushFloatingObjectController(const LevelRushFloatingObjectController& other) : engine::Behaviour(other) {}
  const LevelRushFloatingObjectView& view() const { return m_View; }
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
  LevelRushFloatingObjectView m_View;
};

// The level rush's icon; it only shows its picture.
class LevelRushIconController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = LevelRushIconView::AssetPath;
  LevelRushIconController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushIconController(const LevelRushIconController& other) : engine::Behaviour(other) {}
  static LevelRushIconController* Create(engine::GameObject* parent);
  const LevelRushIconView& view() const { return m_View; }

 protected:
  void Awake() override;

 private:
  LevelRushIconView m_View;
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
  bool CanClose() const { return m_CanClose; }
  const LevelRushHelpView& view() const { return m_View; }

 private:
  bool m_CanClose = false;
  LevelRushHelpView m_View;
  engine::Routine AllowClose();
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
  const LevelRushFailedView& view() const { return m_View; }

 private:
  LevelRushFailedView m_View;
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
  const LevelRushRewardView& view() const { return m_View; }

 private:
  std::function<void()> m_OnCloseCallback;
  std::vector<int> m_rewardIndexs;
  std::vector<int> m_rewardNums;
  LevelRushRewardView m_View;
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
  const LevelRushRewardItemView& view() const { return m_View; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  LevelRushRewardItemView m_View;
};

// The timer's colour: red at 1,799,999 ms left or less.
bool LevelRushTimerIsRed(int64_t leftMs);

class LevelRushButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = LevelRushButtonView::AssetPath;
  LevelRushButtonController() = default;
  // A copy binds its own layout when it wakes.
  LevelRushButtonController(const LevelRushButtonController& other) : MainUIScrollListButton(other) {}
  const LevelRushButtonView& view() const { return m_View; }
  static bool Available();
  static LevelRushButtonController* Create(engine::Transform* parent);
  std::string Key() override { return "LevelRush"; }

 protected:
  void Awake() override;

 private:
  // The time left, at once and every second (only while the timer shows).
  engine::Routine UpdateTime();
  LevelRushButtonView m_View;
};

}  // namespace Corvane
