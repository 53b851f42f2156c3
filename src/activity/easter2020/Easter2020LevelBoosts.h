#pragma once
// The boost recommended for a level event's level: the start and retry
// windows mark it, and the pause window marks it on its own boost buttons.
// Halloween 2020 levels follow the same rule.
namespace Corvane {

class ActivityLevelStartModel;

struct Easter2020LevelBoosts {
  // The one recommended boost (a BoostTypeEnum value; E_None: none). The first
  // matching rule wins: a combo-coin goal, a scorch fail rule, a dish or like
  // goal, a coin goal with a time-out. Double profit is never recommended.
  static int GetRecommendBoost(const ActivityLevelStartModel& lsm);
  static bool IsRecommendEx(int bt, const ActivityLevelStartModel& lsm);
};

}  // namespace Corvane
