#pragma once
// Puts the offer events into the game: five offers, five offers 2022,
// limited offers, the food festival and the magic box take their server
// entries; the store delivers product types FiveOffers, FoodFestival,
// LimitOffers and UpgradePackage through them; the lobby pop-up queue asks
// their checks; the offer list builds their buttons; the level-completed
// window shows the magic box pendant. Installing again changes nothing.
// Main thread only.

namespace Corvane {

void InstallOfferEvents();
// Takes out what outlives a world reset (receivers, deliveries, checks, buttons); tests.
void UninstallOfferEvents();

}  // namespace Corvane
