/*
 * Answers the game's ad questions by passing them to the ad rules, the placement monitors and the
 * ads manager. InstallAdLogic hands small adapter objects to the seams of the level, lobby,
 * settings and store code. Some adapters wrap the provider found at the seam and pass on what they
 * do not answer themselves. The adapters hold no ad state, so what they report is what the
 * managers hold at the moment of the call. The seams are filled once per process, while the config
 * hub registration is renewed after a reset.
 */
#include "plugins/adlogic/AdLogicServices.h"

#include <string>

#include "app/GameMainServices.h"
#include "config/ConfigLoader.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/StoreUIModelSeams.h"
#include "engine/EveryReset.h"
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

// Looks the manager up on every call instead of keeping a pointer, because a world reset can
// destroy the rules while the adapters live on.
AdLogicManager& Rules() { return *AdLogicManager::Instance(); }

// The level and lobby windows' questions, answered by the ad rules.
class LevelAds final : public ILevelAds {
 public:
  bool ShouldShowRV(RewardedVideoPositionEnum pos, bool withBI) override { return Rules().ShouldShowRV(pos, withBI); }
  bool TryShowRewardedVideo(RewardedVideoPositionEnum pos,
                            std::function<void(bool isFinished, std::string extraInfo)> done) override {
    return Rules().TryShowRewardedVideo(pos, std::move(done));
  }
  // The numeric place id is returned as text; nullopt means that the position has no reward
  // configuration.
  std::optional<std::string> GetAdRewardPlaceId(RewardedVideoPositionEnum pos) override {
    auto config = Rules().GetAdRewardConfig(pos);
    if (!config) return std::nullopt;
    return std::to_string(config->PlaceId());
  }
  // A null button is ignored here, before Bind could log it as an error.
  void BindRewardedVideoPlacement(engine::GameObject* button, RewardedVideoPositionEnum pos) override {
    if (button) AdRewardedVideoPlacementMonitor::Bind(button, std::string(PlacementName(pos)));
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
  // The tracking prompt and rate-us share this one setter, so whichever comes first sets the same
  // flag in the rules.
  void SetSpecialOrder() override { Rules().specialOrder(true); }
};

// Each forwarder answers its ad members and hands the rest to what was
// installed before it; the store's and the start panel's providers sit in
// lists and answer only their own members.
class AdDiagnostics final : public IDiagnosticSources {
 public:
  // The previous provider is kept by reference and not owned, so it has to outlive this object.
  explicit AdDiagnostics(IDiagnosticSources& next) : next_(next) {}
  bool CloseDebug() override { return next_.CloseDebug(); }
  bool CloseFPS() override { return next_.CloseFPS(); }
  std::string RewardVideoStatus() override { return Adaptra::AdsManager::Instance().RewardVideoStatus(); }
  std::string InterstitialStatus() override { return Adaptra::AdsManager::Instance().InterstitialStatus(); }
  // This is the running count of exposures that AdPlacementMonitorBase::Check raises, for rewarded
  // and offer wall monitors together.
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

// The store's purchase start: the next interstitial is skipped.
class AdStoreOffers final : public IStoreOfferServices {
 public:
  void SetAdSpecialOrder() override { Rules().specialOrder(true); }
};

class AdLobbyPlatform final : public ForwardingLobbyPlatform {
 public:
  using ForwardingLobbyPlatform::ForwardingLobbyPlatform;
  // The result of the attempt is dropped, so the lobby does not learn whether an interstitial was
  // shown.
  void TryShowBackgroundInterstitial() override { Rules().TryShowInterstitial(InterstitialEnumeration::E_Background); }
};

// The start panel's video button follows its placement's readiness.
class AdLevelStart final : public ILevelStartServices {
 public:
  // A null button is passed on; Bind then logs an error and adds no monitor.
  void BindRewardedVideoPlacement(engine::GameObject* button, const std::string& placement) override {
    AdRewardedVideoPlacementMonitor::Bind(button, placement);
  }
};

// The ad module joins the config hub before the hub's first load. The config
// loader's hooks start afresh in every world, so it joins again in each.
void JoinConfigHub() {
  static bool joined = false;
  // The static initialiser runs once per process, so the reset hook is added a single time however
  // often this function is called. The hook clears the flag, and the next call joins the new
  // world's hooks.
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] { joined = false; }), true);
  if (joined) return;
  joined = true;
  auto& hooks = ConfigLoader::GetHooks();
  // The earlier start is copied out before the hook is overwritten and is captured by value. A
  // lambda that read hooks.configHub when it ran would find itself there and call itself without
  // end.
  auto hubStart = hooks.configHub;
  hooks.configHub = [hubStart] {
    // The ad configuration is initialised ahead of the earlier start, so it is in place when that
    // start runs.
    ConfigHub::Ad::AdConfigManager::Instance().Init();
    if (hubStart) hubStart();
  };
}

}  // namespace

void InstallAdLogic() {
  // This stands before the installed check on purpose: on a later call, after a reset, the seams
  // below are skipped but the hub still has to be joined again.
  JoinConfigHub();
  static bool installed = false;
  if (installed) return;
  installed = true;

  // The adapters are function statics because the seams receive their addresses, which must stay
  // valid after this function returns.
  static LevelAds levelAds;
  LevelUiServices::SetAds(&levelAds);
  LevelAdPlacements::SetBinder([](engine::GameObject* button, RewardedVideoPositionEnum position) {
    AdRewardedVideoPlacementMonitor::Bind(button, std::string(PlacementName(position)));
  });
  static SpecialOrder specialOrder;
  IdfaServices::SetAdRules(&specialOrder);
  RateUsServices::SetAds(&specialOrder);
  // The constructor takes the current provider before Set replaces it. In the opposite order the
  // adapter would become its own next provider, and CloseDebug would call itself forever. The
  // settings and lobby platform adapters below depend on the same order.
  static AdDiagnostics diagnostics(DiagnosticSources::Get());
  DiagnosticSources::Set(&diagnostics);
  static AdSettings settings(SettingsServices::Get());
  SettingsServices::Set(&settings);
  static AdStoreOffers storeOffers;
  StoreOfferServices::Add(&storeOffers);
  static AdLobbyPlatform lobbyPlatform(LobbyServices::Platform());
  LobbyServices::SetPlatform(&lobbyPlatform);
  static AdLevelStart levelStart;
  LevelStartServices::Add(&levelStart);

  GameMainServices::Instance().RecordAdBackgroundTime = [] { Rules().RecordBackgroundTime(); };

}

}  // namespace Corvane
