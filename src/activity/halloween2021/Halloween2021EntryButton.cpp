/*
 * Drives the lobby side of a timed event: a list button with a countdown and a reward dot, two
 * pop-up notices while the event runs and one once it ends. The static helper decides what may
 * appear by combining the event model's state with the battle pass's, and holds back repeats
 * through flags kept in that model. The button polls about once a second, while the two running
 * notices also listen on the event bus and may hand over to each other. Views bind node paths in
 * their constructors, so an owner calls FindChildren before it wires buttons or reads nodes.
 */
#include "activity/halloween2021/Halloween2021EntryButton.h"

#include <memory>

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Buildings.h"
#include "activity/halloween2021/Halloween2021ConfigManager.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021HubWindows.h"
#include "activity/halloween2021/Halloween2021LevelWindows.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloween2021/Halloween2021PassGuide.h"
#include "activity/halloween2021/Halloween2021SceneViews.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/ui/LayoutUnder.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/CommonUtilsDeferred.h"
#include "app/CommonUtilsTweenWork.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/views/MainUIView.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021ButtonController, Halloween2021ButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021NoticeController, Halloween2021NoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021DoubleCatchUpController, Halloween2021DoubleCatchUpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021ActivityEndsController, Halloween2021ActivityEndsController);

namespace Corvane {

namespace {

using namespace easter2020ui;
// Both shorthands dereference a singleton pointer, so the two models must exist before the button,
// a notice or a helper check runs.
Halloween2021Model& M() { return Halloween2021Helper::_activityModel(); }
CommonBattlePassActivityModel& Pass() { return *CommonBattlePassActivityModel::Instance(); }

constexpr float kLackTipSeconds = 1.5f;
constexpr const char* kTipsGroup = "Root/__TipsGroup";
constexpr const char* kProgressBarState = "BattlePassButton_appear";

// Takes the animator reference by value, so the routine keeps its own copy across the waits. The
// reference is tested after the first wait because the button may be gone by then. The token reset
// does not depend on that test: it comes 3 s after the start (1 + 2) whether or not the animation
// played.
engine::Routine ProgressBarAnim(engine::Ref<engine::Animator> animator) {
  co_await engine::WaitForSeconds{1};
  if (animator) animator->Play(kProgressBarState);
  co_await engine::WaitForSeconds{2};
  M().ResetCurLvRewardNum();
}

}  // namespace

// ---- helper ------------------------------------------------------------------------------------

IMainUIScrollListButton* Halloween2021Helper::CreateButton(engine::Transform* parent) {
  return IsCanCreateButton() ? Halloween2021ButtonController::CreateButton(parent) : nullptr;
}

// While the event runs, the pass must be open too. In the reward period the button is kept only as
// long as the pass has something to claim, so claiming the last reward also removes the reason for
// the button.
bool Halloween2021Helper::IsCanCreateButton() {
  if (M().IsActivityOpened() && Pass().IsActivityOpened()) return true;
  if (M().IsActivityInReward()) return Pass().IsHasReward();
  return false;
}

void Halloween2021Helper::ClaimAllPassRewards() {
  if (Pass().IsHasReward()) Pass().GetAllRewards();
}

// The order matters: CheckCatchUpNotice sets both flags and returns true, so the short circuit
// keeps CheckNoticeOpen from running in the same check. In the reward period the rewards are
// claimed here only if the end notice opened; a later check returns false and claims nothing.
bool Halloween2021Helper::CheckActNotice() {
  if (M().IsActivityOpened() && Pass().IsActivityOpened()) return CheckCatchUpNotice() || CheckNoticeOpen();
  if (M().IsActivityInReward() && ActEndsNotice()) {
    ClaimAllPassRewards();
    return true;
  }
  return false;
}

// Marks the opening notice as shown as well, so a queue check after this one does not bring it up
// behind the lucky-days notice. The flags are set before the window opens.
bool Halloween2021Helper::CheckCatchUpNotice() {
  if (!M().luckyDaysActived() || M().PopedChaseUI) return false;
  M().PopedChaseUI = true;
  M().PopedNoticeUI = true;
  Halloween2021DoubleCatchUpController::Open(true);
  return true;
}

// Also sets the lucky-days flag. If lucky days begin later, the queue therefore stays quiet, and
// the switch is made by the open notice itself in OnLuckyDaysChanged, which clears that flag
// first.
bool Halloween2021Helper::CheckNoticeOpen() {
  if (!M().IsActivityOpened() || M().PopedNoticeUI) return false;
  M().PopedChaseUI = true;
  M().PopedNoticeUI = true;
  Halloween2021NoticeController::Open(true, true);
  return true;
}

// Accepts state 3 as well as the reward period, so a player who missed the latter can still get
// the notice. The PopedRewardUI flag is stored before the window opens: a first call returns true,
// and a second returns false while the flag stands.
bool Halloween2021Helper::ActEndsNotice() {
  const bool ended = M().IsActivityInReward() || M().state() == 3;
  if (!ended || !M().JoinedGame() || M().PopedRewardUI()) return false;
  M().PopedRewardUI(true);
  Halloween2021ActivityEndsController::Open(true);
  return true;
}

// Does nothing outside states 2 and 3. Unlike CheckActNotice, it ignores the result of
// ActEndsNotice, so the rewards are claimed even when the notice was shown before or the player
// never joined.
void Halloween2021Helper::CheckShowActivityEndNoticeWhenActivityStateChangeOrActivityTokenChange() {
  if (M().state() != 2 && M().state() != 3) return;
  ActEndsNotice();
  Halloween2021GuideController::Instance().HideGuide();
  ClaimAllPassRewards();
}

void Halloween2021Helper::CloseNoticeUI() {
  if (UIManager::Instance()->Cached(Halloween2021NoticeController::kLayout))
    UIManager::Instance()->CloseWindow(Halloween2021NoticeController::kLayout, true, false);
}

engine::GameObject* Halloween2021Helper::ShowLackDecorationCoinTips(CBuilding& building) {
  using View = Halloween2021SceneBuildingBubbleTipsView;
  engine::GameObject* tip = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(View::AssetPath);
  if (!tip) {
    engine::Debug::LogError(std::string("Halloween2021 tips: the layout does not load: ") + View::AssetPath);
    return nullptr;
  }
  View view;
  view.FindChildren(tip->transform(), true);
  if (view.__TopTextTextMesh)
    view.__TopTextTextMesh->SetText(LocalizationManager::Instance().GetLocalizedString(Halloween2021Define::KEY_LACK_COIN));
  // A building without a config row shows a price of 0.
  if (view.__ValueTextTextMesh) view.__ValueTextTextMesh->SetText(std::to_string(building.Cfg ? building.Cfg->Price() : 0));
  // Without a tips group the tip stays unparented, but it still gets its text and its timed
  // removal below.
  if (engine::Transform* group = building.BubbleContrlView.__TipsGroupTransform.Get())
    CommonUtils::AddUIChild(group, tip->rectTransform());
  else
    engine::Debug::LogWarning("Halloween2021 tips: building " + std::to_string(building.Id()) + " has no " + kTipsGroup);
  // The delayed call holds a reference, not the raw pointer, because the tip can be destroyed
  // sooner, for example together with its parent. The pointer returned to the caller is good for
  // 1.5 s at most, so it should not be stored.
  engine::Ref<engine::GameObject> ref(tip);
  CommonUtils::DelayedCall(
      kLackTipSeconds,
      [ref] {
        if (ref) engine::Destroy(ref.Get());
      },
      true);
  return tip;
}

std::optional<std::string> Halloween2021Helper::GetSingleRewardSpriteName(int rewardId) {
  const auto& icons = Halloween2021ConfigManager::Instance().RewardIconDict;
  auto it = icons.find(rewardId);
  // An id missing from the table and an id with a null row give the same result, so callers need
  // one check.
  if (it == icons.end() || !it->second) return std::nullopt;
  return it->second->Img();
}

Halloween2021Model& Halloween2021Helper::_activityModel() { return *Halloween2021Model::Instance(); }

void Halloween2021Helper::EnterGameScene() {
  // A tap (the button, a notice's play): not an automatic entry.
  if (const auto& enter = Halloween2021HubWindows::Instance().enterScene) enter(false);
  else engine::WarnSeamUnfilled("Halloween2021HubWindows::enterScene", "the decoration scene does not open");
}

// ---- lobby button ------------------------------------------------------------------------------

Halloween2021ButtonController* Halloween2021ButtonController::CreateButton(engine::Transform* parent) {
  if (!parent) return nullptr;
  return activityui::MakeUnder<Halloween2021ButtonController>(
      parent->gameObject(), kLayout, std::string("Halloween2021Button: the layout does not load: ") + kLayout);
}

std::string Halloween2021ButtonController::Key() { return M().ActivityId; }

// FindChildren has to come first, since WireButton and both refreshes read the nodes it fills.
// Refreshing here gives the button its text and dot before the first Update.
void Halloween2021ButtonController::Awake() {
  _view.FindChildren(transform(), true);
  engine::Ref<Halloween2021ButtonController> self(this);
  WireButton(_view.RootButton.Get(), [self] {
    if (self) self->OnClick();
  });
  Refresh();
  RefreshReminder();
  M().ResetCurLvRewardNum();
  Halloween2021ActivityBI::ShowButton();
}

void Halloween2021ButtonController::Start() { Halloween2021MainUIQuickStartButtonController::CreateButton(); }

void Halloween2021ButtonController::PlayeProgressBarAnim() {
  StartRoutine(ProgressBarAnim(_view.Animator));
}

// The timer starts at 0, so the first Update refreshes at once. It is then set to 1 rather than
// increased by 1, so the overshoot is dropped: with 0.4 s frames it goes 0.6, 0.2, -0.2 and
// refreshes after 1.2 s.
void Halloween2021ButtonController::Update() {
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  Refresh();
  RefreshReminder();
}

// Only ever hides the button; nothing here turns it on again. In the reward period with nothing
// left to claim it hides the object and still goes on to write the time text.
void Halloween2021ButtonController::Refresh() {
  const auto s = Halloween2021Helper::CurrentState();
  if (s == Halloween2021Helper::ActivityState::Reward && !Halloween2021Helper::IsCanCreateButton())
    gameObject()->SetActive(false);
  if (s == Halloween2021Helper::ActivityState::None) {
    // The active check makes the layout pass start once, on the change to hidden, instead of on
    // each poll. The routine runs on UIRoot because this button is switched off on the next step.
    if (gameObject()->ActiveSelf()) {
      if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(CommonUtils::SetActivityLayoutVertical());
      gameObject()->SetActive(false);
    }
    return;
  }
  SetText(_view.__TimerTextTextMesh.Get(), Halloween2021Helper::GetLeftTimeStr(s));
}

void Halloween2021ButtonController::RefreshReminder() {
  engine::GameObject* dot = _view.__ReminderTransform ? _view.__ReminderTransform->gameObject() : nullptr;
  const bool waiting = Pass().IsHasReward();
  // Touches the object only when the wanted state differs, as this is polled about every second.
  if (dot && dot->ActiveSelf() != waiting) dot->SetActive(waiting);
}

// The end notice may already have been shown, so its result is ignored and the claim follows
// regardless. Once nothing remains to claim, the next Refresh hides the button. In any other state
// a tap does nothing.
void Halloween2021ButtonController::OnClick() {
  if (M().IsActivityOpened()) {
    Halloween2021Helper::EnterGameScene();
  } else if (M().IsActivityInReward()) {
    Halloween2021Helper::ActEndsNotice();
    Halloween2021Helper::ClaimAllPassRewards();
  }
}

// ---- the running-event notices -----------------------------------------------------------------

void Halloween2021NoticeWindow::OnOpenWindow(const Args& args) {
  if (engine::Transform* root = Panel()) CommonUtils::TweenOpen(root);
  // Argument 0 tells an automatic opening from a requested one, and counts as false when absent.
  Halloween2021ActivityBI::ShowNotice(seasonalhub::Arg(args, 0, false));
  Listen(true);
}

void Halloween2021NoticeWindow::PrivateAwake() { _activityModel = &M(); }

// Safe to repeat: a call that asks for the current state returns at once, so OnCloseWindow and
// OnDestroy can both switch listening off. The bus is given this object's pointer, so listeners
// must be removed before the window dies. The HasInstance test comes before Instance() for calls
// made when no dispatcher exists.
void Halloween2021NoticeWindow::Listen(bool on) {
  if (on == listening_ || !EventDispatcher::HasInstance()) return;
  listening_ = on;
  using W = Halloween2021NoticeWindow;
  EventDispatcher* bus = EventDispatcher::Instance();
  if (on) {
    bus->AddEventListener("ACTIVITY_STATE_CHANGE", this, &W::OnStateChange);
    bus->AddEventListener(Halloween2021Define::EVENT_LUCKY_DAYS_STATE, this, &W::OnLuckyDaysState);
  } else {
    bus->RemoveEventListener("ACTIVITY_STATE_CHANGE", this, &W::OnStateChange);
    bus->RemoveEventListener(Halloween2021Define::EVENT_LUCKY_DAYS_STATE, this, &W::OnLuckyDaysState);
  }
}

void Halloween2021NoticeWindow::OnCloseWindow(bool destroy) {
  Listen(false);
  UIWindow::OnCloseWindow(destroy);
}

void Halloween2021NoticeWindow::OnDestroy() { Listen(false); }

// OnCloseClick sets closing_, so a second tap during the close neither reports nor enters the
// scene again.
void Halloween2021NoticeWindow::ConfirmAndEnter() {
  if (closing_) return;
  Halloween2021ActivityBI::ClickPlayButtonOnNotice();
  OnCloseClick();
  Halloween2021Helper::EnterGameScene();
}

// Starts at 0, so the text is filled on the first frame instead of showing the layout's own text
// for a second.
void Halloween2021NoticeWindow::Update() {
  time -= engine::Time::DeltaTime();
  if (time > 0) return;
  time = 1;
  SetText(Timer(), Countdown());
}

// An event can still arrive between the close request and the removal of the listeners; closing_
// makes both handlers ignore it.
void Halloween2021NoticeWindow::OnStateChange(BaseEvent& /*e*/) {
  if (!closing_) OnStateChanged();
}

void Halloween2021NoticeWindow::OnLuckyDaysState(BaseEvent& /*e*/) {
  if (!closing_) OnLuckyDaysChanged();
}

// The order of the list is a contract: the base window reads index 0, and OnOpenWindow below reads
// index 1.
Halloween2021NoticeController* Halloween2021NoticeController::Open(bool isAuto, bool actOpened) {
  return UIManager::Instance()->OpenWindow<Halloween2021NoticeController>(kLayout, UIWindowType::PopupTip,
                                                                          {isAuto, actOpened});
}

void Halloween2021NoticeController::PrivateAwake() {
  Halloween2021NoticeWindow::PrivateAwake();
  view_.FindChildren(transform(), true);
  engine::Ref<Halloween2021NoticeController> self(this);
  WireButton(view_.CloseButtonButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
  WireButton(view_.PlayButtonButton.Get(), [self] {
    if (self) self->OnConfirmClick();
  });
  AudioManager::PlaySound(Halloween2021Define::SFX_HALLOWEEN_NOTICE_POP);
}

// Stores the flag that Countdown uses to choose between the event's time left and the reward
// period's; a missing argument means the event is running.
void Halloween2021NoticeController::OnOpenWindow(const Args& args) {
  actOpened = seasonalhub::Arg(args, 1, true);
  Halloween2021NoticeWindow::OnOpenWindow(args);
}

std::string Halloween2021NoticeController::Countdown() const {
  return actOpened ? Model().GetActivityLeftTimeString() : Model().GetActivityRewardLeftTimeString();
}

// closing_ is not cleared again, so one instance closes once, whether by tap, state change or
// hand-over.
void Halloween2021NoticeController::OnCloseClick() {
  if (closing_) return;
  closing_ = true;
  CloseWindowWithinUIMgr(true, false);
}

void Halloween2021NoticeController::OnConfirmClick() { ConfirmAndEnter(); }

void Halloween2021NoticeController::OnLuckyDaysChanged() {
  if (!M().IsActivityOpened() || !M().luckyDaysActived()) return;
  OnCloseClick();
  // CheckNoticeOpen set this flag when it opened the present notice. Left set, it would make
  // CheckCatchUpNotice return false, and the player would see this notice close with nothing in
  // its place.
  M().PopedChaseUI = false;
  Halloween2021Helper::CheckCatchUpNotice();
}

Halloween2021DoubleCatchUpController* Halloween2021DoubleCatchUpController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<Halloween2021DoubleCatchUpController>(kLayout, UIWindowType::PopupTip,
                                                                                 {isAuto});
}

void Halloween2021DoubleCatchUpController::PrivateAwake() {
  Halloween2021NoticeWindow::PrivateAwake();
  view_.FindChildren(transform(), true);
  engine::Ref<Halloween2021DoubleCatchUpController> self(this);
  WireButton(view_.CloseButtonButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
  WireButton(view_.BuyButtonButton.Get(), [self] {
    if (self) self->OnConfirmBtnClick();
  });
}

std::string Halloween2021DoubleCatchUpController::Countdown() const {
  return Model().GetLuckyDaysLastTimeString();
}

void Halloween2021DoubleCatchUpController::OnCloseClick() {
  if (closing_) return;
  closing_ = true;
  AudioManager::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
}

void Halloween2021DoubleCatchUpController::OnConfirmBtnClick() { ConfirmAndEnter(); }

// The reverse of the opening notice's handler: it reacts only when lucky days are over and the
// event still runs, so a signal that they are active leaves the window open.
void Halloween2021DoubleCatchUpController::OnLuckyDaysChanged() {
  if (!M().IsActivityOpened() || M().luckyDaysActived()) return;
  OnCloseClick();
  Halloween2021Helper::CheckNoticeOpen();
}

// ---- the end notice ----------------------------------------------------------------------------

Halloween2021ActivityEndsController* Halloween2021ActivityEndsController::Open(bool /*isAuto*/) {
  return UIManager::Instance()->OpenWindow<Halloween2021ActivityEndsController>(kLayout, UIWindowType::Normal);
}

// This window takes no part in the shared notice base: it has no countdown and no bus listeners,
// so it stays until one of its two buttons is tapped.
void Halloween2021ActivityEndsController::PrivateAwake() {
  engine::Ref<Halloween2021ActivityEndsController> self(this);
  // Captures nothing, so it can run after the window has been told to close. Both buttons close
  // first and dispatch afterwards, so listeners to the game's end are called once the close has
  // been requested.
  auto gameEnd = [] {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(Halloween2021Define::EVENT_GAME_END));
  };
  view_.FindChildren(transform(), true);
  WireButton(view_.CloseButtonButton.Get(), [self, gameEnd] {
    if (!self) return;
    self->CloseWindowWithinUIMgr(true, false);
    Halloween2021ActivityBI::ClickPlayButtonOnNotice();
    gameEnd();
  });
  WireButton(view_.ConfirmButtonButton.Get(), [self, gameEnd] {
    if (!self) return;
    Halloween2021ActivityBI::ClickPlayButtonOnNotice();
    self->CloseWindowWithinUIMgr(true, false);
    gameEnd();
  });
}

// ---- the views ---------------------------------------------------------------------------------

void Halloween2021PopupView::BindClose(const std::string& path) {
  Bind(path, CloseButtonTransform, CloseButtonButton);
}

// The group must end with a slash, because names are appended directly:
// "Root/MainGroup/InteractiveGroup/" gives "Root/MainGroup/InteractiveGroup/CloseButton".
void Halloween2021BuyPopupView::BindCloseTimerBuy(const std::string& group) {
  BindClose(group + "CloseButton");
  BindTimer(group + "TimerGroup/__TimerText");
  Bind(group + "BuyButton", BuyButtonTransform, BuyButtonButton);
  BindText(group + "BuyButton/__PriceText", __PriceTextTransform, __PriceTextRectTransform, __PriceTextTextMesh);
}

Halloween2021NoticeView::Halloween2021NoticeView() {
  // Panel() returns this node for the opening tween; without the binding the window would open
  // with no tween.
  Bind("Root", RootTransform);
  BindTimer("Root/BGGroup/TimerGroup/__TimerText");
  Bind("Root/BottomGroup/PlayButton", PlayButtonTransform, PlayButtonButton);
  BindClose("Root/CloseButton");
}

Halloween2021DoubleCatchUpView::Halloween2021DoubleCatchUpView() {
  Bind("Root", RootTransform);
  BindCloseTimerBuy("Root/MainGroup/InteractiveGroup/");
}

Halloween2021ActivityEndsView::Halloween2021ActivityEndsView() {
  BindClose("Root/CloseButton");
  // The layout's node is called PlayButton, while the code knows it as the confirm button;
  // renaming one does not affect the other, but the path must match the layout.
  Bind("Root/BottomGroup/PlayButton", ConfirmButtonTransform, ConfirmButtonButton);
}

Halloween2021TimerButtonView::Halloween2021TimerButtonView(bool animated) {
  if (animated) Bind("", Animator);
  Bind("Root", RootTransform, RootButton);
  const std::string timer = "Root/TimerGroup/__TimerText";
  Bind(timer, __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
}

// Passes true because PlayeProgressBarAnim needs the animator. With false the reference would stay
// unbound, and the routine would skip the animation yet still reset the tokens.
Halloween2021ButtonView::Halloween2021ButtonView() : Halloween2021TimerButtonView(true) {
  Bind("Root/__Reminder", __ReminderTransform, __ReminderRectTransform);
}

}  // namespace Corvane
