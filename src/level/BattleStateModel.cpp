/*
 * Keeps one record of the last level's outcome, with IsDataChange as a one-shot gate that
 * SaveBattleState closes.
 */
#include "level/BattleStateModel.h"

#include "config/MapTables.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"

namespace Corvane {

void BattleStateModel::InitImmediately() {
  // Reads the member at each call, so later saves and clears show through without setting the
  // source again.
  BattleStateSource::Set([] { return BattleStateModel::Instance()->BattleStateData; });
}

void BattleStateModel::OnEnterGame() { IsDataChange = true; }

void BattleStateModel::OnResetByGame() { IsDataChange = true; }

void BattleStateModel::SaveBattleState(const LevelCollection& levelcollection, bool isSuccess) {
  if (!IsDataChange) return;
  IsDataChange = false;
  BattleState state;
  state.IsSuccess = isSuccess;
  // CopyConfig's id wins over the collection's own when present.
  state.LevelId = levelcollection.CopyConfig ? levelcollection.CopyConfig->LevelId() : levelcollection.LevelId;
  state.IsUseDoubleCoin = levelcollection.LevelResult && levelcollection.LevelResult->UseDoubleCoinBoost;
  BattleStateData = state;
}

void BattleStateModel::ClearBattleState() { BattleStateData = BattleState{}; }

}  // namespace Corvane
