#pragma once
// What the level driver asks of parts of the game that later issues build:
// the auto-play robot, the level tutorial with its idle hint, the controllers
// of the level-end windows, and the makers of the per-level parts. The driver
// reaches them through SceneFsmGame::SetServices; a part left unset logs one
// warning the first time it is needed and the level runs without it.
#include <functional>
#include <memory>

#include "engine/Seam.h"

namespace Corvane {

class LevelCollection;
class ICustomerManager;
class IGameUIController;
class ILevelGuide;

// The auto-play robot of one level collection.
class IRobotController {
 public:
  virtual ~IRobotController() = default;
  virtual void Init(LevelCollection* levelCollection) = 0;
  virtual void Tick(float dt) = 0;
  virtual void Exit() = 0;
  // The debug command's switch: a robot plays only while running.
  virtual void SetRunning(bool /*running*/) {
    engine::WarnSeamUnfilled("IRobotController::SetRunning", "the robot cannot be switched on");
  }
  virtual bool IsRunning() const { return false; }
};

// The level tutorial and the idle hint as the driver drives them.
class ILevelGuideDriver {
 public:
  enum class ActionType : int { Normal = 0, Unlimit = 1, Ignore = 2 };
  virtual ~ILevelGuideDriver() = default;
  virtual void SetGameGuideActionType(ActionType type) = 0;
  virtual void InitGameGuideManager(LevelCollection* levelCollection) = 0;
  // Re-arms a replayable guide of the level.
  virtual void ResetSpecialGuide(int levelId) = 0;
  // The tutorial trigger LevelStart with the level id.
  virtual void OnLevelStart(int levelId) = 0;
  virtual void OnGuideEnded() = 0;
  virtual void ClearLevelCollection() = 0;
  // The idle hint.
  virtual void IdleTick(float dt) = 0;
  virtual void IdleResetTime() = 0;
  virtual void IdleExit() = 0;
};

// The controllers of the level-end windows. The driver opens "Common/Moreguest"
// and "Common/LevelFailedUI" by path itself, then hands the level to them.
class ILevelEndWindows {
 public:
  virtual ~ILevelEndWindows() = default;
  // The second-chance offer.
  virtual void MoreguestInit(LevelCollection* levelCollection) = 0;
  virtual void LevelFailedInit(LevelCollection* levelCollection) = 0;
  // Opens the level-completed window, which saves the result and sends the
  // level analytics; `chest` is the combo-master chest of the win.
  virtual void LevelCompletedOpen(LevelCollection* levelCollection, int chest) = 0;
};

struct LevelDriverServices {
  // A new customer manager for each level collection.
  std::function<std::unique_ptr<ICustomerManager>()> makeCustomerManager;
  // The level's HUD when the item pool made none; not owned.
  std::function<IGameUIController*()> gameUIController;
  // A new robot for each level collection.
  std::function<std::unique_ptr<IRobotController>()> makeRobot;
  // Not owned; must outlive the level.
  ILevelGuideDriver* guide = nullptr;
  // The tutorial's answers to the desk, handed to the desk for the level.
  ILevelGuide* deskGuide = nullptr;
  ILevelEndWindows* endWindows = nullptr;
};

}  // namespace Corvane
