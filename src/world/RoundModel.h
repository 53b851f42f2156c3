#pragma once
// One round of a world: a range of level rows of one map, unlocked by keys
// as a whole. Its levels are the range's rows cut into groups of three.
#include <memory>
#include <vector>

#include "world/WorldStates.h"

namespace Corvane::Config {
class RoundConfig;
}

namespace Corvane {

class LevelModel;

class RoundModel {
 public:
  // `allKeysRecord`: keys produced by the world's rounds before this one;
  // `firstLevelIdx`: the Idx its first level takes.
  RoundModel(std::shared_ptr<Config::RoundConfig> row, int allKeysRecord, int firstLevelIdx);

  std::shared_ptr<Config::RoundConfig> StaticData;
  RoundState ThisRoundState = RoundState::Locked;
  std::vector<std::shared_ptr<LevelModel>> Levels;
  int AllKeysRecord = 0;

  // Keys this round produces (its UnlockFragmentCount).
  int KeysProduced() const;
  // Keys that unlock it: the previous round's KeysProduced, 0 for the first.
  int KeysCost() const;
  // The range start; 0 for a malformed range.
  int FirstLevelId() const { return firstLevelId_; }

  // Neighbours in the world's round list; null at the ends or once the
  // world model is gone.
  std::shared_ptr<RoundModel> PreRound() const { return pre_.lock(); }
  std::shared_ptr<RoundModel> NextRound() const { return next_.lock(); }
  void Link(const std::shared_ptr<RoundModel>& preModel, const std::shared_ptr<RoundModel>& nextModel);

  // The round's state from the save's highest unlocked round, then each level's.
  void UpdateFromStorage();

 private:
  std::weak_ptr<RoundModel> pre_, next_;
  int firstLevelId_ = 0;
};

}  // namespace Corvane
