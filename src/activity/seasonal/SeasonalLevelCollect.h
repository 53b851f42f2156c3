#pragma once
// Whether a level collects a hub's event, and how many of it the level has
// collected: what the hubs' level widgets and leave warnings read.
#include <string_view>

#include "activity/level/ActivityUtils.h"

namespace Corvane {

class LevelCollection;

namespace seasonal {

// The level's own flag for the event `typeName`; false without a level.
bool LevelCollects(const LevelCollection* lc, std::string_view typeName);

// The count of the event `typeName` the level has collected; 0 without one.
int LevelEventCount(const LevelCollection* lc, std::string_view typeName);

// The level collects the hub's event (`Model::kTypeName`) and the hub is open
// and available where the game stands.
template <class Model>
bool CollectsIn(const LevelCollection* lc, Model& model) {
  return lc && ActivityUtils::IsActivityAvailableInGameState(model.ActivityType) && model.IsActivityOpened() &&
         LevelCollects(lc, Model::kTypeName);
}

}  // namespace seasonal
}  // namespace Corvane
