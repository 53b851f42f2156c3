#pragma once
// The records of event levels, read from the sections of an event's
// configuration text (their JSON keys are the field names), and the event's
// own level row that a level of the level events plays with.
//
//   ActivityLevelConfig      one event level: the map level it plays and what
//                            it overrides there (section "level")
//   ActivityPlayLevelConfig  the level part's opening rules ("activityconfig")
//   ActivityMilestoneConfig  milestone rewards ("milestones")
//   LevelConfig              an event's level row (reward points, difficulty)
//
// The milestone, opening and unlock fields are carried, not interpreted here.
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "level/core/ActivitySpriteConfig.h"

namespace Corvane {

// An event's level row: the level id it applies to and what the level brings.
class LevelConfig : public Config::ConfigRecord<LevelConfig> {
 public:
  Config::Column<int> LevelId{this, "LevelId"};
  Config::Column<MapIdText> MapId{this, "MapId"};
  Config::Column<int> Replay{this, "Replay"};
  Config::Column<int> Difficulty{this, "Difficulty"};
  Config::Column<int> RewardPoint{this, "RewardPoint"};
};

class ActivityLevelConfig : public Config::ConfigRecord<ActivityLevelConfig> {
 public:
  // The event level number, from 1.
  Config::Column<int> ActivityLevelId{this, "ActivityLevelId"};
  // The map level whose copy config the event level plays.
  Config::Column<int> LevelId{this, "LevelId"};
  Config::Column<int> OverlappedDefaultPatience{this, "OverlappedDefaultPatience"};
  Config::Column<std::vector<int>> OverlappedRangePatience{this, "OverlappedRangePatience"};
  // GameFailedTypeEnum / GamePassTypeEnum values.
  Config::Column<int> LevelFailType{this, "LevelFailType"};
  Config::Column<int> LevelPassType{this, "LevelPassType", -1};
  Config::Column<int> LevelPassValue{this, "LevelPassValue"};
  // Seconds; 0 for none.
  Config::Column<int> Timeout{this, "Timeout"};
  Config::Column<std::string> MapId{this, "MapId"};
  Config::Column<int> UnlockStatusLevelId{this, "UnlockStatusLevelId"};
  // 0: the customers are shuffled before the level; otherwise kept in order.
  Config::Column<int> ShuffleTimeline{this, "ShuffleTimeline"};
  Config::Column<int> RmLevelId{this, "RmLevelId"};

  // Attached at run time by the events that build their rows (not read).
  std::shared_ptr<Corvane::LevelConfig> Halloween2020LevelConfig;
  std::shared_ptr<Corvane::LevelConfig> AcLevelConfig;
};

class ActivityMilestoneConfig : public Config::ConfigRecord<ActivityMilestoneConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::string> MilestoneReward{this, "MilestoneReward"};
  Config::Column<int> RewardBox{this, "RewardBox"};
};

class ActivityPlayLevelConfig : public Config::ConfigRecord<ActivityPlayLevelConfig> {
 public:
  Config::Column<int> PlayerMinLevel{this, "PlayerMinLevel"};
  Config::Column<std::vector<int>> OpenType{this, "OpenType"};
  Config::Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Config::Column<int> CheckPointStep{this, "CheckPointStep"};
  Config::Column<int> LevelAmount{this, "LevelAmount"};
};

}  // namespace Corvane
