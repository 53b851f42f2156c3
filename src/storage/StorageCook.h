#pragma once
// The main game record: levels, worlds and restaurants, the balances, boosts,
// daily tasks and bonuses, advertising counters, offers, settings and one-shot
// flags, and the records of the features and live-ops events. One of the two
// root records of the save (member "StorageCook" of the save map).
//
// Fields marked Forces::Local (and containers built with their first flag
// true) ask for a local save on the save manager's next frame.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageGalleryRecords.h"
#include "storage/StorageLeaderboardRecords.h"
#include "storage/StoragePromptRecords.h"
#include "storage/StorageRushRecords.h"
#include "storage/StorageShopRecords.h"

namespace CorvaneKit::Storage {

// The entry under `key`, created with its record's defaults when absent.
template <class K, class R>
std::shared_ptr<R> GetOrCreateEntry(StorageRecordDictionary<K, R>& dict, const K& key) {
  std::shared_ptr<R> entry;
  if (dict.TryGetValue(key, entry) && entry) return entry;
  entry = std::make_shared<R>();
  dict.Set(key, entry);
  return entry;
}

// ---- small records held only by StorageCook ----

class StorageCookLevelResult : public StorageBase {
 public:
  Field<bool> Success{this, "success"};  // entries are created only on a win, with true
};

// Upgrades and level results of one map (keyed by the map id).
class StorageCookUpgradeData : public StorageBase {
 public:
  Field<int> Mapid{this, "mapid"};  // not set by the game
  StorageDictionary<std::string, int> UpgradeLevels{this, "upgradeLevels"};  // item id -> level 0..2
  StorageDictionary<std::string, bool> NewUpgradeIntroduce{this, "newUpgradeIntroduce"};
  StorageDictionary<std::string, int> UpgradingLevels{this, "upgradingLevels"};
  StorageRecordDictionary<std::string, StorageCookLevelResult> LevelResults{this, "levelResults"};
  StorageDictionary<std::string, int> LevelEnterTime{this, "levelEnterTime"};  // level id -> entries
  StorageDictionary<std::string, int> FoodCount{this, "foodCount"};
  Field<bool> Usable{this, "usable"};
  StorageDictionary<std::string, bool> FoodGuide{this, "foodGuide"};
  StorageDictionary<std::string, int> CookerExps{this, "cookerExps"};  // item id -> experience
};

class StorageCookUpgrade : public StorageBase {
 public:
  StorageRecordDictionary<std::string, StorageCookUpgradeData> MapUpgradeData{this, "mapUpgradeData"};
  StorageList<int> MapUnlockOrder{this, "mapUnlockOrder"};

  // The map's upgrade record, created by the first write that concerns the map.
  std::shared_ptr<StorageCookUpgradeData> MapData(int mapId) {
    return GetOrCreateEntry(MapUpgradeData, std::to_string(mapId));
  }
};

// The three amount records hold one balance each; a changed amount forces a
// local save. Only the currency models write them.
class StorageCookCoin : public StorageBase {
 public:
  int GetValue() const { return value_(); }
  void SetValue(int amount) { value_ = amount; }

 private:
  Field<int> value_{this, "value", 0, Forces::Local};
};

class StorageCookDiamond : public StorageBase {
 public:
  int GetValue() const { return value_(); }
  void SetValue(int amount) { value_ = amount; }

 private:
  Field<int> value_{this, "value", 0, Forces::Local};
};

class StorageCookDebris : public StorageBase {
 public:
  int GetValue() const { return value_(); }
  void SetValue(int amount) { value_ = amount; }

 private:
  Field<int> value_{this, "value", 0, Forces::Local};
};

// One restaurant (keyed by world id * 10000 + map id).
class StorageRestaurantData : public StorageBase {
 public:
  Field<int> WorldId{this, "worldId"};  // not set by the game
  Field<int> MapId{this, "mapId"};      // not set by the game
  Field<bool> IsOpenAnimationPlayed{this, "isOpenAnimationPlayed"};
};

// The configuration values of the first-start grant (GlobalConfig and
// BoostConfig), filled by the configuration side; the login screen pays them
// through the economy's models.
struct FirstStartValues {
  int gemInitialAmount = 0;   // GlobalConfig.GemInitialAmount
  int coinInitialAmount = 0;  // GlobalConfig.CoinInitialAmount
  int maxUserEnergy = 0;      // GlobalConfig.MaxUserEnergy
  std::vector<std::pair<int, int>> boostInitAmounts;  // boost id -> BoostConfig.InitAmount, in table order
  int64_t nowMs = 0;
};

class StorageCook : public StorageBase {
 public:
  // Out of line: the members' templates are instantiated once, in the .cpp,
  // not in every file that makes a record.
  StorageCook();
  ~StorageCook() override;

  static constexpr const char* kCoinKey = "islandId_1";

  // Level, world and restaurant progress.
  Field<int> MaxLevel{this, "maxLevel"};
  Field<int> LastLevel{this, "lastLevel"};
  Field<int> MaxWorld{this, "maxWorld", 0, Forces::Local};
  Field<int> LastWorldId{this, "lastWorldId", 0, Forces::Local};
  Field<int> MaxUnlockRoundId{this, "maxUnlockRoundId"};
  StorageList<std::string> ReunlockLevelIds{this, "reunlockLevelIds"};
  StorageDictionary<std::string, bool> NewWorldBounds{this, "newWorldBounds"};
  StorageDictionary<std::string, int> WorldProgressReward{this, "worldProgressReward"};
  StorageRecordDictionary<int, StorageRestaurantData> RestaurantData{this, "restaurantData"};
  Nested<StorageCookUpgrade> UpgradeData{this, "upgradeData"};
  Field<int> LevelFailTimes{this, "levelFailTimes"};
  Field<bool> FreeSmallCakeUsed{this, "freeSmallCakeUsed"};
  Field<bool> IsSentBeInvited{this, "isSentBeInvited"};

  // Balances.
  StorageRecordDictionary<std::string, StorageCookCoin> Coin{this, "coin", true};
  Nested<StorageCookDiamond> CookingDiamond{this, "cookingDiamond"};
  Nested<StorageCookDiamond> CookingDiamondPaid{this, "cookingDiamondPaid"};
  Field<int> Diamond{this, "diamond", 0, Forces::Local};  // balance of older saves, see MergeOldDiamond
  Field<bool> MergedDiamond{this, "mergedDiamond", false, Forces::Local};
  Field<int> Energy{this, "energy", 0, Forces::Local};
  Field<int> EnergyExchanged{this, "energyExchanged", 0, Forces::Local};
  Field<int> EnergyPaid{this, "energyPaid", 0, Forces::Local};
  Field<int64_t> LastAddEnergyTime{this, "lastAddEnergyTime"};
  Field<int64_t> UnlimitEnergyEndUTCTimeInSeconds{this, "unlimitEnergyEndUTCTimeInSeconds"};
  Field<int> FragmentCount{this, "fragmentCount", 0, Forces::Local};
  Field<int> TotalFragmentCount{this, "totalFragmentCount", 0, Forces::Local};
  Nested<StorageCookDebris> Debris{this, "debris"};
  Nested<StorageCookDebris> DebrisRed{this, "debrisRed"};

  // Boosts.
  StorageDictionary<std::string, int> BoostsData{this, "boostsData", true};
  StorageDictionary<int, int> BoostsDataExchanged{this, "boostsDataExchanged", true};
  StorageDictionary<int, int> BoostsDataPaid{this, "boostsDataPaid", true};
  StorageDictionary<std::string, int> BoostsBuyData{this, "boostsBuyData"};
  StorageDictionary<std::string, int> BoostsFromIAPData{this, "boostsFromIAPData"};
  StorageDictionary<int, int64_t> UnlimitedBoosts{this, "unlimitedBoosts"};
  StorageDictionary<int, int64_t> UnlimitedBoostsStart{this, "unlimitedBoostsStart"};

  // Daily tasks, activity points and bonuses.
  StorageList<std::string> LastTaskCookingContent{this, "lastTaskCookingContent", true};
  StorageList<bool> LastTaskCookingRewardFetched{this, "lastTaskCookingRewardFetched"};
  StorageList<int> LastTaskCookingProgress{this, "lastTaskCookingProgress"};
  Field<bool> IsNewDailyTaskSystem{this, "isNewDailyTaskSystem"};
  Field<int64_t> LastTaskRefreshTime{this, "lastTaskRefreshTime"};
  Field<int64_t> LastCreateDailyTaskTime{this, "lastCreateDailyTaskTime"};
  StorageList<int> FinishedGuideTaskIds{this, "finishedGuideTaskIds"};
  Field<int> CurrentActivation{this, "currentActivation"};
  StorageList<int> ClaimedActivationStage{this, "claimedActivationStage"};
  Field<int64_t> LastRefreshActivationTime{this, "lastRefreshActivationTime"};
  Field<int> CurrentTaskBonusId{this, "currentTaskBonusId"};
  Field<int> CurrentTaskBonusCount{this, "currentTaskBonusCount"};
  Field<bool> LastTaskBonusClaimed{this, "lastTaskBonusClaimed"};
  Field<int> LastLoginDay{this, "lastLoginDay"};
  Field<int> ConsecutiveLoginDays{this, "consecutiveLoginDays"};
  Field<int> LastClaimDailyBonusDay{this, "lastClaimDailyBonusDay"};
  Field<int> HourlyBonusLevel{this, "hourlyBonusLevel"};
  Field<int64_t> HourlyBonusTime{this, "hourlyBonusTime"};
  Field<int> UnClaimedReturnBonusId{this, "unClaimedReturnBonusId"};
  Field<uint64_t> LastClaimReturnBonusTime{this, "lastClaimReturnBonusTime"};
  Field<int64_t> LastAcceptEnergyTime{this, "lastAcceptEnergyTime"};
  Field<int> LastAcceptEnergyCount{this, "lastAcceptEnergyCount"};

  // Advertising and the remove-ads offer.
  StorageDictionary<std::string, int> AdVideoWatchCount{this, "adVideoWatchCount"};
  StorageDictionary<std::string, int64_t> AdVideoWatchTime{this, "adVideoWatchTime"};
  Field<int64_t> AdResetTime{this, "adResetTime"};
  Field<int> AdSettingWatchCount{this, "adSettingWatchCount"};
  Field<int64_t> AdDailyFirstLoginTime{this, "adDailyFirstLoginTime"};
  Field<int> OpenStoreTimesWithoutPayment{this, "openStoreTimesWithoutPayment"};
  Field<int> SpinAdsTimes{this, "spinAdsTimes"};
  Nested<StorageCookMainSceneRewardAd> MainSceneRewardAd{this, "mainSceneRewardAd"};
  Nested<StorageIDFAInfo> IdfaInfo{this, "idfaInfo"};
  Field<bool> HaveSeenRemoveAds{this, "haveSeenRemoveAds"};
  Field<int> RemoveAdUserGroup{this, "removeAdUserGroup"};
  Field<int64_t> LastOpenRemoveAdsWindowTime{this, "lastOpenRemoveAdsWindowTime"};
  Field<int> TodayOpenRemoveAdsWindowCount{this, "todayOpenRemoveAdsWindowCount"};
  Field<int> TodayOpenInterstitialRemoveAdsWindowCount{this, "todayOpenInterstitialRemoveAdsWindowCount"};
  Field<int64_t> LastRemoveAdPopUpShowAdTime{this, "lastRemoveAdPopUpShowAdTime"};
  Field<int> RemoveAdPopUpShowAdCount{this, "removeAdPopUpShowAdCount"};
  StorageList<int> RemoveAdShopItemIDs{this, "removeAdShopItemIDs"};
  Field<int> AdRemoveInterstitialState{this, "adRemoveInterstitialState"};
  Field<int> AdRemoveInterstitialVersioon{this, "adRemoveInterstitialVersioon"};

  // Offers and shop.
  Field<int> StarterPackBuyCount{this, "starterPackBuyCount", 0, Forces::Local};
  Field<int64_t> StarterPackBeginTime{this, "starterPackBeginTime", 0, Forces::Local};  // ticks (UTC)
  Field<int64_t> StarterPackLastPopTime{this, "starterPackLastPopTime", 0, Forces::Local};
  Field<int> StarterPackSelectId{this, "starterPackSelectId"};
  StorageRecordDictionary<std::string, StorageCookSale> SaleData{this, "saleData"};
  StorageDictionary<std::string, int> SaleDataGroupUser{this, "saleDataGroupUser"};
  StorageRecordDictionary<int, StorageStoreSale> StoreSaleData{this, "storeSaleData"};
  Nested<StoragePushBundle> PushBundle{this, "pushBundle"};
  StorageRecordDictionary<std::string, StorageCookPromotion> PromotionDataNew{this, "promotionDataNew"};
  Field<int64_t> LastPromotionPopTime{this, "lastPromotionPopTime"};
  StringField LastPromotionPopAppName{this, "lastPromotionPopAppName"};
  StorageList<float> RechargedValues{this, "rechargedValues"};
  Field<int64_t> NewChefEndTime{this, "newChefEndTime"};
  Field<int64_t> NewChefPopWindowTime{this, "newChefPopWindowTime"};
  Field<int64_t> BuyEnergyBundleBuyTime{this, "buyEnergyBundleBuyTime"};
  Field<int64_t> BuyEnergyBundleBuyCount{this, "buyEnergyBundleBuyCount"};
  Field<bool> AlwaysNewStore{this, "alwaysNewStore"};
  // Store deliveries: the platform transaction ids delivered last (newest at
  // the end, bounded), so a purchase reported again is not granted twice.
  StorageList<std::string> DeliveredTransactionIds{this, "deliveredTransactionIds", false, false};
  // Paid purchases whose product the shop table did not know at delivery,
  // as "<product id> <transaction id>"; delivered once the row is back.
  StorageList<std::string> UndeliveredPurchases{this, "undeliveredPurchases", false, false};
  // Paid event-token purchases whose bundle the current event did not sell at
  // delivery, as "<shop item id> <transaction id>"; granted once an event sells it.
  StorageList<std::string> PendingTokenBundles{this, "pendingTokenBundles", false, false};

  // Social, prompts and settings.
  Nested<StorageCookRateUs> RateUsData{this, "rateUsData"};
  Nested<StorageCookLikeUs> LikeUsData{this, "likeUsData"};
  Field<int64_t> FacebookLoginLastPopTime{this, "facebookLoginLastPopTime"};
  Field<bool> Privacy_agreed{this, "privacy_agreed", false, Forces::Local};
  Field<bool> MusicClose{this, "musicClose"};
  Field<bool> SoundEffectClose{this, "soundEffectClose"};
  Field<bool> TripleClick{this, "tripleClick"};
  Field<bool> CloseMainUIGuide{this, "closeMainUIGuide"};
  StorageDictionary<std::string, bool> MainUIButtonListSort{this, "mainUIButtonListSort"};
  StorageList<int> GuiderStepArray{this, "guiderStepArray"};
  StorageDictionary<std::string, bool> GameGuideData{this, "gameGuideData", true};
  StorageList<int> BiEventRecords{this, "biEventRecords"};

  // Feature and event records.
  Nested<StorageCookActivity> ActivityDataNew{this, "activityDataNew"};
  StorageRecordDictionary<std::string, StorageCookAchievement> AchievementProgress{this, "achievementProgress"};
  Nested<StorageLeaderBoard> LeaderboardData{this, "leaderboardData"};
  Nested<StorageGallery> Gallery{this, "gallery"};
  Nested<StorageBingo> BingoInfo{this, "bingoInfo"};
  Nested<StorageExcavate> ExcavateData{this, "excavateData"};
  Nested<StorageCookLevelIdleGuide> LevelIdleGuideData{this, "levelIdleGuideData"};
  Nested<StorageCookLevelRush> LevelRushData{this, "levelRushData"};

  // Retained: stored saves carry them, no game logic reads or writes them.
  StorageList<int> LevelProgressArr{this, "levelProgressArr"};
  StorageDictionary<std::string, bool> WorldData{this, "worldData"};
  StorageList<int> LastDailyTaskProgress{this, "lastDailyTaskProgress"};
  StorageList<int64_t> LastFinishTaskUTCTime{this, "lastFinishTaskUTCTime"};
  StorageDictionary<std::string, int> ActivityHighScore{this, "activityHighScore"};
  StorageDictionary<std::string, bool> InjectedData{this, "injectedData"};
  Field<int> MaxBonusWorld{this, "maxBonusWorld"};
  Field<int> TotalLoginDays{this, "totalLoginDays"};
  Field<int> LeftWatchCount{this, "leftWatchCount"};
  Field<int64_t> LastWatchTime{this, "lastWatchTime"};
  Field<int> NewBeeTimeLeftInSeconds{this, "newBeeTimeLeftInSeconds"};
  Field<int> UnlimitEnergyTimeLeftInSeconds{this, "unlimitEnergyTimeLeftInSeconds"};
  Field<int> FriendHelpLastDay{this, "friendHelpLastDay"};
  Field<int64_t> ReunlockExpireTime{this, "reunlockExpireTime"};
  Field<int> RoleExp{this, "roleExp"};
  Field<int> RoleSilentExp{this, "roleSilentExp"};
  Field<int> RoleLevel{this, "roleLevel"};
  Field<int64_t> VipBoughtTime{this, "vipBoughtTime"};
  Field<int> VipClaimTimes{this, "vipClaimTimes"};
  Field<int64_t> LastReceiveVipTime{this, "lastReceiveVipTime"};
  Field<bool> ThankLetterRead{this, "thankLetterRead"};
  StringField CurrentPromotionAppName{this, "currentPromotionAppName"};
  StringField CurrentPromotionFromName{this, "currentPromotionFromName"};
  Field<int64_t> LastClaimDailyTaskTime{this, "lastClaimDailyTaskTime"};
  Field<int> LastCreateDailyTaskGroup{this, "lastCreateDailyTaskGroup"};
  Field<int> UnclaimedBonusId{this, "unclaimedBonusId"};
  Field<int> CurrentTaskBonusParam{this, "currentTaskBonusParam"};
  Field<bool> CurrentTaskRead{this, "currentTaskRead"};
  Field<int64_t> CurrentTaskBonusUTCTime{this, "currentTaskBonusUTCTime"};
  Field<int> CurrentTaskCoinsCount{this, "currentTaskCoinsCount"};
  StringField ResVersion{this, "resVersion"};
  Field<int64_t> AdEnterGameCoolDownTime{this, "adEnterGameCoolDownTime"};
  Field<bool> FacebookBindingRewardFetched{this, "facebookBindingRewardFetched"};
  Field<bool> EmailBindRewarded{this, "emailBindRewarded"};
  StringField LastDisplayId{this, "lastDisplayId"};
  StringField MaxDisplayId{this, "maxDisplayId"};
  StorageDictionary<std::string, int> BuyBoostNum{this, "buyBoostNum"};
  StorageDictionary<int, bool> NewChefBuyState{this, "newChefBuyState"};
  Field<int> RemoteAdUserGroup{this, "remoteAdUserGroup"};

  // ---- small behaviour on the stored data ----

  // Folds the older balance `diamond` into `cookingDiamond` once: while
  // `mergedDiamond` is false, `cookingDiamond` takes `diamond` and the merge is
  // marked. The diamond balance accessors below run it first.
  void MergeOldDiamond();
  int GetDiamondBalance();
  void SetDiamondBalance(int amount);

  // The coin balance under "islandId_1": 0 while the entry is absent; the
  // first change creates it.
  int GetCoinBalance() const;
  void SetCoinBalance(int amount);

  // The restaurant record of a map, added on first use.
  std::shared_ptr<StorageRestaurantData> RestaurantEntry(int worldId, int mapId);
  // Whether an in-level guide group is finished; a group without an entry is
  // added as not finished (which forces a local save).
  bool IsGameGuideFinished(const std::string& groupId);
  // The record of a sale bundle; asking about a sale creates it.
  std::shared_ptr<StorageCookSale> SaleEntry(const std::string& bundleId);
  // The purchase record of one store sale instance of a shop item, both
  // levels created on first use.
  std::shared_ptr<StorageStoreSaleItem> StoreSaleEntry(int shopItemId, const std::string& storeSaleInsId);
  // Counts one watch of an app's promotion (the first creates its record).
  void AddPromotionWatch(const std::string& appName);
  // Gives every configured achievement a record and drops the records of ids
  // no longer configured. An empty id list (the table not loaded) changes
  // nothing, so achievement progress is never dropped wholesale.
  void SyncAchievements(const std::vector<std::string>& configuredIds);

};

}  // namespace CorvaneKit::Storage
