/*
 * Registers the window component and clears both default sound flags as the window wakes.
 */
#include "world/map/WorldScrollMapController.h"

#include "engine/ComponentRegistry.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(WorldScrollMapController);

void WorldScrollMapController::PrivateAwake() {
  isPlayDefaultOpenAudio = false;
  isPlayDefaultCloseAudio = false;
}

}  // namespace Corvane
