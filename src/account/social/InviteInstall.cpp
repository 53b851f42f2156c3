/*
 * Plugs the friends window, the account binding prompts and the invitation calls into services
 * owned by the settings, lobby, store, map and ad reward code. Most classes here are layers that
 * override a few members and inherit forwarding for the rest; they hold no state of their own and
 * pass calls to InviteBackgroundController, ShareModel or the prompt functions. Requests for the
 * window arrive as a name or a number and meet in OpenInviteWindow, which settles on a valid tab.
 */
#include "account/social/InviteInstall.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "account/share/ShareModel.h"
#include "account/social/FBLoginPrompts.h"
#include "account/social/InviteBackgroundController.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Log.h"
#include "engine/ProviderLayers.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/main/MainUIServices.h"
#include "lobby/settings/SettingsSeams.h"
#include "plugins/adrewards/AdRewardSeams.h"
#include "world/map/LobbySeams.h"

namespace Corvane {

namespace {

using Tab = InviteBackgroundController::TabType;

void OpenInviteWindow(Tab tab, const std::string& entrance) {
  // Callers hand over converted values that may not name a tab: the text "foo" parses to None, and
  // the number 7 is cast unchanged. Both end up on Send with a warning.
  if (tab != Tab::Send && tab != Tab::Ask && tab != Tab::Invite) {
    engine::Debug::LogWarning("the friends window was asked for an unknown tab; it opens on Send");
    tab = Tab::Send;
  }
  InviteBackgroundController::Open(tab, entrance);
}

class InviteSettings final : public ForwardingSettingsServices {
 public:
  using ForwardingSettingsServices::ForwardingSettingsServices;
  bool OpenFacebookLoginPrompt(bool second, std::string_view source) override {
    // Returns whether a prompt was really opened, so the caller can tell a refusal from a success.
    return OpenFacebookBindingPrompt(second, std::string(source), UIWindowType::PopupTip) != nullptr;
  }
  bool BindApple(std::function<void(bool)> done, std::function<void()> cancelled) override {
    // The return value only says that the request was taken up; the outcome arrives through the
    // two callbacks, which are moved on and must not be used here afterwards.
    CorvaneKit::Account::AccountManager::Instance()->BindApple(std::move(done), std::move(cancelled));
    return true;
  }
};

class InviteSideButtons final : public ForwardingSideButtonFeatures {
 public:
  using ForwardingSideButtonFeatures::ForwardingSideButtonFeatures;
  bool MainUIShowInvite() override { return ShareModel::Instance()->MainUIShowInvite; }
  bool HasInviteWindow() override { return true; }
  void OpenFacebookLogin(bool second, const std::string& source) override {
    OpenFacebookBindingPrompt(second, source);
  }
  void OpenInvite(const std::string& tab, const std::string& entrance) override {
    OpenInviteWindow(InviteBackgroundController::ParseTab(tab), entrance);
  }
};

class InviteMainUIFeatures final : public ForwardingMainUIFeatures {
 public:
  using ForwardingMainUIFeatures::ForwardingMainUIFeatures;
  // The cast does no range check, but any int is a valid value of this enum's underlying type, so
  // OpenInviteWindow can still reject it.
  void OpenInvite(int tab, const std::string& entrance) override { OpenInviteWindow(static_cast<Tab>(tab), entrance); }
};

class InviteStoreOffers final : public ForwardingStoreOffers {
 public:
  using ForwardingStoreOffers::ForwardingStoreOffers;
  void OpenFacebookLogin(bool second, const std::string& entrance) override {
    OpenFacebookBindingPrompt(second, entrance);
  }
};

class InvitePlatform final : public ForwardingLobbyPlatform {
 public:
  using ForwardingLobbyPlatform::ForwardingLobbyPlatform;
  void ToggleMainUIShowInvite() override {
    ShareModel* share = ShareModel::Instance();
    // Flips the flag that InviteSideButtons::MainUIShowInvite reads, so the lobby's next query
    // sees the new value.
    share->MainUIShowInvite = !share->MainUIShowInvite;
  }
};

// Answers the one member there is, so what was below is never asked.
class InviteAdReward final : public IAdRewardInvite {
 public:
  // The parameter is there only to give this class the same constructor shape as the other layers,
  // which PushLayer is used with.
  explicit InviteAdReward(IAdRewardInvite& /*below*/) {}
  void MessagerInvite() override { ShareModel::Instance()->MessagerInvite(); }
};

}  // namespace

// Two of these slots, the side buttons and the main window features, are also layered by
// InstallFriendsServices. The two sets override different members, so either may lie on top.
void InstallInviteServices() {
  engine::PushLayer<InviteSettings>(&SettingsServices::Get, &SettingsServices::Set);
  engine::PushLayer<InviteSideButtons>(&LobbyButtonServices::SideButtons, &LobbyButtonServices::SetSideButtons);
  engine::PushLayer<InviteMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures);
  engine::PushLayer<InviteStoreOffers>(&StoreWindowServices::Offers, &StoreWindowServices::SetOffers);
  engine::PushLayer<InvitePlatform>(&LobbyServices::Platform, &LobbyServices::SetPlatform);
  engine::PushLayer<InviteAdReward>(&AdRewardServices::Invite, &AdRewardServices::SetInvite);
}

}  // namespace Corvane
