/*
 * Turns one event level's configuration into the values its start panel shows. The start model
 * copies the goal, the fail condition and the time-limit flag once, in its constructor, and builds
 * its boosts there; Refresh later updates those same boost objects.
 */
#include "activity/level/ActivityLevelModel.h"

#include <utility>

#include "activity/level/ActivityLevelConfig.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/LevelEnums.h"
#include "world/BoostModel.h"

namespace Corvane {

ActivityLevelModel::ActivityLevelModel(std::shared_ptr<ActivityLevelConfig> config) : LevelCfg(std::move(config)) {
  State = 1;
}

// Gives 0 when there is no configuration.
int ActivityLevelModel::GetLevelId() const { return LevelCfg ? LevelCfg->ActivityLevelId() : 0; }

ActivityLevelStartModel::ActivityLevelStartModel(std::shared_ptr<ActivityLevelModel> model)
    : TheLevelModel(std::move(model)) {
  // Without a level model or configuration the header's defaults stay, for example a pass type of
  // -1.
  if (const ActivityLevelConfig* cfg = TheLevelModel ? TheLevelModel->LevelCfg.get() : nullptr) {
    ThePassType = cfg->LevelPassType();
    LevelPassValue = cfg->LevelPassValue();
    TheFailedType = cfg->LevelFailType();
    TheGlobalLimitType = cfg->Timeout() > 0 ? 1 : 0;
  }
  const auto& rows = GameConfigManager::Instance()->BoostConfigs;
  // This order is the order of Boosts; an id without a row is left out, so an index does not
  // identify a boost.
  for (BoostTypeEnum id : {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit, BoostTypeEnum::E_InstantCook,
                           BoostTypeEnum::E_AddComboTime}) {
    if (!rows) break;
    for (const auto& row : *rows)
      if (row && row->Id() == static_cast<int>(id)) {
        Boosts.push_back(std::make_shared<BoostModel>(row, true));
        break;
      }
  }
}

ActivityLevelStartModel::~ActivityLevelStartModel() = default;

void ActivityLevelStartModel::Refresh() {
  for (const auto& boost : Boosts)
    if (boost) boost->Refresh(false);
}

}  // namespace Corvane
