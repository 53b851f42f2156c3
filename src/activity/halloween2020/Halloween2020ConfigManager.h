#pragma once
// The Halloween 2020 event's own sheets of its server configuration text:
// the settings row, the level bundles, the coins per track level, the track's
// rewards, the chests and their random groups, and named constants. Settings
// keys are matched without regard to case (the row also feeds the shared
// event row). Main thread only.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/easter2020/EventMapLevelConfig.h"
#include "activity/level/LevelEventTrackRows.h"
#include "activity/seasonal/SeasonalHubConfig.h"
#include "activity/seasonal/SeasonalTrackHubModelSheets.h"
#include "config/ConfigRecord.h"

namespace Corvane {

namespace Config {
class WorldConfig;
}
class MapConfigSet;

class Halloween2020Config : public SeasonalHubConfigRow<Halloween2020Config> {};

class Halloween2020TokenBundleConfig : public LevelEventTokenBundleRow<Halloween2020TokenBundleConfig> {};

class Halloween2020LevelUpCoinsConfig : public LevelEventLevelUpCoinsRow<Halloween2020LevelUpCoinsConfig> {};

// A track level's rewards: an item id, or -c for chest c.
class Halloween2020RewardsConfig : public Config::ConfigRecord<Halloween2020RewardsConfig> {
 public:
  Config::Column<int> level{this, "level"};
  Config::Column<int> freeReward{this, "freeReward"};
  Config::Column<int> freeRewardCount{this, "freeRewardCount"};
  Config::Column<int> goldenReward{this, "goldenReward"};
  Config::Column<int> goldenRewardCount{this, "goldenRewardCount"};
};

class Halloween2020ChestsConfig : public LevelEventChestRow<Halloween2020ChestsConfig> {};

class Halloween2020ChestRandomConfig : public LevelEventChestRandomRow<Halloween2020ChestRandomConfig> {};

class Halloween2020ConstsConfig : public LevelEventConstRow<Halloween2020ConstsConfig> {};

// A level's pass bonus as the event family declares it; this event reads no
// sheet into it.
class Halloween2020LevelPassBonusConfig : public SeasonalLevelPassBonusRow<Halloween2020LevelPassBonusConfig> {};

// The single instance is made on first use (ActivityBaseConfigManager).
class Halloween2020ConfigManager
    : public ActivityBaseConfigManager<Halloween2020ConfigManager>,
      public SeasonalTrackHubSheets<Halloween2020Config, Halloween2020TokenBundleConfig,
                                    Halloween2020LevelUpCoinsConfig, Halloween2020RewardsConfig,
                                    Halloween2020ChestsConfig, Halloween2020ChestRandomConfig,
                                    Halloween2020ConstsConfig> {
 public:
  template <class T>
  using Rows = Config::Rows<T>;

  // Reads the sheets; false (logged) for blank or unreadable text, which keeps
  // the lists it had. "levelupcoins" and "rewards" come sorted by level.
  // Without an "activityconfig" row `activity` becomes none.
  bool Initialize(const std::string& json);

  // The sheets are SeasonalTrackHubSheets'.

  // Every list read by Initialize, by record kind (each a Rows<T>).
  std::map<std::type_index, std::any> m_configs;

  // The first record of kind T that `match` accepts; null when the kind has
  // no list, the list is empty or no test is given.
  template <class T>
  std::shared_ptr<T> Find(const std::function<bool(const T&)>& match) const {
    if (!match) return nullptr;
    return SeasonalTrackHubSheets::Find<T>(match);
  }
};

// The shipped configuration of the event's world 99: the world rows, one map
// configuration set per map of that world (the event's own map 97 keeps the
// set read with its levels from "Configs/Map97ActivityConfig/mapconfigs"),
// and the bundles the event's map and levels need. Loads once per process
// through EventMapLevelConfig::EnsureWorldMaps; a missing or unreadable world
// file is logged as "Load world 99 config error!" and leaves the manager
// unloaded, so the next call tries again. The lookups answer from the world
// file's tables (kUnlisted).
class Halloween2020LevelConfigManager {
 public:
  static constexpr int ActivityWorldId = 99;
  static constexpr int ActivityMapId = 97;
  static constexpr const char* AvatarName = "ghost";
  // Of what the world file does not list, only the event's map answers.
  static constexpr auto kUnlisted = EventMapLevelConfig::Unlisted::kOwnMapSet;

  static Halloween2020LevelConfigManager& Instance();

  void InitConfigs();
  bool IsLoaded() const { return levels_.WorldMapsRead(); }
  // "ui/map97.ab", "audios/bgm/bgm_map97.ab", "spriteatlas/map97gameatlas.ab".
  std::vector<std::string> AllResInMap() const;
  // The level scene's bundles: the music is the family's shared "bgm_easter".
  std::vector<std::string> AllResInGameScene() const;

  std::shared_ptr<const MapConfigSet> MapConfigSetOf(int mapId) const { return levels_.MapConfigSetOf(mapId); }
  std::shared_ptr<Config::WorldConfig> WorldConfigOf(int worldId) const { return levels_.WorldConfigOf(worldId); }
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int worldId, int mapId) const {
    return levels_.WorldMapConfigOf(worldId, mapId);
  }
  // The event map's levels, timelines and upgrade rows.
  EventMapLevelConfig& Levels() { return levels_; }

  // The world file's tables, as the shared world reading keeps them.
  const std::map<int, std::shared_ptr<MapConfigSet>>& MapConfigDict() const { return levels_.WorldMapSets(); }
  const std::map<int, std::shared_ptr<Config::WorldConfig>>& WorldConfigDict() const {
    return levels_.WorldConfigs();
  }

 private:
  Halloween2020LevelConfigManager();
  EventMapLevelConfig levels_;
};

}  // namespace Corvane
