#pragma once
// The one ad provider: rewarded videos, interstitials, a banner and an MREC
// through the ad mediation service (platform/ads/MediationService.h), with
// pre-bids (platform/ads/PrebidService.h) for the first rewarded and the first
// interstitial load and every banner load when the configuration lists "APS".
//
// Load results, closes and rewards go to the facade's AdsEventDispatcher on
// the service's thread; displays and clicks are logged on the facade's login
// service; paid revenue goes, on the main thread, to the attribution and the
// analytics plug-ins. Every load runs on the main thread through the keyed
// debounce (2 s per ad unit); failed loads and failed displays load again.
// A failed display is reported to nobody; a close reports play finished and,
// for a rewarded video, watched with whether the reward came before it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugins/adaptra/IAdsProvider.h"

namespace Adaptra {
struct MAXConfigInfo;
struct APSConfigInfo;
}  // namespace Adaptra

namespace CorvaneKit::Ads {
struct AdEventArgs;
}

class MaxPlugin : public Adaptra::IAdsProvider {
 public:
  static constexpr int kLoadDebounceMs = 2000;
  // Tests shorten the load debounce (at least 1 ms: loads always go through
  // the main thread).
  static void SetLoadDebounceMsForTests(int milliseconds);

  // The "MAX" record and, when "APS" is used, the "APS" record.
  struct Config {
    std::shared_ptr<Adaptra::MAXConfigInfo> max;
    std::shared_ptr<Adaptra::APSConfigInfo> aps;
  };
  using ConfigSource = std::function<Config()>;
  // From the plug-in configuration (PluginsInfoManager).
  static Config ReadConfig();

  MaxPlugin();
  // Tests hand in their own configuration.
  explicit MaxPlugin(ConfigSource source);
  ~MaxPlugin() override;

  void DisposePlugin(const std::string& pluginName) override;  // not supported: throws
  void Initialize() override;
  bool PlayAds(const Adaptra::AdsUnitPtr& unit, const std::string& placement) override;
  bool DisposeAd(const Adaptra::AdsUnitPtr& unit) override;  // not supported: throws
  bool IsAdsReady(const Adaptra::AdsUnitPtr& unit) override;
  std::vector<Adaptra::AdsUnitPtr> PreloadAds() override;  // nothing: loads start by themselves
  void SpendCurrency() override {}
  void SetMuted(bool muted) override;
  bool IsMuted() override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowMRec() override;
  void HideMRec() override;
  void UpdateBannerPosition(float x, float y) override;
  void UpdateMRECPosition(float x, float y) override;
  void SetBannerWidth(float width) override;
  void SetTestDeviceAdvertisingIdentifiers(const std::string& adid) override;
  void HandleLoad(Adaptra::AD_Type type) override;

  // What a test reads.
  const std::string& RewardedAdUnitId() const { return rewardedAdUnitId; }
  const std::string& InterstitialAdUnitId() const { return interstitialAdUnitId; }
  const std::string& BannerAdUnitId() const { return bannerAdUnitId; }
  const std::string& MrecAdUnitId() const { return mrecAdUnitId; }
  bool UserIdSet() const { return userIdSet; }

  std::string APSAppId;
  std::string APSInterstitialSlotId;
  std::string APSRewardedSlotId;
  std::string APSBannerSlotId;

 private:
  struct Shared;

  void OnSdkInitialized();
  void InitializeRewardedAds();
  void InitializeInterstitialAds();
  void InitializeBannerAds();
  void InitializeMRecAds();
  void LoadRewardedAd();
  void LoadInterstitial();
  void LoadBanner();
  void LoadMRec();
  void RequestLoad(const std::string& adUnitId, void (MaxPlugin::*load)());
  void DoLoadRewarded();
  void DoLoadInterstitial();
  void DoLoadBanner();
  void DoLoadMRec();
  static void CreateBanner(const std::string& adUnitId);
  void Update(float delta);

  // Mediation events (service thread).
  void OnAdLoaded(Adaptra::AD_Type type);
  void OnAdLoadFailed(Adaptra::AD_Type type);
  void OnAdDisplayFailed(Adaptra::AD_Type type);
  void OnAdDisplayed(Adaptra::AD_Type type);
  void OnAdClicked(Adaptra::AD_Type type);
  void OnAdHidden(Adaptra::AD_Type type);
  void OnRewardReceived();
  void OnRevenuePaid(const CorvaneKit::Ads::AdEventArgs& args);
  Adaptra::AdsUnitPtr NewUnit(Adaptra::AD_Type type) const;
  static void LogAdEvent(Adaptra::AD_Type type, Adaptra::AD_Event_Type event);
  // A listener or deferred action that calls `call(plugin, args...)` while the plug-in lives.
  template <class F>
  auto Bind(F call) const;

  bool userIdSet = false;
  bool m_Need_Reward = false;  // guarded by Shared::lock
  std::string rewardedAdUnitId;
  std::string interstitialAdUnitId;
  std::string bannerAdUnitId;
  std::string mrecAdUnitId;
  ConfigSource configSource;
  std::shared_ptr<Adaptra::MAXConfigInfo> m_ConfigInfo;
  std::shared_ptr<Adaptra::APSConfigInfo> m_APSConfigInfo;
  bool APSIsFirstInterstitialRequest = false;
  bool APSIsFirstRewardedRequest = false;
  bool APSUseBanner = false;

  // State the service thread and the main thread share; the service's
  // listeners hold it by a weak handle, so they do nothing once the plug-in is gone.
  std::shared_ptr<Shared> shared;
};
