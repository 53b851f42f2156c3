#pragma once
// The lobby's part of the lobby pop-up queue (world/checks): the links to
// the main window that the queue's checks point at and press, the checks
// that lobby features own (the daily bonus, the return bonus, the news
// window, the rate-us prompt) and the return bonus's pick on every arrival.
// The main window installs them when it wakes, before the queue's first walk.
namespace Corvane {

void InstallLobbyQueueHooks();

}  // namespace Corvane
