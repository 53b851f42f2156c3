#include "config/RemoteLevelConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "app/Singleton.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"

namespace Corvane::ConfigHub::level {
namespace {

using Json = nlohmann::json;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const Json* Member(const Json& object, std::string_view name) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameName(it.key(), name)) return &it.value();
  return nullptr;
}

// A list member of a file, read ignoring case; throws when it is no list.
template <class R>
std::vector<R> ReadList(const Json& list, std::string_view name) {
  auto rows = Config::ReadRecords<R>(&list, name, true);
  if (!rows) throw std::invalid_argument(std::string(name) + " is not a list");
  return std::move(*rows);
}

std::string LocalText() {
  auto text = engine::Resources::LoadText(levelConfigManager::kLocalFile);
  return text ? *text : std::string();
}

}  // namespace

levelConfigManager& levelConfigManager::Instance() { return Singleton<levelConfigManager>::Instance(); }

bool levelConfigManager::CheckTable(std::string_view text) {
  Json doc = Json::parse(text, nullptr, false);
  return doc.is_object() && Member(doc, "mapconfig");
}

bool levelConfigManager::TryParseJsonData(std::string_view text) {
  if (text.empty()) return false;
  try {
    Json doc = Json::parse(text);
    if (!doc.is_object()) return false;
    const Json* list = Member(doc, "mapconfig");
    if (!list) return false;
    mapConfigList = ReadList<MapConfig>(*list, "mapconfig");
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Error when parse json:") + e.what());
    return false;
  }
}

std::optional<std::vector<Rules>> levelConfigManager::ReadRules(std::string_view text) {
  Json doc = Json::parse(text);
  const Json* list = doc.is_object() ? Member(doc, "rules") : nullptr;
  if (!list) throw std::invalid_argument("no rules");
  return ReadList<Rules>(*list, "rules");
}

MetaData levelConfigManager::GetRMSpecialDataDefault(std::string_view text) {
  try {
    auto rules = ReadRules(text);
    if (!rules || rules->empty()) throw std::invalid_argument("the rules are empty");
    std::stable_sort(rules->begin(), rules->end(), [](const Rules& a, const Rules& b) { return a.GroupId() < b.GroupId(); });
    _localRules = std::move(*rules);
    return {VersionMinIOS(), VersionMinAndroid(), _localRules.front().GroupId()};
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Error when GetRMSpecialDataDefault:") + e.what());
    return {VersionMinIOS(), VersionMinAndroid(), 0};
  }
}

MetaData levelConfigManager::GetMetaDataDefault() {
  if (!_localRules.empty()) return {VersionMinIOS(), VersionMinAndroid(), _localRules.front().GroupId()};
  const std::string text = LocalText();
  if (text.empty()) {
    engine::Debug::LogError("Load Configs/UserGroup/level error!");
    return {VersionMinIOS(), VersionMinAndroid(), 0};
  }
  return GetRMSpecialDataDefault(text);
}

bool levelConfigManager::HasGroup(std::int32_t groupId) {
  if (!rulesList || rulesList->empty()) {
    const std::string text = LocalText();
    if (text.empty()) {
      engine::Debug::LogError("Load Configs/UserGroup/level error!");
      return false;
    }
    try {
      rulesList = ReadRules(text);
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("Error when parse json:") + e.what());
      return false;
    }
  }
  return std::any_of(rulesList->begin(), rulesList->end(), [&](const Rules& r) { return r.GroupId() == groupId; });
}

void levelConfigManager::InitConfig(const std::optional<MetaData>& metaData, const std::string& jsonData) {
  // Parsed into a copy first, so a failed load keeps the records in use.
  auto previous = mapConfigList;
  if (metaData && TryParseJsonData(jsonData)) {
    IsRemote = true;
    Meta = metaData;
  } else {
    const std::string text = LocalText();
    if (!TryParseJsonData(text)) {
      mapConfigList = std::move(previous);
      engine::Debug::LogError("Load Configs/UserGroup/level error!");
      return;
    }
    IsRemote = false;
    auto pinned = GetMetaDataCached();
    Meta = pinned ? *pinned : GetRMSpecialDataDefault(text);
  }
  IsLoaded = true;
  ConfigHubUtil::L("InitConfig:" + ModuleText());
}

const std::optional<std::vector<MapConfig>>& levelConfigManager::GetConfig(CacheOperate cacheOp,
                                                                           std::int64_t cacheDuration) {
  if (!IsLoaded) ConfigHubManager::Instance()->LoadConfig(Guid());
  processCache(cacheOp, cacheDuration);
  return mapConfigList;
}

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
  if (table == groups.end() || *index < 0 || static_cast<std::size_t>(*index) >= table->second.size()) return row;
  for (const auto& candidate : table->second[static_cast<std::size_t>(*index)]) {
    if (!candidate || candidate->LevelId() != row->LevelId()) continue;
    auto swapped = std::make_shared<Config::CopyConfig>(*candidate);
    swapped->SetIdx(row->Idx(), row->GlobalIdx());
    return swapped;
  }
  return row;
}

}  // namespace Corvane::ConfigHub::level
