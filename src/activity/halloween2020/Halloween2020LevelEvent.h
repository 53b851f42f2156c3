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
struct Halloween2020LevelWindowHooks {
  std::function<bool(ActivityLevelWindow, LevelCollection*)> open;
  std::function<engine::GameObject*(ActivityLevelObject, const std::string&, LevelCollection*, engine::GameObject*)>
      create;
  std::function<bool(const SubLevelContinueConfig&, std::function<void()>, std::function<void()>, LevelCollection*)>
      openMoreguest;
  static Halloween2020LevelWindowHooks& Instance();
};

class Halloween2020LevelEvent final : public IActivityLevelEvent {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override;
  bool IsActivityOpened() const override;
  bool IsInRewardPeriod() const override;
  ActivityModelInterface* Model() override;
  ActivityConfigManagerInterface* ConfigManager() override;
  std::string GetResFolder() const override;
  IActivityLevelSource* LevelSource() override { return &source_; }
  std::string GetLoadingResPath() const override;
  bool OpenLevelWindow(ActivityLevelWindow window, LevelCollection* lc) override;
  engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                        engine::GameObject* parent) override;
  std::optional<SubLevelContinueConfig> SubLevelContinue() override;
  bool OpenSubLevelMoreguest(const SubLevelContinueConfig& cfg, std::function<void()> okAction,
                             std::function<void()> exitAction, LevelCollection* lc) override;
  ActivityLevelAnalytics LevelAnalytics(LevelCollection* lc) override;

 private:
  Halloween2020LevelSource source_;
};

}  // namespace Corvane
