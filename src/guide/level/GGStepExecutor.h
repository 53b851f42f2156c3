#pragma once
// Runs one step of a tutorial group: when it begins it places the mask, the
// arrow and the guide character, sets the desk's tap permissions and applies
// the step's level action; it is finished by its finishing event, by a touch
// on the mask, by its delay, or at once. The manager polls IsStepFinished
// every frame. Main thread only.
#include <string>

#include "engine/Math.h"
#include "guide/level/GGConfig.h"

namespace Corvane {

class GameGuideManager;

class GGStepExecutor {
 public:
  // `step` is the manager's copy of the row (the text key switch writes into it).
  GGStepExecutor(GameGuideManager* manager, Config::GGStep* step);

  void OnStepBegan();
  // A tutorial trigger while the step runs.
  void OnGameEvent(GGEventTypeEnum type, int paramId);
  // A touch on the mask, inside the hole or not.
  void OnTouchMaskEvent(bool within);
  // The delay passed, the step finishes at once, or its event or touch came.
  bool IsFinished() const;
  // Sends the step's end analytics.
  void OnStepEnded();

  // The touch-type finishes count only once FixedDuration has passed.
  bool IfPassDuration() const;
  // The step waits for a tap that the robot (or a player) can give: a touch
  // on the mask, a tap on a desk area or a HUD food button, or the double
  // tap that throws a food away.
  bool WaitsForTouch() const;
  // The hole centre in the mask's local coordinates (canvas point), valid
  // once the step began.
  engine::Vector2 HoleCenter() const { return holeCenter_; }
  bool HasHoleTarget() const { return hasHoleTarget_; }

  float StartTimestamp = 0;
  Config::GGStep* StepInfo = nullptr;
  GameGuideManager* GuideMgr = nullptr;
  bool IsStepFinished = false;

 private:
  engine::Vector2 HoleWorldPosition(bool& found) const;
  void RunAction();
  void GiveFreeBoost();
  void ShowText();
  engine::Vector2 holeCenter_{};
  bool hasHoleTarget_ = false;
};

}  // namespace Corvane
