/*
 * Converts text and JSON into the values that the table records hold. One strict integer parser
 * serves three callers, each with its own answer to failure: a map id becomes 0, a weight entry is
 * skipped, and a JSON key is taken as the level id.
 */
#include "config/MapTables.h"

#include <charconv>

namespace Corvane::Config {

namespace {

// A whole decimal text as an int; false when it is not one.
bool ParseInt(std::string_view text, int& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return false;
  // from_chars rejects a leading plus, so "+5" must lose it first.
  if (text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Trailing characters ("12a") and values outside int both fail.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void CopyConfig::SetIdx(int index, int globalIndex) {
  idx_ = index;
  globalIdx_ = globalIndex;
  // Reads LevelId now, so the record must be loaded first; level 1012 in round 4 gives "4-2".
  displayId_ = std::to_string(index) + "-" + std::to_string(LevelId() % 10);
}

int CopyConfig::RestaurantId() const {
  int id = 0;
  return ParseInt(MapId(), id) ? id : 0;
}

void ApplyFoodWeightFix(std::string_view fix, std::vector<FoodGroupConfig>& groups) {
  while (!fix.empty()) {
    std::size_t hash = fix.find('#');
    std::string_view entry = fix.substr(0, hash);
    // Advancing before the checks lets `continue` skip a bad entry without looping forever.
    fix = hash == std::string_view::npos ? std::string_view() : fix.substr(hash + 1);
    std::size_t comma = entry.find(',');
    if (comma == std::string_view::npos) continue;
    std::string_view name = entry.substr(0, comma);
    int delta = 0;
    if (!ParseInt(entry.substr(comma + 1), delta)) continue;
    bool group = !name.empty() && name.front() == 'g';
    for (FoodGroupConfig& row : groups) {
      // No break: every row of the group takes the delta, and repeated entries add up.
      if (group && row.GroupName() == name) row.GroupWeight = row.GroupWeight() + delta;
      else if (!group && row.Name() == name) row.Weight = row.Weight() + delta;
    }
  }
}

}  // namespace Corvane::Config

bool UpgradeExpectationConfig::FromJson(const Corvane::Config::Json& object) {
  if (!object.is_object()) return false;
  bool ok = true;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (it->is_null()) continue;
    int foodId = 0;
    if (Corvane::Config::ParseInt(it.key(), foodId)) {
      if (it->is_number()) FoodPriceDic[foodId] = it->get<float>();
      else ok = false;
    } else if (it->is_number_integer()) {
      LevelId = it->get<int>();
    } else {
      // Reading goes on after a bad value, so later valid entries are still stored.
      ok = false;
    }
  }
  return ok;
}
