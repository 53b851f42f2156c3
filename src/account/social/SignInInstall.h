#pragma once
// Start-up wiring of the sign-in managers: registers FacebookManager and
// AppleLoginManager as the account manager's sign-in services and
// FacebookManager's Messenger and link shares as the sharing services.
// Called once by the entry object; calling it again changes nothing.
namespace CorvaneKit::Account {

void InstallSignInServices();

}  // namespace CorvaneKit::Account
