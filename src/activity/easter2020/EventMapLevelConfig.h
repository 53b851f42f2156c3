#pragma once
// The shipped configuration of a level event's own map: its event levels,
// customer timelines, upgrade levels and milestones from
// "Configs/Map{map}ActivityConfig/mapconfigs", the map's configuration set
// ("Configs/Map{map}Config/mapconfigs") and its world row from
// "Configs/World{world}Config/world". It is also the level source the level
// hooks build the event's levels from. One instance per event (Easter on map
// 98, world 99). A missing file is logged and keeps what the tables held.
// Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/level/ActivityLevelConfigManager.h"
#include "activity/level/ActivityLevelEvent.h"

namespace Corvane {

class ActivityMilestoneConfig;

class EventMapLevelConfig : public IActivityLevelSource {
 public:
  // What the map and world lookups answer for what the world file does not
  // list (or before it was read).
  enum class Unlisted {
    // The event's own map set, world row and world-map row (InitConfigs'
    // rows); the event's own map answers with its own set first.
    kOwnRows,
    // Only the event's own map set; the world file's set comes first.
    kOwnMapSet,
  };

  // `logName` starts the error lines; `bgmBundle` is the event levels' music bundle.
  EventMapLevelConfig(std::string logName, int worldId, int mapId, std::string bgmBundle,
                      Unlisted unlisted = Unlisted::kOwnRows);
  ~EventMapLevelConfig() override;

  void InitConfigs();
  // The map's levels when they are not read yet, then the world's maps until
  // they read once (InitWorldMaps); whether they have.
  bool EnsureWorldMaps();
  bool WorldMapsRead() const { return worldMapsRead_; }
  // Reads the world file's worlds (each with its map rows, by map id) and
  // gives every map of them a configuration set of its own, so that
  // MapConfigSetOf and WorldConfigOf answer for each of them. An empty, missing
  // or unreadable file is logged as "Load world {world} config error!", leaves
  // both tables as they were and gives false; a repeated map or world id keeps
  // its first row (logged).
  bool InitWorldMaps();
  const std::map<int, std::shared_ptr<MapConfigSet>>& WorldMapSets() const { return worldSets_; }
  const std::map<int, std::shared_ptr<Config::WorldConfig>>& WorldConfigs() const { return worlds_; }

  int WorldId() const { return worldId_; }
  int MapId() const { return mapId_; }
  std::string MapFilePath() const;
  std::string WorldFilePath() const { return WorldFilePathOf(worldId_); }
  static std::string WorldFilePathOf(int worldId);

  const ActivityLevelConfigManager& Levels() const { return levels_; }
  // The first event level row; null when there is none.
  std::shared_ptr<ActivityLevelConfig> GetLevelConfig() const;
  std::shared_ptr<ActivityMilestoneConfig> GetMilestoneConfigByMilestoneId(int milestoneId) const;
  std::shared_ptr<Config::WorldConfig> GetWorldConfig() const { return world_; }
  const std::shared_ptr<MapConfigSet>& MapConfigs() const { return mapSet_; }
  // Reads the world file's world row and the world's row of `mapId` (else its
  // first); false (logged as "<logName> <path> error!") when the file is
  // missing or unreadable, which leaves both as they were.
  static bool LoadWorldRows(const std::string& logName, int worldId, int mapId,
                            std::shared_ptr<Config::WorldConfig>& world,
                            std::shared_ptr<Config::WorldMapConfig>& worldMap);
  // The map's three bundles: its layouts, the event levels' music and its level atlas.
  std::vector<std::string> Bundles() const;
  // The same with the map's own music ("audios/bgm/bgm_map{map}.ab").
  std::vector<std::string> MapBundles() const;

  // A map's configuration set, a world's row and a world's row of a map:
  // the world file's, else what `Unlisted` says; none for the rest.
  std::shared_ptr<const MapConfigSet> MapConfigSetOf(int mapId) const;
  std::shared_ptr<Config::WorldConfig> WorldConfigOf(int worldId) const;
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int worldId, int mapId) const;

  // ---- IActivityLevelSource ----
  std::shared_ptr<const MapConfigSet> MapConfigSetOf(int mapId) override;
  std::shared_ptr<Config::WorldConfig> WorldConfigOf(int worldId) override;
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int worldId, int mapId) override;
  std::vector<std::shared_ptr<ActivityLevelConfig>> ActivityLevelConfigs() override;
  std::shared_ptr<Config::TimelineConfig> GetTimeLineConfigByActivityLevelId(int activityLevelId) override;
  std::optional<std::map<std::string, int>> GetUpgradeConfigByActivityLevelId(int activityLevelId) override;
  bool IsLevelInConfig(int activityLevelId) override { return levels_.IsLevelInConfig(activityLevelId); }
  std::optional<std::vector<std::string>> AllResInGameScene() override { return Bundles(); }
  std::optional<std::vector<std::string>> AllResInMap() override { return Bundles(); }

 private:
  std::string logName_;
  int worldId_;
  int mapId_;
  std::string bgmBundle_;
  Unlisted unlisted_;
  bool worldMapsRead_ = false;
  ActivityLevelConfigManager levels_;
  std::shared_ptr<MapConfigSet> mapSet_;
  std::map<int, std::shared_ptr<MapConfigSet>> worldSets_;  // every map of the world, by map id
  std::map<int, std::shared_ptr<Config::WorldConfig>> worlds_;  // the world file's worlds, by world id
  std::shared_ptr<Config::WorldConfig> world_;
  std::shared_ptr<Config::WorldMapConfig> worldMap_;
};

}  // namespace Corvane
