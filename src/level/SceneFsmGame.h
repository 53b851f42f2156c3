#pragma once
// The Game scene state: the spine of one played level. Entering it builds the
// level collection with its customers, combo counter, desk, HUD and robot,
// spends the play's energy and subscribes to the level bus; every frame it
// scales the frame time by the game-speed ratio and, unless paused, ticks the
// level's parts in a fixed order (level collection, desk, customers, HUD,
// combo counter, idle hint, robot). It applies the boosts used in the level,
// turns the end of the level into a win, a second-chance offer or a failed
// window, restarts the level on a retry, runs the bonus sub-levels of some
// events, and releases everything when the state is left. Main thread only.
//
// Parts built elsewhere (customers, HUD, robot, tutorial, level-end windows)
// come through SetServices; a missing one logs one warning when first needed
// and the level runs without it.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/FsmStateMachine.h"
#include "app/SceneFsm.h"
#include "economy/LevelEnums.h"
#include "engine/Routine.h"
#include "level/LevelCurtain.h"
#include "level/LevelDriverSeams.h"
#include "world/EnterGameParm.h"

namespace Corvane {

class LevelCollection;
class ICustomerManager;
class IGameUIController;
class ComboManager;
class DeskController;
class Customer;

class SceneFsmGame : public FsmState<SceneFsm> {
 public:
  using EActivityType = CorvaneKit::Storage::EActivityType;

  SceneFsmGame();
  ~SceneFsmGame() override;
  SceneFsmGame(const SceneFsmGame&) = delete;
  SceneFsmGame& operator=(const SceneFsmGame&) = delete;

  // Registers this class as the Game scene state of the scene state machine.
  static void Register();
  // The parts of the game the driver asks for; kept until replaced.
  static void SetServices(LevelDriverServices services);
  static const LevelDriverServices& Services();

  // objs[1] is the EnterGameParm; Init runs once the engine's unused assets
  // are released (the next frame).
  void Enter(const ObjectArray& objs) override;
  void Update(float deltaTime) override;
  void Exit() override;

  // Ignores a ratio not above 0.
  void SetSpeedRatio(float speed);
  float GetSpeedRatio() const { return GameSpeedRatio; }
  void ResetSceneTotalElapseTime() { sceneTotalElapseTime_ = 0; }
  // The level-goal window closed: the tutorial binds to the level and hears LevelStart.
  void ActionAfterGameTargetShow();

  float SceneTotalElapseTime() const { return sceneTotalElapseTime_; }
  float SaveSceneTotalElapseTime() const { return saveSceneTotalElapseTime_; }
  bool IsInit() const { return isInit; }
  // The level collection now played (the main level or a sub-level).
  LevelCollection* CurrentLevelCollection() const { return lvCollection.get(); }

  // Level-bus listeners.
  void OnGameEnd();
  void OnCombo(Customer* customer, int count);
  void OnOrderFinish(Customer* customer);
  void OnProvideFood(int foodId, Customer* customer);
  void OnPause();
  void Resume();
  void OnUseBoost(BoostTypeEnum boostType);
  void OnUseVideoBoost(BoostTypeEnum boostType);
  void OnOrderHalfDone(Customer* customer);
  void OnGameReset(std::vector<BoostTypeEnum> boosts, std::vector<BoostTypeEnum> freeBoosts);
  void OnSwitchScene(EActivityType activityType);
  void OnAddMoreTime(float seconds);
  void FreeContinueLife();

  // Sub-level switches; the event's level-loading curtain runs them.
  void SwitchScene(EActivityType activityType);
  void RecoverScene();

  bool IsPause = false;
  std::unique_ptr<IRobotController> robotController;
  // Boost a win-streak (12) or mystery-box (26) event gives the level, for the analytics record.
  std::map<EActivityType, unsigned int> winStreakBIs;

 private:
  bool ShowCurtain(LevelCurtain::Kind kind, std::function<void()> start, std::function<void()> end);
  void LeaveSubScene(LevelCurtain::Kind kind);
  engine::Routine DelayInit(ObjectArray objs);
  void Init(const ObjectArray& objs);
  void Pause();
  void TickParts(float d);
  void AddListeners();
  void RemoveListeners();
  void MakeCustomersAndCombo(LevelCollection* level);
  void BindDesk(LevelCollection* level, DeskController* desk);
  void BindHud(LevelCollection* level, IGameUIController* hud);
  void MakeRobot(LevelCollection* level);
  void CheckBoostBuffState(const EnterGameParm& p);
  void SendBiEvent(int levelId);
  void ParseWinStreakBI();
  void SaveWinStreakBI();
  void OnGameWin();
  void OnGameFail();
  void OnSubSceneWin();
  void OnSubSceneFail();
  void UpdateMapBg();
  void PlayMapMusic();
  void ResurrectionRepair();
  void SubtractElapsed(float seconds);
  bool TakeBoost(BoostTypeEnum type);
  bool HoldsBoost(BoostTypeEnum type) const;
  int BoostDuration(BoostTypeEnum type) const;

  float sceneTotalElapseTime_ = 0;
  float saveSceneTotalElapseTime_ = 0;
  bool isInit = false;
  float GameSpeedRatio = 1;
  bool listening_ = false;

  std::unique_ptr<LevelCollection> lvCollection;
  std::unique_ptr<LevelCollection> _reverseLevelCollection;
  std::shared_ptr<char> curtainToken_;  // alive while the curtain's actions may run
  // The parts of the current level collection; the main level's while a sub-level runs.
  std::unique_ptr<ICustomerManager> customerManager_;
  std::unique_ptr<ComboManager> comboManager_;
  std::unique_ptr<ICustomerManager> reverseCustomerManager_;
  std::unique_ptr<ComboManager> reverseComboManager_;
  std::unique_ptr<IRobotController> reverseRobot_;
  engine::RoutineHandle delayInit_;
};

}  // namespace Corvane
