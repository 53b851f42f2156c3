#pragma once
// The Easter 2020 windows and objects over its levels: the level-completed,
// level-failed, pause and exit windows and the level HUD.
#include <string>

#include "activity/level/ActivityLevelEvent.h"

namespace Corvane {

struct Easter2020LevelWindows {
  // True when the event's own window took `window` over.
  static bool Open(ActivityLevelWindow window, LevelCollection* lc);
  // The event's own object of `kind`; null leaves the template's.
  static engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                               engine::GameObject* parent);
};

}  // namespace Corvane
