#pragma once
// Connects the level code to the events' level hooks (ActivityUtils): the
// event type of the customers' names, the item pool's event objects, the
// more-guests offer's take-overs, and the level HUD's and windows' event
// services. The boot calls Install once after the level services; tests that
// build levels call it after each world reset (the pool's hooks reset with it).
// The level's own questions to the events (LevelEvents) need no call: they are
// connected as the library loads.
namespace Corvane::ActivityLevelHooks {

void Install();

}  // namespace Corvane::ActivityLevelHooks
