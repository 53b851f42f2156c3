#pragma once
// The result of the level just played, as the lobby's pop-up checks read it
// after the return to the map. The level's battle state model
// (level/BattleStateModel.h) keeps it and sets the source when it comes
// alive; without the model no level was just played. Main thread only.
#include <functional>

namespace Corvane {

struct BattleState {
  bool IsSuccess = false;
  bool IsUseDoubleCoin = false;
  int LevelId = 0;  // 0: none
  bool IsBattleJustNow() const { return LevelId != 0; }
};

struct BattleStateSource {
  static BattleState Current();
  // An empty source: no level was just played.
  static void Set(std::function<BattleState()> source);
};

}  // namespace Corvane
