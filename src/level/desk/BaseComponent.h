#pragma once
// The base of every desk part the player taps or that changes over time:
// cooking devices, food supply spots, plates and the work animations. The desk
// controller creates, ticks, pauses and routes taps to them; the auto-play
// robot asks the prechecks first. A part whose tap or double tap is overridden
// calls the base operation first (the scale pulse and the tap counter).
#include <cstdint>

#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace Corvane {

enum class ComponentTypeEnum : int32_t { E_None = 0, E_Food = 1, E_Cook = 2, E_Plate = 3, E_Anim = 4 };

class BaseComponent : public engine::Behaviour {
 public:
  // Begins one work run (a cooking device starts cooking).
  virtual void StartWork() = 0;
  // Back to the empty, idle state.
  virtual void Reset() = 0;
  // Holds nothing.
  virtual bool IsIdle() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Busy in a timed step that a tap must not interrupt.
  virtual bool IsWork() = 0;
  // `dt` is the level's frame time, already scaled by the game speed.
  virtual void Tick(float dt) = 0;
  // Where a food that leaves this part starts its flight.
  virtual engine::Transform* GetFlyTransform() = 0;
  // Where this part's output shows; null when it has none.
  virtual engine::Transform* GetAnchorNode() = 0;
  virtual ComponentTypeEnum ComponentType() const = 0;

  // A tutorial puts back a food the player threw away from this part.
  virtual void RecoverDropFood(int foodId);
  // A tap: pulses when `doScale` (a player's tap), sets ClickNumber to 1.
  // True when the tap did something.
  virtual bool OnBtnClick(bool doScale);
  // A double tap (throwing a food away); pulses when `doScale`.
  virtual bool OnDoubleClick(bool doScale);
  // The decisions of the tap and the double tap, without any effect.
  virtual bool Precheck_OnBtnClick();
  virtual bool Precheck_OnDoubleClick();

  // The AreaId of the configuration row that made the part.
  int BaseAreaId = 0;
  // Taps counted toward a double tap (raised by the desk during a multi-tap).
  int ClickNumber = 0;

 protected:
  // The tap feedback: tagged nodes at or below this part grow and shrink back.
  void PlayScalePulse();
};

}  // namespace Corvane
