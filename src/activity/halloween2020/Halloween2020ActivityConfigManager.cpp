#include "activity/halloween2020/Halloween2020ActivityConfigManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

Halloween2020ActivityConfigManager& Halloween2020ActivityConfigManager::instance() {
  static Halloween2020ActivityConfigManager manager;
  return manager;
}

void Halloween2020ActivityConfigManager::InitConfigs(const std::string& configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError("Halloween2020ConfigManager load config error!");
    return;
  }
  try {
    _manager.InitConfigs(configJson);
  } catch (const ActivityConfigError& e) {
    engine::Debug::LogError(std::string("Halloween2020ActivityConfigManager: the configuration does not read: ") +
                            e.what());
  }
  const Config::Json root = Config::Json::parse(configJson, nullptr, false);
  if (root.is_object()) {
    RandomConfigList = ActivityConfigManager::ParseJson<Halloween2020RandomConfig>(root, "randomconfig");
    SpriteConfigList = ActivityConfigManager::ParseJson<ActivitySpriteConfig>(root, "spriteconfig");
    LevelConfigList = ActivityConfigManager::ParseJson<LevelConfig>(root, "levelconfig");
  }
  if (auto row = GetActivityConfig()) _manager.CheckAndSetAllConfigs(row->Id());
}

std::shared_ptr<ActivityLevelProbability> Halloween2020ActivityConfigManager::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  return _manager.GetActivityLevelProbabilityConfigById(lc.ActivityLevelId);
}

std::shared_ptr<ActivityConfig> Halloween2020ActivityConfigManager::GetActivityConfig() const {
  const auto& rows = _manager.ActivityConfigs();
  return rows.empty() ? nullptr : rows.front();
}

std::shared_ptr<ActivityCardConfig> Halloween2020ActivityConfigManager::GetCardConfig(int cardId) const {
  for (const auto& row : Cards())
    if (row && row->CardID() == cardId) return row;
  return nullptr;
}

uint64_t Halloween2020ActivityConfigManager::GetMultiSnowStartSecond() const {
  const auto& rows = _manager.Multipliers();
  if (rows.empty() || !rows.front()) return 65535;
  return static_cast<uint64_t>(std::max(0, rows.front()->OpenTime()));
}

int Halloween2020ActivityConfigManager::GetMultiSnow() const {
  const auto& rows = _manager.Multipliers();
  return rows.empty() || !rows.front() ? 1 : rows.front()->Multiplier();
}

}  // namespace Corvane
