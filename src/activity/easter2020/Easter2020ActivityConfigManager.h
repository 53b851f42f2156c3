#pragma once
// The tables of the Easter 2020 event's configuration text: the shared event
// sections (event row, album cards, card stages, customers, bells per order,
// the bell multiplier) and the event's own egg table ("levelpassbonus",
// sorted by Id). The currency is the event token (FreeToken, BellExpectation).
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "activity/config/ActivityConfigManager.h"
#include "activity/easter2020/EventMapLevelConfig.h"
#include "activity/level/LevelEventSheets.h"
#include "activity/seasonal/SeasonalHubConfig.h"
#include "config/ConfigRecord.h"

namespace Corvane {

// One egg: reached at UnlockActivityLevelId won event levels, claimed in Id order.
class Easter2020LevelPassBonusConfig : public SeasonalLevelPassBonusRow<Easter2020LevelPassBonusConfig> {};

// An empty text is read like any other (the egg table then empties).
class Easter2020ActivityConfigManager : public EventSheets {
 public:
  static Easter2020ActivityConfigManager& instance();
  Easter2020ActivityConfigManager() : EventSheets(EmptyText::Read) {}

  const std::vector<std::shared_ptr<Easter2020LevelPassBonusConfig>>& LevelPassBonusConfigs() const {
    return _eggs;
  }
  ActivityConfigManager& Tables() { return _manager; }

 private:
  // The egg table is never filtered by the event row.
  void ReadSections(const Config::Json& root) override;
  std::vector<std::shared_ptr<Easter2020LevelPassBonusConfig>> _eggs;
};

// The configuration of the event's map (map 98 of world 99), read from the
// game's resources: its levels, timelines, upgrade levels, milestones, the
// map's configuration set and the world rows. One process-wide instance,
// which the model initialises and the level hooks read.
class Easter2020LevelConfigManager : public EventMapLevelConfig {
 public:
  static constexpr int WorldId = 99;
  static constexpr int MapId = 98;
  static Easter2020LevelConfigManager& instance();

  const Config::Rows<ActivityPlayLevelConfig>& ActivityPlayLevelConfigs() const { return Levels().PlayLevelConfigs(); }
  const std::vector<std::map<std::string, int>>& ActivityUpgradeConfigs() const { return Levels().UpgradeConfigs(); }
  const Config::Rows<Config::TimelineConfig>& TimelineConfigs() const { return Levels().TimelineConfigs(); }
  const Config::Rows<ActivityMilestoneConfig>& ActivityMilestoneConfigs() const { return Levels().MilestoneConfigs(); }
  // ActivityLevelConfigs, MapConfigs, GetWorldConfig and WorldMapConfigOf come
  // from the map configuration.
  // The event's levels are not keyed to milestones: always null.
  std::shared_ptr<ActivityMilestoneConfig> GetMilestoneConfigByLevelId(int /*levelId*/) const { return nullptr; }

 private:
  Easter2020LevelConfigManager();
};

}  // namespace Corvane
