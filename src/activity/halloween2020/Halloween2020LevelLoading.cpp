/*
 * Registers the ghost curtain's controller and supplies the function that adds it to a curtain
 * object.
 */
#include "activity/halloween2020/Halloween2020LevelLoading.h"

#include "activity/level/ActivityLevelHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LevelLoadingController, Halloween2020LevelLoadingController);

namespace Corvane {

// The animator is looked up on the curtain's own object, so the component must sit on the node
// that carries it.
void Halloween2020LevelLoadingController::Awake() { animator_ = gameObject()->GetComponent<engine::Animator>(); }

void InstallHalloween2020LevelLoading() {
  ActivityLevelHooks::SetGhostCurtainComponent([](engine::GameObject* curtain) -> LevelLoadingController* {
    return curtain->AddComponent<Halloween2020LevelLoadingController>();
  });
}

}  // namespace Corvane
