#pragma once
// The plug-in layer's one entry point for advertising: it registers the ad
// providers (the mediation provider under "MAX"), keeps the loaded rewarded
// and interstitial units, picks the unit to show, forwards banner, MREC, mute
// and load requests, and hears the providers on the facade's ad-event
// dispatcher. It applies no ad rules; the game's rules ask readiness first.
//
// Rules a caller can rely on:
// - Every completion callback runs on the main thread, from the manager's
//   frame step (TimerManager), never inside a provider event.
// - A rewarded video calls back once it closes (the provider's watched
//   report), with true only when the reward came before the close; an
//   interstitial calls back once it closes. After a rewarded close the music
//   resumes at the same step.
// - A play that cannot start (nothing loaded, not ready) and an ad that fails
//   to display call nothing back: a pending callback is replaced at the next
//   play, which is then the one that runs when an ad closes.
// - A completion is never dropped: it is queued even when the queue is busy
//   (a dropped one would cost the player a reward already earned).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "plugins/adaptra/AdTypes.h"
#include "plugins/adaptra/AdsUnitDefine.h"
#include "plugins/adaptra/PluginStructs.h"

namespace Adaptra {

class IAdsProvider;

class AdsManager {
 public:
  // Created on first use (main thread); a world reset drops it (tests).
  static AdsManager& Instance();
  // The provider the manager registers under "MAX"; tests may install their
  // own maker before Initialize. Default: a MaxPlugin.
  using ProviderMaker = std::function<std::shared_ptr<IAdsProvider>()>;
  static void SetMaxProviderMaker(ProviderMaker maker);

  // Registers the providers, subscribes to SDK's ad-event dispatcher and
  // starts loading. Once; later calls do nothing.
  void Initialize(bool isLowPowerDevice);

  bool IsInterstitialReady();
  bool IsRewardReady();
  void PlayInterstitial(std::function<void()> callback, const std::string& placement);
  void PlayReward(std::function<void(bool)> callback, const std::string& placement);
  bool ShowOfferwall(const std::string& name, int wait_request_millisecond,
                     std::function<void(bool)> show_pre_callback, std::function<void(bool)> show_post_callback);
  bool IsOfferwallReady(const std::string& name);
  void HandleLoad(AD_Type type);

  void ShowBanner();
  void HideBanner();
  void ShowMrec();
  void HideMrec();
  void UpdateBannerPosition(float x, float y);
  void UpdateMRECPosition(float x, float y);
  void SetBannerWidth(float width);
  void SetMuted(bool muted);
  bool IsMuted();
  void SpendCurrency();
  void SetTestDeviceAdvertisingIdentifiers(const std::string& adid);

  int InterstitialBufferCount() const;
  int RewardBufferCount() const;
  // "<plug-in> | <ecpm floor> | <weight>\n" per ready unit, in list order.
  std::string InterstitialStatus() const;
  std::string RewardVideoStatus() const;

  // Unsubscribes from the dispatcher; lists, providers and queue stay.
  void Clear();
  void OnDestroy() { Clear(); }

  // Dispatcher handlers; called on the thread the provider raises on.
  void OnAdsLoadFinish(const AdsUnitPtr& unit, const std::optional<SDKError>& error);
  void OnAdsPlayFinish(const AdsUnitPtr& unit, const std::optional<SDKError>& error);
  void OnAdsAvailabilityChanged(const AdsUnitPtr& unit, bool newState);
  void OnAdsWatched(const AdsUnitPtr& unit);
  void OnAdsClick(const AdsUnitPtr& unit);
  void OnAdsImpression(const AdsUnitPtr& unit);

  // The provider registered under a name; nullptr when none.
  std::shared_ptr<IAdsProvider> Provider(const std::string& name) const;
  // Completions waiting for the next frame step.
  int PendingCallbackCount() const;

  AdsManager();
  ~AdsManager();
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

 private:
  void InitializeAllPlugins(bool isLowPowerDevice);
  void InitListeners();
  void LoadAllAds();
  // Queues work for the main thread's next frame step. Never drops it.
  void HandOff(std::function<void()> action);
  void Update(float delta);
  void LogAdEvent(AD_Type type, AD_Event_Type event) const;
  std::shared_ptr<IAdsProvider> MaxProvider() const;
  static void RemoveUnit(std::vector<AdsUnitPtr>& list, const AdsUnitPtr& unit);

  // Completions for the main thread, in arrival order.
  mutable std::mutex callbackLock;
  std::deque<std::function<void()>> callbackActionQueue;

  AdsUnitPtr InterstitialReadyParam;
  AdsUnitPtr RewardReadyParam;

  // Guards the ready lists, the callback slots and the provider map: provider
  // events change them on the outside SDK's thread.
  mutable std::mutex stateLock;
  std::function<void()> m_PlayInterstitialCallback;
  std::function<void(bool)> m_PlayRewardCallback;
  std::vector<AdsUnitPtr> m_InterstitialReady;
  std::vector<AdsUnitPtr> m_RewardReady;
  std::map<std::string, std::shared_ptr<IAdsProvider>> m_PluginsMap;
  std::map<IAdsProvider*, int> m_ProviderWeightMap;
  bool m_Initialized = false;
  bool m_Listening = false;
  // Cleared by a world reset, so a frame step that outlives the manager does nothing.
  std::shared_ptr<bool> alive;
};

// Installs the manager as the facade's ads manager (SDK::Plugins().ads).
void InstallAdsManager();

}  // namespace Adaptra
