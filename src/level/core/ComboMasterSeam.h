#pragma once
// The combo-master event's part in a level's start and win. The event fills
// the hooks; while a hook is unfilled the level counts for no combo master
// (one warning). Main thread only.
#include <functional>

namespace Corvane::ComboMasterSeam {

struct LevelStartAnswer {
  bool counts = false;  // the level counts for the event (analytics)
  int stage = 0;        // the target chest's id when it counts, else 0
};

// Level start (the score keeper is built): clears the last win's spoon flag.
using LevelStartHook = std::function<LevelStartAnswer(int levelId)>;
// A won level with its longest combo chain: the chest it opened as the event
// names it to the level-completed window (its place in the ladder from 1), 0
// for none.
using LevelWonHook = std::function<int(int levelId, int maxCombo)>;

void SetHooks(LevelStartHook start, LevelWonHook won);  // empty: unfilled again
LevelStartAnswer OnLevelStart(int levelId);
int SaveSpoonCount(int levelId, int maxCombo);

}  // namespace Corvane::ComboMasterSeam
