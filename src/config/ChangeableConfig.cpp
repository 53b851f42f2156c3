/*
 * Chooses the text of each configuration from three layers, remote over patched over shipped, and
 * keeps the test group and the threshold table that a fetch brings in. A successful fetch is
 * activated, then the group is settled and announced to the server, whose reply may replace it
 * through SetGroupId. That call also persists the group, adds it to the history and passes it to
 * attribution. The threshold table has its own lock; the other members have none.
 */
#include "config/ChangeableConfig.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>

#include "analytics/BIManager.h"
#include "analytics/OutsideTracker.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/Threads.h"
#include "net/APIManager.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/RemoteConfig.h"
#include "protocol/account.proto.h"
#include "sdk/DebugUtil.h"
#include "sdk/DelayActionManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Asset {

namespace {

// The holder sits outside Instance so that the reset hook can destroy the object. A reference kept
// from Instance dangles after a world reset.
std::unique_ptr<ChangeableConfig>& Slot() {
  static std::unique_ptr<ChangeableConfig> slot;
  return slot;
}

std::optional<bool>& DebugOverride() {
  static std::optional<bool> value;
  return value;
}

// Sixteen random bytes give 32 hex digits and 4 dashes, so 37 bytes with the terminator fit the
// 40-byte buffer.
std::string RandomGuidText() {
  uint8_t b[16];
  engine::CryptoRandom::Fill(b, sizeof b);
  char text[40];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

// Changes only a to z, independent of locale; "us" becomes "US" and bytes outside ASCII pass
// through.
std::string ToUpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

// The last resort of GetTaichiAC25Config, returned when the lock times out or the table has no
// matching entry.
const ChangeableConfig::TaichiAC25Config ChangeableConfig::DEFAULT_TAICHI_AC_25_CONFIG{
    "", "android", "OTHERS", {0.97f, 0.64f, 0.46f, 0.35f, 0.26f}};

ChangeableConfig& ChangeableConfig::Instance() {
  static std::mutex lock;
  std::lock_guard guard(lock);
  auto& slot = Slot();
  if (!slot) {
    // The constructor is private, so std::make_unique could not call it.
    slot.reset(new ChangeableConfig());
    engine::World::AddResetHook([] {
      Slot().reset();
      DebugOverride().reset();
    });
  }
  return *slot;
}

bool ChangeableConfig::IsDebugBuild() {
  // A test override wins over the compile-time choice; while it is unset, NDEBUG decides.
  if (DebugOverride()) return *DebugOverride();
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void ChangeableConfig::SetDebugBuildForTests(std::optional<bool> debug) { DebugOverride() = debug; }

std::optional<std::string> ChangeableConfig::AddChangeableConfig(const std::string& key, const std::string& shipped) {
  // An empty shipped text ends the call even when a patched or remote text exists for the key.
  if (key.empty() || shipped.empty()) return std::nullopt;
  auto patched = patchedTexts.find(key);
  const std::string& text = patched != patchedTexts.end() ? patched->second : shipped;
  // Records the patched or shipped text, never the remote one, so GetRemoteStringValue has a local
  // fallback. With shipped "A", patched "B" and no remote value, both the record and the result
  // are "B".
  defaults[key] = text;
  if (!FirebaseState::Initialized) return text;
  std::string remote = RemoteConfig::GetString(key);
  if (remote.empty()) return text;
  return remote;
}

// Leaves the text already recorded in defaults alone; the change shows once AddChangeableConfig
// runs again for the key.
void ChangeableConfig::SetPatchedText(const std::string& key, std::optional<std::string> text) {
  if (text) patchedTexts[key] = std::move(*text);
  else patchedTexts.erase(key);
}

std::optional<std::string> ChangeableConfig::GetPatchedText(const std::string& key) const {
  auto it = patchedTexts.find(key);
  if (it == patchedTexts.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> ChangeableConfig::GetRemoteStringValue(const std::string& key) {
  if (key.empty()) {
    DebugUtil::LogWarning("ChangeableConfig: key must not be null or empty");
    return std::nullopt;
  }
  if (FirebaseState::Initialized) {
    std::string remote = RemoteConfig::GetString(key);
    if (!remote.empty()) return remote;
  }
  // Finds only keys that went through AddChangeableConfig before; others yield nothing unless a
  // remote value exists.
  auto it = defaults.find(key);
  if (it != defaults.end()) return it->second;
  return std::nullopt;
}

std::shared_ptr<RemoteFetchTask> ChangeableConfig::FetchDataAsync(bool fetchImmediately) {
  if (!FirebaseState::Initialized) {
    DebugUtil::Log("Firebase RemoteConfig Fetching data... Firebase Not Inited");
    return nullptr;
  }
  DebugUtil::Log("Firebase RemoteConfig Fetching data...");
  // Zero accepts no cached age and so asks for fresh values; otherwise values up to 43200 seconds
  // old will do.
  int64_t cacheAge = (IsDebugBuild() || fetchImmediately) ? 0 : kCacheAgeSeconds;
  // The completion runs on the main thread; the instance may have been
  // replaced by a world reset in between, so it looks the instance up again.
  return RemoteConfig::FetchAsync(cacheAge, [](const RemoteFetchTask& task) { Instance().FetchComplete(task); });
}

void ChangeableConfig::FetchComplete(const RemoteFetchTask& task) {
  // The task outcome is only logged. Whether values are activated depends on the fetch status read
  // below.
  switch (task.Outcome()) {
    case RemoteFetchOutcome::Canceled: DebugUtil::Log("Firebase RemoteConfig Fetch canceled."); break;
    case RemoteFetchOutcome::Faulted: DebugUtil::Log("Firebase RemoteConfig Fetch encountered an error."); break;
    case RemoteFetchOutcome::Completed: DebugUtil::Log("Firebase RemoteConfig Fetch completed successfully!"); break;
  }
  RemoteFetchInfo info = RemoteConfig::Info();
  switch (info.lastFetchStatus) {
    case RemoteFetchStatus::Pending: DebugUtil::Log("Latest Fetch call still pending."); break;
    case RemoteFetchStatus::Failure:
      switch (info.lastFailureReason) {
        case RemoteFetchFailureReason::Throttled:
          DebugUtil::Log("Fetch throttled until {0}", info.throttledEndTimeMs);
          break;
        case RemoteFetchFailureReason::Error: DebugUtil::Log("Fetch failed for unknown reason"); break;
        default:
          DebugUtil::Log("Fetch failed for other reason : {0}", FailureReasonName(info.lastFailureReason));
          break;
      }
      break;
    case RemoteFetchStatus::Success:
      // Activated before anything reads the values (the outside service
      // activates in the background; here reads must see the new set).
      RemoteConfig::Activate();
      m_hasNewRemoteData = true;
      OnFetchSuccess();
      DebugUtil::Log("Remote data loaded and ready (last fetch time {0}).", info.fetchTimeMs);
      break;
    case RemoteFetchStatus::None: break;
  }
}

// Runs after activation, since it reads remote values directly. The group is set here in memory
// only; persisting it and marking the player as a target wait for SetGroupId.
void ChangeableConfig::OnFetchSuccess() {
  // A group already in memory wins over the remote one: with "A" held and "B" fetched, "A" is kept
  // and sent.
  std::string group = GetGroups();
  m_groupId = group;
  if (FirebaseState::Initialized && RemoteConfig::GetBool(REMOTE_CONFIG_PREDICT_KEY_FOR_MARKETING)) {
    if (auto tracker = BIManager::OutsideTracker()) tracker->FirebaseTrackEvent("prediction_payer", std::nullopt);
  }
  if (!group.empty()) {
    // The key is new on each call, so two fetches do not share a debounce entry. The group is
    // captured by value because the action outlives this function.
    DelayActionManager::Instance().DebounceInMainThread(RandomGuidText(), 1, [group] {
      Network::API::Protocol::CGetTestGroups request;
      request.set_group_id(group);
      Network::API::APIManager::Instance()->Send<Network::API::Protocol::CGetTestGroups,
                                                 Network::API::Protocol::SGetTestGroups>(
          request,
          [](const Network::API::Protocol::SGetTestGroups& reply) {
            // The instance is looked up when the reply arrives, as a reset may have replaced it. A
            // reply without groups leaves the current one in place.
            if (reply.group_ids_size() > 0) Instance().SetGroupId(reply.group_ids(0));
          },
          [](Network::API::ErrorCode, const std::string& text, const Network::API::Protocol::SGetTestGroups*) {
            DebugUtil::LogError(text);
          });
    });
  }
  if (FirebaseState::Initialized) {
    std::string taichi = RemoteConfig::GetString(REMOTE_CONFIG_TAICHI_CONFIGS);
    if (!taichi.empty()) FillTaichiConfigs(taichi);
  }
}

// Parses into a separate map first, then merges by country under the write lock that
// GetTaichiAC25Config reads against.
void ChangeableConfig::FillTaichiConfigs(const std::string& text) {
  engine::WriteGuard guard(taichiConfigsLock, std::chrono::milliseconds(1000));
  if (!guard) {
    DebugUtil::LogError("taichi config lock failed ");
    return;
  }
  DebugUtil::Log("taichi config fetched " + text);
  // A malformed remote table is dropped whole and the known entries stay.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) {
    CorvaneKit::GameLog::LogError("[config] remote value \"taichi_configs\" is not a JSON object; kept the previous thresholds");
    return;
  }
  std::map<std::string, std::map<std::string, TaichiAC25Config>> parsed;
  for (auto& [country, platforms] : root.items()) {
    if (!platforms.is_object()) continue;
    auto& inner = parsed[country];
    for (auto& [platform, value] : platforms.items()) {
      if (!value.is_object()) continue;
      // Missing or wrongly typed fields stay empty. Thresholds that are not numbers are skipped
      // and later ones move up: [0.9, "x", 0.5] gives 0.9 and 0.5.
      TaichiAC25Config c;
      if (auto it = value.find("app_name"); it != value.end() && it->is_string()) c.app_name = *it;
      if (auto it = value.find("platform"); it != value.end() && it->is_string()) c.platform = *it;
      if (auto it = value.find("country"); it != value.end() && it->is_string()) c.country = *it;
      if (auto it = value.find("thresholds"); it != value.end() && it->is_array())
        for (auto& t : *it)
          if (t.is_number()) c.thresholds.push_back(t.get<float>());
      inner[platform] = std::move(c);
    }
  }
  // A fetched country replaces its whole platform map, while countries absent from the text keep
  // theirs. If US and OTHERS are held and only US arrives, OTHERS stays.
  for (auto& [country, inner] : parsed) taichiAC25Configs[country] = std::move(inner);
}

ChangeableConfig::TaichiAC25Config ChangeableConfig::GetTaichiAC25Config() {
  std::string country;
  try {
    // Read only when the save exists: this may run off the main thread.
    if (Storage::StorageManager::HasInstance())
      country = Storage::StorageManager::Instance()->GetStorage<Storage::StorageCommon>().Country();
  } catch (const std::exception&) {
    country.clear();  // no save record yet
  }
  // Waits at most 100 ms, then settles for the default. The result is returned by value, so it
  // stays valid after the lock is released.
  engine::ReadGuard guard(taichiConfigsLock, std::chrono::milliseconds(100));
  if (!guard) return DEFAULT_TAICHI_AC_25_CONFIG;
  std::string key = "OTHERS";
  // Table keys are matched in upper case: "us" finds "US", and a country without an entry uses
  // "OTHERS".
  if (!country.empty() && taichiAC25Configs.count(ToUpperAscii(country))) key = ToUpperAscii(country);
  auto it = taichiAC25Configs.find(key);
  if (it == taichiAC25Configs.end()) return DEFAULT_TAICHI_AC_25_CONFIG;
  auto p = it->second.find("android");
  // A country entry without "android" goes straight to the built-in default, not to "OTHERS".
  if (p == it->second.end()) return DEFAULT_TAICHI_AC_25_CONFIG;
  return p->second;
}

// The group in memory comes first, then the remote value; the copy in the preferences is not
// consulted.
std::string ChangeableConfig::GetGroups() const {
  if (!m_groupId.empty()) return m_groupId;
  if (!FirebaseState::Initialized) return "";
  return RemoteConfig::GetString(KEY_GROUP);
}

// A non-empty group is stored, sent to attribution and added to the history. An empty one clears
// the memory and the stored key but leaves the history as it was.
void ChangeableConfig::SetGroupId(const std::string& groupId) {
  if (!groupId.empty()) {
    m_isTarget = true;
    m_groupId = groupId;
    engine::Preferences::SetString(KEY_GROUP, groupId);
    engine::Preferences::Save();
    SetDataTrakerGroupId(groupId);
    UpdateGroupsAll(groupId);
  } else {
    m_isTarget = false;
    engine::Preferences::DeleteKey(KEY_GROUP);
    engine::Preferences::Save();
    m_groupId.clear();
  }
}

bool ChangeableConfig::IsTargetPlayer() const {
  if (m_isTarget) return true;
  // The flag starts false in each new instance, so the stored group is what keeps a player a
  // target after a restart.
  return engine::Preferences::HasKey(KEY_GROUP) && !engine::Preferences::GetString(KEY_GROUP).empty();
}

std::string ChangeableConfig::GetGroupsAll() const { return engine::Preferences::GetString(KEY_GROUPAll, ""); }

void ChangeableConfig::UpdateGroupsAll(const std::string& groupId) {
  if (groupId.empty()) return;
  try {
    std::string all = engine::Preferences::GetString(KEY_GROUPAll, "");
    if (all.find(groupId) != std::string::npos) return;
    // The history is one comma-separated text: "g1" followed by "g2" is stored as "g1,g2".
    all = all.empty() ? groupId : all + "," + groupId;
    DebugUtil::Log("ABTest: Add new group:" + groupId + ", all group:" + all);
    engine::Preferences::SetString(KEY_GROUPAll, all);
    engine::Preferences::Save();
  } catch (const std::exception& e) {
    DebugUtil::LogError(e.what());
  }
}

void ChangeableConfig::SetDataTrakerGroupId(const std::string& groupId) {
  if (groupId.empty()) return;
  // The attribution plug-in, when the plug-in layer has one, carries the
  // group as the session partner parameter "abtests".
  std::shared_ptr<IOutsideTracker> tracker = BIManager::OutsideTracker();
  // Without a tracker that has the plug-in the group is dropped here, not queued for later.
  if (!tracker || !tracker->HasAdjust()) return;
  Attribution::AttributionSdk::Instance().AddSessionPartnerParameter("abtests", groupId);
  DebugUtil::Log("Sync ABTest to adjust " + groupId);
}

}  // namespace CorvaneKit::Asset
