#pragma once
// The star progress of each world for the choose-the-world window: how many
// first, second and third sub-levels of the world's maps are won, against the
// world's level count, and the three progress rewards (steps 1 to 3). A step
// counts as claimed when the save's worldProgressReward entry of the world is
// at least the step.
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Config {
class WorldConfig;
}

namespace Corvane {

class WorldProgress {
 public:
  explicit WorldProgress(const Config::WorldConfig& wconfig);

  int worldID = 0;
  bool isUnlock = false;
  int totalLevelAmount = 0;
  int oneStarAmount = 0;
  int twoStarAmount = 0;
  int threeStarAmount = 0;

  // The step the progress bar shows: the first step not yet complete or not
  // yet claimed; -1 once all three are claimed.
  int GetCurrStarStep() const;
  // The first unclaimed step has reached the total.
  bool CanCliamReward() const;

 private:
  bool Claimed(int step) const;
};

class ChooseWorldModel {
 public:
  // One per world row, in the world table's order; rebuilt by InitFromStorage.
  static std::vector<WorldProgress> worlds;

  static void InitFromStorage();
  static bool HasReward();
  // Records `sublevel` (the step, 1 to 3) as claimed and grants the entries of
  // `rewardStr` ("id,count#id,count") as free world-bonus rewards. A text that
  // does not parse grants nothing (logged); the step stays claimed.
  static void GetReward(int worldid, int sublevel, const std::string& rewardStr);
};

}  // namespace Corvane
