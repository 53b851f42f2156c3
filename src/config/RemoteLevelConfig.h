#pragma once
// The level module of the config hub ("config_level"): per user group, which
// level-group variant each map uses. Its data is a JSON object whose
// "mapconfig" lists MapConfig records; the local file "Configs/UserGroup/level"
// also lists the groups' "rules". Member names match without regard to case.
//
// GetConfig with UseCache pins the group of the data in use the first time;
// with UpdateCache it moves the pin to the group the server last named and
// reloads. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "config/ConfigHubManager.h"
#include "config/ConfigRecord.h"
#include "config/UserGroupRules.h"

namespace Corvane::Config {
class CopyConfig;
}

namespace Corvane::ConfigHub::level {

class MapConfig : public Config::ConfigRecord<MapConfig> {
 public:
  Config::Column<std::int32_t> Id{this, "Id"};
  Config::Column<std::int32_t> UserGroup{this, "UserGroup"};
  Config::Column<std::vector<std::int32_t>> MapLevelConfigMapIDs{this, "MapLevelConfigMapIDs"};
  // Paired by position with MapLevelConfigMapIDs: the level-group index of that map.
  Config::Column<std::vector<std::int32_t>> MapLevelConfigMapLevelIndexs{this, "MapLevelConfigMapLevelIndexs"};
};

// The local file's user groups.
using Rules = ConfigHub::Rules;

class levelConfigManager : public ConfigManagerBase {
 public:
  static constexpr const char* kLocalFile = "Configs/UserGroup/level";

  static levelConfigManager& Instance();

  std::string Guid() const override { return "config_level"; }
  std::int32_t VersionMinIOS() const override { return 87; }
  std::int32_t VersionMinAndroid() const override { return 81; }
  std::vector<std::string> SubModules() const override { return {"MapConfig"}; }
  // Whether a parsed JSON object has "mapconfig".
  bool CheckTable(const nlohmann::json& table) const override;
  bool HasGroup(std::int32_t groupId) override;
  void InitConfig(const std::optional<MetaData>& metaData, const std::string& jsonData) override;
  MetaData GetMetaDataDefault() override;

  // The records in use after the pin operation; none before any load succeeded.
  const std::optional<std::vector<MapConfig>>& GetConfig(CacheOperate cacheOp, std::int64_t cacheDuration);

  const std::optional<std::vector<MapConfig>>& MapConfigList() const { return mapConfigList; }
  // The first record's level-group index for a map, when the record lists it.
  std::optional<std::int32_t> LevelGroupIndexFor(std::int32_t mapId) const;

 private:
  bool TryParseJsonData(std::string_view text);
  MetaData GetRMSpecialDataDefault(std::string_view text);

  std::optional<std::vector<MapConfig>> mapConfigList;
  UserGroupRules groups{kLocalFile};
};

// The level row to show or play for `row`: the row of the same level in the
// level group that the level module gives the row's map, carrying the index
// and global index of the row it replaces; `row` itself in every other case.
// Applies the UseCache pin (first use pins the group).
std::shared_ptr<Config::CopyConfig> CheckUserGroupConfig(const std::shared_ptr<Config::CopyConfig>& row);

}  // namespace Corvane::ConfigHub::level
