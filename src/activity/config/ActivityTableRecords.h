#pragma once
// Rows of the sections that several events share in their configuration
// text (the `config` of a server event entry). JSON keys are the property
// names; a missing key leaves the zero value, an unknown key is ignored.
#include <optional>
#include <string>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "config/ConfigRecord.h"

namespace Corvane {

using Config::Column;
using Config::ConfigRecord;

// The event's main settings; the first row of "activityconfig" is in force.
class ActivityConfig : public ConfigRecord<ActivityConfig> {
 public:
  // The event currencies.
  using CurrencyType = ActivityCurrencyType;

  Column<int> Id{this, "Id"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<float> ExchangeRate{this, "ExchangeRate"};
  Column<std::string> ActivityType{this, "ActivityType"};
  Column<int> FreeLeaf{this, "FreeLeaf"};
  Column<int> FreeSnow{this, "FreeSnow"};
  Column<int> FreeBell{this, "FreeBell"};
  Column<int> FreeToken{this, "FreeToken"};
  Column<int> IsOpenTokenBundle{this, "IsOpenTokenBundle"};
  Column<int> TokenBundleOpenTime{this, "TokenBundleOpenTime"};  // seconds after the event start
  Column<std::string> TokenBundleWindow{this, "TokenBundleWindow"};
  Column<int> StartDays{this, "StartDays"};
  Column<int> PassShopId{this, "PassShopId"};

  // The free amount of the currency; 0 for None and candy.
  int DefaultCurrency(CurrencyType ct) const;
};

class ActivityCardConfig : public ConfigRecord<ActivityCardConfig> {
 public:
  Column<int> CardID{this, "CardID"};
  Column<int> RedeemPrice{this, "RedeemPrice"};
  Column<std::string> Desc{this, "Desc"};
  Column<int> ShowOrder{this, "ShowOrder"};
  Column<int> ActivityConfigId{this, "ActivityConfigId"};
  Column<std::vector<int>> GoldenTicketRewardType{this, "GoldenTicketRewardType"};
  Column<std::vector<int>> GoldenTicketRewardCount{this, "GoldenTicketRewardCount"};
};

// Currency drops by level range: [first, last], last -1 = no upper bound.
class ActivityLevelProbability : public ConfigRecord<ActivityLevelProbability> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> LevelRange{this, "LevelRange"};
  Column<float> Probability{this, "Probability"};
  Column<std::vector<int>> LeafExpectation{this, "LeafExpectation"};
  Column<std::vector<int>> SnowExpectation{this, "SnowExpectation"};
  Column<std::vector<int>> BellExpectation{this, "BellExpectation"};
  Column<std::vector<int>> SugarExpectation{this, "SugarExpectation"};
  Column<float> TimeCoefficient{this, "TimeCoefficient"};
  Column<int> ActivityConfigId{this, "ActivityConfigId"};

  // The expectations of the currency (tokens share the bell's); none for None.
  std::optional<std::vector<int>> Expectation(ActivityConfig::CurrencyType ct) const;
  // LevelRange has two entries, first <= levelId and (levelId <= last or last == -1).
  bool Matches(int levelId) const;
};

class ActivityStage : public ConfigRecord<ActivityStage> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> NeedCard{this, "NeedCard"};
  Column<std::vector<int>> RewardType{this, "RewardType"};
  Column<std::vector<int>> RewardCount{this, "RewardCount"};
  Column<int> RewardCard{this, "RewardCard"};
  Column<std::string> Desc{this, "Desc"};
  Column<int> ActivityConfigId{this, "ActivityConfigId"};
};

class ActivityNPCList : public ConfigRecord<ActivityNPCList> {
 public:
  Column<std::string> NpcNameList{this, "NpcNameList"};
  Column<int> ActivityConfigId{this, "ActivityConfigId"};
};

class ActivityMultiplierConfig : public ConfigRecord<ActivityMultiplierConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> OpenTime{this, "OpenTime"};
  Column<int> Multiplier{this, "Multiplier"};
  Column<std::string> ActivityType{this, "ActivityType"};
  Column<int> ActivityConfigId{this, "ActivityConfigId"};
};

class ActivityPrizePool : public ConfigRecord<ActivityPrizePool> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> PoolType{this, "PoolType"};
  Column<int> RewardType{this, "RewardType"};
  Column<int> RewardCount{this, "RewardCount"};
  Column<int> Weights{this, "Weights"};
};

class ActivityPrizeWeights : public ConfigRecord<ActivityPrizeWeights> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> OrderA{this, "OrderA"};
  Column<int> OrderB{this, "OrderB"};
  Column<int> Weights{this, "Weights"};
};

class ActivityCardResult : public ConfigRecord<ActivityCardResult> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Result{this, "Result"};
};

class ActivityConsume : public ConfigRecord<ActivityConsume> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> RewardType{this, "RewardType"};
  Column<int> RewardCount{this, "RewardCount"};
};

class Recycle : public ConfigRecord<Recycle> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> Interval{this, "Interval"};
  Column<int> RewardType{this, "RewardType"};
  Column<int> RewardCount{this, "RewardCount"};
};

// One token bundle the event's token store sells for real money.
class ActivityTokenBundleConfig : public ConfigRecord<ActivityTokenBundleConfig> {
 public:
  Column<int> Id{this, "Id"};                  // shown by descending id
  Column<int> ShopItemId{this, "ShopItemId"};  // the shop row that is bought
  Column<std::vector<int>> RewardItemList{this, "RewardItemList"};
  Column<std::vector<int>> RewardItemCountList{this, "RewardItemCountList"};  // first: the token amount shown
  Column<std::string> Discount{this, "Discount"};
  Column<std::string> Image{this, "Image"};
  Column<std::string> AtlasPath{this, "AtlasPath"};
};

}  // namespace Corvane
