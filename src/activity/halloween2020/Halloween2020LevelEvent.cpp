/*
 * Answers the level system's questions about the Halloween 2020 event from the event's model. The
 * level source forwards map, world, level and sprite queries to the model's level configs and
 * sheets, and the level event adds the activity type, resource paths and second-chance settings.
 * Neither keeps data of its own; the window hooks are a shared instance that the level windows
 * fill and reset.
 */
#include "activity/halloween2020/Halloween2020LevelEvent.h"

#include "activity/halloween2020/Halloween2020ActivityModel.h"

namespace Corvane {

namespace {
Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }
}  // namespace

std::shared_ptr<const MapConfigSet> Halloween2020LevelSource::MapConfigSetOf(int mapId) {
  return M().LevelConfigs().MapConfigSetOf(mapId);
}
std::shared_ptr<Config::WorldConfig> Halloween2020LevelSource::WorldConfigOf(int worldId) {
  return M().LevelConfigs().WorldConfigOf(worldId);
}
std::shared_ptr<Config::WorldMapConfig> Halloween2020LevelSource::WorldMapConfigOf(int worldId, int mapId) {
  return M().LevelConfigs().WorldMapConfigOf(worldId, mapId);
}
// Builds a new list on each call, so a caller that reorders or trims it leaves the sheet's own
// list as it was.
std::vector<std::shared_ptr<LevelConfig>> Halloween2020LevelSource::LevelConfigList() {
  const auto& rows = M().Sheets().LevelConfigList;
  return {rows.begin(), rows.end()};
}
std::vector<std::shared_ptr<ActivitySpriteConfig>> Halloween2020LevelSource::SpriteConfigList() {
  const auto& rows = M().Sheets().SpriteConfigList;
  return {rows.begin(), rows.end()};
}
bool Halloween2020LevelSource::IsLevelInConfig(int activityLevelId) { return M().IsLevelInConfig(activityLevelId); }
std::optional<std::vector<std::string>> Halloween2020LevelSource::AllResInGameScene() {
  return M().LevelConfigs().AllResInGameScene();
}
std::optional<std::vector<std::string>> Halloween2020LevelSource::AllResInMap() {
  return M().LevelConfigs().AllResInMap();
}

// Returned by reference so that the installer writes into the one shared instance, which is
// created on first use.
Halloween2020LevelWindowHooks& Halloween2020LevelWindowHooks::Instance() {
  static Halloween2020LevelWindowHooks hooks;
  return hooks;
}

// Must stay equal to the type number the event is registered under at install, also 34.
CorvaneKit::Storage::EActivityType Halloween2020LevelEvent::ActivityType() const {
  return static_cast<CorvaneKit::Storage::EActivityType>(34);
}
ActivityConfigManagerInterface* Halloween2020LevelEvent::ConfigManager() { return &M().Sheets(); }
std::string Halloween2020LevelEvent::GetResFolder() const { return M().GetResFolder(); }
std::string Halloween2020LevelEvent::GetLoadingResPath() const { return M().GetLoadingResPath(); }

std::optional<SubLevelContinueConfig> Halloween2020LevelEvent::SubLevelContinue() {
  return ContinueOf(M().config().activity);
}

}  // namespace Corvane
