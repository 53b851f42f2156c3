/*
 * Loads one event map's level tables, map set and world rows, and later the whole world file, then
 * answers lookups by id from them. InitConfigs fills the event's own tables and InitWorldMaps
 * fills the per-world maps; EnsureWorldMaps runs them in that order, because the second reuses the
 * map set made by the first. The lookups read only what is already in memory and return null, or
 * the event's own rows where the Unlisted mode allows it. Rows and sets are handed out as shared
 * pointers, so a caller can keep one across a later reload.
 */
#include "activity/easter2020/EventMapLevelConfig.h"

#include <utility>

#include "activity/level/ActivityLevelConfig.h"
#include "config/ConfigRecord.h"
#include "config/ConfigText.h"
#include "config/MapConfig.h"
#include "config/ReplaceLocalConfigManager.h"
#include "config/WorldConfig.h"
#include "engine/Log.h"

namespace Corvane {

// Only stores its arguments. Nothing is read from disk until InitConfigs or EnsureWorldMaps is
// called, so before that the lookups find nothing.
EventMapLevelConfig::EventMapLevelConfig(std::string logName, int worldId, int mapId, std::string bgmBundle,
                                         Unlisted unlisted)
    : logName_(std::move(logName)),
      worldId_(worldId),
      mapId_(mapId),
      bgmBundle_(std::move(bgmBundle)),
      unlisted_(unlisted) {}

EventMapLevelConfig::~EventMapLevelConfig() = default;

// For map 98 this gives "Configs/Map98ActivityConfig/mapconfigs".
std::string EventMapLevelConfig::MapFilePath() const {
  return "Configs/Map" + std::to_string(mapId_) + "ActivityConfig/mapconfigs";
}

std::string EventMapLevelConfig::WorldFilePathOf(int worldId) {
  return "Configs/World" + std::to_string(worldId) + "Config/world";
}

void EventMapLevelConfig::InitConfigs() {
  std::optional<std::string> mapText = Config::LoadConfigResource(MapFilePath());
  if (!mapText || mapText->empty()) {
    engine::Debug::LogError(logName_ + " " + MapFilePath() + " error!");
    return;
  }
  // A text the level tables reject ends the read here, before the map set and world rows are
  // touched. On a first read mapSet_ then stays null, which makes EnsureWorldMaps try again.
  if (!levels_.InitConfigs(*mapText)) return;
  // With a null callback and exceptions off, a malformed text yields a discarded value instead of
  // throwing.
  const Config::Json mapFile = Config::Json::parse(*mapText, nullptr, false);
  if (auto i18n = Config::ReadTable<Config::AddedI18nConfig>(mapFile, "i18n"))
    ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*i18n);

  // The new set is filled before it replaces mapSet_, so holders of the previous set keep it
  // unchanged.
  auto set = std::make_shared<MapConfigSet>();
  set->InitConfigs(mapId_);
  mapSet_ = std::move(set);

  // The result is not needed: LoadWorldRows logs its own failures and then leaves both rows as
  // they were.
  LoadWorldRows(logName_, worldId_, mapId_, world_, worldMap_);
}

// A non-null mapSet_ marks the levels as read. Both steps are repeated on each call until they
// succeed, and after that a call costs two checks.
bool EventMapLevelConfig::EnsureWorldMaps() {
  if (!mapSet_) InitConfigs();
  if (!worldMapsRead_) worldMapsRead_ = InitWorldMaps();
  return worldMapsRead_;
}

bool EventMapLevelConfig::InitWorldMaps() {
  std::optional<std::string> text = Config::LoadConfigResource(WorldFilePath());
  // A missing text becomes a null value and a malformed one a discarded value; neither is an
  // object, so the check below catches both.
  const Config::Json file = text ? Config::Json::parse(*text, nullptr, false) : Config::Json();
  if (!text || text->empty() || !file.is_object()) {
    engine::Debug::LogError("Load world " + std::to_string(worldId_) + " config error!");
    return false;
  }
  // Built in locals and moved into the members at the end, so the early return above leaves the
  // old tables whole. `sets` spans all worlds, so a map id already seen under one world is also
  // skipped under a later one.
  std::map<int, std::shared_ptr<MapConfigSet>> sets;
  std::map<int, std::shared_ptr<Config::WorldConfig>> worlds;
  auto rows = Config::ReadSharedTable<Config::WorldConfig>(file, "worlds");
  for (const auto& world : rows ? *rows : Config::Rows<Config::WorldConfig>{}) {
    if (!world) continue;
    if (worlds.count(world->WorldId())) {
      engine::Debug::LogError(logName_ + ": world " + std::to_string(world->WorldId()) + " is listed twice");
      continue;
    }
    // Each world's map rows sit in a table named after its id: world 99 reads "world99". A missing
    // table gives the world no maps and is not an error.
    auto maps = Config::ReadSharedTable<Config::WorldMapConfig>(file, "world" + std::to_string(world->WorldId()));
    world->MapConfigs = maps ? std::move(*maps) : Config::Rows<Config::WorldMapConfig>{};
    for (const auto& row : world->MapConfigs) {
      if (!row) continue;
      if (sets.count(row->MapId())) {
        engine::Debug::LogError(logName_ + ": map " + std::to_string(row->MapId()) + " is listed twice");
        continue;
      }
      world->MapConfigMap[row->MapId()] = row;
      // The event's own map keeps the set read with its levels.
      if (row->MapId() == mapId_ && mapSet_) {
        // Sharing the pointer avoids a second read and makes both lookup paths return the same
        // object for the event's map.
        sets[row->MapId()] = mapSet_;
        continue;
      }
      auto set = std::make_shared<MapConfigSet>();
      set->InitConfigs(row->MapId());
      sets[row->MapId()] = std::move(set);
    }
    worlds[world->WorldId()] = world;
  }
  // Reached for any JSON object, even one without "worlds"; the tables are then replaced by empty
  // ones and the read counts as done.
  worldSets_ = std::move(sets);
  worlds_ = std::move(worlds);
  return true;
}

// Static and writing through its reference parameters, so it also serves callers that hold the
// rows themselves. A table that is absent or empty leaves its own output unchanged, and the result
// is still true.
bool EventMapLevelConfig::LoadWorldRows(const std::string& logName, int worldId, int mapId,
                                        std::shared_ptr<Config::WorldConfig>& world,
                                        std::shared_ptr<Config::WorldMapConfig>& worldMap) {
  const std::string path = WorldFilePathOf(worldId);
  std::optional<std::string> worldText = Config::LoadConfigResource(path);
  if (!worldText || worldText->empty()) {
    engine::Debug::LogError(logName + " " + path + " error!");
    return false;
  }
  const Config::Json worldFile = Config::Json::parse(*worldText, nullptr, false);
  if (!worldFile.is_object()) {
    engine::Debug::LogError(logName + " " + path + " is not a JSON object; the world row stays");
    return false;
  }
  auto worlds = Config::ReadSharedTable<Config::WorldConfig>(worldFile, "worlds");
  auto maps = Config::ReadSharedTable<Config::WorldMapConfig>(worldFile, "world" + std::to_string(worldId));
  if (worlds && !worlds->empty()) world = worlds->front();
  // World 99 holds several event maps: this map's row, else the first.
  if (maps && !maps->empty()) {
    // The first row is the fallback. With rows for maps 97 and 98 and mapId 98, worldMap starts at
    // 97 and ends at 98; with mapId 50 it stays at 97.
    worldMap = maps->front();
    for (const auto& row : *maps)
      if (row && row->MapId() == mapId) worldMap = row;
  }
  return true;
}

std::shared_ptr<ActivityLevelConfig> EventMapLevelConfig::GetLevelConfig() const {
  const auto& rows = levels_.ActivityLevelConfigs();
  return rows.empty() ? nullptr : rows.front();
}

// Scans in table order and returns the first match. An unknown id is logged as an error, so this
// is not meant for probing whether a milestone exists.
std::shared_ptr<ActivityMilestoneConfig> EventMapLevelConfig::GetMilestoneConfigByMilestoneId(int milestoneId) const {
  for (const auto& row : levels_.MilestoneConfigs())
    if (row && row->Id() == milestoneId) return row;
  engine::Debug::LogError("### ActivityMilestoneConfigs Error ###" + std::to_string(milestoneId));
  return nullptr;
}

// For map 98 the list is "ui/map98.ab", the music bundle given to the constructor, and
// "spriteatlas/map98gameatlas.ab".
std::vector<std::string> EventMapLevelConfig::Bundles() const {
  const std::string id = std::to_string(mapId_);
  return {"ui/map" + id + ".ab", bgmBundle_, "spriteatlas/map" + id + "gameatlas.ab"};
}

std::vector<std::string> EventMapLevelConfig::MapBundles() const {
  const std::string id = std::to_string(mapId_);
  return {"ui/map" + id + ".ab", "audios/bgm/bgm_map" + id + ".ab", "spriteatlas/map" + id + "gameatlas.ab"};
}

// The mode decides which source wins for the event's own map. Under kOwnRows mapSet_ is returned
// at once, even when null; under kOwnMapSet the world file's set comes first and mapSet_ is the
// fallback. Any other map is found only in worldSets_.
std::shared_ptr<const MapConfigSet> EventMapLevelConfig::MapConfigSetOf(int mapId) const {
  const bool own = mapId == mapId_;
  if (own && unlisted_ == Unlisted::kOwnRows) return mapSet_;
  const auto it = worldSets_.find(mapId);
  if (it != worldSets_.end()) return it->second;
  return own ? mapSet_ : nullptr;
}

std::shared_ptr<Config::WorldConfig> EventMapLevelConfig::WorldConfigOf(int worldId) const {
  const auto it = worlds_.find(worldId);
  if (it != worlds_.end()) return it->second;
  return worldId == worldId_ && unlisted_ == Unlisted::kOwnRows ? world_ : nullptr;
}

// A world that is listed without the map falls through to the same fallback as an unlisted world,
// so the event's own row can still answer under kOwnRows.
std::shared_ptr<Config::WorldMapConfig> EventMapLevelConfig::WorldMapConfigOf(int worldId, int mapId) const {
  if (const auto it = worlds_.find(worldId); it != worlds_.end() && it->second) {
    const auto map = it->second->MapConfigMap.find(mapId);
    if (map != it->second->MapConfigMap.end()) return map->second;
  }
  return worldId == worldId_ && mapId == mapId_ && unlisted_ == Unlisted::kOwnRows ? worldMap_ : nullptr;
}

// as_const selects the const overload; without it this non-const override would call itself
// without end.
std::shared_ptr<const MapConfigSet> EventMapLevelConfig::MapConfigSetOf(int mapId) {
  return std::as_const(*this).MapConfigSetOf(mapId);
}

std::shared_ptr<Config::WorldConfig> EventMapLevelConfig::WorldConfigOf(int worldId) {
  return std::as_const(*this).WorldConfigOf(worldId);
}

std::shared_ptr<Config::WorldMapConfig> EventMapLevelConfig::WorldMapConfigOf(int worldId, int mapId) {
  return std::as_const(*this).WorldMapConfigOf(worldId, mapId);
}

// Returns a new vector that shares the rows, so changing the list does not affect levels_.
std::vector<std::shared_ptr<ActivityLevelConfig>> EventMapLevelConfig::ActivityLevelConfigs() {
  const auto& rows = levels_.ActivityLevelConfigs();
  return {rows.begin(), rows.end()};
}

std::shared_ptr<Config::TimelineConfig> EventMapLevelConfig::GetTimeLineConfigByActivityLevelId(int activityLevelId) {
  return levels_.GetTimeLineConfigByActivityLevelId(activityLevelId);
}

std::optional<std::map<std::string, int>> EventMapLevelConfig::GetUpgradeConfigByActivityLevelId(int activityLevelId) {
  return levels_.GetUpgradeConfigByActivityLevelId(activityLevelId);
}

}  // namespace Corvane
