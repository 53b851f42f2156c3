#include "activity/level/LevelEventSheets.h"

#include <algorithm>

#include "engine/Log.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

void LevelEventSheets::InitConfigs(const std::string& configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError(logName_ + " load config error!");
    return;
  }
  // A text that does not read fails back to the event's server-data handling.
  _manager.InitConfigs(configJson);
  const Config::Json root = Config::Json::parse(configJson, nullptr, false);
  if (root.is_object()) {
    RandomConfigList = ActivityConfigManager::ParseJson<LevelEventRandomConfig>(root, "randomconfig");
    LevelConfigList = ActivityConfigManager::ParseJson<LevelConfig>(root, "levelconfig");
    ReadOwnSections(root);
  }
  if (auto row = GetActivityConfig()) _manager.CheckAndSetAllConfigs(row->Id());
}

std::shared_ptr<ActivityLevelProbability> LevelEventSheets::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  return _manager.GetActivityLevelProbabilityConfigById(lc.ActivityLevelId);
}

std::shared_ptr<ActivityConfig> LevelEventSheets::GetActivityConfig() const {
  const auto& rows = _manager.ActivityConfigs();
  return rows.empty() ? nullptr : rows.front();
}

std::shared_ptr<ActivityCardConfig> LevelEventSheets::GetCardConfig(int cardId) const {
  for (const auto& row : Cards())
    if (row && row->CardID() == cardId) return row;
  return nullptr;
}

uint64_t LevelEventSheets::GetMultiSnowStartSecond() const {
  const auto& rows = _manager.Multipliers();
  if (rows.empty() || !rows.front()) return 65535;
  return static_cast<uint64_t>(std::max(0, rows.front()->OpenTime()));
}

int LevelEventSheets::GetMultiSnow() const {
  const auto& rows = _manager.Multipliers();
  return rows.empty() || !rows.front() ? 1 : rows.front()->Multiplier();
}

}  // namespace Corvane
