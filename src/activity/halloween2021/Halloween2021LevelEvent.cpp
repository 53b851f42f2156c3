/*
 * Answers the level system's questions about this event by passing them on. Map, world, timeline
 * and upgrade data come from the level config manager; replay rows, sprites, rewards and analytics
 * come from the event model and its config manager. Nothing is cached here, so each call sees the
 * configs as they are at that moment.
 */
#include "activity/halloween2021/Halloween2021LevelEvent.h"

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021Model.h"

namespace Corvane {

namespace {
Halloween2021Model& M() { return *Halloween2021Model::Instance(); }
Halloween2021LevelConfigManager& Levels() { return Halloween2021LevelConfigManager::Instance(); }
}  // namespace

std::shared_ptr<const MapConfigSet> Halloween2021LevelSource::MapConfigSetOf(int mapId) {
  // An id of another map gets null rather than this event's set, so the caller can tell that the
  // map is not the event's.
  return mapId == Halloween2021LevelConfigManager::MapId ? Levels().GetMapConfigSet() : nullptr;
}
std::shared_ptr<Config::WorldConfig> Halloween2021LevelSource::WorldConfigOf(int worldId) {
  return worldId == Halloween2021LevelConfigManager::WorldId ? Levels().GetWorldConfig() : nullptr;
}
std::shared_ptr<Config::WorldMapConfig> Halloween2021LevelSource::WorldMapConfigOf(int worldId, int mapId) {
  // Both ids must match. With world 99 and map 97 the row is returned; world 99 with any other map
  // gives null.
  return worldId == Halloween2021LevelConfigManager::WorldId && mapId == Halloween2021LevelConfigManager::MapId
             ? Levels().GetWorldMapConfig()
             : nullptr;
}
std::vector<std::shared_ptr<ActivityLevelConfig>> Halloween2021LevelSource::ActivityLevelConfigs() {
  const auto& rows = Levels().ActivityLevelConfigs();
  // Builds a new vector on each call and converts each row pointer to the interface's type. The
  // caller may reorder the list freely, but the rows it points to are shared.
  return {rows.begin(), rows.end()};
}
std::shared_ptr<Config::TimelineConfig> Halloween2021LevelSource::GetTimeLineConfigByActivityLevelId(
    int activityLevelId) {
  return Levels().GetTimeLineConfigByActivityLevelId(activityLevelId);
}
std::optional<std::map<std::string, int>> Halloween2021LevelSource::GetUpgradeConfigByActivityLevelId(
    int activityLevelId) {
  return Levels().GetUpgradeConfigByActivityLevelId(activityLevelId);
}
std::vector<std::shared_ptr<LevelConfig>> Halloween2021LevelSource::LevelConfigList() {
  // These rows come from the event's config manager, unlike the list above, which comes from the
  // level config manager.
  const auto& rows = M().ConfigManager().LevelConfigList;
  return {rows.begin(), rows.end()};
}
std::vector<std::shared_ptr<ActivitySpriteConfig>> Halloween2021LevelSource::SpriteConfigList() {
  const auto& rows = M().ConfigManager().SpriteConfigList;
  return {rows.begin(), rows.end()};
}
bool Halloween2021LevelSource::IsLevelInConfig(int activityLevelId) { return M().IsLevelInConfig(activityLevelId); }
std::optional<std::vector<std::string>> Halloween2021LevelSource::AllResInGameScene() {
  return Halloween2021LevelConfigManager::AllResInGameScene();
}
std::optional<std::vector<std::string>> Halloween2021LevelSource::AllResInMap() {
  return Halloween2021LevelConfigManager::AllResInMap();
}

Halloween2021LevelWindowHooks& Halloween2021LevelWindowHooks::Instance() {
  static Halloween2021LevelWindowHooks hooks;
  return hooks;
}

CorvaneKit::Storage::EActivityType Halloween2021LevelEvent::ActivityType() const {
  // The same kType value under which the event's receiver and level models are registered, cast to
  // the storage enum.
  return static_cast<CorvaneKit::Storage::EActivityType>(Halloween2021Model::kType);
}
ActivityConfigManagerInterface* Halloween2021LevelEvent::ConfigManager() { return &M().ConfigManager(); }
std::string Halloween2021LevelEvent::GetLoadingResPath() const { return Halloween2021Define::PATH_LOADING; }

std::optional<SubLevelContinueConfig> Halloween2021LevelEvent::SubLevelContinue() {
  return ContinueOf(M().ConfigManager().actConfig());
}

void Halloween2021LevelEvent::AddCurLvRewardNum(int num) { M().AddCurLvRewardNum(num); }

// The level collection is not consulted: the figures come from the pass and the event model, so
// they describe the state at the time of the call.
ActivityLevelAnalytics Halloween2021LevelEvent::LevelAnalytics(LevelCollection* /*lc*/) {
  ActivityLevelAnalytics a;
  a.goldenTicket = CommonBattlePassActivityModel::Instance()->IsHasGoldenRoll();
  auto row = M().ConfigManager().actConfig();
  // The activity row can be null, and the count is then reported as 0.
  a.levelCount = row ? row->LevelCount() : 0;
  // Takes the reward with its addition applied, not the bare number collected through
  // AddCurLvRewardNum.
  a.reward = M().CurLvRewardNumWithAddition();
  // The rate is written only while lucky days are active; otherwise the field keeps its default,
  // so an inactive bonus is not reported as a rate.
  if (M().luckyDaysActived()) a.luckyDaysRate = M().luckyDaysRewardRate();
  return a;
}

}  // namespace Corvane
