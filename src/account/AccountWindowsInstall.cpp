/*
 * Routes account questions from the SDK event handler, the lobby and the settings window to the
 * account windows and the account manager. Two wrappers override only the account-related answers
 * and forward the rest to the provider they were built on. The other links are small lambdas that
 * look up their window or singleton when called, so nothing needs to be open at install time.
 */
#include "account/AccountWindowsInstall.h"

#include <functional>
#include <string_view>
#include <utility>

#include "account/AccountManager.h"
#include "account/AppleLoginController.h"
#include "account/ChooseProgressController.h"
#include "account/DeletionConfirmController.h"
#include "account/DeletionFakeConfirmController.h"
#include "account/social/AppleLoginManager.h"
#include "app/SDKEventsHooks.h"
#include "lobby/LobbyAccountSeams.h"
#include "lobby/settings/SettingsSeams.h"
#include "ui/UIManager.h"
#include "world/map/LobbySeams.h"

namespace Corvane {
namespace {

class AccountLobbyPlatform final : public ForwardingLobbyPlatform {
 public:
  using ForwardingLobbyPlatform::ForwardingLobbyPlatform;
  bool IsChooseProgressOpen() override { return ChooseProgressController::IsOpenWindow; }
  void OpenDeletionConfirm() override { DeletionConfirmController::Open(false); }
};

// The settings window's deletion entry opens the deletion request; its
// save-progress entry the "save your progress" window in its binding mode,
// while that window has an account left to link.
class AccountSettings final : public ForwardingSettingsServices {
 public:
  using ForwardingSettingsServices::ForwardingSettingsServices;
  bool OpenAccountDeletion(bool isAuto) override { return DeletionFakeConfirmController::Open(isAuto) != nullptr; }
  bool CanSaveProgress() override {
    // False only when Facebook is bound and the Apple button cannot be shown.
    // AppleLoginController::RefreshButtons applies the same two tests, so change both together.
    return !CorvaneKit::Account::AccountManager::Instance()->HasBindFacebook() ||
           CorvaneKit::Account::AppleLoginManager::Instance()->CanShowAppleLogin();
  }
  bool OpenSaveProgress() override {
    AppleLoginController* window = AppleLoginController::Open();
    // The window opens without a mode, and until one is set its sign-in buttons only log a
    // warning.
    if (window) window->InitInGame();
    return window != nullptr;
  }
};

}  // namespace

void InstallAccountWindows() {
  static bool installed = false;
  if (installed) return;
  installed = true;

  auto& hooks = SDKEventsHooks::Instance();
  hooks.chooseProgressSetData = [](const CorvaneKit::Network::API::Protocol::Profile& profile) {
    auto* window = UIManager::Instance()->GetUIWindow<ChooseProgressController>(ChooseProgressController::kPath);
    if (window) window->SetData(profile);
  };
  hooks.setChooseProgressOpen = [](bool open) { ChooseProgressController::IsOpenWindow = open; };

  auto& account = LobbyAccountHooks::Instance();
  account.hasBindFacebook = [] { return CorvaneKit::Account::AccountManager::Instance()->HasBindFacebook(); };
  account.hasBindApple = [] { return CorvaneKit::Account::AccountManager::Instance()->HasBindApple(); };

  // Each wrapper takes the current provider before replacing it, so the base providers must be
  // installed earlier. They are static because the services are handed their addresses.
  static AccountLobbyPlatform lobbyPlatform(LobbyServices::Platform());
  LobbyServices::SetPlatform(&lobbyPlatform);
  static AccountSettings settings(SettingsServices::Get());
  SettingsServices::Set(&settings);
}

}  // namespace Corvane
