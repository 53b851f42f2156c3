#pragma once
// The energy bundle table "Configs/CommonConfig/buyenergybundle": a JSON
// object whose "config" array holds the offer's record; the first record is
// the offer. The manager loads it on first use (a remote value of the key
// "config" replaces the shipped text) and keeps it; a missing, empty or
// malformed text leaves no record (logged) and the next use tries again.
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "engine/Singleton.h"

namespace Corvane::Config {

class BuyEnergyBundleConfig : public ConfigRecord<BuyEnergyBundleConfig> {
 public:
  Column<int> Id{this, "Id"};
  // The shop row sold (product type BuyEnergy).
  Column<int> ShopItemId{this, "ShopItemId"};
  // Purchases allowed per day.
  Column<int> MaxBuyCount{this, "MaxBuyCount"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  // 0 switches the offer off.
  Column<int> IsOpen{this, "IsOpen"};
  // The discount badge's text, shown unchanged.
  Column<std::string> Discount{this, "Discount"};
  // Carried in the record; the shown price comes from the shop row.
  Column<float> Price{this, "Price"};
  Column<std::string> CurPrice{this, "CurPrice"};
  // Every entry is granted; the window shows positions 1 to 5.
  Column<std::vector<int>> RewardItemList{this, "RewardItemList"};
  Column<std::vector<int>> RewardItemCountList{this, "RewardItemCountList"};
};

}  // namespace Corvane::Config

namespace Corvane {

class BuyEnergyBundleConfigManager : public Manager<BuyEnergyBundleConfigManager> {
 public:
  static constexpr const char* kPath = "Configs/CommonConfig/buyenergybundle";
  static constexpr const char* kKey = "config";

  // The offer's record, or nothing (logged) when the table has none.
  std::shared_ptr<Config::BuyEnergyBundleConfig> GetConfig();

 private:
  std::shared_ptr<Config::BuyEnergyBundleConfig> config_;
};

}  // namespace Corvane
