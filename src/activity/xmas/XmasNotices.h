#pragma once
// The Christmas event's notices in the lobby: the event notice (the two
// phases as two stages, the current one lit, play, or the countdown to the
// bell phase) and the one-time notice that the snowflake multiplier began.
// Both are PopupTip windows under the phase's resource folder.
#include <array>

#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasLevelWindows.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BoundView.h"

namespace Corvane {

// One phase of the event notice ("**Stage1" snow, "**Stage2" bell): its
// normal, lit and unlit looks. Bound by the notice, in place.
class XmasNoticeStageView : public BoundPartView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> __NormalStateTransform;
  engine::Ref<engine::RectTransform> __NormalStateRectTransform;
  engine::Ref<engine::Transform> __EnabledStateTransform;
  engine::Ref<engine::RectTransform> __EnabledStateRectTransform;
  engine::Ref<engine::Animator> __EnabledStateAnimator;
  engine::Ref<engine::Transform> __DisabledStateTransform;
  engine::Ref<engine::RectTransform> __DisabledStateRectTransform;
  XmasNoticeStageView();
};

// "Xmas/UI/XmasNotice": the two phases as two stages, the texts, the timer
// tip, close and play.
class XmasNoticeView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasNotice";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasNotice";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Image> PanelImage;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Text> TimerText;
  // The snow stage at 0, the bell stage at 1.
  std::array<engine::Ref<engine::Transform>, 2> StageTransform;
  std::array<XmasNoticeStageView, 2> Stage;
  engine::Ref<engine::GameObject> ToLine;
  engine::Ref<engine::Animator> ToLineAnimator;
  engine::Ref<engine::GameObject> TimerTip;
  engine::Ref<engine::Text> TimerTipDescription;
  engine::Ref<engine::Text> TimerTipText;
  engine::Ref<engine::Text> Text1;
  engine::Ref<engine::Text> Text2;
  engine::Ref<engine::Button> PlayButton;
  engine::Ref<engine::GameObject> DisabledButton;
  XmasNoticeView();
  // Binds the notice and then its two stages in place.
};

// "Xmas/UI/XmasDoubleRewardNotice": the panel and play.
class XmasDoubleRewardNoticeView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasDoubleRewardNotice";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasDoubleRewardNotice";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Image> PanelImage;
  engine::Ref<engine::Button> PlayButton;
  XmasDoubleRewardNoticeView();
};

class XmasNoticeController : public XmasWindowBase {
 public:
  static constexpr const char* kName = "XmasNotice";
  XmasNoticeController() = default;
  // A copy binds its own layout when it wakes.
  XmasNoticeController(const XmasNoticeController& other) : XmasWindowBase(other) {}
  static XmasNoticeController* Open(bool isAuto);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Update() override;
  // Lays the window out for the phase state; false when it closed (a reward state).
  bool Refresh();
  void OnCloseClick() { CloseDestroyed(); }
  void OnPlayClick();
  XmasActivityModelHelper::ActivityState ShownState() const { return activityState_; }
  const XmasNoticeView& view() const { return view_; }

 private:
  XmasNoticeView view_;
  int activityType_ = 0;
  XmasActivityModelHelper::ActivityState activityState_ = XmasActivityModelHelper::ActivityState::None;
  float timer_ = 0;
};

class XmasDoubleRewardNoticeController : public XmasWindowBase {
 public:
  static constexpr const char* kName = "XmasDoubleRewardNotice";
  XmasDoubleRewardNoticeController() = default;
  XmasDoubleRewardNoticeController(const XmasDoubleRewardNoticeController& other) : XmasWindowBase(other) {}
  static XmasDoubleRewardNoticeController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  const XmasDoubleRewardNoticeView& view() const { return view_; }

 private:
  XmasDoubleRewardNoticeView view_;
};

// Points the event's notice hooks at these windows.
void InstallXmasNotices();

}  // namespace Corvane
