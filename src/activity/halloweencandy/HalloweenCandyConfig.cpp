/*
 * Turns the candy event's JSON text into typed tables and answers lookups on them. InitConfigs has
 * to succeed before the lookups have anything to return, and each later success replaces the
 * tables and drops the cached water total. Stages are found by position, drop rows by the first
 * range that matches.
 */
#include "activity/halloweencandy/HalloweenCandyConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "config/ReplaceLocalConfigManager.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

namespace {

// A section that yields no rows object becomes an empty table, so the lookups need no separate
// case for it.
template <class T>
Config::Rows<T> RowsOf(const Config::Json& root, std::string_view name) {
  auto rows = Config::ReadSharedTable<T>(root, name);
  return rows ? std::move(*rows) : Config::Rows<T>{};
}

}  // namespace

HalloweenCandyActivityConfigManager& HalloweenCandyActivityConfigManager::instance() {
  return Singleton<HalloweenCandyActivityConfigManager>::Instance();
}

void HalloweenCandyActivityConfigManager::InitConfigs(const std::string& configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError("activity config error!");
    return;
  }
  // With exceptions turned off, broken text comes back as a discarded value. Both checks run
  // before any table is touched, so a bad text leaves the earlier configuration in force.
  const Config::Json root = Config::Json::parse(configJson, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogError("activity config error! HalloweenCandy: the configuration is not a JSON object");
    return;
  }
  HalloweenCandyActivityConfigs = RowsOf<Config::HalloweenCandyActivityConfig>(root, "activityconfig");
  HalloweenCandyStateConfigs = RowsOf<Config::HalloweenCandyStageConfig>(root, "stage");
  HalloweenCandyLevelProbabilityConfigs = RowsOf<ActivityLevelProbability>(root, "levelprobability");
  // Lookups by id take the position: say so when the table breaks that rule.
  for (size_t i = 0; i < HalloweenCandyStateConfigs.size(); ++i)
    if (HalloweenCandyStateConfigs[i]->Id() != static_cast<int>(i) + 1)
      engine::Debug::LogWarning("HalloweenCandy: stage at position " + std::to_string(i + 1) + " has id " +
                                std::to_string(HalloweenCandyStateConfigs[i]->Id()) + "; lookups go by position");
  // New stages, new total.
  LimitWater = 0;
  if (root.contains("i18n"))
    if (auto i18n = Config::ReadTable<Config::AddedI18nConfig>(root, "i18n"))
      ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*i18n);
}

std::shared_ptr<ActivityLevelProbability> HalloweenCandyActivityConfigManager::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  return GetActivityLevelProbabilityConfig(lc.LevelId);
}

std::shared_ptr<ActivityLevelProbability> HalloweenCandyActivityConfigManager::GetActivityLevelProbabilityConfig(
    int levelId) const {
  // The order of rows matters: where ranges overlap, the earlier row wins.
  for (const auto& row : HalloweenCandyLevelProbabilityConfigs)
    if (row && row->Matches(levelId)) return row;
  return nullptr;
}

std::shared_ptr<Config::HalloweenCandyStageConfig> HalloweenCandyActivityConfigManager::GetStageConfig(
    int stageId) const {
  // With five stages, ids 1 to 5 map to indexes 0 to 4, while 0 and 6 give nullptr. Testing for
  // values below 1 first keeps a negative id from turning into a huge size_t.
  if (stageId < 1 || static_cast<size_t>(stageId) > HalloweenCandyStateConfigs.size()) return nullptr;
  return HalloweenCandyStateConfigs[static_cast<size_t>(stageId) - 1];
}

// Takes the last row without comparing, so it is the highest total only while the stages are
// sorted by rising NeedCandy.
int HalloweenCandyActivityConfigManager::GetHighestScore() const {
  return HalloweenCandyStateConfigs.empty() ? 0 : HalloweenCandyStateConfigs.back()->NeedCandy();
}

int HalloweenCandyActivityConfigManager::GetWaterLimit() {
  // 0 means not computed yet, so a total that really is 0 is summed again on each call.
  if (LimitWater != 0) return LimitWater;
  // Summing in 64 bits and clamping afterwards keeps large tables from overflowing int; stages
  // with 10, 20 and 30 simply give 60.
  int64_t sum = 0;
  for (const auto& row : HalloweenCandyStateConfigs) sum += row->Water();
  LimitWater = static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  return LimitWater;
}

}  // namespace Corvane
