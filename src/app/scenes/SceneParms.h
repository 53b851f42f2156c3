#pragma once
// Entry records of the scene states; they travel as element 1 of a scene
// change's arguments, behind the target SceneType. The level's record,
// EnterGameParm, lives with the level.
#include "app/scenes/EActivityType.h"

struct EnterWorldParm {
  int WorldId = -1;
  bool RecommendLevel = false;
  int AutoOpenLevelId = -1;
  int AutoOpenLevelStartMapID = -1;
  int NavigateRecommendLevelID = -1;
  bool Navigate = false;
  bool OpenFoodCookerWindow = false;
  // Rewards won in the level just left, flown to the counters on arrival.
  int RewardCoins = -1;
  int RewardDiamond = -1;
  int RewardFragment = -1;
  int RewardCompletedLevelId = -1;
  int MapId = -1;
  bool IsCompletedReunlockLevel = false;
};

struct EnterUpgradeShopParm {
  int MapId = -1;
  int LevelId = -1;
};

struct EnterActivityParm {
  CorvaneKit::Storage::EActivityType ActivityType{};
  bool RecommendLevel = false;
};
