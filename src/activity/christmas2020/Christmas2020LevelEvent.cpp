/*
 * Answers the level system's questions for this event by forwarding them to the model, its sheets
 * and the event's window classes. Christmas2020LevelSource covers the configuration of maps,
 * worlds and levels, and Christmas2020LevelEvent covers identity, resources, windows and
 * analytics. Neither class keeps event data of its own, so an answer reflects the model at the
 * time of the call. The model instance must therefore exist before the level system asks.
 */
#include "activity/christmas2020/Christmas2020LevelEvent.h"

#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "engine/GameObject.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

namespace {
Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
}  // namespace

std::shared_ptr<const MapConfigSet> Christmas2020LevelSource::MapConfigSetOf(int mapId) {
  return M().MapLevels().MapConfigSetOf(mapId);
}
std::shared_ptr<Config::WorldConfig> Christmas2020LevelSource::WorldConfigOf(int worldId) {
  return M().MapLevels().WorldConfigOf(worldId);
}
std::shared_ptr<Config::WorldMapConfig> Christmas2020LevelSource::WorldMapConfigOf(int worldId, int mapId) {
  return M().MapLevels().WorldMapConfigOf(worldId, mapId);
}
// Builds a new vector from the sheet's rows, so adding to or reordering the result leaves the
// sheet's list as it was.
std::vector<std::shared_ptr<LevelConfig>> Christmas2020LevelSource::LevelConfigList() {
  const auto& rows = M().Sheets().LevelConfigList;
  return {rows.begin(), rows.end()};
}
bool Christmas2020LevelSource::IsLevelInConfig(int activityLevelId) { return M().IsLevelInConfig(activityLevelId); }
// An event level plays the family's shared music; the map plays its own.
std::optional<std::vector<std::string>> Christmas2020LevelSource::AllResInGameScene() {
  return M().MapLevels().Bundles();
}
std::optional<std::vector<std::string>> Christmas2020LevelSource::AllResInMap() { return M().MapLevels().MapBundles(); }

// The storage enum is derived from the model's type number, the same constant that the installer
// registers the event under.
CorvaneKit::Storage::EActivityType Christmas2020LevelEvent::ActivityType() const {
  return static_cast<CorvaneKit::Storage::EActivityType>(Christmas2020ActivityModel::kTypeNumber);
}
// The pointer refers to the model's own sheets, so the caller must not delete it.
ActivityConfigManagerInterface* Christmas2020LevelEvent::ConfigManager() { return &M().Sheets(); }
std::vector<std::string> Christmas2020LevelEvent::AvatarNames() const { return M().AvatarNames; }
std::string Christmas2020LevelEvent::GetResFolder() const { return M().GetResFolder(); }
std::string Christmas2020LevelEvent::GetLoadingResPath() const { return M().GetLoadingResPath(); }

bool Christmas2020LevelEvent::OpenLevelWindow(ActivityLevelWindow window, LevelCollection* lc) {
  return Christmas2020LevelWindows::Open(window, lc);
}

// HUD pieces are built by the event's own widget class. The result is null when no widget could be
// made, so callers have to test it.
engine::GameObject* Christmas2020LevelEvent::CreateLevelObject(ActivityLevelObject kind, const std::string& path,
                                                              LevelCollection* lc, engine::GameObject* parent) {
  if (kind == ActivityLevelObject::HudPiece) {
    // The HUD has made the event's tests; its parent stays as it is.
    auto* widget = Christmas2020GameUIController::CreateForHud(path, parent);
    return widget ? widget->gameObject() : nullptr;
  }
  // The call names the interface itself, so it runs that version directly, even if a seasonal base
  // class in between overrides the method.
  return IActivityLevelEvent::CreateLevelObject(kind, path, lc, parent);
}

bool Christmas2020LevelEvent::OpenActivityMoreguest(LevelCollection* lc, int placement, const std::string& data1,
                                                    const std::string& data2) {
  return Christmas2020LevelWindows::OpenMoreguest(lc, placement, data1, data2);
}

ActivityLevelAnalytics Christmas2020LevelEvent::LevelAnalytics(LevelCollection* lc) {
  // The seasonal base fills the record first and the count is added afterwards. In the other order
  // the assignment would overwrite it.
  ActivityLevelAnalytics a = SeasonalTrackLevelEvent::LevelAnalytics(lc);
  // This counts rows of the list that LevelConfigList() returns: 40 rows give a levelCount of 40.
  a.levelCount = static_cast<int>(M().Sheets().LevelConfigList.size());
  return a;
}

}  // namespace Corvane
