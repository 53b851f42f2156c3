#include "activity/christmas2020/Christmas2020ConfigManager.h"

#include <optional>

#include "engine/Log.h"

namespace Corvane {

using SeasonalHubSheets::Sheet;
using SeasonalHubSheets::SortByLevel;

bool Christmas2020ConfigManager::Initialize(const std::string& json) {
  const std::optional<Config::Json> parsed = SeasonalHubSheets::Parse(json, "Christmas2020ConfigManager");
  if (!parsed) return false;
  const Config::Json& root = *parsed;
  // Every sheet is read first and all replace the old ones together.
  auto newActivities = Sheet<Christmas2020Config>(root, "activityconfig", true);
  auto newTokenBundle = Sheet<Christmas2020TokenBundleConfig>(root, "tokenbundle");
  auto newLevelUpCoins = Sheet<Christmas2020LevelUpCoinsConfig>(root, "levelupcoins");
  auto newWinStreak = Sheet<Christmas2020WinStreakConfig>(root, "winstreakconfig");
  auto newWinStreakRewards = Sheet<Christmas2020WinStreakLevelRewardConfig>(root, "winstreaklevelrewardconfig");
  auto newRewards = Sheet<Christmas2020RewardsConfig>(root, "rewards");
  auto newChests = Sheet<Christmas2020ChestsConfig>(root, "chests");
  auto newChestRandom = Sheet<Christmas2020ChestRandomConfig>(root, "chestrandom");
  auto newConsts = Sheet<Christmas2020ConstsConfig>(root, "consts");
  auto newCombos = Sheet<Config::ComboConfig>(root, "comboconfig");
  SortByLevel(newLevelUpCoins);
  SortByLevel(newRewards);
  activities = std::move(newActivities);
  tokenBundle = std::move(newTokenBundle);
  levelUpCoins = std::move(newLevelUpCoins);
  winStreakConfig = std::move(newWinStreak);
  winStreakLevelRewardConfig = std::move(newWinStreakRewards);
  rewards = std::move(newRewards);
  chests = std::move(newChests);
  chestRandom = std::move(newChestRandom);
  consts = std::move(newConsts);
  ComboConfigs = std::move(newCombos);
  if (!activities.empty() && activities.front()) activity = activities.front();
  engine::Debug::Log("Christmas2020ConfigManager: Initialize completed.");
  return true;
}

std::shared_ptr<Christmas2020ChestsConfig> Christmas2020ConfigManager::Chest(int id) const {
  return Find<Christmas2020ChestsConfig>([id](const Christmas2020ChestsConfig& row) { return row.id() == id; });
}

std::shared_ptr<Christmas2020ChestRandomConfig> Christmas2020ConfigManager::RandomGroup(int id) const {
  return Find<Christmas2020ChestRandomConfig>(
      [id](const Christmas2020ChestRandomConfig& row) { return row.id() == id; });
}

}  // namespace Corvane
