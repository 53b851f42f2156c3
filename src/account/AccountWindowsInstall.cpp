#include "account/AccountWindowsInstall.h"

#include <functional>
#include <string_view>
#include <utility>

#include "account/ChooseProgressController.h"
#include "account/DeletionFakeConfirmController.h"
#include "lobby/settings/SettingsSeams.h"
#include "sdk/SDKEventsHandler.h"
#include "ui/UIManager.h"
#include "world/map/LobbySeams.h"

namespace Corvane {
namespace {

class AccountLobbyPlatform final : public ILobbyPlatform {
 public:
  explicit AccountLobbyPlatform(ILobbyPlatform& next) : next_(next) {}
  bool IsChooseProgressOpen() override { return ChooseProgressController::IsOpenWindow; }
  void TryShowBackgroundInterstitial() override { next_.TryShowBackgroundInterstitial(); }
  void ToggleMainUIShowInvite() override { next_.ToggleMainUIShowInvite(); }
  bool IsXmasActive() override { return next_.IsXmasActive(); }

 private:
  ILobbyPlatform& next_;
};

// The settings window's deletion entry opens the deletion request.
class AccountSettings final : public ISettingsServices {
 public:
  explicit AccountSettings(ISettingsServices& next) : next_(next) {}
  bool OpenFacebookLoginPrompt(bool second, std::string_view source) override {
    return next_.OpenFacebookLoginPrompt(second, source);
  }
  bool BindApple(std::function<void(bool)> done, std::function<void()> cancelled) override {
    return next_.BindApple(std::move(done), std::move(cancelled));
  }
  bool OpenAccountDeletion(bool isAuto) override { return DeletionFakeConfirmController::Open(isAuto) != nullptr; }
  void SetAdSpecialOrder() override { next_.SetAdSpecialOrder(); }

 private:
  ISettingsServices& next_;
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

  static AccountLobbyPlatform lobbyPlatform(LobbyServices::Platform());
  LobbyServices::SetPlatform(&lobbyPlatform);
  static AccountSettings settings(SettingsServices::Get());
  SettingsServices::Set(&settings);
}

}  // namespace Corvane
