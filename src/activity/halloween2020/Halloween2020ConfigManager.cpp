#include "activity/halloween2020/Halloween2020ConfigManager.h"

#include <optional>

#include "config/ConfigText.h"
#include "config/MapConfig.h"
#include "config/WorldConfig.h"
#include "engine/Log.h"

namespace Corvane {


bool Halloween2020ConfigManager::Initialize(const std::string& json) {
  const std::optional<Config::Json> parsed = SeasonalHubSheets::Parse(json, "Halloween2020ConfigManager");
  if (!parsed) return false;
  const Config::Json& root = *parsed;
  ReadTrackSheets(root, false);
  m_configs.clear();
  m_configs[std::type_index(typeid(Halloween2020Config))] = activities;
  m_configs[std::type_index(typeid(Halloween2020TokenBundleConfig))] = tokenBundle;
  m_configs[std::type_index(typeid(Halloween2020LevelUpCoinsConfig))] = levelUpCoins;
  m_configs[std::type_index(typeid(Halloween2020RewardsConfig))] = rewards;
  m_configs[std::type_index(typeid(Halloween2020ChestsConfig))] = chests;
  m_configs[std::type_index(typeid(Halloween2020ChestRandomConfig))] = chestRandom;
  m_configs[std::type_index(typeid(Halloween2020ConstsConfig))] = consts;
  return true;
}

// ---- world 99 ---------------------------------------------------------------------------------

Halloween2020LevelConfigManager::Halloween2020LevelConfigManager()
    : levels_("Halloween2020LevelConfigManager", ActivityWorldId, ActivityMapId, "audios/bgm/bgm_easter.ab") {}

Halloween2020LevelConfigManager& Halloween2020LevelConfigManager::Instance() {
  static Halloween2020LevelConfigManager manager;
  return manager;
}

void Halloween2020LevelConfigManager::InitConfigs() {
  if (_init) return;
  if (!levels_.MapConfigs()) levels_.InitConfigs();
  const std::string id = std::to_string(ActivityWorldId);
  const std::optional<std::string> text = Config::LoadConfigResource("Configs/World" + id + "Config/world");
  const Config::Json file = text ? Config::Json::parse(*text, nullptr, false) : Config::Json();
  if (!text || text->empty() || !file.is_object()) {
    engine::Debug::LogError("Load world " + id + " config error!");
    return;
  }
  std::map<int, std::shared_ptr<MapConfigSet>> maps;
  std::map<int, std::shared_ptr<Config::WorldConfig>> worlds;
  if (auto rows = Config::ReadSharedTable<Config::WorldConfig>(file, "worlds"))
    for (const auto& world : *rows) {
      if (!world || worlds.count(world->WorldId())) continue;
      auto mapRows = Config::ReadSharedTable<Config::WorldMapConfig>(file, "world" + std::to_string(world->WorldId()));
      world->MapConfigs = mapRows ? std::move(*mapRows) : Config::Rows<Config::WorldMapConfig>{};
      for (const auto& map : world->MapConfigs) {
        if (!map) continue;
        world->MapConfigMap[map->MapId()] = map;
        if (maps.count(map->MapId())) continue;
        // The event's own map keeps the set read with its levels.
        if (map->MapId() == ActivityMapId && levels_.MapConfigs()) {
          maps[map->MapId()] = levels_.MapConfigs();
          continue;
        }
        auto set = std::make_shared<MapConfigSet>();
        set->InitConfigs(map->MapId());
        maps[map->MapId()] = std::move(set);
      }
      worlds[world->WorldId()] = world;
    }
  MapConfigDict = std::move(maps);
  WorldConfigDict = std::move(worlds);
  _init = true;
}

std::vector<std::string> Halloween2020LevelConfigManager::AllResInMap() const {
  const std::string id = std::to_string(ActivityMapId);
  return {"ui/map" + id + ".ab", "audios/bgm/bgm_map" + id + ".ab", "spriteatlas/map" + id + "gameatlas.ab"};
}

std::vector<std::string> Halloween2020LevelConfigManager::AllResInGameScene() const {
  const std::string id = std::to_string(ActivityMapId);
  return {"ui/map" + id + ".ab", "audios/bgm/bgm_easter.ab", "spriteatlas/map" + id + "gameatlas.ab"};
}

std::shared_ptr<const MapConfigSet> Halloween2020LevelConfigManager::MapConfigSetOf(int mapId) const {
  const auto it = MapConfigDict.find(mapId);
  if (it != MapConfigDict.end()) return it->second;
  // Before the world file was read, the event's own map still answers.
  return mapId == ActivityMapId ? levels_.MapConfigs() : nullptr;
}

std::shared_ptr<Config::WorldConfig> Halloween2020LevelConfigManager::WorldConfigOf(int worldId) const {
  const auto it = WorldConfigDict.find(worldId);
  return it == WorldConfigDict.end() ? nullptr : it->second;
}

std::shared_ptr<Config::WorldMapConfig> Halloween2020LevelConfigManager::WorldMapConfigOf(int worldId,
                                                                                         int mapId) const {
  auto world = WorldConfigOf(worldId);
  if (!world) return nullptr;
  const auto it = world->MapConfigMap.find(mapId);
  return it == world->MapConfigMap.end() ? nullptr : it->second;
}

}  // namespace Corvane
