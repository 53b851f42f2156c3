#pragma once
// Records of the game-wide tables: store, bundles, offers and rewards; global
// tuning, boosts, combos, customers, rounds, tutorial, automatic candy and
// ads; daily tasks, task bonus, activation track, achievements, bonuses and
// notifications. One column per JSON key.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane::Config {

// ---- store, offers, rewards ----

class ShopConfig : public ConfigRecord<ShopConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> Name{this, "Name"};
  Column<std::string> Description{this, "Description"};
  Column<int> Amount{this, "Amount"};
  Column<float> Price{this, "Price"};
  Column<float> Discount{this, "Discount"};
  Column<std::string> Product_Id{this, "Product_Id"};
  Column<std::string> Product_Id_IOS{this, "Product_Id_IOS"};
  Column<float> Best_Deal{this, "Best_Deal"};
  Column<int> ProductType{this, "ProductType"};
  Column<int> PurchaseType{this, "PurchaseType"};
  Column<std::string> Gems{this, "Gems"};
  Column<std::string> Image{this, "Image"};

  // 0 none, 1 best deal, 2 most popular: the badge value truncated toward
  // zero (a value beyond the int range counts as the nearest int).
  int Badge() const;
};

class BundleConfig : public ConfigRecord<BundleConfig> {
 public:
  Column<int> BundleId{this, "BundleId"};
  Column<std::string> Name{this, "Name"};
  Column<std::string> Description{this, "Description"};
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<std::string> Icon{this, "Icon"};
  Column<std::string> Image{this, "Image"};
  Column<std::vector<int>> BundleItemList{this, "BundleItemList"};
  Column<std::vector<int64_t>> BundleItemCountList{this, "BundleItemCountList"};  // unsigned 32-bit amounts
};

class RemoveAdBundleConfig : public ConfigRecord<RemoveAdBundleConfig> {
 public:
  Column<int> BundleId{this, "BundleId"};
  Column<int> IapGroup{this, "IapGroup"};
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<int> OriPriceShopId{this, "OriPriceShopId"};
  Column<int> Discount{this, "Discount"};
  Column<std::vector<int>> BundleItemList{this, "BundleItemList"};
  Column<std::vector<int>> BundleItemCountList{this, "BundleItemCountList"};
  Column<int> Pos{this, "Pos"};
};

class NewChefConfig : public ConfigRecord<NewChefConfig> {
 public:
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<int> LowLimit{this, "LowLimit"};
  Column<int> UpLimit{this, "UpLimit"};
  Column<int> Duration{this, "Duration"};
  Column<int> IsOpen{this, "IsOpen"};
};

enum class RewardType {
  Gem = 1,
  Coin = 2,
  Energy = 3,
  InfinityEnergy = 4,
  Boost = 5,
  ActivityToken = 6,
  GalleryActivityDebris = 7,
  UnlimitedBoost = 9,
  RogueLikeEnergy = 3001,
};

class RewardsConfig : public ConfigRecord<RewardsConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> BoostId{this, "BoostId"};
  Column<std::string> Name{this, "Name"};
  Column<std::string> Image{this, "Image"};
  Column<int> Type{this, "Type"};
  Column<std::string> BigImage{this, "BigImage"};
  Column<std::string> FlyImage{this, "FlyImage"};
  Column<std::string> AtlasPath{this, "AtlasPath"};
  Column<std::string> MaxImage{this, "MaxImage"};
  Column<std::string> MaxAtlasPath{this, "MaxAtlasPath"};

  // Whether the loaded reward of that id has that type (false without one).
  static bool IsType(int rewardId, RewardType rewardType);
  // The text shown for an amount: durations in whole minutes or hours with
  // the localized unit, other types the decimal amount; empty without a record.
  static std::string ParseRewardNumText(const RewardsConfig* rewardsConfig, int64_t num);
  static std::string ParseRewardNumText(int rewardsConfigIndex, uint32_t num);
  static std::string ParseRewardNumTextByRewardId(int rewardsConfigId, uint32_t num);
};

class SpecialOfferConfig : public ConfigRecord<SpecialOfferConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> OfferType{this, "OfferType"};
  Column<int> IsOpen{this, "IsOpen"};
  Column<int> NewABtest{this, "NewABtest"};
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<std::string> Group{this, "Group"};
  Column<int> MaxBuyCount{this, "MaxBuyCount"};
  Column<int> StartTime{this, "StartTime"};
  Column<int> EndTime{this, "EndTime"};
  Column<int> Duration{this, "Duration"};
  Column<std::string> Title{this, "Title"};
  Column<std::string> Desc{this, "Desc"};
  Column<std::string> Discount{this, "Discount"};
  Column<std::string> OriginPrice{this, "OriginPrice"};
  Column<std::string> CurPrice{this, "CurPrice"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<std::vector<int>> RewardItemList{this, "RewardItemList"};
  Column<std::vector<int>> RewardItemCountList{this, "RewardItemCountList"};
  Column<std::string> Icon{this, "Icon"};
};

class IAPUserGroup : public ConfigRecord<IAPUserGroup> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<std::string>> UserCampaign{this, "UserCampaign"};
  Column<std::string> UserCountry{this, "UserCountry"};
  Column<std::string> Discount{this, "Discount"};
  Column<std::string> OriginPrice{this, "OriginPrice"};
  Column<std::vector<int>> RewardItemList{this, "RewardItemList"};
  Column<std::vector<int>> RewardItemCountList{this, "RewardItemCountList"};
};

// ---- tuning and progression ----

class GlobalConfig : public ConfigRecord<GlobalConfig> {
 public:
  Column<int> MaxUserEnergy{this, "MaxUserEnergy"};
  Column<int> EnergyRefillTime{this, "EnergyRefillTime"};
  Column<int> EnergyRefillAmount{this, "EnergyRefillAmount"};
  Column<int> CoinInitialAmount{this, "CoinInitialAmount"};
  Column<int> GemInitialAmount{this, "GemInitialAmount"};
  Column<int> EnergyGemPrice{this, "EnergyGemPrice"};
  Column<int> DailyBonusUnlockLevel{this, "DailyBonusUnlockLevel"};
  Column<int> LikeUsUnlockLevel{this, "LikeUsUnlockLevel"};
  Column<int> AchievementUnlockLevel{this, "AchievementUnlockLevel"};
  Column<int> DailyTaskUnlockLevel{this, "DailyTaskUnlockLevel"};
  Column<int> RateUsUnlockLevel{this, "RateUsUnlockLevel"};
  Column<int> FacebookLoginUnlockLevel{this, "FacebookLoginUnlockLevel"};
  Column<int> FBFriendEnergyDailyClaimLimitation{this, "FBFriendEnergyDailyClaimLimitation"};
  Column<int> GameVersion{this, "GameVersion"};
  Column<int> InviteRewardDiamond{this, "InviteRewardDiamond"};
  Column<int> InviteRewardLevel{this, "InviteRewardLevel"};
  Column<int> AnouncementUnlockLevel{this, "AnouncementUnlockLevel"};
  Column<int> SeverActivityDataFetchCD{this, "SeverActivityDataFetchCD"};
  Column<int> ExpChangeGemArgu{this, "ExpChangeGemArgu"};
  Column<int> GalleryPassLevel{this, "GalleryPassLevel"};
  Column<int> UpgradeLastFailedLevel{this, "UpgradeLastFailedLevel"};
  Column<int> UpgradeForceStartPassLevel{this, "UpgradeForceStartPassLevel"};
  Column<int> SelectStar2LevelPassLevel{this, "SelectStar2LevelPassLevel"};
  Column<int> UpgradeForceFailedTimes{this, "UpgradeForceFailedTimes"};
  Column<int> RemoveAdPopUpUnlockLevel{this, "RemoveAdPopUpUnlockLevel"};
  Column<int> RemoveAdPopUpDailyLimit{this, "RemoveAdPopUpDailyLimit"};
  Column<int> RemoveAdPopUpShowAdCount{this, "RemoveAdPopUpShowAdCount"};
};

class BoostConfig : public ConfigRecord<BoostConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> Name{this, "Name"};
  Column<int> Duration{this, "Duration"};
  Column<int> UnlockLevel{this, "UnlockLevel"};
  Column<int> CostDiamond{this, "CostDiamond"};
  Column<int> BuyCount{this, "BuyCount"};
  Column<std::string> DescCn{this, "DescCn"};
  Column<std::string> Image{this, "Image"};
  Column<int> CanBuy{this, "CanBuy"};
  Column<std::string> Desc{this, "Desc"};
  Column<bool> IsFreeinTutorial{this, "IsFreeinTutorial"};
  Column<int> InitAmount{this, "InitAmount"};
  Column<int> Index{this, "Index"};

  // Boosts of that id bought with real money, from the save record.
  static int GetBoostFromIAPCount(int id);
  bool IsBought() const { return GetBoostFromIAPCount(Id()) > 0; }
  // The unlock level is reached, or the boost was ever bought with money.
  bool IsUnlock() const;
  // Store sort position: `Index`, or the largest int when it is negative.
  int Order() const;
};

class ComboConfig : public ConfigRecord<ComboConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> ComboCount{this, "ComboCount"};
  Column<float> Time{this, "Time"};
  Column<int> Score{this, "Score"};
  Column<bool> Display{this, "Display"};
  Column<std::string> Audio{this, "Audio"};
  Column<int> ComboSlider{this, "ComboSlider"};
  Column<int> GamePrefabEnum{this, "GamePrefabEnum"};
};

enum class CustomerMood { Happy, Normal, Upset, Angry };

class CustomerTypeConfig : public ConfigRecord<CustomerTypeConfig> {
 public:
  Column<int> CutomerId{this, "CutomerId"};
  Column<std::vector<float>> DecPatienceSpeed{this, "DecPatienceSpeed"};
  Column<std::vector<float>> PatientSteps{this, "PatientSteps"};
  Column<float> CustomerWalkSpeed{this, "CustomerWalkSpeed"};
  Column<int> ServingPatience{this, "ServingPatience"};

  // The mood at a remaining share of full patience (by `PatientSteps`);
  // a table with fewer than three steps reads the missing ones as 0.
  CustomerMood MoodAt(float patienceShare) const;
};

class RoundConfig : public ConfigRecord<RoundConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> LevelRegion{this, "LevelRegion"};
  Column<int> UnlockFragmentCount{this, "UnlockFragmentCount"};
  Column<int> MapId{this, "MapId"};
  Column<int> WorldId{this, "WorldId"};

  // First and last level id of "a,b" or "[a,b]"; nothing when malformed.
  std::optional<std::pair<int, int>> LevelRange() const;
};

class TutorialConfig : public ConfigRecord<TutorialConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> Tips{this, "Tips"};
  Column<std::vector<int>> Pos{this, "Pos"};
};

class AdConfig : public ConfigRecord<AdConfig> {
 public:
  Column<int> ADSettingMaxCount{this, "ADSettingMaxCount"};
  Column<int> ADSettingLevel{this, "ADSettingLevel"};
  Column<int> ADMinInterval{this, "ADMinInterval"};
  Column<int> ADRewardLevel{this, "ADRewardLevel"};
  Column<int> ShowAds{this, "ShowAds"};
  Column<int> ShowReward{this, "ShowReward"};
};

class AdSettingConfig : public ConfigRecord<AdSettingConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> PlaceId{this, "PlaceId"};
  Column<std::string> Desc{this, "Desc"};
  Column<int> ShowInterval{this, "ShowInterval"};
  Column<int> ShowAfterNewBee{this, "ShowAfterNewBee"};
};

class RecommendedLevelConfig : public ConfigRecord<RecommendedLevelConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> FromLevel{this, "FromLevel"};
  Column<int> ToLevel{this, "ToLevel"};
};

// ---- tasks, achievements, bonuses, notifications ----

class TaskConfig : public ConfigRecord<TaskConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> Type{this, "Type"};
  Column<int> Category{this, "Category"};
  Column<int> Count{this, "Count"};
  Column<std::string> Name{this, "Name"};
  Column<std::string> Desc{this, "Desc"};
  Column<int> Coin{this, "Coin"};
  Column<int> Reward{this, "Reward"};
  Column<int> RewardCount{this, "RewardCount"};
  Column<int> Point{this, "Point"};
  Column<int> Probability{this, "Probability"};
  Column<std::string> Image{this, "Image"};
  Column<std::string> Hint{this, "Hint"};
  Column<int> Valid{this, "Valid"};
  Column<std::string> TaskIcon{this, "TaskIcon"};
  Column<int> Guide{this, "Guide"};

  // The task kinds that progress ("like", "serve", "3star", ...).
  static const std::vector<std::string>& Kinds();
  bool IsKnownKind() const;
};

class TaskBonusConfig : public ConfigRecord<TaskBonusConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> BoostId{this, "BoostId"};
  Column<std::string> Type{this, "Type"};
  Column<int> Average{this, "Average"};
  Column<int> Difference{this, "Difference"};
  Column<int> Min{this, "Min"};
  Column<int> Max{this, "Max"};
  Column<int> Probability{this, "Probability"};
  Column<std::string> Image{this, "Image"};

  // The record a draw r in [0, total weight) picks: walking the records in
  // order, each weight is taken from r and the first record after whose weight
  // r is 0 or less is the pick (so r = 0 picks the first record whatever its
  // weight). Nothing when the walk passes the last record.
  static std::optional<std::size_t> PickIndex(const Rows<TaskBonusConfig>& rows, int64_t r);
  static int64_t TotalWeight(const Rows<TaskBonusConfig>& rows);
  // `Average` + g x `Difference`, rounded half to even; outside [Min, Max] it is Min.
  int AmountFor(double standardNormal) const;
};

class BlazePointConfig : public ConfigRecord<BlazePointConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> RequirePoint{this, "RequirePoint"};
  Column<std::string> RewardType{this, "RewardType"};
  Column<std::string> RewardCount{this, "RewardCount"};
  Column<std::string> Image{this, "Image"};
};

class AchievementConfig : public ConfigRecord<AchievementConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Type{this, "Type"};
  Column<std::string> Title{this, "Title"};
  Column<std::string> Desc{this, "Desc"};
  Column<std::vector<int>> DescArg1{this, "DescArg1"};
  Column<std::string> Arg1{this, "Arg1"};
  Column<std::vector<int>> Targets{this, "Targets"};
  Column<std::vector<int>> CoinSteps{this, "CoinSteps"};
  Column<std::vector<int>> DiamondSteps{this, "DiamondSteps"};
  Column<std::string> Translation{this, "Translation"};
  Column<std::string> AchievementIcon{this, "AchievementIcon"};
  Column<int> CardId1{this, "CardId1"};
  Column<int> CardId2{this, "CardId2"};
  Column<int> CardId3{this, "CardId3"};
};

class DailyBonusConfig : public ConfigRecord<DailyBonusConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Type{this, "Type"};
  Column<int> Arg1{this, "Arg1"};
  Column<std::string> Image{this, "Image"};
  Column<int> Reward{this, "Reward"};
};

class HourlyBonusConfig : public ConfigRecord<HourlyBonusConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> CostDiamond{this, "CostDiamond"};
  Column<int> ProduceCount{this, "ProduceCount"};
  Column<int> RefreshInterval{this, "RefreshInterval"};
  Column<int> SmallMagicFoodMaxCount{this, "SmallMagicFoodMaxCount"};
};

class HourlyBonusPriceConfig : public ConfigRecord<HourlyBonusPriceConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> TimeMin{this, "TimeMin"};
  Column<std::string> TimeMax{this, "TimeMax"};
  Column<std::string> PriceArgu{this, "PriceArgu"};
  Column<std::string> Price{this, "Price"};

  // Parsed on every access; nothing when the text is not a number.
  std::optional<int64_t> SecondsMin() const;
  std::optional<int64_t> SecondsMax() const;
  std::optional<float> PricePerMinute() const;
  std::optional<float> PriceAccumulate() const;
  // SecondsMin < seconds <= SecondsMax; false for a row that does not parse.
  bool IsInterval(int64_t seconds) const;
  // Whole diamonds, rounded up; nothing for a row that does not parse.
  std::optional<int> GetPrice(int64_t seconds) const;

  // The early-claim price of a remaining wait: 0 below a second, else the
  // first matching row's price, else the largest int. Rows that do not
  // parse are reported and skipped.
  static int PriceForRemaining(const Rows<HourlyBonusPriceConfig>& rows, int64_t remainingMs);
};

class ReturnBonusConfig : public ConfigRecord<ReturnBonusConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> MinDays{this, "MinDays"};
  Column<std::string> RewardType{this, "RewardType"};
  Column<std::string> RewardCount{this, "RewardCount"};
};

// Values of `NotificationConfig::Type`.
enum class NotificationType { Timer = 1, EnergyFull = 2, MonthCard = 3 };

class NotificationConfig : public ConfigRecord<NotificationConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Type{this, "Type"};
  Column<std::vector<std::string>> AppleTextList{this, "AppleTextList"};
  Column<std::vector<int>> AppleTextWeightList{this, "AppleTextWeightList"};
  Column<std::vector<std::string>> AndroidTextList{this, "AndroidTextList"};
  Column<std::vector<int>> AndroidTextWeightList{this, "AndroidTextWeightList"};
  Column<int> TimeInDay{this, "TimeInDay"};
  Column<int> TimeInSecond{this, "TimeInSecond"};
};

}  // namespace Corvane::Config

// Table "autocandyconfig": when a waiting customer gets a candy by itself.
class AutoCandyConfig : public Corvane::Config::ConfigRecord<AutoCandyConfig> {
 public:
  Corvane::Config::Column<int> Id{this, "Id"};
  Corvane::Config::Column<int> LevelPassType{this, "LevelPassType"};
  Corvane::Config::Column<int> IsTimeout{this, "IsTimeout"};
  Corvane::Config::Column<int> AutoCandyPercent{this, "AutoCandyPercent"};

  // The threshold of a level: 50 by default, the first matching row's
  // percent, and always 65 for level 1101.
  static int ThresholdFor(const Corvane::Config::Rows<AutoCandyConfig>& rows, int levelId, int levelPassType,
                          int timeOut);
};
