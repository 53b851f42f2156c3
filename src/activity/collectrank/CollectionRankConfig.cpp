/*
 * Turns the event's JSON text into typed rows and answers questions about them. InitConfigs parses
 * into local tables, derives the smile ratio of each settings row, then moves the results into the
 * manager's members, where FirstConfig finds the settings row. Ranges stay plain text in the
 * behaviour rows: TimeText picks one by hour, ParseCollectionRankRange splits it into a pair and
 * DrawCollectionRankRange draws a number from that pair.
 */
#include "activity/collectrank/CollectionRankConfig.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "config/ReplaceLocalConfigManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Corvane {

namespace {

std::string Capitalized(std::string text) {
  // std::toupper is undefined for a negative char, hence the cast to unsigned char first. Only the
  // first byte changes.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::optional<int> ParseInt(std::string_view part) {
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  if (part.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // from_chars stops at the first character it cannot use, so the end check turns "12x" into
  // nothing instead of 12. A number too large for int is reported through ec.
  if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
  return value;
}

// "0.5" with a point as the decimal mark; the default when it does not read.
float ParseRatio(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const float value = std::strtof(begin, &end);
  // strtof leaves end at begin when it converted nothing, which covers an empty text too.
  if (end == begin) {
    engine::Debug::LogWarning("CollectionParam is not a number: \"" + text + "\", 0.5 is used");
    return 0.5f;
  }
  return value;
}

}  // namespace

std::string RobotConfig::DisplayName() const { return Capitalized(Firstname()) + " " + Capitalized(Lastname()); }

const std::string& RobotBehaviorConfig::TimeText(int hour) const {
  using Member = Config::Column<std::string> RobotBehaviorConfig::*;
  // The position in this array is the hour, so the order matters. An entry left out would still
  // compile and leave a null member pointer at the end.
  static constexpr Member kColumns[kHourColumns] = {
      &RobotBehaviorConfig::Time0,  &RobotBehaviorConfig::Time1,  &RobotBehaviorConfig::Time2,
      &RobotBehaviorConfig::Time3,  &RobotBehaviorConfig::Time4,  &RobotBehaviorConfig::Time5,
      &RobotBehaviorConfig::Time6,  &RobotBehaviorConfig::Time7,  &RobotBehaviorConfig::Time8,
      &RobotBehaviorConfig::Time9,  &RobotBehaviorConfig::Time10, &RobotBehaviorConfig::Time11,
      &RobotBehaviorConfig::Time12, &RobotBehaviorConfig::Time13, &RobotBehaviorConfig::Time14,
      &RobotBehaviorConfig::Time15, &RobotBehaviorConfig::Time16, &RobotBehaviorConfig::Time17,
      &RobotBehaviorConfig::Time18, &RobotBehaviorConfig::Time19, &RobotBehaviorConfig::Time20,
      &RobotBehaviorConfig::Time21, &RobotBehaviorConfig::Time22, &RobotBehaviorConfig::Time23};
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kEmpty;
  if (hour < 0 || hour >= kHourColumns) return kEmpty;
  return (this->*kColumns[hour]).Get();
}

std::optional<std::pair<int, int>> ParseCollectionRankRange(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(comma + 1);
  // Anything after a second comma is dropped: "3, 7,9" leaves " 7" here and gives {3, 7}. For "3,"
  // the rest is empty and ParseInt turns it down.
  rest = rest.substr(0, rest.find(','));
  auto lo = ParseInt(text.substr(0, comma));
  auto hi = ParseInt(rest);
  if (!lo || !hi) return std::nullopt;
  return std::pair{*lo, *hi};
}

int DrawCollectionRankRange(std::pair<int, int> range) {
  auto [lo, hi] = range;
  if (hi < lo) std::swap(lo, hi);
  // The upper bound of Range is exclusive, so {3, 7} asks for Range(3, 8). At the largest int the
  // + 1 would overflow, so it is left off there.
  return engine::Random::Range(lo, hi < std::numeric_limits<int>::max() ? hi + 1 : hi);
}

void CollectionRankActivityConfigManager::InitConfigs(const std::string& configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError("activity config error!");
    return;
  }
  // With exceptions switched off, malformed text comes back as a discarded value, tested below.
  const Config::Json root = Config::Json::parse(configJson, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogError("activity config error! the collection rank configuration is not a JSON object");
    return;
  }
  // A table that cannot be read leaves its local empty, and the moves below then empty the member
  // as well: old rows do not outlive a successful parse.
  auto read = [&]<class R>(Config::Rows<R>& into, const char* name) {
    if (auto rows = Config::ReadSharedTable<R>(root, name)) into = std::move(*rows);
  };
  Config::Rows<CollectionRankActivityConfig> configs;
  Config::Rows<RobotConfig> robots;
  Config::Rows<RobotBehaviorConfig> behaviours;
  read(configs, "activityconfig");
  read(robots, "robot");
  read(behaviours, "robotbehavior");
  auto i18n = Config::ReadTable<Config::AddedI18nConfig>(root, "i18n");

  // Done while the rows are still local, so no reader of the members meets a row with an underived
  // ratio.
  for (auto& row : configs) row->CollectionSmileRatio = ParseRatio(row->CollectionParam());
  CollectionRankActivityConfigs = std::move(configs);
  CollectionRankRobotConfigs = std::move(robots);
  CollectionRankRobotBehaviorConfigs = std::move(behaviours);
  if (i18n) ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*i18n);
}

std::shared_ptr<const CollectionRankActivityConfig> CollectionRankActivityConfigManager::FirstConfig() const {
  // The shared pointer keeps the row alive for its holder even if InitConfigs replaces the table
  // meanwhile.
  return CollectionRankActivityConfigs.empty() ? nullptr : CollectionRankActivityConfigs.front();
}

std::shared_ptr<const CollectionRankActivityConfig> CollectionRankActivityConfigManager::GetCollectionRankConfig()
    const {
  auto row = FirstConfig();
  if (!row) engine::Debug::LogError("CollectionRankActivityConfigs do not hava config !");
  return row;
}

}  // namespace Corvane
