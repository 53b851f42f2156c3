#pragma once
// The timed win streak's windows and widgets: the lobby button (event list
// type 215, with its once-a-day reminder), the main window with the three
// tiers, the help window, the level's intro that starts the buffs 1.9 s after
// it appears, the warning before a fail or quit loses a running streak, and
// the pendants of the level-completed and retry windows. Layouts under
// "UI/WinStreakTimeBuff/".
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "activity/streak/StreakWindows.h"
#include "economy/LevelEnums.h"
#include "activity/streak/TimeBuffViews.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/Fwd.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Corvane {

class WinStreakTimeBuffMainUIController : public StreakWindow {
 public:
  static constexpr const char* kPath = WinStreakTimeBuffMainUIView::AssetPath4UIWindow;
  static WinStreakTimeBuffMainUIController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;
  // The tip bubble at a tier button, naming how long the tier's boosts last.
  void OnShowTips(engine::Transform* boostTr, const std::string& time);
  const WinStreakTimeBuffMainUIView& view() const { return view_; }

 private:
  void RefreshTiers();
  void RefreshDescribe();
  WinStreakTimeBuffMainUIView view_;
  float time_ = 0;
  std::array<std::string, 3> tierTimes_;  // each tier's duration text
};

// The small bubble of a tier: a press on its text box stays on it; a press
// anywhere else closes it at the end of that frame and still reaches what
// lies below.
class WinStreakTimeBuffTipsController : public StreakWindow, public engine::RaycastFilter {
 public:
  static constexpr const char* kPath = WinStreakMainTipsView::AssetPath4UIWindow;
  engine::Ref<engine::Transform> Back;          // the box put at the tier
  engine::Ref<engine::RectTransform> TextBack;  // presses inside it keep the bubble
  engine::Ref<engine::Text> MsgText;
  bool StartRemove = false;

  void PrivateAwake() override;
  // The text, the bubble put on `node` moved by the offset in the node's units.
  void ShowTipMsg(const std::string& msg, engine::Transform* node, float offsetX, float offsetY);
  bool IsRaycastLocationValid(engine::Vector2 sp, engine::Camera* eventCamera) override;
  const WinStreakMainTipsView& view() const { return view_; }

 private:
  engine::Routine RemoveAtEndOfFrame();
  WinStreakMainTipsView view_;
};
// The name the window manager finds for the tip's layout.
class WinStreakMainTipsController : public WinStreakTimeBuffTipsController {};

class WinStreakHelpController : public StreakWindow {
 public:
  static constexpr const char* kPath = WinStreakHelpView::AssetPath4UIWindow;
  static WinStreakHelpController* Open();
  void PrivateAwake() override;
  void Update() override;
  const WinStreakHelpView& view() const { return view_; }

 private:
  WinStreakHelpView view_;
  float openTime_ = 0;
};

// Before a fail or a quit with a streak above 0: continue keeps it, give up loses it.
class WinStreakTimeBuffConfirmExitUIController : public StreakWindow {
 public:
  static constexpr const char* kPath = WinStreakConfirmExitView::AssetPath4UIWindow;
  static WinStreakTimeBuffConfirmExitUIController* Open(std::function<void()> stay, std::function<void()> leave);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  const WinStreakConfirmExitView& view() const { return view_; }

 private:
  WinStreakConfirmExitView view_;
  std::function<void()> stay_;
  std::function<void()> leave_;
};
// The layout's own name opens the same window.
class WinStreakConfirmExitController : public WinStreakTimeBuffConfirmExitUIController {};

class WinStreakTimeBuffButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kLayout = WinStreakTimeBuffButtonView::AssetPath;
  static WinStreakTimeBuffButtonController* Create(engine::Transform* parent);
  std::string Key() override;
  // The reminder shows unless the button was tapped on the same UTC day.
  static bool ShowsReminder(uint64_t clickMs, int64_t nowMs);
  const WinStreakTimeBuffButtonView& view() const { return view_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowReminder(bool shown);
  WinStreakTimeBuffButtonView view_;
  float tick_ = 1.f;
};

// The level's intro: the buffs the streak granted, started when it goes.
class WinStreakTimeBuffGameUIController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/WinStreakTimeBuff/WinStreakGameUI";
  static engine::GameObject* Create(engine::GameObject* parent);
  float Time() const { return time_; }

 protected:
  void Update() override;

 private:
  float time_ = 0;
};

// The pendants: the next level's boosts (completed window) and the time left (retry window).
class WinStreakTimeBuffFloatingObjectController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/WinStreakTimeBuff/WinStreakFloatingObject";
  static engine::GameObject* Open(engine::GameObject* parent, int sortingOrder);
};
class WinStreakTimeBuffLevelRertyUIController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/WinStreakTimeBuff/WinStreakLevelRertyObject";
  // The level id and the level-complete flag are the pendants' common
  // arguments; this one shows the event's time left whatever they are.
  static engine::GameObject* Open(engine::GameObject* group, int levelId, bool isLevelComplete, int sortingOrder);

 protected:
  void Update() override;

 private:
  float time_ = 0;
};

}  // namespace Corvane
