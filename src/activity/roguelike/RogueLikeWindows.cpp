/*
 * Ties the event's model to the game's scenes and windows. The install step fills the hooks in
 * RogueLikeWindows: one opens the start window, the other two build a scene parameter, mark
 * loading and go through the Loading scene. In a running level, RogueLikeLevelWindows picks the
 * window to show, or leaves for the event scene when the completed or failed window does not open.
 * A spent shield arrives as an event and becomes a free continue when no event HUD is alive.
 */
#include "activity/roguelike/RogueLikeWindows.h"

#include <any>
#include <optional>
#include <utility>

#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeLevelEnd.h"
#include "activity/roguelike/RogueLikeLevelHud.h"
#include "activity/roguelike/RogueLikeLevelPause.h"
#include "activity/roguelike/RogueLikeLevelSeams.h"
#include "activity/roguelike/RogueLikeLevelTargets.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "assets/SafeNames.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/EnterGameParm.h"
#include "world/UiLoadingController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeStartController, RogueLikeStartController);

namespace Corvane {

namespace {

using ButtonType = MainUICommonButtonListController::ButtonType;

// Holds the one shield subscription; an empty token means not subscribed, which install and
// uninstall both rely on.
std::optional<EventListenerToken>& ShieldToken() {
  static std::optional<EventListenerToken> token;
  return token;
}

// A spent shield goes on with the level as after a free revival: the HUD's
// shield effect says so when it ends. Under another HUD nothing would, so
// the level goes on at once rather than stay paused.
void OnShieldConsumed(BaseEvent& /*event*/) {
  if (RogueLikeGameUIController::LiveCount() > 0) return;
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_FreeContinueLife);
}

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

void SetLoading() { M().SetLoading(); }

// The scene asked for is Loading, which is handed the real target and its parameter. Without a
// state machine the current scene stays and an error is logged.
void ChangeScene(SceneType target, std::any parm) {
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {target, std::move(parm)});
  else engine::Debug::LogError("RogueLike: no scene state machine to change the scene");
}

}  // namespace

bool RogueLikeLevelWindows::Open(ActivityLevelWindow window, LevelCollection& lc) {
  switch (window) {
    case ActivityLevelWindow::Completed:
      if (auto* done = RogueLikeCompletedController::Open()) {
        done->Init(&lc);
        return true;
      }
      // Without the window the win still counts and the player goes back.
      engine::Debug::LogWarning("RogueLike: the completed window does not open; the win is saved without it");
      // The win goes to the model while the level is still at hand, before the scene change is
      // asked for.
      M().OnLevelWon(lc);
      M().EnterActivityScene();
      return true;
    case ActivityLevelWindow::Failed:
      if (auto* failed = RogueLikeFailedController::Open()) {
        failed->Init(&lc);
        return true;
      }
      // Nothing is saved: the run stays in level and the revive is offered.
      engine::Debug::LogWarning("RogueLike: the failed window does not open; back to the event scene");
      // A level without a result object skips the report and still leaves.
      if (lc.LevelResult) lc.LevelResult->SendEvent(false);
      M().EnterActivityScene();
      return true;
    case ActivityLevelWindow::Pause:
      if (auto* pause = RogueLikePauseController::Open()) {
        pause->Init(&lc);
        return true;
      }
      // Pause has no fallback: false tells the caller that nothing took over.
      return false;
    case ActivityLevelWindow::Exit:
      M().EnterActivityScene();
      return true;
    default:
      return false;
  }
}

engine::GameObject* RogueLikeLevelWindows::CreateHud(const std::string& path, engine::GameObject* parent) {
  // An empty path and a HUD that cannot be created both end in null, so the caller needs a single
  // check.
  auto* hud = path.empty() ? nullptr : RogueLikeGameUIController::Create(path, parent);
  return hud ? hud->gameObject() : nullptr;
}

// ---- the start window ---------------------------------------------------------------------

RogueLikeStartController* RogueLikeStartController::Open() {
  const std::string folder = M().GetUiPath();
  // The layout name starts with a slash, so a folder "UI/X" gives "UI/X/RogueLikeStart"; an empty
  // one would leave a path with no folder at all.
  if (folder.empty()) {
    engine::Debug::LogError("RogueLike: the event has no UI folder; the start window does not open");
    return nullptr;
  }
  return UIManager::Instance()->OpenWindow<RogueLikeStartController>(folder + kLayout, UIWindowType::PopupTip);
}

// Defined here and not in the header, where RogueLikeLevelTargets is only declared: the unique_ptr
// member needs the complete type to destroy it.
RogueLikeStartController::RogueLikeStartController() = default;
RogueLikeStartController::RogueLikeStartController(const RogueLikeStartController& o) : UIWindow(o) {}
RogueLikeStartController::~RogueLikeStartController() = default;

void RogueLikeStartController::PrivateAwake() {
  // Binding comes first, since every step below reads the view's references.
  _view.FindChildren(transform(), true);
  // A button missing from the layout is passed over, so the rest of the window still works.
  auto onClick = [](engine::Button* button, std::function<void()> fn) {
    if (button) button->onClick.Add(std::move(fn));
  };
  onClick(_view.CloseButtonButton.Get(), [this] { OnCloseClick(); });
  onClick(_view.PlayButtonButton.Get(), [this] { OnPlayClick(); });
  const int level = M().GetCurrentActivityLevelId();
  // The targets of the level row (plain target values, no running level).
  rogueLikeLevelTargets =
      std::make_unique<RogueLikeLevelTargets>(_view.TargetsTransform.Get(), M().GetCurrentLevelConfig(), nullptr, false);
  // The number is appended with no separator: "Level " and 7 give "Level 7", so any space has to
  // come from the localized text.
  if (engine::Text* title = _view.__TitleTextTextMesh.Get())
    title->SetText(LocalizationManager::Instance().GetLocalizedString("UI_levelstart_level_empty") +
                   std::to_string(level));
  onClick(_view.BuffButtonButton.Get(), [this] { OnClickBuffBook(); });
  RogueLikeActivityBI::PopRoguelikeLevelStart();
}

void RogueLikeStartController::OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

void RogueLikeStartController::OnClickBuffBook() { RogueLikeLevelSeams::OpenBuffBook(kBuffBookActiveTab); }

void RogueLikeStartController::OnOpenWindow(const Args& objs) {
  if (engine::Transform* panel = _view.StartTransform.Get()) CommonUtils::TweenOpen(panel);
  UIWindow::OnOpenWindow(objs);
  // Reopening within the delay would otherwise leave two checks running, and the guide could be
  // asked for twice.
  StopRoutine(guideCheck_);
  guideCheck_ = StartRoutine(CheckGuide());
}

// Waits, then offers the play button's guide; the secondary target's guide gets its turn only if
// that one did not start.
engine::Routine RogueLikeStartController::CheckGuide() {
  co_await engine::WaitForSeconds{kGuideDelay};
  engine::GameObject* play = _view.PlayButtonButton ? _view.PlayButtonButton->gameObject() : nullptr;
  if (RogueLikeLevelSeams::StartGuidePlayLevel(play)) co_return;
  engine::Transform* second = rogueLikeLevelTargets ? rogueLikeLevelTargets->Target(4) : nullptr;
  // A target hidden in the layout, itself or through a parent, is not pointed at.
  if (second && second->gameObject()->ActiveInHierarchy())
    RogueLikeLevelSeams::StartGuideSecondaryTargetWorld(second->gameObject());
}

void RogueLikeStartController::OnPlayClick() {
  // Reported before the energy check, so a press without energy counts as well.
  RogueLikeActivityBI::PopLevelPlay();
  // One energy is enough to pass; nothing is deducted in this method.
  if (M().EnergyNumber() < 1) {
    // The start window stays, so the player can play after buying.
    RogueLikeLevelSeams::OpenEnergyPurchase();
    return;
  }
  // The level id is read again at the press, not kept from when the window woke.
  M().EnterLevel(M().GetCurrentActivityLevelId());
}

// ---- install -------------------------------------------------------------------------------

void InstallRogueLikeWindows() {
  InstallRogueLikeLevelEnd();
  // A second install keeps the first subscription. Subscribing again would overwrite its token,
  // and the earlier listener could no longer be removed.
  if (!ShieldToken())
    ShieldToken() = EventDispatcher::Instance()->AddEventListener(RogueLikeConsumeBuffEvent::kName,
                                                                  std::function<void(BaseEvent&)>(&OnShieldConsumed));
  auto& w = RogueLikeWindows::Instance();
  w.openStart = [] { RogueLikeStartController::Open(); };
  w.enterLevel = [](int levelId, int resMapId, int activityLevelId) {
    EnterGameParm parm;
    parm.LevelID = levelId;
    parm.ResMapId = resMapId;
    parm.ActivityLevelId = activityLevelId;
    // Read from the model at each call, as the hook captures nothing at install time.
    parm.ActivityType = M().ActivityType;
    // Loading is marked before the change is requested, so whatever the change runs at once
    // already sees the mark.
    SetLoading();
    ChangeScene(SceneType::Game, parm);
  };
  w.enterActivityScene = [] {
    EnterActivityParm parm;
    parm.ActivityType = M().ActivityType;
    SetLoading();
    ChangeScene(SceneType::Activity, parm);
  };
}

void UninstallRogueLikeWindows() {
  UninstallRogueLikeLevelEnd();
  if (ShieldToken()) EventDispatcher::Instance()->RemoveEventListener(RogueLikeConsumeBuffEvent::kName, *ShieldToken());
  // Emptying the token lets a later install subscribe again.
  ShieldToken().reset();
}

}  // namespace Corvane
