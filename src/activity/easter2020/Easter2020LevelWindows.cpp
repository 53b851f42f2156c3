/*
 * Runs the windows that end an event level (won, lost and retry) for any event that describes
 * itself in an EventLevelWindowsSetup of layouts, text keys and callbacks. The shared controllers
 * draw their event texts and ways out from that setup, and Easter supplies one static setup plus
 * controllers of its own on top of them. The lost and retry windows are opened first and get their
 * setup and level from Init afterwards; from then on they lead to each other on the same level.
 * The ways back to the lobby meet in LeaveToLobby, which leaves its marks in ClientMgr before the
 * world is entered.
 */
#include "activity/easter2020/Easter2020LevelWindows.h"

#include <algorithm>
#include <any>
#include <memory>
#include <utility>

#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020CellBinds.h"
#include "activity/easter2020/Easter2020LevelBoosts.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020PauseWindow.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020Hud.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalLevelWindows.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "analytics/GameBIManager.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/helpers/GameHelper.h"
#include "level/ui/LevelCompletedSeams.h"
#include "ui/Notice3Controller.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"
#include "world/UiLoadingController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::EventLevelCompletedController, EventLevelCompletedController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::EventLevelFailedController, EventLevelFailedController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::EventLevelRetryController, EventLevelRetryController);
// The Easter layouts open with these controllers by name too.
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020LevelCompletedUIController, Easter2020LevelCompletedUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020LevelFailedUIController, Easter2020LevelFailedUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020LevelRetryController, Easter2020LevelRetryController);

namespace Corvane {

namespace {

using namespace easter2020ui;

// Returns a reference, so the model instance has to exist by the time a caller runs, the setup's
// callbacks included.
Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }

using seasonal::LevelTitle;
using seasonal::ReportResult;

// Opens the other of the failed and retry windows on the same level:
// Easter's own by name for its setup, else the shared one.
template <class EasterWindow, class SharedWindow>
void OpenOther(const EventLevelWindowsSetup* setup, LevelCollection* level) {
  // The test compares addresses: Setup() returns one static object, and the windows keep a pointer
  // to it. A copy of Easter's setup would therefore take the shared branch. With a null setup
  // nothing opens.
  if (setup == &Easter2020LevelWindows::Setup()) EasterWindow::Open(level);
  else if (setup) SharedWindow::Open(*setup, level);
}

}  // namespace

// Shows nothing itself: it only raises the state for the return to the choose scene. When the ad
// service declines, the state is left as it was.
void EventLevelWindowsSetup::AskReturnInterstitial() {
  ILevelAds& ads = LevelUiServices::Ads();
  if (ads.ShouldShowInterstitial(InterstitialEnumeration::E_ReturnChooseScene, true))
    ads.SetReturnChooseSceneState(true);
}

// interstitialAsked is true when the caller has already made the ad request, so that it is not
// made twice. A win leaves the last-level flag alone; only a loss writes it, as false.
// BeforeEnterWorld comes last, so the flags, the request to reopen the main window and the loading
// layout are all in place when the way back starts.
void EventLevelWindowsSetup::LeaveToLobby(bool success, bool eventLoading, bool interstitialAsked) const {
  const EventLevelWindowsSetup& setup = *this;
  if (!interstitialAsked) AskReturnInterstitial();
  if (!success) ClientMgr::Instance()->SetIsLastLevelSuccess(false);
  ClientMgr::Instance()->SetIsFinishLevelJustNow(true);
  if (setup.needOpenMain) setup.needOpenMain();
  // Without eventLoading, or when the setup has no loadingPath, the loading prefab is not changed
  // here.
  if (eventLoading && setup.loadingPath) UiLoadingController::SetLoadingPrefab(setup.loadingPath(), false);
  ClientMgr::Instance()->BeforeEnterWorld(::EnterWorldParm{});
}

// ---- the event's setup -----------------------------------------------------------------------

const EventLevelWindowsSetup& Easter2020LevelWindows::Setup() {
  // Built on the first call and kept for the whole run. The callbacks ask the model each time they
  // are called, so the counts stay current although the setup is const. Windows hold this object's
  // address, which is also how OpenOther recognises Easter.
  static const EventLevelWindowsSetup setup = [] {
    EventLevelWindowsSetup s;
    s.folder = Easter2020ActivityModel::kFolder;
    s.completedLayout = "Easter2020LevelCompletedUI";
    s.failedLayout = "Easter2020LevelFailedUI";
    s.startLayout = "Easter2020StartUI";
    s.pauseLayout = "Easter2020Pause";
    s.finishTextKey = "&key.UI_Easter_2020_finish_text";
    s.failedTextKey = "&key.UI_Easter_2020_failed_text";
    s.startTextKey = "&key.UI_Easter_2020_start_text";
    // Both conditions count: a multiplier that has started with the value 1 shows no badge, one
    // with the value 2 does.
    s.multiplied = [] { return M().IsMultiSnowStarted() && M().GetMultiSnow() > 1; };
    s.levelsWon = [] { return M().GetLevelCompletedCount(); };
    s.levelCount = [] { return M().GetMaxLevelCount(); };
    s.leftToNextReward = [] { return M().GetCurLevelPassLeftLevel(); };
    s.nextRewardLevels = [] { return M().GetCurLevelPass(); };
    s.needOpenMain = [] { M().NeedOpenEasterMainUI(); };
    s.loadingPath = [] { return M().GetLoadingResPath(); };
    // The openers are function slots in Easter2020Windows; while a slot is empty the callback does
    // nothing. The same holds for openNextStart below.
    s.openMain = [](const std::string& source) {
      if (auto& open = Easter2020Windows::Instance().openMain) open(source);
    };
    s.openNextStart = [] {
      if (auto& open = Easter2020Windows::Instance().openStart) open(true);
    };
    // Hands out the counter's game object, so the shared windows need not know Easter's component
    // type. Null stays null, which BeforePiggyBank turns into false.
    s.createFloating = [](engine::GameObject* parent, LevelCollection* lc, int sortingOrder,
                          bool inLevel) -> engine::GameObject* {
      auto* counter = Easter2020FloatingObjectController::Create(parent, lc, sortingOrder, inLevel);
      return counter ? counter->gameObject() : nullptr;
    };
    // Besides the appear clip, this flag brings world 1's coin pictures, the shaking retry button,
    // the end of the win streak's count and the BI event; see EventLevelFailedController::Init.
    s.failedAppear = true;
    return s;
  }();
  return setup;
}

// The result says whether the request was handled. For the first three kinds that means a window
// really opened; Exit opens none and still returns true. A kind without a case returns false.
bool Easter2020LevelWindows::Open(ActivityLevelWindow window, LevelCollection* lc) {
  const EventLevelWindowsSetup& setup = Setup();
  switch (window) {
    case ActivityLevelWindow::Completed: return Easter2020LevelCompletedUIController::Open(lc) != nullptr;
    case ActivityLevelWindow::Failed: return Easter2020LevelFailedUIController::Open(lc) != nullptr;
    case ActivityLevelWindow::Pause: return Easter2020PauseController::Open(lc) != nullptr;
    case ActivityLevelWindow::Exit:
      // Leaving asks the lobby to reopen the main window; the framework takes the way back.
      if (setup.needOpenMain) setup.needOpenMain();
      return true;
    default: return false;
  }
}

engine::GameObject* Easter2020LevelWindows::CreateLevelObject(ActivityLevelObject kind, const std::string& path,
                                                             LevelCollection* lc, engine::GameObject* parent) {
  // Only a HUD piece with a layout path is built here. Any other kind or an empty path gives null,
  // and so does a level for which Create makes no counter.
  if (kind != ActivityLevelObject::HudPiece || path.empty()) return nullptr;
  auto* counter = Easter2020GameUIController::Create(path, lc, parent);
  return counter ? counter->gameObject() : nullptr;
}

// ---- completed ---------------------------------------------------------------------------------

EventLevelCompletedController* EventLevelCompletedController::Open(const EventLevelWindowsSetup& setup,
                                                                   LevelCollection* lc) {
  // The lambda captures the parameters by reference, so OpenFor has to run it before this function
  // returns.
  return OpenFor<EventLevelCompletedController>(setup.folder + "/" + setup.completedLayout, lc,
                                                [&](EventLevelCompletedController& w) { w.Init(setup, lc); });
}

// No root is known yet, so the constructor only ties fields to node paths; FindChildren looks the
// nodes up later. A node renamed or moved in the layout needs its path changed here as well.
EventLevelCompletedController::View::View() {
  const std::string ui = "LevelCompletedUI/UI/";
  Bind(ui + "__Title", TitleText);
  Bind(ui + "Levelfloor/__DescriptionText", DescriptionText);
  Bind(ui + "close", CloseButton);
  Bind(ui + "MiddleBG/Target/TargetActivityCurrency/__Text", CurrencyText);
  Bind(ui + "MiddleBG/Target/TargetActivityCurrency/__MultipleState", MultipleState);
  // Its text comes from the layout.
  Bind(ui + "MiddleBG/Target/TargetActivityCurrency/__MultipleState/__MultipleText", MultipleText);
  Bind("LevelCompletedUI/Button/ExitButton", ExitButton);
  Bind("LevelCompletedUI/Button/NextButton", NextButton);
  Bind("ActivityGroup", ActivityGroup);
}
bool EventLevelCompletedController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void EventLevelCompletedController::PrivateAwake() {
  // The view has to be bound before the buttons are wired, because the lines below read their
  // buttons from it.
  _view.FindChildren(transform(), true);
  WireButton(_view.ExitButton.Get(), [this] { OnClickExit(); });
  WireButton(_view.NextButton.Get(), [this] { OnClickNext(); });
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
}

void EventLevelCompletedController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  CommonUtils::TweenOpen(transform());
}

void EventLevelCompletedController::Init(const EventLevelWindowsSetup& setup, LevelCollection* lc) {
  // Stored before the base's Init runs, because InitUI and BeforePiggyBank do nothing while setup_
  // is null. Only the address is kept, so the setup must outlive the window.
  setup_ = &setup;
  SeasonalLevelCompletedWindow::Init(lc);
}

// The callback runs within this same call, after the result is booked; an empty one is allowed.
void EventLevelCompletedController::SaveResult(const std::function<void()>& callback) {
  BookResult();
  if (callback) callback();
}

void EventLevelCompletedController::SetButtonsInteractable(bool on) {
  // The flag is the inverse of the argument and changes together with the three buttons: passing
  // false sets locked_ to true and disables them.
  locked_ = !on;
  for (engine::Button* button : {_view.CloseButton.Get(), _view.ExitButton.Get(), _view.NextButton.Get()})
    SetInteractable(button, on);
}

void EventLevelCompletedController::InitUI() {
  if (!setup_) return;
  ShowTitle(_view.TitleText.Get());
  // With 4 of 10 levels won the text names the levels left to the next reward; with 10 of 10 the
  // test 10 < 10 fails and the whole description is hidden. levelsWon, levelCount and multiplied
  // are called without a test, as is leftToNextReward while levels remain, so a setup for this
  // window must fill them.
  const bool more = setup_->levelsWon() < setup_->levelCount();
  SetActive(Go(_view.DescriptionText), more);
  if (more) SetText(_view.DescriptionText.Get(), Format(setup_->finishTextKey, setup_->leftToNextReward()));
  // The bells the level collected, before the multiplier; the badge tells it is running.
  LevelCollection* lc = _levelCollection;
  SetText(_view.CurrencyText.Get(), std::to_string(lc ? lc->GetCurrentActivityCount(M().ActivityType) : 0));
  SetActive(_view.MultipleState.Get(), setup_->multiplied());
  ShowWon();
  FollowUp(kLockedSeconds);
}

// Adds the floating counter under ActivityGroup and returns true only if one was made. A layout
// without that node, a setup without createFloating or a null from the callback all give false.
// The last argument marks the counter as shown in a level.
bool EventLevelCompletedController::BeforePiggyBank() {
  engine::GameObject* group = _view.ActivityGroup.Get();
  auto* canvas = gameObject()->GetComponent<engine::Canvas>();
  // One above the window's own canvas, so that the counter is drawn over it: order 5 gives 6, and
  // a window without a canvas gives 1.
  const int order = (canvas ? canvas->sortingOrder : 0) + 1;
  return group && setup_ && setup_->createFloating && setup_->createFloating(group, _levelCollection, order, true);
}

// As a win this leaves the last-level flag untouched, and it asks for the event's own loading
// layout.
void EventLevelCompletedController::LeaveWon() { setup_->LeaveToLobby(true, true); }

void EventLevelCompletedController::OpenNextStart() {
  if (setup_->openNextStart) setup_->openNextStart();
}

void EventLevelCompletedController::OnCloseClick() {
  // Taps are dropped before the sound, so an ignored tap is silent too. The main window is opened
  // without closing this one here.
  if (IgnoresTaps()) return;
  AudioManager::PlaySound("sfx_button_s");
  if (setup_->openMain) setup_->openMain("lobby");
}

// ---- failed ------------------------------------------------------------------------------------

EventLevelFailedController* EventLevelFailedController::Open(const EventLevelWindowsSetup& setup,
                                                             LevelCollection* lc) {
  auto* window = UIManager::Instance()->OpenWindow<EventLevelFailedController>(
      setup.folder + "/" + setup.failedLayout, UIWindowType::Normal);
  if (window) window->Init(setup, lc);
  return window;
}

EventLevelFailedController::View::View() {
  Bind("LevelFailedUI", LevelFailedUI);
  const std::string ui = "LevelFailedUI/ui/";
  Bind(ui + "Title", TitleText);
  Bind(ui + "close", CloseButton);
  Bind(ui + "Levelfloor/__DescriptionText", DescriptionText);
  Bind(ui + "Levelfloor/lose", Lose);
  Bind(ui + "Levelfloor/Text", FloorText);
  Bind(ui + "Levelfloor/infinite", Infinite);
  const std::string goal = ui + "MiddleBG/Target/Target1";
  Bind(goal + "/Coin", Coin);
  Bind(goal + "/Dish", Dish);
  Bind(goal + "/Praise", Praise);
  Bind(goal + "/Combocoins", Combocoins);
  Bind(goal + "/Text", Target1Text);
  // The Target2 node is bound along with its children, so that Init can hide the whole fail
  // condition in one step when the level has none.
  const std::string fail = ui + "MiddleBG/Target/Target2";
  Bind(fail, Target2);
  Bind(fail + "/Throw", Throw);
  Bind(fail + "/Scorch", Scorch);
  Bind(fail + "/Angry", Angry);
  Bind(fail + "/Lose", Target2Lose);
  Bind(fail + "/Checked", Target2Checked);
  Bind("LevelFailedUI/Button/RetryButton", RetryButton);
  Bind("LevelFailedUI/Button/ExitButton", ExitButton);
}
bool EventLevelFailedController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Starting from the creation time puts the first shake at least one kShakePeriod later, instead of
// in the first frame.
EventLevelFailedController::EventLevelFailedController() : LastUpdateTime(engine::Time::UnscaledTime()) {}

void EventLevelFailedController::BindView() {
  // Both PrivateAwake and Init come here, in either order; the flag makes the second call do
  // nothing.
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), true);
  if (_view.RetryButton) RetryButtonTS = _view.RetryButton->transform();
}

// Only retry and exit are wired in code. The close and upgrade handlers are reached by name
// through OnLayoutCall.
void EventLevelFailedController::PrivateAwake() {
  BindView();
  WireButton(_view.RetryButton.Get(), [this] { OnClickRetry(); });
  WireButton(_view.ExitButton.Get(), [this] { OnExitBtn(); });
}

void EventLevelFailedController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  // Only the LevelFailedUI node is tweened, while the completed window tweens its own transform.
  if (engine::GameObject* node = _view.LevelFailedUI.Get()) CommonUtils::TweenOpen(node->transform());
}

void EventLevelFailedController::OnCloseWindow(bool destroy) {
  // The flag keeps Update from starting another shake, and the pause holds one that is already
  // running. Both are done before the base closes the window.
  DoesRetryBtnShake = false;
  if (RetryButtonTS) engine::Tweens::PauseFor(RetryButtonTS.Get());
  UIWindow::OnCloseWindow(destroy);
}

void EventLevelFailedController::Update() {
  if (!DoesRetryBtnShake || !RetryButtonTS) return;
  // Unscaled time keeps the period the same whatever the game's time scale is.
  const double now = engine::Time::UnscaledTime();
  if (now - LastUpdateTime < kShakePeriod) return;
  // Set to the current time, not moved on by one period, so a long frame is followed by a single
  // shake and not by a burst that catches up.
  LastUpdateTime = now;
  engine::Shake(RetryButtonTS.Get(), engine::TransformPart::Scale, 2.0f, engine::Vector3{0.1f, 0.1f, 0.1f}, 5, 90,
                true);
}

namespace {

// If the node, its Image or the sprite is missing, the picture stays as it is.
void SetSprite(engine::GameObject* node, const std::optional<SpriteRef>& sprite) {
  auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
  if (image && sprite) AtlasUtils::SetAtlas(image, sprite->atlasPath, sprite->spriteName);
}

}  // namespace

void EventLevelFailedController::Init(const EventLevelWindowsSetup& setup, LevelCollection* lc) {
  setup_ = &setup;
  level_ = lc;
  // A failed window whose own set-up does not bind the view gets it bound here.
  BindView();
  const View& v = _view;
  SetText(v.TitleText.Get(), LevelTitle(lc));
  // An empty key leaves the layout's own description in place. A setup with a key but without
  // leftToNextReward shows 0.
  if (!setup.failedTextKey.empty())
    SetText(v.DescriptionText.Get(), Format(setup.failedTextKey, setup.leftToNextReward ? setup.leftToNextReward() : 0));
  SetActive(v.Lose.Get(), true);
  SetActive(v.FloorText.Get(), true);
  SetActive(v.Infinite.Get(), false);
  // Fail type 0 means no fail condition and hides Target2, while pass type 0 is a real goal, the
  // coins. A level with fail type 2 and pass type 1 shows Scorch and Dish. Without a level or its
  // CopyConfig both are 0, so only the coin goal is shown.
  const int failType = lc && lc->CopyConfig ? lc->CopyConfig->LevelFailType() : 0;
  const int passType = lc && lc->CopyConfig ? lc->CopyConfig->LevelPassType() : 0;
  SetActive(v.Target2.Get(), failType != 0);
  SetActive(v.Throw.Get(), failType == 1);
  SetActive(v.Scorch.Get(), failType == 2);
  SetActive(v.Angry.Get(), failType == 3);
  // A missing level or result counts as not triggered, so the Checked mark is shown then.
  const bool triggered = lc && lc->LevelResult && lc->LevelResult->TriggeredFailedType != GameFailedTypeEnum::E_None;
  SetActive(v.Target2Lose.Get(), triggered);
  SetActive(v.Target2Checked.Get(), !triggered);
  SetActive(v.Coin.Get(), passType == 0);
  SetActive(v.Dish.Get(), passType == 1);
  SetActive(v.Praise.Get(), passType == 2);
  SetActive(v.Combocoins.Get(), passType == 3);
  if (setup.failedAppear) {
    // Whatever the goal, the coin pictures are world 1's.
    SetSprite(v.Coin.Get(), CoinModel::Instance()->GetCoinSprite(1));
    SetSprite(v.Combocoins.Get(), CoinModel::Instance()->GetComboCoinSprite(1));
  }
  if (lc && lc->LevelResult) {
    const int current = lc->LevelResult->CurrentScore, needed = lc->LevelResult->NeedScore;
    // Only a score below the goal is coloured: 80 of 100 gives "<color=#D52122>80</color>/100",
    // while 100 of 100 gives a plain "100/100". Without a result the layout's text stays.
    const std::string shown = current < needed ? "<color=#D52122>" + std::to_string(current) + "</color>"
                                               : std::to_string(current);
    SetText(v.Target1Text.Get(), shown + "/" + std::to_string(needed));
  }
  if (lc && lc->GameUICtr) lc->GameUICtr->ResetComboUI();
  AudioManager::StopAllMusic();
  AudioManager::PlaySound("sfx_lose");
  // The music stop and the losing sound come before this return, so they happen for every setup.
  // DoesRetryBtnShake is not set on this path, and Update then starts no shake.
  if (!setup.failedAppear) return;
  if (auto* animator = gameObject()->GetComponent<engine::Animator>())
    StartRoutine(CommonUtils::PlayAnimation(animator, "Failed_appear", "Exit", {}));
  DoesRetryBtnShake = true;
  // A lost event level ends the win streak's count.
  WinStreakActivityModel::Instance()->ResetSaveWinCount();
  SendBiEvent();
}

// RetryAllowed is asked once on either path, but the setup chooses when. If the window closes
// first, which is also the case without a setup, a refusal comes after the close and no retry
// window follows; otherwise a refusal leaves this window open. The result is reported before the
// question, so a refused retry has been reported too.
void EventLevelFailedController::OnClickRetry() {
  ReportResult(level_);
  LevelCollection* level = level_;
  const bool closesFirst = !setup_ || setup_->failedRetryClosesFirst;
  if (!closesFirst && !RetryAllowed(level)) return;
  // The close destroys the window only at the frame's end.
  CloseWindowWithinUIMgr(true, false);
  if (closesFirst && !RetryAllowed(level)) return;
  OpenRetry(level);
}

bool EventLevelFailedController::RetryAllowed(const LevelCollection* /*lc*/) const { return true; }

void EventLevelFailedController::OpenRetry(LevelCollection* level) {
  OpenOther<Easter2020LevelRetryController, EventLevelRetryController>(setup_, level);
}

void EventLevelFailedController::OnExitBtn() {
  ReportResult(level_);
  LevelUiServices::Guides().ResetInLevelGuide();
  // Copied to a local before the close, so that the way to the lobby does not depend on the
  // window's members. Without a setup the window is destroyed and no return to the lobby is
  // started here.
  const EventLevelWindowsSetup* setup = setup_;
  CloseWindowWithinUIMgr(!setup || setup->failedExitDestroys, false);
  if (setup) setup->LeaveToLobby(false, true);
}

void EventLevelFailedController::OnClickClose() {
  ReportResult(level_);
  LevelUiServices::Guides().ResetInLevelGuide();
  const EventLevelWindowsSetup* setup = setup_;
  // The interstitial is asked for before the window closes.
  EventLevelWindowsSetup::AskReturnInterstitial();
  CloseWindowWithinUIMgr(!setup || setup->failedExitDestroys, false);
  // Differs from OnExitBtn in two ways: the event's loading layout is not set, and the last
  // argument tells LeaveToLobby that the ad request was already made above.
  if (setup) setup->LeaveToLobby(false, false, true);
}

void EventLevelFailedController::OnClickUpgrade() { ToUpgradeShop(true, "EventLevelFailedController"); }

// Leaves for another scene instead of the lobby, so it does not pass through LeaveToLobby and sets
// the two ClientMgr flags itself. The main window is not asked to reopen on this path.
void EventLevelFailedController::ToUpgradeShop(bool destroy, const char* window) {
  ReportResult(level_);
  LevelUiServices::Guides().ResetInLevelGuide();
  ::EnterUpgradeShopParm parm;
  // The ids are read before the window closes; -1 stands for no level.
  parm.MapId = level_ ? level_->MapId : -1;
  parm.LevelId = level_ ? level_->LevelId : -1;
  CloseWindowWithinUIMgr(destroy, false);
  ClientMgr::Instance()->SetIsLastLevelSuccess(false);
  ClientMgr::Instance()->SetIsFinishLevelJustNow(true);
  // The change goes to the Loading scene, which is handed the real destination and its parameters.
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::UpgradeShop, parm});
  else engine::Debug::LogError(std::string(window) + ": no scene state machine to reach the upgrade shop");
}

// Names are matched exactly, so renaming a handler here needs the same change in the layout. The
// result tells the caller whether the name was known.
bool EventLevelFailedController::OnLayoutCall(std::string_view name) {
  if (name == "OnClickClose") OnClickClose();
  else if (name == "OnClickUpgrade") OnClickUpgrade();
  else return false;
  return true;
}

// ---- retry -------------------------------------------------------------------------------------

EventLevelRetryController* EventLevelRetryController::Open(const EventLevelWindowsSetup& setup, LevelCollection* lc) {
  // The retry window has no layout of its own: it uses the event's start layout, with a different
  // controller on it.
  auto* window = UIManager::Instance()->OpenWindow<EventLevelRetryController>(setup.folder + "/" + setup.startLayout,
                                                                              UIWindowType::PopupTip);
  if (window) window->Init(setup, lc);
  return window;
}

EventLevelRetryController::EventLevelRetryController() = default;
EventLevelRetryController::~EventLevelRetryController() = default;

void EventLevelRetryController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.CloseButtonButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.PlayButtonButton.Get(), [this] { OnPlayClick(); });
  // Uses the start window's own builder, so both windows get their target and boost panels the
  // same way. It works from the view, which therefore has to be bound first.
  Easter2020StartUIController::BuildPanels(_view, _xmasLevelTargets, _xmasLevelBoosts);
}

void EventLevelRetryController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  if (engine::Transform* node = _view.ROOTTransform.Get()) CommonUtils::TweenOpen(node);
  Listen(true);
  // The egg counter, as outside a level.
  Easter2020FloatingObjectController::AddTo(_view.Easter2020FloatingObjectTransform.Get(), _view.Canvas.Get());
}

void EventLevelRetryController::Init(const EventLevelWindowsSetup& setup, LevelCollection* lc) {
  setup_ = &setup;
  level_ = lc;
  SetText(_view.TitleTextTextMesh.Get(), LevelTitle(lc));
  // nextRewardLevels is called without a test, so a setup for the retry window must supply it.
  SetText(_view.DescriptionTextTextMesh.Get(), Format(setup.startTextKey, setup.nextRewardLevels()));
  // The event's next level not yet won: the one that was lost.
  _levelConfig = M().GetLevel();
  _levelModel = ShowLevelPanels(_levelConfig, "", true);
}

std::vector<BoostTypeEnum> EventLevelRetryController::RetryBoosts() const { return PlayBoosts(); }

// Goes back to the failed window, whose Init then runs again in full, sound included. Reading
// setup_ and level_ after the close relies on the window being destroyed only at the frame's end.
void EventLevelRetryController::OnCloseClick() {
  CloseWindowWithinUIMgr(true, false);
  OpenOther<Easter2020LevelFailedUIController, EventLevelFailedController>(setup_, level_);
}

void EventLevelRetryController::OnPlayClick() { PlayRetry(level_); }

// ---- the Easter windows by name ----------------------------------------------------------------

Easter2020ActivityModel* Easter2020LevelCompletedUIController::BellActivityModel() {
  return Easter2020ActivityModel::Instance();
}
Easter2020ActivityModel* Easter2020LevelFailedUIController::BellActivityModel() {
  return Easter2020ActivityModel::Instance();
}
Easter2020ActivityModel* Easter2020LevelRetryController::BellActivityModel() {
  return Easter2020ActivityModel::Instance();
}

Easter2020LevelCompletedUIController* Easter2020LevelCompletedUIController::Open(LevelCollection* lc) {
  return OpenFor<Easter2020LevelCompletedUIController>(
      kLayout, lc, [lc](Easter2020LevelCompletedUIController& w) { w.Init(Easter2020LevelWindows::Setup(), lc); });
}

Easter2020LevelRetryController* Easter2020LevelRetryController::Open(LevelCollection* lc) {
  auto* window = UIManager::Instance()->OpenWindow<Easter2020LevelRetryController>(kLayout, UIWindowType::PopupTip);
  // Passing Setup() itself makes the address test in OpenOther succeed, so closing this window
  // leads back to Easter's own failed window and not to the shared one.
  if (window) window->Init(Easter2020LevelWindows::Setup(), lc);
  return window;
}

}  // namespace Corvane
