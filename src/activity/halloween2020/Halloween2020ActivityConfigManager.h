#pragma once
// The shared event sheets of the Halloween 2020 configuration text (event
// row, album cards, stages, customers, multipliers; filtered by the first
// event row's Id) and the event's level sheets: the designed levels
// ("levelconfig", in play order), the difficulty cycle of the replay levels
// ("randomconfig") and the ghost rows ("spriteconfig"). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityConfigManager.h"
#include "activity/level/ActivityLevelConfig.h"
#include "config/ConfigRecord.h"
#include "level/core/ActivitySpriteConfig.h"

namespace Corvane {

class Halloween2020RandomConfig : public Config::ConfigRecord<Halloween2020RandomConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<int> Difficulty{this, "Difficulty"};
};

class Halloween2020ActivityConfigManager : public ActivityConfigManagerInterface {
 public:
  static Halloween2020ActivityConfigManager& instance();

  // An empty text is logged and changes nothing; an unreadable one keeps the shared tables.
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
  Config::Rows<Halloween2020RandomConfig> RandomConfigList;
  Config::Rows<ActivitySpriteConfig> SpriteConfigList;

 private:
  ActivityConfigManager _manager;
};

}  // namespace Corvane
