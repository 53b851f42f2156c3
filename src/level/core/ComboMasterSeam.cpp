/*
 * Holds the event's two hooks in one static object and forwards the level's start and win to them,
 * answering with neutral values while a hook is empty.
 */
#include "level/core/ComboMasterSeam.h"

#include <utility>

#include "engine/Seam.h"

namespace Corvane::ComboMasterSeam {
namespace {

struct Hooks {
  LevelStartHook start;
  LevelWonHook won;
};

Hooks& Filled() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

// Both hooks are replaced together, so passing just one empties the other.
void SetHooks(LevelStartHook start, LevelWonHook won) { Filled() = {std::move(start), std::move(won)}; }

LevelStartAnswer OnLevelStart(int levelId) {
  if (!Filled().start) {
    engine::WarnSeamUnfilled("ComboMasterSeam::SetHooks", "the combo-master event does not count the play");
    // The default answer is counts false with stage 0, so a caller need not test whether the event
    // is present.
    return {};
  }
  return Filled().start(levelId);
}

int SaveSpoonCount(int levelId, int maxCombo) {
  if (!Filled().won) {
    engine::WarnSeamUnfilled("ComboMasterSeam::SetHooks", "the combo-master event does not count the win");
    return 0;
  }
  return Filled().won(levelId, maxCombo);
}

}  // namespace Corvane::ComboMasterSeam
