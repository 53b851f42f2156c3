#pragma once
// The start window's last step that the hubs take alike: into one event
// level behind the edition's loading screen.
#include <string>
#include <vector>

#include "app/scenes/EActivityType.h"
#include "economy/LevelEnums.h"

namespace Corvane::seasonal {

// Reports the level's entry (not a retry), sets the loading screen and
// changes to the game scene with the level and its boosts (`freeBoosts`:
// those of them the level does not spend); without a scene state machine
// logs that the level does not start (`window` names the window in that line).
void EnterEventLevel(const char* window, int activityLevelId, int levelId, std::vector<BoostTypeEnum> boosts,
                     CorvaneKit::Storage::EActivityType activityType, const std::string& loadingPath,
                     std::vector<BoostTypeEnum> freeBoosts = {});

}  // namespace Corvane::seasonal
