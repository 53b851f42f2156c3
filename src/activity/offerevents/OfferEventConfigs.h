#pragma once
// The configuration of the timed offer events, read from each server entry's
// JSON: an object of sections, each an array of records.
//
// Five offers, limited offers and the food festival: the main records in
// "normalconfig" (the first one counts) and the offers in the section named
// by its ConfigKeyName in lower case (a section spelled otherwise is not
// found). The 2022 edition: packages ("activityconfig"), chain links
// ("activitylist") and payer groups ("usergroup"). The magic box: offers
// ("activityconfig"), payer groups and the levels of each package
// ("packagelist"). An empty text is refused and the previous tables stay.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/piggybank/PiggyBankConfig.h"
#include "config/ConfigRecord.h"
#include "storage/StorageContainers.h"

namespace Corvane {

namespace Config {
class ShopConfig;
}  // namespace Config

// One offer of five offers, limited offers or the food festival.
class OfferRewardsConfig : public ConfigRecord<OfferRewardsConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> rewardItemList{this, "rewardItemList"};
  Column<std::vector<int>> rewardItemCountList{this, "rewardItemCountList"};
  Column<int> shopId{this, "shopId"};
  Column<int> uiPushOrder{this, "uiPushOrder"};
  Column<int> buyLimited{this, "buyLimited"};
  Column<std::string> discount{this, "discount"};
  Column<std::string> packUI{this, "packUI"};  // the food festival's pack picture
};

// The main record of five offers, limited offers or the food festival.
class OfferMainConfig : public ConfigRecord<OfferMainConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<std::string> ConfigKeyName{this, "ConfigKeyName"};
  Column<int> BuyLimited{this, "BuyLimited"};  // limited offers: purchases of the instance
  Column<int> UiPushOrder{this, "UiPushOrder"};  // limited offers: 1-based first page
};

// "normalconfig" and the offer section it names.
class OfferSectionsConfig {
 public:
  // `emptyError` is logged for an empty text; null: refused silently.
  explicit OfferSectionsConfig(const char* emptyError) : emptyError_(emptyError) {}
  // False (tables kept) for an empty text or one that is no JSON object.
  bool InitConfigs(const std::string& configJson);
  // The first main record, or nullptr.
  const OfferMainConfig* GetMainConfig() const { return mains_.empty() ? nullptr : &mains_.front(); }
  const OfferRewardsConfig* GetRewardsConfig(int id) const;
  const std::vector<OfferMainConfig>& MainConfigs() const { return mains_; }
  const std::vector<OfferRewardsConfig>& RewardsConfigs() const { return offers_; }

 private:
  std::vector<OfferMainConfig> mains_;
  std::vector<OfferRewardsConfig> offers_;
  const char* emptyError_;
};

// The three events read the same two record shapes under their own names.
using FiveOffersConfig = OfferMainConfig;
using FiveOffersConfigRewardsConfig = OfferRewardsConfig;
using LimitOffersConfig = OfferMainConfig;
using LimitOffersConfigRewardsConfig = OfferRewardsConfig;
using FoodFestivalConfig = OfferMainConfig;
using FoodFestivalPacksConfig = OfferRewardsConfig;

class FiveOffersConfigManager : public OfferSectionsConfig,
                                public ActivityBaseConfigManager<FiveOffersConfigManager> {
 public:
  FiveOffersConfigManager() : OfferSectionsConfig("FiveOffersConfigs activity config error!") {}
  const FiveOffersConfig* GetFiveOffersConfig() const { return GetMainConfig(); }
  const FiveOffersConfigRewardsConfig* GetFiveOffersConfigRewardsConfig(int id) const { return GetRewardsConfig(id); }
  const std::vector<FiveOffersConfig>& FiveOffersConfigs() const { return MainConfigs(); }
  const std::vector<FiveOffersConfigRewardsConfig>& FiveOffersConfigRewardsConfigs() const { return RewardsConfigs(); }
};
class LimitOffersConfigManager : public OfferSectionsConfig,
                                 public ActivityBaseConfigManager<LimitOffersConfigManager> {
 public:
  LimitOffersConfigManager() : OfferSectionsConfig(nullptr) {}
  const LimitOffersConfig* GetLimitOffersConfigs() const { return GetMainConfig(); }
  const LimitOffersConfigRewardsConfig* GetLimitOffersConfigRewardsConfig(int id) const { return GetRewardsConfig(id); }
  const std::vector<LimitOffersConfig>& LimitOffersConfigs() const { return MainConfigs(); }
  const std::vector<LimitOffersConfigRewardsConfig>& LimitOffersConfigRewardsConfigs() const {
    return RewardsConfigs();
  }
};
class FoodFestivalConfigManager : public OfferSectionsConfig,
                                  public ActivityBaseConfigManager<FoodFestivalConfigManager> {
 public:
  FoodFestivalConfigManager() : OfferSectionsConfig("FoodFestivalConfigs activity config error!") {}
  const FoodFestivalConfig* GetFoodFestivalConfig() const { return GetMainConfig(); }
  const FoodFestivalPacksConfig* GetFoodFestivalPacksConfig(int id) const { return GetRewardsConfig(id); }
  const std::vector<FoodFestivalConfig>& FoodFestivalConfigs() const { return MainConfigs(); }
  const std::vector<FoodFestivalPacksConfig>& FoodFestivalPacksConfigs() const { return RewardsConfigs(); }
};

// Names and paths of the 2022 edition.
struct FiveOffers2022Define {
  static constexpr const char* CONST_STR_RATE = "{0}/{1}";
  static constexpr const char* CONFIG_NAME_ACTIVITYCONFIG = "activityconfig";
  static constexpr const char* CONFIG_NAME_ACTIVITYLIST = "activitylist";
  static constexpr const char* CONFIG_NAME_USERGROUP = "usergroup";
  static constexpr const char* BUTTON_PATH = "UI/Activities/FiveOffers2022/FiveOffersButton";
  static constexpr const char* REWARD_CELL_PATH = "UI/Activities/FiveOffers2022/FiveOffersItemRewardCell";
  static constexpr const char* WINDOW_PATH = "Activities/FiveOffers2022/FiveOffersMainUI";
  static constexpr const char* UPGRADEPACKAGE_ATLAS = "UIMagicBoxAtlas/UIMagicBoxAtlas";
  static constexpr const char* ANI_BOX_IDLE = "idle";
  static constexpr const char* ANI_BOX_OPEN = "open";
};

// One package of the 2022 edition; the first also carries the open conditions.
class FiveOffers2022ActivityConfig : public ConfigRecord<FiveOffers2022ActivityConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<std::vector<int>> RewardIdList{this, "RewardIdList"};
  Column<std::vector<int>> RewardCountList{this, "RewardCountList"};
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<float> Price{this, "Price"};
  Column<std::string> CurPrice{this, "CurPrice"};
  Column<int> Discount{this, "Discount"};
  Column<std::string> ShowName{this, "ShowName"};
};

// One link of a 2022 chain.
class FiveOffers2022ActivityList : public ConfigRecord<FiveOffers2022ActivityList> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> NextId{this, "NextId"};  // negative: the chain ends
  Column<int> ConfigId{this, "ConfigId"};
  Column<std::string> Name{this, "Name"};
};

class FiveOffers2022ConfigManager : public ActivityBaseConfigManager<FiveOffers2022ConfigManager> {
 public:
  bool InitConfigs(const std::string& configJson);
  void SetEventKey(std::string storageKey) { eventKey_ = std::move(storageKey); }

  const FiveOffers2022ActivityConfig* GetFiveOffersConfig() const {
    return fiveOffers2022Configs_.empty() ? nullptr : &fiveOffers2022Configs_.front();
  }
  const FiveOffers2022ActivityConfig* GetFiveOffersConfigByID(int id) const;
  const FiveOffers2022ActivityConfig* GetFiveOffersConfigByShopID(int shopItemId) const;
  const UserGroupConfig* GetUserGroupConfig();
  // The player's chain, rebuilt on every call; a link seen twice ends it.
  const std::vector<FiveOffers2022ActivityConfig>& GetActivityConfigsByUserGroup();
  // Appends the chain from link `id` on to the chain being built.
  void AddActivtiyListConfigByNextID(int id);
  // The first link of the player's group, or nullptr.
  const FiveOffers2022ActivityList* GetActivityListConfig();
  const std::vector<FiveOffers2022ActivityConfig>& Packages() const { return fiveOffers2022Configs_; }
  const std::vector<FiveOffers2022ActivityConfig>& FiveOffers2022Configs() const { return fiveOffers2022Configs_; }

  PayerSource payer;

 private:
  const FiveOffers2022ActivityList* FindLink(int id) const;
  std::vector<FiveOffers2022ActivityConfig> fiveOffers2022Configs_;
  std::vector<FiveOffers2022ActivityList> _allActivityListConfigs;
  std::vector<UserGroupConfig> _allUserGroupConfigs;
  std::vector<FiveOffers2022ActivityConfig> _activityConfigs;
  std::string eventKey_;
};

// One magic box offer.
class MagicBoxActivityConfig : public ConfigRecord<MagicBoxActivityConfig> {
 public:
  Column<int> Id{this, "Id"};  // 0 stands for no configuration
  Column<std::string> Name{this, "Name"};
  Column<int> UnlockLevel{this, "UnlockLevel"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<int> InitialDiamond{this, "InitialDiamond"};
  Column<float> Price{this, "Price"};
  Column<std::string> CurPrice{this, "CurPrice"};
  Column<int> LiveTime{this, "LiveTime"};
  Column<int> PackageLevel{this, "PackageLevel"};

  // The first shop row whose Id is ShopItemId, or null.
  std::shared_ptr<Config::ShopConfig> GetShopConfig() const;
};

// One level of one magic box package.
class MagicBoxPackageListConfig : public ConfigRecord<MagicBoxPackageListConfig> {
 public:
  Column<std::string> Id{this, "Id"};
  Column<int> PackageId{this, "PackageId"};
  Column<int> UnlockLevel{this, "UnlockLevel"};
  Column<std::vector<int>> RewardIdList{this, "RewardIdList"};
  Column<std::vector<int>> RewardCountList{this, "RewardCountList"};
  Column<int> Discount{this, "Discount"};
  Column<int> Upgrade{this, "Upgrade"};  // cumulative stars that leave this level
  Column<std::string> SpineSkin{this, "SpineSkin"};
  Column<std::string> Bg3{this, "Bg3"};
};

class MagicBoxActivityConfigManager : public ActivityBaseConfigManager<MagicBoxActivityConfigManager> {
 public:
  // An absent "usergroup" or "packagelist" keeps the previous rows; offers of
  // an earlier text stay reachable by id.
  bool InitConfigs(const std::string& configJson);
  void SetEventKey(std::string storageKey) { eventKey_ = std::move(storageKey); }

  const std::vector<MagicBoxActivityConfig>& GetAllActivityConfigs() const { return _allActivityConfigs; }
  const UserGroupConfig* GetUserGroupConfig();
  const MagicBoxActivityConfig* GetMineActivityConfig();
  const MagicBoxActivityConfig* GetActivityConfigByID(int activityConfigId) const;
  std::vector<MagicBoxPackageListConfig> GetPackageListConfigByActivityConfigID(int activityConfigId) const;
  // nullptr outside the package's levels.
  const MagicBoxPackageListConfig* GetPackageConfig(int activityConfigId, int levelIndex) const;
  // The chosen group stays for the instance; nothing to reset.
  void ResetUserGroup() {}

  PayerSource payer;

 private:
  std::vector<MagicBoxActivityConfig> _allActivityConfigs;
  std::vector<UserGroupConfig> _allUserGroupConfigs;
  std::vector<MagicBoxPackageListConfig> _allPackageListConfigs;
  std::map<int, MagicBoxActivityConfig> DicAllActivityConfig;
  std::string eventKey_;
};

}  // namespace Corvane
