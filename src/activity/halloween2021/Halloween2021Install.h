#pragma once
// Wires the Halloween 2021 event and its battle pass into the game: the
// receivers of their server entries (type 47; type 50 of sub type
// "Halloween2021"), the level role, the token callback, the store's
// deliveries of the golden pass and the bundles, the lobby's answer, the
// hub's pop-ups and lobby entry. Uninstall undoes it (tests).
namespace Corvane {

void InstallHalloween2021();
void UninstallHalloween2021();

}  // namespace Corvane
