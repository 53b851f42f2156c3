/*
 * Puts the ad rewards into three places of the lobby and store by layering over their providers.
 * Each layer overrides a few calls and leaves the others to the provider beneath it. The overrides
 * open the reward windows or ask MainSceneAdRewardModel and AdLogicManager; the layers themselves
 * keep no reward state.
 */
#include "plugins/adrewards/AdRewardsSetup.h"

#include <memory>
#include <optional>
#include <string>

#include "economy/LobbyFeatureChecks.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Log.h"
#include "engine/ProviderLayers.h"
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
  // False tells the queue that no window was opened.
  bool OpenSeeAdsBox() override { return NewSeeADSGetBoxController::Open() != nullptr; }
  bool MainSceneAdButtonMayShow() override {
    return MainSceneAdRewardModel::Instance()->ShouldShowMainSceneAdButton();
  }
  // The queue opened it (and marks it opened this run): its close lets the queue go on.
  void OpenTVReward() override { TVRewardUIController::Open({}, true); }
};

// The side button's chain questions, its placement monitor and its bonus
// draw; everything else goes to the provider that was installed before.
class AdRewardSideButtons final : public ForwardingSideButtonFeatures {
 public:
  using ForwardingSideButtonFeatures::ForwardingSideButtonFeatures;
  // Asks only whether turns are left today; the pop-up queue's question above also requires the
  // position to be unlocked.
  bool IsMainSceneAdRoundAvailable() override { return MainSceneAdRewardModel::Instance()->IsRoundAvailable(); }
  void OpenTVReward() override { TVRewardUIController::Open(); }
  void BindPlacementMonitor(engine::GameObject* button, const std::string& placementId) override {
    if (button) AdRewardedVideoPlacementMonitor::Bind(button, placementId);
  }
  // Gives nullopt both when the main scene has no configuration and when the draw yields nothing.
  // The drawn bonus is copied field by field, so the caller holds no reference into the ad
  // configuration.
  std::optional<MainSceneAdBonus> RandomMainSceneAdBonus() override {
    AdLogicManager* rules = AdLogicManager::Instance();
    const auto& configs = rules->AdRewardConfigs();
    auto config = configs.find(static_cast<int>(RewardedVideoPositionEnum::E_MainScene));
    if (config == configs.end()) return std::nullopt;
    auto bonus = rules->RandomRewardByRewardAds(config->second);
    if (!bonus) return std::nullopt;
    return MainSceneAdBonus{bonus->Type(), bonus->Min(), bonus->Max(), bonus->Image()};
  }
};

// The store's closing offer; every other store question goes to the
// provider that was installed before.
class AdRewardStoreOffers final : public ForwardingStoreOffers {
 public:
  using ForwardingStoreOffers::ForwardingStoreOffers;
  // A store type other than Invite is treated as AD, so an unknown number still opens the video
  // variant.
  void OpenRewardVideoOffer(int storeType, int videoPosition) override {
    const auto type = storeType == static_cast<int>(RewardVideoController::StoreType::Invite)
                          ? RewardVideoController::StoreType::Invite
                          : RewardVideoController::StoreType::AD;
    RewardVideoController* window = RewardVideoController::OpenFromStore(type);
    if (!window) return;
    // The range test stands in for a check of each enumerator, so it relies on the positions
    // running without gaps from E_AdDialog to E_EndlessTreasure. A position added after the last
    // one is refused until kLast is moved. For a refused number the window stays open and keeps
    // the VideoPosition it already had.
    constexpr int kFirst = static_cast<int>(RewardedVideoPositionEnum::E_AdDialog);
    constexpr int kLast = static_cast<int>(RewardedVideoPositionEnum::E_EndlessTreasure);
    if (videoPosition >= kFirst && videoPosition <= kLast)
      window->VideoPosition = static_cast<RewardedVideoPositionEnum>(videoPosition);
    else
      engine::Debug::LogWarning("store video offer: unknown position " + std::to_string(videoPosition) +
                                "; paying from E_CloseStore");
  }
};

}  // namespace

void InstallAdRewards() {
  // PushLayer receives the getter and the setter of a seam, which lets it build the layer over the
  // current provider and then install it.
  engine::PushLayer<AdRewardLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
  engine::PushLayer<AdRewardSideButtons>(&LobbyButtonServices::SideButtons, &LobbyButtonServices::SetSideButtons);
  engine::PushLayer<AdRewardStoreOffers>(&StoreWindowServices::Offers, &StoreWindowServices::SetOffers);
}

}  // namespace Corvane
