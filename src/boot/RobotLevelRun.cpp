#include "boot/RobotLevelRun.h"

#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "activity/rush/ColorRushActivityModel.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "boot/TestTools.h"
#include "config/CommonUtilsLevels.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/currency/KeyModel.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "level/SceneFsmGame.h"
#include "level/robot/RobotAutoplay.h"
#include "level/ui/LevelCompletedUIController.h"
#include "lobby/main/MainUIController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/LevelStartModel.h"
#include "world/RoundModel.h"
#include "world/WorldModel.h"
#include "world/WorldStates.h"
#include "world/WorldTools.h"
#include "world/map/GotoNextWorldButtonController.h"
#include "world/map/WorldController.h"
#include "world/restaurant/LevelPropertyController.h"
#include "world/restaurant/LevelStart2PlayStateView.h"
#include "world/restaurant/LevelTipsController.h"
#include "world/windows/UINewWorldController.h"

namespace Corvane {

namespace {

// Frames a step may take before the run gives up: an hour of game time at
// the autoplay's step covers the longest level and every loading many times.
// A wait outside a level gives up only once real time has passed too: a scene
// loads on a worker thread, which a busy machine slows while frames run on.
constexpr int64_t kPhaseFrameLimit = 60 * 60 * 60;
constexpr std::chrono::seconds kPhaseRealTimeLimit{180};
// Frames to wait after the Next button can be tapped (the window's opening
// tween has ended by then), and between taps that were not taken.
constexpr int64_t kTapSettleFrames = 30;
constexpr int64_t kTapRetryFrames = 120;
constexpr int kTapTries = 5;
// Frames from the play press until the level must be running (the loading
// scene included): a minute of game time.
constexpr int64_t kEnterFrameLimit = 60 * 60;
// Play presses of one level (each level tips window backed out of takes one).
constexpr int kPlayPresses = 3;
// Pop-ups the robot closes in one lobby visit before it gives up.
constexpr int kPopupLimit = 40;
// Lobby play presses of one visit, and the frames a press waits for the
// restaurant window before the next (a restaurant's opening plays first).
constexpr int kLobbyPresses = 3;
constexpr int64_t kOpeningFrames = 5 * 60;
// Next-world button presses for one world: the first opens the new-world
// window, the second (the world open) takes the train.
constexpr int kTrainPresses = 4;

SceneFsmGame* GameState() {
  return SceneFsm::mInstance ? dynamic_cast<SceneFsmGame*>(SceneFsm::mInstance->GetSceneFsm(SceneType::Game))
                             : nullptr;
}

SceneType CurrentScene() { return SceneFsm::mInstance ? SceneFsm::mInstance->GetCurrSceneType() : SceneType::Non; }

// Stars the level holds in the save: the count of its sub-levels won.
int StarsOf(const LevelModel& level) {
  switch (level.LevelState) {
    case LevelState::Star1: return 1;
    case LevelState::Star2: return 2;
    case LevelState::Star3: return 3;
    default: return 0;
  }
}

}  // namespace

std::vector<int> RobotLevelRun::ConfiguredLevels(int from, int to) {
  std::vector<int> ids;
  const auto& worlds = WorldConfigManager::Instance()->WorldConfigs;
  if (!worlds) return ids;
  for (const auto& world : *worlds) {
    if (!world) continue;
    for (const auto& map : world->MapConfigs) {
      if (!map) continue;
      auto set = MapConfigManager::Instance()->GetMapConfigSet(map->MapId());
      if (!set || !set->CopyConfigs) continue;
      for (const auto& row : *set->CopyConfigs)
        if (row && row->LevelId() >= from && row->LevelId() <= to) ids.push_back(row->LevelId());
    }
  }
  return ids;
}

UIWindow* RobotLevelRun::TopPopup() {
  UIManager* ui = UIManager::Instance();
  for (auto it = ui->mStackWindows.rbegin(); it != ui->mStackWindows.rend(); ++it) {
    UIWindow* window = it->Get();
    if (!window || !window->mIsOpen || !window->gameObject()->ActiveInHierarchy()) continue;
    const std::string& name = window->WindowName();
    bool normal = name == LevelPropertyController::kPath;
    for (const std::string& n : ui->_normalWindows) normal = normal || name == n;
    if (!normal) return window;
  }
  return nullptr;
}

bool RobotLevelRun::CoverShown() {
  auto* cover = UIRoot::Instance()->mUILoading.Get();
  return cover && cover->ActiveSelf();
}

RobotLevelRun::RobotLevelRun(int from, int to, Printer printer) : from_(from), to_(to), printer_(std::move(printer)) {}

RobotLevelRun::~RobotLevelRun() = default;

void RobotLevelRun::SetOnline(bool online) { online_ = online; }

int RobotLevelRun::CurrentLevel() const { return next_ < levels_.size() && !Done() ? levels_[next_] : 0; }

void RobotLevelRun::Print(const std::string& line) const {
  if (printer_) printer_(line);
}

void RobotLevelRun::SetPhase(Phase phase) {
  phase_ = phase;
  phaseFrames_ = 0;
  phaseStart_ = std::chrono::steady_clock::now();
}

std::string RobotLevelRun::WaitState() const {
  static const char* const kPhases[] = {"boot",     "login",      "to the world", "at the world", "to the next world",
                                        "lobby",    "restaurant", "entering",     "playing",      "to the next level",
                                        "back",     "done"};
  static const char* const kScenes[] = {"none", "Loading", "World", "UpgradeShop", "Game", "Login", "Activity"};
  const auto phase = static_cast<size_t>(phase_);
  const auto scene = static_cast<size_t>(CurrentScene());
  ClientMgr* mgr = ClientMgr::Instance();
  return std::string("step ") + (phase < std::size(kPhases) ? kPhases[phase] : "?") + ", scene state " +
         (scene < std::size(kScenes) ? kScenes[scene] : "?") + " (" + engine::SceneManager::ActiveSceneName() +
         "), world model " + (mgr->WorldModel() ? "loaded" : "missing") + ", loading cover " +
         (CoverShown() ? "shown" : "hidden") + ", world " + std::to_string(mgr->CurrWorldId);
}

void RobotLevelRun::Stop(const std::string& why) {
  if (Done()) return;
  Print("the run stops: " + why);
  robot_.reset();
  SetPhase(Phase::Done);
}

void RobotLevelRun::AfterFrame() {
  if (Done()) return;
  if (++phaseFrames_ > kPhaseFrameLimit && phase_ != Phase::Playing &&
      std::chrono::steady_clock::now() - phaseStart_ > kPhaseRealTimeLimit) {
    Stop("level " + std::to_string(CurrentLevel()) + ": a scene change did not come (" + WaitState() + ")");
    return;
  }
  const SceneType scene = CurrentScene();
  switch (phase_) {
    case Phase::Boot:
      if (scene != SceneType::Login || engine::SceneManager::ActiveSceneName() != "LoginScene") break;
      if (!online_) {
        EnterWorldFromLogin();
      } else {
        login_ = std::make_unique<TestTools::LoginAtLoginScreen>(printer_, [this] { EnterWorldFromLogin(); });
        SetPhase(Phase::Login);
        login_->AfterFrame();
      }
      break;
    case Phase::Login:
      login_->AfterFrame();
      if (login_->Failed()) Stop("the login failed");
      break;
    case Phase::ToWorld:
    case Phase::Back:
      // The world map is up once its state holds the world model and the cover went.
      if (scene == SceneType::World && ClientMgr::Instance()->WorldModel() && !CoverShown() &&
          (targetWorld_ == 0 || ClientMgr::Instance()->CurrWorldId == targetWorld_)) {
        targetWorld_ = 0;
        if (phase_ == Phase::Back) ReportRecorded();
        if (!Done()) SetPhase(Phase::AtWorld);
      } else if (targetWorld_ != 0 && scene == SceneType::World && phaseFrames_ > kEnterFrameLimit) {
        Stop("the train did not take the run to world " + std::to_string(targetWorld_));
      }
      break;
    case Phase::AtWorld:
      PlayNext();
      break;
    case Phase::NextWorld:
      TravelToNextWorld();
      break;
    case Phase::Lobby:
      InLobby();
      break;
    case Phase::Restaurant:
      WaitForRestaurant();
      break;
    case Phase::Entering:
      WhileEntering(scene);
      break;
    case Phase::Playing:
      robot_->AfterFrame(GameState());
      if (robot_->Ended()) OnLevelEnded();
      else if (phaseFrames_ > kPhaseFrameLimit) Stop("level " + std::to_string(CurrentLevel()) + " did not end");
      break;
    case Phase::ToNext:
      TapNext();
      break;
    case Phase::Done:
      break;
  }
}

void RobotLevelRun::EnterWorldFromLogin() {
  levels_ = ConfiguredLevels(from_, to_);
  if (levels_.empty()) {
    Stop("no configured level from " + std::to_string(from_) + " to " + std::to_string(to_));
    return;
  }
  std::string list;
  for (int id : levels_) list += " " + std::to_string(id);
  Print(std::to_string(levels_.size()) + " levels to play:" + list);
  ClientMgr* mgr = ClientMgr::Instance();
  mgr->ReadStorage();
  ::EnterWorldParm parm;
  parm.WorldId = mgr->CurrWorldId;
  Print("to the world map of world " + std::to_string(parm.WorldId));
  mgr->BeforeEnterWorld(parm);
  SetPhase(Phase::ToWorld);
}

void RobotLevelRun::PlayNext() {
  if (next_ >= levels_.size()) {
    SetPhase(Phase::Done);
    return;
  }
  const int id = levels_[next_];
  ClientMgr* mgr = ClientMgr::Instance();
  if (!mgr->GetLevelModel(id)) {
    const int world = CommonUtils::GetWorldIdByLevelId(id);
    if (world == mgr->CurrWorldId + 1) {
      Print("to world " + std::to_string(world) + " for level " + std::to_string(id));
      targetWorld_ = world;
      trainPresses_ = 0;
      closedPopups_ = 0;
      quietFrames_ = 0;
      SetPhase(Phase::NextWorld);
      return;
    }
    Stop("level " + std::to_string(id) + " is not in the current world " + std::to_string(mgr->CurrWorldId) +
         " or the next one");
    return;
  }
  if (!OpenRound(id)) return;
  std::shared_ptr<LevelModel> level = mgr->GetLevelModel(id);
  // The restaurant window offers only the sub-level its level stands at: a won
  // sub-level is not offered again, and a level with all three stars shows the
  // find-job panel instead of a start panel.
  const bool current = level && level->StaticData && level->StaticData->LevelId() == id &&
                       level->LevelState != LevelState::Hide && level->LevelState != LevelState::Locked &&
                       level->LevelState != LevelState::Star3;
  if (!current) {
    const int at = level && level->StaticData ? level->StaticData->LevelId() : 0;
    if (level && level->LevelState == LevelState::Star3)
      Stop("level " + std::to_string(id) + " was won before and its level has all three stars: a won level is not "
           "played again");
    else if (CommonUtils::IsPassedLevel(id))
      Stop("level " + std::to_string(id) + " was won before: its level stands at " + std::to_string(at) +
           ", and a won level is not played again");
    else
      Stop("level " + std::to_string(id) + " is not open yet (its level stands at " + std::to_string(at) + ")");
    return;
  }
  closedPopups_ = 0;
  quietFrames_ = 0;
  lobbyPresses_ = 0;
  SetPhase(Phase::Lobby);
}

void RobotLevelRun::TravelToNextWorld() {
  ClientMgr* mgr = ClientMgr::Instance();
  if (phaseFrames_ < kTapSettleFrames || CoverShown()) return;
  const std::string world = std::to_string(targetWorld_);
  auto* window = UIManager::Instance()->GetUIWindow<UINewWorldController>(UINewWorldController::kPath);
  const bool windowUp = window && window->mIsOpen && window->gameObject()->ActiveInHierarchy();
  if (windowUp && !mgr->IsNextWorldUnlocked()) {
    const int collected = window->KeysCollected(), needed = window->KeysNeeded();
    if (collected < needed) {
      Stop("world " + world + " is locked: it needs " + std::to_string(needed) + " keys of world " +
           std::to_string(mgr->CurrWorldId) + ", " + std::to_string(collected) + " collected");
      return;
    }
    window->OnBtnUnlock();
    Print("world " + world + " unlocked with " + std::to_string(needed) + " keys");
    quietFrames_ = 0;
    return;
  }
  // The window, the reward that its unlock shows and any other pop-up are
  // closed before the map's button is pressed.
  if (UIWindow* popup = TopPopup()) {
    quietFrames_ = 0;
    if (++closedPopups_ > kPopupLimit) {
      Stop("the map keeps showing pop-ups (" + popup->WindowName() + ")");
      return;
    }
    Print("closing the pop-up " + popup->WindowName());
    popup->CloseWindowWithinUIMgr(true, true);
    return;
  }
  if (++quietFrames_ < kOpeningFrames) return;
  WorldController* map = mgr->WorldController;
  GotoNextWorldButtonController* button = map ? map->GotoNextWorldButtonController() : nullptr;
  if (!button) {
    Stop("the map of world " + std::to_string(mgr->CurrWorldId) + " has no next-world button");
    return;
  }
  if (++trainPresses_ > kTrainPresses) {
    Stop("the next-world button does not lead to world " + world);
    return;
  }
  Print(std::string("pressing the map's next-world button") +
        (mgr->IsNextWorldUnlocked() ? " to take the train to world " : " for the new-world window of world ") + world);
  button->GotoNextWorld();
  quietFrames_ = 0;
  if (mgr->IsNextWorldUnlocked()) SetPhase(Phase::ToWorld);
}

void RobotLevelRun::InLobby() {
  // Back from the level tips, the restaurant window is still up.
  if (LevelPropertyController* window = LevelPropertyController::Get();
      window && window->gameObject()->ActiveInHierarchy()) {
    SetPhase(Phase::Restaurant);
    return;
  }
  if (phaseFrames_ < kTapSettleFrames || CoverShown()) return;
  if (UIWindow* popup = TopPopup()) {
    quietFrames_ = 0;
    if (++closedPopups_ > kPopupLimit) {
      Stop("the lobby keeps showing pop-ups (" + popup->WindowName() + ")");
      return;
    }
    Print("closing the lobby pop-up " + popup->WindowName());
    popup->CloseWindowWithinUIMgr(true, true);
    return;
  }
  // The queue may open its next pop-up a few frames after a close.
  if (++quietFrames_ < kTapSettleFrames) return;
  MainUIController* lobby = MainUIController::GetUIWindow();
  if (!lobby || !lobby->gameObject()->ActiveInHierarchy()) {
    Stop("level " + std::to_string(CurrentLevel()) + ": the lobby main window is not open");
    return;
  }
  Print("pressing the lobby's play button for level " + std::to_string(CurrentLevel()));
  ++lobbyPresses_;
  lobby->OnPlayClick();
  SetPhase(Phase::Restaurant);
}

void RobotLevelRun::WaitForRestaurant() {
  LevelPropertyController* window = LevelPropertyController::Get();
  if (!window || !window->gameObject()->ActiveInHierarchy() || !window->LevelStart2PlayStateView) {
    // A restaurant opened a moment ago plays its opening on the first press;
    // the player presses again once it is over.
    if (phaseFrames_ > kOpeningFrames && lobbyPresses_ < kLobbyPresses) {
      quietFrames_ = 0;
      SetPhase(Phase::Lobby);
    } else if (phaseFrames_ > kEnterFrameLimit) {
      Stop("the lobby's play button opened no restaurant window");
    }
    return;
  }
  if (phaseFrames_ < kTapSettleFrames) return;
  PressPlay(CurrentLevel());
}

bool RobotLevelRun::OpenRound(int levelId) {
  ClientMgr* mgr = ClientMgr::Instance();
  std::shared_ptr<LevelModel> level = mgr->GetLevelModel(levelId);
  auto world = mgr->WorldModel();
  std::shared_ptr<RoundModel> round = world && level ? world->GetRoundModelByLevelIdx(level->Idx) : nullptr;
  const int roundId = CommonUtils::GetRoundIdByLevelId(levelId);
  if (mgr->MaxRoundId() >= roundId) return true;
  const int cost = round ? round->KeysCost() : level ? level->KeysCost() : 0;
  const int held = KeyModel::PlayerKeys();
  const std::string keys = std::to_string(cost) + (cost == 1 ? " key" : " keys");
  if (held < cost) {
    Stop("level " + std::to_string(levelId) + " is locked: round " + std::to_string(roundId) + " needs " + keys +
         ", " + std::to_string(held) + " held");
    return false;
  }
  const int restaurant = mgr->UnlockRoundByLevelId(levelId, cost, true);
  if (mgr->MaxRoundId() < roundId) {
    Stop("level " + std::to_string(levelId) + " is locked: round " + std::to_string(roundId) + " did not open");
    return false;
  }
  std::string line = "round " + std::to_string(roundId) + " opened for level " + std::to_string(levelId) +
                     (cost > 0 ? " with " + keys + " (" + std::to_string(KeyModel::PlayerKeys()) + " left)"
                               : " (no keys needed)");
  if (restaurant > 0) line += "; restaurant " + std::to_string(restaurant) + " unlocked";
  Print(line);
  return true;
}

// As a player does: the restaurant window of the level's map, opened on the
// level, and the start panel's play button, without boosts.
void RobotLevelRun::PressPlay(int levelId) {
  EnergyModel* energy = EnergyModel::Instance();
  if (energy->EnergyNumber() <= 0 && !energy->IsEnergyUnlimited()) {
    Stop("no energy to play level " + std::to_string(levelId));
    return;
  }
  const int mapId = CommonUtils::GetMapIdByLevelId(levelId);
  auto shownLevel = [](LevelPropertyController* window) {
    LevelStart2PlayStateView* panel = window ? window->LevelStart2PlayStateView : nullptr;
    const LevelStartModel* shown = panel ? panel->LevelStartModel() : nullptr;
    return shown && shown->TheLevelModel && shown->TheLevelModel->StaticData
               ? shown->TheLevelModel->StaticData->LevelId()
               : 0;
  };
  LevelPropertyController* window = LevelPropertyController::Get();
  const int offered = shownLevel(window);
  if (presses_ == 0 && window) {
    Print("the lobby's play button opened the restaurant window on level " + std::to_string(offered));
  }
  // The window offers another restaurant's level (the lobby's play button
  // opens the last restaurant): the player picks the run's level in the
  // restaurant window of its map.
  if (offered != levelId &&
      !WorldTools::OpenRestaurantWindow(mapId, OpenLevelUIEvent::Tab::Level, ClientMgr::Instance()->GetLevelModel(levelId))) {
    Stop("the restaurant window of map " + std::to_string(mapId) + " does not open");
    return;
  }
  window = LevelPropertyController::Get();
  LevelStart2PlayStateView* panel = window ? window->LevelStart2PlayStateView : nullptr;
  if (!panel) {
    Stop("the restaurant window of map " + std::to_string(mapId) + " has no start panel");
    return;
  }
  const int shownId = shownLevel(window);
  if (shownId != levelId) {
    Stop("the start panel shows level " + std::to_string(shownId) + ", not " + std::to_string(levelId));
    return;
  }
  if (presses_ == 0) {
    Print("playing level " + std::to_string(levelId) + " from the start panel of restaurant " + std::to_string(mapId));
    robot_ = std::make_unique<RobotAutoplay>();
    tapped_ = false;
  }
  ++presses_;
  panel->PlayAction()();
  SetPhase(Phase::Entering);
}

void RobotLevelRun::WhileEntering(SceneType scene) {
  if (scene == SceneType::Game) {
    SceneFsmGame* game = GameState();
    if (game && game->IsInit() && game->CurrentLevelCollection()) {
      presses_ = 0;
      SetPhase(Phase::Playing);
    } else if (phaseFrames_ > kEnterFrameLimit) {
      Stop("level " + std::to_string(CurrentLevel()) + " could not be built");
    }
    return;
  }
  // The play press may show the level tips first: the player backs out of
  // them, which brings the restaurant window back, and presses play again.
  auto* tips = UIManager::Instance()->GetUIWindow<LevelTipsController>(LevelTipsController::kPath);
  if (!tips || !tips->gameObject()->ActiveInHierarchy() || phaseFrames_ < kTapSettleFrames) return;
  if (presses_ >= kPlayPresses) {
    Stop("level " + std::to_string(CurrentLevel()) + ": the level tips window keeps coming back");
    return;
  }
  Print("the level tips window opened before level " + std::to_string(CurrentLevel()) + "; closing it");
  tips->OnClose();
  SetPhase(Phase::AtWorld);
}

void RobotLevelRun::OnLevelEnded() {
  const AutoplayResult& result = robot_->Result();
  played_ = result.Describe();
  if (!result.won) {
    Print(played_);
    Stop("level " + std::to_string(result.levelId) + " was lost, so the levels after it stay closed");
    return;
  }
  SetPhase(Phase::ToNext);
}

void RobotLevelRun::TapNext() {
  LevelCompletedUIController* window = LevelCompletedUIController::GetUI();
  // The Next tap saves the result and leaves for the map. Frames without game
  // time (a server reply handed over) can take the tap and the scene change
  // before this step looks again, so a window gone after the tap counts as
  // taken too; the report then checks that the save holds the level.
  if ((window && window->ResultSaved()) || (tapped_ && (!window || CurrentScene() != SceneType::Game))) {
    robot_.reset();
    SetPhase(Phase::Back);
    return;
  }
  if (!window || !window->ButtonsInteractable()) return;
  // A window the completed one opened over itself (the mystery box's drawn
  // boost) takes the taps first: it is closed, as a player closes it, and the
  // Next tap waits again.
  if (UIWindow* popup = TopPopup(); popup && popup != window) {
    if (++closedPopups_ > kPopupLimit) {
      Stop("the completed window of level " + std::to_string(CurrentLevel()) + " keeps opening pop-ups (" +
           popup->WindowName() + ")");
      return;
    }
    Print("closing the pop-up " + popup->WindowName() + " over the completed window");
    popup->CloseWindowWithinUIMgr(true, true);
    tapped_ = false;
    SetPhase(Phase::ToNext);
    return;
  }
  if (!tapped_ && phaseFrames_ < kTapSettleFrames) return;
  if (tapped_ && phaseFrames_ % kTapRetryFrames != 0) return;
  if (phaseFrames_ > kTapSettleFrames + kTapTries * kTapRetryFrames) {
    Stop("the completed window of level " + std::to_string(CurrentLevel()) + " did not take the Next tap");
    return;
  }
  engine::Button* next = nullptr;
  for (engine::Button* b : {window->nextBtn.Get(), window->videoNextBtn.Get()})
    if (b && b->gameObject()->ActiveInHierarchy()) next = b;
  if (!next) {
    Stop("the completed window of level " + std::to_string(CurrentLevel()) + " shows no Next button");
    return;
  }
  const engine::Rect r = engine::ScreenBounds(next->gameObject()->rectTransform());
  engine::Input::InjectTap({r.x + r.width / 2, r.y + r.height / 2});
  tapped_ = true;
}

void RobotLevelRun::ReportRecorded() {
  const int id = levels_[next_];
  ClientMgr* mgr = ClientMgr::Instance();
  std::shared_ptr<LevelModel> level = mgr->GetLevelModel(id);
  const bool recorded = CommonUtils::IsPassedLevel(id);
  char tail[256];
  auto world = mgr->WorldModel();
  std::snprintf(tail, sizeof tail,
                "; recorded: %s, max level %d, level %d has %d stars, coins %d, keys %d, recommended next %d",
                recorded ? "won" : "NOT won", mgr->MaxLevel(), level ? level->Idx : 0, level ? StarsOf(*level) : 0,
                CoinModel::Instance()->CoinNumber(), KeyModel::PlayerKeys(),
                world ? world->GetRecommendedNextLevel() : -1);
  // A running streak rush counts target wins: each line shows its streak.
  std::string streak;
  if (auto* rush = HamburgerRushActivityModel::Instance(); rush->IsActivityOpened())
    streak = ", hamburger rush streak " + std::to_string(rush->GetWinLevelContinuousAmount());
  if (auto* rush = ColorRushActivityModel::Instance(); rush->IsActivityOpened())
    streak += ", color rush streak " + std::to_string(rush->GetWinLevelContinuousAmount());
  if (auto* rush = DessertRushActivityModel::Instance(); rush->IsActivityOpened())
    streak += ", dessert rush streak " + std::to_string(rush->GetWinLevelContinuousAmount());
  Print(played_ + tail + streak);
  MainUIController* lobby = MainUIController::GetUIWindow();
  Print(std::string(lobby && lobby->gameObject()->ActiveInHierarchy() ? "back in the lobby" : "back on the map without the lobby main window") +
        " after level " + std::to_string(id));
  ++next_;
  if (recorded) ++won_;
  else Stop("level " + std::to_string(id) + " was won but the save does not hold it");
}

}  // namespace Corvane
