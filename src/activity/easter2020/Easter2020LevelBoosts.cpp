#include "activity/easter2020/Easter2020LevelBoosts.h"

#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "economy/LevelEnums.h"
#include "world/BoostModel.h"

namespace Corvane {

int Easter2020LevelBoosts::GetRecommendBoost(const ActivityLevelStartModel& lsm) {
  const ActivityLevelConfig* cfg = lsm.TheLevelModel ? lsm.TheLevelModel->LevelCfg.get() : nullptr;
  const auto pass = static_cast<LevelPassType>(lsm.ThePassType);
  if (pass == LevelPassType::Combocoins) return static_cast<int>(BoostTypeEnum::E_AddComboTime);
  if (static_cast<FailedType>(lsm.TheFailedType) == FailedType::Scorch) return static_cast<int>(BoostTypeEnum::E_SupperCook);
  if (pass == LevelPassType::Dish || pass == LevelPassType::Like) return static_cast<int>(BoostTypeEnum::E_InstantCook);
  if (pass == LevelPassType::Coin && cfg && cfg->Timeout() > 0) return static_cast<int>(BoostTypeEnum::E_AddComboTime);
  return static_cast<int>(BoostTypeEnum::E_None);
}

bool Easter2020LevelBoosts::IsRecommendEx(int bt, const ActivityLevelStartModel& lsm) {
  return bt != static_cast<int>(BoostTypeEnum::E_None) && bt == GetRecommendBoost(lsm);
}

}  // namespace Corvane
