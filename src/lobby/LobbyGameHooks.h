#pragma once
// The lobby's answers to what the store and the item notice ask of it: the
// remove-ads button of the event list, the friends entry of the buy-energy
// window, and the cake counter the notice's small food flies to. The boot
// calls it once. (The pop-up queue's lobby hooks come with the main window:
// lobby/main/LobbyQueueHooks.h.)
namespace Corvane {

void InstallLobbyGameHooks();

}  // namespace Corvane
