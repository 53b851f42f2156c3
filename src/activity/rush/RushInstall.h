#pragma once
// Installs the rush events: the hamburger rush's receiver (server type 39),
// both rushes' part in the level flow (streak banking, the failed window's
// reset, the level rush's star), the lobby queue's checks, the event-list
// buttons and the level rush's card guide, and the store's delivery of paid
// scratch cards (product type 16), which goes to the rush whose paid card
// sells that shop row. Installing again changes nothing.
namespace Corvane {

void InstallRushEvents();
// Takes the registrations out again (tests, whose registries outlive a world reset).
void UninstallRushEvents();

}  // namespace Corvane
