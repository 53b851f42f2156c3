#pragma once
// A tap the auto-play robot has queued on a desk part: the part's own tap
// handler, without the press animation, as the desk calls it for a player.
#include "engine/Object.h"
#include "level/desk/BaseComponent.h"

namespace Corvane {

class RobotAction {
 public:
  explicit RobotAction(BaseComponent* part) : component(part) {}
  virtual ~RobotAction() = default;
  // Taps the part; nothing when the part is gone.
  virtual void Run();

  engine::Ref<BaseComponent> component;
};

// A tap; when the part refuses it, a double tap, which throws the part's
// food away.
class RobotThrowAction : public RobotAction {
 public:
  using RobotAction::RobotAction;
  void Run() override;
};

}  // namespace Corvane
