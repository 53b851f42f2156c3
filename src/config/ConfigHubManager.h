#pragma once
// The config hub: per configuration module, the user group the server names
// for the player and that group's configuration data.
//
// Level 1 (in memory and in the enciphered preference "ConfigHub_<module>")
// holds every group's data the server has sent and the group it last named.
// Level 2 (the save's StorageCommon.configHub) pins the player to one group,
// with a creation time and a duration (below 1: no expiry). A module uses its
// pinned group's data, else the named group's, else its local file. Data below
// a module's minimum version is refused and drops what is cached; a pin expires
// once its duration has passed, by the device clock. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Singleton.h"
#include "sdk/Subject.h"

// Protocol messages, declared at the top level (no schema package).
class SGetSegmentationConfig;
namespace CorvaneKit::Network::API::Protocol {
using ::SGetSegmentationConfig;
}  // namespace CorvaneKit::Network::API::Protocol
namespace CorvaneKit::Storage {
class StorageConfigHub;
}

namespace Corvane::ConfigHub {

// One group's data version and id.
struct MetaData {
  std::int32_t VersionIOS = 0;
  std::int32_t VersionAndroid = 0;
  std::int32_t GroupId = 0;
  std::string ToString() const;  // "(ios<1> android<2> group<3>)"
};

enum class CacheOperate { None = 0, UseCache = 1, UpdateCache = 2 };

struct CacheGroup {
  MetaData Meta;
  std::string JsonData;
};

// Level-1 entry of one module.
struct CacheModule {
  std::string Guid;
  std::int32_t GroupIdSpecified = 0;
  std::map<std::int32_t, CacheGroup> Groups;

  std::string ToJson() const;
  static std::optional<CacheModule> FromJson(std::string_view text);
};

// Raised after every accepted segmentation reply.
class ConfigHubUpdatedEvent : public CorvaneKit::Subject<ConfigHubUpdatedEvent> {
 public:
  ConfigHubUpdatedEvent& Data() { return *this; }
};

class ConfigHubUtil {
 public:
  static std::string GetCacheModuleKey(std::string_view guid) { return "ConfigHub_" + std::string(guid); }
  // The number of the platform the game runs on (Android on this build).
  static std::int32_t GetCurrentVersion(std::int32_t versionIOS, std::int32_t versionAndroid) {
    (void)versionIOS;
    return versionAndroid;
  }
  static void L(std::string_view text);
  static void E(std::string_view text);
  // The text cut to 200 characters, with "..." when longer.
  static std::string DebugString(std::string_view text);
  template <class Map>
  static void AddAllKVPFrom(Map& destination, const Map& source) {
    for (const auto& [key, value] : source) destination.insert_or_assign(key, value);
  }
  // The device clock in milliseconds since 1970; tests may replace it (empty: the system clock).
  static std::int64_t NowMs();
  static void SetClock(std::function<std::int64_t()> clock);
};

// Base of a configuration module.
class ConfigManagerBase {
 public:
  virtual ~ConfigManagerBase() = default;

  std::optional<MetaData> Meta;  // the data in use; none before the first load
  bool IsRemote = false;
  bool IsLoaded = false;

  virtual std::string Guid() const = 0;
  virtual std::int32_t VersionMinIOS() const = 0;
  virtual std::int32_t VersionMinAndroid() const = 0;
  virtual std::vector<std::string> SubModules() const = 0;
  // Whether a parsed JSON object holds the module's tables.
  virtual bool CheckTable(const nlohmann::json& table) const = 0;
  virtual bool HasGroup(std::int32_t groupId) = 0;
  // Loads from the given data, or from the local file when `metaData` is none
  // or the data does not parse.
  virtual void InitConfig(const std::optional<MetaData>& metaData, const std::string& jsonData) = 0;
  virtual MetaData GetMetaDataDefault() { return {VersionMinIOS(), VersionMinAndroid(), 0}; }

  // Registers with the hub (once) and checks the pin.
  void Init();
  void Release();
  // The pinned group, or -1 without a valid pin.
  std::int32_t GetCacheGroupId(bool log = false);
  std::int64_t GetCacheCreateTime();
  std::optional<MetaData> GetMetaDataCached();
  bool IsGroupIdChanged(bool log = false);
  // Applies a pin operation; UpdateCache reloads the module.
  void processCache(CacheOperate op, std::int64_t cacheDuration);
  std::string clearCache(std::string_view reason);
  std::string ModuleText();
  std::string CacheL2Text();

 protected:
  // The valid level-2 entry, dropping one that is out of date or expired.
  CorvaneKit::Storage::StorageConfigHub* getCache(bool log = false);
  void checkCache();

 private:
  void pin(const MetaData& meta, std::int64_t cacheDuration);
};

class ConfigHubManager : public Manager<ConfigHubManager> {
 public:
  bool AutoSync = false;

  void Register(ConfigManagerBase* module);
  void Unregister(ConfigManagerBase* module);
  bool IsRegistered(const ConfigManagerBase* module) const;

  // Loads every registered module, then asks the server for all of them.
  void Init();
  void OnLoginSuccess();
  // Asks for the pinned groups that level 1 lacks.
  void CheckRemoteConfig();
  void LoadConfig(std::string_view guid);
  std::optional<MetaData> GetMetaDataCached(std::string_view guid);
  std::int32_t GetGroupIdSpecified(std::string_view guid);
  bool CacheExist(std::string_view guid, std::int32_t groupId);
  std::map<std::string, std::string> GetStatusInfo();

  // Debug panel.
  std::string DebugGroupList();
  std::string DebugCacheL1List(bool cacheStatus);
  std::string DebugCacheL1Get(int index);
  std::string DebugCacheL1Clear(int index);
  std::string DebugCacheL2Get(int index);
  std::string DebugCacheL2Clear(int index);
  std::string DebugCacheGetRemote();

  // Level 1 by module id (nullptr when absent).
  CacheModule* cacheModuleGet(std::string_view guid);
  std::optional<CacheGroup> cacheGet(std::string_view guid, std::int32_t minVersionIOS, std::int32_t minVersionAndroid,
                                     std::int32_t groupId, bool log);
  void cacheModuleClear(std::string_view guid, std::string_view reason);
  bool cacheUpdate(std::string_view guid, std::int32_t minVersionIOS, std::int32_t minVersionAndroid,
                   const MetaData& metaData, const std::string& jsonDataRemote, bool isRemoteSpecify);
  void onRemoteResponse(bool success, const CorvaneKit::Network::API::Protocol::SGetSegmentationConfig* reply,
                        bool isRemoteSpecify);

 private:
  ConfigManagerBase* Find(std::string_view guid) const;
  void loadConfig(ConfigManagerBase* module, bool log);
  void RequestAll();

  std::map<std::string, ConfigManagerBase*, std::less<>> modules;
  std::vector<std::string> modulesDebug;
  std::map<std::string, CacheModule, std::less<>> cacheModules;
};

}  // namespace Corvane::ConfigHub
