/*
 * Passes an event level's number to one process-wide hook, or reports through the engine's seam
 * warning that the hook is empty.
 */
#include "level/core/LevelBuffs.h"

#include "engine/Seam.h"

namespace Corvane {

RogueLikeLevelStart& RogueLikeLevelStart::Instance() {
  static RogueLikeLevelStart hooks;
  return hooks;
}

void RogueLikeLevelStart::LevelBuilt(int activityLevelId) {
  if (auto& hook = Instance().onLevelBuilt) {
    hook(activityLevelId);
    return;
  }
  engine::WarnSeamUnfilled("RogueLikeLevelStart.onLevelBuilt", "the level spends no event energy");
}

}  // namespace Corvane
