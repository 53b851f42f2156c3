#pragma once
// The Halloween 2021 role of the level hooks: its levels on map 97 of world
// 99 (designed rows from "level", replay rows from "levelconfig"), its ghost
// rows, the ghost sub-level's second chances, the level analytics, and its
// windows over its levels (through Halloween2021LevelWindowHooks).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/level/ActivityLevelEvent.h"
#include "activity/seasonal/SeasonalLevelEvent.h"

namespace Corvane {

class Halloween2021LevelSource final : public IActivityLevelSource {
 public:
  std::shared_ptr<const MapConfigSet> MapConfigSetOf(int mapId) override;
  std::shared_ptr<Config::WorldConfig> WorldConfigOf(int worldId) override;
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int worldId, int mapId) override;
  std::vector<std::shared_ptr<ActivityLevelConfig>> ActivityLevelConfigs() override;
  std::shared_ptr<Config::TimelineConfig> GetTimeLineConfigByActivityLevelId(int activityLevelId) override;
  std::optional<std::map<std::string, int>> GetUpgradeConfigByActivityLevelId(int activityLevelId) override;
  std::vector<std::shared_ptr<LevelConfig>> LevelConfigList() override;
  std::vector<std::shared_ptr<ActivitySpriteConfig>> SpriteConfigList() override;
  bool IsLevelInConfig(int activityLevelId) override;
  std::optional<std::vector<std::string>> AllResInGameScene() override;
  std::optional<std::vector<std::string>> AllResInMap() override;
};

// The windows over the event's levels (filled by the level windows; unset: the common window).
struct Halloween2021LevelWindowHooks : SeasonalLevelWindowHooks {
  static Halloween2021LevelWindowHooks& Instance();
};

class Halloween2021Model;

class Halloween2021LevelEvent final : public SeasonalHookedLevelEvent<Halloween2021Model, Halloween2021LevelWindowHooks> {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override;
  ActivityConfigManagerInterface* ConfigManager() override;
  std::string GetResFolder() const override { return "Activities/Halloween2021"; }
  IActivityLevelSource* LevelSource() override { return &source_; }
  std::string GetLoadingResPath() const override;
  std::optional<SubLevelContinueConfig> SubLevelContinue() override;
  void AddCurLvRewardNum(int num) override;
  ActivityLevelAnalytics LevelAnalytics(LevelCollection* lc) override;

 private:
  Halloween2021LevelSource source_;
};

}  // namespace Corvane
