#pragma once
// The target and boost panels of the Easter 2020 start and retry windows,
// and the boost recommended for a level event's level: the panels mark it,
// and the pause window marks it on its own boost buttons. Halloween 2020
// levels follow the same rule.
// The panels are the level events' shared ones, showing the event level's
// own goals (not a map row) and leaving the plate pictures as laid out.
#include <string>

#include "activity/halloween2020/Halloween2020Hud.h"

namespace engine {
class Transform;
}

namespace Corvane {

class ActivityLevelStartModel;

// The Easter panels' rules: goals from the start model, the coin goal with
// the coin sprite, no timed passes, plates unchanged.
EventLevelPanelRules Easter2020PanelRules();

class Easter2020LevelTargets : public Halloween2020LevelTargets {
 public:
  // `panel`: the window's "ROOT/BgImage/MainGroup/GameModeGroup".
  explicit Easter2020LevelTargets(engine::Transform* panel);
};

// One boost slot: "Boost", "BoostLock", "Number/Image", "Number/Text" ("+"
// when built), "checked", "recommend" and the optional "UnlimitedState".
using Easter2020LevelBoost = Halloween2020LevelBoost;

class Easter2020LevelBoosts : public Halloween2020LevelBoosts {
 public:
  // The event atlas and its plate sprites, as the Easter windows pass them.
  static constexpr const char* kPlateDefault = "Easter2020_levelStart_icon_boost_plate_1";
  static constexpr const char* kPlateSelect = "Easter2020_levelStart_icon_boost_plate_2";
  // `t`: the window's "ROOT/BgImage/MainGroup/UsePropsGroup"; empty names take the common ones.
  Easter2020LevelBoosts(engine::Transform* t, std::string atlasPath, std::string plateDefault,
                        std::string plateSelect);

  // The one recommended boost (a BoostTypeEnum value; E_None: none). The first
  // matching rule wins: a combo-coin goal, a scorch fail rule, a dish or like
  // goal, a coin goal with a time-out. Double profit is never recommended.
  static int GetRecommendBoost(const ActivityLevelStartModel& lsm);
  static bool IsRecommendEx(int bt, const ActivityLevelStartModel& lsm);
  // The per-type rule no window asks: super cook on a scorch rule, instant
  // cook on a like goal, double profit on a coin goal without a time-out.
  static bool IsRecommend(int bt, const ActivityLevelStartModel& lsm);
};

}  // namespace Corvane
