#include "activity/halloween2020/Halloween2020ConfigManager.h"

#include <optional>

#include "config/ConfigText.h"
#include "config/MapConfig.h"
#include "config/WorldConfig.h"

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
  _init = levels_.InitWorldMaps();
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
  const auto it = MapConfigDict().find(mapId);
  if (it != MapConfigDict().end()) return it->second;
  // Before the world file was read, the event's own map still answers.
  return mapId == ActivityMapId ? levels_.MapConfigs() : nullptr;
}

std::shared_ptr<Config::WorldConfig> Halloween2020LevelConfigManager::WorldConfigOf(int worldId) const {
  const auto it = WorldConfigDict().find(worldId);
  return it == WorldConfigDict().end() ? nullptr : it->second;
}

std::shared_ptr<Config::WorldMapConfig> Halloween2020LevelConfigManager::WorldMapConfigOf(int worldId,
                                                                                         int mapId) const {
  auto world = WorldConfigOf(worldId);
  if (!world) return nullptr;
  const auto it = world->MapConfigMap.find(mapId);
  return it == world->MapConfigMap.end() ? nullptr : it->second;
}

}  // namespace Corvane
