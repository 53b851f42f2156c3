#pragma once
// The month card's tables, read from its server entry's configuration text:
// "activityconfig" (the card's settings, first row used), "reward" (one row
// per reward day, kept in stored order) and "resign" (the diamond cost of
// the k-th re-signed day, by ordinal). Each read replaces the three tables
// whole; a text that is not a JSON object empties them (logged), a section
// that is missing or not a list of objects reads as an empty table (logged).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "config/ConfigRecord.h"

namespace Corvane::Config {

class MonthCardActivityConfig : public ConfigRecord<MonthCardActivityConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<float> Price{this, "Price"};  // carried; the buy window shows the store's price
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<int> FinalRewardType{this, "FinalRewardType"};
  Column<int> FinalRewardAmount{this, "FinalRewardAmount"};
  Column<int> OfferBonus{this, "OfferBonus"};
};

class MonthCardRewardConfig : public ConfigRecord<MonthCardRewardConfig> {
 public:
  Column<int> Day{this, "Day"};
  Column<int> RewardType{this, "RewardType"};
  Column<int> RewardAmount{this, "RewardAmount"};
};

class MonthCardReissueConfig : public ConfigRecord<MonthCardReissueConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Cost{this, "Cost"};
};

}  // namespace Corvane::Config

namespace Corvane {

using Config::MonthCardActivityConfig;
using Config::MonthCardReissueConfig;
using Config::MonthCardRewardConfig;

class MonthCardActivityConfigManager : public ActivityBaseConfigManager<MonthCardActivityConfigManager> {
 public:
  static MonthCardActivityConfigManager& Instance() { return instance(); }

  void InitConfigs(const std::string& json);
  // The first settings row, or null.
  std::shared_ptr<const MonthCardActivityConfig> GetActivityConfig() const;
  const std::vector<MonthCardRewardConfig>& MonthCardRewardConfigs() const { return _monthCardRewardConfigs; }
  const std::vector<MonthCardReissueConfig>& MonthCardReissueConfigs() const { return _monthCardReissueConfigs; }

 private:
  std::vector<std::shared_ptr<const MonthCardActivityConfig>> _monthCardActivityConfigs;
  std::vector<MonthCardRewardConfig> _monthCardRewardConfigs;
  std::vector<MonthCardReissueConfig> _monthCardReissueConfigs;
};

}  // namespace Corvane

namespace Corvane::Config {

// The weekly diamonds card's tables: "normalconfig" (its settings, first row
// used) and the rewards table under the settings' ConfigKeyName in lower
// case (one row per day). An empty text changes nothing (logged); a text
// without the settings or the rewards key reads as no card (logged), so the
// card never opens on a broken table.
class WeeklyDiamondsConfig : public ConfigRecord<WeeklyDiamondsConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<int> ShopId{this, "ShopId"};
  Column<std::string> Discount{this, "Discount"};
  Column<std::string> ConfigKeyName{this, "ConfigKeyName"};
};

class WeeklyDiamondsRewardsConfig : public ConfigRecord<WeeklyDiamondsRewardsConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> rewardItemList{this, "rewardItemList"};
  Column<std::vector<int>> rewardItemCountList{this, "rewardItemCountList"};
};

}  // namespace Corvane::Config

namespace Corvane::Config {

class WeeklyDiamondsConfigManager : public ActivityBaseConfigManager<WeeklyDiamondsConfigManager> {
 public:
  static WeeklyDiamondsConfigManager& Instance() { return instance(); }

  void InitConfigs(const std::string& configJson);
  std::shared_ptr<const WeeklyDiamondsConfig> GetWeeklyDiamondsConfig() const;
  // The first rewards row of that day, or nothing.
  std::optional<WeeklyDiamondsRewardsConfig> GetWeeklyDiamondsRewardsConfig(int id) const;

  std::vector<std::shared_ptr<const WeeklyDiamondsConfig>> WeeklyDiamondsConfigs;
  std::vector<WeeklyDiamondsRewardsConfig> WeeklyDiamondsRewardsConfigs;
};

}  // namespace Corvane::Config

namespace Corvane {

using Config::WeeklyDiamondsConfig;
using Config::WeeklyDiamondsConfigManager;
using Config::WeeklyDiamondsRewardsConfig;

}  // namespace Corvane
