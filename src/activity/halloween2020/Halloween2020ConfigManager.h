#pragma once
// The Halloween 2020 event's own sheets of its server configuration text:
// the settings row, the level bundles, the coins per track level, the track's
// rewards, the chests and their random groups, and named constants. Settings
// keys are matched without regard to case (the row also feeds the shared
// event row). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane {

class Halloween2020Config : public Config::ConfigRecord<Halloween2020Config> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<std::vector<int>> openType{this, "openType"};
  Config::Column<std::vector<int>> openTypeParam{this, "openTypeParam"};
  Config::Column<int> isOpenTokenBundle{this, "isOpenTokenBundle"};
  // Seconds after the start.
  Config::Column<int> tokenBundleOpenTime{this, "tokenBundleOpenTime"};
  Config::Column<int> maxLevel{this, "maxLevel"};
  // Start (seconds after the event's start) and length of each lucky period.
  Config::Column<std::vector<int>> luckyDaysOpenTime{this, "luckyDaysOpenTime"};
  Config::Column<std::vector<int>> luckyDaysTime{this, "luckyDaysTime"};
  Config::Column<int> luckyDaysRewardsRate{this, "luckyDaysRewardsRate"};
  Config::Column<int> goldenTicketShopItem{this, "goldenTicketShopItem"};
  // The ghost sub-level's extra time: diamonds, offers per sub-level (negative: any), seconds.
  Config::Column<int> addLifeCost{this, "addLifeCost"};
  Config::Column<int> addLifeTimes{this, "addLifeTimes"};
  Config::Column<int> addLifeTime{this, "addLifeTime"};
};

class Halloween2020TokenBundleConfig : public Config::ConfigRecord<Halloween2020TokenBundleConfig> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<int> shopItemId{this, "shopItemId"};
  Config::Column<std::vector<int>> rewardItemList{this, "rewardItemList"};
  // The first count is the event coins of the bundle.
  Config::Column<std::vector<int>> rewardItemCountList{this, "rewardItemCountList"};
  Config::Column<std::string> discount{this, "discount"};
  Config::Column<std::string> Image{this, "Image"};
  Config::Column<std::string> atlasPath{this, "atlasPath"};
};

// Coins to leave `level`; holds up to the next row's level.
class Halloween2020LevelUpCoinsConfig : public Config::ConfigRecord<Halloween2020LevelUpCoinsConfig> {
 public:
  Config::Column<int> level{this, "level"};
  Config::Column<int> coins{this, "coins"};
};

// A track level's rewards: an item id, or -c for chest c.
class Halloween2020RewardsConfig : public Config::ConfigRecord<Halloween2020RewardsConfig> {
 public:
  Config::Column<int> level{this, "level"};
  Config::Column<int> freeReward{this, "freeReward"};
  Config::Column<int> freeRewardCount{this, "freeRewardCount"};
  Config::Column<int> goldenReward{this, "goldenReward"};
  Config::Column<int> goldenRewardCount{this, "goldenRewardCount"};
};

// Item ids, or -g for one draw of random group g.
class Halloween2020ChestsConfig : public Config::ConfigRecord<Halloween2020ChestsConfig> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<std::vector<int>> rewards{this, "rewards"};
  Config::Column<std::vector<int>> rewardCount{this, "rewardCount"};
  Config::Column<std::string> atlas{this, "atlas"};
  Config::Column<std::string> icon{this, "icon"};
  Config::Column<int> type{this, "type"};
};

class Halloween2020ChestRandomConfig : public Config::ConfigRecord<Halloween2020ChestRandomConfig> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<std::vector<int>> rewards{this, "rewards"};
  Config::Column<std::vector<int>> weights{this, "weights"};
  // One or two entries: the range of the drawn count.
  Config::Column<std::vector<int>> count{this, "count"};
};

class Halloween2020ConstsConfig : public Config::ConfigRecord<Halloween2020ConstsConfig> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<std::string> value{this, "value"};
};

class Halloween2020ConfigManager {
 public:
  template <class T>
  using Rows = Config::Rows<T>;

  static Halloween2020ConfigManager& instance();

  // Reads the sheets; false (logged) for blank or unreadable text, which keeps
  // the lists it had. "levelupcoins" and "rewards" come sorted by level.
  bool Initialize(const std::string& json);

  std::shared_ptr<Halloween2020Config> activity;
  Rows<Halloween2020Config> activities;
  Rows<Halloween2020TokenBundleConfig> tokenBundle;
  Rows<Halloween2020LevelUpCoinsConfig> levelUpCoins;
  Rows<Halloween2020RewardsConfig> rewards;
  Rows<Halloween2020ChestsConfig> chests;
  Rows<Halloween2020ChestRandomConfig> chestRandom;
  Rows<Halloween2020ConstsConfig> consts;

  std::shared_ptr<Halloween2020ChestsConfig> Chest(int id) const;
  std::shared_ptr<Halloween2020ChestRandomConfig> RandomGroup(int id) const;
};

}  // namespace Corvane
