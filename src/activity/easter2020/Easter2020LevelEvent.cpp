/*
 * Answers the shared level hooks for this event by passing each question to the event model or to
 * the event's level windows. The model supplies config, level source, avatar names and resource
 * paths, so nothing is stored here and each call reads the model's present state.
 */
#include "activity/easter2020/Easter2020LevelEvent.h"

#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020LevelWindows.h"

namespace Corvane {

CorvaneKit::Storage::EActivityType Easter2020LevelEvent::ActivityType() const {
  return static_cast<CorvaneKit::Storage::EActivityType>(25);
}
ActivityConfigManagerInterface* Easter2020LevelEvent::ConfigManager() { return &M().Config(); }
std::vector<std::string> Easter2020LevelEvent::AvatarNames() const { return M().AvatarNames; }
std::string Easter2020LevelEvent::GetResFolder() const { return M().GetResFolder(); }
IActivityLevelSource* Easter2020LevelEvent::LevelSource() { return &M().LevelConfig(); }
std::string Easter2020LevelEvent::GetLoadingResPath() const { return M().GetLoadingResPath(); }

bool Easter2020LevelEvent::OpenLevelWindow(ActivityLevelWindow window, LevelCollection* lc) {
  return Easter2020LevelWindows::Open(window, lc);
}

engine::GameObject* Easter2020LevelEvent::CreateLevelObject(ActivityLevelObject kind, const std::string& path,
                                                           LevelCollection* lc, engine::GameObject* parent) {
  // The event's own object wins; when none comes back, the base class gets the same arguments and
  // its result is returned, null included.
  if (engine::GameObject* own = Easter2020LevelWindows::CreateLevelObject(kind, path, lc, parent)) return own;
  return IActivityLevelEvent::CreateLevelObject(kind, path, lc, parent);
}

}  // namespace Corvane
