#pragma once
// How the auto-play robot plays a level tutorial: while a tutorial group
// runs, the robot makes no moves of its own; it taps the running step's
// target (the hole of the guide's mask) through the engine's pointer input,
// once per step, again after kRetrySeconds when the step is still waiting.
// Steps that wait for the level (a food cooking, a customer) get no tap.
// Main thread only.
#include <cstdint>

namespace engine {
struct Vector2;
}

namespace Corvane {

// The level tutorial as the robot follows it.
class IRobotGuide {
 public:
  virtual ~IRobotGuide() = default;
  // A tutorial group runs.
  virtual bool IsRunning() = 0;
  // The screen point (pixels) of the running step's target when the step
  // waits for taps there, and how many taps it takes; false otherwise.
  virtual bool CurrentTouchTarget(engine::Vector2* screenPoint, int* taps) = 0;
  // The running group and step.
  virtual int CurrentGuideId() = 0;
  virtual int CurrentStepId() = 0;
};

class RobotGuideFollower {
 public:
  static constexpr double kRetrySeconds = 3.0;

  // The tutorial hands itself over when it comes alive (not owned; null: no
  // tutorial runs, the robot plays on its own).
  static void SetGuide(IRobotGuide* guide);

  // A tutorial group runs (the robot's own moves wait).
  static bool GuideRunning();
  // Call once a frame; taps the step's target when it waits for a tap.
  // Returns GuideRunning().
  bool AfterFrame();
  // Taps given to tutorial steps so far.
  int Taps() const { return taps_; }

 private:
  int lastGroup_ = 0;
  int lastStep_ = -1;
  double lastTapTime_ = 0;
  int taps_ = 0;
};

}  // namespace Corvane
