/*
 * Picks the one boost that suits an event level's goal and fail rule, and builds the target and
 * boost panels of the event's windows. Both panel constructors hand the same rules to their
 * Halloween 2020 bases, so the two panels treat goals alike. The recommendation is worked out
 * afresh from the start model on each call and keeps no state.
 */
#include "activity/easter2020/Easter2020LevelBoosts.h"

#include <utility>

#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "economy/LevelEnums.h"
#include "world/BoostModel.h"

namespace Corvane {

EventLevelPanelRules Easter2020PanelRules() {
  EventLevelPanelRules rules;
  rules.startModelGoals = true;
  rules.coinSprite = true;
  return rules;
}

Easter2020LevelTargets::Easter2020LevelTargets(engine::Transform* panel)
    : Halloween2020LevelTargets(panel, Easter2020PanelRules()) {}

Easter2020LevelBoosts::Easter2020LevelBoosts(engine::Transform* t, std::string atlasPath, std::string plateDefault,
                                             std::string plateSelect)
    : Halloween2020LevelBoosts(t, std::move(atlasPath), std::move(plateDefault), std::move(plateSelect),
                               Easter2020PanelRules()) {}

namespace {

// A missing level model or config reads as 0, just like a level without a time-out, so a coin goal
// then gets no combo-time boost.
int TimeOutOf(const ActivityLevelStartModel& lsm) {
  const ActivityLevelConfig* cfg = lsm.TheLevelModel ? lsm.TheLevelModel->LevelCfg.get() : nullptr;
  return cfg ? static_cast<int>(cfg->Timeout()) : 0;
}

}  // namespace

// Order matters: a dish goal with a scorch rule gives E_SupperCook, not E_InstantCook, while a
// combo-coin goal gives E_AddComboTime even with a scorch rule.
int Easter2020LevelBoosts::GetRecommendBoost(const ActivityLevelStartModel& lsm) {
  const auto pass = static_cast<LevelPassType>(lsm.ThePassType);
  if (pass == LevelPassType::Combocoins) return static_cast<int>(BoostTypeEnum::E_AddComboTime);
  if (static_cast<FailedType>(lsm.TheFailedType) == FailedType::Scorch) return static_cast<int>(BoostTypeEnum::E_SupperCook);
  if (pass == LevelPassType::Dish || pass == LevelPassType::Like) return static_cast<int>(BoostTypeEnum::E_InstantCook);
  if (pass == LevelPassType::Coin && TimeOutOf(lsm) > 0) return static_cast<int>(BoostTypeEnum::E_AddComboTime);
  return static_cast<int>(BoostTypeEnum::E_None);
}

// Without the E_None test, an empty slot would count as recommended on levels that have no
// recommendation.
bool Easter2020LevelBoosts::IsRecommendEx(int bt, const ActivityLevelStartModel& lsm) {
  return bt != static_cast<int>(BoostTypeEnum::E_None) && bt == GetRecommendBoost(lsm);
}

bool Easter2020LevelBoosts::IsRecommend(int bt, const ActivityLevelStartModel& lsm) {
  const auto pass = static_cast<LevelPassType>(lsm.ThePassType);
  const bool scorch = static_cast<FailedType>(lsm.TheFailedType) == FailedType::Scorch;
  switch (static_cast<BoostTypeEnum>(bt)) {
    case BoostTypeEnum::E_SupperCook: return scorch;
    case BoostTypeEnum::E_InstantCook: return pass == LevelPassType::Like && !scorch;
    case BoostTypeEnum::E_DoubleProfit: return pass == LevelPassType::Coin && !scorch && TimeOutOf(lsm) == 0;
    default: return false;
  }
}

}  // namespace Corvane
