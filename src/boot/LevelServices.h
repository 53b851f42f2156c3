#pragma once
// Connects the level driver to the parts of a level that live outside the
// level core: a new customer manager and a new auto-play robot for every
// level collection, the controllers of the level-end windows, the level
// tutorial with its idle hint, and the HUD controller that the item pool adds
// to every copy of the common HUD layout. It also gives the start panel the
// restart of the level in play and the store the delivery of the more-guests
// bundle. The boot calls it once; tests that build levels call it after each
// world reset (the pool's hooks reset with it).
namespace app {

void InstallLevelServices();

}  // namespace app
