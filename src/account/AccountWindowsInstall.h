#pragma once
// Connects the account windows (progress choice, account deletion, the
// Apple/Facebook sign-in window) to the services that open them: the SDK
// event handler's hooks, the lobby's platform answers and the settings
// window's services; and lets the lobby's windows ask the account manager
// which accounts are bound. The lobby and settings services are wrapped, so
// that members these windows do not own keep reaching the provider installed
// before. Runs once; later calls do nothing.
namespace Corvane {

void InstallAccountWindows();

}  // namespace Corvane
