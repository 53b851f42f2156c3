#pragma once
// The result of the level just played, kept in memory for the lobby's pop-up
// checks after the return to the map. Only the first SaveBattleState after a
// level start (OnEnterGame) or restart (OnResetByGame) records; the World
// scene state's exit clears the record, so it lives through one lobby visit.
#include "engine/Singleton.h"

namespace Corvane {

class LevelCollection;

struct BattleState {
  bool IsSuccess = false;
  bool IsUseDoubleCoin = false;
  int LevelId = 0;  // 0: none
  bool IsBattleJustNow() const { return LevelId != 0; }
};

class BattleStateModel : public Manager<BattleStateModel> {
 public:
  BattleState BattleStateData;
  bool IsDataChange = false;

  void OnEnterGame();
  void OnResetByGame();
  void SaveBattleState(const LevelCollection& levelcollection, bool isSuccess);
  void ClearBattleState();
};

}  // namespace Corvane
