#pragma once
// The store sales: timed promotions the server attaches to single diamond
// packs (CGetShopConfig), one of four kinds per pack: a bonus multiple on the
// first purchase, a discounted N-th purchase, free packs after N paid ones,
// wheel spins after N paid ones. Sales open only after the starter pack and
// the new-player offer are over. Per sale instance the save keeps its buy
// count, coupon, open-condition pass and the drawn wheel slot (kept until it
// is granted, so a restart shows the same slot). A record is applied again
// only when its instance id, times or manual end change. Times are server
// milliseconds compared unsigned. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Protocol messages, declared at the top level (no schema package).
class SGetShopConfig;
class ShopSaleConfig;
namespace CorvaneKit::Network::API::Protocol {
using ::SGetShopConfig;
using ::ShopSaleConfig;
}  // namespace CorvaneKit::Network::API::Protocol
namespace CorvaneKit::Storage {
class StorageStoreSaleItem;
}
namespace Corvane::Config {
class ShopConfig;
}

namespace Corvane {

enum class StoreSaleGemType { Normal = 0, HandselMultiples = 1, SecondDiscount = 2, BuyGetFree = 3, BuyGetSpin = 4 };
enum class StoreSaleGemDisplayStyle { None = 0, Button = 1, RedPoint = 2 };

// "HandselMultiples", ... ("Normal" for Normal).
const char* StoreSaleTypeName(StoreSaleGemType type);

struct StoreSaleBuyGetSpinSpinConfig {
  int Id = 0, Type = 0, Position = 0, Value = 0, Weight = 0;
};

class StoreSaleConfigModel {
 public:
  int ShopItemId = 0;
  std::string StoreSaleInsId;
  uint64_t StartTime = 0, EndTime = 0;
  bool ManualEnd = false;
  StoreSaleGemType RawType = StoreSaleGemType::Normal;
  int StoreSaleData1 = 0, StoreSaleData2 = 0, StoreSaleData3 = 0;
  StoreSaleGemDisplayStyle DisplayStyle = StoreSaleGemDisplayStyle::None;
  std::string OpenType, OpenTypeParam, Config;

  // The raw type while the sale is inside its times, open and not ended by
  // hand; else Normal. May save the open-condition pass.
  StoreSaleGemType GetStoreSaleType(bool ignoreEndTime = false);
  // The saved buy record (created on first use); null for a Normal entry or without a save.
  std::shared_ptr<CorvaneKit::Storage::StorageStoreSaleItem> GetStorageData() const;
  // Slots by id from Config's "spin"; null when there are none.
  const std::map<int, StoreSaleBuyGetSpinSpinConfig>* GetSpinConfig();
  const std::vector<int>& SpinOrder() const { return spinOrder_; }
  int64_t GetActivityLeftTime() const;
  std::string GetActivityLeftTimeString() const;

 private:
  std::optional<std::map<int, StoreSaleBuyGetSpinSpinConfig>> spin_;
  std::vector<int> spinOrder_;
};

class StoreSaleModel {
 public:
  // Which window a pop opens.
  enum class Window { Notice, Coupon };
  using WindowOpener = std::function<bool(Window window, StoreSaleGemType type, StoreSaleConfigModel& entry)>;
  // Shows the wheel of a buy-get-spin pack; `claim` grants and counts (once,
  // however often it runs). False when no wheel could be shown.
  using WheelOpener = std::function<bool(StoreSaleConfigModel& entry, int rewardId, std::function<void()> claim)>;

  static StoreSaleModel& Instance();
  static void SetWindowOpener(WindowOpener opener);
  static void SetWheelOpener(WheelOpener opener);
  // Forgets the table and the run's flags (tests).
  void ResetForTests();

  void RequestActivityInfosFromServer();
  void ParseActivityServerData(const CorvaneKit::Network::API::Protocol::SGetShopConfig& reply);
  static std::shared_ptr<StoreSaleConfigModel> InitConfigs(const CorvaneKit::Network::API::Protocol::ShopSaleConfig& r);
  static bool GemSaleCheckData(const StoreSaleConfigModel& entry);
  static StoreSaleGemType GetStoreSaleGemTypeFromStrType(const std::string& text);
  static StoreSaleGemDisplayStyle GetStoreSaleGemDisplayStyleFromIntType(int number);

  void AddBuyCount(int shopItemId);
  void ClaimAllShopItemCoupon();
  void SaveClaimCard(int shopItemId);
  int GetBuyGetSpinSpinRewardIndex(int shopItemId);
  void AddSpinReward(int shopItemId);
  // The pack cell's spin: the wheel with the drawn slot; claiming grants it,
  // counts the spin, then runs `done`. A drawn slot that is not on the wheel
  // is neither granted nor counted (it stays saved).
  void OpenBuyGetSpinWheel(int shopItemId, std::function<void()> done);
  // The store's delivery of a bought discounted product (type 2).
  void SecondDiscountBuyDiscountGemShopItem(const Config::ShopConfig& discounted, const std::string& transactionId);
  void SetRedPoint();
  void UpdateDataEvent();

  bool TryOpenNoticeDialog(bool isAuto);
  bool TryOpenNoticeDialog(StoreSaleGemType type, bool isAuto);
  bool TryOpenHandselMultiplesNoticeDialog(bool isAuto) { return TryOpenNoticeDialog(StoreSaleGemType::HandselMultiples, isAuto); }
  bool TryOpenSecondDiscountNoticeDialog(bool isAuto) { return TryOpenNoticeDialog(StoreSaleGemType::SecondDiscount, isAuto); }
  bool TryOpenBuyGetFreeNoticeDialog(bool isAuto) { return TryOpenNoticeDialog(StoreSaleGemType::BuyGetFree, isAuto); }
  bool TryOpenBuyGetSpinNoticeDialog(bool isAuto) { return TryOpenNoticeDialog(StoreSaleGemType::BuyGetSpin, isAuto); }
  bool TryOpenStoreGemDiscountGetCouponDialog(bool isAuto);

  StoreSaleConfigModel* GetGemSaleConfig(int shopItemId);
  std::shared_ptr<CorvaneKit::Storage::StorageStoreSaleItem> GetBuyData(int shopItemId);
  bool IsOpenCommonCondition();
  bool SaleIsOpen(int shopItemId);
  bool HasGemSaleLive();
  bool IsHandselMultiplesOpen(int shopItemId, bool ignoreEndTime = false);
  bool IsSecondDiscountOpen(int shopItemId, bool ignoreEndTime = false);
  bool IsBuyGetFreeOpen(int shopItemId, bool ignoreEndTime = false);
  bool IsBuyGetSpinOpen(int shopItemId, bool ignoreEndTime = false);
  bool IsOpen(StoreSaleGemType type, int shopItemId, bool ignoreEndTime = false);
  bool IsSecondDiscountDiscount(int shopItemId, bool ignoreEndTime = false);
  bool IsBuyGetFreeFree(int shopItemId, bool ignoreEndTime = false);
  bool IsBuyGetSpinSpin(int shopItemId, bool ignoreEndTime = false);
  int GetOriginalShopItemId(int shopItemId);
  std::shared_ptr<Config::ShopConfig> GetDiscountShopConfig(int shopItemId);
  // The sale the lobby shows: the open one (with a display style, when any
  // has one) that ends first; a blank entry (shop item 0) when none.
  StoreSaleConfigModel GetDisplayItem();
  std::vector<StoreSaleConfigModel*> GetAllGemSaleLiveItems();
  StoreSaleConfigModel* GetCouponItem();
  StoreSaleConfigModel* GetOne(StoreSaleGemType type);
  StoreSaleConfigModel* GetOneHandselMultiplesModel() { return GetOne(StoreSaleGemType::HandselMultiples); }
  StoreSaleConfigModel* GetOneSecondDiscountModel() { return GetOne(StoreSaleGemType::SecondDiscount); }
  StoreSaleConfigModel* GetOneBuyGetFreeModel() { return GetOne(StoreSaleGemType::BuyGetFree); }
  StoreSaleConfigModel* GetOneBuyGetSpinModel() { return GetOne(StoreSaleGemType::BuyGetSpin); }
  std::string GetDescStringa(int shopItemId);

  // The sale table in the order shop items first appeared.
  std::vector<std::shared_ptr<StoreSaleConfigModel>> SaleConfigs;
  struct CheckData {
    std::string InsId;
    uint64_t StartTime = 0, EndTime = 0;
    bool ManualEnd = false;
  };
  std::map<int, CheckData> activityCheckDatas;
  bool initedData = false;
  std::string m_ActivityData;
  std::string m_ActivityDataFetchedTime = "0";
  // The notices that popped by themselves this run, by type (the
  // IsAotuOpen<Type>Window flags).
  std::map<StoreSaleGemType, bool> autoOpened;
  bool IsAotuOpenHandselMultiplesWindow() const { return Flag(StoreSaleGemType::HandselMultiples); }
  bool IsAotuOpenSecondDiscountWindow() const { return Flag(StoreSaleGemType::SecondDiscount); }
  bool IsAotuOpenBuyGetFreeWindow() const { return Flag(StoreSaleGemType::BuyGetFree); }
  bool IsAotuOpenBuyGetSpinWindow() const { return Flag(StoreSaleGemType::BuyGetSpin); }
#ifndef NDEBUG
  // Delivers the shop item as a purchase with the transaction id "debug".
  void Debug_Rechargeuccess(int shopItemId);
#endif

 private:
  bool Flag(StoreSaleGemType type) const {
    auto it = autoOpened.find(type);
    return it != autoOpened.end() && it->second;
  }
  StoreSaleConfigModel* Entry(int shopItemId);
  StoreSaleConfigModel blank_;
};

}  // namespace Corvane
