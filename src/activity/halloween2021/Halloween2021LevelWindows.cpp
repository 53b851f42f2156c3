/*
 * Opens and runs the event's level windows and plugs them into the shared level flow. Install
 * fills the hook tables through which windows, HUD pieces and the add-life offer are requested,
 * and Uninstall empties them. A window binds its view and wires its buttons in PrivateAwake;
 * OnOpenWindow, Init or InitUI then fill in the level and rely on that binding. The windows share
 * state through the event's model: the token count is set at level start and read by the completed
 * and quit windows. Playing from the start window also queues the way back to the decoration scene
 * and the next start window.
 */
#include "activity/halloween2021/Halloween2021LevelWindows.h"

#include <algorithm>
#include <any>
#include <optional>
#include <memory>
#include <utility>

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021HubPopups.h"
#include "activity/halloween2021/Halloween2021LevelEvent.h"
#include "activity/halloween2021/Halloween2021LevelWidgets.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/ui/LobbyQuickPlayButton.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalHubLevelEntry.h"
#include "activity/seasonal/SeasonalHubStartWindowSteps.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/seasonal/SeasonalLevelWindows.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/CommonUtilsTime.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelCollection.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/views/MainUIView.h"
#include "world/BoostModel.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021StartUIController, Halloween2021StartUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021LevelRetryController, Halloween2021LevelRetryController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021MainUIQuickStartButtonController,
                             Halloween2021MainUIQuickStartButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021LevelCompletedUIController, Halloween2021LevelCompletedUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021LevelFailedUIController, Halloween2021LevelFailedUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021DiscontinueWarningController,
                             Halloween2021DiscontinueWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021ControlFailedConfirmController,
                             Halloween2021ControlFailedConfirmController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021MoreguestController, Halloween2021MoreguestController);
// One pause class is registered under two component names, so both names lead to the same code.
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021PauseController, Halloween2021PauseUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021PauseController, Halloween2021PauseController);

namespace Corvane {

namespace {

using namespace easter2020ui;
namespace Define = Halloween2021Define;

Halloween2021Model& M() { return *Halloween2021Model::Instance(); }

constexpr int kType = Halloween2021Model::kType;
constexpr const char* kDoubleGroup = "ROOT/BgImage/MainGroup/DoubleGroup";

// A bound button's taps; a layout without it was logged by its binding.
void Wire(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
  // The callers pass lambdas that hold a raw this, which relies on the button being a child of the
  // window's own node and going away with it.
  if (button) button->onClick.Add(std::move(fn));
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  // An empty Ref is skipped without a log, so optional texts can be written without a check at the
  // call.
  if (text) text->SetText(value);
}

using seasonal::LevelTitle;
using seasonal::ReportResult;

// Tests the kind of level, not whether the event still runs, so a level begun before the event
// ended still counts as one. Callers that need an open event ask IsActivityOpened as well. A null
// level gives false.
bool IsEventLevel(const LevelCollection* lc) { return lc && static_cast<int>(lc->ActivityType) == kType; }

// The time left of a boost's timed unlimited pass, in ms.
int64_t PassTimeLeft(BoostTypeEnum type) {
  return StoreUIModel::Instance()->GetBoostUnlimitedLeftTimeByBoostType(type);
}

// The quit warning of this event's levels, on the level windows' chain.
using Halloween2021LevelUi = SeasonalLevelUi<Halloween2021DiscontinueWarningController, 5>;

// The level's tokens at its start: the attempt's base tokens, counted from zero.
// Every level resets them while the event is open, so a count left by a quit
// event level never carries into ordinary play; a level of another kind has
// no event level number and earns 0.
class Halloween2021HudData final : public IHudEventWidgets {
 public:
  void InitActivityData(LevelCollection* level) override {
    // Every level started while the event runs begins its count afresh.
    if (!level || !M().IsActivityOpened()) return engine::DeclineAnswer();
    // The reset must come before the add, which adds to the running count. With 40 tokens left
    // from a quit level and a base of 25, the level starts at 25; without the reset it would start
    // at 65.
    M().ResetCurLvRewardNum();
    M().AddCurLvRewardNum(IsEventLevel(level) ? M().GetPlayerScore(level->ActivityLevelId) : 0);
  }
};

Halloween2021LevelUi& LevelUi() { return Halloween2021LevelUi::Instance(); }

// A function-local static gives one address for the whole run, so Uninstall removes the very
// object that Install added.
Halloween2021HudData& HudData() {
  static Halloween2021HudData data;
  return data;
}

void RegisterAnimationEvents() {
  // The static initializer runs once per process, so installing again after an Uninstall does not
  // register the "end" handler a second time. Uninstall leaves this registration in place.
  static const bool registered = [] {
    engine::AnimationEvents::Register<Halloween2021LevelCompletedUIController>(
        "end", &Halloween2021LevelCompletedUIController::end);
    return true;
  }();
  (void)registered;
}

}  // namespace

// ---- setup and routing -------------------------------------------------------------------------

const EventLevelWindowsSetup& Halloween2021LevelWindows::Setup() {
  // Built on first use and then shared by reference. What can change during the run, such as
  // whether lucky days are active, is therefore passed as a function and not as a value.
  static const EventLevelWindowsSetup setup = [] {
    EventLevelWindowsSetup s = seasonal::LuckyDaysSetup("Activities/Halloween2021", "Halloween2021",
                                                        "Halloween2021PauseUI", [] { return M().luckyDaysActived(); });
    s.loadingPath = [] { return std::string(Define::PATH_LOADING); };
    s.openNextStart = [] { Halloween2021StartUIController::Open(true); };
    s.failedAppear = true;
    s.failedExitDestroys = false;
    s.failedRetryClosesFirst = false;
    return s;
  }();
  return setup;
}

// A slot for one action, returned by reference so that callers can both set and clear it. The
// start window's play fills it; closing the completed window and Uninstall empty it.
std::function<void()>& Halloween2021LevelWindows::CheckRMStartUIAction() {
  static std::function<void()> action;
  return action;
}

// Works as a slot like the one above, but Uninstall leaves it filled. TaskAutoOpenHalloweenScene
// reads it when it executes, so it has to be set by then, not when the task is queued.
std::function<void()>& Halloween2021LevelWindows::EnterScene() {
  static std::function<void()> enter;
  return enter;
}

void TaskAutoOpenHalloweenScene::Execute() {
  // An empty slot is reported as a warning and the task ends without opening anything.
  if (const auto& enter = Halloween2021LevelWindows::EnterScene()) enter();
  else engine::WarnSeamUnfilled("Halloween2021LevelWindows::EnterScene", "the decoration scene does not open");
}

bool Halloween2021LevelWindows::Open(ActivityLevelWindow window, LevelCollection* lc) {
  // True means that a window really opened. A kind without a case here gives false, just like a
  // window that failed to open, so the caller can't tell the two apart.
  switch (window) {
    case ActivityLevelWindow::Completed: return Halloween2021LevelCompletedUIController::Open(lc) != nullptr;
    case ActivityLevelWindow::Failed: return Halloween2021LevelFailedUIController::Open(lc) != nullptr;
    case ActivityLevelWindow::Pause: return Halloween2021PauseController::Open(lc) != nullptr;
    default: return false;
  }
}

engine::GameObject* Halloween2021LevelWindows::CreateLevelObject(ActivityLevelObject kind, const std::string& path,
                                                                LevelCollection* lc, engine::GameObject* parent) {
  // This event has just its own HUD piece; the other level objects come from the Halloween 2020
  // code.
  if (kind != ActivityLevelObject::HudPiece) return Halloween2020LevelWindows::CreateGhostLevelObject(kind, path, lc, parent);
  // An empty path means no counter and is not logged, unlike a path whose layout does not load.
  if (path.empty()) return nullptr;
  auto* counter = Halloween2021GameUIController::Create(path, lc, parent);
  return counter ? counter->gameObject() : nullptr;
}

bool Halloween2021LevelWindows::OpenMoreguest(const SubLevelContinueConfig& cfg, std::function<void()> okAction,
                                              std::function<void()> cancelAction, LevelCollection* lc) {
  // Only the cost and the time of the config go to the offer. If the window does not open, the
  // result is false and neither callback is called.
  return Halloween2021MoreguestController::Open(cfg.addLifeCost, cfg.addLifeTime, std::move(okAction),
                                                std::move(cancelAction), lc) != nullptr;
}

void Halloween2021LevelWindows::Install() {
  // Done before the hooks are set, so that no completed window opened through them can reach its
  // "end" animation event without a handler.
  RegisterAnimationEvents();
  // This list and the next receive plain pointers to static objects. Each Install should be
  // matched by an Uninstall, which takes the same pointers out.
  LevelUiServices::AddEvents(&LevelUi());
  HudEventWidgets::Add(&HudData());
  auto& hooks = Halloween2021LevelWindowHooks::Instance();
  hooks.open = &Halloween2021LevelWindows::Open;
  hooks.create = &Halloween2021LevelWindows::CreateLevelObject;
  hooks.openMoreguest = &Halloween2021LevelWindows::OpenMoreguest;
  Halloween2021Windows::Instance().openStart = [](bool isAuto) { Halloween2021StartUIController::Open(isAuto); };
}

void Halloween2021LevelWindows::Uninstall() {
  LevelUiServices::RemoveEvents(&LevelUi());
  HudEventWidgets::Remove(&HudData());
  // Replaces the whole table with a default one, so a hook added to the struct later is cleared
  // here without another line.
  Halloween2021LevelWindowHooks::Instance() = Halloween2021LevelWindowHooks{};
  Halloween2021Windows::Instance().openStart = {};
  CheckRMStartUIAction() = {};
}

// ---- what the start and retry windows share ----------------------------------------------------

template class SeasonalHubStartWindow<Halloween2021LevelTargets, Halloween2021LevelBoosts>;

// Defaulted here, where the panel classes are complete types; a unique_ptr needs that to destroy
// what it holds.
Halloween2021LevelStartWindow::Halloween2021LevelStartWindow() = default;
Halloween2021LevelStartWindow::~Halloween2021LevelStartWindow() = default;

// Shared set-up of the start and retry windows. Must run before their buttons are wired, since the
// button fields are empty until FindChildren has filled the view.
void Halloween2021LevelStartWindow::BuildPanels(bool mainUiTimer) {
  _view.FindChildren(transform());
  // Gives null for a path the layout lacks. For the badge that null is logged by CreateWithNode,
  // and the window then runs without one.
  auto panel = [this](const char* path) -> engine::Transform* {
    engine::GameObject* node = gameObject()->Find(path);
    return node ? node->transform() : nullptr;
  };
  _xmasLevelTargets = std::make_unique<Halloween2021LevelTargets>(panel("ROOT/BgImage/MainGroup/GameModeGroup"));
  _xmasLevelBoosts = std::make_unique<Halloween2021LevelBoosts>(panel("ROOT/BgImage/MainGroup/UsePropsGroup"));
  // The lucky-days badge while the event runs; otherwise its node hides.
  _luckyDaysIconController = Halloween2021LuckyDaysIconController::CreateWithNode(panel(kDoubleGroup), true, false);
  // The countdown tag is part of the layout; its controller goes on it.
  if (engine::Transform* tag = _view.Halloween2021FloatingObjectTransform.Get()) {
    using Tag = Halloween2021FloatingObjectController;
    // The retry window passes true and the start window false, which decides what a tap on the
    // countdown tag opens. GetOrAddComponent reuses a controller already on the node, so there is
    // never a second one from here.
    tag->gameObject()->GetOrAddComponent<Tag>()->SetData(mainUiTimer ? Tag::ClickOpenUI::MainUi
                                                                      : Tag::ClickOpenUI::BattlePass);
  }
}

void Halloween2021LevelStartWindow::ShowLevel(std::shared_ptr<ActivityLevelConfig> level, int activityLevelId) {
  // The parameter is empty after this move, so what follows has to read _levelConfig. With a null
  // level the message is logged and the title is still written, from the id the caller gave.
  _levelConfig = std::move(level);
  ShowLevelPanels(_levelConfig, "Halloween2021StartUI: no event level to show; the panels stay empty");
  Write(_view.__TitleTextTextMesh, LevelTitle(activityLevelId));
}

// Runs each frame for both windows. It keeps the badge in step with lucky days and writes the time
// left into the boost cells, a text the panel itself does not update.
void Halloween2021LevelStartWindow::Update() {
  // A badge shown while lucky days are off hides, and this window does not
  // show it again.
  if (Halloween2021LuckyDaysIconController* badge = _luckyDaysIconController.Get()) {
    if (badge->gameObject()->ActiveSelf() && !M().luckyDaysActived()) {
      badge->gameObject()->SetActive(false);
      // Dropping the Ref is what makes the hiding final for this window: the block is skipped from
      // now on, even if lucky days start again.
      _luckyDaysIconController = nullptr;
    }
  }
  // Until the panels and the level's start model exist there is nothing to count down.
  if (!_xmasLevelBoosts || !_levelStartModel) return;
  for (int i = 0; i < 4; ++i) {
    BoostModel* boost = _xmasLevelBoosts->ModelOf(i);
    if (!boost || boost->TheBoostState != BoostState::UnlimitedInTime) continue;
    const int64_t left = PassTimeLeft(boost->TheBoostType);
    // Less than 1 ms counts as expired, the same limit GetActivedBoosts uses for a free boost, so
    // a cell and the play list agree on when a pass ends.
    if (left < 1) {
      // The pass ran out: the cell drops back to its owned or locked look at once.
      boost->Refresh(false);
      // Redraws the cells after the model has changed, so the order of these two calls matters.
      // Once the boost has left the UnlimitedInTime state the loop skips it, and the redraw is not
      // repeated every frame.
      _xmasLevelBoosts->Refresh(*_levelStartModel);
    } else if (engine::Text* text = _xmasLevelBoosts->Boosts[static_cast<size_t>(i)].TimeText.Get()) {
      text->SetText(CommonUtils::FormatLongToTimeStr(left, false));
    }
  }
}

// Builds the boosts that go into the level and, from them, those that cost nothing. Say the
// selection is A, the mystery box gives A and B, and timed passes run for A and C: active becomes
// A, A, B, C and free becomes A, C.
Halloween2021PlayBoosts Halloween2021LevelStartWindow::GetActivedBoosts() const {
  // The selection and the two buff sources go in as they come (an id may
  // appear twice); a timed pass adds its boost only when it is not there yet.
  Halloween2021PlayBoosts boosts;
  auto has = [](const std::vector<BoostTypeEnum>& list, BoostTypeEnum id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  };
  // The selection comes first, so the order of the list is selection and streak, then mystery box,
  // then timed passes.
  boosts.active = seasonal::ChosenAndStreakBoosts(_xmasLevelBoosts.get());
  for (BoostTypeEnum buff : LevelUiServices::Events().MysteryBoxActivedBuffs()) boosts.active.push_back(buff);
  if (_xmasLevelBoosts)
    for (int i = 0; i < 4; ++i)
      if (const BoostModel* boost = _xmasLevelBoosts->ModelOf(i);
          boost && boost->TheBoostState == BoostState::UnlimitedInTime && !has(boosts.active, boost->TheBoostType))
        boosts.active.push_back(boost->TheBoostType);
  // Looks at the time left of every active boost whatever its source, so a boost the player
  // selected by hand is free too while its pass runs. The check against the free list keeps a
  // doubled id from being entered twice.
  for (BoostTypeEnum id : boosts.active)
    if (PassTimeLeft(id) >= 1 && !has(boosts.free, id)) boosts.free.push_back(id);
  return boosts;
}

// ---- start window ------------------------------------------------------------------------------

Halloween2021StartUIController* Halloween2021StartUIController::Open(bool isAuto, std::function<void()> onClose) {
  if (!M().IsActivityOpened()) return nullptr;
  // The arguments are positional: isAuto at 0, the close callback at 1. OnOpenWindow reads the
  // callback by index and exact type, so changing the order or the std::function type here means
  // changing it there.
  return UIManager::Instance()->OpenWindow<Halloween2021StartUIController>(
      Define::PREFAB_LEVEL_START, UIWindowType::PopupTip, {std::any(isAuto), std::any(std::move(onClose))});
}

void Halloween2021StartUIController::PrivateAwake() {
  // False sends taps on the countdown tag to the battle pass. The call comes first because the
  // wiring below uses the view it fills.
  BuildPanels(false);
  Wire(_view.__CloseButtonButton, [this] { OnCloseClick(); });
  Wire(_view.__PlayButtonButton, [this] { OnPlayClick(); });
  // OnPlayClick turns the button off, so it is switched on here whatever state the layout was
  // saved in.
  if (_view.__PlayButtonButton) _view.__PlayButtonButton->interactable = true;
}

void Halloween2021StartUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  // The callback is optional: a missing argument gives nullptr, which OnCloseClick checks before
  // calling.
  m_onClose = seasonalhub::Arg<std::function<void()>>(args, 1, nullptr);
  if (engine::Transform* root = _view.ROOTTransform.Get()) CommonUtils::TweenOpen(root);
  std::shared_ptr<ActivityLevelConfig> level = M().GetLevel();
  // Without a level the id falls back to 0 and ShowLevel logs that the panels stay empty; the
  // window itself stays open.
  ShowLevel(level, level ? level->ActivityLevelId() : 0);
  Listen(true);
}

void Halloween2021StartUIController::Update() {
  // While the close animation plays the window is still alive and updating, so nothing more is
  // refreshed and the end of the event is not handled again.
  if (closing_) return;
  if (!M().IsActivityOpened()) {
    // When the event ends under an open window, it leaves the same way as by a tap, so the close
    // callback runs in this case too.
    OnCloseClick();
    return;
  }
  Halloween2021LevelStartWindow::Update();
}

void Halloween2021StartUIController::OnCloseClick() {
  if (closing_) return;
  // Set before the animation starts. A second tap during it would otherwise close the window twice
  // and call the callback twice.
  closing_ = true;
  engine::Ref<Halloween2021StartUIController> self = this;
  // The callback is copied into the lambda, not read from the window, so it still runs if the
  // window is gone by the end of the animation. It is called after the close, so it can open
  // another window.
  auto finish = [self, onClose = m_onClose] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
    if (onClose) onClose();
  };
  // Without a root there is nothing to animate and the window closes at once.
  if (engine::Transform* root = _view.ROOTTransform.Get()) CommonUtils::TweenClose(root, finish);
  else finish();
}

void Halloween2021StartUIController::OnPlayClick() {
  // A level can be played only with a Halloween2020LevelConfig row. Without one, id 0 and an empty
  // map level go to PlayLevel together with the message to log.
  const bool row = _levelConfig && _levelConfig->Halloween2020LevelConfig;
  PlayLevel(
      {.window = "Halloween2021StartUI",
       .noLevel = "Halloween2021StartUI: the level has no map row; nothing to play",
       .type = static_cast<CorvaneKit::Storage::EActivityType>(kType),
       .loading = Define::PATH_LOADING},
      row ? _levelConfig->ActivityLevelId() : 0,
      row ? std::optional(_levelConfig->Halloween2020LevelConfig->LevelId()) : std::nullopt,
      [this](int activityLevelId) {
        // Turned off as the level is being entered, so that a second tap can't start it again.
        if (_view.__PlayButtonButton) _view.__PlayButtonButton->interactable = false;
        // Back in the decoration scene, the start window of the next level shows.
        Halloween2021LevelWindows::CheckRMStartUIAction() = [] { Halloween2021StartUIController::Open(true); };
        // Goes with the action above: this task opens the decoration scene, and the action then
        // brings up the start window there.
        TaskManager::Instance().AddAction(Halloween2021LevelWindows::kTaskKey,
                                          std::make_shared<TaskAutoOpenHalloweenScene>());
        // Counts the attempt for this level; the retry window does the same, so both ways in are
        // counted.
        M().AddEnterGameTimes(activityLevelId);
        M().IsGameToMap = true;
        M().IsGameToMap_worldCheck = true;
      },
      [this] { return GetActivedBoosts(); });
}

// ---- retry window ------------------------------------------------------------------------------

Halloween2021LevelRetryController* Halloween2021LevelRetryController::Open(LevelCollection* lc) {
  auto* window =
      UIManager::Instance()->OpenWindow<Halloween2021LevelRetryController>(kLayout, UIWindowType::PopupTip);
  // The level comes in through Init after the window has opened, so OnOpenWindow can't use it.
  // Unlike the start window's Open, this one does not ask whether the event is running.
  if (window) window->Init(lc);
  return window;
}

void Halloween2021LevelRetryController::PrivateAwake() {
  // True sends taps on the countdown tag to the main UI, since this window does not belong to the
  // hub.
  BuildPanels(true);
  Wire(_view.__CloseButtonButton, [this] { OnCloseClick(); });
  Wire(_view.__PlayButtonButton, [this] { OnPlayClick(); });
}

void Halloween2021LevelRetryController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  if (engine::Transform* root = _view.ROOTTransform.Get()) CommonUtils::TweenOpen(root);
  Listen(true);
}

void Halloween2021LevelRetryController::Init(LevelCollection* lc) {
  _levelCollection = lc;
  // The same level again: a fresh config of its number and map row only, so
  // the panels read no targets of the event's own columns.
  const int activityLevelId = lc ? lc->ActivityLevelId : 0;
  // A null collection gives id 0 and a null map row. The title uses the id taken from the
  // collection, not one read back from the config.
  ShowLevel(Halloween2021Model::GetLevelSame(activityLevelId, lc ? lc->ActivityLevelConfig : nullptr),
            activityLevelId);
}

void Halloween2021LevelRetryController::OnCloseClick() { LeaveRetry(Halloween2021LevelWindows::Setup()); }

void Halloween2021LevelRetryController::OnPlayClick() {
  // The boosts its timed passes make free go in free; the entry is counted.
  PlayRetry(
      _levelCollection, [this] { return GetActivedBoosts(); },
      [](int activityLevelId) { M().AddEnterGameTimes(activityLevelId); });
}

// ---- quick-play button -------------------------------------------------------------------------

bool Halloween2021MainUIQuickStartButtonController::IsCanShow() {
  // Needs the event and the common battle pass open together. CreateButton checks both, while the
  // button's Update later watches just the event.
  return M().IsActivityOpened() && CommonBattlePassActivityModel::Instance()->IsActivityOpened();
}

Halloween2021MainUIQuickStartButtonController* Halloween2021MainUIQuickStartButtonController::CreateButton() {
  if (!IsCanShow()) return nullptr;
  // Gives null when the slot is not filled; the button is then simply missing. A controller
  // already on the object is reused.
  engine::GameObject* go = activityui::FillQuickPlaySlot(kLayout);
  return go ? go->GetOrAddComponent<Halloween2021MainUIQuickStartButtonController>() : nullptr;
}

void Halloween2021MainUIQuickStartButtonController::Awake() {
  // Without the button child there is nothing to wire, and the component stays as a plain timer
  // that hides the object.
  if (!ButtonAt(gameObject(), "QuickPlayButton")) return;
  engine::Ref<Halloween2021MainUIQuickStartButtonController> self = this;
  WireButton(gameObject(), "QuickPlayButton", [self] {
    if (self) self->OnClick();
  });
}

void Halloween2021MainUIQuickStartButtonController::Update() {
  // Nothing in this class shows the object again, so a new run of the event needs CreateButton
  // once more.
  if (!M().IsActivityOpened()) gameObject()->SetActive(false);
}

void Halloween2021MainUIQuickStartButtonController::OnClick() {
  // Reported before the window opens, so a tap is counted even when Open returns null because the
  // event has just ended.
  Halloween2021ActivityBI::ClickScenePlayButton();
  Halloween2021StartUIController::Open(false);
}

// ---- pause -------------------------------------------------------------------------------------

Halloween2021PauseController* Halloween2021PauseController::Open(Corvane::LevelCollection* lc) {
  auto* pause =
      UIManager::Instance()->OpenWindow<Halloween2021PauseController>(Define::PREFAB_LEVEL_PAUSE, UIWindowType::PopupTip);
  if (!pause) return nullptr;
  // The level comes from the event's model, not from the collection passed in. If the model has
  // none, the pause window still opens, without a start model.
  std::shared_ptr<ActivityLevelConfig> level = M().GetLevel();
  auto start = level ? std::make_shared<ActivityLevelStartModel>(std::make_shared<ActivityLevelModel>(level)) : nullptr;
  PauseController::EventRules rules;
  rules.marks = false;
  // Has to be read before start is moved into InitPause below; after the move the pointer is null.
  rules.hasStartModel = start != nullptr;
  rules.usedCountsUnlocked = false;
  Halloween2020LevelWindows::InitPause(pause, lc, std::move(start), std::move(rules));
  return pause;
}

// ---- completed ---------------------------------------------------------------------------------

Halloween2021LevelCompletedUIController* Halloween2021LevelCompletedUIController::Open(LevelCollection* lc) {
  return OpenFor<Halloween2021LevelCompletedUIController>(Define::PREFAB_LEVEL_COMPLETE, lc);
}

void Halloween2021LevelCompletedUIController::PrivateAwake() {
  _view.FindChildren(transform());
  Wire(_view.ExitButtonButton, [this] { OnClickExit(); });
  Wire(_view.NextButtonButton, [this] { OnClickNext(); });
  Wire(_view.closeButton, [this] { OnCloseClick(); });
}

// The two client flags are set before the result is booked and the callback runs last, so whatever
// it does finds the result already saved. An empty callback is allowed.
void Halloween2021LevelCompletedUIController::SaveResult(const std::function<void()>& callback) {
  ClientMgr::Instance()->SetIsLastLevelSuccess(true);
  ClientMgr::Instance()->SetIsFinishLevelJustNow(true);
  SeasonalLevelCompletedWindow::BookResult();
  if (callback) callback();
}

void Halloween2021LevelCompletedUIController::SetButtonsInteractable(bool on) {
  // The lock is kept as a flag besides the buttons' own state because OnCloseClick asks it
  // directly.
  locked_ = !on;
  for (engine::Button* button : {_view.closeButton.Get(), _view.ExitButtonButton.Get(), _view.NextButtonButton.Get()})
    if (button) button->interactable = on;
}

// Shows the earned tokens in one panel, or in two when the sub-level was won. With 50 tokens and a
// sub-level reward of 20, the first panel reads 30 and the second 20; without a won sub-level the
// first reads 50 and the second is hidden.
void Halloween2021LevelCompletedUIController::InitUI() {
  ShowTitle(_view.__TitleTextMesh.Get());
  const int tokens = M().CurLvRewardNum();
  const bool subWon = _levelCollection && _levelCollection->SubLevelResult == LevelCollection::SubLevelState::Win;
  if (subWon) {
    int rewardPoint = 0;
    // Takes the first row whose level id matches. With no match the reward stays 0, so the first
    // panel shows the whole count and the second shows 0.
    for (const auto& row : Halloween2021Model::ConfigManager().SpriteConfigList)
      if (row && row->LevelId() == _levelCollection->LevelId) {
        rewardPoint = row->RewardPoint();
        break;
      }
    Play(_view.Animator.Get(), Define::Halloween2021CompletedAppear2);
    Write(_view.__Target1TextTextMesh, std::to_string(tokens - rewardPoint));
    Write(_view.__Target2TextTextMesh, std::to_string(rewardPoint));
  } else {
    Play(_view.Animator.Get(), Define::Halloween2021CompletedAppear);
    Write(_view.__Target1TextTextMesh, std::to_string(tokens));
  }
  // Set in both cases, so the panel does not depend on the state saved in the layout.
  if (engine::Transform* panel = _view.__Target2Transform.Get()) panel->gameObject()->SetActive(subWon);
  ShowWon();
  // An appear animation without its "end" event would keep the buttons off for good.
  const float appear = CommonUtils::GetAnimTime(_view.Animator.Get(), PlayedAnimation());
  engine::Ref<Halloween2021LevelCompletedUIController> self = this;
  // The lambda captures nothing and takes its values as parameters, because a coroutine copies its
  // parameters into its frame, while captures would live in a lambda object that is gone after
  // this statement. The wait uses real time, so a paused or slowed game does not hold it up.
  StartRoutine([](engine::Ref<Halloween2021LevelCompletedUIController> me, float wait) -> engine::Routine {
    co_await engine::WaitForSecondsRealtime{wait};
    // Nothing cancels this routine when the animation event has already fired, so end can run
    // twice for one window and AfterAppear must bear that.
    if (me) me->end();
  }(self, appear + 0.5f));
}

// Called by name from the animation as "end" and by the fallback routine in InitUI. Lucky days are
// checked here, at the end of the animation, and not when the window opened.
void Halloween2021LevelCompletedUIController::end() { AfterAppear(M().luckyDaysActived()); }

void Halloween2021LevelCompletedUIController::ShowLuckyDays() {
  // Looked up by path because the view has no field for this image.
  SetActive(gameObject(), "LevelCompletedUI/UI/MiddleBG/DoubleImage", true);
}

void Halloween2021LevelCompletedUIController::LeaveWon() { Halloween2021LevelWindows::Setup().LeaveToLobby(true, true); }

void Halloween2021LevelCompletedUIController::OpenNextStart() { Halloween2021StartUIController::Open(true); }

void Halloween2021LevelCompletedUIController::OnCloseClick() {
  if (locked_) return;
  AudioManager::PlaySound("sfx_button_s");
  // Drops the action that playing from the start window left behind, so the next level's start
  // window no longer comes up through it.
  Halloween2021LevelWindows::CheckRMStartUIAction() = {};
}

// ---- failed ------------------------------------------------------------------------------------

bool Halloween2021LevelFailedUIController::RetryAllowed(const LevelCollection* lc) const { return IsEventLevel(lc); }

// ---- quit warning ------------------------------------------------------------------------------

engine::Transform* Halloween2021WarningWindow::WarningRoot() {
  // The path comes from TweenRoot, so each warning window can name its own node; null when the
  // layout lacks it.
  engine::GameObject* root = gameObject()->Find(TweenRoot());
  return root ? root->transform() : nullptr;
}

bool Halloween2021DiscontinueWarningController::Open(std::function<void()> actionOpenLastWindow,
                                                     std::function<void()> closeWarningCallback, LevelCollection* lc,
                                                     const std::string& failOrQuit) {
  // Refuses levels of another kind and a closed event. False tells the caller that no warning is
  // showing, so neither callback will come from here.
  if (!IsEventLevel(lc) || !M().IsActivityOpened()) return false;
  return OpenWarning<Halloween2021DiscontinueWarningController>(
      kLayout, UIWindowType::Normal, std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
}

void Halloween2021DiscontinueWarningController::Init(std::function<void()> actionOpenLastWindow,
                                                     std::function<void()> closeWarningCallback, LevelCollection* lc,
                                                     const std::string& failOrQuit) {
  // Stores the callbacks and the level before the texts are written; the button handlers wired in
  // PrivateAwake rely on them.
  Keep(std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
  const int activityLevelId = lc ? lc->ActivityLevelId : 0;
  const int now = M().GetPlayerScore(activityLevelId);
  const int next = M().GetPlayerNextScore(activityLevelId);
  // If the score for this attempt is 20 and for the next one 10, the first text shows 20, while
  // the second and the message show 10, telling the player what quitting costs. A null level asks
  // for the scores of id 0.
  Write(_view.__TargetQuantityTextTextMesh, std::to_string(now));
  Write(_TargetQuantityTextMesh2, std::to_string(next));
  Write(descriptionText, Format(Define::KEY_ACTIVITY_WARNING_MSG, next));
}

void Halloween2021DiscontinueWarningController::PrivateAwake() {
  _view.FindChildren(transform());
  Wire(_view.ExitButtonButton, [this] { OnExitClick(); });
  Wire(_view.WarningButtonButton, [this] { OnBackClick(); });
  if (engine::GameObject* text = gameObject()->Find("ROOT/TextGroup/DescriptionText"))
    descriptionText = text->GetComponent<engine::Text>();
  // This child has the same name as the one the view binds, but sits in the DisabledState group,
  // so it is found by its full path. If it is missing the field stays empty and Init skips it.
  if (engine::GameObject* text = gameObject()->Find("ROOT/MainGroup1/DisabledState/Image/__TargetQuantityText"))
    _TargetQuantityTextMesh2 = text->GetComponent<engine::Text>();
}

bool Halloween2021ControlFailedConfirmController::IsCanOpen(const LevelCollection* lc) {
  // The level test comes first and also covers a null level. With no tokens earned there is
  // nothing to lose, so the window is not offered.
  return IsEventLevel(lc) && M().CurLvRewardNum() > 0 && M().IsActivityOpened() &&
         ActivityUtils::IsActivityAvailableInGameState(Halloween2021Model::kTypeName);
}

bool Halloween2021ControlFailedConfirmController::Open(std::function<void()> actionOpenLastWindow,
                                                       std::function<void()> closeWarningCallback,
                                                       LevelCollection* lc, const std::string& failOrQuit) {
  // Makes none of the checks in IsCanOpen, so the caller has to ask that first.
  return OpenWarning<Halloween2021ControlFailedConfirmController>(
      kLayout, UIWindowType::PopupTip, std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc,
      failOrQuit);
}

void Halloween2021ControlFailedConfirmController::Init(std::function<void()> actionOpenLastWindow,
                                                       std::function<void()> closeWarningCallback,
                                                       LevelCollection* lc, const std::string& failOrQuit) {
  Keep(std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
  const bool doubled = M().BoughtDoubleProp();
  // The left and right marks are switched both ways, on and off, so neither depends on the
  // layout's saved state.
  SetActive(leftDoubleState.Get(), doubled);
  SetActive(rightDoubleState.Get(), doubled);
  // Uses the count with its additions, while the HUD counter and the completed window use the
  // plain one, so the numbers may differ. Both the win and the failed group show this same total.
  const std::string tokens = std::to_string(M().CurLvRewardNumWithAddition());
  Write(_view.__QuantityTextTextMesh, tokens);
  Write(_view.__QuantityTextTextMesh_6f1c2a94, tokens);
  // The message names the score of the next attempt, with id 0 when there is no level.
  Write(descriptionText, Format(Define::KEY_ACTIVITY_WARNING_MSG, M().GetPlayerNextScore(lc ? lc->ActivityLevelId : 0)));
}

void Halloween2021ControlFailedConfirmController::PrivateAwake() {
  _view.FindChildren(transform());
  Wire(_view.ExitButtonButton, [this] { OnExitClick(); });
  Wire(_view.ContinueButtonButton, [this] { OnBackClick(); });
  // Optional children: looked up, not bound.
  if (engine::GameObject* node = gameObject()->Find("Root/MainGroup/WinGroup/DoubleState")) leftDoubleState = node;
  if (engine::GameObject* node = gameObject()->Find("Root/MainGroup/FailedGroup/DoubleState")) rightDoubleState = node;
  if (engine::GameObject* text = gameObject()->Find("Root/DescriptionText"))
    descriptionText = text->GetComponent<engine::Text>();
}

// ---- add-life offer ----------------------------------------------------------------------------

Halloween2021MoreguestController* Halloween2021MoreguestController::Open(int cost, int buyTime,
                                                                         std::function<void()> okAction,
                                                                         std::function<void()> cancelAction,
                                                                         LevelCollection* lc) {
  auto* window = UIManager::Instance()->OpenWindow<Halloween2021MoreguestController>(kLayout, UIWindowType::PopupTip);
  // When the window does not open, the callbacks are dropped without being called; the null result
  // is the caller's only sign of it.
  if (!window) return nullptr;
  window->Init(cost, buyTime, std::move(okAction), std::move(cancelAction), lc);
  return window;
}

void Halloween2021MoreguestController::PrivateAwake() {
  _view.FindChildren(transform());
  // Comes after FindChildren because it works on the filled view, and before the line below, which
  // reads the countdown text through view().
  BindView();
  // The layout hides the countdown, which this offer runs.
  SetActive(Go(view().TimeText), true);
  Wire(_view.CloseButtonButton, [this] { OnCloseClick(); });
  Wire(_view.BuyButtonButton, [this] { OnBuyClick(); });
}

// Read from the model at each call, so reports carry the id the event has at that moment.
std::string Halloween2021MoreguestController::BiEventId() const { return M().ActivityId; }

}  // namespace Corvane
