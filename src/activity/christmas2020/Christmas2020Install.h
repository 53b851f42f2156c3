#pragma once

namespace Corvane {

// Registers the Christmas 2020 event: its receiver, level role, level entry
// count, purchases, lobby return check and stand-in lobby button.
void InstallChristmas2020();
void UninstallChristmas2020();

}  // namespace Corvane
