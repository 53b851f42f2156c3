#pragma once

namespace Corvane {

// Registers the Christmas event: both phase models as receivers of type 22
// (snow, then bell), their level parts and roles, the card analytics, the
// level-failed provider and the lobby's music question.
void InstallXmas();
// Undoes InstallXmas (tests).
void UninstallXmas();

}  // namespace Corvane
