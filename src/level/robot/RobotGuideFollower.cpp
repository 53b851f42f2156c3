#include "level/robot/RobotGuideFollower.h"

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "guide/level/GameGuideManager.h"

namespace Corvane {

bool RobotGuideFollower::GuideRunning() {
  return GameGuideManager::HasInstance() && GameGuideManager::Instance()->IsRunning();
}

bool RobotGuideFollower::AfterFrame() {
  if (!GuideRunning()) {
    lastGroup_ = 0;
    lastStep_ = -1;
    return false;
  }
  GameGuideManager* guide = GameGuideManager::Instance();
  engine::Vector2 point;
  int taps = 1;
  if (!guide->CurrentTouchTarget(&point, &taps)) return true;
  const double now = engine::Time::UnscaledTime();
  const bool sameStep = guide->CurrentGuideId == lastGroup_ && guide->CurrentStepId == lastStep_;
  if (sameStep && now - lastTapTime_ < kRetrySeconds) return true;
  for (int i = 0; i < taps; ++i) engine::Input::InjectTap(point);
  taps_ += taps;
  lastGroup_ = guide->CurrentGuideId;
  lastStep_ = guide->CurrentStepId;
  lastTapTime_ = now;
  return true;
}

}  // namespace Corvane
