#pragma once
// The Christmas event's notices in the lobby: the event notice (the two
// phases as two stages, the current one lit, play, or the countdown to the
// bell phase) and the one-time notice that the snowflake multiplier began.
// Both are PopupTip windows under the phase's resource folder.
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasLevelWindows.h"

namespace Corvane {

class XmasNoticeController : public XmasWindowBase {
 public:
  static constexpr const char* kName = "XmasNotice";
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
