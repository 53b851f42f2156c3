/*
 * Passes the level on to the level-end windows: the offer and the failed window must already be
 * open under their paths, while the completed window is opened and filled here in one call.
 */
#include "level/ui/LevelEndWindows.h"

#include "engine/Log.h"
#include "level/ui/LevelCompletedUIController.h"
#include "level/ui/LevelFailedUIController.h"
#include "level/ui/MoreguestController.h"
#include "ui/UIManager.h"

namespace Corvane {

void LevelEndWindows::MoreguestInit(LevelCollection* levelCollection) {
  // This lookup does not open the window, so the driver has to do that first; when nothing is
  // found, Init is skipped and an error is logged.
  auto* offer = UIManager::Instance()->GetUIWindow<MoreguestController>(MoreguestController::kPath);
  if (!offer) {
    engine::Debug::LogError("LevelEndWindows: the more-guests offer is not open; the level has no offer");
    return;
  }
  offer->Init(levelCollection);
}

void LevelEndWindows::LevelFailedInit(LevelCollection* levelCollection) {
  auto* failed = UIManager::Instance()->GetUIWindow<LevelFailedUIController>(LevelFailedUIController::kPath);
  if (!failed) {
    engine::Debug::LogError("LevelEndWindows: the level-failed window is not open; the lost level has no window");
    return;
  }
  failed->Init(levelCollection);
}

void LevelEndWindows::LevelCompletedOpen(LevelCollection* levelCollection, int chest) {
  if (!LevelCompletedUIController::Open(levelCollection, chest))
    engine::Debug::LogError("LevelEndWindows: the level-completed window cannot be opened");
}

}  // namespace Corvane
