#pragma once
// The result of the level just played, kept in memory for the lobby's pop-up
// checks after the return to the map (they read it through
// BattleStateSource, which the model sets when it comes alive). Only the
// first SaveBattleState after a level start (OnEnterGame) or restart
// (OnResetByGame) records; the World scene state's exit clears the record,
// so it lives through one lobby visit.
#include "engine/Singleton.h"
#include "world/BattleState.h"

namespace Corvane {

class LevelCollection;

class BattleStateModel : public Manager<BattleStateModel> {
 public:
  BattleState BattleStateData;
  bool IsDataChange = false;

  void OnEnterGame();
  void OnResetByGame();
  void SaveBattleState(const LevelCollection& levelcollection, bool isSuccess);
  void ClearBattleState();

 protected:
  void InitImmediately() override;
};

}  // namespace Corvane
