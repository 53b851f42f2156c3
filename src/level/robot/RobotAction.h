#pragma once
// A tap the auto-play robot has queued on a desk part. The tap goes the way a
// player's does: a screen point in the middle of the part's touch area is
// handed to the engine's pointer input, and the desk routes it on its next
// frame (a tap taken by some part under the point, or a refused tap that
// starts a double tap).
#include "engine/Object.h"
#include "level/desk/BaseComponent.h"

namespace Corvane {

class DeskController;

class RobotAction {
 public:
  explicit RobotAction(BaseComponent* part) : component(part) {}
  virtual ~RobotAction() = default;
  // Taps the part; nothing when the part or its touch area is gone.
  virtual void Run(DeskController* desk);

  engine::Ref<BaseComponent> component;
};

// A tap; when the part would refuse it, the taps that make it a double tap
// follow at once (two more with the triple-tap setting), which throws the
// part's food away.
class RobotThrowAction : public RobotAction {
 public:
  using RobotAction::RobotAction;
  void Run(DeskController* desk) override;
};

namespace RobotTaps {
// Injects `count` taps at the middle of the part's first touch area, as screen
// points; false when the part has no touch area on the desk.
bool Tap(DeskController* desk, BaseComponent* part, int count);
}  // namespace RobotTaps

}  // namespace Corvane
