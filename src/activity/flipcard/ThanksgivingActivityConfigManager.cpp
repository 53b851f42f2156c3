/*
 * Thin access layer over _manager, which takes the config JSON through InitConfigs and then
 * answers the lookups by level id or for the activity itself.
 */
#include "activity/flipcard/ThanksgivingActivityConfigManager.h"

#include "engine/Log.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

void ThanksgivingActivityConfigManager::InitConfigs(const std::string& configJson) {
  engine::Debug::Log("ThanksgivingActivityConfigManager InitConfigs");
  _manager.InitConfigs(configJson);
}

std::shared_ptr<ActivityLevelProbability> ThanksgivingActivityConfigManager::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  return _manager.GetActivityLevelProbabilityConfigById(lc.LevelId);
}

// The first row stands for the activity, further rows are ignored; null when there are none.
std::shared_ptr<ActivityConfig> ThanksgivingActivityConfigManager::GetActivityConfig() const {
  const auto& rows = _manager.ActivityConfigs();
  return rows.empty() ? nullptr : rows.front();
}

}  // namespace Corvane
