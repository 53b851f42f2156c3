#pragma once
// The lobby's answers to what the store asks of it: the remove-ads button of
// the event list and the friends entry of the buy-energy window. The boot
// calls it once. (The pop-up queue's lobby hooks come with the main window:
// lobby/main/LobbyQueueHooks.h.)
namespace Corvane {

void InstallLobbyGameHooks();

}  // namespace Corvane
