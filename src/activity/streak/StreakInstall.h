#pragma once

namespace Corvane {

// The three streak events: their receivers, their part in the level flow
// (streak calls, free boosts, HUD intros and warnings, level-window widgets,
// level-start hats), the lobby's checks and buttons. Idempotent.
void InstallStreakEvents();
// Undoes InstallStreakEvents (tests).
void UninstallStreakEvents();

}  // namespace Corvane
