#pragma once
// Installs the store offers: the starter pack, the new-player offer, the
// store sales, the special-offer sales, the pushed bundle and the
// cross-promotion: their store deliveries, their answers to the store and the
// lobby, their pop-up checks, buttons and windows.
namespace Corvane {

void InstallStoreOffers();
// Takes the deliveries, checks and buttons back out (tests).
void UninstallStoreOffers();

}  // namespace Corvane
