#pragma once
// An event's super-customer row for a level: the chance that the play
// switches to the bonus sub-level, and when (SpawnType 0: once more customers
// than SpawnValue were created; 1: once the level ran longer than SpawnValue
// seconds); what the sub-level asks (Target dishes within Lifetime seconds,
// the foods of Timeline) and the reward points of a won one.
#include <string>

#include "config/ConfigRecord.h"

namespace Corvane {

class ActivitySpriteConfig : public Config::ConfigRecord<ActivitySpriteConfig> {
 public:
  Config::Column<int> LevelId{this, "LevelId"};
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
