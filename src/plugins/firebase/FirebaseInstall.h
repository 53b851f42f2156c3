#pragma once
// Connects this folder's services to the game before the plug-in layer
// starts: the analytics plug-in's factory and the deep-link start on the
// facade, the analytics sender's outside tracker, the purchase reporter and
// the rate-us window's review service. Idempotent; main thread.
namespace Corvane {

void InstallFirebaseServices();

}  // namespace Corvane
