#pragma once
// Wires the rogue-like event in: its receiver for type 36, its level role
// (level rows, timelines, world and map, buffs, level windows, analytics),
// the level start's energy, the store deliveries (energy bundles, product
// type 17; the golden coupon, shop item 106 of type 9) and the debug overlay's
// buff trace.
namespace Corvane {

void InstallRogueLike();
void UninstallRogueLike();

// The event scene's part: the lobby list buttons, the lobby main window's
// rogue-like entries, the lobby notice and the scene's windows.
void InstallRogueLikeScene();
void UninstallRogueLikeScene();

}  // namespace Corvane
