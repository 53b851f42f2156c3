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

class InviteSettings final : public Layer<ISettingsServices> {
 public:
  using Layer::Layer;
  bool OpenFacebookLoginPrompt(bool second, std::string_view source) override {
    return OpenFacebookBindingPrompt(second, std::string(source), UIWindowType::PopupTip) != nullptr;
  }
  bool BindApple(std::function<void(bool)> done, std::function<void()> cancelled) override {
    CorvaneKit::Account::AccountManager::Instance()->BindApple(std::move(done), std::move(cancelled));
    return true;
  }
  bool OpenAccountDeletion(bool isAuto) override { return next_.OpenAccountDeletion(isAuto); }
  void SetAdSpecialOrder() override { next_.SetAdSpecialOrder(); }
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

class InviteStoreOffers final : public Layer<IStoreOffers> {
 public:
  using Layer::Layer;
  void OpenFacebookLogin(bool second, const std::string& entrance) override {
    OpenFacebookBindingPrompt(second, entrance);
  }

  bool HasGemSaleLive() override { return next_.HasGemSaleLive(); }
  std::optional<StoreSaleEntry> GetDisplayItem() override { return next_.GetDisplayItem(); }
  std::optional<StoreSaleEntry> GetGemSaleConfig(int id) override { return next_.GetGemSaleConfig(id); }
  bool SaleIsOpen(int id) override { return next_.SaleIsOpen(id); }
  bool IsHandselMultiplesOpen(int id) override { return next_.IsHandselMultiplesOpen(id); }
  bool IsSecondDiscountOpen(int id) override { return next_.IsSecondDiscountOpen(id); }
  bool IsSecondDiscountDiscount(int id) override { return next_.IsSecondDiscountDiscount(id); }
  bool IsBuyGetFreeOpen(int id) override { return next_.IsBuyGetFreeOpen(id); }
  bool IsBuyGetFreeFree(int id) override { return next_.IsBuyGetFreeFree(id); }
  bool IsBuyGetSpinOpen(int id) override { return next_.IsBuyGetSpinOpen(id); }
  bool IsBuyGetSpinSpin(int id) override { return next_.IsBuyGetSpinSpin(id); }
  std::string GetDescString(int id) override { return next_.GetDescString(id); }
  void OpenBuyGetSpinWheel(int id, std::function<void()> done) override {
    next_.OpenBuyGetSpinWheel(id, std::move(done));
  }
  bool NewChefCheckIfCanOpen() override { return next_.NewChefCheckIfCanOpen(); }
  bool NewChefGetBuyState(int id) override { return next_.NewChefGetBuyState(id); }
  int64_t NewChefGetLeftTime() override { return next_.NewChefGetLeftTime(); }
  void NewChefShowMark(engine::Transform* root, int id, bool show) override { next_.NewChefShowMark(root, id, show); }
  bool TryTriggerPushBundleOnCloseShop() override { return next_.TryTriggerPushBundleOnCloseShop(); }
  void TryPopPushBundleUI() override { next_.TryPopPushBundleUI(); }
  void TryPopPromotion() override { next_.TryPopPromotion(); }
  void OpenRewardVideoOffer(int storeType, int videoPosition) override {
    next_.OpenRewardVideoOffer(storeType, videoPosition);
  }
  void SetBoostStoreGuideFlag(bool on) override { next_.SetBoostStoreGuideFlag(on); }
  bool BoostStoreGuideFlag() override { return next_.BoostStoreGuideFlag(); }
};

class InvitePlatform final : public Layer<ILobbyPlatform> {
 public:
  using Layer::Layer;
  void ToggleMainUIShowInvite() override {
    ShareModel* share = ShareModel::Instance();
    share->MainUIShowInvite = !share->MainUIShowInvite;
  }
  bool IsChooseProgressOpen() override { return next_.IsChooseProgressOpen(); }
  void TryShowBackgroundInterstitial() override { next_.TryShowBackgroundInterstitial(); }
  bool IsXmasActive() override { return next_.IsXmasActive(); }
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
