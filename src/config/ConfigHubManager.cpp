/*
 * Feeds registered modules with cached group data at start, then refreshes that cache from the
 * server. Init loads the modules from level 1 and calls RequestAll; the reply reaches
 * onRemoteResponse, which stores it through cacheUpdate, reloads the modules whose data was
 * accepted and raises the update event. CheckRemoteConfig then asks once more for pinned groups
 * that level 1 lacks, and that second reply changes neither the named group nor starts another
 * check. The modules map and the modulesDebug list must hold the same ids, because the loops use
 * what Find returns for a listed id without a null test.
 */
#include "config/ConfigHubManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "config/UserGroupConfigManager.h"
#include "engine/EveryReset.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "protocol/remote_config.proto.h"
#include "sdk/DebugUtil.h"
#include "sdk/DeviceHelper.h"
#include "sdk/EventManager.h"
#include "sdk/Utils.h"
#include "sdk/GameLog.h"

namespace Corvane::ConfigHub {
namespace {

using Json = nlohmann::json;
using CorvaneKit::Network::RemoteConfig::UserGroupConfigManager;

// A function-local static is built on first use, so the override exists whenever SetClock or NowMs
// asks for it. An empty function means no override.
std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}

// The names written here must match those FromJson reads: a renamed version member would read back
// as 0 and could fall below a module's minimum.
Json MetaToJson(const MetaData& m) {
  return {{"VersionIOS", m.VersionIOS}, {"VersionAndroid", m.VersionAndroid}, {"GroupId", m.GroupId}};
}

// Absent and null members read as 0. Any other non-integer, such as 1.5 or "3", throws, and
// FromJson then rejects the whole entry.
std::int32_t IntMember(const Json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return 0;
  if (!it->is_number_integer()) throw std::invalid_argument(std::string(name) + " is not a whole number");
  return it->get<std::int32_t>();
}

}  // namespace

std::string MetaData::ToString() const {
  return "(ios<" + std::to_string(VersionIOS) + "> android<" + std::to_string(VersionAndroid) + "> group<" +
         std::to_string(GroupId) + ">)";
}

std::string CacheModule::ToJson() const {
  Json groups = Json::object();
  // JSON object keys are strings, so group 3 is stored under "3". JsonData goes in as one string,
  // not as nested JSON, so the module later gets the same text the server sent.
  for (const auto& [id, group] : Groups)
    groups[std::to_string(id)] = {{"MetaData", MetaToJson(group.Meta)}, {"JsonData", group.JsonData}};
  return Json{{"Guid", Guid}, {"GroupIdSpecified", GroupIdSpecified}, {"Groups", groups}}.dump();
}

std::optional<CacheModule> CacheModule::FromJson(std::string_view text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // fails the next test.
  Json doc = Json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  try {
    CacheModule module;
    if (auto it = doc.find("Guid"); it != doc.end() && it->is_string()) module.Guid = it->get<std::string>();
    // A missing member gives 0, the same as the field's default.
    module.GroupIdSpecified = IntMember(doc, "GroupIdSpecified");
    if (auto groups = doc.find("Groups"); groups != doc.end() && groups->is_object()) {
      for (auto it = groups->begin(); it != groups->end(); ++it) {
        std::int32_t id = 0;
        const std::string& key = it.key();
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key must be a number that fits: "12" is read as 12, while "12a", an empty key
        // or an overflowing one rejects the entire module entry, not just that group.
        if (ec != std::errc() || end != key.data() + key.size() || !it->is_object()) return std::nullopt;
        CacheGroup group;
        // Without MetaData the versions stay 0, so cacheGet refuses the group for a module whose
        // minimum is above 0.
        if (auto meta = it->find("MetaData"); meta != it->end() && meta->is_object())
          group.Meta = {IntMember(*meta, "VersionIOS"), IntMember(*meta, "VersionAndroid"), IntMember(*meta, "GroupId")};
        if (auto data = it->find("JsonData"); data != it->end() && data->is_string())
          group.JsonData = data->get<std::string>();
        // Two keys can give one number, such as "01" and "1"; emplace keeps the one met first.
        module.Groups.emplace(id, std::move(group));
      }
    }
    return module;
  } catch (const std::exception&) {
    // Reached when IntMember finds a wrong type. The caller sees the same empty result as for
    // malformed text.
    return std::nullopt;
  }
}

// ---- ConfigHubUtil ----

// Progress lines go to the SDK's log facade (silent in this build); errors to the engine's log.
void ConfigHubUtil::L(std::string_view text) { CorvaneKit::DebugUtil::Log("ConfigHub -> " + std::string(text)); }
void ConfigHubUtil::E(std::string_view text) { CorvaneKit::GameLog::LogError("ConfigHub -> " + std::string(text)); }

// The length is counted in bytes: 200 pass unchanged, 201 come back as 203 with the dots.
std::string ConfigHubUtil::DebugString(std::string_view text) {
  if (text.size() <= 200) return std::string(text);
  return std::string(text.substr(0, 200)) + "...";
}

std::int64_t ConfigHubUtil::NowMs() {
  if (Clock()) return Clock()();
  return static_cast<std::int64_t>(CorvaneKit::DeviceHelper::CurrentTimeMillis());
}

void ConfigHubUtil::SetClock(std::function<std::int64_t()> clock) {
  // The static's initialiser runs on the first call alone, so the reset hook is added once however
  // often the clock is replaced. The hook empties the override, which puts NowMs back on the
  // device clock.
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] { Clock() = {}; }), true);
  Clock() = std::move(clock);
}

// ---- ConfigHubManager ----

void ConfigHubManager::Register(ConfigManagerBase* module) {
  const std::string id = module->Guid();
  // The first module registered under an id keeps it. A second object with that id is left out,
  // and IsRegistered answers false for it.
  if (modules.contains(id)) {
    ConfigHubUtil::L("register " + id + " to config hub repeated.");
    return;
  }
  // The map holds a plain pointer and does not own the module, so a module must be unregistered
  // before it is destroyed.
  modules.emplace(id, module);
  // This list keeps the order of registration, which the map, sorted by id, does not. Loading,
  // requests and the debug panel's index numbers follow it.
  modulesDebug.push_back(id);
}

void ConfigHubManager::Unregister(ConfigManagerBase* module) {
  // The entry is found by id alone, not by object. Callers that may hold a refused duplicate need
  // to ask IsRegistered first, or they would remove the module that owns the id.
  const std::string id = module->Guid();
  auto it = modules.find(id);
  if (it == modules.end()) {
    ConfigHubUtil::L("unregister " + id + " from config hub cannot be found.");
    return;
  }
  modules.erase(it);
  modulesDebug.erase(std::remove(modulesDebug.begin(), modulesDebug.end(), id), modulesDebug.end());
}

bool ConfigHubManager::IsRegistered(const ConfigManagerBase* module) const {
  auto it = modules.find(module->Guid());
  // The pointer is compared as well as the id, which tells the registered object from another one
  // with the same id.
  return it != modules.end() && it->second == module;
}

ConfigManagerBase* ConfigHubManager::Find(std::string_view guid) const {
  auto it = modules.find(guid);
  return it == modules.end() ? nullptr : it->second;
}

void ConfigHubManager::Init() {
  // Cached data is loaded before the request, so modules have a configuration without waiting for
  // the server. InitConfig must not register or unregister modules here, since that would change
  // the list being walked.
  for (const std::string& id : modulesDebug) loadConfig(Find(id), true);
  // Sent whatever the login status: logged out it fails, which the user-group
  // manager reports, and the login asks again.
  RequestAll();
}

void ConfigHubManager::OnLoginSuccess() {
  if (AutoSync) RequestAll();
}

void ConfigHubManager::RequestAll() {
  UserGroupConfigManager::Instance()->Request(
      modulesDebug,
      [](bool success, const CorvaneKit::Network::API::Protocol::SGetSegmentationConfig* reply) {
        // The true marks the groups in this reply as the ones the server names for the player;
        // they are stored in GroupIdSpecified.
        ConfigHubManager::Instance()->onRemoteResponse(success, reply, true);
      },
      false);
}

void ConfigHubManager::CheckRemoteConfig() {
  std::vector<std::pair<std::string, std::uint32_t>> missing;
  for (const std::string& id : modulesDebug) {
    // Reading the pin also drops it when it is outdated or expired, and then gives -1. The test
    // for 0 or more therefore skips unpinned modules and keeps the cast to unsigned from wrapping.
    // With a pin on 7 and level 1 holding only group 3, the pair (id, 7) is requested.
    const std::int32_t group = Find(id)->GetCacheGroupId();
    if (group >= 0 && !CacheExist(id, group)) missing.emplace_back(id, static_cast<std::uint32_t>(group));
  }
  UserGroupConfigManager::Request(
      missing,
      [](bool success, const CorvaneKit::Network::API::Protocol::SGetSegmentationConfig* reply) {
        // The false stores the data without changing the named group, and keeps onRemoteResponse
        // from calling this method again.
        ConfigHubManager::Instance()->onRemoteResponse(success, reply, false);
      },
      false);
}

void ConfigHubManager::LoadConfig(std::string_view guid) {
  if (ConfigManagerBase* module = Find(guid)) loadConfig(module, true);
}

void ConfigHubManager::loadConfig(ConfigManagerBase* module, bool log) {
  // Without a pin this is -1, which cacheGet takes as a request for the named group. A pinned
  // group that level 1 lacks is not replaced by the named one: the module then gets no metadata
  // and falls back to its local file.
  const std::int32_t groupId = module->GetCacheGroupId(log);
  auto group = cacheGet(module->Guid(), module->VersionMinIOS(), module->VersionMinAndroid(), groupId, log);
  if (group)
    module->InitConfig(group->Meta, group->JsonData);
  else
    module->InitConfig(std::nullopt, {});
}

std::optional<MetaData> ConfigHubManager::GetMetaDataCached(std::string_view guid) {
  ConfigManagerBase* module = Find(guid);
  if (!module) return std::nullopt;
  // The -1 bypasses the pin and picks the group the server last named. processCache relies on this
  // to choose the next pin.
  auto group = cacheGet(guid, module->VersionMinIOS(), module->VersionMinAndroid(), -1, false);
  if (!group) return std::nullopt;
  return group->Meta;
}

std::int32_t ConfigHubManager::GetGroupIdSpecified(std::string_view guid) {
  CacheModule* entry = cacheModuleGet(guid);
  return entry ? entry->GroupIdSpecified : -1;
}

bool ConfigHubManager::CacheExist(std::string_view guid, std::int32_t groupId) {
  // Tests presence only; cacheGet may still refuse the group for its version.
  CacheModule* entry = cacheModuleGet(guid);
  return entry && entry->Groups.contains(groupId);
}

std::map<std::string, std::string> ConfigHubManager::GetStatusInfo() {
  std::map<std::string, std::string> status;
  for (const std::string& id : modulesDebug)
    if (const auto& meta = Find(id)->Meta) status.emplace(id, std::to_string(meta->GroupId));
  return status;
}

CacheModule* ConfigHubManager::cacheModuleGet(std::string_view guid) {
  auto it = cacheModules.find(guid);
  if (it != cacheModules.end()) return &it->second;
  const std::string key = ConfigHubUtil::GetCacheModuleKey(guid);
  // A key that was never stored is an ordinary miss and is not logged, unlike stored text that
  // cannot be read.
  if (!engine::Preferences::HasKey(key)) return nullptr;
  auto text = CorvaneKit::Utils::ReadFromLocal(key, {});
  std::optional<CacheModule> module;
  if (text) module = CacheModule::FromJson(*text);
  if (!module) {
    ConfigHubUtil::E("the stored cacheL1 of " + std::string(guid) + " is unreadable; ignored");
    return nullptr;
  }
  // The pointer refers to a map node, so it survives insertions of other modules but dangles once
  // cacheModuleClear removes this one.
  return &cacheModules.insert_or_assign(std::string(guid), std::move(*module)).first->second;
}

std::optional<CacheGroup> ConfigHubManager::cacheGet(std::string_view guid, std::int32_t minVersionIOS,
                                                     std::int32_t minVersionAndroid, std::int32_t groupId, bool log) {
  CacheModule* entry = cacheModuleGet(guid);
  if (!entry) return std::nullopt;
  if (groupId < 0) groupId = entry->GroupIdSpecified;
  auto it = entry->Groups.find(groupId);
  if (it == entry->Groups.end()) return std::nullopt;
  // The comparison uses the running platform's number alone. On Android, data (ios 5, android 2)
  // against minimums (ios 1, android 3) compares 2 with 3 and is refused.
  const std::int32_t version = ConfigHubUtil::GetCurrentVersion(it->second.Meta.VersionIOS, it->second.Meta.VersionAndroid);
  const std::int32_t minimum = ConfigHubUtil::GetCurrentVersion(minVersionIOS, minVersionAndroid);
  if (version >= minimum) {
    if (log)
      ConfigHubUtil::L("load cacheL1:[" + std::string(guid) + "] - " + it->second.Meta.ToString() + " " +
                       ConfigHubUtil::DebugString(it->second.JsonData));
    return it->second;
  }
  // One outdated group drops the module's whole entry. With group 1 at version 2, group 4 at
  // version 5 and a minimum of 3, asking for group 1 removes both, and the named group with them.
  // The entry pointer and the iterator are invalid after this call.
  cacheModuleClear(guid, "version out of date.(v" + std::to_string(version) + " < v" + std::to_string(minimum) + ")");
  return std::nullopt;
}

void ConfigHubManager::cacheModuleClear(std::string_view guid, std::string_view reason) {
  // Memory and preference must go together, or the next cacheModuleGet would read the entry back
  // from the preference. The guid is still used after the erase, so it must not be a view into the
  // erased entry.
  if (auto it = cacheModules.find(guid); it != cacheModules.end()) cacheModules.erase(it);
  engine::Preferences::DeleteKey(ConfigHubUtil::GetCacheModuleKey(guid));
  engine::Preferences::Save();
  ConfigHubUtil::L("remove cacheL1:[" + std::string(guid) + "] - " + std::string(reason));
}

bool ConfigHubManager::cacheUpdate(std::string_view guid, std::int32_t minVersionIOS, std::int32_t minVersionAndroid,
                                   const MetaData& metaData, const std::string& jsonDataRemote, bool isRemoteSpecify) {
  if (jsonDataRemote.empty()) return false;
  const std::int32_t version = ConfigHubUtil::GetCurrentVersion(metaData.VersionIOS, metaData.VersionAndroid);
  if (version < ConfigHubUtil::GetCurrentVersion(minVersionIOS, minVersionAndroid)) return false;
  // Older data does not replace newer, but an equal version does: with 5 cached, 4 is refused and
  // 5 is stored again. This cacheGet can also clear the entry when the cached group is below the
  // minimum.
  if (auto cached = cacheGet(guid, minVersionIOS, minVersionAndroid, metaData.GroupId, false))
    if (ConfigHubUtil::GetCurrentVersion(cached->Meta.VersionIOS, cached->Meta.VersionAndroid) > version) return false;
  // Looked up after cacheGet, because a pointer taken earlier would dangle if that call cleared
  // the entry.
  CacheModule* entry = cacheModuleGet(guid);
  if (!entry) {
    CacheModule fresh;
    fresh.Guid = std::string(guid);
    entry = &cacheModules.insert_or_assign(std::string(guid), std::move(fresh)).first->second;
  }
  entry->Groups.insert_or_assign(metaData.GroupId, CacheGroup{metaData, jsonDataRemote});
  if (isRemoteSpecify) entry->GroupIdSpecified = metaData.GroupId;
  // When the write fails, the entry in memory still serves this run and the result is still true.
  if (CorvaneKit::Utils::SaveToLocal(ConfigHubUtil::GetCacheModuleKey(guid), entry->ToJson()))
    engine::Preferences::Save();
  ConfigHubUtil::L("save cacheL1:[" + std::string(guid) + "] - groupIdSpecified:" +
                   std::to_string(entry->GroupIdSpecified) + ", group:" + metaData.ToString());
  return true;
}

void ConfigHubManager::onRemoteResponse(bool success,
                                        const CorvaneKit::Network::API::Protocol::SGetSegmentationConfig* reply,
                                        bool isRemoteSpecify) {
  if (!success || !reply) return;
  for (const auto& [id, group] : reply->group_id_data()) {
    // A module without a version in the reply is skipped, since its data could not be checked
    // against the minimum. Missing data becomes an empty string, which cacheUpdate refuses.
    auto version = reply->version_code().find(id);
    if (version == reply->version_code().end()) continue;
    MetaData meta{static_cast<std::int32_t>(version->second.ios_version()),
                  static_cast<std::int32_t>(version->second.android_version()), static_cast<std::int32_t>(group)};
    auto data = reply->config_data().find(id);
    const std::string json = data == reply->config_data().end() ? std::string() : data->second;
    ConfigManagerBase* module = Find(id);
    if (!module) {
      ConfigHubUtil::E("the " + id + " is unregister when initial from server.");
      continue;
    }
    // The reload goes through the pin again. If the module is pinned to 3 and the server names 5,
    // group 5 is stored and becomes the named group, but the module still loads group 3.
    if (cacheUpdate(id, module->VersionMinIOS(), module->VersionMinAndroid(), meta, json, isRemoteSpecify))
      loadConfig(module, false);
  }
  // Raised after the loop, so listeners find the modules already reloaded. It is also raised when
  // no group was accepted.
  CorvaneKit::EventManager::Instance().Trigger<ConfigHubUpdatedEvent>()->Data().Trigger();
  if (isRemoteSpecify) CheckRemoteConfig();
}

// ---- debug panel ----

std::string ConfigHubManager::DebugGroupList() {
  std::string text = "Modules:\n";
  for (std::size_t i = 0; i < modulesDebug.size(); ++i) {
    const auto& meta = Find(modulesDebug[i])->Meta;
    text += std::to_string(i) + " - [" + modulesDebug[i] + "]:" + (meta ? meta->ToString() : "null") + "\n";
  }
  return text;
}

std::string ConfigHubManager::DebugCacheL1List(bool cacheStatus) {
  std::string text = "Modules:\n";
  for (std::size_t i = 0; i < modulesDebug.size(); ++i) {
    text += std::to_string(i) + " - [" + modulesDebug[i] + "]";
    if (cacheStatus) text += std::string(":") + (cacheModuleGet(modulesDebug[i]) ? "cached" : "null");
    text += "\n";
  }
  return text;
}

std::string ConfigHubManager::DebugCacheL1Get(int index) {
  // An index outside the list prints the modules with their numbers, so the panel's user can see
  // what to enter.
  if (index < 0 || index >= static_cast<int>(modulesDebug.size())) return DebugCacheL1List(true);
  const std::string& id = modulesDebug[static_cast<std::size_t>(index)];
  CacheModule* entry = cacheModuleGet(id);
  return entry ? ConfigHubUtil::DebugString(entry->ToJson()) : "[" + id + "] - null";
}

std::string ConfigHubManager::DebugCacheL1Clear(int index) {
  // Here an index outside the list clears level 1 for all registered modules. Data already loaded
  // into them stays in use.
  if (index < 0 || index >= static_cast<int>(modulesDebug.size())) {
    for (const std::string& id : modulesDebug) cacheModuleClear(id, "debug clear all");
    return "L1 all cleared";
  }
  const std::string& id = modulesDebug[static_cast<std::size_t>(index)];
  cacheModuleClear(id, "debug clear " + id);
  return "[" + id + "] cleared!";
}

std::string ConfigHubManager::DebugCacheL2Get(int index) {
  if (index < 0 || index >= static_cast<int>(modulesDebug.size())) return DebugCacheL1List(false);
  return Find(modulesDebug[static_cast<std::size_t>(index)])->CacheL2Text();
}

std::string ConfigHubManager::DebugCacheL2Clear(int index) {
  if (index < 0 || index >= static_cast<int>(modulesDebug.size())) {
    std::string text;
    // Collects the line clearCache returns for each module, including those that had no pin.
    for (const std::string& id : modulesDebug) text += Find(id)->clearCache("from debug") + "\n";
    return text;
  }
  return Find(modulesDebug[static_cast<std::size_t>(index)])->clearCache("from debug");
}

std::string ConfigHubManager::DebugCacheGetRemote() {
  // The "ok" says that the request was handed over, not that the server has answered.
  RequestAll();
  return "ok";
}

}  // namespace Corvane::ConfigHub
