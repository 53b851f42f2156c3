/*
 * Holds what the scene state machine does on entering and leaving the loading, login, world,
 * upgrade shop and activity scenes. Leaving any of these but Loading puts the loading cover up and
 * clears the windows; Loading's own exit takes the cover down after a short delay. World,
 * UpgradeShop and Activity read an entry record from element 1 of the arguments, while Loading
 * passes its arguments on to the controller found in the loading scene. RegisterSceneStates must
 * run before the state machine needs one of these states.
 */
#include "boot/SceneStates.h"

#include <any>
#include <string>

#include "activity/halloween2021/Halloween2021Scene.h"
#include "activity/roguelike/RogueLikeMap.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "app/AudioManager.h"
#include "app/CommonUtilsDeferred.h"
#include "app/CommonUtilsUiRoot.h"
#include "app/scenes/SceneParms.h"
#include "assets/DownloadManager.h"
#include "assets/ResourcesManager.h"
#include "boot/LoadingController.h"
#include "config/WorldConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Seam.h"
#include "engine/tween/Tween.h"
#include "guide/idle/IdleGuideWorldManager.h"
#include "level/BattleStateModel.h"
#include "level/SceneFsmGame.h"
#include "sdk/DebugUtil.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"
#include "world/map/WorldController.h"

namespace {

using CorvaneKit::DebugUtil;
using CorvaneKit::Storage::EActivityType;
using Corvane::UIManager;
using Corvane::UIRoot;

// Element 1 of a scene change's arguments as an entry record, or null.
template <class T>
const T* Record(const ObjectArray& objs) {
  // The pointer form of any_cast gives null instead of throwing when the element holds another
  // type. The result points into objs and is valid only as long as objs is.
  return objs.size() >= 2 ? std::any_cast<T>(&objs[1]) : nullptr;
}

// Returns what OpenWindow gave; the endless mode entry tests it for null.
Corvane::UIWindow* OpenFixed(const std::string& path, Corvane::UIWindow::Args args = {}) {
  return UIManager::Instance()->OpenWindow(path, Corvane::UIWindowType::Fixed, args);
}

constexpr const char* kEndlessMainUI = "EndlessMode/EndlessMainUI";

// The cover goes up first, so the player does not see the windows vanish.
void CoverAndClear() {
  UIManager::Instance()->ShowLoading();
  UIManager::Instance()->ClearAllWindows();
}

}  // namespace

// ---- Loading ----

void SceneFsmLoading::Enter(const ObjectArray& objs) {
  // A cover hidden by the previous exit stays up.
  if (_hideLoading.IsRunning()) UIRoot::Instance()->StopRoutine(_hideLoading);
  // Dropping the old handle keeps a later entry from testing or stopping a routine that is already
  // finished with.
  _hideLoading = {};
  CorvaneKit::Asset::ResourcesManager::UnLoadAllCache();
  UIManager::Instance()->ShowLoading();
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->StartRoutine(LoadScene(objs));
}

// Takes objs by value because the routine outlives the Enter call that started it; a reference
// could dangle after the first wait.
engine::Routine SceneFsmLoading::LoadScene(ObjectArray objs) {
  // A second request during a load is dropped together with its arguments; the first one carries
  // on.
  if (m_IsLoading) {
    DebugUtil::LogError("SceneFsmLoading:LoadScene  other loading is in progress!");
    co_return;
  }
  m_IsLoading = true;
  DebugUtil::Log("SceneFsmLoading:LoadScene  1 ");
  std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync("LoadingScene");
  DebugUtil::Log("SceneFsmLoading:LoadScene  2 ");
  // With no operation returned, the wait below is skipped and the controller is looked up straight
  // away.
  if (load) load->SetAllowSceneActivation(true);
  DebugUtil::Log("SceneFsmLoading:LoadScene  3 ");
  while (load && !load->IsDone()) co_await engine::NextFrame{};
  DebugUtil::Log("SceneFsmLoading:LoadScene  4 ");
  // The controller is part of the loading scene, so it can be looked up only once the load is
  // done.
  engine::GameObject* holder = engine::GameObject::FindInScene("LoadingCtr");
  LoadingController* controller = holder ? holder->GetComponent<LoadingController>() : nullptr;
  DebugUtil::Log("SceneFsmLoading:LoadScene  5 ");
  if (controller) controller->SetThroughParm(objs);
  else DebugUtil::LogError("SceneFsmLoading: the loading scene has no LoadingCtr");
  DebugUtil::Log("SceneFsmLoading:LoadScene  6 ");
  // Reached with or without a controller, so a failed lookup does not block the next load.
  m_IsLoading = false;
}

void SceneFsmLoading::Exit() {
  CorvaneKit::Asset::DownloadManager::Instance()->AbortAllDownloadTask();
  // The handle is kept so that a quick return can cancel the hiding: leaving at 0 s and entering
  // again at 0.05 s stops the routine before its 0.1 s are up, and the cover stays.
  _hideLoading = UIRoot::Instance()->StartRoutine(
      CommonUtils::DelayWork(0.1f, [] { UIManager::Instance()->HideLoading(); }));
}

// ---- Login ----

void SceneFsmLogin::Enter(const ObjectArray&) { OpenFixed("Common/Login"); }

void SceneFsmLogin::Exit() { CoverAndClear(); }

// ---- World ----

void SceneFsmWorld::Enter(const ObjectArray& objs) {
  const EnterWorldParm* parm = Record<EnterWorldParm>(objs);
  // Without a record no world is entered here; the map below then starts from the record kept in
  // ClientMgr, or from a default one if there is none.
  if (parm) ClientMgr::Instance()->EnterWorld(parm->WorldId);
  OpenFixed("Common/WorldScrollMap");
  OpenFixed("Common/MainUI");
  ClientMgr* mgr = ClientMgr::Instance();
  if (engine::GameObject* root = UIRoot::Instance()->mRoot.Get()) {
    auto* lobby = root->AddComponent<Corvane::WorldController>();
    // Stored before Init runs, so code reached from Init can already find the controller through
    // ClientMgr.
    mgr->WorldController = lobby;
    lobby->Init(mgr->WorldModel(), parm ? *parm : mgr->EnterWorldParm.value_or(EnterWorldParm{}));
    Corvane::IdleGuideWorldManager::Instance()->Init();
  } else {
    DebugUtil::LogError("SceneFsmWorld: the UI root has no root object; no world map");
  }
  engine::Resources::UnloadUnusedAssets();
  // What the new scene's first frames leave unused goes two seconds later.
  CommonUtils::DelayClearUnused();
  // Asked on every lobby entry; logged out the request fails and is logged.
  mgr->CheckDeleteAccount();
}

void SceneFsmWorld::Update(float dt) { Corvane::IdleGuideWorldManager::Instance()->Tick(dt); }

void SceneFsmWorld::Exit() {
  if (Corvane::IdleGuideWorldManager::HasInstance()) Corvane::IdleGuideWorldManager::Instance()->Exit();
  // Tweens are ended before the windows are cleared, so none goes on running against a window that
  // is gone.
  engine::Tweens::KillAll(true);
  CoverAndClear();
  CorvaneKit::Asset::DownloadManager::Instance()->AbortAllDownloadTask();
  ClientMgr::Instance()->ExitWorld();
  // The Halloween 2021 decoration scene goes down with the lobby, whether or
  // not its windows reported closing.
  Corvane::HalloweenGameController::Instance().ExitGame();
  Corvane::BattleStateModel::Instance()->ClearBattleState();
  // World 3 gives "World3FgAtlas/World3FgAtlas". The id is read after ExitWorld, so the name
  // depends on that call leaving CurrWorldId in place.
  CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(
      "World" + std::to_string(ClientMgr::Instance()->CurrWorldId) + "FgAtlas/World" +
      std::to_string(ClientMgr::Instance()->CurrWorldId) + "FgAtlas");
  // Comes last, when the windows, world and atlas above have been let go and their assets can
  // count as unused.
  engine::Resources::UnloadUnusedAssets();
}

// Keeps the part after the last separator found in splitResChar. If '/' is one, "a/b/c" gives "c"
// and "a/" gives an empty string; a path without separators comes back whole.
std::string SceneFsmWorld::GetResNameByPath(const std::string& resPath) {
  std::size_t last = std::string::npos;
  for (std::size_t i = 0; i < resPath.size(); ++i)
    if (splitResChar.count(resPath[i])) last = i;
  return last == std::string::npos ? resPath : resPath.substr(last + 1);
}

// ---- UpgradeShop ----

void SceneFsmUpgradeShop::Enter(const ObjectArray& objs) {
  const EnterUpgradeShopParm* parm = Record<EnterUpgradeShopParm>(objs);
  // Without the record there is no map to show, so no window opens and ClientMgr is not told.
  if (!parm) {
    DebugUtil::LogError("SceneFsmUpgradeShop: entered without its record");
    return;
  }
  ClientMgr::Instance()->EneterUpgradeShop(parm->MapId);
  // MapId 12 opens "Map12/UpgradeCooker", with the level id as the window's only argument.
  OpenFixed("Map" + std::to_string(parm->MapId) + "/UpgradeCooker", {parm->LevelId});
  // The music is the current world's map's; a map of another world (or no world yet) leaves the music as it is.
  const auto world = ClientMgr::Instance()->WorldModel();
  if (!world || !world->StaticData) return;
  for (const auto& map : world->StaticData->MapConfigs) {
    if (!map || map->MapId() != parm->MapId) continue;
    // The music's name serves as both folder and file, so "X" plays "X/X". The first map with the
    // right id ends the search even when it names no music.
    if (!map->BGMUpgrade().empty()) Corvane::AudioManager::PlayMusic(map->BGMUpgrade() + "/" + map->BGMUpgrade(), true);
    return;
  }
}

void SceneFsmUpgradeShop::Exit() { CoverAndClear(); }

// ---- Activity ----

void SceneFsmActivity::Enter(const ObjectArray& objs) {
  const EnterActivityParm* parm = Record<EnterActivityParm>(objs);
  if (!parm) {
    DebugUtil::LogError("SceneFsmActivity: entered without its record");
    return;
  }
  // Stored before the switch, so it is set for types that open nothing here too.
  ActivityType = parm->ActivityType;
  // Types without a case fall to default: the scene is entered with no window opened by this
  // state.
  switch (static_cast<int>(ActivityType)) {
    case 36:
      Corvane::EnterRogueLikeScene();
      break;
    case 24:
      Corvane::XmasActivityModelHelper::CreateBellActivityScene();
      break;
    case 10:
      OpenFixed("Common/MainUI");
      // The resources may hold no such window; the player is not left on an
      // empty scene but taken back to the world map.
      if (!OpenFixed(kEndlessMainUI, {parm->RecommendLevel})) {
        engine::Debug::LogError(std::string("SceneFsmActivity: the window ") + kEndlessMainUI +
                                " cannot be opened; back to the world map");
        // The main window opened above is not closed here; this state's Exit clears it along with
        // the rest.
        ClientMgr::Instance()->BeforeEnterWorld(EnterWorldParm{});
      }
      break;
    default:
      break;
  }
}

void SceneFsmActivity::Exit() {
  engine::Tweens::KillAll(true);
  CoverAndClear();
  CorvaneKit::Asset::DownloadManager::Instance()->AbortAllDownloadTask();
}

// Hands over factories only; no state is built until the state machine asks for one.
void RegisterSceneStates() {
  SceneFsm::SetStateFactory(SceneType::Loading, [] { return std::make_unique<SceneFsmLoading>(); });
  SceneFsm::SetStateFactory(SceneType::Login, [] { return std::make_unique<SceneFsmLogin>(); });
  SceneFsm::SetStateFactory(SceneType::World, [] { return std::make_unique<SceneFsmWorld>(); });
  SceneFsm::SetStateFactory(SceneType::UpgradeShop, [] { return std::make_unique<SceneFsmUpgradeShop>(); });
  SceneFsm::SetStateFactory(SceneType::Activity, [] { return std::make_unique<SceneFsmActivity>(); });
  // The level's own state.
  Corvane::SceneFsmGame::Register();
}
