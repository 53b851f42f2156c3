#include "activity/roguelike/RogueLikeWindows.h"

#include <any>
#include <optional>
#include <utility>

#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "assets/SafeNames.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "world/EnterGameParm.h"
#include "world/UiLoadingController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeStartController, RogueLikeStartController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeButtonController, RogueLikeButtonController);

namespace Corvane {

namespace {

using ButtonType = MainUICommonButtonListController::ButtonType;

std::optional<EventListenerToken>& ShieldToken() {
  static std::optional<EventListenerToken> token;
  return token;
}

// A spent shield goes on with the level as after a free revival. Without the
// shield effect window (whose end would say so) it goes on at once, so that
// the level is never left paused.
void OnShieldConsumed(BaseEvent& /*event*/) {
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_FreeContinueLife);
}

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

void SetLoading() {
  const std::string art = M().GetLoadingResPath();
  if (!M().GetUiPath().empty() && CorvaneKit::Asset::IsSafeRelativePath(art))
    UiLoadingController::SetLoadingPrefab(art, false);
}

void ChangeScene(SceneType target, std::any parm) {
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {target, std::move(parm)});
  else engine::Debug::LogError("RogueLike: no scene state machine to change the scene");
}

}  // namespace

bool RogueLikeLevelWindows::Open(ActivityLevelWindow window, LevelCollection& lc) {
  switch (window) {
    case ActivityLevelWindow::Completed:
      M().OnLevelWon(lc);
      M().EnterActivityScene();
      return true;
    case ActivityLevelWindow::Failed:
      // Nothing is saved: the run stays in level and the revive is offered.
      if (lc.LevelResult) lc.LevelResult->SendEvent(false);
      M().EnterActivityScene();
      return true;
    case ActivityLevelWindow::Exit:
      M().EnterActivityScene();
      return true;
    default:
      return false;
  }
}

engine::GameObject* RogueLikeLevelWindows::CreateHud(const std::string& /*path*/, LevelCollection& /*lc*/,
                                                     engine::GameObject* /*parent*/) {
  return nullptr;
}

// ---- the start window ---------------------------------------------------------------------

RogueLikeStartController* RogueLikeStartController::Open() {
  const std::string folder = M().GetUiPath();
  if (folder.empty()) {
    engine::Debug::LogError("RogueLike: the event has no UI folder; the start window does not open");
    return nullptr;
  }
  return UIManager::Instance()->OpenWindow<RogueLikeStartController>(folder + kLayout, UIWindowType::PopupTip);
}

engine::GameObject* RogueLikeStartController::Child(const char* path) const {
  engine::Transform* t = transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

void RogueLikeStartController::SetText(const char* path, const std::string& text) const {
  engine::GameObject* go = Child(path);
  if (auto* label = go ? go->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void RogueLikeStartController::Show(const char* path, bool shown) const {
  if (engine::GameObject* go = Child(path)) go->SetActive(shown);
}

void RogueLikeStartController::PrivateAwake() {
  auto onClick = [this](const char* path, std::function<void()> fn) {
    engine::GameObject* go = Child(path);
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->onClick.Add(std::move(fn));
  };
  onClick("Start/CloseButton", [this] { CloseWindowWithinUIMgr(true, false); });
  onClick("Start/Button/PlayButton", [this] { OnPlayClick(); });
  const int level = M().GetCurrentActivityLevelId();
  SetText("Start/Title/__TitleText",
          LocalizationManager::Instance().GetLocalizedString("UI_levelstart_level_empty") + std::to_string(level));
  // The targets of the level row (plain target values, no running level).
  auto cfg = M().GetCurrentLevelConfig();
  const bool second = cfg && cfg->SecondLevelPassType() != -1;
  SetText("Start/MiddleBG/Targets/Target1/Text", cfg ? std::to_string(cfg->LevelPassValue()) : "");
  Show("Start/MiddleBG/Targets/Target4", second);
  if (second) SetText("Start/MiddleBG/Targets/Target4/Text", std::to_string(cfg->SecondLevelPassValue()));
  Show("Start/MiddleBG/Targets/Target2", cfg && cfg->LevelFailType() != 0);
  Show("Start/MiddleBG/Targets/Target3", cfg && cfg->TimeOut() > 0);
  RogueLikeActivityBI::PopRoguelikeLevelStart();
}

void RogueLikeStartController::OnPlayClick() {
  RogueLikeActivityBI::PopLevelPlay();
  if (M().EnergyNumber() < 1) {
    // The energy purchase window is not built: the start window stays.
    engine::Debug::LogWarning("RogueLike: no event energy; the level is not entered");
    return;
  }
  M().EnterLevel(M().GetCurrentActivityLevelId());
}

// ---- the stand-in lobby button -----------------------------------------------------------

RogueLikeButtonController* RogueLikeButtonController::Create(engine::Transform* parent) {
  const std::string folder = M().GetUiPath();
  if (!parent || folder.empty() || !M().IsActivityOpened()) return nullptr;
  engine::GameObject* go = engine::Resources::InstantiateLayout("UI/" + folder + kLayout, parent->gameObject());
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<RogueLikeButtonController>();
}

std::string RogueLikeButtonController::Key() { return "RogueLike" + M().ActivityId; }

void RogueLikeButtonController::OnTap() {
  if (!M().IsActivityOpened()) return;
  if (M().IsCanRevive()) {
    engine::Debug::LogWarning("RogueLike: the revive offer is not built; the run is given up");
    M().GiveUpRevive();
  }
  auto r = M().GetStorage();
  if (r && r->SelectedBuffId() == 0) {
    if (r->RandomBuffs.Count() == 0) M().RandomBuffs(M().GetCurrentActivityLevelId());
    if (r->RandomBuffs.Count() > 0) M().SelectBuff(r->RandomBuffs[0]);
  }
  RogueLikeStartController::Open();
}

void RogueLikeButtonController::Awake() {
  if (auto* b = gameObject()->GetComponent<engine::Button>()) b->onClick.Add([] { OnTap(); });
}

void RogueLikeButtonController::Update() {
  if (removed_ || M().IsActivityOpened()) return;
  removed_ = true;
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<RemoveButtonFromCommonListEvent>(static_cast<int>(ButtonType::RogueLike)));
}

// ---- install -------------------------------------------------------------------------------

void InstallRogueLikeWindows() {
  if (!ShieldToken())
    ShieldToken() = EventDispatcher::Instance()->AddEventListener(RogueLikeConsumeBuffEvent::kName,
                                                                  std::function<void(BaseEvent&)>(&OnShieldConsumed));
  MainUICommonButtonListController::RegisterCreator(ButtonType::RogueLike, [](engine::Transform* content) {
    return static_cast<IMainUIScrollListButton*>(RogueLikeButtonController::Create(content));
  });
  auto& w = RogueLikeWindows::Instance();
  w.openStart = [] { RogueLikeStartController::Open(); };
  w.enterLevel = [](int levelId, int resMapId, int activityLevelId) {
    EnterGameParm parm;
    parm.LevelID = levelId;
    parm.ResMapId = resMapId;
    parm.ActivityLevelId = activityLevelId;
    parm.ActivityType = M().ActivityType;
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
  if (ShieldToken()) EventDispatcher::Instance()->RemoveEventListener(RogueLikeConsumeBuffEvent::kName, *ShieldToken());
  ShieldToken().reset();
  MainUICommonButtonListController::RegisterCreator(ButtonType::RogueLike, {});
}

}  // namespace Corvane
