#pragma once

namespace Corvane {

// The candy event: its receiver (type 14), its level part and slot, its HUD
// counter and warning, the completed-level counter and its lobby button.
void InstallHalloweenCandy();
void UninstallHalloweenCandy();

}  // namespace Corvane
