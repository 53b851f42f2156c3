// The module side of the config hub: the level-2 pin in the save.
#include <stdexcept>

#include "config/ConfigHubManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace Corvane::ConfigHub {
namespace {

using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageConfigHub;
using CorvaneKit::Storage::StorageManager;

// Gives null until the storage manager exists and is initialised, or when it has no such record.
// Callers treat null as having no pin, so modules can be used before the save is loaded.
StorageCommon* CommonRecord() {
  if (!StorageManager::HasInstance() || !StorageManager::Instance()->Inited()) return nullptr;
  try {
    return &StorageManager::Instance()->GetStorage<StorageCommon>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

}  // namespace

void ConfigManagerBase::Init() {
  ConfigHubManager* hub = ConfigHubManager::Instance();
  if (!hub->IsRegistered(this)) hub->Register(this);
  // Drops a pin whose group is no longer available. No data is loaded here; that is left to the
  // hub's Init or LoadConfig.
  checkCache();
}

void ConfigManagerBase::Release() {
  // The hub may already be gone at shutdown. The pointer test in IsRegistered then keeps a refused
  // duplicate from removing the module that holds the id.
  if (!ConfigHubManager::HasInstance()) return;
  ConfigHubManager* hub = ConfigHubManager::Instance();
  if (hub->IsRegistered(this)) hub->Unregister(this);
}

// Reading can change the save, because an outdated or expired pin is removed on the way. The
// returned pointer is not an owner: it must not be used after the pin is cleared or replaced.
StorageConfigHub* ConfigManagerBase::getCache(bool log) {
  StorageCommon* common = CommonRecord();
  if (!common) return nullptr;
  std::shared_ptr<StorageConfigHub> entry;
  if (!common->ConfigHub.TryGetValue(Guid(), entry) || !entry) return nullptr;
  const std::int32_t version = ConfigHubUtil::GetCurrentVersion(entry->VersionIOS(), entry->VersionAndroid());
  const std::int32_t minimum = ConfigHubUtil::GetCurrentVersion(VersionMinIOS(), VersionMinAndroid());
  if (version < minimum) {
    clearCache("version out of date, remove it.(v" + std::to_string(version) + " < v" + std::to_string(minimum) + ")");
    return nullptr;
  }
  // Times are in milliseconds and the last one still counts: created at 1000 with a duration of
  // 500, the pin holds at 1500 and is dropped at 1501.
  if (entry->Duration() >= 1 && entry->CreateTime() + entry->Duration() < ConfigHubUtil::NowMs()) {
    clearCache("version out of time, remove it.");
    return nullptr;
  }
  // CacheL2Text comes back into getCache through ModuleText, but with log false, which ends the
  // recursion after one step.
  if (log) ConfigHubUtil::L("load " + CacheL2Text());
  return entry.get();
}

std::int32_t ConfigManagerBase::GetCacheGroupId(bool log) {
  StorageConfigHub* entry = getCache(log);
  return entry ? entry->UserGroup() : -1;
}

std::int64_t ConfigManagerBase::GetCacheCreateTime() {
  StorageConfigHub* entry = getCache();
  return entry ? entry->CreateTime() : -1;
}

std::optional<MetaData> ConfigManagerBase::GetMetaDataCached() {
  StorageConfigHub* entry = getCache();
  if (!entry) return std::nullopt;
  return MetaData{entry->VersionIOS(), entry->VersionAndroid(), entry->UserGroup()};
}

bool ConfigManagerBase::IsGroupIdChanged(bool log) {
  const std::int32_t pinned = GetCacheGroupId(log);
  const std::int32_t named = ConfigHubManager::Instance()->GetGroupIdSpecified(Guid());
  // Both groups must be known. Pin 3 with named group 5 gives true; a missing pin or level-1 entry
  // gives -1 and so false.
  return pinned >= 0 && named >= 0 && pinned != named;
}

void ConfigManagerBase::pin(const MetaData& meta, std::int64_t cacheDuration) {
  StorageCommon* common = CommonRecord();
  if (!common) {
    ConfigHubUtil::E("no save record; the group of " + Guid() + " is not pinned");
    return;
  }
  auto entry = std::make_shared<StorageConfigHub>();
  entry->Module = Guid();
  entry->VersionIOS = meta.VersionIOS;
  entry->VersionAndroid = meta.VersionAndroid;
  entry->UserGroup = meta.GroupId;
  entry->CreateTime = ConfigHubUtil::NowMs();
  entry->Duration = cacheDuration;
  // Set before the log line, which reads the pin back from the save.
  common->ConfigHub.Set(Guid(), entry);
  ConfigHubUtil::L("save cacheL2:" + CacheL2Text());
}

void ConfigManagerBase::processCache(CacheOperate op, std::int64_t cacheDuration) {
  // An expired pin is removed by this call, so a null entry below means that no valid pin exists.
  StorageConfigHub* entry = getCache();
  switch (op) {
    case CacheOperate::None:
      return;
    case CacheOperate::UseCache:
      // A duration of 0 asks for no pin, while a negative one makes a pin without expiry. A valid
      // pin is left as it is, and its time is not extended.
      if (cacheDuration == 0 || entry) return;
      if (Meta) pin(*Meta, cacheDuration);
      return;
    case CacheOperate::UpdateCache: {
      if (entry) clearCache("remove cache when update it manually.");
      // With a duration of 0 the operation just removes the pin and does not reload the module.
      if (cacheDuration == 0) return;
      auto named = ConfigHubManager::Instance()->GetMetaDataCached(Guid());
      // Without usable data for the named group, the pin goes to the module's default metadata,
      // which is group 0 at the minimum versions unless overridden.
      pin(named ? *named : GetMetaDataDefault(), cacheDuration);
      // Must follow the pin, because the hub reads the pinned group to choose what to load.
      ConfigHubManager::Instance()->LoadConfig(Guid());
      return;
    }
  }
  // Reached only with a value outside the enumeration, as the cases above all return.
  throw std::invalid_argument("unknown cache operation " + std::to_string(static_cast<int>(op)));
}

std::string ConfigManagerBase::clearCache(std::string_view reason) {
  StorageCommon* common = CommonRecord();
  if (!common || !common->ConfigHub.ContainsKey(Guid())) return "the cacheL2 of " + Guid() + " is not exist";
  // Only the pin goes; the module keeps its loaded data and Meta until it is loaded again.
  common->ConfigHub.Remove(Guid());
  std::string line = "remove cacheL2:[" + Guid() + "] - " + std::string(reason);
  ConfigHubUtil::L(line);
  return line;
}

void ConfigManagerBase::checkCache() {
  StorageConfigHub* entry = getCache();
  if (!entry) return;
  const std::int32_t group = entry->UserGroup();
  // The group may come from level 1 or from the module itself; the pin is dropped when neither has
  // it.
  if (ConfigHubManager::Instance()->CacheExist(Guid(), group) || HasGroup(group)) return;
  clearCache("the group(" + std::to_string(group) + ") is not available, remove it.");
}

std::string ConfigManagerBase::ModuleText() {
  const std::int32_t remote = ConfigHubManager::Instance()->GetGroupIdSpecified(Guid());
  StorageConfigHub* entry = getCache();
  std::string left;
  if (entry) {
    // The time left is in milliseconds: created at 1000 with a duration of 500, it shows 300 at
    // 1200.
    left = " left<" + (entry->Duration() < 1 ? std::string("permanent")
                                             : std::to_string(entry->CreateTime() + entry->Duration() -
                                                              ConfigHubUtil::NowMs())) +
           ">";
  }
  const MetaData meta = Meta.value_or(MetaData{});
  return "[" + Guid() + " - version<i(" + std::to_string(meta.VersionIOS) + ")/a(" +
         std::to_string(meta.VersionAndroid) + ")> group<current(" + std::to_string(meta.GroupId) + ")/remote(" +
         std::to_string(remote) + ")/cache(" + std::to_string(entry ? entry->UserGroup() : -1) + ")>" + left + "]";
}

std::string ConfigManagerBase::CacheL2Text() {
  StorageCommon* common = CommonRecord();
  if (!common || !common->ConfigHub.ContainsKey(Guid())) return "cache:[null]";
  // ModuleText checks the pin again, so one that has just expired is removed there and shows as
  // cache(-1).
  return "cache:" + ModuleText();
}

}  // namespace Corvane::ConfigHub
