/*
 * Opens three level windows through UIManager by their controllers' paths, then hands each one its
 * level with a separate Init call, made only when OpenWindow returned a window.
 */
#include "level/ui/GameUIWindows.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "level/core/LevelCollection.h"
#include "level/ui/BigMagicPuddingStoreController.h"
#include "level/ui/PauseController.h"
#include "level/ui/StartGameTargetUIController.h"
#include "ui/UIManager.h"

namespace Corvane {

void GameUIWindows::OpenStartTargets(LevelCollection* level, std::function<void()> closed) {
  // The level row is passed as an open argument, while the callback waits for Init; level is
  // dereferenced here, so it must not be null.
  auto* window = UIManager::Instance()->OpenWindow<StartGameTargetUIController>(
      StartGameTargetUIController::kPath, UIWindowType::Normal, {level->CopyConfig});
  if (!window) {
    // Without the window nothing paused the level: go on at once.
    engine::Debug::LogWarning("GameUIController: the start targets window cannot open; the level starts at once");
    // Calling an empty std::function throws, so a caller that passes no callback is covered by
    // this test.
    if (closed) closed();
    return;
  }
  window->Init(std::move(closed), level);
}

void GameUIWindows::OpenPause(LevelCollection* level) {
  if (auto* window = UIManager::Instance()->OpenWindow<PauseController>(PauseController::kPath, UIWindowType::PopupTip))
    window->Init(level, false);
}

void GameUIWindows::OpenBigFoodStore(LevelCollection* level) {
  if (auto* window = UIManager::Instance()->OpenWindow<BigMagicPuddingStoreController>(
          BigMagicPuddingStoreController::kPath, UIWindowType::Normal))
    window->Init(level);
}

}  // namespace Corvane
