#pragma once
// Connects the level code to the events' level hooks (ActivityUtils): the
// event type of the customers' names, the item pool's event objects, the
// more-guests offer's take-overs, and the level HUD's and windows' event
// services. The boot calls Install once after the level services; tests that
// build levels call it after each world reset (the pool's hooks reset with it).
// The level's own questions to the events (LevelEvents) need no call: they are
// connected as the library loads.
#include <functional>

namespace engine {
class GameObject;
}

namespace Corvane {
class LevelLoadingController;
}

namespace Corvane::ActivityLevelHooks {

void Install();

// Adds the curtain component to a Halloween ghost curtain (event types 34 and
// 47) as it is created; unset (or null): the plain level curtain.
using CurtainComponent = std::function<LevelLoadingController*(engine::GameObject* curtain)>;
void SetGhostCurtainComponent(CurtainComponent add);

}  // namespace Corvane::ActivityLevelHooks
