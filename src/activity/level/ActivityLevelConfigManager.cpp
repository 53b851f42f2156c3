/*
 * Turns an event's configuration text into five tables held in memory and answers lookups by event
 * level number from them. Loading parses the text, checks the root, then replaces the tables one
 * after another, so a load never merges with the previous one. Lookups scan in table order and the
 * first match wins; level and timeline rows are handed out shared, upgrade rows as copies.
 */
#include "activity/level/ActivityLevelConfigManager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "activity/level/ActivityLevelConfig.h"
#include "config/MapTables.h"
#include "engine/Log.h"

namespace Corvane {

namespace {

// A section that yields no table becomes an empty one, so a reload clears the old rows instead of
// keeping them.
template <class R>
Config::Rows<R> Section(const Config::Json& root, const char* name) {
  Config::Table<R> rows = Config::ReadSharedTable<R>(root, name);
  return rows ? std::move(*rows) : Config::Rows<R>{};
}

// "activityupgrade": objects of int values; other values are skipped (logged).
std::vector<std::map<std::string, int>> Upgrades(const Config::Json& root) {
  std::vector<std::map<std::string, int>> out;
  const Config::Json* table = Config::Member(root, "activityupgrade");
  // An absent or null table simply means no upgrades and is not logged.
  if (!table || table->is_null()) return out;
  if (!table->is_array()) {
    Config::ConfigIssues::Report("activityupgrade", "table is not an array");
    return out;
  }
  for (const Config::Json& row : *table) {
    if (!row.is_object()) {
      Config::ConfigIssues::Report("activityupgrade", "row is not an object");
      continue;
    }
    // The entry is added before its values are checked, so a row without usable values stays as an
    // empty map.
    std::map<std::string, int>& entry = out.emplace_back();
    for (auto it = row.begin(); it != row.end(); ++it) {
      // For example, {"activityLevelId": 3, "12": 2.5} keeps only activityLevelId, because 2.5 is
      // not an integer.
      if (it->is_number_integer()) entry[it.key()] = it->get<int>();
      else Config::ConfigIssues::Report("activityupgrade", "the value of \"" + it.key() + "\" is not an integer");
    }
  }
  return out;
}

}  // namespace

ActivityLevelConfigManager::ActivityLevelConfigManager() = default;
ActivityLevelConfigManager::~ActivityLevelConfigManager() = default;

bool ActivityLevelConfigManager::InitConfigs(const std::string& configJson) {
  // With exceptions off, malformed text gives a discarded value, which the root check rejects.
  return InitConfigsFromJson(Config::Json::parse(configJson, nullptr, false));
}

bool ActivityLevelConfigManager::InitConfigsFromJson(const Config::Json& root) {
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogError("ActivityLevelConfigManager: the event configuration is not a JSON object; kept the old one");
    return false;
  }
  levels_ = Section<ActivityLevelConfig>(root, "level");
  playLevels_ = Section<ActivityPlayLevelConfig>(root, "activityconfig");
  milestones_ = Section<ActivityMilestoneConfig>(root, "milestones");
  timelines_ = Section<Config::TimelineConfig>(root, "timeline");
  upgrades_ = Upgrades(root);
  return true;
}

std::shared_ptr<ActivityLevelConfig> ActivityLevelConfigManager::GetLevelConfigByActivityLevelId(
    int activityLevelId) const {
  for (const auto& row : levels_)
    if (row && row->ActivityLevelId() == activityLevelId) return row;
  return nullptr;
}

std::shared_ptr<Config::TimelineConfig> ActivityLevelConfigManager::GetTimeLineConfigByActivityLevelId(
    int activityLevelId) const {
  for (const auto& row : timelines_)
    if (row && row->LevelId() == activityLevelId) return row;
  return nullptr;
}

std::optional<std::map<std::string, int>> ActivityLevelConfigManager::GetUpgradeConfigByActivityLevelId(
    int activityLevelId) const {
  // A row without the key never matches. The returned copy still contains "activityLevelId" beside
  // the upgrade ids.
  for (const auto& row : upgrades_)
    if (auto it = row.find("activityLevelId"); it != row.end() && it->second == activityLevelId) return row;
  return std::nullopt;
}

bool ActivityLevelConfigManager::IsLevelInConfig(int activityLevelId) const {
  return GetLevelConfigByActivityLevelId(activityLevelId) != nullptr;
}

}  // namespace Corvane
