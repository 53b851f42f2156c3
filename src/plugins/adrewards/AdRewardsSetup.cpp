#include "plugins/adrewards/AdRewardsSetup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/LobbyFeatureChecks.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Log.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include "plugins/adrewards/MainSceneAdRewardModel.h"
#include "plugins/adrewards/NewSeeADSGetBoxController.h"
#include "plugins/adrewards/RewardVideoController.h"
#include "plugins/adrewards/TVRewardUIController.h"

namespace Corvane {

namespace {

// The lobby pop-up queue's ad box and video chain.
class AdRewardLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool OpenSeeAdsBox() override { return NewSeeADSGetBoxController::Open() != nullptr; }
  bool MainSceneAdButtonMayShow() override {
    return MainSceneAdRewardModel::Instance()->ShouldShowMainSceneAdButton();
  }
  // The queue opened it (and marks it opened this run): its close lets the queue go on.
  void OpenTVReward() override { TVRewardUIController::Open({}, true); }
};

// The side button's chain questions, its placement monitor and its bonus
// draw; everything else goes to the provider that was installed before.
class AdRewardSideButtons final : public ILobbySideButtonFeatures {
 public:
  explicit AdRewardSideButtons(ILobbySideButtonFeatures& next) : next_(&next) {}
  bool ShouldShowFBBindingIcon() override { return next_->ShouldShowFBBindingIcon(); }
  bool MainUIShowInvite() override { return next_->MainUIShowInvite(); }
  bool HasInviteWindow() override { return next_->HasInviteWindow(); }
  void OpenFacebookLogin(bool second, const std::string& source) override { next_->OpenFacebookLogin(second, source); }
  void OpenInvite(const std::string& tab, const std::string& entrance) override { next_->OpenInvite(tab, entrance); }
  bool IsMainSceneAdRoundAvailable() override { return MainSceneAdRewardModel::Instance()->IsRoundAvailable(); }
  void OpenTVReward() override { TVRewardUIController::Open(); }
  void BindPlacementMonitor(engine::GameObject* button, const std::string& placementId) override {
    if (button) AdRewardedVideoPlacementMonitor::Bind(button, placementId);
  }
  std::optional<MainSceneAdBonus> RandomMainSceneAdBonus() override {
    AdLogicManager* rules = AdLogicManager::Instance();
    const auto& configs = rules->AdRewardConfigs();
    auto config = configs.find(static_cast<int>(RewardedVideoPositionEnum::E_MainScene));
    if (config == configs.end()) return std::nullopt;
    auto bonus = rules->RandomRewardByRewardAds(config->second);
    if (!bonus) return std::nullopt;
    return MainSceneAdBonus{bonus->Type(), bonus->Min(), bonus->Max(), bonus->Image()};
  }

 private:
  ILobbySideButtonFeatures* next_ = nullptr;
};

// The store's closing offer; every other store question goes to the
// provider that was installed before.
class AdRewardStoreOffers final : public IStoreOffers {
 public:
  explicit AdRewardStoreOffers(IStoreOffers& next) : next_(&next) {}
  bool HasGemSaleLive() override { return next_->HasGemSaleLive(); }
  std::optional<StoreSaleEntry> GetDisplayItem() override { return next_->GetDisplayItem(); }
  std::optional<StoreSaleEntry> GetGemSaleConfig(int id) override { return next_->GetGemSaleConfig(id); }
  bool SaleIsOpen(int id) override { return next_->SaleIsOpen(id); }
  bool IsHandselMultiplesOpen(int id) override { return next_->IsHandselMultiplesOpen(id); }
  bool IsSecondDiscountOpen(int id) override { return next_->IsSecondDiscountOpen(id); }
  bool IsSecondDiscountDiscount(int id) override { return next_->IsSecondDiscountDiscount(id); }
  bool IsBuyGetFreeOpen(int id) override { return next_->IsBuyGetFreeOpen(id); }
  bool IsBuyGetFreeFree(int id) override { return next_->IsBuyGetFreeFree(id); }
  bool IsBuyGetSpinOpen(int id) override { return next_->IsBuyGetSpinOpen(id); }
  bool IsBuyGetSpinSpin(int id) override { return next_->IsBuyGetSpinSpin(id); }
  std::string GetDescString(int id) override { return next_->GetDescString(id); }
  void OpenBuyGetSpinWheel(int id, std::function<void()> done) override {
    next_->OpenBuyGetSpinWheel(id, std::move(done));
  }
  bool NewChefCheckIfCanOpen() override { return next_->NewChefCheckIfCanOpen(); }
  bool NewChefGetBuyState(int id) override { return next_->NewChefGetBuyState(id); }
  int64_t NewChefGetLeftTime() override { return next_->NewChefGetLeftTime(); }
  void NewChefShowMark(engine::Transform* root, int id, bool show) override { next_->NewChefShowMark(root, id, show); }
  bool TryTriggerPushBundleOnCloseShop() override { return next_->TryTriggerPushBundleOnCloseShop(); }
  void TryPopPushBundleUI() override { next_->TryPopPushBundleUI(); }
  void TryPopPromotion() override { next_->TryPopPromotion(); }
  void OpenRewardVideoOffer(int storeType, int videoPosition) override {
    const auto type = storeType == static_cast<int>(RewardVideoController::StoreType::Invite)
                          ? RewardVideoController::StoreType::Invite
                          : RewardVideoController::StoreType::AD;
    RewardVideoController* window = RewardVideoController::OpenFromStore(type);
    if (!window) return;
    constexpr int kFirst = static_cast<int>(RewardedVideoPositionEnum::E_AdDialog);
    constexpr int kLast = static_cast<int>(RewardedVideoPositionEnum::E_EndlessTreasure);
    if (videoPosition >= kFirst && videoPosition <= kLast)
      window->VideoPosition = static_cast<RewardedVideoPositionEnum>(videoPosition);
    else
      engine::Debug::LogWarning("store video offer: unknown position " + std::to_string(videoPosition) +
                                "; paying from E_CloseStore");
  }
  void OpenFacebookLogin(bool second, const std::string& entrance) override {
    next_->OpenFacebookLogin(second, entrance);
  }
  void SetBoostStoreGuideFlag(bool on) override { next_->SetBoostStoreGuideFlag(on); }
  bool BoostStoreGuideFlag() override { return next_->BoostStoreGuideFlag(); }

 private:
  IStoreOffers* next_ = nullptr;
};

// Puts a new `Layer` over the provider `get` gives, unless one is on top.
// Each install makes its own layer over what is there now (kept for the
// process: a layer above may still forward to it), so a layer installed in
// between never ends up below and above the same layer, which would loop.
template <class Layer, class Interface>
void PushLayer(Interface& (*get)(), void (*set)(Interface*)) {
  if (dynamic_cast<Layer*>(&get())) return;
  static std::vector<std::unique_ptr<Layer>> layers;
  layers.push_back(std::make_unique<Layer>(get()));
  set(layers.back().get());
}

}  // namespace

void InstallAdRewards() {
  if (!dynamic_cast<AdRewardLobbyFeatures*>(&LobbyFeatureChecks::Features()))
    LobbyFeatureChecks::PushLayer(std::make_unique<AdRewardLobbyFeatures>(LobbyFeatureChecks::Features()));
  PushLayer<AdRewardSideButtons>(&LobbyButtonServices::SideButtons, &LobbyButtonServices::SetSideButtons);
  PushLayer<AdRewardStoreOffers>(&StoreWindowServices::Offers, &StoreWindowServices::SetOffers);
}

}  // namespace Corvane
