#pragma once
// The shared event sheets of a level event's configuration text (event row,
// album cards, stages, customers, multipliers; filtered by the first event
// row's Id) and the event's level sheets: the designed levels ("levelconfig",
// in play order) and the difficulty cycle of the replay levels
// ("randomconfig"). Halloween 2020 and Christmas 2020 read their sheets
// through it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityConfigManager.h"
#include "activity/level/ActivityLevelConfig.h"
#include "config/ConfigRecord.h"

namespace Corvane {

// One slot of the replay cycle: the difficulty its level is drawn from.
class LevelEventRandomConfig : public Config::ConfigRecord<LevelEventRandomConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<int> Difficulty{this, "Difficulty"};
};

class LevelEventSheets : public ActivityConfigManagerInterface {
 public:
  // `logName` starts the log lines ("Halloween2020ConfigManager").
  explicit LevelEventSheets(std::string logName) : logName_(std::move(logName)) {}

  // An empty text is logged and changes nothing; one that does not read throws
  // ActivityConfigError to the caller before any table changes.
  void InitConfigs(const std::string& configJson) override;
  const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const override { return _manager.NPCNames(); }
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::FreeToken; }
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection& lc) override;

  std::shared_ptr<ActivityConfig> GetActivityConfig() const;
  const ActivityConfigManager::Rows<ActivityCardConfig>& Cards() const { return _manager.Cards(); }
  const ActivityConfigManager::Rows<ActivityStage>& Stages() const { return _manager.Stages(); }
  std::shared_ptr<ActivityCardConfig> GetCardConfig(int cardId) const;
  uint64_t GetMultiSnowStartSecond() const;
  int GetMultiSnow() const;

  Config::Rows<LevelConfig> LevelConfigList;
  Config::Rows<LevelEventRandomConfig> RandomConfigList;

 protected:
  // The event's further sections of a text that reads as an object.
  virtual void ReadOwnSections(const Config::Json& /*root*/) {}

 private:
  std::string logName_;
  ActivityConfigManager _manager;
};

}  // namespace Corvane
