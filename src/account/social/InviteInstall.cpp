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
#include "engine/World.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/main/MainUIServices.h"
#include "lobby/settings/SettingsSeams.h"
#include "plugins/adrewards/AdRewardSeams.h"
#include "world/map/LobbySeams.h"

namespace Corvane {

namespace {

using Tab = InviteBackgroundController::TabType;

void OpenInviteWindow(Tab tab, const std::string& entrance) {
  if (tab != Tab::Send && tab != Tab::Ask && tab != Tab::Invite) {
    engine::Debug::LogWarning("the friends window was asked for an unknown tab; it opens on Send");
    tab = Tab::Send;
  }
  InviteBackgroundController::Open(tab, entrance);
}

// Each layer keeps the one below it.
template <class Interface>
class Layer : public Interface {
 public:
  explicit Layer(Interface& next) : next_(next) {}
  Interface& Next() const { return next_; }

 protected:
  Interface& next_;
};

class InviteSettings final : public ForwardingSettingsServices {
 public:
  using ForwardingSettingsServices::ForwardingSettingsServices;
  bool OpenFacebookLoginPrompt(bool second, std::string_view source) override {
    return OpenFacebookBindingPrompt(second, std::string(source), UIWindowType::PopupTip) != nullptr;
  }
  bool BindApple(std::function<void(bool)> done, std::function<void()> cancelled) override {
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
    share->MainUIShowInvite = !share->MainUIShowInvite;
  }
};

class InviteAdReward final : public Layer<IAdRewardInvite> {
 public:
  using Layer::Layer;
  void MessagerInvite() override { ShareModel::Instance()->MessagerInvite(); }
};

// Puts a layer of type L over what `get` hands out, unless it is on top already.
// Layers live for the process (one below may be reached through one above); a
// world reset gives back the layer below while this one is on top.
template <class L, class Interface>
void PushLayer(Interface& (*get)(), void (*set)(Interface*)) {
  if (dynamic_cast<L*>(&get())) return;
  static std::vector<std::unique_ptr<L>> layers;
  layers.push_back(std::make_unique<L>(get()));
  L* top = layers.back().get();
  set(top);
  engine::World::AddResetHook([top, get, set] {
    if (&get() == top) set(&top->Next());
  });
}

}  // namespace

void InstallInviteServices() {
  PushLayer<InviteSettings>(&SettingsServices::Get, &SettingsServices::Set);
  PushLayer<InviteSideButtons>(&LobbyButtonServices::SideButtons, &LobbyButtonServices::SetSideButtons);
  PushLayer<InviteMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures);
  PushLayer<InviteStoreOffers>(&StoreWindowServices::Offers, &StoreWindowServices::SetOffers);
  PushLayer<InvitePlatform>(&LobbyServices::Platform, &LobbyServices::SetPlatform);
  PushLayer<InviteAdReward>(&AdRewardServices::Invite, &AdRewardServices::SetInvite);
}

}  // namespace Corvane
