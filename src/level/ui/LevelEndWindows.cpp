#include "level/ui/LevelEndWindows.h"

#include "app/Seam.h"
#include "engine/Log.h"
#include "level/ui/MoreguestController.h"
#include "ui/UIManager.h"

namespace Corvane {

void LevelEndWindows::MoreguestInit(LevelCollection* levelCollection) {
  auto* offer = UIManager::Instance()->GetUIWindow<MoreguestController>(MoreguestController::kPath);
  if (!offer) {
    engine::Debug::LogError("LevelEndWindows: the more-guests offer is not open; the level has no offer");
    return;
  }
  offer->Init(levelCollection);
}

void LevelEndWindows::LevelFailedInit(LevelCollection* /*levelCollection*/) {
  app::WarnSeamUnfilled("LevelFailedUIController.Init", "the level-failed window is not filled");
}

void LevelEndWindows::LevelCompletedOpen(LevelCollection* /*levelCollection*/, int /*chest*/) {
  app::WarnSeamUnfilled("LevelCompletedUIController.Open", "no level-completed window opens");
}

}  // namespace Corvane
