#include "activity/halloween2020/Halloween2020ConfigManager.h"

#include <algorithm>

#include "engine/Log.h"

namespace Corvane {

namespace {

template <class T>
Config::Rows<T> Sheet(const Config::Json& root, const char* name, bool ignoreCase = false) {
  auto rows = Config::ReadSharedTable<T>(root, name, ignoreCase);
  return rows ? std::move(*rows) : Config::Rows<T>{};
}

template <class T>
void SortByLevel(Config::Rows<T>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->level() < b->level(); });
}

}  // namespace

Halloween2020ConfigManager& Halloween2020ConfigManager::instance() {
  static Halloween2020ConfigManager manager;
  return manager;
}

bool Halloween2020ConfigManager::Initialize(const std::string& json) {
  if (json.find_first_not_of(" \t\r\n") == std::string::npos) {
    engine::Debug::LogError("Halloween2020ConfigManager: Initialize failed, json source is empty.");
    return false;
  }
  const Config::Json root = Config::Json::parse(json, nullptr, false);
  if (!root.is_object()) {
    engine::Debug::LogError("Halloween2020ConfigManager: Initialize failed, exception occured. (not a JSON object)");
    return false;
  }
  activities = Sheet<Halloween2020Config>(root, "activityconfig", true);
  tokenBundle = Sheet<Halloween2020TokenBundleConfig>(root, "tokenbundle");
  levelUpCoins = Sheet<Halloween2020LevelUpCoinsConfig>(root, "levelupcoins");
  rewards = Sheet<Halloween2020RewardsConfig>(root, "rewards");
  chests = Sheet<Halloween2020ChestsConfig>(root, "chests");
  chestRandom = Sheet<Halloween2020ChestRandomConfig>(root, "chestrandom");
  consts = Sheet<Halloween2020ConstsConfig>(root, "consts");
  SortByLevel(levelUpCoins);
  SortByLevel(rewards);
  m_configs.clear();
  m_configs[std::type_index(typeid(Halloween2020Config))] = activities;
  m_configs[std::type_index(typeid(Halloween2020TokenBundleConfig))] = tokenBundle;
  m_configs[std::type_index(typeid(Halloween2020LevelUpCoinsConfig))] = levelUpCoins;
  m_configs[std::type_index(typeid(Halloween2020RewardsConfig))] = rewards;
  m_configs[std::type_index(typeid(Halloween2020ChestsConfig))] = chests;
  m_configs[std::type_index(typeid(Halloween2020ChestRandomConfig))] = chestRandom;
  m_configs[std::type_index(typeid(Halloween2020ConstsConfig))] = consts;
  activity = activities.empty() ? nullptr : activities.front();
  return true;
}

std::shared_ptr<Halloween2020ChestsConfig> Halloween2020ConfigManager::Chest(int id) const {
  return Find<Halloween2020ChestsConfig>([id](const Halloween2020ChestsConfig& row) { return row.id() == id; });
}

std::shared_ptr<Halloween2020ChestRandomConfig> Halloween2020ConfigManager::RandomGroup(int id) const {
  return Find<Halloween2020ChestRandomConfig>(
      [id](const Halloween2020ChestRandomConfig& row) { return row.id() == id; });
}

}  // namespace Corvane
