#pragma once
// The express race's configuration, read from its server entry's text: the
// global row ("activityconfig", first row), the rank and score rewards
// ("rewardconfig"), the four rivals' rows ("npcconfig") and the first-time
// guide's steps ("guide"). Each read replaces every table; a missing table
// reads as empty. A text that is empty or not an object keeps the tables
// (logged). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityConfigManager.h"
#include "config/ConfigRecord.h"

namespace Corvane {

class ExpressCompete2021GlobalConfig : public Config::ConfigRecord<ExpressCompete2021GlobalConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::vector<int>> OpenType{this, "OpenType"};
  Config::Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Config::Column<float> ExchangeRate{this, "ExchangeRate"};
  Config::Column<std::string> ActivityType{this, "ActivityType"};
  Config::Column<int> FreeLeaf{this, "FreeLeaf"};
  // Race points of a won recommended level by its start: first, second, ...;
  // later starts take the last entry.
  Config::Column<std::vector<int>> Attenuation{this, "Attenuation"};
};

class ExpressCompete2021NPCConfig : public Config::ConfigRecord<ExpressCompete2021NPCConfig> {
 public:
  Config::Column<int> Npc_id{this, "Npc_id"};
  Config::Column<int> Change_times{this, "Change_times"};          // score moments per day; 0 counts as 1
  Config::Column<int> Change_intervals{this, "Change_intervals"};  // seconds kept free at both ends of a slot
  Config::Column<std::vector<int>> Independent_variable{this, "Independent_variable"};  // random part [lo, hi)
  Config::Column<float> Dependent_variable{this, "Dependent_variable"};  // factor on the player's points per hour
};

class ExpressCompete2021RewardConfig : public Config::ConfigRecord<ExpressCompete2021RewardConfig> {
 public:
  static constexpr int kRankReward = 1;
  static constexpr int kScoreReward = 2;
  Config::Column<int> Id{this, "Id"};
  Config::Column<int> RewardType{this, "RewardType"};
  Config::Column<int> RewardLevel{this, "RewardLevel"};  // the place (rank) or the points needed (score)
  Config::Column<std::vector<int>> RewardIdList{this, "RewardIdList"};
  Config::Column<std::vector<int>> RewardCountList{this, "RewardCountList"};
};

class ExpressCompete2021GuideConfig : public Config::ConfigRecord<ExpressCompete2021GuideConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::string> HandNodeName{this, "HandNodeName"};
  Config::Column<std::string> HeadNodeName{this, "HeadNodeName"};
  Config::Column<std::string> MaskNodeName{this, "MaskNodeName"};
  Config::Column<int> MaskType{this, "MaskType"};
  Config::Column<float> MaskParm1{this, "MaskParm1"};
  Config::Column<float> MaskParm2{this, "MaskParm2"};
  Config::Column<bool> ShowHand{this, "ShowHand"};
  Config::Column<std::string> TextKey{this, "TextKey"};
  Config::Column<float> NpcScale{this, "NpcScale"};
};

// Also the race's answers to the level hooks: the generic tables of the same
// text ("npclist", "levelprobability", ...) are read by its generic manager.
class ExpressCompete2021ActivityConfigManager
    : public ActivityBaseConfigManager<ExpressCompete2021ActivityConfigManager>,
      public ActivityConfigManagerInterface {
 public:
  static constexpr int kCurrencyType = 5;  // FreeToken

  void InitConfigs(const std::string& configJson) override;
  // The generic manager's answers.
  const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const override { return _manager.NPCNames(); }
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::FreeToken; }
  // The generic row for the level's ActivityLevelId; nullptr when none.
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection& lc) override;
  // The first generic "activityconfig" record; nullptr when none.
  std::shared_ptr<ActivityConfig> GetActivityConfig() const;
  const ActivityConfigManager& SharedTables() const { return _manager; }
  // The first rival row of that number; nullptr when there is none.
  std::shared_ptr<const ExpressCompete2021NPCConfig> GetNPCConfigByNPCID(int npcId) const;
  // The reward rows of one kind, in table order.
  std::vector<std::shared_ptr<const ExpressCompete2021RewardConfig>> RewardsOfType(int rewardType) const;

  std::shared_ptr<ExpressCompete2021GlobalConfig> GlobalConfig;  // nullptr without an "activityconfig" row
  Config::Rows<ExpressCompete2021RewardConfig> RewardListConfigs;
  Config::Rows<ExpressCompete2021NPCConfig> ExpressComplete2021NPCConfigs;
  Config::Rows<ExpressCompete2021GuideConfig> GuideConfigs;

 private:
  ActivityConfigManager _manager;
};

}  // namespace Corvane
