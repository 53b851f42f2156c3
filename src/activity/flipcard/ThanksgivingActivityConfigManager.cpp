#include "activity/flipcard/ThanksgivingActivityConfigManager.h"

#include "config/ConfigRecord.h"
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

std::shared_ptr<ActivityConfig> ThanksgivingActivityConfigManager::GetActivityConfig() const {
  const auto& rows = _manager.ActivityConfigs();
  return rows.empty() ? nullptr : rows.front();
}

std::string ThanksgivingActivityConfigManager::RefusalOf(const std::string& configJson) {
  if (configJson.empty()) return {};
  const Config::Json root = Config::Json::parse(configJson, nullptr, false);
  if (!root.is_object()) return {};
  auto it = root.find("stage");
  if (it != root.end() && it->is_array() && static_cast<int>(it->size()) > kMaxStages)
    return "the configuration has " + std::to_string(it->size()) + " stages, more than " +
           std::to_string(kMaxStages);
  return {};
}

}  // namespace Corvane
