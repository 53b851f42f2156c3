#pragma once
// What a level is entered with: the second element of the scene change's
// argument array when the Game scene is asked for.
#include <vector>

#include "app/scenes/EActivityType.h"
#include "economy/LevelEnums.h"

namespace Corvane {

struct EnterGameParm {
  int LevelID = -1;
  int ResMapId = -1;
  // Boosts chosen for the level, and boosts given free.
  std::vector<BoostTypeEnum> BoostIds;
  std::vector<BoostTypeEnum> FreeBoostIds;
  // 0 for a normal level.
  CorvaneKit::Storage::EActivityType ActivityType{};
  // The event's own level id.
  int ActivityLevelId = 0;
  bool HasUnUpgradeCookerFood = false;
};

}  // namespace Corvane
