#pragma once

namespace Corvane {

// Registers the Halloween 2020 event: its receiver, level role, purchases,
// album analytics and lobby checks.
void InstallHalloween2020();
void UninstallHalloween2020();

}  // namespace Corvane
