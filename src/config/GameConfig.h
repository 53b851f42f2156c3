#pragma once
// The game-wide configuration: "Configs/CommonConfig/game" (store, rewards,
// bonuses, boosts, rounds, tutorial, ads, combos, customers, notifications,
// tasks, bundles, automatic candy) and "Configs/SpecialOfferConfig/specialoffer"
// (starter-pack variants and their user groups).
//
// Each table is a list that is none until its first load and none again when
// a reload's file lacks it; lookups by id are built in row order (shop,
// reward and new-chef rows: the first of an id wins; boosts: the last).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/GameTables.h"
#include "engine/Singleton.h"

namespace CorvaneKit::Storage {
struct FirstStartValues;
}

namespace Corvane::Config {

// Table names of the game-wide, map and event configuration files.
struct ConfigConst {
  static inline const std::string C_ShopTableName = "shop";
  static inline const std::string C_GlobalTableName = "global";
  static inline const std::string C_RewardMapTableName = "rewards";
  static inline const std::string C_RecommendLevelTableName = "recommendedlevel";
  static inline const std::string C_RemoveAdsTableName = "removeadbundle";
  static inline const std::string C_DailyBonusTableName = "dailybonus";
  static inline const std::string C_HourlyBonusTableName = "hourlybonus";
  static inline const std::string C_HourlyBonusPriceTableName = "hourlybonusprice";
  static inline const std::string C_NewChefTableName = "newchef";
  static inline const std::string C_BoostTableName = "boosts";
  static inline const std::string C_AchievementTableName = "achievement";
  static inline const std::string C_RoundTableName = "rounds";
  static inline const std::string C_TutorialTableName = "tutorial";
  static inline const std::string C_ADTableName = "configad";
  static inline const std::string C_ADSettingTableName = "configsettingads";
  static inline const std::string C_ComboTableName = "comboconfig";
  static inline const std::string C_CustomerTableName = "customer";
  static inline const std::string C_SpecialOfferTableName = "specialofferconfig";
  static inline const std::string C_IAPUserGroupTableName = "iapusergroup";
  static inline const std::string C_TaskTableName = "task";
  static inline const std::string C_BlazePointTableName = "blazepoint";
  static inline const std::string C_TaskBonusTableName = "taskbonus";
  static inline const std::string C_BundleTableName = "bundle";
  static inline const std::string C_ReturnBonusTableName = "returnbonus";
  static inline const std::string C_AutoCandyConfigTableName = "autocandyconfig";
  static inline const std::string C_MapLevelGroupConfigTableName = "maplevelgroupconfig";
  static inline const std::string C_LevelTableName = "level";
  static inline const std::string C_FoodTableName = "food";
  static inline const std::string C_DecorationTableName = "decorationbindconfigs";
  static inline const std::string C_TimelineTableName = "timeline";
  static inline const std::string C_TrayRegionTableName = "trayareaconfigs";
  static inline const std::string C_DishRegionTableName = "dishareaconfigs";
  static inline const std::string C_CookRegionTableName = "cookareaconfigs";
  static inline const std::string C_UnlockRegionTableName = "regionunlock";
  static inline const std::string C_FormulaTableName = "formula";
  static inline const std::string C_UpgradeTableName = "upgrade";
  static inline const std::string C_UpgradeExpectationName = "upgradeexpectation";
  static inline const std::string C_ActivityTableName = "activityconfig";
  static inline const std::string C_ActivityRewardsTableName = "rewardsconfig";
  static inline const std::string C_I18nTableName = "i18n";
  static inline const std::string C_UserGroupTableName = "usergroup";
  static inline const std::string C_PiggyListTableName = "piggylist_v2";
  static inline const std::string C_TokenBundle = "tokenbundle";
  static inline const std::string C_TokenReward = "rewards";
  static inline const std::string C_NoDieChallengeLevelTableName = "level";
  static inline const std::string C_NoDieChallengeTimeLineTableName = "timeline";
  static inline const std::string C_NoDieChallengeUpgradeTableName = "activityupgrade";
  static inline const std::string C_NoDieChallengeMilestoneTableName = "milestones";
  static inline const std::string C_SaleTableName = "config";
  static inline const std::string C_SaleUITableName = "uiconfig";
  static inline const std::string C_RobotTableName = "robot";
  static inline const std::string C_RobotBehaviorTableName = "robotbehavior";
  static inline const std::string C_HalloweenCandyStageTableName = "stage";
  static inline const std::string C_HalloweenCandyLevelProbabilityTableName = "levelprobability";
};

// Where the authoring pipeline exports the configuration files; the game
// itself reads them from the resources, never from these paths.
struct PathConst {
  static inline const std::string C_GameJson = "/Res/Configs/ExportConfig/game.json";
  static inline const std::string C_WorldJson = "/Res/Configs/ExportConfig/World/world.json";
  static inline const std::string C_NPCJson = "/Res/Configs/ExportConfig/NPC/npc.json";
  static inline const std::string C_MapJsonDir = "/Res/Configs/ExportConfig/Map";
  static inline const std::string C_ConflictJson = "/Res/Configs/ExportConfig/conflict.json";
  static inline const std::string C_GalleryJson = "/Res/Configs/ExportConfig/GalleryConfig/gallery.json";
};

}  // namespace Corvane::Config

namespace Corvane {

class GameConfigManager : public Manager<GameConfigManager> {
 public:
  static constexpr const char* kGamePath = "Configs/CommonConfig/game";
  static constexpr const char* kSpecialOfferPath = "Configs/SpecialOfferConfig/specialoffer";

  void InitConfigs();
  bool IsNewShop() const;
  bool IsNewSpecialOffer() const;
  // Nothing for an id that is not in the table.
  std::shared_ptr<Config::ShopConfig> GetShopConfig(int id) const;
  std::shared_ptr<Config::RewardsConfig> GetRewardConfig(int id) const;
  const std::map<int, std::shared_ptr<Config::RewardsConfig>>& GetAllRewardsConfig() const { return RewardsConfigDic; }
  std::shared_ptr<Config::RemoveAdBundleConfig> GetReomveAdsConfigByShopItemID(int shopItemId) const;

  // The values of a new installation's first-start grant.
  CorvaneKit::Storage::FirstStartValues FirstStartValues(int64_t nowMs) const;

  Config::Table<Config::ShopConfig> ShopConfigs;
  std::map<int, std::shared_ptr<Config::ShopConfig>> ShopConfigsDic;
  std::shared_ptr<Config::GlobalConfig> GlobalConfig;
  Config::Table<Config::RewardsConfig> RewardsConfigs;
  Config::Table<Config::RecommendedLevelConfig> RecommendedLevelConfigs;
  Config::Table<Config::DailyBonusConfig> DailyBonusConfigs;
  Config::Table<Config::HourlyBonusConfig> HourlyBonusConfigs;
  Config::Table<Config::HourlyBonusPriceConfig> HourlyBonusPriceConfigs;
  Config::Table<Config::BoostConfig> BoostConfigs;
  std::map<int, std::shared_ptr<Config::BoostConfig>> BoostConfigDic;
  Config::Table<Config::RoundConfig> RoundConfigs;
  Config::Table<Config::TutorialConfig> TutorialConfigs;
  std::shared_ptr<Config::AdConfig> AdConfig;
  std::map<int, std::shared_ptr<Config::AdSettingConfig>> AdSettingConfigs;
  Config::Table<Config::ComboConfig> ComboConfigs;
  Config::Table<Config::CustomerTypeConfig> CustomerTypeConfigs;
  Config::Table<Config::SpecialOfferConfig> SpecialOfferConfigs;
  Config::Table<Config::IAPUserGroup> IAPUserGroupConfigs;
  Config::Table<Config::NotificationConfig> NotificationConfigs;
  Config::Table<Config::TaskConfig> TaskConfigs;
  Config::Table<Config::BlazePointConfig> BlazePointConfigs;
  Config::Table<Config::TaskBonusConfig> TaskBonusConfigs;
  Config::Table<Config::BundleConfig> BundleConfigs;
  Config::Table<Config::ReturnBonusConfig> ReturnBonusConfigs;
  Config::Table<AutoCandyConfig> AutoCandyConfigs;
  Config::Table<Config::NewChefConfig> NewChefConfigs;
  std::map<int, std::shared_ptr<Config::NewChefConfig>> NewChefConfigsDic;
  Config::Table<Config::RemoveAdBundleConfig> RemoveAdBundleConfigs;

 private:
  std::string _newShop;
  std::string _newSpecialOffer;
  std::map<int, std::shared_ptr<Config::RewardsConfig>> RewardsConfigDic;
};

// The achievement table of the gallery file, which the save's achievement
// records follow. The rest of that file belongs to the card gallery.
class AchievementConfigTable : public Manager<AchievementConfigTable> {
 public:
  static constexpr const char* kPath = "Configs/GalleryConfig/gallery";
  void InitConfigs();
  // The achievements by id as decimal text.
  std::map<std::string, std::shared_ptr<Config::AchievementConfig>> AchievementConfigDic;
  Config::Table<Config::AchievementConfig> AchievementConfigs;
  // The configured ids, for `StorageCook::SyncAchievements`; empty before a load.
  std::vector<std::string> ConfiguredIds() const;
};

}  // namespace Corvane
