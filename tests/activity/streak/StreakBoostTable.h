#pragma once
// The boost table the streak tests play with: boosts 1 to 9, all unlocked
// from the first level but `lateBoost`, which unlocks in world 5; the levels
// up to 1012 count as unlocked.
#include <memory>

#include "config/ConfigSources.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"

namespace Corvane::streaktest {

inline void UseBoostTable(int lateBoost) {
  auto* configs = GameConfigManager::Instance();
  Config::Rows<Config::BoostConfig> table;
  for (int id = 1; id <= 9; ++id) {
    auto row = std::make_shared<Config::BoostConfig>();
    row->Id = id;
    row->UnlockLevel = id == lateBoost ? 5011 : 1011;
    table.push_back(row);
    configs->BoostConfigDic[id] = row;
  }
  configs->BoostConfigs = table;
  Config::SetLevelUnlockedCheck([](int level) { return level <= 1012; });
}

}  // namespace Corvane::streaktest
