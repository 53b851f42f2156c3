#pragma once
// The Halloween 2020 role of the level hooks: its levels on map 97 of world
// 99 (designed rows from "levelconfig", replay rows after them), its ghost
// rows, the ghost sub-level's second chances, and its windows over its levels.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/level/ActivityLevelEvent.h"
#include "activity/seasonal/SeasonalLevelEvent.h"
#include "activity/seasonal/SeasonalTrackLevelEvent.h"

namespace Corvane {

class Halloween2020LevelSource final : public IActivityLevelSource {
 public:
  std::shared_ptr<const MapConfigSet> MapConfigSetOf(int mapId) override;
  std::shared_ptr<Config::WorldConfig> WorldConfigOf(int worldId) override;
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int worldId, int mapId) override;
  std::vector<std::shared_ptr<LevelConfig>> LevelConfigList() override;
  std::vector<std::shared_ptr<ActivitySpriteConfig>> SpriteConfigList() override;
  bool IsLevelInConfig(int activityLevelId) override;
  std::optional<std::vector<std::string>> AllResInGameScene() override;
  std::optional<std::vector<std::string>> AllResInMap() override;
};

// The windows over the event's levels (filled by the level windows; unset: the common window).
struct Halloween2020LevelWindowHooks : SeasonalLevelWindowHooks {
  static Halloween2020LevelWindowHooks& Instance();
};

class Halloween2020ActivityModel;

class Halloween2020LevelEvent final
    : public SeasonalTrackLevelEvent<
          SeasonalHookedLevelEvent<Halloween2020ActivityModel, Halloween2020LevelWindowHooks>> {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override;
  ActivityConfigManagerInterface* ConfigManager() override;
  std::string GetResFolder() const override;
  IActivityLevelSource* LevelSource() override { return &source_; }
  std::string GetLoadingResPath() const override;
  std::optional<SubLevelContinueConfig> SubLevelContinue() override;

 private:
  Halloween2020LevelSource source_;
};

}  // namespace Corvane
