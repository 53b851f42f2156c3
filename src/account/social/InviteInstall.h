#pragma once
// Puts the friends window, the binding prompts and the invitation flag where
// the lobby, the settings window, the store and the ad rewards ask for them:
// one layer over each service installed before, answering its own members
// and handing every other question to the layer below. Call once at start-up,
// after the layers it wraps; calling it again changes nothing.
namespace Corvane {

void InstallInviteServices();

}  // namespace Corvane
