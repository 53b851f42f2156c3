#include "activity/easter2020/Easter2020LevelWindows.h"

#include "activity/easter2020/Easter2020ActivityModel.h"

namespace Corvane {

bool Easter2020LevelWindows::Open(ActivityLevelWindow window, LevelCollection* /*lc*/) {
  // Leaving an event level asks the lobby to reopen the event's main window.
  if (window == ActivityLevelWindow::Exit) Easter2020ActivityModel::Instance()->NeedOpenEasterMainUI();
  return false;
}

engine::GameObject* Easter2020LevelWindows::CreateLevelObject(ActivityLevelObject /*kind*/, const std::string& /*path*/,
                                                             LevelCollection* /*lc*/, engine::GameObject* /*parent*/) {
  return nullptr;
}

}  // namespace Corvane
