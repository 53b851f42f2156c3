#pragma once
// The game's single gate for advertising. Every feature that offers a
// rewarded video or shows an interstitial asks first (ShouldShowRV,
// ShouldShowInterstitial) and plays through it (TryShowRewardedVideo,
// TryShowInterstitial). Each ad type has an ordered list of failure checks,
// one per failure reason of the analytics schema; the lowest failing reason
// wins. It keeps the daily watch counts (in the save), the per-placement
// intervals and the interstitial timers, reports every step of an ad's life
// to the analytics, pauses the music while an ad plays, picks the random
// bonus a rewarded video pays, and drives the placement monitors every 0.1 s.
//
// It plays nothing itself (the ads manager does, through AdPlayback) and
// grants nothing (the calling feature does, in its callback). Main thread
// only; the ads manager delivers its end callbacks on the main thread.
//
//   auto* rules = AdLogicManager::Instance();
//   if (rules->ShouldShowRV(RewardedVideoPositionEnum::E_GameWin, true))
//     rules->TryShowRewardedVideo(RewardedVideoPositionEnum::E_GameWin,
//                                 [](bool rewarded, std::string) { if (rewarded) Grant(); });
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/LevelUiSeams.h"  // RewardedVideoPositionEnum, InterstitialEnumeration
#include "engine/Singleton.h"
#include "plugins/adaptra/AdTypes.h"
#include "plugins/adlogic/AdConfigManager.h"

class BaseEvent;

namespace Corvane::Config {
class RewardsConfig;
}

namespace Corvane {

class AdPlacementMonitor;
class AdPlayback;

// Failure reasons of the analytics schema (CommonMonetizationAdEventFailedReason).
enum class AdFailReason : int {
  CommonMonetizationEventReasonAdNone = 0,
  CommonMonetizationEventReasonAdConfigDisable = 1,
  CommonMonetizationEventReasonAdPaid = 2,
  CommonMonetizationEventReasonAdNewuserlevel = 3,
  CommonMonetizationEventReasonAdOverdisplay = 4,
  CommonMonetizationEventReasonAdCommonCooldown = 5,
  CommonMonetizationEventReasonAdSeperateCooldown = 6,
  CommonMonetizationEventReasonAdNofill = 7,
  CommonMonetizationEventReasonAdMysteryPower = 8,
  CommonMonetizationEventReasonAdRvTaskReward = 9,
  CommonMonetizationEventReasonAdShopCloseTimesUnderLimit = 10,
  CommonMonetizationEventReasonAdDailyStartCooldown = 11,
  CommonMonetizationEventReasonAdCustom = 12,
};
inline constexpr int kAdFailReasonCount = 13;

// Event types of the common advert event (CommonMonetizationAdEventType).
enum class AdEventType : int {
  CommonMonetizationEventRewardVideoShouldDisplay = 1,
  CommonMonetizationEventRewardVideoDisplay = 2,
  CommonMonetizationEventRewardVideoShouldNotDisplay = 3,
  CommonMonetizationEventRewardVideoDisplaySuccess = 4,
  CommonMonetizationEventInterstitialAdDisplay = 5,
  CommonMonetizationEventInterstitialAdShouldNotDisplay = 6,
  CommonMonetizationEventInterstitialAdDisplaySuccess = 11,
  CommonMonetizationEventOfferwallAdShouldDisplay = 17,
  CommonMonetizationEventOfferwallAdDisplay = 19,
  CommonMonetizationEventOfferwallAdDisplaySuccess = 20,
  CommonMonetizationEventRewardVideoUserCanceled = 21,
};

// The name of a value as its placement id ("E_GameWin"); empty for no value.
std::string_view PlacementName(RewardedVideoPositionEnum pos);
std::string_view PlacementName(InterstitialEnumeration pos);
// The value a placement id names; none for any other text.
std::optional<RewardedVideoPositionEnum> ParseRewardedPlacement(std::string_view placementId);
std::optional<InterstitialEnumeration> ParseInterstitialPlacement(std::string_view placementId);

class AdLogicManager : public Manager<AdLogicManager> {
 public:
  using FailDelegate = std::function<bool(const std::string& placementId)>;
  using AdCallback = std::function<void(bool success, std::string extra)>;
  using FailMap = std::vector<std::pair<AdFailReason, FailDelegate>>;  // kept in ascending reason order

  static constexpr int SUPER_BUNDLE_REWARD_START_ID = 1000;
  static constexpr std::int64_t INTERSTITAIL_GLOBAL_CD = 360000;
  static constexpr std::int64_t REWARD_GLOBAL_CD = 0;
  static constexpr int kMaxMonitors = 15;
  // Set by the level-end windows when an interstitial is due back in the lobby;
  // read and cleared by the lobby and event scenes.
  static bool ReturnChooseSceneState;

  // ---- start-up ----

  // One-time start: checks, configuration, the config-hub listener. False
  // (and nothing done) when it already ran.
  bool Init();
  bool IsInit() const { return isInit; }
  // Re-reads the ad module (also on every "OnConfigHubUpdated").
  void InitAdReward();

  // ---- rewarded videos ----

  bool ShouldShowRV(RewardedVideoPositionEnum pos, bool withBI);
  bool ShouldShowRV(const std::string& placementId, bool withBI);
  // Plays a rewarded video if allowed; `cb` runs once when it ends, with
  // whether it was watched to the reward. False (cb never runs) when refused.
  bool TryShowRewardedVideo(RewardedVideoPositionEnum pos, AdCallback cb);

  // ---- interstitials ----

  // May consume the one-shot flag (specialOrder).
  bool ShouldShowInterstitial(InterstitialEnumeration pos, bool withBI);
  bool ShouldShowInterstitial(const std::string& placementId, bool withBI);
  bool TryShowInterstitial(InterstitialEnumeration pos);

  // The one-shot interstitial suppression: set before an ad or an outside
  // screen; reading returns it and clears it.
  void specialOrder(bool value) { m_specialOrder = value; }
  bool specialOrder();

  // ---- banner, MREC, offer wall ----

  bool ShouldShowBanner(const std::string& placementId, bool withBI);
  bool ShouldShowMrec(const std::string& placementId, bool withBI);
  bool ShouldShowOfferWall(const std::string& placementId, bool withBI);
  bool TryShowBannerInternal(const std::string& placementId);
  bool TryShowMrecrInternal(const std::string& placementId);
  bool TryShowOfferWallInternal(const std::string& placementId, const std::string& name, int wait_request_millisecond,
                                std::function<void(bool)> show_pre_callback,
                                std::function<void(bool)> show_post_callback);

  // ---- checks ----

  // Puts or replaces the check of `reason` for the ad type; a type without a
  // list logs an error and changes nothing.
  void RegisterFailDelegate(Adaptra::AD_Type type, AdFailReason reason, FailDelegate fail);
  // The ordered list of an ad type; null for a type without one.
  const FailMap* Fails(Adaptra::AD_Type type) const;

  // ---- configuration ----

  std::optional<ConfigHub::Ad::ConfigRewardAd> GetAdRewardConfig(RewardedVideoPositionEnum pos) const;
  const std::map<int, ConfigHub::Ad::ConfigRewardAd>& AdRewardConfigs() const { return adRewardConfigs; }
  const std::vector<ConfigHub::Ad::ConfigRewardAd>& RewardAdConfigs() const { return rewardAdConfigs; }
  const std::map<int, ConfigHub::Ad::ConfigInterstitialAd>& AdSettingConfigs() const { return adSettingConfigs; }
  const std::optional<ConfigHub::Ad::Common>& AdConfig() const { return config; }
  const std::vector<ConfigHub::Ad::Bonus>& BonusList() const { return bonusList; }

  // ---- counts, caps and intervals ----

  bool IsRVUnlocked(RewardedVideoPositionEnum pos) const;
  bool IsIntersititailUnlocked(InterstitialEnumeration pos) const;
  bool IsRewardedVideoMeetCap(RewardedVideoPositionEnum pos);
  // Today's count after the daily reset / the cap.
  int GetRewardedVideoWatchCount(RewardedVideoPositionEnum pos);
  int GetRewardedVideoWatchCap(RewardedVideoPositionEnum pos) const;
  // Today's count without the daily reset.
  int GetRewardVideoWatchCount(RewardedVideoPositionEnum pos);
  bool IsRewardedVideoInCD(RewardedVideoPositionEnum pos) const;
  bool IsRewardVideoInCD(RewardedVideoPositionEnum pos) const { return IsRewardedVideoInCD(pos); }
  std::int64_t GetRewardedVideoCDinSeconds(RewardedVideoPositionEnum pos) const;
  std::int64_t GetRewardedVideoCDinMilliseconds(RewardedVideoPositionEnum pos) const;
  void RecordRewardedVideoCD(RewardedVideoPositionEnum pos);
  void ResetRewardedVideoCD(RewardedVideoPositionEnum pos);
  void AddRewardedVideoWatchCount(RewardedVideoPositionEnum pos);
  void AddInterstitialWatchCount(InterstitialEnumeration pos);
  int GetIntersititailWatchCount() const;
  bool IsIntersititailInCD(InterstitialEnumeration pos) const;
  bool IsRewardVideoReady(RewardedVideoPositionEnum pos) const;
  bool IsInterstitialReady(InterstitialEnumeration pos) const;
  // Debug menu: forgets the interstitial and rewarded start times.
  void ResetAdCD();

  // ---- background, login, milestones ----

  void RecordBackgroundTime();
  // After every successful login: the first login of a new UTC day.
  void RecordLoginTime();

  // ---- analytics ----

  // Game-analytics placement numbers (MonetizationAdEventPlacement).
  static int RVPos2BIPlacement(RewardedVideoPositionEnum pos);
  static int InterstitialEnumerationToMonetizationAdEventPlacement(InterstitialEnumeration pos);
  // One game-analytics advert event; the numbers are the schema's
  // (MonetizationAdEventType, MonetizationAdEventPlacement,
  // MonetizationAdEventReason, Item). `bonus` 0 leaves Data1 empty.
  static void SendAdBI(int eventType, int eventPlacement, int eventReason, int item, std::int64_t amount, int bonus);
  // The game-analytics Item number of a reward's type.
  static int ConvertRewardToBiItem(const Config::RewardsConfig& rewardsConfig);
  static int ConvertRewardTypeToBiItem(int rewardType);
  void SendShouldShowRVFailEvent(RewardedVideoPositionEnum pos, const std::string& value);

  // ---- random rewards ----

  std::optional<ConfigHub::Ad::Bonus> RandomRewardByRewardAds(
      const std::optional<ConfigHub::Ad::ConfigRewardAd>& configRewardAd) const;
  static int RandomWeight(const std::vector<int>& keys, const std::vector<int>& weights);

  // ---- placement monitors ----

  void RegisterPlacementMonitor(AdPlacementMonitor* placement);
  void UnregisterPlacementMonitor(AdPlacementMonitor* placement);
  std::size_t MonitorCount() const { return monitorRV.size(); }
  // One pass over the monitors (the loop runs it every 0.1 s).
  void CheckMonitorPlacement();
  int ValidShouleTotalCnt = 0;

  // ---- the rest ----

  std::string GetAdsStatus() const { return {}; }
  static void Log(std::string_view str);
  static void LogError(std::string_view str);

  // What plays the ads; the ads manager unless replaced (null restores it).
  void SetPlayback(AdPlayback* playback);
  AdPlayback& Playback() const;

  std::int64_t LastInterstitialTime() const { return lastInterstitialTime; }
  std::int64_t BackgroundStartTime() const { return backgroundStartTime; }
  bool HasPendingRewardedVideo() const { return static_cast<bool>(rewardedVideoCallback); }
  bool HasPendingInterstitial() const { return static_cast<bool>(IntersititaiCallback); }

 protected:
  void InitImmediately() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool CheckList(Adaptra::AD_Type type, const std::string& placementId, bool skipMysteryPower,
                 AdFailReason& failed) const;
  void ScheduleFailEvent(bool rewarded, const std::string& placementId, AdFailReason reason);
  void RegisterRewardedChecks();
  void RegisterInterstitialChecks();
  bool TryShowRewardedVideoInternal(const std::string& placementId, AdCallback endStep, RewardedVideoPositionEnum pos,
                                    AdCallback cb);
  bool TryShowInterstitialInternal(const std::string& placementId, AdCallback endStep);
  void OnRewardedVideoEnded(RewardedVideoPositionEnum pos, bool rewarded);
  void OnInterstitialEnded(const std::string& placementId);
  void OnOfferWallEnded(const std::string& placementId, bool shown);
  void OnConfigHubUpdated(BaseEvent& e);
  void RewardedVideoCallBack(bool rewarded, RewardedVideoPositionEnum pos, std::int64_t nowMs,
                             const std::string& extra);
  void AddRewardWatchCount();
  void OnAddRewardWatchCountEvent(const std::string& name);
  void TryToSetAdResetTime();
  void CheckInterstitialLoad();

  std::array<std::optional<FailMap>, 7> fails;
  bool m_specialOrder = false;
  AdCallback rewardedVideoCallback;
  AdCallback rewardedVideoCB;
  AdCallback IntersititaiCallback;
  std::function<void(bool)> offerWallCallback;
  std::vector<AdPlacementMonitor*> monitorRV;
  std::optional<ConfigHub::Ad::Common> config;
  std::map<int, ConfigHub::Ad::ConfigRewardAd> adRewardConfigs;
  std::vector<ConfigHub::Ad::ConfigRewardAd> rewardAdConfigs;
  std::map<int, ConfigHub::Ad::ConfigInterstitialAd> adSettingConfigs;
  std::vector<ConfigHub::Ad::Bonus> bonusList;
  bool isInit = false;
  std::int64_t lastInterstitialTime = 0;  // device-clock ms
  std::int64_t lastRewardTime = 0;        // UTC ms
  std::int64_t backgroundStartTime = 0;   // device-clock ms
  AdPlayback* playback = nullptr;
  int hubListener = -1;
  // Loop timers (seconds of real time).
  double monitorElapsed = 0;
  double preloadElapsed = 0;
  bool preloadDone = false;
};

}  // namespace Corvane
