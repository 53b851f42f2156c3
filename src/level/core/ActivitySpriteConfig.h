#pragma once
// An event's super-customer row for a level: the chance that the play
// switches to the bonus sub-level, and when (SpawnType 0: once more customers
// than SpawnValue were created; 1: once the level ran longer than SpawnValue
// seconds); what the sub-level asks (Target dishes within Lifetime seconds,
// the foods of Timeline) and the reward points of a won one.
#include <string>

#include "config/ConfigRecord.h"

namespace Corvane {

// A map id of an event sheet: its rows carry it as text ("97"), older ones
// as a number (97); either reads, and it is kept as text.
struct MapIdText {
  std::string text;
  bool operator==(const MapIdText&) const = default;
  bool operator==(const std::string& other) const { return text == other; }
};
// Found by the column reader for MapIdText columns; false for other kinds of value.
inline bool ReadScalar(const Config::Json& j, MapIdText& out) {
  if (j.is_string()) out.text = j.get<std::string>();
  else if (j.is_number_integer()) out.text = j.dump();
  else return false;
  return true;
}

class ActivitySpriteConfig : public Config::ConfigRecord<ActivitySpriteConfig> {
 public:
  Config::Column<int> LevelId{this, "LevelId"};
  Config::Column<MapIdText> MapId{this, "MapId"};
  Config::Column<int> Chance{this, "Chance"};
  Config::Column<int> SpawnType{this, "SpawnType"};
  Config::Column<int> SpawnValue{this, "SpawnValue"};
  // Seconds of the super customer's patience.
  Config::Column<int> Lifetime{this, "Lifetime"};
  Config::Column<int> Target{this, "Target"};
  Config::Column<int> RewardPoint{this, "RewardPoint"};
  Config::Column<std::string> FoodWeightFix{this, "FoodWeightFix"};
  // Comma-separated food names of the super customer's order.
  Config::Column<std::string> Timeline{this, "Timeline"};
};

}  // namespace Corvane
