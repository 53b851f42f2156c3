#pragma once
// One level of the world map: three consecutive level rows of a map (its
// sub-levels 1 to 3, each worth one star), the row the player stands at and
// the level's state from the save. Built and refreshed by its round (see
// WorldModel.h); refers to the configuration's rows, never copies them.
#include <memory>
#include <vector>

#include "world/WorldStates.h"

namespace Corvane::Config {
class CopyConfig;
}

namespace Corvane {

class LevelModel {
 public:
  using Row = std::shared_ptr<Config::CopyConfig>;

  // A level of three rows (fewer or null rows make an empty placeholder,
  // logged); its state is computed from the round's state.
  LevelModel(std::vector<Row> subLevels, int idx, int firstLevelIdInThisRound, RoundState roundState);
  // The placeholder at the end of a level list that stands for the next world.
  explicit LevelModel(int nextWorldId);

  std::vector<Row> SubLevels;
  // The sub-level the player stands at: the one to play next, or the third
  // when all are won. Null only for the next-world placeholder.
  Row StaticData;
  Corvane::LevelState LevelState = Corvane::LevelState::Hide;
  Corvane::KeyState KeyState = Corvane::KeyState::Hide;
  int FirstLevelIdInThisRound = 0;  // the start of the round's range
  int Idx = 0;                      // position in the world, from 1 over all rounds
  int NextWorldId = -1;

  // Row `idx` (0 to 2) of SubLevels; null outside.
  Row GetSublevelConfig(int idx) const;
  // `targetLevelId` is the id of StaticData or of one of the three rows.
  bool IsTargetLevelModel(int targetLevelId) const;
  // KeysCost / AllKeysRecord of the round of the current world model that
  // holds a level with this Idx; 0 when there is none.
  int KeysCost() const;
  int AllKeysRecord() const;

  // Recomputes StaticData, LevelState and KeyState from the save.
  void UpdateFromStorage(RoundState roundState);
};

}  // namespace Corvane
