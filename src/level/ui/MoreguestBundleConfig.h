#pragma once
// The more-guests bundle table "Configs/CommonConfig/moreguestbundle": a JSON
// object whose "config" array holds one row per bundle. The manager loads it
// on the first lookup (the remote value of the key "config" replaces the
// shipped text when one is set) and keeps it; a missing, empty or malformed
// table leaves no rows (logged) and the next lookup tries again.
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "economy/LevelEnums.h"
#include "engine/Singleton.h"

namespace Corvane {

class MoreguestBundleConfig : public Config::ConfigRecord<MoreguestBundleConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  // Name key: the bundle's title is "&key." + Name.
  Config::Column<std::string> Name{this, "Name"};
  // The store item (shop row) the bundle sells.
  Config::Column<int> ShopItemId{this, "ShopItemId"};
  // The boost type whose offer shows the bundle (4, 5 or 8).
  Config::Column<int> OriginalItem{this, "OriginalItem"};
  Config::Column<std::vector<int>> OpenType{this, "OpenType"};
  Config::Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Config::Column<int> IsOpen{this, "IsOpen"};
  // Carried in the row; the shown price comes from the store item.
  Config::Column<float> Price{this, "Price"};
  Config::Column<std::string> CurPrice{this, "CurPrice"};
  // Reward ids in cell order, and the amount of each.
  Config::Column<std::vector<int>> RewardItemList{this, "RewardItemList"};
  Config::Column<std::vector<int>> RewardItemCountList{this, "RewardItemCountList"};
};

class MoreguestBundleConfigManager : public Manager<MoreguestBundleConfigManager> {
 public:
  static constexpr const char* kPath = "Configs/CommonConfig/moreguestbundle";
  // The key of the table in the file and in the remote configuration.
  static constexpr const char* kKey = "config";

  // The first row for the boost type, or nothing.
  std::shared_ptr<MoreguestBundleConfig> GetConfig(BoostTypeEnum boostType);
  // The first row selling that store item, or nothing.
  std::shared_ptr<MoreguestBundleConfig> GetConfigByShopitemID(int shopItemId);
  // Loads the table when it holds no rows yet.
  void InitConfigs();

  std::vector<std::shared_ptr<MoreguestBundleConfig>> configs;
};

}  // namespace Corvane
