/*
 * Taps the running tutorial step's target, reading the guide from one pointer shared by all
 * followers.
 */
#include "level/robot/RobotGuideFollower.h"

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

namespace Corvane {

namespace {

IRobotGuide*& Guide() {
  static IRobotGuide* guide = nullptr;
  return guide;
}

}  // namespace

void RobotGuideFollower::SetGuide(IRobotGuide* guide) { Guide() = guide; }

bool RobotGuideFollower::GuideRunning() { return Guide() && Guide()->IsRunning(); }

bool RobotGuideFollower::AfterFrame() {
  if (!GuideRunning()) {
    // Forgetting the last step lets a replayed tutorial group get its first tap at once.
    lastGroup_ = 0;
    lastStep_ = -1;
    return false;
  }
  IRobotGuide* guide = Guide();
  engine::Vector2 point;
  int taps = 1;
  if (!guide->CurrentTouchTarget(&point, &taps)) return true;
  const double now = engine::Time::UnscaledTime();
  const bool sameStep = guide->CurrentGuideId() == lastGroup_ && guide->CurrentStepId() == lastStep_;
  // After a tap at 4.0 the same step gets none before 7.0. Unscaled time keeps this wait
  // independent of the level's time scale.
  if (sameStep && now - lastTapTime_ < kRetrySeconds) return true;
  for (int i = 0; i < taps; ++i) engine::Input::InjectTap(point);
  taps_ += taps;
  lastGroup_ = guide->CurrentGuideId();
  lastStep_ = guide->CurrentStepId();
  lastTapTime_ = now;
  return true;
}

}  // namespace Corvane
