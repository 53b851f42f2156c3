/*
 * Runs the windows and widgets over the Halloween 2020 levels: completed, failed, retry, pause,
 * quit warning, the ghost sub-level's countdown and its add-life offer. Install fills the level
 * window hooks; the level system then enters through Open, CreateGhostLevelObject or the offer
 * hook. Most controllers bind their view when they awake and take the played LevelCollection
 * afterwards, from which they read results and coins. Navigation to the main and start windows
 * goes through callbacks held in Halloween2020Windows.
 */
#include "activity/halloween2020/Halloween2020LevelWindows.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020Hud.h"
#include "activity/halloween2020/Halloween2020HudViews.h"
#include "activity/halloween2020/Halloween2020LevelEvent.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalLevelWindows.h"
#include "activity/ui/LayoutUnder.h"
#include "analytics/GameBIManager.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/scenes/SceneParms.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "guide/world/WorldGuideManager.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/ActivitySpriteConfig.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "engine/Resources.h"
#include "level/ui/PauseController.h"
#include "protocol/Protocol.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"
#include "world/UiLoadingController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LevelCompletedUIController, Halloween2020LevelCompletedUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LevelFailedUIController, Halloween2020LevelFailedUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LevelRetryController, Halloween2020LevelRetryController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MoreguestController, Halloween2020MoreguestController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020DiscontinueWarningController,
                             Halloween2020DiscontinueWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020PauseController, Halloween2020PauseController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020WarningTimeController, Halloween2020WarningTimeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020WarningTimeTipsController, Halloween2020WarningTimeTipsController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020FloatingObjectController, Halloween2020FloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020CompleteShowController, Halloween2020CompleteShowController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

constexpr const char* kCompletedUi = "LevelCompletedUI/UI/";

using seasonal::LevelTitle;
using seasonal::ReportResult;

// Ties the animation event named "end" to the completed window's end method. The static local
// makes the registration run once, however often Install is called.
void RegisterAnimationEvents() {
  static const bool registered = [] {
    engine::AnimationEvents::Register<Halloween2020LevelCompletedUIController>(
        "end", &Halloween2020LevelCompletedUIController::end);
    return true;
  }();
  (void)registered;
}

// An unset callback logs a warning and opens nothing, which spares callers the test.
void OpenMain(bool isAuto) {
  if (const auto& open = Halloween2020Windows::Instance().openMain) open(isAuto);
  else engine::WarnSeamUnfilled("Halloween2020Windows::openMain", "the Halloween main window does not open");
}

void OpenStart(bool isAuto) {
  if (const auto& open = Halloween2020Windows::Instance().openStart) open(isAuto);
  else engine::WarnSeamUnfilled("Halloween2020Windows::openStart", "the Halloween start window does not open");
}

// The quit warning of a level that won ghost coins.
using Halloween2020LevelUi = SeasonalLevelUi<Halloween2020DiscontinueWarningController, 4>;

Halloween2020LevelUi& LevelUi() { return Halloween2020LevelUi::Instance(); }

}  // namespace

// ---- setup and routing -----------------------------------------------------------------------

const EventLevelWindowsSetup& Halloween2020LevelWindows::Setup() {
  // Built on the first call and shared afterwards. The callbacks ask the model when they run, so
  // lucky days or a loading path that change later are still seen.
  static const EventLevelWindowsSetup setup = [] {
    EventLevelWindowsSetup s = seasonal::LuckyDaysSetup(Halloween2020ActivityModel::kFolder, "Halloween2020",
                                                        "Halloween2020Pause", [] { return M().luckyDaysActived(); });
    s.needOpenMain = [] { M().NeedOpenEasterMainUI(); };
    s.loadingPath = [] { return M().GetLoadingResPath(); };
    // The string argument is ignored: the main window opens the same way whatever the caller
    // passes, and not as an automatic opening.
    s.openMain = [](const std::string&) { OpenMain(false); };
    s.openNextStart = [] { OpenStart(true); };
    s.failedAppear = true;
    return s;
  }();
  return setup;
}

// The coins the level itself pays. A level without an event row pays 0, which callers use as a
// plain number.
int Halloween2020LevelWindows::RewardPoint(const LevelCollection* lc) {
  if (!lc || !lc->ActivityLevelConfig) return 0;
  return lc->ActivityLevelConfig->RewardPoint();
}

// The count holds the level's own coins and those won in the ghost sub-level together, so the
// level's share is taken off. With a count of 25 and a reward of 10 the ghost gave 15; with a
// count of 10 it gave 0.
int Halloween2020LevelWindows::GhostCoin(const LevelCollection* lc) {
  if (!lc) return 0;
  return lc->GetCurrentActivityCount(lc->ActivityType) - RewardPoint(lc);
}

void Halloween2020LevelWindows::LeaveToLobby(bool success) { Setup().LeaveToLobby(success, true); }

// Dresses a common pause window for this event. The caller's rules are kept except for the
// recommendation, which is replaced here. A null pause is ignored, and a null start model
// recommends no boost.
void Halloween2020LevelWindows::InitPause(PauseController* pause, LevelCollection* lc,
                                          std::shared_ptr<ActivityLevelStartModel> start,
                                          PauseController::EventRules rules) {
  if (!pause) return;
  // The shared pointer is captured by value, so the start model lives as long as the pause window
  // keeps this rule.
  rules.recommend = [start](BoostTypeEnum type) {
    return start && Halloween2020LevelBoosts::IsRecommendEx(static_cast<int>(type), *start);
  };
  // The rules are moved away here; anything to be added to them must come before this line.
  pause->SetEventRules(std::move(rules));
  pause->Init(lc);
  SetText(pause->TitleText.Get(), LevelTitle(lc));
  // The double-coin boost does nothing in the ghost's sub-level.
  const bool sub = ActivityUtils::IsSuperCustomerInLevel(lc);
  if (engine::Transform* doubleCoin = pause->DoubleCoinTS.Get()) SetActive(doubleCoin->gameObject(), !sub);
  // The "__boost" child of the four boost nodes shows in the ghost sub-level and is hidden in the
  // normal level. A node the window lacks is skipped.
  for (engine::Transform* node :
       {pause->SuperCookTS.Get(), pause->DoubleCoinTS.Get(), pause->InstantCookTS.Get(), pause->ComboTimeTS.Get()})
    if (node) SetActive(node->gameObject(), "__boost", sub);
}

Halloween2020ActivityModel* Halloween2020PauseController::BellActivityModel() {
  return Halloween2020ActivityModel::Instance();
}

// Init runs only when the window opened; a null result tells the hook that no pause window shows.
Halloween2020PauseController* Halloween2020PauseController::Open(Corvane::LevelCollection* lc) {
  auto* pause = UIManager::Instance()->OpenWindow<Halloween2020PauseController>(kLayout, UIWindowType::PopupTip);
  if (pause) pause->Init(lc, false);
  return pause;
}

// The row of the level being played: asking the model for its current level
// would draw a replay's row anew, and the recommendation would not be this level's.
std::shared_ptr<ActivityLevelConfig> Halloween2020PauseController::ShownLevel(Corvane::LevelCollection* lc) {
  // The running level's id and row are passed together so that the same row comes back. Only
  // without a level is the model asked for its current one.
  return lc ? Halloween2020ActivityModel::GetLevelSame(lc->ActivityLevelId, lc->ActivityLevelConfig) : M().GetLevel();
}

// Without a start model no boost is marked as recommended.
bool Halloween2020PauseController::IsRecommend(BoostTypeEnum type) const {
  return StartModel() && Halloween2020LevelBoosts::IsRecommendEx(static_cast<int>(type), *StartModel());
}

// The mark depends only on whether the ghost sub-level is being played, so the boost type plays no
// part.
void Halloween2020PauseController::DecorateBoostButton(engine::Transform* node, BoostTypeEnum /*type*/) {
  if (node) SetActive(node->gameObject(), "__boost", ActivityUtils::IsSuperCustomerInLevel(LevelCollection));
}

// The double-coin boost does nothing in the ghost's sub-level.
void Halloween2020PauseController::OnBoostsBuilt() {
  if (engine::Transform* doubleCoin = DoubleCoinTS.Get())
    SetActive(doubleCoin->gameObject(), !ActivityUtils::IsSuperCustomerInLevel(LevelCollection));
}

// True means the event has dealt with the request. False covers both a kind it has no window for
// and a window that did not open.
bool Halloween2020LevelWindows::Open(ActivityLevelWindow window, LevelCollection* lc) {
  switch (window) {
    case ActivityLevelWindow::Completed: return Halloween2020LevelCompletedUIController::Open(lc) != nullptr;
    case ActivityLevelWindow::Failed: return Halloween2020LevelFailedUIController::Open(lc) != nullptr;
    case ActivityLevelWindow::Pause: return Halloween2020PauseController::Open(lc) != nullptr;
    case ActivityLevelWindow::Exit:
      // Leaving shows no window here. It asks the model to open the main window, and counts as
      // handled.
      M().NeedOpenEasterMainUI();
      return true;
    default: return false;
  }
}

// Takes back what Install added. The events object is removed by its address, which works because
// LevelUi returns the same instance each time.
void Halloween2020LevelWindows::Uninstall() {
  LevelUiServices::RemoveEvents(&LevelUi());
  Halloween2020LevelWindowHooks::Instance() = Halloween2020LevelWindowHooks{};
}

// Builds the event's own objects for a ghost level: the sub-level HUD from its layout path, or the
// countdown widget for the top of the game UI. Null is returned for other kinds, for an empty HUD
// path and when a layout does not load.
engine::GameObject* Halloween2020LevelWindows::CreateGhostLevelObject(ActivityLevelObject kind, const std::string& path,
                                                                    LevelCollection* lc, engine::GameObject* parent) {
  if (kind == ActivityLevelObject::SubSceneGameUI && !path.empty()) {
    auto* hud = Halloween2020GameUIController::Create(path, parent);
    return hud ? hud->gameObject() : nullptr;
  }
  if (kind != ActivityLevelObject::GameUITop) return nullptr;
  auto* widget = Halloween2020WarningTimeController::Create(lc, parent);
  return widget ? widget->gameObject() : nullptr;
}

// Fills the hooks through which the level system reaches these windows. The animation event is
// registered first, so it is in place before a completed window can play its appear clip.
void Halloween2020LevelWindows::Install() {
  RegisterAnimationEvents();
  LevelUiServices::AddEvents(&LevelUi());
  auto& hooks = Halloween2020LevelWindowHooks::Instance();
  hooks.open = [](ActivityLevelWindow window, LevelCollection* lc) { return Open(window, lc); };
  hooks.create = &Halloween2020LevelWindows::CreateGhostLevelObject;
  // The cost and the added time come from the sub-level's continue settings. When the window does
  // not open, the hook returns false and neither callback is called.
  hooks.openMoreguest = [](const SubLevelContinueConfig& cfg, std::function<void()> ok, std::function<void()> exit,
                           LevelCollection* lc) {
    return Halloween2020MoreguestController::Open(cfg.addLifeCost, cfg.addLifeTime, std::move(ok), std::move(exit),
                                                  lc) != nullptr;
  };
}

// ---- completed ---------------------------------------------------------------------------------

Halloween2020LevelCompletedUIController* Halloween2020LevelCompletedUIController::Open(LevelCollection* lc) {
  return OpenFor<Halloween2020LevelCompletedUIController>(kLayout, lc);
}

// The paths follow the layout and not the field names: the second target's texts lie below a node
// called Target3 inside __Target2. The exit and next buttons sit outside the "UI" branch that the
// prefix covers.
Halloween2020LevelCompletedUIController::View::View() {
  const std::string ui = kCompletedUi;
  Bind(ui + "__Title", TitleText);
  Bind(ui + "Levelfloor/__BGImage1", BGImage1);
  Bind(ui + "Levelfloor/__BGImage2", BGImage2);
  Bind(ui + "close", CloseButton);
  Bind(ui + "MiddleBG/Target1/TargetActivityCurrency/__Target1Text", Target1Text);
  Bind(ui + "MiddleBG/Target1/TargetActivityCurrency/__MultipleText", MultipleText);
  Bind(ui + "MiddleBG/__Target2", Target2);
  Bind(ui + "MiddleBG/__Target2/Target3/TargetActivityCurrency/__Target2Text", Target2Text);
  Bind(ui + "MiddleBG/__Target2/Target3/TargetActivityCurrency/__MultipleState", MultipleState);
  Bind("LevelCompletedUI/Button/ExitButton", ExitButton);
  Bind("LevelCompletedUI/Button/NextButton", NextButton);
}
bool Halloween2020LevelCompletedUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The view is bound before the buttons are wired, because the button references are empty until
// then.
void Halloween2020LevelCompletedUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // The layout's node for event objects; this window places none there.
  ActivityGroup = gameObject()->Find("ActivityGroup");
  WireButton(_view.ExitButton.Get(), [this] { OnClickExit(); });
  WireButton(_view.NextButton.Get(), [this] { OnClickNext(); });
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
}

void Halloween2020LevelCompletedUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  CommonUtils::TweenOpen(transform());
}

// Locks or frees the exit and next buttons, and records the state in locked_.
void Halloween2020LevelCompletedUIController::SetButtonsInteractable(bool on) {
  locked_ = !on;
  // The button components themselves are switched; the close button stays on.
  for (engine::Button* button : {_view.ExitButton.Get(), _view.NextButton.Get()})
    if (button) button->SetEnabled(on);
  // The close button is only ever switched on here, never off, so a player can still leave while
  // the other two are locked.
  if (on && _view.CloseButton) _view.CloseButton->SetEnabled(true);
}

// Picks the appear animation by the ghost coins. With a count of 25 and a level reward of 10, the
// first target shows 10, the second 15, and the "appear2" clip plays; without ghost coins the
// second text is not set.
void Halloween2020LevelCompletedUIController::InitUI() {
  ShowTitle(_view.TitleText.Get());
  ghostCoin_ = Halloween2020LevelWindows::GhostCoin(_levelCollection);
  SetText(_view.Target1Text.Get(), std::to_string(Halloween2020LevelWindows::RewardPoint(_levelCollection)));
  // The second appear animation shows the ghost's panel.
  if (ghostCoin_ > 0) {
    SetText(_view.Target2Text.Get(), std::to_string(ghostCoin_));
    Play(_view.Animator.Get(), "Halloween2020_Completed_appear2");
  } else {
    Play(_view.Animator.Get(), "Halloween2020_Completed_appear");
  }
  ShowWon();
}

// Called by the "end" event of the appear animation, through the name registered at install. The
// lucky-days state is read at this moment and not when the window opened.
void Halloween2020LevelCompletedUIController::end() { AfterAppear(M().luckyDaysActived()); }

void Halloween2020LevelCompletedUIController::ShowLuckyDays() {
  Play(_view.Animator.Get(), "Halloween2020_Completed_doubleCoin");
}

void Halloween2020LevelCompletedUIController::LeaveWon() { Halloween2020LevelWindows::LeaveToLobby(true); }

void Halloween2020LevelCompletedUIController::OpenNextStart() { OpenStart(true); }

// Goes to the main window, unlike the exit button's way to the lobby and the next button's way to
// the next start window.
void Halloween2020LevelCompletedUIController::OnCloseClick() {
  AudioManager::PlaySound("sfx_button_s");
  OpenMain(false);
}

Halloween2020ActivityModel* Halloween2020LevelCompletedUIController::BellActivityModel() {
  return Halloween2020ActivityModel::Instance();
}
Halloween2020ActivityModel* Halloween2020LevelFailedUIController::BellActivityModel() {
  return Halloween2020ActivityModel::Instance();
}
Halloween2020ActivityModel* Halloween2020LevelRetryController::BellActivityModel() {
  return Halloween2020ActivityModel::Instance();
}

// ---- failed ------------------------------------------------------------------------------------

bool Halloween2020LevelFailedUIController::RetryAllowed(const LevelCollection* lc) const {
  // Retry is offered only for a level of this event's type; no level means no retry.
  return lc && static_cast<int>(lc->ActivityType) == 34;
}

// ---- retry -------------------------------------------------------------------------------------

Halloween2020LevelRetryController* Halloween2020LevelRetryController::Open(LevelCollection* lc) {
  // Opening awakes the window, which binds the view and builds the panels; Init then fills them
  // with the failed level.
  auto* window = UIManager::Instance()->OpenWindow<Halloween2020LevelRetryController>(kLayout, UIWindowType::PopupTip);
  if (window) window->Init(lc);
  return window;
}

Halloween2020LevelRetryController::Halloween2020LevelRetryController() = default;
Halloween2020LevelRetryController::~Halloween2020LevelRetryController() = default;

// Binding comes first, since the buttons, the panels and the lucky-days node are all taken from
// the view. The target and boost panels are built by the start window's own function, so both
// windows must keep matching view fields.
void Halloween2020LevelRetryController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.PlayButton.Get(), [this] { OnPlayClick(); });
  Halloween2020StartUIController::BuildPanels(_view, _xmasLevelTargets, _xmasLevelBoosts);
  // The lucky-days icon while the event runs; otherwise its node hides.
  if (engine::GameObject* node = _view.DoubleGroup.Get())
    _luckyDaysIcon = Halloween2020LuckyDaysIconController::CreateWithNode(node->transform(), true, false);
}

void Halloween2020LevelRetryController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  if (_view.ROOT) CommonUtils::TweenOpen(_view.ROOT.Get());
  Listen(true);
}

// Shows the failed level again. A null level asks for id 0 with no row, so the calls below must
// cope with an empty result.
void Halloween2020LevelRetryController::Init(LevelCollection* lc) {
  level_ = lc;
  // The same level number with the same row as the failed level.
  _levelConfig = Halloween2020ActivityModel::GetLevelSame(lc ? lc->ActivityLevelId : 0,
                                                          lc ? lc->ActivityLevelConfig : nullptr);
  // The start model is kept in a member because the target and boost panels hold only a plain
  // pointer to it; dropping it while the window is open would leave them pointing at freed memory.
  _levelModel = ShowLevelPanels(_levelConfig, "", true);
  SetText(_view.TitleText.Get(), LevelTitle(lc));
}

void Halloween2020LevelRetryController::OnCloseClick() { LeaveRetry(Halloween2020LevelWindows::Setup()); }

void Halloween2020LevelRetryController::OnPlayClick() { PlayRetry(level_); }

// ---- floating badge ----------------------------------------------------------------------------

Halloween2020FloatingObjectController* Halloween2020FloatingObjectController::Create(engine::GameObject* parent,
                                                                                   ClickOpenUI clickOpenUI) {
  // The click behaviour is set after creation, so it is not yet known while Awake runs.
  auto* badge = MakeUnder<Halloween2020FloatingObjectController>(parent, kLayout, "Halloween2020FloatingObject");
  if (badge) badge->SetData(clickOpenUI);
  return badge;
}

Halloween2020FloatingObjectView::Halloween2020FloatingObjectView() {
  Bind("XmasFloatingObject/BgImage/__IconImage", IconImage);
  Bind("XmasFloatingObject/BgImage/__IconImage/__ShowTipNode", ShowTipNode);
  Bind("XmasFloatingObject/QuantityGroup/__QuantityText", QuantityText);
}
bool Halloween2020FloatingObjectView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Halloween2020FloatingObjectController::Awake() {
  // The view and the time text are looked up once; the flag keeps a repeated Awake from binding
  // again.
  if (!bound_) {
    bound_ = true;
    // The badge's own layout binds its view; an owner's node that carries only
    // the countdown (the album's icon) gives its text.
    if (gameObject()->Find("XmasFloatingObject/BgImage")) {
      _view.FindChildren(transform(), false);
      quantityText_ = _view.QuantityText;
    } else if (engine::GameObject* text = gameObject()->Find(kQuantityText)) {
      quantityText_ = text->GetComponent<engine::Text>();
    }
  }
  // The badge's button, or one on the badge's own node (the album's icon); a
  // layout without either shows the time and cannot be tapped.
  engine::GameObject* node = gameObject()->Find(kButton);
  engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr;
  if (!button) button = gameObject()->GetComponent<engine::Button>();
  if (button) {
    // The button can outlive the badge, so the handler holds a reference that turns empty with the
    // badge and then does nothing.
    engine::Ref<Halloween2020FloatingObjectController> self = this;
    button->onClick.Add([self] {
      if (self) self->OnClick();
    });
  }
  Refresh();
}

std::string Halloween2020FloatingObjectController::BadgeText() const { return M().GetStateLastTimeString(); }

// ---- complete show -----------------------------------------------------------------------------

Halloween2020CompleteShowController* Halloween2020CompleteShowController::Open() {
  return UIManager::Instance()->OpenWindow<Halloween2020CompleteShowController>(kLayout, UIWindowType::PopupTip);
}

Halloween2020ActivityModel* Halloween2020CompleteShowController::_activityModel() {
  return Halloween2020ActivityModel::Instance();
}

std::shared_ptr<GalleryActivityModel> Halloween2020CompleteShowController::AlbumModel() const {
  return _activityModel()->GetGalleryActivityModel();
}

// ---- add-life offer ----------------------------------------------------------------------------

Halloween2020MoreguestController* Halloween2020MoreguestController::Open(int cost, int buyTime,
                                                                         std::function<void()> okAction,
                                                                         std::function<void()> cancelAction,
                                                                         LevelCollection* lc) {
  auto* window = UIManager::Instance()->OpenWindow<Halloween2020MoreguestController>(kLayout, UIWindowType::PopupTip);
  // Without a window both callbacks are dropped uncalled, and the null result lets the hook report
  // the failure.
  if (!window) return nullptr;
  window->Init(cost, buyTime, std::move(okAction), std::move(cancelAction), lc);
  return window;
}

Halloween2020MoreguestView::Halloween2020MoreguestView() {
  Bind("Moreguest/Text", MessageText);
  Bind("Moreguest/MinUI/BuyButton", BuyButton);
  Bind("Moreguest/MinUI/BuyButton/NumberText", NumberText);
  Bind("Moreguest/MinUI/CloseButton", CloseButton);
  Bind("Moreguest/MinUI/CloseButton/TimeText", TimeText);
}
bool Halloween2020MoreguestView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Called from both PrivateAwake and Init; the flag makes the second call do nothing.
void Halloween2020MoreguestController::BindView() {
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), true);
}

void Halloween2020MoreguestController::PrivateAwake() {
  BindView();
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.BuyButton.Get(), [this] { OnBuyClick(); });
}

void Halloween2020MoreguestController::OnOpenWindow(const Args& args) { UIWindow::OnOpenWindow(args); }

// Starts an offer: it stores the terms, resets the countdown, shows the texts and then tries the
// guide that makes the offer free. The state is reset before UpdateTime is called, since that
// returns at once while done_ is set.
void Halloween2020MoreguestController::Init(int cost, int buyTime, std::function<void()> okAction,
                                            std::function<void()> cancelAction, LevelCollection* lc) {
  // A negative price becomes 0, so buying can never add diamonds.
  cost_ = std::max(0, cost);
  buyTime_ = buyTime;
  okAction_ = std::move(okAction);
  cancelAction_ = std::move(cancelAction);
  level_ = lc;
  // An offer whose own set-up does not bind the view gets it bound here.
  BindView();
  tick_ = kCountdown;
  second_ = 0;
  done_ = false;
  SetText(_view.MessageText.Get(), Format("&key.UI_Halloween_2020_Ghost_Addlife_msg", buyTime_));
  SetText(_view.NumberText.Get(), std::to_string(cost_));
  // The countdown shows "10" at once, before a guide can hold it.
  SetText(_view.TimeText.Get(), std::to_string(kCountdown));
  // Uses up the first step at once: "10" is on screen and tick_ is already 9, so the next second
  // shows 9.
  UpdateTime();
  // The first offer a player sees is free, under its guide.
  WorldGuideData guide;
  guide.step = kGuideStep;
  guide.tutorialId = kTutorialId;
  guide.showArrow = false;
  // No target: a touch anywhere finishes it.
  guide.canTouchAnywhere2FinishCurrentSubStep = true;
  // Only an accepted guide makes the offer free. A refused one leaves the price and its text as
  // set above.
  if (WorldGuideManager::Instance()->TryShowGuide(guide, false)) {
    cost_ = 0;
    SetText(_view.NumberText.Get(), Localized("&key.UI_common_free"));
    Halloween2020ActivityBI::GhostGuide(lc ? lc->LevelId : 0, std::to_string(kTutorialId), BiEventId());
  }
  // The offer is reported whether it is free or not, together with how many times the sub-level
  // has been continued.
  Halloween2020ActivityBI::GhostRevivePop(lc ? lc->LevelId : 0, lc ? lc->SubLevelContinueLifeTimes : 0, BiEventId());
}

std::string Halloween2020MoreguestController::BiEventId() const { return GhostReportEventId(); }

void Halloween2020MoreguestController::Update() {
  if (done_) return;
  // Unscaled time keeps the offer counting while the game's time scale is 0.
  second_ += engine::Time::UnscaledDeltaTime();
  // One step for each full second, with the rest carried over: after a frame of 2.3 seconds two
  // steps run and 0.3 remains. The done_ test stops the loop when a step closes the offer.
  while (second_ >= 1.0f && !done_) {
    second_ -= 1.0f;
    UpdateTime();
  }
}

// One countdown step. tick_ holds the number to show next: starting from 10, the text reaches 0
// after ten seconds, and the step after that finds tick_ at -1 and closes the offer.
void Halloween2020MoreguestController::UpdateTime() {
  if (done_ || !CountsDown()) return;
  // The countdown waits while the store is open or a guide shows.
  if (UIManager::Instance()->IsWindowOpen("Common/StoreUINew") || WorldGuideManager::Instance()->IsRunning) return;
  if (tick_ < 0) {
    OnCloseClick();
    return;
  }
  SetText(_view.TimeText.Get(), std::to_string(tick_));
  --tick_;
}

// Serves both the close button and the end of the countdown. The flag lets just one outcome
// happen, whether refusal or purchase.
void Halloween2020MoreguestController::OnCloseClick() {
  if (done_) return;
  done_ = true;
  // Taken out of the member first, so the call after closing does not depend on the window still
  // holding it.
  auto cancel = std::move(cancelAction_);
  CloseWindowWithinUIMgr(true, false);
  if (cancel) cancel();
}

// Accepts the offer: the cost is noted on the level, the window closes, the diamonds are paid and
// only then does the sub-level continue.
void Halloween2020MoreguestController::OnBuyClick() {
  if (done_) return;
  auto* diamonds = DiamondModel::Instance();
  // Too few diamonds open the store and leave the offer standing, since done_ is not yet set; the
  // player can buy again afterwards. A free offer passes even with 0 diamonds.
  if (diamonds->DiamondNumber() < cost_) {
    StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, nullptr,
                                        StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
    return;
  }
  done_ = true;
  // The numbers for the reports are copied now, before the ok action can change the level's
  // counters.
  const int levelId = level_ ? level_->LevelId : 0;
  const int offers = level_ ? level_->SubLevelContinueLifeTimes : 0;
  if (level_) level_->SubLevelContinueLifeCost += cost_;
  auto ok = std::move(okAction_);
  const int cost = cost_;
  const int countdown = tick_;
  CloseWindowWithinUIMgr(true, false);
  // A free offer books no diamond change at all.
  if (cost > 0) {
    RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_GHOSTREVIVE);
    reason.data1 = std::to_string(levelId);
    reason.data2 = std::to_string(offers);
    diamonds->CostDiamond(cost, reason, true);
  }
  if (ok) ok();
  Halloween2020ActivityBI::GhostReviveClick(levelId, offers, countdown, BiEventId());
}

// ---- ghost countdown ---------------------------------------------------------------------------

namespace {

// The tips' text: what the countdown counts, or the sub-level's end; empty for another ghost kind.
std::string GhostTipText(const LevelCollection* lc) {
  // Callers must pass a level with a sprite row, as both are read without a test. Once the
  // sub-level has a result, the chest text replaces the countdown's.
  if (lc->SubLevelResult != LevelCollection::SubLevelState::None)
    return Localized("&key.UI_Halloween_2020_Ghost_2020_GhostChest_msg");
  const int kind = lc->ActivitySpriteConfig->SpawnType();
  if (kind == 1) return Format("&key.UI_Halloween_2020_Ghost_Countdown_msg1", Halloween2020WarningTimeController::LeftValue(lc));
  if (kind == 0) return Format("&key.UI_Halloween_2020_Ghost_Countdown_msg2", Halloween2020WarningTimeController::LeftValue(lc));
  return {};
}

}  // namespace

// Builds the widget under the HUD with its tips bubble hidden, shows the first value and starts
// the guide routine. It returns null without a level, a parent or a loadable layout.
Halloween2020WarningTimeController* Halloween2020WarningTimeController::Create(LevelCollection* lc,
                                                                             engine::GameObject* parent) {
  if (!lc || !parent) return nullptr;
  engine::GameObject* go =
      activityui::MakeLayout(parent, kLayout, "Halloween2020WarningTime: the layout does not load");
  if (!go) return nullptr;
  // Stretched over its parent.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
  }
  auto* widget = go->GetOrAddComponent<Halloween2020WarningTimeController>();
  widget->level_ = lc;
  // The countdown works without the bubble: when its layout does not load, tips_ stays empty and a
  // tap does nothing.
  if (auto* tips = Halloween2020WarningTimeTipsController::Create(go)) {
    tips->gameObject()->SetActive(false);
    widget->tips_ = tips;
  }
  engine::Ref<Halloween2020WarningTimeController> self = widget;
  WireButton(widget->_view.Button.Get(), [self] {
    if (self) self->OnButtonClick();
  });
  // An update before level_ was set returns without showing anything, so the first value is
  // written here.
  widget->UpdateInfo();
  widget->StartRoutine(widget->CheckGuide());
  return widget;
}

int Halloween2020WarningTimeController::LeftValue(const LevelCollection* lc) {
  if (!lc || !lc->ActivitySpriteConfig) return 0;
  const auto& row = *lc->ActivitySpriteConfig;
  float left = 0;
  if (row.SpawnType() == 1) left = static_cast<float>(row.SpawnValue()) - lc->RunningTime();
  else if (row.SpawnType() == 0)
    left = static_cast<float>(row.SpawnValue() - (lc->CustomerMgr ? lc->CustomerMgr->CreatedCustomerCount() : 0));
  return static_cast<int>(std::max(left, 0.0f));
}

engine::GameObject* Halloween2020WarningTimeController::Tips() const {
  return tips_ ? tips_->gameObject() : nullptr;
}

void Halloween2020WarningTimeController::Awake() { _view.FindChildren(transform(), false); }

void Halloween2020WarningTimeController::OnEnable() { UpdateInfo(); }

// The bubble is closed with the widget, so it does not stand open when the widget comes back.
void Halloween2020WarningTimeController::OnDisable() {
  if (engine::GameObject* tips = Tips()) tips->SetActive(false);
}

// Refreshes about once a second. The call that brings tick_ to 1 only adds; the next one refreshes
// and starts again from 0. With steps of 0.25 four calls add up to 1 and the fifth refreshes.
void Halloween2020WarningTimeController::Tick(float deltaTime) {
  if (tick_ < 1) {
    tick_ += deltaTime;
    return;
  }
  tick_ = 0;
  // A hidden bubble is not refreshed; it gets its text from Init when it is opened.
  if (tips_ && tips_->gameObject()->ActiveSelf()) tips_->Tick(deltaTime);
  UpdateInfo();
}

// Without a result the remaining value is written. With one, the countdown icon gives way to the
// third icon for a win or the second for another result, and the time text is no longer updated.
void Halloween2020WarningTimeController::UpdateInfo() {
  if (!level_ || !level_->ActivitySpriteConfig) return;
  const auto result = level_->SubLevelResult;
  if (result != LevelCollection::SubLevelState::None) {
    SetActive(Go(_view.StateIcon1), false);
    SetActive(Go(_view.StateIcon2), result != LevelCollection::SubLevelState::Win);
    SetActive(Go(_view.StateIcon3), result == LevelCollection::SubLevelState::Win);
    return;
  }
  SetText(_view.TimeText.Get(), std::to_string(LeftValue(level_)));
}

void Halloween2020WarningTimeController::OnButtonClick() {
  // After a failed sub-level the tap is ignored; during the countdown and after a win it opens or
  // closes the bubble.
  if (!level_ || level_->SubLevelResult == LevelCollection::SubLevelState::Fail) return;
  engine::GameObject* tips = Tips();
  if (!tips) return;
  tips->SetActive(!tips->ActiveSelf());
  // Filled right after it is shown, so the player does not see an old text until the next refresh.
  if (tips->ActiveSelf()) tips_->Init(level_);
}

// Waits for the appear animation and half a second more, then points a guide at the widget. The
// level is paused only if the guide was accepted, and the inside, outside and timeout callbacks
// each resume it; a further way to end the guide would have to do so too.
engine::Routine Halloween2020WarningTimeController::CheckGuide() {
  engine::Ref<Halloween2020WarningTimeController> self = this;
  const float appear = CommonUtils::GetAnimTime(gameObject()->GetComponent<engine::Animator>(), kAppearClip);
  co_await engine::WaitForSeconds{appear + 0.5f};
  // The widget may be destroyed during the wait, for instance with its HUD; members must not be
  // touched before this test.
  if (!self) co_return;
  auto resume = [] { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume); };
  WorldGuideData data;
  data.step = kGuideStep;
  data.target = gameObject();
  data.hasCircle = true;
  data.showArrow = true;
  data.tutorialId = kTutorialId;
  data.isSave = true;
  // The level resumes first and without asking for the widget, so it does not stay paused when the
  // widget is gone. The tap then opens the bubble like a normal one.
  data.callbackInside = [self, resume] {
    resume();
    if (self) self->OnButtonClick();
  };
  // A touch beside the target saves the step and hides the guide by hand, and leaves the bubble
  // closed.
  data.callbackOutside = [resume] {
    resume();
    WorldGuideManager* guides = WorldGuideManager::Instance();
    guides->SaveStep(kGuideStep);
    guides->HideGuide();
  };
  data.timeoutCallback = resume;
  // A refused guide ends the routine before the pause, because no callback would come to resume
  // the level.
  if (!WorldGuideManager::Instance()->TryShowGuide(data, false)) co_return;
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
  Halloween2020ActivityBI::GhostGuide(level_ ? level_->LevelId : 0, std::to_string(kTutorialId),
                                      GhostReportEventId());
}

// ---- the countdown's tips ----------------------------------------------------------------------

engine::GameObject* Halloween2020WarningTimeTipsController::InstantiateTip(const char* layout,
                                                                         engine::GameObject* parent) {
  // Returns null for a null parent or a layout that does not load. The latter is logged as a
  // warning, since the level can be played without the tip.
  if (!parent) return nullptr;
  return activityui::MakeLayout(parent, layout, std::string(layout) + ": the layout does not load; no tip shows",
                                engine::LogType::Warning);
}

Halloween2020WarningTimeTipsController* Halloween2020WarningTimeTipsController::Create(engine::GameObject* parent) {
  engine::GameObject* go = InstantiateTip(kLayout, parent);
  return go ? go->GetOrAddComponent<Halloween2020WarningTimeTipsController>() : nullptr;
}

// The hide button's handler holds a reference that empties with the bubble, so a late tap does
// nothing.
void Halloween2020WarningTimeTipsController::Awake() {
  _view.FindChildren(transform(), false);
  engine::Ref<Halloween2020WarningTimeTipsController> self = this;
  WireButton(_view.HideButton.Get(), [self] {
    if (self) self->OnHideClick();
  });
}

// Called at each opening, which sets the level and writes the text at once.
void Halloween2020WarningTimeTipsController::Init(LevelCollection* lc) {
  level_ = lc;
  UpdateInfo();
}

void Halloween2020WarningTimeTipsController::Tick(float /*deltaTime*/) { UpdateInfo(); }

void Halloween2020WarningTimeTipsController::UpdateInfo() {
  if (!level_ || !level_->ActivitySpriteConfig) return;
  const std::string text = GhostTipText(level_);
  // An empty text means a ghost kind without a tip; the bubble then keeps what it showed before.
  if (!text.empty()) SetText(_view.Text.Get(), text);
}

void Halloween2020WarningTimeTipsController::OnHideClick() { gameObject()->SetActive(false); }

// ---- quit warning ------------------------------------------------------------------------------

Halloween2020ActivityModel* Halloween2020DiscontinueWarningController::BellActivityModel() {
  return Halloween2020ActivityModel::Instance();
}

// Opens the quit warning only when the player would lose something. False means that no warning
// shows, and neither callback is called here; this is the case without a level, with the event
// closed, for a level of another event and when no ghost coins were won.
bool Halloween2020DiscontinueWarningController::Open(std::function<void()> actionOpenLastWindow,
                                                     std::function<void()> closeWarningCallback, LevelCollection* lc,
                                                     const std::string& failOrQuit) {
  Halloween2020ActivityModel* model = BellActivityModel();
  if (!lc || !model->IsActivityOpened() || lc->ActivityType != model->ActivityType) return false;
  const int count = lc->GetCurrentActivityCount(model->ActivityType);
  // Only the coins of a won ghost sub-level are at stake: the level's own always come back.
  if (count <= 0 || count == Halloween2020LevelWindows::RewardPoint(lc)) return false;
  // Reported only after the tests above, so a warning that is not needed leaves no trace in the
  // analytics.
  Halloween2020ActivityBI::QuitPopup(lc->ActivityLevelId, failOrQuit);
  return OpenWarning<Halloween2020DiscontinueWarningController>(
      kLayout, UIWindowType::Normal, std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
}

void Halloween2020DiscontinueWarningController::ShowStake(LevelCollection* lc) {
  // Without a level the window shows 0 instead of keeping the layout's own text.
  const int count = lc ? lc->GetCurrentActivityCount(BellActivityModel()->ActivityType) : 0;
  SetText(_view.TargetQuantityText.Get(), std::to_string(count));
}

void Halloween2020DiscontinueWarningController::ReportChoice(bool quit, int activityLevelId,
                                                             const std::string& failOrQuit) {
  ReportQuitChoice<Halloween2020ActivityBI>(quit, activityLevelId, failOrQuit);
}

}  // namespace Corvane
