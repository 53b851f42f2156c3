/*
 * Parses the express race's text into typed tables and answers lookups on them. InitConfigs checks
 * the text first, then passes it to the generic manager and reads the race's own tables, so both
 * views come from the same text. The getters scan those tables in order and depend on InitConfigs
 * having run.
 */
#include "activity/express/ExpressCompeteConfig.h"

#include <utility>

#include "engine/Log.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

// Both checks come before the first write, so a rejected text changes neither the generic tables
// nor the race's own.
void ExpressCompete2021ActivityConfigManager::InitConfigs(const std::string& configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError("ActivityConfigManager config error! the express race configuration is empty");
    return;
  }
  const Config::Json root = Config::Json::parse(configJson, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogError("ActivityConfigManager config error! the express race configuration is not a JSON object");
    return;
  }
  _manager.InitConfigs(configJson);
  // R appears only in the body and cannot be deduced, hence the explicit operator() calls below.
  auto read = [&]<class R>(const char* name) {
    auto rows = Config::ReadSharedTable<R>(root, name);
    return rows ? std::move(*rows) : Config::Rows<R>{};
  };
  auto globals = read.operator()<ExpressCompete2021GlobalConfig>("activityconfig");
  // Without a row this clears the previous GlobalConfig, so readers must handle null even after an
  // earlier good read.
  GlobalConfig = globals.empty() ? nullptr : globals.front();
  if (!GlobalConfig) engine::Debug::LogError("express race configuration: no \"activityconfig\" row");
  RewardListConfigs = read.operator()<ExpressCompete2021RewardConfig>("rewardconfig");
  ExpressComplete2021NPCConfigs = read.operator()<ExpressCompete2021NPCConfig>("npcconfig");
  GuideConfigs = read.operator()<ExpressCompete2021GuideConfig>("guide");
}

std::shared_ptr<ActivityLevelProbability> ExpressCompete2021ActivityConfigManager::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  return _manager.GetActivityLevelProbabilityConfigById(lc.ActivityLevelId);
}

std::shared_ptr<ActivityConfig> ExpressCompete2021ActivityConfigManager::GetActivityConfig() const {
  const auto& rows = _manager.ActivityConfigs();
  return rows.empty() ? nullptr : rows.front();
}

std::shared_ptr<const ExpressCompete2021NPCConfig> ExpressCompete2021ActivityConfigManager::GetNPCConfigByNPCID(
    int npcId) const {
  for (const auto& row : ExpressComplete2021NPCConfigs)
    if (row && row->Npc_id() == npcId) return row;
  return nullptr;
}

// The result shares ownership of its rows, so it stays valid after a later InitConfigs. An unknown
// type gives an empty list.
std::vector<std::shared_ptr<const ExpressCompete2021RewardConfig>>
ExpressCompete2021ActivityConfigManager::RewardsOfType(int rewardType) const {
  std::vector<std::shared_ptr<const ExpressCompete2021RewardConfig>> rows;
  for (const auto& row : RewardListConfigs)
    if (row && row->RewardType() == rewardType) rows.push_back(row);
  return rows;
}

}  // namespace Corvane
