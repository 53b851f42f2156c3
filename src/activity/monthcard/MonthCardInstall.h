#pragma once
// Wires the month card and the weekly diamonds card into the game: their
// server types (29, 45), store deliveries (product types 14, 21), lobby
// pop-up checks, lobby buttons (201, 202 in the event list; 212 in the offer
// list), the month card's reminders and the idle hint's question. The boot
// calls it once; installing again changes nothing.
namespace Corvane {

void InstallMonthCards();
// Takes the receivers, deliveries and hooks out again (tests, whose
// registries outlive a world reset).
void UninstallMonthCards();

}  // namespace Corvane
