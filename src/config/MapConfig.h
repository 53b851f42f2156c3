#pragma once
// The configuration sets of the restaurants ("maps").
//
// A `MapConfigSet` holds one map's tables, loaded in two halves: the
// "minimum demand" file (levels, foods, plates, spots, unlock areas,
// upgrades, devices) at once, and the "other" file (decorations, food
// groups, timelines, formulas) the first time one of its tables is read.
// Event maps load one full file instead. `MapConfigManager` creates a set
// for every map of every world at the first load and numbers each world's
// levels into rounds of three across its maps. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/MapTables.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace Corvane::Config {
class WorldConfig;
}

namespace Corvane {

class MapConfigSet {
 public:
  static std::string MinimumDemandPath(int mapId);
  static std::string OtherPath(int mapId);
  static std::string FullPath(int mapId);

  int MapId() const { return mapId_; }
  bool IsOtherConfigInited() const { return mapId_ > 0; }

  void InitMinimumDemandConfigs(int mapId);
  void InitOtherConfigs(int mapId, bool deserializeObject);
  // The full file; an empty path means FullPath(mapId).
  void InitConfigs(int mapId, const std::string& configPath = {});

  // The other half's tables, loaded on first read (and again while missing).
  const Config::Table<Config::FormulaConfig>& FormulaConfigs();
  const Config::Table<Config::DecorationConfig>& DecorationConfigs();
  const Config::Table<Config::TimelineConfig>& TimelineConfigs();
  const Config::Table<FoodGroupConfig>& FoodGroupConfigs();

  std::shared_ptr<Config::FoodConfig> GetFoodConfigByFoodId(int foodId) const;
  // The first row of the level (the dictionary keeps the last).
  std::shared_ptr<Config::CopyConfig> GetCopyConfig(int levelId) const;
  Config::Rows<Config::CookRegionConfig> GetAreaConfigs(int areaId) const;
  std::shared_ptr<Config::TimelineConfig> GetTimeLineConfigByLvId(int lvId);
  std::shared_ptr<Config::UnlockRegionConfig> GetUnlockRegionConfigByAreaId(int areaId) const;
  std::shared_ptr<Config::FormulaConfig> GetFormulaConfigById(int id);
  Config::Rows<Config::FoodConfig> GetChildrenFoodConfigs() const;
  Config::Rows<Config::FoodConfig> GetParentFoodConfigsByChildId(int foodId) const;
  Config::Rows<Config::UpgradeConfig> GetUpgradeConfigs(int id) const;

  // A copy with new records throughout (a level plays on one).
  MapConfigSet DeepCopy() const;

  Config::Table<Config::CopyConfig> CopyConfigs;
  std::map<int, std::shared_ptr<Config::CopyConfig>> CopyConfigDic;
  Config::Table<Config::FoodConfig> FoodConfigs;
  Config::Table<Config::PlateRegionConfig> PlateRegionConfigs;
  Config::Table<Config::FoodRegionConfig> FoodRegionConfigs;
  Config::Table<Config::CookRegionConfig> CookRegionConfigs;
  std::map<int, std::shared_ptr<Config::UnlockRegionConfig>> UnlockRegionConfigDic;
  Config::Table<Config::UpgradeConfig> UpgradeConfigs;
  std::optional<std::vector<UpgradeExpectationConfig>> UpgradeExpectationConfigs;

 private:
  void ReadLevels(const Config::Json& file);
  void ReadUnlockRegions(const Config::Json& file);
  // Merges the rows of one device area and derives the device's ingredients.
  void ParseCookRegionConfigs(Config::Table<Config::CookRegionConfig> rows);
  void EnsureOther(bool missing);

  int mapId_ = 0;
  Config::Table<Config::FormulaConfig> _formulaConfigs;
  Config::Table<Config::DecorationConfig> _decorationConfigs;
  Config::Table<Config::TimelineConfig> _timelineConfigs;
  Config::Table<FoodGroupConfig> _foodGroupConfigs;
};

class MapConfigManager : public Manager<MapConfigManager> {
 public:
  static constexpr const char* kLevelGroupPath = "Configs/MapConfigHub/levelgroupconfig";

  // The level groups of the step-wise load.
  static constexpr const char* kStepLevelGroupPath = "Configs/levelgroupconfig";

  // Creates the sets of every map of every world (see the header comment);
  // `clearAll` drops the existing sets first.
  void InitConfigs(int worldId, bool clearAll);
  // The same spread over frames, one world a frame, for a host's routine. It
  // reads the level groups from kStepLevelGroupPath (without them it loads no
  // set) and neither reads nor sets loadedMapLevelGroup.
  engine::Routine E_InitConfigs(int worldId, bool clearAll);

  const std::vector<std::shared_ptr<MapConfigSet>>& MapConfigSets() const { return _MapConfigSets; }
  const std::map<int, std::shared_ptr<MapConfigSet>>& MapConfigDict() const { return _MapConfigDict; }
  std::shared_ptr<MapConfigSet> GetMapConfigSet(int mapId) const;

  std::map<int, std::shared_ptr<Config::MapLevelGroupConfig>> MapLevelGroupConfigNamesDic;
  std::map<int, std::vector<Config::Rows<Config::CopyConfig>>> MapLevelGroupConfigDic;
  bool loadedMapLevelGroup = false;

 private:
  void LoadLevelGroups();
  // Reads a level-group file into MapLevelGroupConfigNamesDic; false (logged)
  // when it is missing, empty or does not parse.
  bool ReadLevelGroups(const char* path);
  void ClearSets();
  // The sets of one world's maps that are not loaded yet, its levels numbered in rounds.
  void LoadWorldSets(const Config::WorldConfig& world, int worldId);
  std::vector<std::shared_ptr<MapConfigSet>> _MapConfigSets;
  std::map<int, std::shared_ptr<MapConfigSet>> _MapConfigDict;
};

class NPCConfigManager : public Manager<NPCConfigManager> {
 public:
  static constexpr const char* kPath = "Configs/NPCConfig/npc";
  void InitConfigs();
  const std::map<std::string, std::vector<Config::ActionConfig>>& NPCActionConfigsMap() const {
    return _NPCActionConfigsMap;
  }

 private:
  std::map<std::string, std::vector<Config::ActionConfig>> _NPCActionConfigsMap;
};

}  // namespace Corvane
