/*
 * Loads an event's configuration text into shared tables and level lists, then answers lookups
 * from them. InitConfigs must run first; the getters fall back to null or a neutral value when
 * rows are absent.
 */
#include "activity/level/LevelEventSheets.h"

#include <algorithm>

#include "engine/Log.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

void EventSheets::InitConfigs(const std::string& configJson) {
  if (configJson.empty() && emptyText_ == EmptyText::LogAndKeep) {
    engine::Debug::LogError(logName_ + " load config error!");
    return;
  }
  // A text that does not read fails back to the event's server-data handling.
  _manager.InitConfigs(configJson);
  // Parsing with exceptions off gives a discarded value on bad text, which ReadSections rejects as
  // a non-object. The filter comes last because it needs the first event row just loaded.
  ReadSections(Config::Json::parse(configJson, nullptr, false));
  if (auto row = GetActivityConfig()) _manager.CheckAndSetAllConfigs(row->Id());
}

void LevelEventSheets::ReadSections(const Config::Json& root) {
  if (!root.is_object()) return;
  RandomConfigList = ActivityConfigManager::ParseJson<LevelEventRandomConfig>(root, "randomconfig");
  LevelConfigList = ActivityConfigManager::ParseJson<LevelConfig>(root, "levelconfig");
  ReadOwnSections(root);
}

std::shared_ptr<ActivityLevelProbability> EventSheets::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  return _manager.GetActivityLevelProbabilityConfigById(lc.ActivityLevelId);
}

std::shared_ptr<ActivityConfig> EventSheets::GetActivityConfig() const {
  const auto& rows = _manager.ActivityConfigs();
  return rows.empty() ? nullptr : rows.front();
}

std::shared_ptr<ActivityCardConfig> EventSheets::GetCardConfig(int cardId) const {
  // Null rows are skipped, and the first row wins if an id repeats.
  for (const auto& row : Cards())
    if (row && row->CardID() == cardId) return row;
  return nullptr;
}

uint64_t EventSheets::GetMultiSnowStartSecond() const {
  const auto& rows = _manager.Multipliers();
  if (rows.empty() || !rows.front()) return 65535;
  // A negative time is a broken row: the multiplier then starts with the event.
  return static_cast<uint64_t>(std::max(0, rows.front()->OpenTime()));
}

int EventSheets::GetMultiSnow() const {
  const auto& rows = _manager.Multipliers();
  // The whole "or" test is the condition, so a missing or null first row gives the neutral factor
  // 1.
  return rows.empty() || !rows.front() ? 1 : rows.front()->Multiplier();
}

}  // namespace Corvane
