#pragma once
// The tables of the Easter 2020 event's configuration text: the shared event
// sections (event row, album cards, card stages, customers, bells per order,
// the bell multiplier) and the event's own egg table ("levelpassbonus",
// sorted by Id). The currency is the event token (FreeToken, BellExpectation).
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityConfigManager.h"
#include "config/ConfigRecord.h"

namespace Corvane {

// One egg: reached at UnlockActivityLevelId won event levels, claimed in Id order.
class Easter2020LevelPassBonusConfig : public Config::ConfigRecord<Easter2020LevelPassBonusConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<int> UnlockActivityLevelId{this, "UnlockActivityLevelId"};
  Config::Column<std::string> RewardToken{this, "RewardToken"};
  Config::Column<int> RewardTokenCount{this, "RewardTokenCount"};
  Config::Column<std::vector<int>> RewardType{this, "RewardType"};
  Config::Column<std::vector<int>> RewardCount{this, "RewardCount"};
  Config::Column<int> RewardCard{this, "RewardCard"};
};

class Easter2020ActivityConfigManager : public ActivityConfigManagerInterface {
 public:
  static Easter2020ActivityConfigManager& instance();

  // Reads the text; an unreadable text is logged and keeps the shared tables
  // (the egg table then empties). Filters the shared tables by the first
  // event row's Id; the egg table is never filtered.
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

  const std::vector<std::shared_ptr<Easter2020LevelPassBonusConfig>>& LevelPassBonusConfigs() const {
    return _eggs;
  }
  ActivityConfigManager& Tables() { return _manager; }

 private:
  ActivityConfigManager _manager;
  std::vector<std::shared_ptr<Easter2020LevelPassBonusConfig>> _eggs;
};

}  // namespace Corvane
