#pragma once
// Fills the entry object's notification hooks (GameMainServices): at start-up
// the wrapper's two events are subscribed (they only log) and the wrapper is
// started with its clear flag; a focus gain refreshes it; leaving the app
// schedules the reminders and coming back clears them.
namespace Corvane {

void InstallNotificationServices();

}  // namespace Corvane
