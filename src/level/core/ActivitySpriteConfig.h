#pragma once
// An event's super-customer row for a level, as far as the level model reads
// it: the chance that the play switches to the bonus sub-level, and when
// (SpawnType 0: once more customers than SpawnValue were created; 1: once the
// level ran longer than SpawnValue seconds).
#include "config/ConfigRecord.h"

namespace Corvane {

class ActivitySpriteConfig : public Config::ConfigRecord<ActivitySpriteConfig> {
 public:
  Config::Column<int> Chance{this, "Chance"};
  Config::Column<int> SpawnType{this, "SpawnType"};
  Config::Column<int> SpawnValue{this, "SpawnValue"};
  // Seconds of the super customer's patience.
  Config::Column<int> Lifetime{this, "Lifetime"};
};

}  // namespace Corvane
