#pragma once
// The Christmas 2020 role of the level hooks: its levels on map 96 of world
// 99 (designed rows from "levelconfig", replay rows after them), its
// collecting customers, the in-level leaf counter and its windows over its
// levels (the completed, failed, pause and more-guests windows).
#include <optional>
#include <string>
#include <vector>

#include "activity/level/ActivityLevelEvent.h"
#include "activity/seasonal/SeasonalLevelEvent.h"
#include "activity/seasonal/SeasonalTrackLevelEvent.h"

namespace Corvane {

class Christmas2020LevelSource final : public IActivityLevelSource {
 public:
  std::shared_ptr<const MapConfigSet> MapConfigSetOf(int mapId) override;
  std::shared_ptr<Config::WorldConfig> WorldConfigOf(int worldId) override;
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int worldId, int mapId) override;
  std::vector<std::shared_ptr<LevelConfig>> LevelConfigList() override;
  bool IsLevelInConfig(int activityLevelId) override;
  std::optional<std::vector<std::string>> AllResInGameScene() override;
  std::optional<std::vector<std::string>> AllResInMap() override;
};

class Christmas2020ActivityModel;

// Its level analytics add the event's level count.
class Christmas2020LevelEvent final : public SeasonalTrackLevelEvent<SeasonalLevelEvent<Christmas2020ActivityModel>> {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override;
  ActivityConfigManagerInterface* ConfigManager() override;
  std::vector<std::string> AvatarNames() const override;
  std::string GetResFolder() const override;
  IActivityLevelSource* LevelSource() override { return &source_; }
  std::string GetLoadingResPath() const override;
  bool OpenLevelWindow(ActivityLevelWindow window, LevelCollection* lc) override;
  engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                        engine::GameObject* parent) override;
  bool OpenActivityMoreguest(LevelCollection* lc, int placement, const std::string& data1,
                             const std::string& data2) override;
  ActivityLevelAnalytics LevelAnalytics(LevelCollection* lc) override;

 private:
  Christmas2020LevelSource source_;
};

}  // namespace Corvane
