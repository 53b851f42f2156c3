#pragma once

namespace Corvane {

// Connects the express race: its receiver (type 46), the level hooks' race
// role and the level windows' points, the start panel's entry count, the
// lobby's checks, button and map icon.
void InstallExpressCompete();
void UninstallExpressCompete();

}  // namespace Corvane
