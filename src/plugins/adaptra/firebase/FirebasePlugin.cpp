/*
 * Sends game events and ad revenue to the analytics service, asking the shared readiness flag
 * before each send. Initialize lowers that flag and creates the start-up object; a plain event
 * that arrives before the flag rises is dropped, not queued. One paid impression runs through
 * three steps: the running total and the day's sum are read from Preferences, compared with their
 * thresholds and written back, then the impression itself is logged. Those read-and-write steps
 * take no lock, so revenue calls have to stay on one thread.
 */
#include "plugins/adaptra/firebase/FirebasePlugin.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include <nlohmann/json.hpp>

#include "config/ChangeableConfig.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "platform/firebase/FirebaseService.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/firebase/FirebaseState.h"
#include "plugins/adaptra/social/AdjustPlugin.h"
#include "plugins/firebase/CrashlyticsInit.h"
#include "sdk/Utils.h"

namespace Adaptra {

namespace {

namespace FB = CorvaneKit::Firebase;

std::mutex& ClockLock() {
  static std::mutex lock;
  return lock;
}
std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}

// A replacement clock runs while the lock is held, so it must not call SetClock: the mutex is not
// recursive.
std::int64_t NowUtcMs() {
  {
    std::lock_guard lock(ClockLock());
    if (Clock()) return Clock()();
  }
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The device's local date, "yyyyMMdd".
std::string Today() {
  // Milliseconds times 1000 gives the microseconds used here. The conversion to local time comes
  // before formatting, so the day changes at local midnight.
  CorvaneKit::DateTime utc{NowUtcMs() * 1000, CorvaneKit::DateTimeKind::Utc};
  return utc.ToLocalTime().ToString("yyyyMMdd");
}

bool Ready() { return FirebaseState::Instance().Initialized.load(); }

// AdjustPlugin::TrackEvent parses this text again and turns each member into a partner parameter.
std::string RevenueInfo(const char* contentId, double value) {
  nlohmann::json info = {{"fb_content_type", "ad_revenue"},
                         {"fb_content_id", contentId},
                         {"_valueToSum", value},
                         {"fb_currency", "USD"}};
  return info.dump();
}

// The attribution plug-in looks the name up in its configuration and drops the event with a
// warning when it finds no token.
void SendToAttribution(const std::string& eventName, const std::string& info) {
  if (AdjustPlugin* adjust = SDK::GetInstance().adjustPlugin()) adjust->TrackEvent(eventName, 0, info);
}

void LogRevenueEvent(const std::string& eventName, double value) {
  FB::FirebaseService::LogEvent(eventName, {{"currency", std::string("USD")}, {"value", value}});
}

}  // namespace

FirebasePlugin::FirebasePlugin() = default;
FirebasePlugin::~FirebasePlugin() = default;

void FirebasePlugin::SetClock(std::function<std::int64_t()> utcMs) {
  std::lock_guard lock(ClockLock());
  Clock() = std::move(utcMs);
}

// The flag is lowered before the component exists, because the component's start-up raises it;
// lowering it afterwards could wipe out a finished start-up.
void FirebasePlugin::Initialize() {
  FirebaseState::Instance().Initialized = false;
  engine::GameObject* go = engine::GameObject::Create(Corvane::CrashlyticsInit::kObjectName);
  engine::DontDestroyOnLoad(go);
  go->AddComponent<Corvane::CrashlyticsInit>();
}

void FirebasePlugin::TrackEvent(const std::string& eventId, std::int64_t, const std::string& info) {
  if (!Ready()) return;
  FB::FirebaseService::LogEvent(eventId, {{"param", info}});
}

// Skipped values do not stop the event: with a 64-bit level of 3 and a float ratio of 0.5, it goes
// out with the level alone.
void FirebasePlugin::TrackEvent(const std::string& eventName, const EventParams* param) {
  if (!Ready()) return;
  if (!param || param->empty()) {
    FB::FirebaseService::LogEvent(eventName);
    return;
  }
  std::vector<FB::Parameter> parameters;
  for (const auto& [name, value] : *param) {
    if (const auto* text = std::get_if<std::string>(&value)) parameters.push_back({name, *text});
    else if (const auto* integer = std::get_if<std::int64_t>(&value)) parameters.push_back({name, *integer});
    else if (const auto* real = std::get_if<double>(&value)) parameters.push_back({name, *real});
    // no value, 32-bit integers, floats and booleans are not sent
  }
  FB::FirebaseService::LogEvent(eventName, std::move(parameters));
}

void FirebasePlugin::TrackAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                                    const std::string&, const std::string& adFormat) {
  TrackLifetimeTotal(revenue);
  TrackDailyTiers(revenue);
  TrackImpression(revenue, network, adUnit, adFormat);
}

void FirebasePlugin::TrackLifetimeTotal(double revenue) {
  if (!(revenue >= 0)) return;  // negative (or not a number): nothing stored
  // With 0.004 stored and 0.007 paid, the sum of 0.011 passes 0.01, so 0.011 is sent and 0 is
  // stored. While the service is not ready the sum stays stored, and a later call sends the whole
  // amount.
  double sum = engine::Preferences::GetFloat(TAICHI_AC_30_AD_REVENUE_KEY, 0.f) + revenue;
  if (sum >= TAICHI_AC_30_AD_REVENUE_THRESHOLD && Ready()) {
    LogRevenueEvent(TAICHI_AC_30_AD_REVENUE_EVENT, sum);
    SendToAttribution(TAICHI_AC_30_AD_REVENUE_EVENT, RevenueInfo("taichi_3.0", sum));
    sum = 0;
  }
  engine::Preferences::SetFloat(TAICHI_AC_30_AD_REVENUE_KEY, static_cast<float>(sum));
}

void FirebasePlugin::TrackDailyTiers(double revenue) {
  if (!(revenue >= 0)) return;
  double daySum = engine::Preferences::GetFloat(TAICHI_AC_25_AD_REVENUE_KEY, 0.f);
  const std::string today = Today();
  // The default matches no real date, so the first run counts as a new day and starts from 0.
  const std::string storedDay = engine::Preferences::GetString(TAICHI_AC_25_DATE_KEY, "00000000");
  engine::Preferences::SetString(TAICHI_AC_25_DATE_KEY, today);
  if (storedDay != today) daySum = 0;
  const std::vector<float> thresholds = CorvaneKit::Asset::ChangeableConfig::Instance().GetTaichiAC25Config().thresholds;
  if (!thresholds.empty() && Ready()) {
    // Each tier needs an event name, so thresholds beyond the five names are ignored.
    const std::size_t tiers = std::min<std::size_t>(thresholds.size(), std::size(TAICHI_AC_25_AD_REVENUE_EVENTS));
    for (std::size_t i = 0; i < tiers; ++i) {
      const double threshold = thresholds[i];
      // A tier fires only on the payment that crosses it. With thresholds 0.01 and 0.05, a day sum
      // of 0.008 and a payment of 0.05, both fire, each reporting its threshold and not the sum of
      // 0.058. A crossing that happens before the service is ready is not sent later that day,
      // since the stored sum is then already past it.
      if (daySum < threshold && daySum + revenue >= threshold) {
        LogRevenueEvent(TAICHI_AC_25_AD_REVENUE_EVENTS[i], threshold);
        SendToAttribution(TAICHI_AC_25_AD_REVENUE_EVENTS[i], RevenueInfo("taichi_2.5", threshold));
      }
    }
  }
  engine::Preferences::SetFloat(TAICHI_AC_25_AD_REVENUE_KEY, static_cast<float>(daySum + revenue));
}

void FirebasePlugin::TrackImpression(double revenue, const std::string& network, const std::string& adUnit,
                                     const std::string& adFormat) {
  // Zero revenue is still logged as an impression; a negative amount or one that is not a number
  // is not.
  if (!(revenue >= 0) || !Ready()) return;
  FB::FirebaseService::LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                  {"ad_source", network},
                                                  {"ad_unit_name", adUnit},
                                                  {"ad_format", adFormat},
                                                  {"value", revenue},
                                                  {"currency", std::string("USD")}});
}

void FirebasePlugin::DisposePlugin(const std::string&) { m_MyDefine = PluginDefine(); }

}  // namespace Adaptra
