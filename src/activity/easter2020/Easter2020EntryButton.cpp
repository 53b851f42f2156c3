/*
 * Puts the event's entry button in the lobby, opens its two notice windows and animates the
 * floating egg counter. The button and the notices lead to the main window, while the event state
 * decides whether the button exists, what its timer shows and when it hides itself. Views bind
 * layout children by path, and the controllers fill them on awake and then wire the clicks. The
 * counter works apart from these: Init hands it its numbers, and an animation event, registered by
 * InstallEaster2020EntryButton, starts the count.
 */
#include "activity/easter2020/Easter2020EntryButton.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <utility>

#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "activity/seasonal/SeasonalHubListButton.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/ui/LayoutUnder.h"
#include "app/AudioManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Graphic.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/UIManager.h"
#include "ui/widgets/RedPointController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020ButtonController, Easter2020ButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020NoticeController, Easter2020NoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020DoubleRewardNoticeController, Easter2020DoubleRewardNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020FloatingObjectAnimator, Easter2020FloatingObjectAnimator);

namespace Corvane {

namespace {

using namespace easter2020ui;
using State = Easter2020ActivityModelHelper::ActivityState;

Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }
// Gives the event's state, not a time. It is asked again on every call, so a button or window that
// stays up notices when the event moves on.
State Now() { return Easter2020ActivityModelHelper::CurrentState(); }
using easter2020windows::Path;
using easter2020windows::Popup;
using seasonal::ShowGuideLater;

}  // namespace

// ---- views ----------------------------------------------------------------------------------

Easter2020ButtonView::Easter2020ButtonView() {
  // The empty path binds the layout's root object itself. One Bind can fill several references,
  // each with a different component of the same child.
  Bind("", RectTransform, Animation);
  Bind("Root", Root, RootButton);
  // The space at the end of this path is part of the child's name; trimming it would look for
  // another child.
  Bind("Root/TimerGroup/__TimerText ", TimerTextRect, TimerText);
  Bind("Root/__Reminder", Reminder, ReminderRect);
}

Easter2020NoticeView::Easter2020NoticeView() {
  Bind("ROOT", ROOT, ROOTImage);
  Bind("ROOT/TopGroup/__close", closeButton, closeImage);
  Bind("ROOT/TimerGroup/UIBG/__TimerText", TimerText);
  Bind("ROOT/BottomGroup/PlayButton", PlayButton);
}

Easter2020DoubleRewardNoticeView::Easter2020DoubleRewardNoticeView() {
  Bind("ROOT", ROOT, ROOTImage);
  Bind("ROOT/BG/Image/__MultipleText", MultipleText);
  Bind("ROOT/UI_BOTTOM/ConfirmButton", ConfirmButton);
}

Easter2020FloatingObjectView::Easter2020FloatingObjectView() {
  Bind("XmasFloatingObject", XmasFloatingObject);
  Bind("XmasFloatingObject/BgImage/__IconImage", IconImage);
  Bind("XmasFloatingObject/BgImage/__IconImage/__ShowTipNode", ShowTipNode);
  Bind("XmasFloatingObject/QuantityGroup/__QuantityText", QuantityText);
}

EasterLoadingView::EasterLoadingView() {
  Bind("", RectTransform, Animation);
}

// ---- entry button ------------------------------------------------------------------------------

Easter2020ButtonController* Easter2020ActivityModelHelper::CreateButton(engine::Transform* parent) {
  if (CurrentState() == State::None || NothingHappenedInRewardTime()) return nullptr;
  return Easter2020ButtonController::CreateButton(parent);
}

Easter2020ButtonController* Easter2020ButtonController::CreateButton(engine::Transform* parent) {
  // Repeats the helper's state checks and adds the null parent, so a direct call is held to the
  // same conditions.
  if (!parent || Now() == State::None || Easter2020ActivityModelHelper::NothingHappenedInRewardTime()) return nullptr;
  return activityui::MakeUnder<Easter2020ButtonController>(parent->gameObject(),
                                                           "UI/" + M().GetResFolder() + "/Easter2020Button",
                                                           "Easter2020Button: the layout does not load");
}

void Easter2020ButtonController::Awake() {
  _view.FindChildren(transform(), false);
  // Callbacks hold a Ref instead of a raw this and test it first, because a click or guide step
  // can arrive after the button is destroyed.
  engine::Ref<Easter2020ButtonController> self = this;
  WireButton(_view.RootButton.Get(), [self] {
    if (self) self->OnClick();
  });
  // Fills the timer at once, without waiting for the first tick in Update.
  Refresh();
  if (_view.Reminder) {
    _view.Reminder->SetActive(true);
    _view.Reminder->GetOrAddComponent<RedPointController>()->SetData(kReminderKey);
  }
}

void Easter2020ButtonController::Start() {
  M().UpdateRemind();
  TryShowGuide();
}

// True means the guide was scheduled, not that it is already visible. It needs the Open state and
// an unfinished enter guide; the guide's callback runs the same OnClick as a tap on the button.
bool Easter2020ButtonController::TryShowGuide() {
  if (Now() != State::Open || WorldGuideManager::Instance()->IsFinished(Easter2020Guides::kEnter)) return false;
  engine::Ref<Easter2020ButtonController> self = this;
  StartRoutine(ShowGuideLater(Easter2020Guides::kEnter, _view.Root, [self] {
    if (self) self->OnClick();
  }));
  return true;
}

void Easter2020ButtonController::Update() {
  // Runs every frame, ahead of the one-second gate, but writes only while the flag is unset.
  // Without a record nothing is marked.
  if (auto r = M().GetStorage(); r && !r->OpenedWindow()) r->OpenedWindow = true;
  // Counts down in unscaled time, so a paused or slowed game does not hold up the timer. The reset
  // drops any overshoot: 0.01 left and a 0.03 frame gives -0.02, then a full second again.
  _timer -= engine::Time::UnscaledDeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  Refresh();
}

void Easter2020ButtonController::Refresh() {
  if (Now() != State::None) {
    // The flag keeps the one-second refreshes from reporting the button again.
    if (!SendedBi) {
      Easter2020ActivityBI::ShowButton();
      SendedBi = true;
    }
    SetText(_view.TimerText.Get(), Easter2020ActivityModelHelper::GetLeftTimeStr(State::None));
  } else if (gameObject()->ActiveSelf()) {
    // Once the state is None the button hides itself, and nothing in this class shows it again.
    gameObject()->SetActive(false);
  }
}

void Easter2020ButtonController::OnClick() { Easter2020MainUIController::Open("lobby"); }

// ---- notices -----------------------------------------------------------------------------------

void Easter2020NoticeController::Open(bool isAuto) {
  UIManager::Instance()->OpenWindow<Easter2020NoticeController>(Path("Easter2020Notice"), UIWindowType::PopupTip,
                                                                {std::any(isAuto)});
}

void Easter2020NoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<Easter2020NoticeController> self = this;
  WireButton(_view.closeButton.Get(), [self] {
    if (self) self->OnClose();
  });
  WireButton(_view.PlayButton.Get(), [self] {
    if (self) self->OnPlay();
  });
  SetText(_view.TimerText.Get(), Easter2020ActivityModelHelper::GetLeftTimeStr(State::None));
}

void Easter2020NoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(_view.ROOT.Get());
  // Argument 0 is the isAuto that Open packed as a bool; a window opened without arguments counts
  // as not automatic.
  Easter2020ActivityBI::ShowNotice(seasonalhub::Arg(args, 0, false));
}

void Easter2020NoticeController::Update() {
  _timer -= engine::Time::UnscaledDeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  // Only the text is refreshed here; the notice does not close itself when the event's state
  // changes.
  SetText(_view.TimerText.Get(), Easter2020ActivityModelHelper::GetLeftTimeStr(State::None));
}

void Easter2020NoticeController::OnClose() { TweenCloseThen(this, _view.ROOT.Get()); }

void Easter2020NoticeController::OnPlay() {
  // The main window is opened from the close callback, which captures nothing and so does not
  // depend on this notice still existing.
  TweenCloseThen(this, _view.ROOT.Get(), [] { Easter2020MainUIController::Open("lobby"); });
}

void Easter2020DoubleRewardNoticeController::Open() {
  // Reported as not automatic, and before the popup is requested, unlike the other notice, which
  // reports from OnOpenWindow.
  Easter2020ActivityBI::ShowNotice(false);
  Popup<Easter2020DoubleRewardNoticeController>("Easter2020DoubleRewardNotice");
}

void Easter2020DoubleRewardNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<Easter2020DoubleRewardNoticeController> self = this;
  WireButton(_view.ConfirmButton.Get(), [self] {
    if (self) self->OnPlay();
  });
}

void Easter2020DoubleRewardNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(_view.ROOT.Get());
}

void Easter2020DoubleRewardNoticeController::OnPlay() {
  TweenCloseThen(this, _view.ROOT.Get(), [] { Easter2020MainUIController::Open("lobby"); });
}

// ---- floating egg counter's count ----------------------------------------------------------------

void Easter2020FloatingObjectAnimator::Init(engine::Text* txt, int cur, int target, int max, bool delay,
                                            engine::GameObject* show_tip_node) {
  // Only stores the values, so it has to run before the animation event fires. A null
  // show_tip_node means no tip after the count.
  _txt = txt;
  _cur = cur;
  _target = target;
  _max = max;
  _delay = delay;
  _show_tip_node = show_tip_node;
}

void Easter2020FloatingObjectAnimator::OnAnimationShowNumber() {
  SetText(_txt.Get(), std::to_string(_cur) + "/" + std::to_string(_max));
  engine::Ref<Easter2020FloatingObjectAnimator> self = this;
  // The Ref is passed as a parameter because a coroutine keeps its parameters in its own frame,
  // while captures would die with this temporary lambda.
  StartRoutine([](engine::Ref<Easter2020FloatingObjectAnimator> me) -> engine::Routine {
    co_await engine::WaitForSecondsRealtime{me->_delay ? 1.0 : 0.5};
    // The start is fixed before the loop, since _cur is overwritten on every frame and counting
    // from it would compound the steps.
    const int from = me ? me->_cur : 0;
    float t = 0;
    while (me) {
      co_await engine::NextFrame{};
      if (!me) co_return;
      t += engine::Time::UnscaledDeltaTime();
      const float share = std::min(1.0f, t / kCountSeconds);
      // The cast drops the fraction: from 3 to 7 at share 0.6 adds 2 of 2.4 and shows 5. The share
      // is capped at 1, so the last step lands exactly on the target, counting up or down.
      me->_cur = from + static_cast<int>(static_cast<float>(me->_target - from) * share);
      SetText(me->_txt.Get(), std::to_string(me->_cur) + "/" + std::to_string(me->_max));
      if (share >= 1.0f) break;
    }
    // Reached after the full count or when the component is gone, hence the new test. The numbers
    // are not compared with _max; passing a tip node is what asks for the tip.
    if (me && me->_show_tip_node) ShowTip(me->_show_tip_node.Get(), "&key.UI_Easter_2020_finish_notice");
  }(self));
}

void InstallEaster2020EntryButton() {
  // The static initializer runs once, so calling this again does not register the event twice. The
  // registered name must match the one the animation clip fires.
  static const bool events = [] {
    engine::AnimationEvents::Register<Easter2020FloatingObjectAnimator>(
        "OnAnimationShowNumber", &Easter2020FloatingObjectAnimator::OnAnimationShowNumber);
    return true;
  }();
  (void)events;
}

}  // namespace Corvane
