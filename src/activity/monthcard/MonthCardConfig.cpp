/*
 * Turns the configuration texts of the two cards into typed tables and hands out their rows. Both
 * readers go the same way: ParseObject makes a JSON object of the text, Section converts one named
 * list into rows, and the manager replaces its tables with the result. Failures are logged and end
 * as empty tables, so a card without settings shows up as a null settings pointer. InitConfigs has
 * to run before the getters have rows to answer with.
 */
#include "activity/monthcard/MonthCardConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace Corvane {

namespace {

using Config::Json;

Json ParseObject(const std::string& text, const char* what) {
  // With exceptions switched off, bad text comes back as a discarded value, which is why it is
  // tested before any lookup.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Debug::LogError(std::string(what) + ": the configuration text is not a JSON object");
    return Json::object();
  }
  return j;
}

template <class R>
std::vector<R> Section(const Json& file, const std::string& key, const char* what) {
  std::optional<std::vector<R>> rows = Config::ReadTable<R>(file, key);
  if (!rows) {
    engine::Debug::LogError(std::string(what) + ": the section \"" + key + "\" is missing or not a list");
    return {};
  }
  // The move is explicit because returning a dereferenced optional would otherwise copy the rows.
  return std::move(*rows);
}

}  // namespace

void MonthCardActivityConfigManager::InitConfigs(const std::string& json) {
  const Json file = ParseObject(json, "MonthCard");
  _monthCardActivityConfigs.clear();
  for (auto& row : Section<MonthCardActivityConfig>(file, "activityconfig", "MonthCard"))
    _monthCardActivityConfigs.push_back(std::make_shared<const MonthCardActivityConfig>(std::move(row)));
  _monthCardRewardConfigs = Section<MonthCardRewardConfig>(file, "reward", "MonthCard");
  _monthCardReissueConfigs = Section<MonthCardReissueConfig>(file, "resign", "MonthCard");
}

std::shared_ptr<const MonthCardActivityConfig> MonthCardActivityConfigManager::GetActivityConfig() const {
  return _monthCardActivityConfigs.empty() ? nullptr : _monthCardActivityConfigs.front();
}

void Config::WeeklyDiamondsConfigManager::InitConfigs(const std::string& configJson) {
  // Tested ahead of the clears, so the tables of the previous read stay in use.
  if (configJson.empty()) {
    engine::Debug::LogError("WeeklyBundleConfig activity config error!");
    return;
  }
  const Json file = ParseObject(configJson, "WeeklyDiamonds");
  WeeklyDiamondsConfigs.clear();
  WeeklyDiamondsRewardsConfigs.clear();
  for (auto& row : Section<WeeklyDiamondsConfig>(file, "normalconfig", "WeeklyDiamonds"))
    WeeklyDiamondsConfigs.push_back(std::make_shared<const WeeklyDiamondsConfig>(std::move(row)));
  if (WeeklyDiamondsConfigs.empty()) return;
  // A lowercased copy: "WeekA" in the settings finds the section "weeka". The unsigned char keeps
  // tolower defined for bytes above 127.
  std::string key = WeeklyDiamondsConfigs.front()->ConfigKeyName();
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  if (!key.empty()) WeeklyDiamondsRewardsConfigs = Section<WeeklyDiamondsRewardsConfig>(file, key, "WeeklyDiamonds");
  // A card of no days would sell for nothing: such a table reads as no card.
  if (WeeklyDiamondsRewardsConfigs.empty()) {
    engine::Debug::LogError("WeeklyDiamonds: the settings name no rewards table with rows (\"" + key +
                            "\"); the card does not open");
    WeeklyDiamondsConfigs.clear();
  }
}

std::shared_ptr<const WeeklyDiamondsConfig> Config::WeeklyDiamondsConfigManager::GetWeeklyDiamondsConfig() const {
  return WeeklyDiamondsConfigs.empty() ? nullptr : WeeklyDiamondsConfigs.front();
}

// The first match wins on a duplicate id. The caller gets a copy, which outlives the next
// InitConfigs.
std::optional<WeeklyDiamondsRewardsConfig> Config::WeeklyDiamondsConfigManager::GetWeeklyDiamondsRewardsConfig(int id) const {
  for (const auto& row : WeeklyDiamondsRewardsConfigs)
    if (row.Id() == id) return row;
  return std::nullopt;
}

}  // namespace Corvane
