// The analytics manager's session clock, local backup and outside tracking.
#include <cctype>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "analytics/BIManager.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Seam.h"
#include "protocol/EnumText.h"
#include "sdk/DebugUtil.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace CorvaneKit {

using engine::Preferences;
using Storage::StorageCommon;
using Storage::StorageManager;
namespace Protocol = Network::API::Protocol;
using Protocol::BiEvent;
using Protocol::BiEventCommon;
using Protocol::CSendEvents;

namespace {

// The registered tracker lives outside the manager, so replacing the manager does not lose it. The
// lock covers only the pointer: callers copy the shared pointer out and call the tracker with the
// lock released.
struct TrackerSlot {
  std::mutex lock;
  std::shared_ptr<IOutsideTracker> tracker;
};
// A function-local static is built on first use, so a call made during another file's static
// initialisation still finds a constructed slot.
TrackerSlot& Tracker() {
  static TrackerSlot slot;
  return slot;
}

// The table key: the name without "_", in lower case.
std::string NormalisedName(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  // Names that differ only in case or underscores share one key: "Level_Up" and "LEVELUP" both
  // give "levelup". The cast to unsigned char is needed because tolower is undefined for negative
  // char values.
  for (char c : name)
    if (c != '_') key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return key;
}

// The parameters as JSON object text; "{}" when there are none.
std::string ParametersJson(const std::optional<TrackParameters>& parameters) {
  // Starting from an explicit object matters: a default json value is null and would dump as
  // "null" instead of "{}".
  nlohmann::json object = nlohmann::json::object();
  if (parameters)
    for (const auto& [key, value] : *parameters) std::visit([&](const auto& v) { object[key] = v; }, value);
  return object.dump();
}

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string ThirdPartyTrackingConfig::ToString() const {
  return std::string("eventName=") + eventName + ",enableAdjust=" + Flag(enableAdjust) +
         ",enableFirebase=" + Flag(enableFirebase) + ",enableFacebook=" + Flag(enableFacebook) +
         ",adjustEventToken=" + adjustEventToken;
}

void BIManager::SetOutsideTracker(std::shared_ptr<IOutsideTracker> tracker) {
  std::lock_guard guard(Tracker().lock);
  Tracker().tracker = std::move(tracker);
}

std::shared_ptr<IOutsideTracker> BIManager::OutsideTracker() {
  // One shared recorder for the process, so calls recorded through separate fetches end up in the
  // same object.
  static const auto fallback = std::make_shared<RecordingOutsideTracker>();
  {
    // The inner block releases the lock before the warning below is issued.
    std::lock_guard guard(Tracker().lock);
    if (Tracker().tracker) return Tracker().tracker;
  }
  engine::WarnSeamUnfilled("BIManager.SetOutsideTracker", "outside tracking calls are only recorded");
  return fallback;
}

// ---- Sessions ----

std::string BIManager::SessionState::ToJson() const {
  // The member names must match those Load reads, and the values must stay plain unsigned numbers,
  // or Load rejects them.
  return "{\"sessionStartTime\":" + std::to_string(sessionStartTime) +
         ",\"lastTickTime\":" + std::to_string(lastTickTime) + "}";
}

void BIManager::SessionState::Tick() { Tick(DeviceHelper::CurrentTimeMillis()); }

// Idle time is measured up to now, but session length only up to the last tick, so a session that
// has passed 6 h is closed by the tick after the one that took it over. Both limits are exclusive:
// with a last tick at 1,000,000, a tick at 2,800,000 continues the session and one at 2,800,001
// ends it.
void BIManager::SessionState::Tick(std::uint64_t now) {
  // Unsigned differences: a clock set back before the last tick also ends the session.
  const bool ended = now - lastTickTime > static_cast<std::uint64_t>(SESSION_INTERVAL) ||
                     lastTickTime - sessionStartTime > static_cast<std::uint64_t>(MAX_SESSION_LENGTH);
  // The event is filled before either time changes. Its end is the last tick, not now, so the idle
  // gap is not counted as play.
  if (ended) {
    BiEventCommon::SessionEvent event;
    event.set_session_start_time(sessionStartTime);
    event.set_session_end_time(lastTickTime);
    BIManager::Instance().SendCommonEvent(event);
    sessionStartTime = now;
  }
  // Moved on only after the checks and the event have used the old value; saving afterwards stores
  // both new times together.
  lastTickTime = now;
  Save();
}

void BIManager::SessionState::Save() const { Preferences::SetString(SESSION_STATE_KEY, ToJson()); }

void BIManager::SessionState::Load() {
  if (!Preferences::HasKey(SESSION_STATE_KEY)) return;
  try {
    const nlohmann::json stored = nlohmann::json::parse(Preferences::GetString(SESSION_STATE_KEY));
    // Malformed text already throws in parse. This catches valid JSON of another kind, such as
    // "[]", on which contains would just return false and the load would pass without a log line.
    if (!stored.is_object()) throw std::runtime_error("not a JSON object");
    // Read both before taking either, so a bad member leaves the state as it was.
    auto read = [&](const char* name, std::uint64_t current) {
      if (!stored.contains(name)) return current;
      const nlohmann::json& value = stored.at(name);
      // Negative, fractional and quoted values are refused here, because get would convert a
      // negative or fractional number without complaint.
      if (!value.is_number_unsigned()) throw std::runtime_error(std::string(name) + " is not a time");
      return value.get<std::uint64_t>();
    };
    const std::uint64_t start = read("sessionStartTime", sessionStartTime);
    const std::uint64_t last = read("lastTickTime", lastTickTime);
    sessionStartTime = start;
    lastTickTime = last;
  } catch (const std::exception& error) {
    engine::Debug::LogWarning(std::string("[analytics] session state unreadable, ignored: ") + error.what());
  }
}

// The order matters: a Tick first would compare against unloaded times and its Save would
// overwrite the stored state before Load could read it.
void BIManager::SessionState::Init() {
  Load();
  Tick();
}

// Pending envelopes of the last run are queued again, so a closed app loses
// no events. The session clock is not restored: it starts at zero, and the
// run's first tick (30 s of game time in) reports a session from 0 to 0 and
// opens the run's session, as the analytics backend expects.
void BIManager::StartupRestore() { LoadFromLocal(); }

// ---- Local backup ----

void BIManager::SaveToLocal() {
  // The queue is copied under the lock and serialised after it is released, so threads that
  // enqueue do not wait for the encoding or the write. The queue itself keeps its envelopes.
  std::vector<BiEvent> copy;
  {
    std::lock_guard guard(queueLock);
    copy.assign(eventQueue.begin(), eventQueue.end());
  }
  if (copy.empty()) {
    // Removing the key stops envelopes that have since left the queue from being restored by a
    // later load.
    if (Preferences::HasKey(LOCAL_BI_LOG_KEY)) Preferences::DeleteKey(LOCAL_BI_LOG_KEY);
    return;
  }
  CSendEvents backup;
  backup.mutable_bi_events()->Reserve(static_cast<int>(copy.size()));
  // Swap moves each envelope's contents out of the local copy, which avoids copying them a second
  // time.
  for (BiEvent& envelope : copy) backup.add_bi_events()->Swap(&envelope);
  const std::string bytes = backup.SerializeAsString();
  // Serialised protobuf may hold any byte, zero included, so it is stored as Base64 text.
  Preferences::SetString(LOCAL_BI_LOG_KEY, Base64::Encode(AsBytes(bytes)));
}

void BIManager::LocalBackupImmediately() {
  localBackupTimer = 0;
  {
    std::lock_guard guard(queueLock);
    // Cleared before the copy is taken, so a change marked by another thread from here on keeps
    // its mark for a later backup. The block must end before SaveToLocal, which takes the same
    // non-recursive lock.
    eventQueueDirty.store(false);
  }
  SaveToLocal();
}

void BIManager::LoadFromLocal() {
  if (Preferences::HasKey(LOCAL_BI_LOG_KEY)) {
    const auto bytes = Base64::Decode(Preferences::GetString(LOCAL_BI_LOG_KEY));
    CSendEvents backup;
    // A failed decode short-circuits, so the empty result is never dereferenced.
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
      engine::Debug::LogWarning("[analytics] local event backup unreadable, dropped");
    } else {
      std::lock_guard guard(queueLock);
      for (BiEvent& envelope : *backup.mutable_bi_events()) eventQueue.push_back(std::move(envelope));
    }
  }
  // Runs after success and failure alike: a restored backup left behind could be queued twice, and
  // an unreadable one would fail again on the next load.
  Preferences::DeleteKey(LOCAL_BI_LOG_KEY);
}

// ---- Outside tracking ----

bool BIManager::AddThirdPartyTrackingConfig(const std::string& gameEvent, ThirdPartyTrackingConfig config) {
  std::lock_guard guard(tableLock);
  // emplace leaves an existing row alone, so the first registration of a key wins.
  return thirdPartyTrackingConfigs.emplace(NormalisedName(gameEvent), std::move(config)).second;
}

std::optional<ThirdPartyTrackingConfig> BIManager::GetThirdPartyTrackingConfig(const std::string& gameEvent) const {
  // The row is returned as a copy, so the caller can use it after the lock is released.
  std::lock_guard guard(tableLock);
  auto it = thirdPartyTrackingConfigs.find(NormalisedName(gameEvent));
  if (it == thirdPartyTrackingConfigs.end()) return std::nullopt;
  return it->second;
}

void BIManager::onSendEvent(const Message& message) {
  // Only a game event carries a type that the outside services hear of.
  const auto* game = dynamic_cast<const Protocol::BiEventRM9*>(&message);
  // The presence check is needed because protobuf returns a default game event when none is set,
  // and its default type would be forwarded.
  if (game && game->has_game_event()) ThirdPartyTrack(Protocol::EnumValueText(game->game_event().game_event_type()), {});
}

void BIManager::onThirdPartyTracking(const std::string& gameEventType) { ThirdPartyTrack(gameEventType, {}); }

// The row is looked up by the normalised key, but the services receive the name exactly as passed
// in. Each service has its own switch and readiness check, so one being off does not hold back the
// others; without a row nothing is forwarded.
void BIManager::ThirdPartyTrack(const std::string& eventName, const std::optional<TrackParameters>& parameters) {
  DebugUtil::Log("BIManager,ThirdPartyTrack,eventName=" + eventName + ".Begin");
  const std::optional<ThirdPartyTrackingConfig> config = GetThirdPartyTrackingConfig(eventName);
  if (config) {
    DebugUtil::Log("BIManager,ThirdPartyTrack,enableFirebase={0},enableAdjust={1},enableFacebook={2}",
                   config->enableFirebase, config->enableAdjust, config->enableFacebook);
    // Holding the shared pointer keeps this tracker alive through all the calls below, even if
    // another is registered meanwhile.
    const std::shared_ptr<IOutsideTracker> tracker = OutsideTracker();
    if (config->enableFirebase && tracker->HasFirebase()) {
      tracker->FirebaseTrackEvent(eventName, parameters);
      DebugUtil::Log("BIManager,ThirdPartyTrack,firebase.TrackEvent,eventName=" + eventName);
    }
    if (config->enableAdjust && !config->adjustEventToken.empty() && tracker->HasAdjust()) {
      tracker->AdjustTrackEvent(eventName, 0, ParametersJson(parameters));
      DebugUtil::Log("BIManager,ThirdPartyTrack,adjust.TrackEvent,eventName=" + eventName);
    }
    if (config->enableFacebook && tracker->FacebookAppEventsReady()) {
      // An empty parameter map is treated like no parameters at all.
      if (parameters && !parameters->empty()) {
        tracker->FacebookLogAppEvent(eventName, 0.0, parameters);
        DebugUtil::Log("BIManager,ThirdPartyTrack,Facebook.LogAppEvent,eventName=" + eventName);
      } else {
        tracker->FacebookLogAppEvent(eventName, std::nullopt, std::nullopt);
        DebugUtil::Log("BIManager,ThirdPartyTrack,Facebook.LogAppEvent2,eventName=" + eventName);
      }
    }
  }
  DebugUtil::Log("BIManager,ThirdPartyTrack,config={0}.End", config ? config->ToString() : std::string());
}

// Sends nothing unless storage is ready, the record falls inside the window and lifetime revenue
// has reached the threshold. Amounts are in cents.
void BIManager::TrackIAPLTV(const std::string& eventName, std::uint64_t revenue, std::uint64_t threshold,
                            std::uint32_t day) {
  if (!StorageManager::HasInstance() || !StorageManager::Instance()->Inited()) return;
  const StorageCommon* record = nullptr;
  try {
    record = &StorageManager::Instance()->GetStorage<StorageCommon>();
  } catch (const std::out_of_range&) {
    return;
  }
  // The window is worked out in 64 bits, so windows of 50 days and more do not wrap.
  const std::uint64_t window = static_cast<std::uint64_t>(day) * 86'400'000ULL;
  const std::uint64_t installedAt = record->InstalledAt(), updatedAt = record->UpdatedAt();
  // Age is taken at the record's last update, not at the current time. The first test keeps the
  // unsigned subtraction from wrapping; an update time at or before install counts as inside. The
  // end is exclusive: for day 7, an age of exactly 604,800,000 ms is already outside.
  if (updatedAt > installedAt && updatedAt - installedAt >= window) return;
  const std::uint64_t lifetime = record->RevenueUSDCents();
  // The second test keeps lifetime - revenue from wrapping below. With a threshold of 1000, a 499
  // purchase that brings lifetime to 1200 started from 701, so 12.00 is reported; the next 499
  // starts from 1200 and reports 4.99.
  if (lifetime < threshold || lifetime < revenue) return;
  // This purchase crossed the threshold: report the lifetime sum, else the purchase.
  const double value = lifetime - revenue < threshold ? static_cast<double>(lifetime) / 100
                                                      : static_cast<double>(revenue) / 100;
  ThirdPartyTrack(eventName, TrackParameters{{"value", value}, {"currency", std::string("USD")}});
}

}  // namespace CorvaneKit
