#include "level/ui/GameUIWindows.h"

#include <utility>

#include "app/Seam.h"

namespace Corvane {

void GameUIWindows::OpenStartTargets(LevelCollection* /*level*/, std::function<void()> closed) {
  app::WarnSeamUnfilled("StartGameTargetUIController", "the level starts without its targets window");
  if (closed) closed();
}

void GameUIWindows::OpenPause(LevelCollection* /*level*/) {
  app::WarnSeamUnfilled("PauseController", "the pause window does not open");
}

void GameUIWindows::OpenBigFoodStore(LevelCollection* /*level*/) {
  app::WarnSeamUnfilled("BigMagicPuddingStoreController", "the big-food store does not open");
}

}  // namespace Corvane
