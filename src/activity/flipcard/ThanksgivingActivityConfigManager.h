#pragma once
// The tables of the one flip-card event that is current: the shared event
// sections read by an ActivityConfigManager that lives as long as the
// process; every new configuration replaces its tables. The flip-card
// currency is the leaf (FreeLeaf, LeafExpectation). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityConfigManager.h"
#include "engine/Singleton.h"

namespace Corvane {

class ThanksgivingActivityConfigManager : public ActivityConfigManagerInterface {
 public:
  static ThanksgivingActivityConfigManager& instance() {
    static ThanksgivingActivityConfigManager manager;
    return manager;
  }

  void InitConfigs(const std::string& configJson) override;
  const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const override { return _manager.NPCNames(); }
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::ThanksgivingLeaf; }
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection& lc) override;

  const ActivityConfigManager::Rows<ActivityCardConfig>& Cards() const { return _manager.Cards(); }
  const ActivityConfigManager::Rows<ActivityStage>& Stages() const { return _manager.Stages(); }
  // The first "activityconfig" row; null when there is none.
  std::shared_ptr<ActivityConfig> GetActivityConfig() const;
  ActivityConfigManager& Tables() { return _manager; }
  const ActivityConfigManager& Tables() const { return _manager; }

 private:
  ActivityConfigManager _manager;
};

}  // namespace Corvane
