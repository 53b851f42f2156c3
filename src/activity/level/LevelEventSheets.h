#pragma once
// The shared event sheets of a level event's configuration text (event row,
// album cards, stages, customers, multipliers; filtered by the first event
// row's Id) and the event's level sheets: the designed levels ("levelconfig",
// in play order) and the difficulty cycle of the replay levels
// ("randomconfig"). Halloween 2020 and Christmas 2020 read their sheets
// through LevelEventSheets, Easter 2020 through EventSheets. Main thread only.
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

// The shared event sheets over one ActivityConfigManager and their lookups.
// An edition reads its own sections in ReadSections.
class EventSheets : public ActivityConfigManagerInterface {
 public:
  // What an empty text does: LogAndKeep logs "<logName> load config error!"
  // and changes nothing; Read hands it to the shared sections like any text.
  enum class EmptyText { LogAndKeep, Read };
  explicit EventSheets(EmptyText emptyText, std::string logName = {})
      : emptyText_(emptyText), logName_(std::move(logName)) {}

  // Reads the shared sections (a text that does not read throws
  // ActivityConfigError before any table changes), then the edition's own,
  // then filters the shared tables by the first event row's Id.
  void InitConfigs(const std::string& configJson) override;
  const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const override { return _manager.NPCNames(); }
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::FreeToken; }
  // The row whose range holds the event level number.
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection& lc) override;

  std::shared_ptr<ActivityConfig> GetActivityConfig() const;
  const ActivityConfigManager::Rows<ActivityCardConfig>& Cards() const { return _manager.Cards(); }
  const ActivityConfigManager::Rows<ActivityStage>& Stages() const { return _manager.Stages(); }
  std::shared_ptr<ActivityCardConfig> GetCardConfig(int cardId) const;
  // The first multiplier row's OpenTime (seconds; 65535 without a row) and factor (1 without one).
  uint64_t GetMultiSnowStartSecond() const;
  int GetMultiSnow() const;

 protected:
  // The edition's own sections; `root` is whatever the text parsed to (it
  // may not be an object).
  virtual void ReadSections(const Config::Json& /*root*/) {}
  ActivityConfigManager _manager;

 private:
  EmptyText emptyText_;
  std::string logName_;
};

// EventSheets plus the level sheets; an empty text is logged and changes nothing.
class LevelEventSheets : public EventSheets {
 public:
  // `logName` starts the log lines ("Halloween2020ConfigManager").
  explicit LevelEventSheets(std::string logName) : EventSheets(EmptyText::LogAndKeep, std::move(logName)) {}

  Config::Rows<LevelConfig> LevelConfigList;
  Config::Rows<LevelEventRandomConfig> RandomConfigList;

 protected:
  // The event's further sections of a text that reads as an object.
  virtual void ReadOwnSections(const Config::Json& /*root*/) {}

 private:
  void ReadSections(const Config::Json& root) override;
};

}  // namespace Corvane
