/*
 * Runs the windows a player meets around a Christmas 2020 event level: start, retry, completed,
 * failed, the leave warning and the more-guests offer. Install hooks them into the level services,
 * and Christmas2020LevelWindows::Open then routes a window request to the matching controller. The
 * level-bound windows are opened first and given their LevelCollection by a separate Init call, so
 * what depends on the level is filled there and not while the window opens. They share one
 * activity model, which holds the win streak, the lucky-days bonus and the exit flags; a win may
 * raise the streak, while a loss or an exit by hand clears it.
 */
#include "activity/christmas2020/Christmas2020LevelWindows.h"

#include <algorithm>
#include <any>
#include <optional>
#include <utility>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/christmas2020/Christmas2020PauseWindow.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalHubLevelEntry.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/seasonal/SeasonalLevelCollect.h"
#include "activity/seasonal/SeasonalLevelWindows.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "world/BoostModel.h"
#include "level/ui/MoreguestBundleModel.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/GameUIController.h"
#include "protocol/Protocol.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "app/AtlasUtils.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020StartUIController, Christmas2020StartUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LevelRetryController, Christmas2020LevelRetryController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LevelCompletedUIController, Christmas2020LevelCompletedUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LevelFailedUIController, Christmas2020LevelFailedUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020DiscontinueWarningController,
                             Christmas2020DiscontinueWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020NewMoreguestController, Christmas2020NewMoreguestController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MoreguestBundleController, Christmas2020MoreguestBundleController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Dereferences the singleton without a null test, so the model has to exist before any window or
// hook in this code runs.
Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }

using seasonal::LevelTitle;
using seasonal::ReportResult;

// The streak hint of the start, retry and failed windows: shown while the
// streak is open for the current level and today's five are not yet won.
bool StreakHintShows() { return M().IsShowConstantWinsFloatingObject() && M().GetConstantWins() < 5; }

// The leave warning, asked by the HUD before a quit or a fail.
using Christmas2020LevelUi = SeasonalLevelUi<Christmas2020DiscontinueWarningController, 2>;

// Install and Uninstall both pass the address of this one object, which is how the removal finds
// what was added.
Christmas2020LevelUi& LevelUi() { return Christmas2020LevelUi::Instance(); }

// The initialiser of a function-local static runs once per process, so Install and the completed
// window's Open can both call this without registering the clip events twice. The two names are
// the keys that tie the clip events to end() and doubleend().
void RegisterAnimationEvents() {
  static const bool registered = [] {
    engine::AnimationEvents::Register<Christmas2020LevelCompletedUIController>(
        "end", &Christmas2020LevelCompletedUIController::end);
    engine::AnimationEvents::Register<Christmas2020LevelCompletedUIController>(
        "doubleend", &Christmas2020LevelCompletedUIController::doubleend);
    return true;
  }();
  (void)registered;
}

}  // namespace

// ---- setup and routing -----------------------------------------------------------------------

const EventLevelWindowsSetup& Christmas2020LevelWindows::Setup() {
  // Built on the first call and then returned by reference for the rest of the run. The lambdas
  // call M() when they are invoked, so lucky days and the loading path reflect the model at that
  // moment and not at build time.
  static const EventLevelWindowsSetup setup = [] {
    EventLevelWindowsSetup s = seasonal::LuckyDaysSetup(Christmas2020ActivityModel::kFolder, "Christmas2020",
                                                        "Christmas2020Pause", [] { return M().luckyDaysActived(); });
    s.needOpenMain = [] { M().NeedOpenEasterMainUI(); };
    s.loadingPath = [] { return M().GetLoadingResPath(); };
    s.openMain = [](const std::string&) { OpenMain(false, false); };
    // The failed window's exit, close and upgrade hide it until the scene goes.
    s.failedExitDestroys = false;
    return s;
  }();
  return setup;
}

// Returns a fresh value on each call. The start and retry windows fetch it once in PrivateAwake
// and give the same rules to both the target panel and the boost panel, so the two cannot
// disagree.
EventLevelPanelRules Christmas2020LevelWindows::PanelRules() {
  EventLevelPanelRules rules;
  rules.copyConfigOf = [](int levelId) { return M().GetCopyConfig(levelId); };
  rules.storeCounts = true;
  rules.tipOnChoose = true;
  rules.plateSprites = true;
  rules.coinSprite = false;
  return rules;
}

// The main window is reached through a hook, which Install does not fill: it sets openStart alone.
// While openMain is empty, a call here logs a warning and opens nothing.
void Christmas2020LevelWindows::OpenMain(bool isAuto, bool showPlay) {
  if (const auto& open = Christmas2020Windows::Instance().openMain) open(isAuto, showPlay);
  else engine::WarnSeamUnfilled("Christmas2020Windows::openMain", "the Christmas 2020 main window does not open");
}

// True means the request was handled. For completed, failed and pause that is a window that really
// opened, so a null window gives false. Exit opens nothing: it updates the model and reports true.
// Any other kind gives false.
bool Christmas2020LevelWindows::Open(ActivityLevelWindow window, LevelCollection* lc) {
  switch (window) {
    case ActivityLevelWindow::Completed: return Christmas2020LevelCompletedUIController::Open(lc) != nullptr;
    case ActivityLevelWindow::Failed: return Christmas2020LevelFailedUIController::Open(lc) != nullptr;
    case ActivityLevelWindow::Pause: return Christmas2020PauseController::Open(lc) != nullptr;
    case ActivityLevelWindow::Exit:
      // Leaving by hand breaks today's streak; the framework takes the way back.
      M().ClearConstantWins(true);
      // The completed window sets the same flag when it books a win, so leaving by hand and
      // leaving after a win both count as a normal exit.
      M().SetNormalExitLevel(true);
      return true;
    default: return false;
  }
}

// Packs the placement and the two data strings into one record that stays with the offer. The
// window keeps it and uses it again when it reopens itself or opens the gift store. The integer is
// cast to the field's type with no range check, so callers must pass a valid placement.
bool Christmas2020LevelWindows::OpenMoreguest(LevelCollection* lc, int placement, const std::string& data1,
                                             const std::string& data2) {
  BIIAPExtra extra;
  extra.placement = static_cast<decltype(extra.placement)>(placement);
  extra.data1 = data1;
  extra.data2 = data2;
  return Christmas2020NewMoreguestController::Open(lc, extra) != nullptr;
}

// Uninstall is the counterpart and must release the level UI events, the openStart hook and the
// widgets set up here. Anything added here that holds a callback needs its matching release there.
void Christmas2020LevelWindows::Install() {
  RegisterAnimationEvents();
  LevelUiServices::AddEvents(&LevelUi());
  MoreguestController::AddOfferPath(Christmas2020NewMoreguestController::kLayout);
  auto& windows = Christmas2020Windows::Instance();
  windows.openStart = [](bool isAuto) { Christmas2020StartUIController::Open(isAuto); };
  Christmas2020LevelWidgets::Install();
}

// The clip events stay registered on purpose of the static in RegisterAnimationEvents: its body
// will not run again, so a later Install relies on the first registration.
void Christmas2020LevelWindows::Uninstall() {
  LevelUiServices::RemoveEvents(&LevelUi());
  Christmas2020Windows::Instance().openStart = {};
  Christmas2020LevelWidgets::Uninstall();
}

// ---- start and retry: the shared part ------------------------------------------------------

Christmas2020LevelStartBase::Christmas2020LevelStartBase() = default;
// Copies just the UIWindow part. The bound view, the level and the two panels are not taken over,
// so a copy starts unbound and needs its own PrivateAwake before use.
Christmas2020LevelStartBase::Christmas2020LevelStartBase(const Christmas2020LevelStartBase& other)
    : SeasonalHubStartWindow(static_cast<const UIWindow&>(other)) {}
Christmas2020LevelStartBase::~Christmas2020LevelStartBase() = default;

// The view has to be bound before anything else, because the buttons below are read from it. A
// button the layout lacks is skipped, and the rest of the window still works.
void Christmas2020LevelStartBase::PrivateAwake() {
  view_.FindChildren(transform(), true);
  // The handlers hold an engine reference and test it before the call, so a click that arrives
  // after the window is destroyed does nothing. Capturing a plain this would leave them with a
  // dangling pointer.
  engine::Ref<Christmas2020LevelStartBase> self = this;
  if (engine::Button* close = view_.__CloseButtonButton.Get())
    WireButton(close, [self] {
      if (self) self->OnCloseClick();
    });
  if (engine::Button* play = view_.__PlayButtonButton.Get())
    WireButton(play, [self] {
      if (self) self->OnPlayClick();
    });
  const EventLevelPanelRules rules = Christmas2020LevelWindows::PanelRules();
  _xmasLevelTargets =
      std::make_unique<Christmas2020LevelTargets>(transform()->Find(Christmas2020StartUIView::kGameModeGroup), rules);
  _xmasLevelBoosts = std::make_unique<Christmas2020LevelBoosts>(
      transform()->Find(Christmas2020StartUIView::kUsePropsGroup), M().GetAtlasPath(), kPlateDefault, kPlateSelect,
      rules);
}

// The start window calls this when it opens, the retry window once in PrivateAwake. A layout
// without the node simply gets no floating object.
void Christmas2020LevelStartBase::AttachFloatingObject() {
  if (engine::Transform* node = view_.Christmas2020FloatingObjectTransform.Get())
    Christmas2020FloatingObjectController::Attach(node->gameObject());
}

// The level may be null; the message is there for that case. The level is stored first because
// later steps, such as the start window's title and play button, read levelConfig_ and not the
// argument.
void Christmas2020LevelStartBase::Fill(std::shared_ptr<ActivityLevelConfig> level) {
  levelConfig_ = std::move(level);
  ShowLevelPanels(levelConfig_, "Christmas2020StartUI: no event level to show; the panels stay empty");
}

void Christmas2020LevelStartBase::ShowTitle(int activityLevelId) {
  if (engine::Text* title = view_.__TitleTextTextMesh.Get()) SetText(title, LevelTitle(activityLevelId));
}

// The hint shows for streak counts below 5 while the streak is open. Its text is set only when it
// is visible and names the wins still missing, so the string is not formatted for a hidden label.
void Christmas2020LevelStartBase::ShowStreakHint() {
  const bool shows = StreakHintShows();
  if (engine::Transform* hint = view_.__DescriptionTextTransform.Get()) SetActive(hint->gameObject(), shows);
  if (shows && view_.__DescriptionTextTextMesh)
    SetText(view_.__DescriptionTextTextMesh.Get(),
            Format("&key.UI_Christmas_2020_start_text", M().GetLeftConstantWins()));
}

// The group must be switched on or off before UpdateTime runs, because UpdateTime writes the
// countdown only into an active group. In the other order a freshly shown group would keep its old
// text until the next refresh. A rate of 2 reads "X2".
void Christmas2020LevelStartBase::ShowLuckyDays() {
  const bool lucky = M().luckyDaysActived();
  if (engine::Transform* group = view_.__DoubleGroupTransform.Get()) SetActive(group->gameObject(), lucky);
  if (engine::Text* rate = view_.__TextTextMesh.Get())
    SetText(rate, "X" + std::to_string(M().luckyDaysRewardRate()));
  lastTime_ = -1;
  UpdateTime();
}

void Christmas2020LevelStartBase::Update() {
  // Limits the countdown to about one refresh a second. With the last refresh at 10.0, a frame at
  // 10.9 returns here and one at 11.0 goes on. A negative lastTime_ means no refresh has happened
  // yet and lets the call through at once.
  if (lastTime_ >= 0 && engine::Time::RealtimeSinceStartup() - lastTime_ < 1.0) return;
  UpdateTime();
}

void Christmas2020LevelStartBase::UpdateTime() {
  // Stamped before the visibility test, so a hidden group is also checked just once a second and
  // not on each frame.
  lastTime_ = engine::Time::RealtimeSinceStartup();
  engine::Transform* group = view_.__DoubleGroupTransform.Get();
  if (group && group->gameObject()->ActiveSelf() && view_.__TimeTextTextMesh)
    SetText(view_.__TimeTextTextMesh.Get(), M().GetLuckyDaysLastTimeString());
}

// The boosts are refreshed before the base handler runs, so that handler works with their new
// state. Empty entries are skipped, and without a start model the event is dropped, base handler
// included.
void Christmas2020LevelStartBase::OnRefreshBoostStoreEvent(BaseEvent& e) {
  if (!_levelStartModel) return;
  for (const auto& boost : _levelStartModel->Boosts)
    if (boost) boost->Refresh(true);
  SeasonalHubStartWindow::OnRefreshBoostStoreEvent(e);
}

// ---- start window ----------------------------------------------------------------------------

Christmas2020StartUIController* Christmas2020StartUIController::Open(bool isAuto, std::function<void()> onClose) {
  // The slots are positional: 0 holds the bool, 1 the close callback, which is added only when
  // there is one. OnOpenWindow reads the same slots with defaults. std::any gives a value back
  // only as the exact type stored, so a change of type here needs the same change there.
  UIWindow::Args args{std::any(isAuto)};
  if (onClose) args.emplace_back(std::move(onClose));
  return UIManager::Instance()->OpenWindow<Christmas2020StartUIController>(kLayout, UIWindowType::PopupTip,
                                                                           std::move(args));
}

// Fill comes before the level id is read, since the id is taken from the levelConfig_ that Fill
// stores. With no level the id is 0, and both the entry report and the title receive that 0.
void Christmas2020StartUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  M().autoShowPlay = false;
  m_onClose = seasonalhub::Arg<std::function<void()>>(args, 1, nullptr);
  const bool isAuto = seasonalhub::Arg(args, 0, false);
  TweenIn(view_.ROOTTransform.Get());
  Fill(M().GetLevel());
  const int activityLevelId = levelConfig_ ? levelConfig_->ActivityLevelId() : 0;
  Christmas2020ActivityBI::PopLevelEntry(activityLevelId, isAuto);
  ShowTitle(activityLevelId);
  Listen(true);
  AttachFloatingObject();
  ShowStreakHint();
  ShowLuckyDays();
}

void Christmas2020StartUIController::OnCloseClick() {
  // The closing tween takes over the callback. A window opened without one hands over an empty
  // function.
  auto onClose = std::move(m_onClose);
  TweenCloseThen(this, view_.ROOTTransform.Get(), std::move(onClose));
}

void Christmas2020StartUIController::OnPlayClick() {
  // Both ids passed below depend on this one test, so PlayLevel gets either two real ids or 0 with
  // an empty optional. The event's level id and the LevelId in the config row are different
  // numbers and must not be swapped.
  const bool row = levelConfig_ && levelConfig_->Halloween2020LevelConfig;
  PlayLevel({.window = "Christmas2020StartUI",
             .noLevel = "Christmas2020StartUI: the level has no row; nothing to play",
             .type = M().ActivityType,
             .loading = M().GetLoadingResPath()},
            row ? levelConfig_->ActivityLevelId() : 0,
            row ? std::optional(levelConfig_->Halloween2020LevelConfig->LevelId()) : std::nullopt, [](int) {
              // The click report and the two map flags sit in the callback, so they take effect
              // only if PlayLevel invokes it, not on the mere click.
              Christmas2020ActivityBI::ClickLevelPlay();
              M().IsGameToMap = true;
              M().IsGameToMap_worldCheck = true;
            });
}

// ---- retry window ----------------------------------------------------------------------------

Christmas2020LevelRetryController* Christmas2020LevelRetryController::Open(LevelCollection* lc) {
  auto* window = UIManager::Instance()->OpenWindow<Christmas2020LevelRetryController>(kLayout, UIWindowType::PopupTip);
  if (window) window->Init(lc);
  return window;
}

// Does just the part that needs no level. The title, the panels and the streak hint wait for Init,
// because the open arguments carry no LevelCollection.
void Christmas2020LevelRetryController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(view_.ROOTTransform.Get());
  Listen(true);
  ShowLuckyDays();
}

void Christmas2020LevelRetryController::PrivateAwake() {
  Christmas2020LevelStartBase::PrivateAwake();
  AttachFloatingObject();
}

// Accepts a null collection: the id becomes 0 and no config is passed on. The pointer is kept for
// the play button without ownership, so the collection must outlive the window.
void Christmas2020LevelRetryController::Init(LevelCollection* lc) {
  level_ = lc;
  const int activityLevelId = lc ? lc->ActivityLevelId : 0;
  ShowTitle(activityLevelId);
  Fill(Christmas2020ActivityModel::GetLevelSame(activityLevelId, lc ? lc->ActivityLevelConfig : nullptr));
  ShowStreakHint();
}

void Christmas2020LevelRetryController::OnCloseClick() { LeaveRetry(Christmas2020LevelWindows::Setup()); }

void Christmas2020LevelRetryController::OnPlayClick() { PlayRetry(level_); }

// ---- completed -------------------------------------------------------------------------------

Christmas2020LevelCompletedUIController* Christmas2020LevelCompletedUIController::Open(LevelCollection* lc) {
  RegisterAnimationEvents();
  return OpenFor<Christmas2020LevelCompletedUIController>(kLayout, lc);
}

Christmas2020ActivityModel* Christmas2020LevelCompletedUIController::BellActivityModel() {
  return Christmas2020ActivityModel::Instance();
}

void Christmas2020LevelCompletedUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // A missing group is logged and left unset; OnOpenWindow then skips the floating object instead
  // of failing.
  if (engine::Transform* group = transform()->Find("ActivityGroup")) ActivityGroup = group->gameObject();
  else engine::Debug::LogError("Christmas2020LevelCompletedUI: the layout has no \"ActivityGroup\"");
  engine::Ref<Christmas2020LevelCompletedUIController> self = this;
  for (engine::Button* button : {_view.closeButton.Get(), _view.ExitButtonButton.Get()})
    WireButton(button, [self] {
      if (self) self->OnClickExit();
    });
  ChefAvatar::Init(transform());
}

void Christmas2020LevelCompletedUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(transform());
  if (ActivityGroup) Christmas2020FloatingObjectController::Create(ActivityGroup.Get());
}

// Books a win: the result is saved first, then the model's exit and streak state is updated, and
// the report goes out last. A null collection skips the save and the streak but still sets the two
// flags.
void Christmas2020LevelCompletedUIController::BookResult() {
  // The level's own event counts it even when another event was live in it.
  if (_levelCollection) ActivityUtils::SaveResult(_levelCollection);
  auto& m = *BellActivityModel();
  m.SetNormalExitLevel(true);
  auto full = m.GetCurrFullConstantConfig();
  // The comparison is strict: with an opening level of 20, winning level 20 adds nothing and
  // winning level 21 adds one. Without a streak config no win is counted.
  if (full && _levelCollection && _levelCollection->LevelId > full->winStreakOpenLevel()) m.AddConstantWins();
  // Set for each booked win, whether or not the streak grew.
  m.needOpenWinStreakUIUp = true;
  ReportResult(_levelCollection);
}

void Christmas2020LevelCompletedUIController::InitUI() {
  LevelCollection* lc = _levelCollection;
  ShowTitle(_view.__TitleTextMesh.Get());
  const int count = lc ? lc->GetCurrentActivityCount(BellActivityModel()->ActivityType) : 0;
  Play(_view.Animator.Get(), kAppear);
  // The multiplier needs both active lucky days and a non-zero count. Three collected at rate 2
  // show "6" with "x2"; zero collected shows "0" with the badge and its text hidden, even during
  // lucky days.
  const bool multiplied = BellActivityModel()->luckyDaysActived() && count != 0;
  const int rate = BellActivityModel()->luckyDaysRewardRate();
  SetText(_view.__Target1TextTextMesh.Get(), std::to_string(multiplied ? count * rate : count));
  SetActive(Go(_view.__ImageImage), multiplied);
  SetActive(Go(_view.__MultipleTextTextMesh), multiplied);
  if (multiplied) SetText(_view.__MultipleTextTextMesh.Get(), "x" + std::to_string(rate));
  ShowWon();
}

// The appear clip and a double-coin clip may both fire: one follow-up.
void Christmas2020LevelCompletedUIController::end() { AfterAppear(false); }

void Christmas2020LevelCompletedUIController::doubleend() { AfterAppear(false); }

bool Christmas2020LevelCompletedUIController::BeforePiggyBank() {
  Play(_view.Animator.Get(), kLoop);
  return false;
}

// Decides when the exit button comes back. With no streak reward (an id below 1), or when the
// reward box fails to open, it is enabled at once; otherwise the box's callback enables it. A new
// path through here must enable it too, or the player cannot leave by that button.
void Christmas2020LevelCompletedUIController::AfterPiggyBank() {
  if (BellActivityModel()->lastConstantWinsRewardID < 1) {
    SetButtonsInteractable(true);
    return;
  }
  auto* box = Christmas2020WinStreaksBoxGetRewardController::Open();
  if (!box) {
    SetButtonsInteractable(true);
    return;
  }
  engine::Ref<Christmas2020LevelCompletedUIController> self = this;
  box->Init(1, [self] {
    if (self) self->SetButtonsInteractable(true);
  });
}

// Keeps locked_ and the button in step: locked_ is the inverse of on. Changing one elsewhere would
// let them drift apart.
void Christmas2020LevelCompletedUIController::SetButtonsInteractable(bool on) {
  locked_ = !on;
  SetInteractable(_view.ExitButtonButton.Get(), on);
}

// Asks the button itself and not locked_. A layout without the button counts as disabled.
bool Christmas2020LevelCompletedUIController::ExitEnabled() const {
  const engine::Button* button = _view.ExitButtonButton.Get();
  return button && button->interactable;
}

void Christmas2020LevelCompletedUIController::LeaveWon() { Christmas2020LevelWindows::Setup().LeaveToLobby(true, true); }

void Christmas2020LevelCompletedUIController::OnCloseClick() {
  AudioManager::PlaySound("sfx_button_s");
  Christmas2020LevelWindows::OpenMain(false, false);
}

// ---- failed ----------------------------------------------------------------------------------

void Christmas2020LevelFailedUIController::PrivateAwake() {
  failedView_.FindChildren(transform(), true);
  BindView();
  engine::Ref<Christmas2020LevelFailedUIController> self = this;
  WireButton(failedView_.RetryButtonButton.Get(), [self] {
    if (self) self->OnClickRetry();
  });
  for (engine::Button* button : {failedView_.ExitButtonButton.Get(), failedView_.closeButton.Get()})
    WireButton(button, [self] {
      if (self) self->OnExitBtn();
    });
  ChefAvatar::Init(transform());
}

void Christmas2020LevelFailedUIController::Init(LevelCollection* lc) {
  // Cleared before the hint is decided at the end of Init, so the hint is judged by the streak as
  // it stands after the loss.
  M().ClearConstantWins(true);
  SeasonalLevelFailedWindow::Init(lc);
  const int passType = lc && lc->CopyConfig ? lc->CopyConfig->LevelPassType() : 0;
  // For this pass type the target icon is replaced by the combo coin sprite. If the sprite, the
  // node or its image is missing, the layout's own icon stays.
  if (passType == static_cast<int>(LevelPassType::Combocoins))
    if (auto sprite = CoinModel::Instance()->GetComboCoinSprite(1))
      if (auto* image = _view.Combocoins ? _view.Combocoins->GetComponent<engine::Image>() : nullptr)
        AtlasUtils::SetAtlas(image, sprite->atlasPath, sprite->spriteName);
  if (auto* animator = gameObject()->GetComponent<engine::Animator>())
    StartRoutine(CommonUtils::PlayAnimation(animator, "Failed_appear", "Exit", nullptr));
  DoesRetryBtnShake = true;
  // The loss drops the win counts the win streak and the dessert rush hold for this level; the other
  // streak events keep theirs.
  WinStreakActivityModel::Instance()->ResetSaveWinCount();
  DessertRushActivityModel::Instance()->ResetSaveWinCount();
  // The same bound as the start window's hint: a count of 4 shows it, 5 hides it. The text here
  // gets the full 5, while the start window's gets the wins still missing.
  const bool hint = M().IsShowConstantWinsFloatingObject() && M().GetConstantWins() <= 4;
  SetActive(Go(failedView_.__DescriptionTextTextMesh), hint);
  if (hint) SetText(failedView_.__DescriptionTextTextMesh.Get(), Format("&key.UI_Christmas_2020_failed_text", 5));
}

void Christmas2020LevelFailedUIController::OnClickUpgrade() {
  ToUpgradeShop(false, "Christmas2020LevelFailedUI");
}

// ---- leave warning ---------------------------------------------------------------------------

bool Christmas2020DiscontinueWarningController::Open(std::function<void()> actionOpenLastWindow,
                                                     std::function<void()> closeWarningCallback,
                                                     Corvane::LevelCollection* lc,
                                                     const std::string& failOrQuit) {
  // False means no warning was opened. The event must be open, the level must belong to it and
  // have a result, and both counts must be non-zero, so a player with nothing to lose is not
  // warned. The popup is reported only once these tests pass.
  Christmas2020ActivityModel& m = *BellActivityModel();
  if (!lc || !m.IsActivityOpened() || lc->ActivityType != m.ActivityType || !lc->LevelResult) return false;
  if (seasonal::LevelEventCount(lc, Christmas2020ActivityModel::kTypeName) <= 0) return false;
  if (lc->GetCurrentActivityCount(m.ActivityType) == 0) return false;
  Christmas2020ActivityBI::QuitPopup(lc->ActivityLevelId, failOrQuit);
  return OpenWarning<Christmas2020DiscontinueWarningController>(
      kLayout, UIWindowType::Normal, std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
}

void Christmas2020DiscontinueWarningController::Init(std::function<void()> actionOpenLastWindow,
                                                     std::function<void()> closeWarningCallback,
                                                     Corvane::LevelCollection* lc,
                                                     const std::string& failOrQuit) {
  // Both callbacks are moved into Keep, so the parameters must not be used after this line. The
  // quantity shown next comes from the same count that Open required to be above zero.
  Keep(std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
  SetText(_view.__TargetQuantityTextTextMesh.Get(),
          std::to_string(seasonal::LevelEventCount(lc, Christmas2020ActivityModel::kTypeName)));
}

Christmas2020ActivityModel* Christmas2020DiscontinueWarningController::BellActivityModel() {
  return Christmas2020ActivityModel::Instance();
}

void Christmas2020DiscontinueWarningController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<Christmas2020DiscontinueWarningController> self = this;
  WireButton(_view.ExitButtonButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
  WireButton(_view.WarningButtonButton.Get(), [self] {
    if (self) self->OnContinueClick();
  });
}

void Christmas2020DiscontinueWarningController::ReportChoice(bool quit, int activityLevelId,
                                                             const std::string& failOrQuit) {
  ReportQuitChoice<Christmas2020ActivityBI>(quit, activityLevelId, failOrQuit);
}

// ---- more-guests offer -----------------------------------------------------------------------

Christmas2020NewMoreguestController* Christmas2020NewMoreguestController::Open(Corvane::LevelCollection* lc,
                                                                               const BIIAPExtra& extra) {
  auto* window = UIManager::Instance()->OpenWindow<Christmas2020NewMoreguestController>(kLayout, UIWindowType::Normal);
  if (window) window->Init(lc, extra);
  return window;
}

// The base takes ownership of the view, and creating the event's own view type here is what lets
// View() reach fields such as EffectStar and VideoBlueText.
Christmas2020NewMoreguestController::Christmas2020NewMoreguestController()
    : MoreguestController(std::make_unique<Christmas2020NewMoreguestView>()) {}

void Christmas2020NewMoreguestController::PrivateAwake() {
  MoreguestController::PrivateAwake();
  // The star stays hidden until OnBundleBought shows it.
  SetActive(View().EffectStar.Get(), false);
}

void Christmas2020NewMoreguestController::OnOpenWindow(const Args& objs) {
  MoreguestController::OnOpenWindow(objs);
  // listening_ keeps a repeated open from adding the handler twice. HasInstance is asked first so
  // that nothing is registered on a dispatcher that does not exist.
  if (!listening_ && EventDispatcher::HasInstance()) {
    EventDispatcher::Instance()->AddEventListener(Christmas2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, this,
                                                  &Christmas2020NewMoreguestController::OnBattlePassEvent);
    listening_ = true;
  }
}

void Christmas2020NewMoreguestController::OnCloseWindow(bool destroy) {
  // The listener is removed before the base closes the window, so no ticket event reaches a window
  // that is shutting down. The flag is cleared even when the dispatcher is already gone, which
  // lets a later open register again.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(Christmas2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, this,
                                                     &Christmas2020NewMoreguestController::OnBattlePassEvent);
  listening_ = false;
  MoreguestController::OnCloseWindow(destroy);
}

void Christmas2020NewMoreguestController::Init(Corvane::LevelCollection* lc, const BIIAPExtra& extra) {
  // Stored before the base Init, so that whatever it triggers already sees this offer's data;
  // ReopenAction and OpenGiftStore both read it.
  BIIAPExtra_ = extra;
  MoreguestController::Init(lc);
  const bool revival = BoostType == BoostTypeEnum::E_Resurgence;
  const std::string label = revival ? "UI_ADS_retry" : "UI_button_watch";
  SetText(View().VideoBlueText.Get(), Localized("&key." + label));
  SetText(View().VideoOKText.Get(), Localized("&key." + label));
}

// Sends the base's bundle step through the choice between streak hint and bundle.
// UpdateBattlePassGroup then calls MoreguestController::ShowBundle by its qualified name; an
// unqualified call there would come back here and recurse without end.
void Christmas2020NewMoreguestController::ShowBundle() { UpdateBattlePassGroup(nullptr); }

void Christmas2020NewMoreguestController::OnBundleBought() {
  if (_view.Animator) _view.Animator->Play("Moreguest_return");
  SetBoostCountUI();
  SetActive(View().EffectStar.Get(), true);
}

// The streak hint wins over the bundle. An open streak below 5 shows the hint and hides the props,
// even with a bundle on offer; a bundle alone shows the props and hides the hint; with neither,
// both are hidden and the popup clip does not play.
void Christmas2020NewMoreguestController::UpdateBattlePassGroup(BaseEvent* /*e*/) {
  const bool streak = M().IsOpenConstantWins() && M().GetConstantWins() < 5;
  const bool bundle = MoreguestBundleModel::Instance()->GetOpenState(BoostType);
  engine::GameObject* props = _view.PropsGroup.Get();
  engine::Transform* hint = View().BattlePassGroupRectTransform.Get();
  if (!streak && !bundle) {
    if (props) props->SetActive(false);
    if (hint) hint->gameObject()->SetActive(false);
    return;
  }
  const bool showProps = bundle && !streak;
  if (hint) hint->gameObject()->SetActive(streak);
  if (_view.Animator) _view.Animator->Play("Moreguest_popup");
  if (!props) return;
  if (!showProps) {
    props->SetActive(false);
    return;
  }
  // The event's bundle panel: one component, one binding of the price button, however often this runs.
  MoreguestController::ShowBundle();
}

// Supplies the event's own component type where the base asks for a bundle controller. It is
// attached to propsGroup and so lives on that object.
Corvane::MoreguestBundleController* Christmas2020NewMoreguestController::AddBundleController(
    engine::GameObject* propsGroup) {
  return propsGroup->AddComponent<Christmas2020MoreguestBundleController>();
}

void Christmas2020MoreguestBundleController::SetData(Christmas2020NewMoreguestController* moreguestController,
                                                     int boostType) {
  MoreguestBundleController::SetData(moreguestController, static_cast<BoostTypeEnum>(boostType));
}

// Copies the extra into a local so that the returned action does not capture this: it can run
// after the window is gone. The level is captured as a bare pointer and must still be alive when
// the action runs.
std::function<void()> Christmas2020NewMoreguestController::ReopenAction(Corvane::LevelCollection* lc) {
  BIIAPExtra extra = BIIAPExtra_;
  return [lc, extra] { Open(lc, extra); };
}

// Passes the stored extra on, so the store receives the same placement and data as the offer that
// led to it.
void Christmas2020NewMoreguestController::OpenGiftStore() {
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Giftbag, true, BIIAPExtra_, ILevelUiStore::Position::lobby,
                                     -1, BoostTypeEnum::E_None);
}

}  // namespace Corvane
