/*
 * Turns a click on its own button into an event, leaving the unlock test and the drive to whoever
 * listens.
 */
#include "world/map/GotoNextWorldButtonController.h"

#include "app/BaseEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GotoNextWorldButtonController);

void GotoNextWorldButtonController::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // The handler goes through a Ref, so a click that outlives this component is ignored.
    engine::Ref<GotoNextWorldButtonController> self = this;
    button->onClick.Add([self] {
      if (auto* controller = self.Get()) controller->GotoNextWorld();
    });
  }
}

// The train drives off exactly as on its own tap.
void GotoNextWorldButtonController::GotoNextWorld() { CommonEvent<>::DispatchEvent("CRUISE_GOTO_NEXT_WORLD"); }

}  // namespace Corvane
