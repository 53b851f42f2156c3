#include "activity/easter2020/Easter2020ActivityConfigManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

Easter2020ActivityConfigManager& Easter2020ActivityConfigManager::instance() {
  static Easter2020ActivityConfigManager manager;
  return manager;
}

Easter2020LevelConfigManager::Easter2020LevelConfigManager()
    : EventMapLevelConfig("Easter2020LevelConfigManager", WorldId, MapId, "audios/bgm/bgm_easter.ab") {}

Easter2020LevelConfigManager& Easter2020LevelConfigManager::instance() {
  static Easter2020LevelConfigManager manager;
  return manager;
}

void Easter2020ActivityConfigManager::InitConfigs(const std::string& configJson) {
  // A text that does not read fails back to the event's server-data handling.
  _manager.InitConfigs(configJson);
  _eggs.clear();
  const Config::Json root = Config::Json::parse(configJson, nullptr, false);
  if (root.is_object()) _eggs = ActivityConfigManager::ParseJson<Easter2020LevelPassBonusConfig>(root, "levelpassbonus");
  _eggs.erase(std::remove(_eggs.begin(), _eggs.end(), nullptr), _eggs.end());
  std::stable_sort(_eggs.begin(), _eggs.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
  if (auto row = GetActivityConfig()) _manager.CheckAndSetAllConfigs(row->Id());
}

std::shared_ptr<ActivityLevelProbability> Easter2020ActivityConfigManager::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  return _manager.GetActivityLevelProbabilityConfigById(lc.ActivityLevelId);
}

std::shared_ptr<ActivityConfig> Easter2020ActivityConfigManager::GetActivityConfig() const {
  const auto& rows = _manager.ActivityConfigs();
  return rows.empty() ? nullptr : rows.front();
}

std::shared_ptr<ActivityCardConfig> Easter2020ActivityConfigManager::GetCardConfig(int cardId) const {
  for (const auto& row : Cards())
    if (row && row->CardID() == cardId) return row;
  return nullptr;
}

uint64_t Easter2020ActivityConfigManager::GetMultiSnowStartSecond() const {
  const auto& rows = _manager.Multipliers();
  if (rows.empty() || !rows.front()) return 65535;
  // A negative time is a broken row: the multiplier then starts with the event.
  return static_cast<uint64_t>(std::max(0, rows.front()->OpenTime()));
}

int Easter2020ActivityConfigManager::GetMultiSnow() const {
  const auto& rows = _manager.Multipliers();
  return rows.empty() || !rows.front() ? 1 : rows.front()->Multiplier();
}

}  // namespace Corvane
