#pragma once
// The train on the world map (node ".../Restaurants/Train"): a tap on its
// "Button", the next-world button ("CRUISE_GOTO_NEXT_WORLD") or the guided
// world unlock ("GUIDE_NEW_WORLD_UNLOCK") drives it off with its
// "Cruise_Disappear" state; at the state's end the next world is entered.
// All input is off while the train drives away and comes back on at the
// end, or when the train goes before the end (the scene was left, the map
// rebuilt).
#include "engine/Component.h"
#include "engine/Object.h"

class BaseEvent;

namespace engine {
class Animator;
}

namespace Corvane {

class GotoNextWorldTrainAnimator;

class GotoNextWorldTrainController : public engine::Behaviour {
 public:
  static constexpr const char* kCruiseState = "Cruise_Disappear";

  engine::Ref<GotoNextWorldTrainAnimator> _ctrl;
  engine::Ref<engine::Animator> _animator;

  // The train's tap and "CRUISE_GOTO_NEXT_WORLD": the new-world window while
  // the next world is locked, otherwise the drive away.
  void GotoNextWorld(BaseEvent* e);
  // "GUIDE_NEW_WORLD_UNLOCK": the drive away without the unlock test.
  void OnGuide(BaseEvent* e);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGotoNextWorldEvent(BaseEvent& e) { GotoNextWorld(&e); }
  void OnGuideEvent(BaseEvent& e) { OnGuide(&e); }
  void Drive(bool isGuide, const char* bi);
};

}  // namespace Corvane
