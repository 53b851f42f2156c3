#pragma once
// Wires the debug tools into the game: the lobby's debug button, the HUD's
// debug button and its window, and the switches the overlays and the hourly
// bonus read. A debug build (without NDEBUG) marks the platform as a
// development build; a release build compiles this to nothing, so no debug
// entry, button or window exists there. Call once at start; a second call
// changes nothing.

namespace Corvane {

void InstallDebugTools();

}  // namespace Corvane
