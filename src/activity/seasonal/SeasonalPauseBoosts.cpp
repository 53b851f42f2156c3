/*
 * Drives the mid-level boosts from one table, so a pause window can loop over rows instead of
 * repeating code per boost. Each row pairs a boost type with member pointers to its used flag, its
 * choice and its node. TakePauseBoost follows a row from the inventory to the level's result, and
 * the unlock lookup reads the level's own boost configs.
 */
#include "activity/seasonal/SeasonalPauseBoosts.h"

#include <string>

#include "analytics/RMBI.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "level/core/LevelCollection.h"
#include "config/GameTables.h"
#include "level/core/LevelResult.h"
#include "protocol/Protocol.h"

namespace Corvane::seasonal {

const std::array<PauseBoostRow, 4>& PauseBoostRows() {
  using P = SeasonalPauseParts;
  // Member pointers name fields, not objects, so this one shared table serves any window and
  // level. Reordering the rows changes the slots.
  static const std::array<PauseBoostRow, 4> rows{{
      {BoostTypeEnum::E_SupperCook, &LevelResult::UseSuperCookBoost, &P::chooseSuperCook, &P::SuperCookTS},
      {BoostTypeEnum::E_DoubleProfit, &LevelResult::UseDoubleCoinBoost, &P::chooseDoubleCoin, &P::DoubleCoinTS},
      {BoostTypeEnum::E_InstantCook, &LevelResult::UseInstantBoost, &P::chooseInstantCook, &P::InstantCookTS},
      {BoostTypeEnum::E_AddComboTime, &LevelResult::UseAddComboTimeBoost, &P::chooseAddComboTime, &P::ComboTimeTS},
  }};
  return rows;
}

int PauseBoostUnlockLevel(const Corvane::LevelCollection& level, BoostTypeEnum type) {
  for (const auto& boost : level.BoostConfigs)
    if (boost && boost->Id() == static_cast<int>(type)) return boost->UnlockLevel();
  return 0;
}

bool TakePauseBoost(Corvane::LevelCollection& level, const PauseBoostRow& row, const char* logTag,
                    const char* notOnText) {
  using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
  RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_PAUSE_LEVEL);
  // An activity type other than 0 reports the activity's level number; type 0 reports the ordinary
  // LevelId.
  reason.data1 = std::to_string(static_cast<int>(level.ActivityType) != 0 ? level.ActivityLevelId : level.LevelId);
  if (!StoreUIModel::Instance()->UseBoost(static_cast<int>(row.type), 1, reason, true)) {
    engine::Debug::LogWarning(std::string(logTag) + ": boost " + std::to_string(static_cast<int>(row.type)) +
                              " could not be taken from the inventory; " + notOnText);
    return false;
  }
  // The flag is set only after the inventory gave the boost, so a refusal leaves it as it was. A
  // level without a result still returns true, since the boost is already spent.
  if (LevelResult* result = level.LevelResult.get()) result->*(row.used) = true;
  return true;
}

}  // namespace Corvane::seasonal
