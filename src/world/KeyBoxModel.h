#pragma once
// What a key box shows: the keys collected against the keys it needs, and
// the level it opens (none when it only shows counts).
#include <memory>

namespace Corvane {

class LevelModel;

struct KeyBoxModel {
  KeyBoxModel(int currentKeyCount, int targetKeyCount)
      : CurrentKeyCount(currentKeyCount), TargetKeyCount(targetKeyCount) {}

  int CurrentKeyCount = 0;
  int TargetKeyCount = 0;
  std::shared_ptr<LevelModel> TheLevelModel;
  bool justForDisplay = true;
};

}  // namespace Corvane
