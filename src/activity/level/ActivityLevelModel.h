#pragma once
// The models the start, pause and retry windows of the level events build
// from one event level: the level itself, and what its start panel shows (the
// goal, the fail condition, whether the level is timed, the offered boosts).
#include <memory>
#include <vector>

namespace Corvane {

class ActivityLevelConfig;
class BoostModel;

class ActivityLevelModel {
 public:
  explicit ActivityLevelModel(std::shared_ptr<ActivityLevelConfig> config);
  int GetLevelId() const;

  std::shared_ptr<ActivityLevelConfig> LevelCfg;
  int State = 1;
};

class ActivityLevelStartModel {
 public:
  explicit ActivityLevelStartModel(std::shared_ptr<ActivityLevelModel> model);
  ~ActivityLevelStartModel();
  // Recomputes every boost's state, time-unlimited boosts counting.
  void Refresh();

  std::shared_ptr<ActivityLevelModel> TheLevelModel;
  int ThePassType = -1;
  int LevelPassValue = 0;
  int TheFailedType = 0;
  // 1: the level has a time limit.
  int TheGlobalLimitType = 0;
  // Super cook, double profit, instant cook, add combo time (those with a row).
  std::vector<std::shared_ptr<BoostModel>> Boosts;
};

}  // namespace Corvane
