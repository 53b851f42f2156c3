/*
 * Drives two lobby popups, an event notice that follows the current phase and a simpler one with a
 * single play button. Opening a window runs its PrivateAwake to resolve the layout and hook the
 * buttons, then OnOpenWindow to animate it. The event notice lays itself out in Refresh from the
 * helper's current type and state, and Update calls Refresh again when that state no longer
 * matches the one on screen. Reward states have no layout, so Refresh closes the window and
 * returns false, and its callers must stop there. The rest of the game reaches both windows
 * through the hooks that InstallXmasNotices fills.
 */
#include "activity/xmas/XmasNotices.h"

#include <any>
#include <string>

#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "app/SceneFsm.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "level/core/ActivityType.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/map/RestaurantUtils.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasNoticeController, XmasNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasDoubleRewardNoticeController, XmasDoubleRewardNoticeController);

namespace Corvane {
namespace {

using State = XmasActivityModelHelper::ActivityState;

XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }
XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }


std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

}  // namespace

// ---- views ----------------------------------------------------------------------------------

XmasNoticeStageView::XmasNoticeStageView() {
  Bind("", RectTransform);
  Bind("__NormalState", __NormalStateTransform, __NormalStateRectTransform);
  Bind("__EnabledState", __EnabledStateTransform, __EnabledStateRectTransform, __EnabledStateAnimator);
  Bind("__DisabledState", __DisabledStateTransform, __DisabledStateRectTransform);
}

XmasNoticeView::XmasNoticeView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("ROOT", Panel, PanelImage);
  Bind("ROOT/UI_TOP/CloseButton", CloseButton);
  Bind("ROOT/TimerGroup/__TimerText", TimerText);
  // Refresh treats index 0 as the snow stage and index 1 as the bell stage, so these two paths
  // must keep their order.
  BindNested("ROOT/BG/Image/**Stage1", StageTransform[0], Stage[0]);
  BindNested("ROOT/BG/Image/**Stage2", StageTransform[1], Stage[1]);
  Bind("ROOT/BG/Image/__ToLine", ToLine, ToLineAnimator);
  Bind("ROOT/BG/Image/__TimerTip", TimerTip);
  Bind("ROOT/BG/Image/__TimerTip/ContentGroup/__DescriptionText", TimerTipDescription);
  Bind("ROOT/BG/Image/__TimerTip/ContentGroup/__Text", TimerTipText);
  Bind("ROOT/UI_TEXT/__Text1", Text1);
  Bind("ROOT/UI_TEXT/__Text2", Text2);
  Bind("ROOT/UI_BOTTOM/PlayButton", PlayButton);
  Bind("ROOT/UI_BOTTOM/__DisabledButton", DisabledButton);
}

XmasDoubleRewardNoticeView::XmasDoubleRewardNoticeView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("ROOT", Panel, PanelImage);
  Bind("ROOT/UI_BOTTOM/PlayButton", PlayButton);
}

// ---- notices --------------------------------------------------------------------------------

XmasNoticeController* XmasNoticeController::Open(bool isAuto) {
  // The flag travels as a std::any holding exactly a bool, the type OnOpenWindow casts back to.
  return UIManager::Instance()->OpenWindow<XmasNoticeController>(Snow().GetResFolder() + "/" + kName,
                                                                 UIWindowType::PopupTip, {std::any(isAuto)});
}

void XmasNoticeController::PrivateAwake() {
  // The children must be found first, because the panel and both hooks below read the references
  // this call fills.
  view_.FindChildren(transform(), true);
  panel_ = view_.Panel;
  Hook(view_.CloseButton.Get(), [this] { OnCloseClick(); });
  Hook(view_.PlayButton.Get(), [this] { OnPlayClick(); });
}

void XmasNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  // Starting at 0 makes the first Update fill in the timer text at once instead of a second later.
  timer_ = 0;
  TweenOpenPanel();
  // The pointer form of any_cast gives null for another type instead of throwing, so a missing or
  // mistyped argument counts as not automatic.
  const bool* isAuto = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
  // A notice that closed itself for a reward state is not reported as shown.
  if (!Refresh()) return;
  // Refresh has just set the state tested here. Bell reports to the bell phase; the other states
  // that get this far report to snow.
  if (activityState_ == State::Bell) XmasBellActivityBI::ShowNotice(isAuto && *isAuto);
  else XmasSnowActivityBI::ShowNotice(isAuto && *isAuto);
}

bool XmasNoticeController::Refresh() {
  // Type and state are kept as members because OnPlayClick picks its target from the type and
  // Update compares the state.
  activityType_ = XmasActivityModelHelper::CurrentActivityType();
  activityState_ = XmasActivityModelHelper::CurrentState();
  if (activityState_ == State::RewardSnow || activityState_ == State::RewardBell) {
    CloseDestroyed();
    return false;
  }
  const bool snowLook = activityType_ == static_cast<int>(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW);
  const bool waiting = activityState_ == State::SnowCompletedButBellNotStart;
  const bool snowTimer = activityState_ == State::Snow || activityState_ == State::SnowNotCompletedAndBellStart;
  for (size_t stage = 0; stage < view_.Stage.size(); ++stage) {
    // Exactly one stage is lit. With snowLook true, stage 0 gives true == true and stage 1 gives
    // false == true; with it false, the results swap.
    const bool lit = (stage == 0) == snowLook;
    ShowNode(view_.Stage[stage].__EnabledStateTransform.Get(), lit);
    ShowNode(view_.Stage[stage].__NormalStateTransform.Get(), lit);
    ShowNode(view_.Stage[stage].__DisabledStateTransform.Get(), !lit);
  }
  const bool bellTexts = activityState_ == State::Bell;
  SetTextOf(view_.Text1.Get(),
            Localized(bellTexts ? "&key.UI_Xmas_2019_notice2_desc1" : "&key.UI_Xmas_2019_notice_desc1"));
  SetTextOf(view_.Text2.Get(),
            Localized(bellTexts ? "&key.UI_Xmas_2019_notice2_desc2" : "&key.UI_Xmas_2019_notice_desc2"));
  ShowNode(view_.ToLine.Get(), waiting);
  // While snow is done and bell has not begun there is nothing to play, so the disabled button
  // takes the place of the play button.
  ShowNode(view_.PlayButton.Get(), !waiting);
  ShowNode(view_.DisabledButton.Get(), waiting);
  const bool tip = waiting || snowTimer;
  ShowNode(view_.TimerTip.Get(), tip);
  if (tip)
    SetTextOf(view_.TimerTipDescription.Get(),
              Localized(waiting ? "&key.UI_Xmas_notice_time_state1" : "&key.UI_Xmas_notice_time_state2"));
  // In the two snow states the tip shows its description alone. The countdown text belongs to the
  // waiting state, and in the bell state the whole tip is hidden above.
  ShowNode(view_.TimerTipText.Get(), !snowTimer);
  if (waiting)
    SetTextOf(view_.TimerTipText.Get(), XmasActivityModelHelper::GetLeftTimeStr(State::SnowCompletedButBellNotStart));
  return true;
}

void XmasNoticeController::Update() {
  if (closing_) return;
  timer_ -= engine::Time::DeltaTime();
  if (timer_ > 0) return;
  // The timer is set back to 1 rather than increased by 1, so one long frame causes a single
  // refresh and not a burst of catch-up ones.
  timer_ = 1;
  SetTextOf(view_.TimerText.Get(), Bell().GetActivityLeftTimeString());
  // The layout is rebuilt only on a change of state. If Refresh closed the window, the texts below
  // must not be touched.
  if (XmasActivityModelHelper::CurrentState() != activityState_ && !Refresh()) return;
  if (engine::Text* text = view_.TimerTipText.Get(); text && text->gameObject()->ActiveSelf())
    text->SetText(XmasActivityModelHelper::GetLeftTimeStr(State::SnowCompletedButBellNotStart));
}

void XmasNoticeController::OnPlayClick() {
  const bool snow = activityType_ == static_cast<int>(ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW);
  // The callback captures a copy of the flag instead of this, so it does not depend on the window
  // once that is closed. Outside the world scene the click does no more than close the notice.
  CloseDestroyed([snow] {
    if (!SceneFsm::InWorld()) return;
    if (snow) {
      RestaurantUtils::FindLevelNewest();
      XmasSnowActivityBI::ClickPlay("promotion");
      return;
    }
    XmasBellActivityBI::ClickNoticePlay();
    XmasBellActivityBI::ShowMain(false, "lobby");
    XmasActivityModelHelper::EnterBellActivity();
  });
}

XmasDoubleRewardNoticeController* XmasDoubleRewardNoticeController::Open() {
  // The report goes out before the window is requested, so it does not depend on what OpenWindow
  // returns.
  XmasSnowActivityBI::ShowNotice(false);
  return UIManager::Instance()->OpenWindow<XmasDoubleRewardNoticeController>(Snow().GetResFolder() + "/" + kName,
                                                                             UIWindowType::PopupTip);
}

void XmasDoubleRewardNoticeController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  panel_ = view_.Panel;
  Hook(view_.PlayButton.Get(), [this] { CloseDestroyed(); });
}

void XmasDoubleRewardNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  TweenOpenPanel();
}

void InstallXmasNotices() {
  auto& w = XmasWindows::Instance();
  // The hook returns nothing, so code that needs the window pointer has to call Open itself.
  w.openNotice = [](bool isAuto) { XmasNoticeController::Open(isAuto); };
  w.openDoubleRewardNotice = [] { XmasDoubleRewardNoticeController::Open(); };
}

}  // namespace Corvane
