#pragma once
// The store model: the game side of every sale for real money, and the
// player's boost inventory.
//
// Selling: a seller calls Purchase(shopItemId, extra); the model shows the
// waiting spinner and asks the purchase manager to buy. The result comes to
// OnPurchased; a success is delivered by GetIPAReward: the reward callbacks
// registered for the row's ProductType (and for -1, every type) run, then the
// delivery of that type (diamond packs and bundles here, the rest through the
// delivery each owning feature installs with SetProductDelivery). A
// transaction id is delivered once: a repeated report of an id already
// delivered grants nothing more. Paid but undelivered payments are delivered
// by DeliverUnfulfilledPayments (the lobby queue's start, the close of a
// purchase result pop-up, a repeated purchase of the same product).
//
// Boosts: the model holds the player's boost inventory in the main save
// record: the count of each boost split by origin (free, bought with diamonds,
// bought with money; spends take them in that order), store purchases per
// boost, boosts received from real-money purchases, and timed unlimited
// boosts (end times in milliseconds of the economy clock). It also sends the
// purchase analytics event that deliveries report.
//
// Counts stay within 0..INT32_MAX: spends past the count fail and change
// nothing, grants past the top are clamped (logged). A boost bought with
// diamonds is granted only when the diamonds were taken. Opening the store
// window when a purchase is short of diamonds goes through a hook that the
// store window fills; until then the first use logs a warning.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/RMBI.h"
#include "economy/LevelEnums.h"  // BoostTypeEnum
#include "economy/currency/CurrencyTypes.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/Singleton.h"

namespace Corvane::Config {
class BoostConfig;
class ShopConfig;
}  // namespace Corvane::Config

namespace Corvane {

class UIWindow;
enum class UIWindowType;

class StoreUIModel : public Manager<StoreUIModel> {
 public:
  using BiEventRM9 = RMBI::BiEventRM9;
  using BIIAPExtra = Corvane::BIIAPExtra;
  enum class StoreType : int32_t { None = 0, Boost = 1, Purchase = 2, Giftbag = 3 };
  // Where the store was opened from.
  enum class Position : int32_t { hud = 0, lobby = 1, level = 2, candy = 3 };
  // The shop table's ProductType column: how a bought row is delivered.
  // None2 (8) is the remove-ads product, Gold (9) the events' golden tickets.
  enum class ProductType : int32_t {
    None = -1,
    Gem = 0,
    Coin = 1,
    Discount = 2,
    Bundle = 3,
    BeginnerBundle = 4,
    TimeLimitBundle = 5,
    PiggyBank = 6,
    None1 = 7,
    None2 = 8,
    Gold = 9,
    BuyEnergy = 11,
    MoreGuest = 12,
    ActivityToken = 13,
    MonthCard = 14,
    PushBundle = 15,
    LevelRushCard = 16,
    RogueLikeBuyEnergy = 17,
    FiveOffers = 18,
    FoodFestival = 19,
    LimitOffers = 20,
    WeeklyDiamonds = 21,
    UpgradePackage = 22,
    EndlessTreasure2022 = 23,
  };
  // The key of reward callbacks that hear every product type.
  static constexpr int kEveryProductType = -1;
  // Price in US cents from which diamond-pack cells show their no-ads mark.
  static constexpr uint64_t NoADSMoney = 199;

  // The store window's open arguments (first argument of "Common/StoreUINew";
  // the second is the `const BIIAPExtra*` of the seller, possibly null).
  struct BiParm {
    StoreType storeType = StoreType::None;
    std::string data1, data2, data3;
    BoostTypeEnum boostTypeEnum = BoostTypeEnum::E_None;
  };
  static constexpr const char* kStoreWindowPath = "Common/StoreUINew";

  // A reward callback: the bought row and the purchase's analytics record.
  using RewardCallback = std::function<void(const Config::ShopConfig& shopConfig, BIIAPExtra& extra)>;
  // A product type's delivery: the row, the transaction id ("0" for a free
  // claim) and the purchase's analytics record.
  using ProductDelivery =
      std::function<void(const Config::ShopConfig& shopConfig, const std::string& transactionId, BIIAPExtra& extra)>;

  // Wires the model once per world: the catalogue's prices and owned
  // products for CommonUtils, the level's store services, the lobby queue's
  // start (delivery of undelivered payments, the store test group).
  void Init();

  // ---- selling ----

  // Starts the purchase of a shop item. `iAPBIPara`, when given, becomes the
  // current analytics record (copied); otherwise the previous one stays.
  void Purchase(int purchaseId, const BIIAPExtra* iAPBIPara);
  // The purchase manager's result. `transactionId` is the platform product's
  // transaction id, none when there is no product. `failureReason` is the
  // platform's code (4 = cancelled by the user); `failureReasonName` its name.
  void OnPurchased(bool success, const std::string& productId, const std::optional<std::string>& transactionId,
                   int failureReason, const std::string& failureReasonName = {});
  // Delivers a bought (or freely claimed, transaction id "0") shop row.
  void GetIPAReward(const Config::ShopConfig& shopConfig, const std::string& transactionID);
  // Delivers a diamond pack; `saleShopConfig` names the promotion's row that sold it.
  void BuyGemShopItem(const Config::ShopConfig& shopConfig, const std::string& transactionID,
                      const Config::ShopConfig* saleShopConfig);
  // Delivers a paid but undelivered payment of `productId` (any when empty).
  void DeliverUnfulfilledPayments(const std::string& productId = {});

  // Callbacks are held once per (id, key): registering an id again moves it
  // to the end of its key's list. `productType` -1 hears every type.
  void AddOnGetIPARewardCallback(const std::string& id, RewardCallback callback, int productType);
  void AddOnIPARewardFailedCallback(const std::string& id, RewardCallback callback, int productType);
  // Runs the callbacks of one key in order; one that throws is logged and the next still runs.
  void InvokeIPARewardCallback(bool success, int productType, const Config::ShopConfig& shopConfig, BIIAPExtra& bi);
  // The delivery of a product type owned by another feature (replaces the
  // previous one; null removes it). Until installed, a paid purchase of the
  // type is not delivered: its payment stays open for a later delivery.
  static void SetProductDelivery(ProductType type, ProductDelivery delivery);
  // Whether a bought row can be delivered now: its type delivers here or
  // through callbacks, routes nowhere, or has its delivery installed.
  static bool CanDeliver(const Config::ShopConfig& shopConfig);
  // The same for a platform product; false when no shop row sells it.
  static bool CanDeliverProduct(const std::string& productId);

  // The current purchase analytics record.
  BIIAPExtra& IAPBIPara() { return m_IAPBIPara; }

  // ---- analytics ----

  // One reward of a purchase delivered (success analytics); nothing for an
  // index outside the rewards table.
  void SendMonetizationIAPBI(const Config::ShopConfig& shopConfig, int rewardsConfigIndex, uint32_t value,
                             const std::string& transactionId, const Config::ShopConfig* saleShopConfig);
  void SendMonetizationIAPBIByRewardId(const Config::ShopConfig& shopConfig, int rewardConfigId, uint32_t value,
                                       const std::string& transactionId, const Config::ShopConfig* saleShopConfig);
  static void SendMonetizationDisplayBI(BIIAPExtra::Placement placement, const Config::ShopConfig& shopConfig);

  // ---- recharge record, catalogue and prices ----

  void RecordRecharge(float price);
  float GetRechargedValue() const;
  static std::string GetProductId(const Config::ShopConfig& shopConfig);
  static std::shared_ptr<Config::ShopConfig> GetShopConfigById(int shopConfigId);
  // The platform's localized price text of a shop item; none while the
  // catalogue is missing or does not hold the item's product.
  std::optional<std::string> GetLocalizedPrice(int shopItemId) const;
  // The localized price, else "$" and the configured price; empty for an unknown item.
  std::string GetPrice(int shopItemId) const;
  // The catalogue holds products for all four remove-ads items 184..187.
  bool IsHasRemoveAdsProductInfo() const;
  bool GetNoADSState() const;
  // Whether the device has a network connection (asked before a purchase).
  static bool HasNetwork();

  // ---- store window ----

  // Opens "Common/StoreUINew" with (BiParm, iAPBIPara); `levelId` -1 for
  // none. Returns the window's controller (a StoreUINewController), or null.
  UIWindow* OpenStore(UIWindowType windowType, StoreType storeType, const BIIAPExtra* iAPBIPara, Position biPos,
                      int levelId, BoostTypeEnum boostTypeEnum);
  static std::string BiTabType(StoreType storeType);
  static Position BiDefaultPosition();
  // Reorders the packs for display: the recommended one first (the dearest
  // at or below the last purchase, else the cheapest above it), then the
  // dearer ones ascending, then the cheaper ones descending.
  static std::vector<std::shared_ptr<Config::ShopConfig>>& GetShowShopItemsByOrder(
      std::vector<std::shared_ptr<Config::ShopConfig>>& items);
  // Asks the server once for the store test group.
  void TryGetNewStoreTest();

  // Opens the store as a normal window on its Purchase tab with the given
  // analytics parameters, at the default position, for the last level played
  // (-1 in the lobby) and no boost: what a boost purchase short of diamonds asks.
  using OpenPurchaseStoreHook = std::function<void(const BIIAPExtra* iAPBIPara)>;
  static void SetOpenPurchaseStoreHook(OpenPurchaseStoreHook hook);

  // The unlimited-boost id of a boost kind, 0 for a kind without one.
  static int UnlimitedBoostId(BoostTypeEnum kind);

  // The row of the boost table; nothing (logged) for an unknown id.
  std::shared_ptr<Config::BoostConfig> GetBoostConfig(int boostId) const;
  int BoostCount(int boostId) const;
  int BoostBuyCount(int boostId) const;
  bool IsBoostUnlocked(int boostId) const;
  bool IsBoostFreeBuy(int boostId) const;
  // Ignores counts below 1 and ids outside 1..rows.
  void AddBoost(int boostId, int count, GetWay boostWay, RMBI::ItemChangeReasonArgs args, bool disEvent);
  // False, changing nothing, for useCount < 1, an id not in the table or too few held.
  bool UseBoost(int boostId, int useCount, RMBI::ItemChangeReasonArgs args, bool disEvent);
  // One store purchase (BuyCount boosts) for CostDiamond diamonds; short of
  // diamonds it opens the store's purchase tab and returns false.
  bool BuyBoost(int boostId, bool disEvent, const BIIAPExtra* iAPBIPara);
  bool AddBoostBuyCount(int boostId, int addCount);
  void OnBoostChanged(bool disEvent);
  // Milliseconds left of an unlimited boost, 0 when none.
  int64_t GetUnlimitedBoost(int unlimitedBoostId) const;
  // Extends an unlimited boost by `time` ms from its end, or from now when none runs.
  void AddUnlimitedBoost(int unlimitedBoostId, int64_t time, RMBI::ItemChangeReasonArgs args, bool disEvent);
  int64_t GetBoostUnlimitedLeftTimeByBoostType(BoostTypeEnum boostTypeEnum) const;

  // One purchase analytics event, and the common purchase event beside it.
  static void SendIAPBI(BiEventRM9::MonetizationIAPEventType eventType, BIIAPExtra::Placement placement,
                        BiEventRM9::MonetizationIAPEventReason reason, BiEventRM9::Item item, int64_t amount,
                        const std::string& productId, const std::string& transactionId, const std::string& data1,
                        const std::string& data2, const std::string& data3);

 private:
  // Adds the store's arrival work to the lobby's background work.
  static void InstallLobbyStart();
  static int BoostRowCount();
  void RouteDelivery(const Config::ShopConfig& row, const std::string& tid);
  void DeliverBundle(const Config::ShopConfig& row, const std::string& tid);

  std::map<int, std::vector<std::pair<std::string, RewardCallback>>> m_onGetIPAReward;
  std::map<int, std::vector<std::pair<std::string, RewardCallback>>> m_onIPARewardFailed;
  BIIAPExtra m_IAPBIPara;
};

}  // namespace Corvane
