/*
 * Drives the mediation service as an ads provider with one rewarded and one interstitial unit,
 * plus a banner and an MREC when configured. Initialize reads the ids and starts the service; the
 * service's initialised event then adds the listeners, requests the first loads and adds the frame
 * step. Later events come back through Bind into the handlers, which report to the facade's
 * dispatcher and ask for the next load. Load requests pass through a debounce keyed by ad unit id,
 * and the first full-screen loads can wait for a pre-bid answer. Callbacks share a small block
 * with the plug-in, so they can outlive it.
 */
#include "plugins/adaptra/ads/MaxPlugin.h"

#include <atomic>
#include <cstdio>
#include <shared_mutex>
#include <stdexcept>
#include <utility>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Threads.h"
#include "plugins/adaptra/AdsEventDispatcher.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/IUserLogin.h"
#include "plugins/adaptra/PluginConfigRecords.h"
#include "plugins/adaptra/PluginsInfoManager.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/ads/AdRevenueForwarding.h"
#include "platform/ads/MediationService.h"
#include "platform/ads/PrebidService.h"
#include "sdk/DelayActionManager.h"
#include "sdk/TimerManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

using Adaptra::AD_Event_Type;
using Adaptra::AD_Type;
using Adaptra::AdsUnitPtr;
using CorvaneKit::Ads::AdEvent;
using CorvaneKit::Ads::AdEventArgs;
using CorvaneKit::Ads::AdFormat;
using CorvaneKit::Ads::MediationService;
using CorvaneKit::Ads::PrebidService;

namespace {

// Atomic because loads are requested from service events as well as from the main thread.
std::atomic<int> g_loadDebounceMs{MaxPlugin::kLoadDebounceMs};

CorvaneKit::Ads::MediationService& Mediation() { return MediationService::Instance(); }

// Maps everything except RewardVideo to Interstitial, so a caller has to rule out other types
// first, as PlayAds does.
AdFormat FormatOf(AD_Type type) { return type == AD_Type::RewardVideo ? AdFormat::Rewarded : AdFormat::Interstitial; }

Adaptra::AdsEventDispatcher* Dispatcher() { return Adaptra::SDK::GetInstance().m_AdsDispather(); }

std::string NewRevenueKey() {
  // A fresh key per event, so the debounce runs every one of them.
  const auto bytes = engine::CryptoRandom::Bytes(16);
  std::string key = "max-revenue-";
  // Two hex digits and the terminator. The %02x keeps leading zeros, so bytes 0x0a and 0xff append
  // "0aff", and 16 bytes always make a key of 12 + 32 = 44 characters.
  char hex[3];
  for (auto b : bytes) {
    std::snprintf(hex, sizeof hex, "%02x", b);
    key += hex;
  }
  return key;
}

}  // namespace

// What the service thread, the debounce and the frame step share with the
// plug-in. `self` is cleared (under the write side of `life`) when the plug-in
// goes, so a late callback finds nothing to call.
struct MaxPlugin::Shared {
  // Bound calls hold the read side, so several can run at once; the destructor takes the write
  // side. A bound call must therefore not destroy the plug-in, as it would wait for its own hold.
  std::shared_mutex life;
  MaxPlugin* self = nullptr;

  // Guards m_Need_Reward, written on the service's thread and by PlayAds.
  std::mutex lock;
};


// Clamped to at least one millisecond: 0 and -5 both become 1.
void MaxPlugin::SetLoadDebounceMsForTests(int milliseconds) {
  g_loadDebounceMs = milliseconds < 1 ? 1 : milliseconds;
}

// An empty source makes Initialize fall back to ReadConfig.
MaxPlugin::MaxPlugin() : MaxPlugin(ConfigSource{}) {}

MaxPlugin::MaxPlugin(ConfigSource source) : configSource(std::move(source)), shared(std::make_shared<Shared>()) {
  shared->self = this;
}

// Waits here until bound calls already running have finished; those that come later find self
// null. The guard is released at the end of this body, before the members are destroyed.
MaxPlugin::~MaxPlugin() {
  std::unique_lock guard(shared->life);
  shared->self = nullptr;
}

// The APS part stays null unless that plug-in is in use, and a null part switches pre-bidding off
// throughout this class.
MaxPlugin::Config MaxPlugin::ReadConfig() {
  auto& info = Adaptra::PluginsInfoManager::Instance();
  Config config;
  config.max = info.GetPluginConfig<Adaptra::MAXConfigInfo>(Adaptra::Constants::MAX);
  if (info.UsePlugin(Adaptra::Constants::APS))
    config.aps = info.GetPluginConfig<Adaptra::APSConfigInfo>(Adaptra::Constants::APS);
  return config;
}

template <class F>
auto MaxPlugin::Bind(F call) const {
  // Runs `call` on the plug-in only while it lives, under the read side of its life lock.
  return [weak = std::weak_ptr<Shared>(shared), call](auto&&... args) {
    // This strong hold keeps the mutex alive while it is locked. It must be declared before the
    // guard, so that the guard is released first.
    auto s = weak.lock();
    if (!s) return;
    std::shared_lock guard(s->life);
    if (MaxPlugin* self = s->self) call(*self, args...);
  };
}

void MaxPlugin::DisposePlugin(const std::string& /*pluginName*/) {
  throw std::logic_error("MaxPlugin.DisposePlugin is not supported");
}

bool MaxPlugin::DisposeAd(const AdsUnitPtr& /*unit*/) { throw std::logic_error("MaxPlugin.DisposeAd is not supported"); }

void MaxPlugin::Initialize() {
  // Added before InitializeSdk is called below, so the event cannot fire with nobody listening.
  Mediation().AddSdkInitializedListener(Bind([](MaxPlugin& p) { p.OnSdkInitialized(); }));

  // A source given to the constructor replaces the stored plug-in records completely, APS
  // included.
  Config config = configSource ? configSource() : ReadConfig();
  m_ConfigInfo = config.max;
  if (config.aps) {
    m_APSConfigInfo = config.aps;
    APSAppId = m_APSConfigInfo->GoogleAppId;
    APSInterstitialSlotId = m_APSConfigInfo->GoogleInterstitialSlotId;
    APSRewardedSlotId = m_APSConfigInfo->GoogleRewardedSlotId;
    APSBannerSlotId = m_APSConfigInfo->GoogleBannerSlotId;
    // True only when a slot id is configured. The first load of that type then asks for a bid and
    // clears the flag, and later loads go straight to the service.
    APSIsFirstInterstitialRequest = !APSInterstitialSlotId.empty();
    APSIsFirstRewardedRequest = !APSRewardedSlotId.empty();
    APSUseBanner = !APSBannerSlotId.empty();
  }
  // Logs and returns instead of throwing; the service is not started from here, so no loads
  // follow.
  if (!m_ConfigInfo) {
    Adaptra::SDK::FormatError("MAX config is null. please check SDKEditor");
    return;
  }
  m_PluginDefine = Adaptra::PluginDefine(m_ConfigInfo->SDKKey, std::string(Adaptra::Constants::MAX), "1.0");
  // Rewarded and interstitial placements are required, banner and MREC optional. The throw comes
  // before pre-bidding and the service are started, and AdsManager catches it.
  if (m_ConfigInfo->AndroidRewardedPlacementsWithEcpmFloor.empty() ||
      m_ConfigInfo->AndroidInterstitialPlacementsWithEcpmFloor.empty())
    throw std::runtime_error("MAX config has no rewarded or no interstitial placement");
  // Only the first placement of each list is used; further entries are ignored.
  rewardedAdUnitId = m_ConfigInfo->AndroidRewardedPlacementsWithEcpmFloor.front().key;
  interstitialAdUnitId = m_ConfigInfo->AndroidInterstitialPlacementsWithEcpmFloor.front().key;
  if (!m_ConfigInfo->AndroidBannerPlacementsWithEcpmFloor.empty())
    bannerAdUnitId = m_ConfigInfo->AndroidBannerPlacementsWithEcpmFloor.front().key;
  if (!m_ConfigInfo->AndroidMRECPlacementsWithEcpmFloor.empty())
    mrecAdUnitId = m_ConfigInfo->AndroidMRECPlacementsWithEcpmFloor.front().key;

  // Set up before the service starts, because the loads that follow its initialised event already
  // ask for bids.
  if (m_APSConfigInfo) {
    auto& prebid = PrebidService::Instance();
    prebid.Initialize(APSAppId);
    prebid.SetTestMode(false);
    prebid.EnableLogging(false);
    prebid.SetMediationNetwork(std::string(Adaptra::Constants::MAX));
    Adaptra::SDK::FormatDebug(std::string("pre-bid test mode: ") + (prebid.IsTestMode() ? "on" : "off"));
  }
  // The key has to be in place before the service is started with it.
  Mediation().SetSdkKey(m_ConfigInfo->SDKKey);
  Mediation().InitializeSdk();
}

// Runs once the service is up. Each step below adds its listeners before requesting a load, so the
// first result is not missed.
void MaxPlugin::OnSdkInitialized() {
  Mediation().SetVerboseLogging(false);
  InitializeRewardedAds();
  InitializeInterstitialAds();
  InitializeBannerAds();
  InitializeMRecAds();
  // Engine objects are made on the main thread; the SDK calls this on its own.
  auto step = Bind([](MaxPlugin& p, float delta) { p.Update(delta); });
  // The step is a bound call, so the delegate may stay in the timer manager after the plug-in has
  // gone.
  engine::MainThreadDispatcher::Post([step] { CorvaneKit::TimerManager::Instance()->AddDelegate(step); });
}

// The ad type is captured by value in each listener, which lets both full-screen formats share the
// same handlers.
void MaxPlugin::InitializeRewardedAds() {
  auto& m = Mediation();
  AD_Type t = AD_Type::RewardVideo;
  m.AddListener(AdFormat::Rewarded, AdEvent::Loaded, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdLoaded(t); }));
  m.AddListener(AdFormat::Rewarded, AdEvent::LoadFailed, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdLoadFailed(t); }));
  m.AddListener(AdFormat::Rewarded, AdEvent::DisplayFailed, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdDisplayFailed(t); }));
  m.AddListener(AdFormat::Rewarded, AdEvent::Displayed, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdDisplayed(t); }));
  m.AddListener(AdFormat::Rewarded, AdEvent::Clicked, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdClicked(t); }));
  m.AddListener(AdFormat::Rewarded, AdEvent::Hidden, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdHidden(t); }));
  // Only rewarded ads have this event. It just records the reward; the report waits for Hidden.
  m.AddListener(AdFormat::Rewarded, AdEvent::RewardReceived, Bind([](MaxPlugin& p, const AdEventArgs&) { p.OnRewardReceived(); }));
  m.AddListener(AdFormat::Rewarded, AdEvent::RevenuePaid, Bind([](MaxPlugin& p, const AdEventArgs& a) { p.OnRevenuePaid(a); }));
  LoadRewardedAd();
}

void MaxPlugin::InitializeInterstitialAds() {
  auto& m = Mediation();
  AD_Type t = AD_Type::Interstitial;
  m.AddListener(AdFormat::Interstitial, AdEvent::Loaded, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdLoaded(t); }));
  m.AddListener(AdFormat::Interstitial, AdEvent::LoadFailed, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdLoadFailed(t); }));
  m.AddListener(AdFormat::Interstitial, AdEvent::DisplayFailed, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdDisplayFailed(t); }));
  m.AddListener(AdFormat::Interstitial, AdEvent::Hidden, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdHidden(t); }));
  m.AddListener(AdFormat::Interstitial, AdEvent::Displayed, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdDisplayed(t); }));
  m.AddListener(AdFormat::Interstitial, AdEvent::Clicked, Bind([t](MaxPlugin& p, const AdEventArgs&) { p.OnAdClicked(t); }));
  m.AddListener(AdFormat::Interstitial, AdEvent::RevenuePaid, Bind([](MaxPlugin& p, const AdEventArgs& a) { p.OnRevenuePaid(a); }));
  // The first interstitial load is asked for through HandleLoad.
}

// Only revenue is listened for: banner loads and failures are not reported to the dispatcher.
void MaxPlugin::InitializeBannerAds() {
  Mediation().AddListener(AdFormat::Banner, AdEvent::RevenuePaid, Bind([](MaxPlugin& p, const AdEventArgs& a) { p.OnRevenuePaid(a); }));
  LoadBanner();
}

void MaxPlugin::InitializeMRecAds() {
  Mediation().AddListener(AdFormat::MRec, AdEvent::RevenuePaid, Bind([](MaxPlugin& p, const AdEventArgs& a) { p.OnRevenuePaid(a); }));
  LoadMRec();
}

// The ad unit id is the debounce key, so requests for one unit that come close together merge into
// one load, while other units are unaffected. A failure followed at once by HandleLoad, for
// example, loads a single interstitial. The call is bound, so it does nothing if the plug-in goes
// during the delay.
void MaxPlugin::RequestLoad(const std::string& adUnitId, void (MaxPlugin::*load)()) {
  CorvaneKit::DelayActionManager::Instance().DebounceInMainThread(adUnitId, g_loadDebounceMs.load(),
                                                                  Bind([load](MaxPlugin& p) { (p.*load)(); }));
}

void MaxPlugin::LoadRewardedAd() { RequestLoad(rewardedAdUnitId, &MaxPlugin::DoLoadRewarded); }
void MaxPlugin::LoadInterstitial() { RequestLoad(interstitialAdUnitId, &MaxPlugin::DoLoadInterstitial); }
void MaxPlugin::LoadBanner() {
  // An empty id means no banner is configured; the MREC below follows the same rule.
  if (!bannerAdUnitId.empty()) RequestLoad(bannerAdUnitId, &MaxPlugin::DoLoadBanner);
}
void MaxPlugin::LoadMRec() {
  if (mrecAdUnitId.empty()) return;
  RequestLoad(mrecAdUnitId, &MaxPlugin::DoLoadMRec);
}

// Runs on the main thread, after the debounce. Without a pending first bid it is a plain load.
void MaxPlugin::DoLoadRewarded() {
  if (!APSIsFirstRewardedRequest) {
    Mediation().LoadAd(AdFormat::Rewarded, rewardedAdUnitId);
    return;
  }
  // Cleared before the request goes out, so a load asked for while the bid is open goes straight
  // to the service.
  APSIsFirstRewardedRequest = false;
  // Picks the video size: a 1080 by 1920 screen asks for 320 by 480, a 1920 by 1080 one for 480 by
  // 320. The comparison is strict, so a square screen counts as landscape.
  const bool portrait = engine::Screen::Width() < engine::Screen::Height();
  const std::string unit = rewardedAdUnitId;
  // Used for both outcomes, so a failed bid still leads to a load, with the error attached. The
  // parameter is set first because the load is what uses it. It captures the id and not the
  // plug-in, so a late answer touches no member.
  auto attach = [unit](const std::string& key, const std::string& value) {
    Mediation().SetLocalExtraParameter(AdFormat::Rewarded, unit, key, value);
    Mediation().LoadAd(AdFormat::Rewarded, unit);
  };
  PrebidService::Instance().RequestBid(
      PrebidService::SlotKind::Video, APSRewardedSlotId, portrait ? 320 : 480, portrait ? 480 : 320,
      [attach](const std::string& response) { attach("amazon_ad_response", response); },
      [attach](const std::string& error) { attach("amazon_ad_error", error); });
}

// Same pattern as the rewarded load: a bid the first time, if a slot is configured, then plain
// loads.
void MaxPlugin::DoLoadInterstitial() {
  if (!APSIsFirstInterstitialRequest) {
    Mediation().LoadAd(AdFormat::Interstitial, interstitialAdUnitId);
    return;
  }
  APSIsFirstInterstitialRequest = false;
  const std::string unit = interstitialAdUnitId;
  auto attach = [unit](const std::string& key, const std::string& value) {
    Mediation().SetLocalExtraParameter(AdFormat::Interstitial, unit, key, value);
    Mediation().LoadAd(AdFormat::Interstitial, unit);
  };
  PrebidService::Instance().RequestBid(
      PrebidService::SlotKind::Interstitial, APSInterstitialSlotId, 0, 0,
      [attach](const std::string& response) { attach("amazon_ad_response", response); },
      [attach](const std::string& error) { attach("amazon_ad_error", error); });
}

// Has no first-request flag: with a slot configured, each run asks for a bid, and the view is
// created only when the answer or the error arrives.
void MaxPlugin::DoLoadBanner() {
  if (!APSUseBanner) {
    CreateBanner(bannerAdUnitId);
    return;
  }
  const std::string unit = bannerAdUnitId;
  auto attach = [unit](const std::string& key, const std::string& value) {
    Mediation().SetLocalExtraParameter(AdFormat::Banner, unit, key, value);
    CreateBanner(unit);
  };
  PrebidService::Instance().RequestBid(
      PrebidService::SlotKind::Banner, APSBannerSlotId, 320, 50,
      [attach](const std::string& response) { attach("amazon_ad_response", response); },
      [attach](const std::string& error) { attach("amazon_ad_error", error); });
}

// Called from a bid answer that holds only the id, so it must not need an instance. The view is
// created before its colour and placement are set.
void MaxPlugin::CreateBanner(const std::string& adUnitId) {
  auto& m = Mediation();
  m.CreateAdView(AdFormat::Banner, adUnitId, CorvaneKit::Ads::AdViewPosition::BottomCenter);
  m.SetBannerBackgroundColor(adUnitId, 0, 0, 0, 0);
  m.SetBannerPlacement(adUnitId, "MY_BANNER_PLACEMENT");
}

// MREC takes no part in pre-bidding; the view is created directly.
void MaxPlugin::DoLoadMRec() {
  Mediation().CreateAdView(AdFormat::MRec, mrecAdUnitId, CorvaneKit::Ads::AdViewPosition::Centered);
}

// Makes a new unit for each event, with just the plug-in name and type filled in; the remaining
// fields keep their defaults.
AdsUnitPtr MaxPlugin::NewUnit(AD_Type type) const {
  auto unit = std::make_shared<Adaptra::AdsUnitDefine>();
  unit->m_PluginName = std::string(Adaptra::Constants::MAX);
  unit->m_Type = type;
  return unit;
}

void MaxPlugin::LogAdEvent(AD_Type type, AD_Event_Type event) {
  if (Adaptra::IUserLogin* login = Adaptra::SDK::GetInstance().loginService()) login->LogAdEvent(type, event);
}

// With no error attached, AdsManager adds this unit to its ready list for the type.
void MaxPlugin::OnAdLoaded(AD_Type type) {
  if (auto* dispatcher = Dispatcher()) dispatcher->ProcessAdsLoaded(NewUnit(type), std::nullopt);
}

// Reports the failure, then asks for another load. The debounce delay is what spaces these
// retries.
void MaxPlugin::OnAdLoadFailed(AD_Type type) {
  const bool rewarded = type == AD_Type::RewardVideo;
  if (auto* dispatcher = Dispatcher())
    dispatcher->ProcessAdsLoaded(NewUnit(type),
                                 Adaptra::SDKError(Adaptra::Constants::kErrorUnknown, 0,
                                                   rewarded ? "max rewarded load fail" : "max interstitial load fail"));
  if (rewarded) LoadRewardedAd();
  else LoadInterstitial();
}

void MaxPlugin::OnAdDisplayFailed(AD_Type type) {
  // Nothing is reported: a new load starts.
  if (type == AD_Type::RewardVideo) LoadRewardedAd();
  else LoadInterstitial();
}

// Logged straight to the login service, not raised on the dispatcher.
void MaxPlugin::OnAdDisplayed(AD_Type type) { LogAdEvent(type, AD_Event_Type::Impression); }

void MaxPlugin::OnAdClicked(AD_Type type) { LogAdEvent(type, AD_Event_Type::Click); }

// The reward arrives while the ad is still open, so it is kept in the flag until OnAdHidden puts
// it on the unit.
void MaxPlugin::OnRewardReceived() {
  std::lock_guard guard(shared->lock);
  m_Need_Reward = true;
}

// For a rewarded ad, a reward before the close sets the flag, the unit carries true, and the
// game's callback gets true. A close without a reward carries false.
void MaxPlugin::OnAdHidden(AD_Type type) {
  auto* dispatcher = Dispatcher();
  if (type == AD_Type::Interstitial) {
    // Safe to ask for before the report, as it only schedules a debounced load.
    LoadInterstitial();
    if (dispatcher) dispatcher->ProcessAdsPlayFinished(NewUnit(AD_Type::Interstitial), std::nullopt);
    return;
  }
  auto unit = NewUnit(AD_Type::RewardVideo);
  unit->m_PluginParam = m_PluginDefine.m_PluginParam;
  unit->m_PluginName = m_PluginDefine.m_PluginName;
  {
    // Held just for the copy. The dispatcher runs its subscribers below, and one that started a
    // play would need this same lock in PlayAds.
    std::lock_guard guard(shared->lock);
    unit->m_Need_Reward = m_Need_Reward;
  }
  if (dispatcher) {
    // Play-finished goes before watched, so AdsManager queues the music resume ahead of the reward
    // callback.
    dispatcher->ProcessAdsPlayFinished(unit, std::nullopt);
    dispatcher->ProcessAdsWatched(unit);
  }
  {
    // Cleared once reported, so this reward is not counted again for the next ad.
    std::lock_guard guard(shared->lock);
    m_Need_Reward = false;
  }
  LoadRewardedAd();
}

// Returns true once the service has been asked to show the ad; a failure to display arrives later
// as its own event. False means nothing was started.
bool MaxPlugin::PlayAds(const AdsUnitPtr& unit, const std::string& placement) {
  {
    // Drops a reward left over from an earlier ad, so that it is not credited to this one.
    std::lock_guard guard(shared->lock);
    m_Need_Reward = false;
  }
  if (!unit) return false;
  // Must come before FormatOf, which would treat an offerwall unit as an interstitial.
  if (unit->m_Type != AD_Type::RewardVideo && unit->m_Type != AD_Type::Interstitial) return false;
  const AdFormat format = FormatOf(unit->m_Type);
  const std::string& adUnitId = unit->m_Type == AD_Type::RewardVideo ? rewardedAdUnitId : interstitialAdUnitId;
  if (!Mediation().IsAdReady(format, adUnitId)) return false;
  Mediation().ShowAd(format, adUnitId, placement);
  return true;
}

// Asks the service directly, so the answer reflects its present state. A null unit or another type
// is never ready.
bool MaxPlugin::IsAdsReady(const AdsUnitPtr& unit) {
  if (!unit) return false;
  if (unit->m_Type == AD_Type::RewardVideo) return Mediation().IsAdReady(AdFormat::Rewarded, rewardedAdUnitId);
  if (unit->m_Type == AD_Type::Interstitial) return Mediation().IsAdReady(AdFormat::Interstitial, interstitialAdUnitId);
  return false;
}

// Nothing to preload on request: loading starts from OnSdkInitialized and is renewed by the event
// handlers.
std::vector<AdsUnitPtr> MaxPlugin::PreloadAds() { return {}; }

void MaxPlugin::SetMuted(bool muted) { Mediation().SetMuted(muted); }
bool MaxPlugin::IsMuted() { return Mediation().IsMuted(); }
void MaxPlugin::ShowBanner() { Mediation().ShowAdView(AdFormat::Banner, bannerAdUnitId); }
void MaxPlugin::HideBanner() { Mediation().HideAdView(AdFormat::Banner, bannerAdUnitId); }
void MaxPlugin::ShowMRec() { Mediation().ShowAdView(AdFormat::MRec, mrecAdUnitId); }
void MaxPlugin::HideMRec() { Mediation().HideAdView(AdFormat::MRec, mrecAdUnitId); }
void MaxPlugin::UpdateBannerPosition(float x, float y) {
  Mediation().UpdateAdViewPosition(AdFormat::Banner, bannerAdUnitId, x, y);
}
void MaxPlugin::UpdateMRECPosition(float x, float y) {
  Mediation().UpdateAdViewPosition(AdFormat::MRec, mrecAdUnitId, x, y);
}
void MaxPlugin::SetBannerWidth(float width) { Mediation().SetBannerWidth(bannerAdUnitId, width); }

void MaxPlugin::SetTestDeviceAdvertisingIdentifiers(const std::string& adid) {
  if (adid.empty()) return;
  Mediation().SetTestDeviceAdvertisingIdentifiers({adid});
}

// Only interstitials are loaded on demand; the first rewarded load is requested as soon as the
// service is up.
void MaxPlugin::HandleLoad(AD_Type type) {
  if (type == AD_Type::Interstitial) LoadInterstitial();
}

void MaxPlugin::OnRevenuePaid(const AdEventArgs& args) {
  // Copied because the lambda runs later, when the event's arguments may be gone.
  const CorvaneKit::Ads::AdInfo info = args.info;
  // Moves the forwarding to the main thread, where ForwardAdRevenue belongs. The lambda is not
  // bound to the plug-in, so revenue already reported is still forwarded if the plug-in goes
  // first.
  CorvaneKit::DelayActionManager::Instance().DebounceInMainThread(NewRevenueKey(), 1, [info] {
    Adaptra::ForwardAdRevenue(info.revenue, info.networkName, info.adUnitId, info.placement, info.adFormat);
  });
}

void MaxPlugin::Update(float /*delta*/) {
  // The player id goes to the service once, as soon as the save has one.
  if (userIdSet) return;
  auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  // No save is loaded yet; the next frame tries again.
  if (!common) return;
  const std::uint64_t playerId = common->PlayerId.Get();
  // Zero counts as no id yet, so it is not sent and the step keeps looking. An id of 1234 goes out
  // as the text "1234".
  if (playerId == 0) return;
  Mediation().SetUserId(std::to_string(playerId));
  userIdSet = true;
}
