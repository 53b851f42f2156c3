/*
 * Supplies the level-group variant for a map from remote data or, failing that, from the local
 * file. InitConfig() fills the record list and the metadata, GetConfig() makes sure a load was
 * tried and applies the pin, and LevelGroupIndexFor() reads the list as it stands.
 * CheckUserGroupConfig() joins these steps to replace a single level row, so other code need not
 * know about groups.
 */
#include "config/RemoteLevelConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "sdk/GameLog.h"

namespace Corvane::ConfigHub::level {
namespace {

using Json = nlohmann::json;

// A list member of a file, read ignoring case; throws when it is no list.
template <class R>
std::vector<R> ReadList(const Json& list, std::string_view name) {
  auto rows = Config::ReadRecords<R>(&list, name, true);
  if (!rows) throw std::invalid_argument(std::string(name) + " is not a list");
  return std::move(*rows);
}

}  // namespace

levelConfigManager& levelConfigManager::Instance() { return Singleton<levelConfigManager>::Instance(); }

bool levelConfigManager::CheckTable(const Json& table) const {
  // The type is tested first, so the member lookup only sees an object.
  return table.is_object() && MemberIgnoringCase(table, "mapconfig");
}

bool levelConfigManager::TryParseJsonData(std::string_view text) {
  if (text.empty()) return false;
  try {
    Json doc = Json::parse(text);
    if (!CheckTable(doc)) return false;
    const Json* list = MemberIgnoringCase(doc, "mapconfig");
    // The assignment happens after the whole list was read; a throw in ReadList leaves the old
    // records in place.
    mapConfigList = ReadList<MapConfig>(*list, "mapconfig");
    return true;
  } catch (const std::exception& e) {
    CorvaneKit::GameLog::LogError(std::string("Error when parse json:") + e.what());
    return false;
  }
}

MetaData levelConfigManager::GetRMSpecialDataDefault(std::string_view text) {
  return groups.DefaultMetaData(text, VersionMinIOS(), VersionMinAndroid());
}

MetaData levelConfigManager::GetMetaDataDefault() {
  return groups.DefaultMetaData(VersionMinIOS(), VersionMinAndroid());
}

bool levelConfigManager::HasGroup(std::int32_t groupId) { return groups.HasGroup(groupId); }

void levelConfigManager::InitConfig(const std::optional<MetaData>& metaData, const std::string& jsonData) {
  // Parsed into a copy first, so a failed load keeps the records in use.
  auto previous = mapConfigList;
  // Remote data is used only with its metadata; without it, or when the text cannot be read, the
  // local file takes over.
  if (metaData && TryParseJsonData(jsonData)) {
    IsRemote = true;
    Meta = metaData;
  } else {
    const std::string text = groups.LocalText();
    if (!TryParseJsonData(text)) {
      // IsLoaded is not touched on this path, so after a failed first load the next GetConfig()
      // tries again.
      mapConfigList = std::move(previous);
      CorvaneKit::GameLog::LogError(groups.LoadError());
      return;
    }
    IsRemote = false;
    auto pinned = GetMetaDataCached();
    // A pinned group takes precedence over the default derived from the local text.
    Meta = pinned ? *pinned : GetRMSpecialDataDefault(text);
  }
  IsLoaded = true;
  ConfigHubUtil::L("InitConfig:" + ModuleText());
}

const std::optional<std::vector<MapConfig>>& levelConfigManager::GetConfig(CacheOperate cacheOp,
                                                                           std::int64_t cacheDuration) {
  if (!IsLoaded) ConfigHubManager::Instance()->LoadConfig(Guid());
  // Runs before the list is returned because it may reload it. The result refers to the member
  // itself, so a later load changes what the caller sees.
  processCache(cacheOp, cacheDuration);
  return mapConfigList;
}

// Only the first record counts. With map IDs {3, 7} and indexes {0, 2}, map 7 is at position 1 and
// gives 2; if the indexes were just {0}, position 1 would be out of range and nothing is returned.
std::optional<std::int32_t> levelConfigManager::LevelGroupIndexFor(std::int32_t mapId) const {
  if (!mapConfigList || mapConfigList->empty()) return std::nullopt;
  const MapConfig& first = mapConfigList->front();
  const auto& ids = first.MapLevelConfigMapIDs();
  const auto& indexes = first.MapLevelConfigMapLevelIndexs();
  auto it = std::find(ids.begin(), ids.end(), mapId);
  if (it == ids.end()) return std::nullopt;
  const auto position = static_cast<std::size_t>(it - ids.begin());
  if (position >= indexes.size()) return std::nullopt;
  return indexes[position];
}

std::shared_ptr<Config::CopyConfig> CheckUserGroupConfig(const std::shared_ptr<Config::CopyConfig>& row) {
  if (!row) return row;
  const auto& list = levelConfigManager::Instance().GetConfig(CacheOperate::UseCache, -1);
  if (!list || list->empty()) return row;
  const int mapId = row->RestaurantId();
  if (mapId == 0) return row;
  const auto index = levelConfigManager::Instance().LevelGroupIndexFor(mapId);
  if (!index) return row;
  const auto& groups = MapConfigManager::Instance()->MapLevelGroupConfigDic;
  auto table = groups.find(mapId);
  // The sign is tested before the cast, as -1 would turn into a huge size_t.
  if (table == groups.end() || *index < 0 || static_cast<std::size_t>(*index) >= table->second.size()) return row;
  for (const auto& candidate : table->second[static_cast<std::size_t>(*index)]) {
    if (!candidate || candidate->LevelId() != row->LevelId()) continue;
    // Changed on a copy, because the candidate belongs to the shared group table and must keep its
    // own indexes.
    auto swapped = std::make_shared<Config::CopyConfig>(*candidate);
    swapped->SetIdx(row->Idx(), row->GlobalIdx());
    return swapped;
  }
  return row;
}

}  // namespace Corvane::ConfigHub::level
