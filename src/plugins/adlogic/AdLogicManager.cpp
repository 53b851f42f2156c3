/*
 * Decides whether an ad may run at a placement, plays it and does the bookkeeping afterwards. Each
 * ad type has a list of checks ordered by refusal reason, and the first one that objects ends the
 * query. A show call runs the checks, parks its callbacks in members and hands over to Playback();
 * the end handler reports the result and runs the parked callback. Settings are copies made by
 * InitAdReward, while counts and rewarded cooldowns live in the save. InitImmediately must come
 * before Init, because checks can be registered only where a list exists.
 */
#include "plugins/adlogic/AdLogicManager.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/social/SocialSdk.h"
#include "plugins/adlogic/AdClock.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include "plugins/adlogic/AdPlayback.h"
#include "sdk/DelayActionManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIRoot.h"

namespace Corvane {

bool AdLogicManager::ReturnChooseSceneState = false;

namespace {

using Protocol = CorvaneKit::Network::API::Protocol::BiEventCommon;
using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using Reason = AdFailReason;

using Adaptra::AD_Type;

// Indexed by the numeric value of the position, so the order must follow the enumeration. The
// blank at 0 keeps the real names starting at 1.
constexpr std::string_view kRewardedNames[] = {
    "",
    "E_AdDialog",
    "E_Energy",
    "E_GameBoost",
    "E_RefreshDailyTask",
    "E_GameWin",
    "E_AskForEnergy",
    "E_DailyBonus",
    "E_UpgradeCook",
    "E_CloseStore",
    "E_LevelStart",
    "E_RewardBoxFromLevel",
    "E_SpinInsteadOfCoin",
    "E_MoreChance",
    "E_MainScene",
    "E_RogueLikeChooseBuffRefresh",
    "E_RogueLikeChooseBuffUnlock",
    "E_LevelRetry",
    "E_EndlessTreasure",
};
// Also indexed by enumeration value, but here 0 is a real placement, E_EnterGame.
constexpr std::string_view kInterstitialNames[] = {
    "E_EnterGame", "E_Background", "E_ReturnChooseScene", "E_DailyTaskReward", "E_PopupClose",
};

// The result can be null, and each caller decides what that means: a count of 0, no cooldown, or
// nothing written.
StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }
StorageCommon* CommonSave() { return StorageManager::LoadedStorage<StorageCommon>(); }

// The save's maps are keyed by the position's decimal number. AddRewardedVideoWatchCount builds
// the same form from linked place ids, so both reach the same counter.
std::string CountKey(RewardedVideoPositionEnum pos) { return std::to_string(static_cast<int>(pos)); }

// Picks the debounce delay for a refusal event; 0 sends it at once. The same reason can differ by
// ad type: 6 waits 5100 for a rewarded video and 1000 for an interstitial, while 2 waits only for
// an interstitial.
int DelayFor(bool rewarded, Reason reason) {
  const int r = static_cast<int>(reason);
  if (rewarded) {
    if (r == 3 || r == 4 || r == 6) return 5100;
    if (r == 7) return 5200;
    return 0;
  }
  if (r == 2 || r == 3 || r == 6 || r == 7 || r == 8) return 1000;
  return 0;
}

// The enumerations are cast by number, not translated, so their values must stay equal to those of
// the protocol.
void SendCommonAdEvent(AdEventType type, const std::string& placement, Reason reason,
                       const std::vector<std::string>& args = {}) {
  CorvaneKit::BIManager::Instance().SendCommonMonetizationAdEvent(
      static_cast<Protocol::CommonMonetizationAdEventType>(type), placement,
      static_cast<Protocol::CommonMonetizationAdEventFailedReason>(reason), args);
}

}  // namespace

// ---- placement names ----

std::string_view PlacementName(RewardedVideoPositionEnum pos) {
  const int v = static_cast<int>(pos);
  // Position 0 and numbers beyond the table give an empty name, which the rewarded checks
  // registered here then refuse.
  if (v < 1 || v >= static_cast<int>(std::size(kRewardedNames))) return {};
  return kRewardedNames[v];
}

std::string_view PlacementName(InterstitialEnumeration pos) {
  const int v = static_cast<int>(pos);
  if (v < 0 || v >= static_cast<int>(std::size(kInterstitialNames))) return {};
  return kInterstitialNames[v];
}

std::optional<RewardedVideoPositionEnum> ParseRewardedPlacement(std::string_view placementId) {
  if (placementId.empty()) return std::nullopt;
  // Starts at 1 to match the table's first real name. The comparison is exact, including case.
  for (int v = 1; v < static_cast<int>(std::size(kRewardedNames)); ++v)
    if (kRewardedNames[v] == placementId) return static_cast<RewardedVideoPositionEnum>(v);
  return std::nullopt;
}

std::optional<InterstitialEnumeration> ParseInterstitialPlacement(std::string_view placementId) {
  if (placementId.empty()) return std::nullopt;
  for (int v = 0; v < static_cast<int>(std::size(kInterstitialNames)); ++v)
    if (kInterstitialNames[v] == placementId) return static_cast<InterstitialEnumeration>(v);
  return std::nullopt;
}

// ---- creation and start-up ----

void AdLogicManager::InitImmediately() {
  for (AD_Type type : {AD_Type::RewardVideo, AD_Type::Interstitial, AD_Type::Banner, AD_Type::Mrec, AD_Type::OfferWall}) {
    FailMap map;
    for (int reason = 0; reason < kAdFailReasonCount; ++reason)
      map.emplace_back(static_cast<Reason>(reason), [](const std::string&) { return false; });
    fails[static_cast<std::size_t>(type)] = std::move(map);
  }
}

void AdLogicManager::OnDestroy() {
  // hubListener is non-negative only after Init subscribed. The dispatcher may already be gone at
  // shutdown, hence the question before it is fetched.
  if (hubListener >= 0 && EventDispatcher::HasInstance()) {
    EventDispatcher::Instance()->RemoveEventListener("OnConfigHubUpdated", this, &AdLogicManager::OnConfigHubUpdated);
    hubListener = -1;
  }
}

// Returns true on the first call only; a repeat changes nothing. The settings are read once here
// and again on each hub update, because the event listener leads back to InitAdReward.
bool AdLogicManager::Init() {
  if (isInit) {
    Log("AdManager already inited");
    return false;
  }
  isInit = true;
  if (UIRoot::HasInstance()) AdRewardedVideoPlacementMonitor::BindUICamera(UIRoot::Instance()->mUICamera.Get());
  RegisterRewardedChecks();
  RegisterInterstitialChecks();
  InitAdReward();
  EventDispatcher::Instance()->AddEventListener("OnConfigHubUpdated", this, &AdLogicManager::OnConfigHubUpdated);
  hubListener = 1;
  return true;
}

void AdLogicManager::OnConfigHubUpdated(BaseEvent&) { InitAdReward(); }

// Copies the module's lists into this manager, so the rules do not depend on references into lists
// that a reload replaces. It rebuilds everything, and a list that is absent now leaves an empty
// table rather than old records.
void AdLogicManager::InitAdReward() {
  using namespace ConfigHub;
  auto& module = Ad::AdConfigManager::Instance();
  const auto& commons = module.GetConfig<Ad::Common>(CacheOperate::None, -1);
  // The first common record supplies levels and timers. Without one, IsRVUnlocked and
  // IsIntersititailUnlocked return false for every position.
  config = commons && !commons->empty() ? std::optional<Ad::Common>(commons->front()) : std::nullopt;
  if (!config) LogError("the ad module holds no common record: rewarded videos and interstitials stay locked");
  const auto& bonuses = module.GetConfig<Ad::Bonus>(CacheOperate::None, -1);
  bonusList = bonuses ? *bonuses : std::vector<Ad::Bonus>{};
  adRewardConfigs.clear();
  const auto& rewarded = module.GetConfig<Ad::ConfigRewardAd>(CacheOperate::None, -1);
  rewardAdConfigs = rewarded ? *rewarded : std::vector<Ad::ConfigRewardAd>{};
  // When two records share a PlaceId, the later one wins.
  for (const auto& record : rewardAdConfigs) adRewardConfigs.insert_or_assign(record.PlaceId(), record);
  adSettingConfigs.clear();
  const auto& interstitials = module.GetConfig<Ad::ConfigInterstitialAd>(CacheOperate::None, -1);
  if (interstitials)
    for (const auto& record : *interstitials) adSettingConfigs.insert_or_assign(record.PlaceId(), record);
}

// ---- check lists ----

void AdLogicManager::RegisterFailDelegate(Adaptra::AD_Type type, AdFailReason reason, FailDelegate fail) {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(fails.size()) || !fails[static_cast<std::size_t>(index)]) {
    LogError("RegisterFailDelegate: no check list for ad type " + std::to_string(index));
    return;
  }
  FailMap& map = *fails[static_cast<std::size_t>(index)];
  for (auto& entry : map) {
    if (entry.first == reason) {
      entry.second = std::move(fail);
      return;
    }
  }
  // Kept in ascending reason order whatever the order of registration.
  auto at = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first > reason; });
  map.emplace(at, reason, std::move(fail));
}

const AdLogicManager::FailMap* AdLogicManager::Fails(Adaptra::AD_Type type) const {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(fails.size()) || !fails[static_cast<std::size_t>(index)]) return nullptr;
  return &*fails[static_cast<std::size_t>(index)];
}

// Returns true when the ad may run, whereas a check returns true to refuse it. The checks run in
// ascending reason order, so if reasons 3 and 6 both apply, 3 is reported. "failed" is written
// only on refusal, so callers preset it. A type without a list passes.
bool AdLogicManager::CheckList(Adaptra::AD_Type type, const std::string& placementId, bool skipMysteryPower,
                               AdFailReason& failed) const {
  const FailMap* map = Fails(type);
  if (!map) return true;
  for (const auto& [reason, check] : *map) {
    // The interstitial path answers this reason itself through specialOrder, before it gets here.
    if (skipMysteryPower && reason == Reason::CommonMonetizationEventReasonAdMysteryPower) continue;
    // An empty delegate is logged and counts as passed; calling it would throw
    // std::bad_function_call.
    if (!check) {
      LogError("no check for reason " + std::to_string(static_cast<int>(reason)));
      continue;
    }
    if (check(placementId)) {
      failed = reason;
      return false;
    }
  }
  return true;
}

void AdLogicManager::ScheduleFailEvent(bool rewarded, const std::string& placementId, AdFailReason reason) {
  const AdEventType type = rewarded ? AdEventType::CommonMonetizationEventRewardVideoShouldNotDisplay
                                    : AdEventType::CommonMonetizationEventInterstitialAdShouldNotDisplay;
  // Captures copies because the event may go out after this call has returned.
  auto send = [type, placementId, reason] { SendCommonAdEvent(type, placementId, reason); };
  const int delay = DelayFor(rewarded, reason);
  // The placement id is the debounce key, so an event without one is sent at once, whatever its
  // delay.
  if (delay <= 0 || placementId.empty()) {
    send();
    return;
  }
  CorvaneKit::DelayActionManager::Instance().DebounceInMainThread(placementId, delay, std::move(send));
}

// Each check returns true to refuse, and an id that names no rewarded position is refused by all
// of them. The order of registration here has no effect on which reason is reported.
void AdLogicManager::RegisterRewardedChecks() {
  const auto type = AD_Type::RewardVideo;
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdNewuserlevel, [this](const std::string& id) {
    auto pos = ParseRewardedPlacement(id);
    return !pos || !IsRVUnlocked(*pos);
  });
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdOverdisplay, [this](const std::string& id) {
    auto pos = ParseRewardedPlacement(id);
    return !pos || IsRewardedVideoMeetCap(*pos);
  });
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdSeperateCooldown,
                       [this](const std::string& id) {
                         auto pos = ParseRewardedPlacement(id);
                         return !pos || IsRewardedVideoInCD(*pos);
                       });
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdNofill, [this](const std::string& id) {
    auto pos = ParseRewardedPlacement(id);
    return !pos || !IsRewardVideoReady(*pos);
  });
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdShopCloseTimesUnderLimit,
                       [](const std::string& id) {
                         auto pos = ParseRewardedPlacement(id);
                         if (!pos) return true;
                         // Applies to the store-closing position alone. With a payment cap of 3,
                         // two closings without a payment refuse the video and three let it pass.
                         // Without a save the closings count as 0.
                         if (*pos != RewardedVideoPositionEnum::E_CloseStore) return false;
                         StorageCook* cook = Cook();
                         const int closings = cook ? cook->OpenStoreTimesWithoutPayment() : 0;
                         return closings < CommonUtils::GetPaymentCap();
                       });
}

namespace {

// The no-ads purchase, as the store model knows it.
bool BoughtNoAds() { return RemoveAdsModel::Instance().GetNoADSState(); }

}  // namespace

// Follows the rewarded checks: true refuses, and an unknown placement id is refused by each check.
void AdLogicManager::RegisterInterstitialChecks() {
  const auto type = AD_Type::Interstitial;
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdConfigDisable, [this](const std::string& id) {
    auto pos = ParseInterstitialPlacement(id);
    if (!pos) return true;
    auto it = adSettingConfigs.find(static_cast<int>(*pos));
    // A placement without a record is switched off, just like one whose IsOpen is 0.
    return it == adSettingConfigs.end() || it->second.IsOpen() == 0;
  });
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdPaid, [](const std::string& id) {
    return !ParseInterstitialPlacement(id) || BoughtNoAds();
  });
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdNewuserlevel, [this](const std::string& id) {
    auto pos = ParseInterstitialPlacement(id);
    return !pos || !IsIntersititailUnlocked(*pos);
  });
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdCommonCooldown, [this](const std::string& id) {
    auto pos = ParseInterstitialPlacement(id);
    return !pos || IsIntersititailInCD(*pos);
  });
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdNofill, [this](const std::string& id) {
    auto pos = ParseInterstitialPlacement(id);
    return !pos || !IsInterstitialReady(*pos);
  });
  RegisterFailDelegate(type, Reason::CommonMonetizationEventReasonAdDailyStartCooldown,
                       [this](const std::string& id) {
                         if (!ParseInterstitialPlacement(id)) return true;
                         StorageCook* cook = Cook();
                         const std::int64_t first = cook ? cook->AdDailyFirstLoginTime() : 0;
                         // Widened to 64 bits before the multiplication, which could overflow 32
                         // bits. With AdOpenTime 60 an interstitial is refused until 60000 ms
                         // separate the clock from the day's first login. Without a common record
                         // the span is 0 and this check does not refuse.
                         const std::int64_t openMs = config ? static_cast<std::int64_t>(config->AdOpenTime()) * 1000 : 0;
                         // The distance counts in both directions, so a device clock set back far
                         // behind the stored login does not block interstitials until it catches
                         // up.
                         return std::llabs(AdClock::DeviceMs() - first) < openMs;
                       });
}

// ---- rewarded videos ----

bool AdLogicManager::ShouldShowRV(RewardedVideoPositionEnum pos, bool withBI) {
  return ShouldShowRV(std::string(PlacementName(pos)), withBI);
}

// withBI controls the analytics event only; the warning is logged either way. Asking changes no
// cooldown, though the cap check may reset the daily counts if the day has turned.
bool AdLogicManager::ShouldShowRV(const std::string& placementId, bool withBI) {
  AdFailReason failed = Reason::CommonMonetizationEventReasonAdNone;
  if (CheckList(AD_Type::RewardVideo, placementId, false, failed)) return true;
  if (withBI) ScheduleFailEvent(true, placementId, failed);
  engine::Debug::LogWarning("[AdLogic] rewarded video refused at " + placementId + ", reason " +
                            std::to_string(static_cast<int>(failed)));
  return false;
}

// Two callbacks are nested here: endStep does the bookkeeping for this position, and the caller's
// cb runs inside it through RewardedVideoCallBack. False means the checks refused, and then
// neither callback is run.
bool AdLogicManager::TryShowRewardedVideo(RewardedVideoPositionEnum pos, AdCallback cb) {
  const std::string placementId(PlacementName(pos));
  engine::Ref<AdLogicManager> self(this);
  // The end step holds the manager weakly: the ads manager outlives scenes.
  AdCallback endStep = [self, pos](bool rewarded, std::string extra) {
    AdLogicManager* rules = self.Get();
    if (!rules) return;
    // Counts the play and starts its cooldown whether or not a reward was earned. This comes
    // before the caller's callback, so a ShouldShowRV query made from there already sees the new
    // count.
    rules->AddRewardedVideoWatchCount(pos);
    rules->RewardedVideoCallBack(rewarded, pos, AdClock::UtcMs(), extra);
    if (rewarded) {
      BiEventRM9::MonetizationAdEvent event;
      event.set_monetization_event_type(BiEventRM9::MONETIZATION_EVENT_REWARD_VIDEO_DID_REWARD);
      event.set_reason(BiEventRM9::MONETIZATION_EVENT_REASON_AD_NONE);
      event.set_placement(static_cast<BiEventRM9::MonetizationAdEventPlacement>(RVPos2BIPlacement(pos)));
      RMBI::SendEvent(event);
    }
    AudioManager::ResumeAllMusic();
  };
  if (!TryShowRewardedVideoInternal(placementId, std::move(endStep), pos, std::move(cb))) return false;
  AudioManager::PauseAllMusic();
  lastRewardTime = AdClock::UtcMs();
  return true;
}

bool AdLogicManager::TryShowRewardedVideoInternal(const std::string& placementId, AdCallback endStep,
                                                  RewardedVideoPositionEnum pos, AdCallback cb) {
  // Asked without analytics, so a refusal at this point sends no event; the interstitial
  // counterpart does send one.
  if (!ShouldShowRV(placementId, false)) return false;
  SendCommonAdEvent(AdEventType::CommonMonetizationEventRewardVideoDisplay, placementId,
                    Reason::CommonMonetizationEventReasonAdNone);
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  rewardedVideoCallback = std::move(endStep);
  // The caller's callback of this play only: a play without one must not run
  // the callback of an earlier play.
  rewardedVideoCB = std::move(cb);
  // Makes the next interstitial query fail once, so an interstitial does not directly follow this
  // video. specialOrder clears the flag.
  m_specialOrder = true;
  engine::Ref<AdLogicManager> self(this);
  Playback().PlayReward(
      [self, pos](bool rewarded) {
        // The reference is checked when the video ends, because the manager may have been
        // destroyed during playback.
        if (AdLogicManager* rules = self.Get()) rules->OnRewardedVideoEnded(pos, rewarded);
      },
      placementId);
  return true;
}

void AdLogicManager::OnRewardedVideoEnded(RewardedVideoPositionEnum pos, bool rewarded) {
  const std::string placementId(PlacementName(pos));
  if (rewarded) {
    SendCommonAdEvent(AdEventType::CommonMonetizationEventRewardVideoDisplaySuccess, placementId,
                      Reason::CommonMonetizationEventReasonAdNone);
    // Feeds the daily milestones, which count rewarded plays only. The per-position count is
    // raised later, in the end step, for cancelled plays too.
    AddRewardWatchCount();
  } else {
    SendCommonAdEvent(AdEventType::CommonMonetizationEventRewardVideoUserCanceled, placementId,
                      Reason::CommonMonetizationEventReasonAdNone);
  }
  // Moved out and cleared before the call. A callback that starts another video can then store its
  // own step without losing it, and a second end report finds nothing to run.
  AdCallback step = std::move(rewardedVideoCallback);
  rewardedVideoCallback = nullptr;
  if (step) step(rewarded, std::string());
}

// nowMs goes into the log line only. The caller's callback is detached before it runs, for the
// same reason as the end step in OnRewardedVideoEnded.
void AdLogicManager::RewardedVideoCallBack(bool rewarded, RewardedVideoPositionEnum pos, std::int64_t nowMs,
                                           const std::string& extra) {
  Log("rewarded video ended at " + std::string(PlacementName(pos)) + (rewarded ? ", rewarded" : ", not rewarded") +
      " (" + std::to_string(nowMs) + ")");
  AdCallback cb = std::move(rewardedVideoCB);
  rewardedVideoCB = nullptr;
  if (cb) cb(rewarded, extra);
}

// ---- interstitials ----

bool AdLogicManager::specialOrder() {
  const bool value = m_specialOrder;
  m_specialOrder = false;
  return value;
}

bool AdLogicManager::ShouldShowInterstitial(InterstitialEnumeration pos, bool withBI) {
  return ShouldShowInterstitial(std::string(PlacementName(pos)), withBI);
}

bool AdLogicManager::ShouldShowInterstitial(const std::string& placementId, bool withBI) {
  // Preset because a set flag skips CheckList, which would otherwise fill in the reason. The flag
  // must be asked first: the query consumes it even when withBI is false and no ad was going to be
  // shown.
  AdFailReason failed = Reason::CommonMonetizationEventReasonAdMysteryPower;
  const bool passed = !specialOrder() && CheckList(AD_Type::Interstitial, placementId, true, failed);
  if (passed) return true;
  if (withBI) ScheduleFailEvent(false, placementId, failed);
  engine::Debug::LogWarning("[AdLogic] interstitial refused at " + placementId + ", reason " +
                            std::to_string(static_cast<int>(failed)));
  return false;
}

bool AdLogicManager::TryShowInterstitial(InterstitialEnumeration pos) {
  engine::Ref<AdLogicManager> self(this);
  // Runs when the interstitial ends: it counts the ad, then tries the offer to remove ads, and
  // resumes the music after that.
  AdCallback endStep = [self](bool, std::string) {
    RemoveAdsModel& removeAds = RemoveAdsModel::Instance();
    removeAds.AddPopUpShowAdCount();
    removeAds.TryPopBuyRemoveAdsUi(1);
    AudioManager::ResumeAllMusic();
    RMBI::SendGameEventOnlyOnce(BiEventRM9::GAME_EVENT_LEVEL_ADVERTISING_END);
  };
  if (!TryShowInterstitialInternal(std::string(PlacementName(pos)), std::move(endStep))) return false;
  AudioManager::PauseAllMusic();
  // Uses the device clock because IsIntersititailInCD compares this value with DeviceMs.
  lastInterstitialTime = AdClock::DeviceMs();
  return true;
}

bool AdLogicManager::TryShowInterstitialInternal(const std::string& placementId, AdCallback endStep) {
  // Refusals are reported to analytics from here, so callers need not send their own event.
  if (!ShouldShowInterstitial(placementId, true)) return false;
  SendCommonAdEvent(AdEventType::CommonMonetizationEventInterstitialAdDisplay, placementId,
                    Reason::CommonMonetizationEventReasonAdNone);
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  IntersititaiCallback = std::move(endStep);
  // The check above has just consumed the flag, and this sets it again. If A was shown, a request
  // for B is refused and clears the flag, and a later request for C is judged by the check list.
  m_specialOrder = true;
  engine::Ref<AdLogicManager> self(this);
  Playback().PlayInterstitial(
      [self, placementId] {
        if (AdLogicManager* rules = self.Get()) rules->OnInterstitialEnded(placementId);
      },
      placementId);
  return true;
}

// Playback reports only that the interstitial ended, so the end step is given true in every case.
void AdLogicManager::OnInterstitialEnded(const std::string& placementId) {
  SendCommonAdEvent(AdEventType::CommonMonetizationEventInterstitialAdDisplaySuccess, placementId,
                    Reason::CommonMonetizationEventReasonAdNone);
  AdCallback step = std::move(IntersititaiCallback);
  IntersititaiCallback = nullptr;
  if (step) step(true, std::string());
}

// ---- banner, MREC, offer wall ----

bool AdLogicManager::ShouldShowBanner(const std::string& placementId, bool) {
  AdFailReason failed{};
  return CheckList(AD_Type::Banner, placementId, false, failed);
}

bool AdLogicManager::ShouldShowMrec(const std::string& placementId, bool) {
  AdFailReason failed{};
  return CheckList(AD_Type::Mrec, placementId, false, failed);
}

bool AdLogicManager::ShouldShowOfferWall(const std::string& placementId, bool) {
  AdFailReason failed{};
  return CheckList(AD_Type::OfferWall, placementId, false, failed);
}

bool AdLogicManager::TryShowBannerInternal(const std::string& placementId) {
  if (!ShouldShowBanner(placementId, false)) return false;
  Playback().ShowBanner();
  return true;
}

bool AdLogicManager::TryShowMrecrInternal(const std::string& placementId) {
  if (!ShouldShowMrec(placementId, false)) return false;
  Playback().ShowMrec();
  return true;
}

bool AdLogicManager::TryShowOfferWallInternal(const std::string& placementId, const std::string& name,
                                              int wait_request_millisecond,
                                              std::function<void(bool)> show_pre_callback,
                                              std::function<void(bool)> show_post_callback) {
  if (!ShouldShowOfferWall(placementId, false)) return false;
  SendCommonAdEvent(AdEventType::CommonMonetizationEventOfferwallAdDisplay, placementId,
                    Reason::CommonMonetizationEventReasonAdNone);
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  // Only the closing callback is parked here, for OnOfferWallEnded to run. The opening callback
  // goes directly to the playback.
  offerWallCallback = std::move(show_post_callback);
  engine::Ref<AdLogicManager> self(this);
  // From here the result is the playback's own answer, so false can mean either a refused check or
  // a playback that did not start.
  return Playback().ShowOfferwall(name, wait_request_millisecond, std::move(show_pre_callback),
                                  [self, placementId](bool shown) {
                                    if (AdLogicManager* rules = self.Get()) rules->OnOfferWallEnded(placementId, shown);
                                  });
}

// The success event depends on the wall having been shown, but the caller is told the outcome in
// both cases.
void AdLogicManager::OnOfferWallEnded(const std::string& placementId, bool shown) {
  if (shown)
    SendCommonAdEvent(AdEventType::CommonMonetizationEventOfferwallAdDisplaySuccess, placementId,
                      Reason::CommonMonetizationEventReasonAdNone);
  auto cb = std::move(offerWallCallback);
  offerWallCallback = nullptr;
  if (cb) cb(shown);
}

// ---- configuration ----

std::optional<ConfigHub::Ad::ConfigRewardAd> AdLogicManager::GetAdRewardConfig(RewardedVideoPositionEnum pos) const {
  auto it = adRewardConfigs.find(static_cast<int>(pos));
  if (it == adRewardConfigs.end()) return std::nullopt;
  return it->second;
}

// ---- counts, caps and intervals ----

bool AdLogicManager::IsRVUnlocked(RewardedVideoPositionEnum) const {
  // One level unlocks all rewarded positions; the position itself is not looked at.
  return config && CommonUtils::IsPassedLevel(config->AdRewardLevel());
}

bool AdLogicManager::IsIntersititailUnlocked(InterstitialEnumeration) const {
  return config && CommonUtils::IsPassedLevel(config->AdSettingLevel());
}

// Clears the daily counts once the stored UTC midnight has passed. At 100000 s the next midnight
// is 172800, so later calls return early up to and including that second, and the first call after
// it resets. A stored time of 0 resets at once. Cooldown times are left alone.
void AdLogicManager::TryToSetAdResetTime() {
  StorageCook* cook = Cook();
  if (!cook) return;
  const std::int64_t now = AdClock::UtcSeconds();
  if (cook->AdResetTime() >= now) return;
  cook->AdResetTime = AdClock::TomorrowSeconds();
  for (const std::string& key : cook->AdVideoWatchCount.Keys()) cook->AdVideoWatchCount.Set(key, 0);
  cook->AdSettingWatchCount = 0;
}

// Reads the count without looking at the day, unlike GetRewardedVideoWatchCount, which does the
// daily reset first. A missing entry is created with 0.
int AdLogicManager::GetRewardVideoWatchCount(RewardedVideoPositionEnum pos) {
  StorageCook* cook = Cook();
  if (!cook) return 0;
  const std::string key = CountKey(pos);
  int count = 0;
  if (!cook->AdVideoWatchCount.TryGetValue(key, count)) cook->AdVideoWatchCount.Set(key, 0);
  return count;
}

int AdLogicManager::GetRewardedVideoWatchCount(RewardedVideoPositionEnum pos) {
  TryToSetAdResetTime();
  return GetRewardVideoWatchCount(pos);
}

// The cap is the highest among the position's own limit and those of its linked positions: 3 with
// linked limits 2 and 5 gives 5. Links without a record are skipped. A position without a record
// gets 0, which IsRewardedVideoMeetCap treats as reached.
int AdLogicManager::GetRewardedVideoWatchCap(RewardedVideoPositionEnum pos) const {
  auto own = adRewardConfigs.find(static_cast<int>(pos));
  if (own == adRewardConfigs.end()) return 0;
  int cap = own->second.LimitPerDay();
  for (int linked : own->second.LimitPerDayCoeffect()) {
    auto it = adRewardConfigs.find(linked);
    if (it != adRewardConfigs.end()) cap = std::max(cap, it->second.LimitPerDay());
  }
  return cap;
}

bool AdLogicManager::IsRewardedVideoMeetCap(RewardedVideoPositionEnum pos) {
  // Must come before the count is read, or yesterday's plays would count against today's cap.
  TryToSetAdResetTime();
  const int cap = GetRewardedVideoWatchCap(pos);
  // A negative cap means no limit, while 0 is met even before the first play.
  return cap >= 0 && GetRewardVideoWatchCount(pos) >= cap;
}

std::int64_t AdLogicManager::GetRewardedVideoCDinSeconds(RewardedVideoPositionEnum pos) const {
  auto it = adRewardConfigs.find(static_cast<int>(pos));
  return it == adRewardConfigs.end() ? 0 : it->second.ShowInterval();
}

std::int64_t AdLogicManager::GetRewardedVideoCDinMilliseconds(RewardedVideoPositionEnum pos) const {
  return GetRewardedVideoCDinSeconds(pos) * 1000;
}

// A position without a stored play is not cooling down, nor is any when no save is loaded. With an
// interval of 30 and a play at second 1000, second 1029 still refuses and 1030 passes.
bool AdLogicManager::IsRewardedVideoInCD(RewardedVideoPositionEnum pos) const {
  StorageCook* cook = Cook();
  if (!cook) return false;
  std::int64_t last = 0;
  if (!cook->AdVideoWatchTime.TryGetValue(CountKey(pos), last)) return false;
  return AdClock::UtcSeconds() - last < GetRewardedVideoCDinSeconds(pos);
}

void AdLogicManager::RecordRewardedVideoCD(RewardedVideoPositionEnum pos) {
  if (StorageCook* cook = Cook()) cook->AdVideoWatchTime.Set(CountKey(pos), AdClock::UtcSeconds());
}

// Writes 0 instead of removing the entry, which puts the last play in 1970 and so ends any
// ordinary interval. Positions without an entry are left without one.
void AdLogicManager::ResetRewardedVideoCD(RewardedVideoPositionEnum pos) {
  StorageCook* cook = Cook();
  if (cook && cook->AdVideoWatchTime.ContainsKey(CountKey(pos))) cook->AdVideoWatchTime.Set(CountKey(pos), 0);
}

void AdLogicManager::AddRewardedVideoWatchCount(RewardedVideoPositionEnum pos) {
  StorageCook* cook = Cook();
  if (!cook) {
    LogError("no save loaded: the rewarded play is not counted");
    return;
  }
  // The reset goes first; run after the additions, it would wipe the play just counted.
  TryToSetAdResetTime();
  auto addOne = [&](const std::string& key) {
    int count = 0;
    cook->AdVideoWatchCount.TryGetValue(key, count);
    cook->AdVideoWatchCount.Set(key, count + 1);
  };
  // A play at 5 linked to {6, 7} raises the counts of 5, 6 and 7 by one, but starts the cooldown
  // of 5 alone. Links are followed one step, not onward from 6 or 7.
  addOne(CountKey(pos));
  RecordRewardedVideoCD(pos);
  auto own = adRewardConfigs.find(static_cast<int>(pos));
  if (own == adRewardConfigs.end()) return;
  for (int linked : own->second.LimitPerDayCoeffect()) addOne(std::to_string(linked));
}

// All interstitial placements share one daily count, so the position is ignored.
void AdLogicManager::AddInterstitialWatchCount(InterstitialEnumeration) {
  TryToSetAdResetTime();
  if (StorageCook* cook = Cook()) cook->AdSettingWatchCount = cook->AdSettingWatchCount() + 1;
}

int AdLogicManager::GetIntersititailWatchCount() const {
  StorageCook* cook = Cook();
  return cook ? cook->AdSettingWatchCount() : 0;
}

// With AdsMinInterval 30, 29999 ms refuses and 30000 ms passes. Returning from the background is
// measured from RecordBackgroundTime, so there the interval is the time spent away; other
// placements measure from the last interstitial. Without a common record the interval is 0.
bool AdLogicManager::IsIntersititailInCD(InterstitialEnumeration pos) const {
  const std::int64_t minMs = config ? static_cast<std::int64_t>(config->AdsMinInterval()) * 1000 : 0;
  const std::int64_t now = AdClock::DeviceMs();
  if (pos == InterstitialEnumeration::E_Background) return now - backgroundStartTime < minMs;
  return std::llabs(now - lastInterstitialTime) < minMs;
}

// Readiness is a single answer for all rewarded positions.
bool AdLogicManager::IsRewardVideoReady(RewardedVideoPositionEnum) const { return Playback().IsRewardReady(); }

bool AdLogicManager::IsInterstitialReady(InterstitialEnumeration) const { return Playback().IsInterstitialReady(); }

// Clears the in-memory times only. Rewarded cooldowns are kept in the save and need
// ResetRewardedVideoCD.
void AdLogicManager::ResetAdCD() {
  lastInterstitialTime = 0;
  lastRewardTime = 0;
}

// ---- background, login, milestones ----

void AdLogicManager::RecordBackgroundTime() { backgroundStartTime = AdClock::DeviceMs(); }

// Moves the stored time only when the day has changed, so later logins on the same day do not
// restart the AdOpenTime wait. Both times are cut from milliseconds to seconds before the
// comparison.
void AdLogicManager::RecordLoginTime() {
  StorageCook* cook = Cook();
  if (!cook) return;
  const std::int64_t now = AdClock::DeviceMs();
  if (!CommonUtils::IsSameDay(cook->AdDailyFirstLoginTime() / 1000, now / 1000)) cook->AdDailyFirstLoginTime = now;
}

// Counts rewarded plays per UTC day in the common save and sends each milestone once a day. The
// third play sets bit 0x1 and sends its event; the fourth finds the bit set and sends nothing; the
// fifth adds 0x10, making the state 0x11. This reset time is separate from the one
// TryToSetAdResetTime uses.
void AdLogicManager::AddRewardWatchCount() {
  StorageCommon* common = CommonSave();
  if (!common) return;
  const std::int64_t now = AdClock::UtcSeconds();
  if (common->AdCountResetTime() < now) {
    common->AdCountResetTime = AdClock::TomorrowSeconds();
    common->AdCountStageState = 0;
    common->AdRewardWatchedCount = 0;
  }
  const int count = common->AdRewardWatchedCount() + 1;
  common->AdRewardWatchedCount = count;
  struct Stage {
    int at;
    int bit;
    const char* name;
  };
  for (const Stage& stage : {Stage{3, 0x1, "RM11_RV_DIDREWARD_STAGE_3"}, Stage{5, 0x10, "RM11_RV_DIDREWARD_STAGE_5"},
                             Stage{10, 0x100, "RM11_RV_DIDREWARD_STAGE_10"}}) {
    // Read afresh in each round because the previous one may have set a bit. If the count is
    // already past several stages, their events go out in the same call.
    const int state = common->AdCountStageState();
    if (count >= stage.at && (state & stage.bit) == 0) {
      OnAddRewardWatchCountEvent(stage.name);
      common->AdCountStageState = state | stage.bit;
    }
  }
}

void AdLogicManager::OnAddRewardWatchCountEvent(const std::string& name) {
  auto& social = CorvaneKit::Social::SocialSdk::Instance();
  // The social event is skipped until that SDK is initialised, while the third-party tracking call
  // goes out regardless.
  if (social.IsInitialized()) social.LogAppEvent(name, std::nullopt, {});
  CorvaneKit::BIManager::Instance().onThirdPartyTracking(name);
}

// ---- analytics ----

int AdLogicManager::RVPos2BIPlacement(RewardedVideoPositionEnum pos) {
  const int v = static_cast<int>(pos);
  // Positions 1 to 18 keep their number; anything else is reported as 13.
  return v >= 1 && v <= 18 ? v : 13;
}

int AdLogicManager::InterstitialEnumerationToMonetizationAdEventPlacement(InterstitialEnumeration pos) {
  const int v = static_cast<int>(pos);
  // 1 to 4 become 21 to 24. The rest, including E_EnterGame with its 0, become 20.
  return v >= 1 && v <= 4 ? v + 20 : 20;
}

void AdLogicManager::SendAdBI(int eventType, int eventPlacement, int eventReason, int item, std::int64_t amount,
                              int bonus) {
  BiEventRM9::MonetizationAdEvent event;
  event.set_monetization_event_type(static_cast<BiEventRM9::MonetizationAdEventType>(eventType));
  event.set_reason(static_cast<BiEventRM9::MonetizationAdEventReason>(eventReason));
  event.set_placement(static_cast<BiEventRM9::MonetizationAdEventPlacement>(eventPlacement));
  event.set_reward_item_type(static_cast<BiEventRM9::Item>(item));
  event.set_reward_amount(amount);
  // A bonus of 0 stands for none and is sent as empty text, not as "0".
  event.set_data1(bonus != 0 ? std::to_string(bonus) : std::string());
  RMBI::SendEvent(event);
}

// Reward types without a case of their own, unknown numbers included, are reported as diamonds.
int AdLogicManager::ConvertRewardTypeToBiItem(int rewardType) {
  switch (static_cast<Config::RewardType>(rewardType)) {
    case Config::RewardType::Coin:
      return BiEventRM9::ITEM_COIN;
    case Config::RewardType::Energy:
      return BiEventRM9::ITEM_ENERGY;
    case Config::RewardType::InfinityEnergy:
      return BiEventRM9::ITEM_ENERGY_INFINITE;
    case Config::RewardType::Boost:
      return BiEventRM9::ITEM_BOOST;
    case Config::RewardType::ActivityToken:
    case Config::RewardType::GalleryActivityDebris:
      return BiEventRM9::ITEM_EVENT_TOKEN;
    default:
      return BiEventRM9::ITEM_DIAMOND;
  }
}

int AdLogicManager::ConvertRewardToBiItem(const Config::RewardsConfig& rewardsConfig) {
  return ConvertRewardTypeToBiItem(rewardsConfig.Type());
}

void AdLogicManager::SendShouldShowRVFailEvent(RewardedVideoPositionEnum pos, const std::string& value) {
  if (!ShouldShowRV(RewardedVideoPositionEnum::E_GameWin, false)) return;
  SendCommonAdEvent(AdEventType::CommonMonetizationEventRewardVideoShouldNotDisplay, std::string(PlacementName(pos)),
                    Reason::CommonMonetizationEventReasonAdCustom, {value});
}

// ---- random rewards ----

std::optional<ConfigHub::Ad::Bonus> AdLogicManager::RandomRewardByRewardAds(
    const std::optional<ConfigHub::Ad::ConfigRewardAd>& configRewardAd) const {
  if (!configRewardAd) return std::nullopt;
  const std::vector<std::int32_t> bonus = configRewardAd->Bonus();
  const std::vector<std::int32_t> weights = configRewardAd->BonusWeight();
  if (bonus.empty() || weights.empty()) return std::nullopt;
  const int index = CommonUtils::RandomSelectIndex(weights);
  if (index < 0 || index >= static_cast<int>(bonus.size())) return std::nullopt;
  for (const auto& record : bonusList)
    if (record.Id() == bonus[static_cast<std::size_t>(index)]) return record;
  return std::nullopt;
}

// Returns a key, not an index. For keys {7, 8} with weights {1, 3} the total is 4; a draw of 0
// gives 7, and 1, 2 or 3 gives 8. Keys without a weight count as 0 and surplus weights are
// ignored. An empty key list or a total of 0 or less gives -1.
int AdLogicManager::RandomWeight(const std::vector<int>& keys, const std::vector<int>& weights) {
  if (keys.empty()) return -1;
  auto weightAt = [&](std::size_t i) { return i < weights.size() ? static_cast<std::int64_t>(weights[i]) : 0; };
  std::int64_t total = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) total += weightAt(i);
  if (total <= 0) return -1;
  // The sum is kept in 64 bits so that large weights cannot overflow it, then capped to fit the
  // int bound.
  const int bound = static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
  const std::int64_t r = engine::Random::Range(0, bound);
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    sum += weightAt(i);
    if (sum > r) return keys[i];
  }
  return -1;
}

// ---- placement monitors ----

void AdLogicManager::RegisterPlacementMonitor(AdPlacementMonitor* placement) {
  if (!placement) return;
  if (std::find(monitorRV.begin(), monitorRV.end(), placement) != monitorRV.end()) return;
  monitorRV.push_back(placement);
  if (monitorRV.size() > static_cast<std::size_t>(kMaxMonitors))
    LogError("more than " + std::to_string(kMaxMonitors) + " placement monitors registered: " +
             std::to_string(monitorRV.size()));
}

void AdLogicManager::UnregisterPlacementMonitor(AdPlacementMonitor* placement) { std::erase(monitorRV, placement); }

void AdLogicManager::CheckMonitorPlacement() {
  // A monitor that registers or unregisters during the pass does not disturb it.
  const std::vector<AdPlacementMonitor*> pass = monitorRV;
  for (AdPlacementMonitor* monitor : pass) {
    // An earlier monitor in this pass may have unregistered this one, perhaps on destroying it, so
    // the pointer is looked up before it is used. One added during the pass waits for the next.
    if (std::find(monitorRV.begin(), monitorRV.end(), monitor) == monitorRV.end()) continue;
    // A monitor that throws is logged, and the rest still get their turn.
    try {
      monitor->Check();
    } catch (const std::exception& e) {
      LogError(std::string("a placement monitor failed: ") + e.what());
    } catch (...) {
      LogError("a placement monitor failed");
    }
  }
}

// Returns without setting preloadDone when ads were bought off, so Update keeps asking every two
// seconds.
void AdLogicManager::CheckInterstitialLoad() {
  // Ad removal does not depend on a placement, so the preload asks it directly.
  if (BoughtNoAds()) return;
  Playback().LoadInterstitial();
  preloadDone = true;
}

void AdLogicManager::Update() {
  // Unscaled time keeps both timers running while the game's time scale is 0.
  const double dt = engine::Time::UnscaledDeltaTime();
  monitorElapsed += dt;
  if (monitorElapsed >= 0.1) {
    // Set to 0 rather than reduced by 0.1, so a frame of 0.35 s brings one pass, not three.
    monitorElapsed = 0;
    CheckMonitorPlacement();
  }
  // The preload starts with the rules (the loading sequence's Init).
  if (isInit && !preloadDone) {
    preloadElapsed += dt;
    // The first attempt comes about two seconds after Init, since time before it is not added up.
    if (preloadElapsed >= 2.0) {
      preloadElapsed = 0;
      CheckInterstitialLoad();
    }
  }
}

// ---- the rest ----

void AdLogicManager::Log(std::string_view str) { engine::Debug::Log("[AdLogic] " + std::string(str)); }

void AdLogicManager::LogError(std::string_view str) { engine::Debug::LogError("[AdLogic] " + std::string(str)); }

// The replacement is not owned and must outlive its use here; nullptr brings back the ads
// manager's playback.
void AdLogicManager::SetPlayback(AdPlayback* replacement) { playback = replacement; }

AdPlayback& AdLogicManager::Playback() const { return playback ? *playback : AdPlayback::AdsManagerPlayback(); }

}  // namespace Corvane
