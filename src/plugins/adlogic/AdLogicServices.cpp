#include "plugins/adlogic/AdLogicServices.h"

#include <string>

#include "app/GameMainServices.h"
#include "config/ConfigLoader.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/StoreUIModelSeams.h"
#include "level/ui/LevelAdPlacements.h"
#include "lobby/idfa/IdfaSeams.h"
#include "lobby/quality/DiagnosticSources.h"
#include "lobby/settings/SettingsSeams.h"
#include "lobby/support/RateUsSeams.h"
#include "plugins/adaptra/ads/AdsManager.h"
#include "plugins/adlogic/AdConfigManager.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include "world/map/LobbySeams.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

namespace Corvane {
namespace {

AdLogicManager& Rules() { return *AdLogicManager::Instance(); }

// The level and lobby windows' questions, answered by the ad rules.
class LevelAds final : public ILevelAds {
 public:
  bool ShouldShowRV(RewardedVideoPositionEnum pos, bool withBI) override { return Rules().ShouldShowRV(pos, withBI); }
  bool TryShowRewardedVideo(RewardedVideoPositionEnum pos,
                            std::function<void(bool isFinished, std::string extraInfo)> done) override {
    return Rules().TryShowRewardedVideo(pos, std::move(done));
  }
  std::optional<std::string> GetAdRewardPlaceId(RewardedVideoPositionEnum pos) override {
    auto config = Rules().GetAdRewardConfig(pos);
    if (!config) return std::nullopt;
    return std::to_string(config->PlaceId());
  }
  bool ShouldShowInterstitial(InterstitialEnumeration pos, bool withBI) override {
    return Rules().ShouldShowInterstitial(pos, withBI);
  }
  bool TryShowInterstitial(InterstitialEnumeration pos) override { return Rules().TryShowInterstitial(pos); }
  void SetReturnChooseSceneState(bool value) override { AdLogicManager::ReturnChooseSceneState = value; }
  bool ReturnChooseSceneState() const override { return AdLogicManager::ReturnChooseSceneState; }
};

// The one-shot interstitial skip after an outside screen.
class SpecialOrder final : public IIdfaAdRules, public IRateUsAds {
 public:
  void SetSpecialOrder() override { Rules().specialOrder(true); }
};

// Each forwarder answers its ad members and hands the rest to what was
// installed before it.
class AdDiagnostics final : public IDiagnosticSources {
 public:
  explicit AdDiagnostics(IDiagnosticSources& next) : next_(next) {}
  bool CloseDebug() override { return next_.CloseDebug(); }
  bool CloseFPS() override { return next_.CloseFPS(); }
  std::string RewardVideoStatus() override { return Adaptra::AdsManager::Instance().RewardVideoStatus(); }
  std::string InterstitialStatus() override { return Adaptra::AdsManager::Instance().InterstitialStatus(); }
  int ValidShowTotalCount() override { return Rules().ValidShouleTotalCnt; }
  std::string RogueLikeDebugInfo() override { return next_.RogueLikeDebugInfo(); }

 private:
  IDiagnosticSources& next_;
};

class AdSettings final : public ForwardingSettingsServices {
 public:
  using ForwardingSettingsServices::ForwardingSettingsServices;
  void SetAdSpecialOrder() override { Rules().specialOrder(true); }
};

class AdStoreOffers final : public IStoreOfferServices {
 public:
  explicit AdStoreOffers(IStoreOfferServices& next) : next_(next) {}
  int GemMultiplier(int shopItemId) override { return next_.GemMultiplier(shopItemId); }
  void AddGemBuyCount(int shopItemId) override { next_.AddGemBuyCount(shopItemId); }
  NewPlayerBonus TakeNewPlayerBonus(int shopItemId) override { return next_.TakeNewPlayerBonus(shopItemId); }
  void ResetPushBundleTrigger() override { next_.ResetPushBundleTrigger(); }
  void SetAdSpecialOrder() override { Rules().specialOrder(true); }

 private:
  IStoreOfferServices& next_;
};

class AdLobbyPlatform final : public ForwardingLobbyPlatform {
 public:
  using ForwardingLobbyPlatform::ForwardingLobbyPlatform;
  void TryShowBackgroundInterstitial() override { Rules().TryShowInterstitial(InterstitialEnumeration::E_Background); }
};

class AdLevelStart final : public ILevelStartServices {
 public:
  explicit AdLevelStart(ILevelStartServices& next) : next_(next) {}
  bool BoostGuiderWillGuide() override { return next_.BoostGuiderWillGuide(); }
  void CreateLevelHats(engine::Transform* anchor) override { next_.CreateLevelHats(anchor); }
  bool TryShowLeaderboardStartUITag(engine::Transform* node) override {
    return next_.TryShowLeaderboardStartUITag(node);
  }
  bool LeaderboardIsNewPlayerAndCanJoin() override { return next_.LeaderboardIsNewPlayerAndCanJoin(); }
  int ActivityRecommendLevel() override { return next_.ActivityRecommendLevel(); }
  void ExpressCompeteAddEnterGameTimes(int levelId) override { next_.ExpressCompeteAddEnterGameTimes(levelId); }
  void SetActivityRecommendLevelID(int levelId) override { next_.SetActivityRecommendLevelID(levelId); }
  bool CanOpenLevelTips(int levelId, int difficulty, bool hasBoost) override {
    return next_.CanOpenLevelTips(levelId, difficulty, hasBoost);
  }
  void OpenLevelTips(int levelId, std::shared_ptr<EnterRestaurantParm> p) override {
    next_.OpenLevelTips(levelId, std::move(p));
  }
  void SaveWorldGuideStep(int step) override { next_.SaveWorldGuideStep(step); }
  void ShowTipMsg(engine::Transform* target, const std::string& message) override { next_.ShowTipMsg(target, message); }
  void BindRewardedVideoPlacement(engine::GameObject* button, const std::string& placement) override {
    AdRewardedVideoPlacementMonitor::Bind(button, placement);
  }

 private:
  ILevelStartServices& next_;
};

}  // namespace

void InstallAdLogic() {
  static bool installed = false;
  if (installed) return;
  installed = true;

  static LevelAds levelAds;
  LevelUiServices::SetAds(&levelAds);
  LevelAdPlacements::SetBinder([](engine::GameObject* button, RewardedVideoPositionEnum position) {
    AdRewardedVideoPlacementMonitor::Bind(button, std::string(PlacementName(position)));
  });
  static SpecialOrder specialOrder;
  IdfaServices::SetAdRules(&specialOrder);
  RateUsServices::SetAds(&specialOrder);
  static AdDiagnostics diagnostics(DiagnosticSources::Get());
  DiagnosticSources::Set(&diagnostics);
  static AdSettings settings(SettingsServices::Get());
  SettingsServices::Set(&settings);
  static AdStoreOffers storeOffers(StoreOfferServices::Get());
  StoreOfferServices::Set(&storeOffers);
  static AdLobbyPlatform lobbyPlatform(LobbyServices::Platform());
  LobbyServices::SetPlatform(&lobbyPlatform);
  static AdLevelStart levelStart(LevelStartServices::Get());
  LevelStartServices::Set(&levelStart);

  GameMainServices::Instance().RecordAdBackgroundTime = [] { Rules().RecordBackgroundTime(); };

  // The ad module joins the config hub before the hub's first load.
  auto& hooks = ConfigLoader::GetHooks();
  auto hubStart = hooks.configHub;
  hooks.configHub = [hubStart] {
    ConfigHub::Ad::AdConfigManager::Instance().Init();
    if (hubStart) hubStart();
  };
}

}  // namespace Corvane
