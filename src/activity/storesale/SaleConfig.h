#pragma once
// The server's special-offer sales: the records read from a sale activity's
// configuration text, the payer segments that pick a player's chain of
// offers, and the manager that turns the chain into sale records.
//
// A sale activity (one BundleResActivity of SGetNewResBundles) carries a JSON
// object: "i18n" (extra texts), "config" (products, single and double lists,
// payer segments) and "uiconfig" (how the sale shows). Record fields match
// their JSON keys without regard to case. The activity's data is outside
// input: a missing section gives no sale, a chain that loops ends at the first
// list already walked, a bound that is not a number never matches.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigRecord.h"

// Protocol messages, declared at the top level (no schema package).
class BundleResActivity;
namespace CorvaneKit::Network::API::Protocol {
using ::BundleResActivity;
}  // namespace CorvaneKit::Network::API::Protocol

namespace Corvane::Config {

class ShopConfig;

class SingleSaleListConfig : public ConfigRecord<SingleSaleListConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> MaxBuyCount{this, "MaxBuyCount"};
  Column<int> NextSaleId{this, "NextSaleId"};
  Column<int> SaleConfigId{this, "SaleConfigId"};
};

class DoubleSaleListConfig : public ConfigRecord<DoubleSaleListConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> MaxBuyCount{this, "MaxBuyCount"};
  Column<int> NextSaleId{this, "NextSaleId"};
  Column<std::vector<int>> SaleConfigId{this, "SaleConfigId"};
};

// One product of a sale.
class ServerSaleConfig : public ConfigRecord<ServerSaleConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<int> MaxBuyCount{this, "MaxBuyCount"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<int> Discount{this, "Discount"};
  Column<float> Price{this, "Price"};
  Column<std::string> CurPrice{this, "CurPrice"};
  Column<std::vector<int>> RewardItemList{this, "RewardItemList"};
  Column<std::vector<int>> RewardItemCountList{this, "RewardItemCountList"};
  // The list through which the chain reached the product (at most one set).
  std::shared_ptr<SingleSaleListConfig> Single;
  std::shared_ptr<DoubleSaleListConfig> Double;

  int GetGemIndex() const;
};

class ServerSaleItemPicConfig : public ConfigRecord<ServerSaleItemPicConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> ItemId{this, "ItemId"};
  Column<std::string> RewardItemPic{this, "RewardItemPic"};
};

class ServerSaleUIConfig : public ConfigRecord<ServerSaleUIConfig> {
 public:
  Column<int> ItemCount{this, "ItemCount"};
  Column<std::string> Name{this, "Name"};
  Column<std::string> ShowUI{this, "ShowUI"};
  Column<std::string> MainUIButton{this, "MainUIButton"};
  Column<std::string> Atlas{this, "Atlas"};
  std::vector<ServerSaleItemPicConfig> Icons;
};

// One payer segment; the bounds are decimal texts (lower bounds exclusive,
// upper bounds inclusive).
class SaleUserGroupConfig : public ConfigRecord<SaleUserGroupConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> Desc1{this, "Desc1"};
  Column<std::string> Desc2{this, "Desc2"};
  Column<std::string> PaymentAmountMin{this, "PaymentAmountMin"};
  Column<std::string> PaymentAmountMax{this, "PaymentAmountMax"};
  Column<std::string> LastPaymentTimeMin{this, "LastPaymentTimeMin"};
  Column<std::string> LastPaymentTimeMax{this, "LastPaymentTimeMax"};
  Column<std::string> AvgPaymentMin{this, "AvgPaymentMin"};
  Column<std::string> AvgPaymentMax{this, "AvgPaymentMax"};
  Column<int> SingleSaleListId{this, "SingleSaleListId"};
  Column<int> DoubleSaleListId{this, "DoubleSaleListId"};

  // Parsed on every read; a text that is not a number reads as NaN, which
  // fails every comparison.
  double RevenueUSDCentsMin() const;
  double RevenueUSDCentsMax() const;
  double RevenueTimeMin() const;  // ms
  double RevenueTimeMax() const;
  double AvgRevenueUSDCentsMin() const;
  double AvgRevenueUSDCentsMax() const;
};

struct SaleConfig;

// One product of one activity, as a reply brings it.
struct SaleBundleModel {
  std::string ServerBundleId;
  std::string ClientBundleId;  // "<server bundle id>_<n>"
  uint64_t StartTime = 0, EndTime = 0;
  bool ManualEnd = false;
  std::vector<std::string> ResourcePath;
  std::vector<std::string> RewardItemPic;
  std::shared_ptr<ServerSaleConfig> Product;
  std::shared_ptr<ServerSaleUIConfig> UiConfig;

  std::shared_ptr<SaleConfig> ToSaleConfig() const;
};

// The record the sale model, windows and button work with.
struct SaleConfig {
  std::string ServerActivityBundleId;
  std::string ActivityBundleId;
  uint64_t StartTime = 0, EndTime = 0;
  bool ManualEnd = false;
  int Id = 0, ShopItemId = 0, MaxBuyCount = 0;
  std::vector<int> OpenType, OpenTypeParam;
  int Discount = 0;
  float Price = 0;
  std::string CurPrice;
  std::vector<int> RewardItemList, RewardItemCountList;
  std::string Name, ShowUI, MainUIButton, Atlas;
  std::vector<std::string> RewardItemPic;
  std::shared_ptr<SingleSaleListConfig> Single;
  std::shared_ptr<DoubleSaleListConfig> Double;

  // Index of the first diamond reward; -1 without one.
  int GetGemIndex() const;
  bool IsInfinityEnergy(int rewardIndex) const;
  std::shared_ptr<ShopConfig> GetShopConfig() const;
  // Unlimited energy (seconds) in whole hours or minutes with the unit,
  // other amounts "x<n>" (useX) or "<n>".
  std::string ParseRewardNumText(int rewardIndex, int num, bool useX) const;
  // The list's limit when a list reached the product, else its own.
  int GetMaxSellCount() const;
};

// One localized sale text: its key and one text per language.
class SaleI18nConfig : public ConfigRecord<SaleI18nConfig> {
 public:
  Column<std::string> Key{this, "Key"};
  Column<std::string> Cn{this, "Cn"};
  Column<std::string> En{this, "En"};
  Column<std::string> De{this, "De"};
  Column<std::string> Fr{this, "Fr"};
  Column<std::string> Kr{this, "Kr"};
  Column<std::string> Jp{this, "Jp"};
  // The text of a language code ("cn", "en", "de", "fr", "kr", "jp"); empty for any other.
  std::string GetI18nString(std::string_view language) const;
};

class SaleConfigManager {
 public:
  static SaleConfigManager& Instance();

  // Reads an activity; false when "config" or "uiconfig" is missing or the
  // text is not a JSON object. Leaves the products in chain order in
  // serverSaleConfigs.
  bool InitServerConfigs(const CorvaneKit::Network::API::Protocol::BundleResActivity& activity);
  // The player's segment for the activity, chosen and saved on first use.
  std::shared_ptr<SaleUserGroupConfig> GetUserGroupConfig(const std::string& serverBundleId);
  std::shared_ptr<SingleSaleListConfig> GetSingleSaleListConfig(const std::string& serverBundleId);
  std::shared_ptr<DoubleSaleListConfig> GetDoubleSaleListConfig(const std::string& serverBundleId);
  // Stores the bundle's record under its client bundle id (an incomplete
  // bundle is logged and stores nothing).
  void InitConfigs(const SaleBundleModel& bundle);
  // Null (logged) for an unknown id.
  std::shared_ptr<SaleConfig> GetConfig(const std::string& clientBundleId) const;
  // Forgets everything (tests).
  void Reset();

  std::map<std::string, std::shared_ptr<SaleConfig>> SaleConfigs;
  // Insertion order of SaleConfigs (the record lookup by shop item falls back to it).
  std::vector<std::string> SaleConfigOrder;
  std::vector<std::shared_ptr<ServerSaleConfig>> serverSaleConfigs;
  std::vector<std::shared_ptr<SingleSaleListConfig>> serverSingleSaleListConfigs;
  std::vector<std::shared_ptr<DoubleSaleListConfig>> serverDoubleSaleListConfigs;
  std::vector<std::shared_ptr<SaleUserGroupConfig>> serverUserGroupConfigs;
  std::shared_ptr<ServerSaleUIConfig> serverSaleUIConfig;
};

}  // namespace Corvane::Config
