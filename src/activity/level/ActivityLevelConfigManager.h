#pragma once
// The level sections of a level event's configuration text: "level" (the
// event levels), "activityconfig" (their opening rules), "timeline" (one
// customer timeline per event level, its LevelId being the event level
// number), "activityupgrade" (per event level, upgrade ids as decimal text to
// their level, plus the key "activityLevelId") and "milestones". The level
// events own one and answer their levels' questions from it.
//
// InitConfigs reads the whole text before it changes anything: text that is
// not a JSON object is logged and leaves every table as it was; rows that are
// not objects are skipped (logged). Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane {

namespace Config {
class TimelineConfig;
}

class ActivityLevelConfig;
class ActivityMilestoneConfig;
class ActivityPlayLevelConfig;

class ActivityLevelConfigManager {
 public:
  ActivityLevelConfigManager();
  ~ActivityLevelConfigManager();

  // False (logged, nothing changed) when the text is not a JSON object.
  bool InitConfigs(const std::string& configJson);
  // The same from a parsed object (false, nothing changed, when it is not one).
  bool InitConfigsFromJson(const Config::Json& root);

  const Config::Rows<ActivityLevelConfig>& ActivityLevelConfigs() const { return levels_; }
  const Config::Rows<ActivityPlayLevelConfig>& PlayLevelConfigs() const { return playLevels_; }
  const Config::Rows<ActivityMilestoneConfig>& MilestoneConfigs() const { return milestones_; }
  const Config::Rows<Config::TimelineConfig>& TimelineConfigs() const { return timelines_; }
  const std::vector<std::map<std::string, int>>& UpgradeConfigs() const { return upgrades_; }
  // The first row of the event level; null when none.
  std::shared_ptr<ActivityLevelConfig> GetLevelConfigByActivityLevelId(int activityLevelId) const;
  // The event level's timeline (shared; the level copies it); null when none.
  std::shared_ptr<Config::TimelineConfig> GetTimeLineConfigByActivityLevelId(int activityLevelId) const;
  // The event level's upgrade levels by upgrade id text; none when the level has no row.
  std::optional<std::map<std::string, int>> GetUpgradeConfigByActivityLevelId(int activityLevelId) const;
  // The event level is one of the configured ones.
  bool IsLevelInConfig(int activityLevelId) const;

 private:
  Config::Rows<ActivityLevelConfig> levels_;
  Config::Rows<ActivityPlayLevelConfig> playLevels_;
  Config::Rows<ActivityMilestoneConfig> milestones_;
  Config::Rows<Config::TimelineConfig> timelines_;
  std::vector<std::map<std::string, int>> upgrades_;
};

}  // namespace Corvane
