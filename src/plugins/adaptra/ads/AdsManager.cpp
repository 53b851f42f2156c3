/*
 * Stands between the game's requests to play ads and the providers that load and show them. Load
 * events fill the ready lists, a play picks a unit from them and parks the caller's callback in a
 * slot, and a close event moves that callback to a queue which Update drains on the frame step.
 * stateLock guards the lists, slots and provider map, while callbackLock guards the queue alone.
 * The close handlers take callbackLock while holding stateLock, so the two must not be nested the
 * other way round. Initialize has to run first, because it registers the provider and subscribes
 * to the dispatcher.
 */
#include "plugins/adaptra/ads/AdsManager.h"

#include <exception>
#include <sstream>
#include <utility>

#include "engine/Application.h"
#include "engine/Threads.h"
#include "engine/World.h"
#include "plugins/adaptra/AdConfig.h"
#include "plugins/adaptra/AdsEventDispatcher.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/IAdsProvider.h"
#include "plugins/adaptra/IUserLogin.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/ads/MaxPlugin.h"
#include "sdk/AudioManager.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "sdk/TimerManager.h"

namespace Adaptra {

namespace {

// Atomic, so the first check in Instance can read it without taking g_syslock.
std::atomic<AdsManager*> g_instance{nullptr};
std::mutex g_syslock;

// A function-local static is built on first call, so a maker can be installed during static
// initialisation too.
AdsManager::ProviderMaker& MaxMaker() {
  static AdsManager::ProviderMaker maker;
  return maker;
}

// Asked of the facade at each use, not cached; the result may be null and both users test it.
AdsEventDispatcher* Dispatcher() { return SDK::GetInstance().m_AdsDispather(); }

}  // namespace

// Double-checked creation: once the manager exists, callers return from the first load and take no
// lock.
AdsManager& AdsManager::Instance() {
  if (AdsManager* current = g_instance.load()) return *current;
  std::lock_guard guard(g_syslock);
  // Tested again under the lock: two threads can both have found null above, and the second must
  // return the first one's manager.
  if (AdsManager* current = g_instance.load()) return *current;
  auto* created = new AdsManager();
  g_instance = created;
  // Tests start from a fresh world; the manager goes with it.
  engine::World::AddResetHook([] {
    // The pointer is emptied before the destructor runs, so a later Instance call builds a new
    // manager; with no manager, deleting null does nothing.
    std::lock_guard lock(g_syslock);
    delete g_instance.exchange(nullptr);
  });
  return *created;
}

// Read only by InitializeAllPlugins, so a maker set after Initialize has no effect on that
// manager; an empty one selects the default MaxPlugin.
void AdsManager::SetMaxProviderMaker(ProviderMaker maker) { MaxMaker() = std::move(maker); }

AdsManager::AdsManager()
    : InterstitialReadyParam(std::make_shared<AdsUnitDefine>()),
      RewardReadyParam(std::make_shared<AdsUnitDefine>()),
      alive(std::make_shared<bool>(true)) {
  // These two units are questions, not ads: they tell IsAdsReady which type is meant and do not
  // enter the ready lists.
  InterstitialReadyParam->m_Type = AD_Type::Interstitial;
  InterstitialReadyParam->m_DestorySelf = true;
  RewardReadyParam->m_Type = AD_Type::RewardVideo;
  RewardReadyParam->m_DestorySelf = true;
  // The flag is captured weakly on purpose. A strong copy in the delegate would keep it alive past
  // the destructor, and the step would then call Update on a deleted manager.
  auto register_step = [this, weak = std::weak_ptr<bool>(alive)] {
    CorvaneKit::TimerManager::Instance()->AddDelegate([this, weak](float delta) {
      if (weak.lock()) Update(delta);
    });
  };
  // Engine objects are made on the main thread.
  if (engine::MainThreadDispatcher::IsMainThread()) register_step();
  else engine::MainThreadDispatcher::Post(register_step);
}

// Unsubscribes first, so the dispatcher keeps no handler bound to a manager that is going away.
AdsManager::~AdsManager() {
  Clear();
  alive.reset();
}

// The flag is set before the work starts, so a second caller returns at once, possibly while the
// first is still starting the providers.
void AdsManager::Initialize(bool isLowPowerDevice) {
  {
    std::lock_guard lock(stateLock);
    if (m_Initialized) return;
    m_Initialized = true;
  }
  InitializeAllPlugins(isLowPowerDevice);
  InitListeners();
  LoadAllAds();
}

void AdsManager::InitializeAllPlugins(bool /*isLowPowerDevice*/) {
  // Loads the weight tables into the preferences; they select no provider.
  AdConfig::Instance().GetAdWeight();
  AdConfig::Instance().GetInterstitialWeight();
  AdConfig::Instance().GetOfferwallWeight();

  // A maker that is set has the last word: if it returns null, no provider is registered under
  // "MAX" and the default is not used instead.
  std::shared_ptr<IAdsProvider> max = MaxMaker() ? MaxMaker()() : std::make_shared<MaxPlugin>();
  std::vector<std::shared_ptr<IAdsProvider>> providers;
  {
    std::lock_guard lock(stateLock);
    if (max) {
      m_PluginsMap[std::string(Constants::MAX)] = max;
      m_ProviderWeightMap[max.get()] = 100;
    }
    for (auto& [name, provider] : m_PluginsMap) providers.push_back(provider);
  }
  // Works on a copy, with stateLock released. A provider may raise events on this very thread, and
  // the handlers lock stateLock, which is not recursive.
  for (auto& provider : providers) {
    try {
      // MaxPlugin, for one, throws from here when its config lists no rewarded or no interstitial
      // placement.
      provider->Initialize();
    } catch (const std::exception& e) {
      // A provider that failed stays registered; the others still start.
      SDK::FormatWarning(std::string("ad provider ") + provider->m_PluginDefine.m_PluginName +
                         " failed to initialise: " + e.what());
    }
  }
}

void AdsManager::InitListeners() {
  AdsEventDispatcher* dispatcher = Dispatcher();
  if (!dispatcher) {
    SDK::FormatWarning("ads manager: no ad-event dispatcher; provider events are not heard");
    return;
  }
  // Each handler is added with this as its owner, which is the key Clear later hands to RemoveAll.
  dispatcher->onAdsLoadFinish.Add<&AdsManager::OnAdsLoadFinish>(this);
  dispatcher->onAdsPlayFinish.Add<&AdsManager::OnAdsPlayFinish>(this);
  dispatcher->onAdsAvailabilityChanged.Add<&AdsManager::OnAdsAvailabilityChanged>(this);
  dispatcher->onAdsWatched.Add<&AdsManager::OnAdsWatched>(this);
  dispatcher->onAdsClick.Add<&AdsManager::OnAdsClick>(this);
  dispatcher->onAdsImpression.Add<&AdsManager::OnAdsImpression>(this);
  std::lock_guard lock(stateLock);
  // Set only after subscribing; without a dispatcher it stays false and Clear has nothing to undo.
  m_Listening = true;
}

// Starts from empty lists; units come back through OnAdsLoadFinish, not through the return value
// of PreloadAds.
void AdsManager::LoadAllAds() {
  std::vector<std::shared_ptr<IAdsProvider>> providers;
  {
    std::lock_guard lock(stateLock);
    m_InterstitialReady.clear();
    m_RewardReady.clear();
    for (auto& [name, provider] : m_PluginsMap) providers.push_back(provider);
  }
  for (auto& provider : providers) provider->PreloadAds();  // the list is not used
}

// The flag is tested and cleared in one lock hold, so of several calls, such as OnDestroy followed
// by the destructor, only the first unsubscribes. The lock is released before the dispatcher is
// entered.
void AdsManager::Clear() {
  {
    std::lock_guard lock(stateLock);
    if (!m_Listening) return;
    m_Listening = false;
  }
  if (AdsEventDispatcher* dispatcher = Dispatcher()) dispatcher->RemoveAll(this);
}

// Returns a shared pointer taken under the lock, so the caller can go on using the provider after
// the lock is released.
std::shared_ptr<IAdsProvider> AdsManager::Provider(const std::string& name) const {
  std::lock_guard lock(stateLock);
  auto it = m_PluginsMap.find(name);
  return it == m_PluginsMap.end() ? nullptr : it->second;
}

std::shared_ptr<IAdsProvider> AdsManager::MaxProvider() const { return Provider(std::string(Constants::MAX)); }

// Three tests must pass: the network is reachable, a unit is listed, and the provider itself says
// it has an ad. The list alone is not enough, as it only records past load reports.
bool AdsManager::IsInterstitialReady() {
  if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) return false;
  {
    std::lock_guard lock(stateLock);
    if (m_InterstitialReady.empty()) return false;
  }
  // Outside the block above because MaxProvider locks stateLock itself; calling it with the lock
  // held would deadlock.
  auto max = MaxProvider();
  return max && max->IsAdsReady(InterstitialReadyParam);
}

bool AdsManager::IsRewardReady() {
  if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) return false;
  {
    std::lock_guard lock(stateLock);
    if (m_RewardReady.empty()) return false;
  }
  auto max = MaxProvider();
  return max && max->IsAdsReady(RewardReadyParam);
}

void AdsManager::PlayInterstitial(std::function<void()> callback, const std::string& placement) {
  // No readiness test here: the caller asks IsInterstitialReady first.
  AdsUnitPtr unit;
  // Filled under the lock and used after it, so PlayAds runs unlocked and may raise events that
  // come back into the handlers.
  std::shared_ptr<IAdsProvider> provider;
  {
    std::lock_guard lock(stateLock);
    unit = AdDispatcher::PickAdsUnitDefine(m_InterstitialReady, true);
    // Nothing loaded: the callback is neither kept nor called.
    if (!unit) return;
    // Replaces a pending callback, which is then never called.
    m_PlayInterstitialCallback = std::move(callback);
    // The unit goes back to the provider whose name it carries, which need not be the MAX one.
    auto it = m_PluginsMap.find(unit->m_PluginName);
    if (it != m_PluginsMap.end()) provider = it->second;
  }
  if (!provider) return;
  // An impression is logged for an ad that started, not for one the provider refused.
  if (provider->PlayAds(unit, placement)) LogAdEvent(unit->m_Type, AD_Event_Type::Impression);
}

// Tests readiness itself, unlike PlayInterstitial, and does so before locking because
// IsRewardReady takes stateLock. If the test fails, the new callback is discarded and a pending
// one stays in its slot.
void AdsManager::PlayReward(std::function<void(bool)> callback, const std::string& placement) {
  if (!IsRewardReady()) return;
  AdsUnitPtr unit;
  std::shared_ptr<IAdsProvider> provider;
  {
    std::lock_guard lock(stateLock);
    unit = AdDispatcher::PickAdsUnitDefine(m_RewardReady, true);
    if (!unit) return;
    m_PlayRewardCallback = std::move(callback);
    auto it = m_PluginsMap.find(unit->m_PluginName);
    if (it != m_PluginsMap.end()) provider = it->second;
  }
  if (!provider) return;
  if (provider->PlayAds(unit, placement)) LogAdEvent(unit->m_Type, AD_Event_Type::Impression);
}

bool AdsManager::IsOfferwallReady(const std::string& name) {
  if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) return false;
  // Offerwalls have no ready list, so the provider is asked with a null unit. MaxPlugin answers
  // false to that, so the name "MAX" is not ready here.
  auto provider = Provider(name);
  return provider && provider->IsAdsReady(nullptr);
}

// True means the provider was ready and was asked to play, not that a wall appeared. When not
// ready, show_pre_callback(false) runs at once on the caller's thread, not through the queue, and
// show_post_callback is not called.
bool AdsManager::ShowOfferwall(const std::string& name, int wait_request_millisecond,
                               std::function<void(bool)> show_pre_callback,
                               std::function<void(bool)> show_post_callback) {
  if (!IsOfferwallReady(name)) {
    if (show_pre_callback) show_pre_callback(false);
    return false;
  }
  // The callbacks travel inside the unit, so the provider is the one to call them; the manager
  // keeps no copy in its slots.
  auto unit = std::make_shared<AdsUnitDefine>();
  unit->m_Type = AD_Type::OfferWall;
  unit->m_DestorySelf = true;
  unit->show_pre_callback = std::move(show_pre_callback);
  unit->show_post_callback = std::move(show_post_callback);
  unit->m_wait_request_millisecond = wait_request_millisecond;
  if (auto provider = Provider(name)) provider->PlayAds(unit, {});
  return true;
}

// A load counts as good with no error, with kErrorSuccess or with kErrorDelayed; another code
// raises the SDK event and lists nothing, even if a unit came along.
void AdsManager::OnAdsLoadFinish(const AdsUnitPtr& unit, const std::optional<SDKError>& error) {
  if (error && error->err != Constants::kErrorSuccess && error->err != Constants::kErrorDelayed) {
    // Reloading is the provider's business; the SDK bus hears of the failure.
    CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::AdsLoadFailEvent>()->Data().Trigger();
    return;
  }
  if (!unit) return;
  std::lock_guard lock(stateLock);
  // The list is sorted again after each push, so a pick finds it in order. Units of other types
  // are ignored.
  if (unit->m_Type == AD_Type::RewardVideo) {
    m_RewardReady.push_back(unit);
    AdDispatcher::SortAdUnits(m_RewardReady);
  } else if (unit->m_Type == AD_Type::Interstitial) {
    m_InterstitialReady.push_back(unit);
    AdDispatcher::SortAdUnits(m_InterstitialReady);
  }
}

// The caller holds stateLock. Units match by pointer, not by content, and at most one entry goes;
// the return straight after erase matters because erase invalidates the iterator.
void AdsManager::RemoveUnit(std::vector<AdsUnitPtr>& list, const AdsUnitPtr& unit) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == unit) {
      list.erase(it);
      return;
    }
  }
}

// Comes after OnAdsPlayFinish when MaxPlugin closes a rewarded ad. The queue then holds the music
// resume first and the reward callback second, and Update runs them in that order.
void AdsManager::OnAdsWatched(const AdsUnitPtr& unit) {
  if (!unit) return;
  std::lock_guard lock(stateLock);
  if (unit->m_Type == AD_Type::RewardVideo) {
    // Taken out now, so the slot is empty for the next play whatever runs first.
    if (auto callback = std::exchange(m_PlayRewardCallback, nullptr)) {
      // The reward flag is copied at this moment, so later changes to the unit do not alter what
      // the player is told.
      HandOff([callback = std::move(callback), rewarded = unit->m_Need_Reward] { callback(rewarded); });
    }
    if (unit->m_DestorySelf) RemoveUnit(m_RewardReady, unit);
  } else if (unit->m_Type == AD_Type::Interstitial) {
    if (unit->m_DestorySelf) RemoveUnit(m_InterstitialReady, unit);
  }
}

// Units not marked m_DestorySelf are ignored altogether. An error is only logged: the close is
// still handled like a normal one.
void AdsManager::OnAdsPlayFinish(const AdsUnitPtr& unit, const std::optional<SDKError>& error) {
  if (!unit || !unit->m_DestorySelf) return;
  if (error && !error->IsSuccess()) SDK::FormatDebug("ad play finished with " + error->ToString());
  std::lock_guard lock(stateLock);
  if (unit->m_Type == AD_Type::RewardVideo) {
    RemoveUnit(m_RewardReady, unit);
    // The reward callback is left in its slot here; it goes out with the watched report, which
    // carries the reward flag.
    HandOff([] { CorvaneKit::Audio::AudioManager::ResumeAllMusic(); });
  } else if (unit->m_Type == AD_Type::Interstitial) {
    // Interstitials complete here because OnAdsWatched runs no callback for them. The slot is
    // emptied in the same move, so a repeated close event queues nothing.
    if (auto callback = std::exchange(m_PlayInterstitialCallback, nullptr)) HandOff(std::move(callback));
    RemoveUnit(m_InterstitialReady, unit);
  }
}

// Changes nothing: readiness is asked of the provider at the moment it is needed.
void AdsManager::OnAdsAvailabilityChanged(const AdsUnitPtr& /*unit*/, bool /*newState*/) {}

void AdsManager::OnAdsClick(const AdsUnitPtr& unit) {
  if (unit) LogAdEvent(unit->m_Type, AD_Event_Type::Click);
}

void AdsManager::OnAdsImpression(const AdsUnitPtr& unit) {
  if (unit) LogAdEvent(unit->m_Type, AD_Event_Type::Impression);
}

// Ad events are logged through the login service; without one they are dropped.
void AdsManager::LogAdEvent(AD_Type type, AD_Event_Type event) const {
  if (IUserLogin* login = SDK::GetInstance().loginService()) login->LogAdEvent(type, event);
}

// May be called with stateLock held, as both close handlers do. That cannot deadlock with Update,
// which holds callbackLock only while taking an action out.
void AdsManager::HandOff(std::function<void()> action) {
  // The queue's lock is only ever held for a push or a pop, so waiting for it
  // is short and the action is never lost.
  std::lock_guard lock(callbackLock);
  callbackActionQueue.push_back(std::move(action));
}

int AdsManager::PendingCallbackCount() const {
  std::lock_guard lock(callbackLock);
  return static_cast<int>(callbackActionQueue.size());
}

void AdsManager::Update(float /*delta*/) {
  // Runs the queue until it is empty. Each action is taken out before it
  // runs, so one that throws ends this step and leaves the rest queued for a
  // later one.
  while (true) {
    // Lives outside the locked block, so the action runs with no lock held and may start another
    // play or queue more work. Work it queues runs in this same step.
    std::function<void()> action;
    {
      std::lock_guard lock(callbackLock);
      if (callbackActionQueue.empty()) return;
      action = std::move(callbackActionQueue.front());
      callbackActionQueue.pop_front();
    }
    if (action) action();
  }
}

// This and the forwarders below do nothing when no MAX provider is registered; IsMuted then
// reports false.
void AdsManager::HandleLoad(AD_Type type) {
  if (auto max = MaxProvider()) max->HandleLoad(type);
}
void AdsManager::ShowBanner() {
  if (auto max = MaxProvider()) max->ShowBanner();
}
void AdsManager::HideBanner() {
  if (auto max = MaxProvider()) max->HideBanner();
}
void AdsManager::ShowMrec() {
  if (auto max = MaxProvider()) max->ShowMRec();
}
void AdsManager::HideMrec() {
  if (auto max = MaxProvider()) max->HideMRec();
}
void AdsManager::UpdateBannerPosition(float x, float y) {
  if (auto max = MaxProvider()) max->UpdateBannerPosition(x, y);
}
void AdsManager::UpdateMRECPosition(float x, float y) {
  if (auto max = MaxProvider()) max->UpdateMRECPosition(x, y);
}
void AdsManager::SetBannerWidth(float width) {
  if (auto max = MaxProvider()) max->SetBannerWidth(width);
}
void AdsManager::SetMuted(bool muted) {
  if (auto max = MaxProvider()) max->SetMuted(muted);
}
bool AdsManager::IsMuted() {
  auto max = MaxProvider();
  return max && max->IsMuted();
}

// Goes to all registered providers, not just MAX, from a copy so that none is called under
// stateLock.
void AdsManager::SpendCurrency() {
  std::vector<std::shared_ptr<IAdsProvider>> providers;
  {
    std::lock_guard lock(stateLock);
    for (auto& [name, provider] : m_PluginsMap) providers.push_back(provider);
  }
  for (auto& provider : providers) provider->SpendCurrency();
}

void AdsManager::SetTestDeviceAdvertisingIdentifiers(const std::string& adid) {
  if (adid.empty()) return;
  std::vector<std::shared_ptr<IAdsProvider>> providers;
  {
    std::lock_guard lock(stateLock);
    for (auto& [name, provider] : m_PluginsMap) providers.push_back(provider);
  }
  for (auto& provider : providers) provider->SetTestDeviceAdvertisingIdentifiers(adid);
}

// Counts listed units, so it can be above zero while IsInterstitialReady is false, for instance
// when offline.
int AdsManager::InterstitialBufferCount() const {
  std::lock_guard lock(stateLock);
  return static_cast<int>(m_InterstitialReady.size());
}

int AdsManager::RewardBufferCount() const {
  std::lock_guard lock(stateLock);
  return static_cast<int>(m_RewardReady.size());
}

namespace {
// Takes no lock; both callers hold stateLock. A MAX unit with floor 2 and weight 100 gives the
// line "MAX | 2 | 100", and an empty list gives an empty string.
std::string StatusOf(const std::vector<AdsUnitPtr>& list) {
  std::ostringstream text;
  for (const auto& unit : list) text << unit->m_PluginName << " | " << unit->m_EcpmFloor << " | " << unit->m_Weight << "\n";
  return text.str();
}
}  // namespace

std::string AdsManager::InterstitialStatus() const {
  std::lock_guard lock(stateLock);
  return StatusOf(m_InterstitialReady);
}

std::string AdsManager::RewardVideoStatus() const {
  std::lock_guard lock(stateLock);
  return StatusOf(m_RewardReady);
}

// Only stores the functions; no manager is made until the instance hook is called.
void InstallAdsManager() {
  auto& hooks = SDK::Plugins().ads;
  hooks.instance = [] { return &AdsManager::Instance(); };
  hooks.initialize = [](AdsManager& manager, bool isLowPowerDevice) { manager.Initialize(isLowPowerDevice); };
  hooks.clear = [](AdsManager& manager) { manager.Clear(); };
}

}  // namespace Adaptra
