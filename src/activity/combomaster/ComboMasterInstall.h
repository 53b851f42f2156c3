#pragma once

namespace Corvane {

// The combo master: its receiver, its part in a level's start and win, the
// HUD's display, sign and warning, the result windows' reward and widget,
// and the lobby's check and button. Idempotent.
void InstallComboMaster();
// Undoes InstallComboMaster (tests).
void UninstallComboMaster();

}  // namespace Corvane
