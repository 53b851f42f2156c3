#pragma once
// The candy event's configuration text: the event row ("activityconfig",
// the first one is in force), the stage boxes ("stage", in stage order, ids
// 1, 2, 3 ... equal to their positions), the candy drops per level range
// ("levelprobability", read through the shared row type) and optional extra
// texts ("i18n"). Stage lookups by id take position id - 1. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityTableRecords.h"
#include "config/ConfigRecord.h"

namespace Corvane {

class LevelCollection;

namespace Config {

class HalloweenCandyActivityConfig : public ConfigRecord<HalloweenCandyActivityConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<std::string> FinalReward{this, "FinalReward"};  // "id,amount#id,min,max#..."
};

class HalloweenCandyStageConfig : public ConfigRecord<HalloweenCandyStageConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> NeedCandy{this, "NeedCandy"};  // a candy total, not an increment
  Column<std::string> Reward{this, "Reward"};
  Column<int> Water{this, "Water"};  // poured into the pumpkin when the box opens
};

}  // namespace Config

enum class HalloweenCandyStageBoxState : int { DOING = 0, FIHISH = 1, CLAIMED = 2 };

class HalloweenCandyActivityConfigManager : public ActivityConfigManagerInterface {
 public:
  template <class T>
  using Rows = Config::Rows<T>;

  // One per world (a test's world reset drops it).
  static HalloweenCandyActivityConfigManager& instance();

  // An empty text or one that is not a JSON object is logged and changes
  // nothing; otherwise the three tables are replaced (a missing section
  // empties its table) and the water total is computed again on next use.
  void InitConfigs(const std::string& configJson) override;
  // The candy event brings no NPC list of its own.
  const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const override { return npcNames_; }
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::HalloweenCandy; }
  // The first row whose range holds the level's own id; nullptr when none.
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection& lc) override;
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(int levelId) const;

  // The stage at position id - 1; nullptr outside the table.
  std::shared_ptr<Config::HalloweenCandyStageConfig> GetStageConfig(int stageId) const;
  // NeedCandy of the last stage (0 without stages).
  int GetHighestScore() const;
  // The water of all stages, cached while it is not 0.
  int GetWaterLimit();

  Rows<Config::HalloweenCandyActivityConfig> HalloweenCandyActivityConfigs;
  Rows<Config::HalloweenCandyStageConfig> HalloweenCandyStateConfigs;
  Rows<ActivityLevelProbability> HalloweenCandyLevelProbabilityConfigs;
  int LimitWater = 0;

 private:
  std::vector<std::shared_ptr<ActivityNPCList>> npcNames_;
};

}  // namespace Corvane
