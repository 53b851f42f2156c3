/*
 * Loads the event's server sheets into lists kept by record type, and gives access to the settings
 * of its own world. Initialize parses the text first and touches the lists only when parsing
 * succeeds. The level manager is a single instance that reads its world on the first InitConfigs,
 * and its bundle lookups go straight to levels_.
 */
#include "activity/halloween2020/Halloween2020ConfigManager.h"

#include <optional>

#include "config/ConfigText.h"

namespace Corvane {

bool Halloween2020ConfigManager::Initialize(const std::string& json) {
  const std::optional<Config::Json> parsed = SeasonalHubSheets::Parse(json, "Halloween2020ConfigManager");
  if (!parsed) return false;
  const Config::Json& root = *parsed;
  ReadTrackSheets(root, false);
  // This must follow ReadTrackSheets, because each std::any takes a copy of the list object as it
  // stands here. Clearing first leaves no entry from an earlier load.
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
    : levels_("Halloween2020LevelConfigManager", ActivityWorldId, ActivityMapId, "audios/bgm/bgm_easter.ab",
              kUnlisted) {}

Halloween2020LevelConfigManager& Halloween2020LevelConfigManager::Instance() {
  static Halloween2020LevelConfigManager manager;
  return manager;
}

void Halloween2020LevelConfigManager::InitConfigs() {
  if (!IsLoaded()) levels_.EnsureWorldMaps();
}

std::vector<std::string> Halloween2020LevelConfigManager::AllResInMap() const { return levels_.MapBundles(); }

std::vector<std::string> Halloween2020LevelConfigManager::AllResInGameScene() const { return levels_.Bundles(); }

}  // namespace Corvane
