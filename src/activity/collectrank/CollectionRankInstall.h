#pragma once

namespace Corvane {

// Registers the collection-rank event: its receiver for type 13, its lobby
// button, its level parts (the HUD's smile ratio, the completed window's
// points, the quit warning of the more-guests offer). Installing again
// changes nothing.
void InstallCollectionRank();
// Takes them out again (tests, whose registries outlive a world reset).
void UninstallCollectionRank();

}  // namespace Corvane
