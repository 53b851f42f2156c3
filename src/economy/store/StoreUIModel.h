#pragma once
// The store model. It holds the player's boost inventory in the main save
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
#include <memory>
#include <string>

#include "analytics/RMBI.h"
#include "app/Singleton.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/store/PurchaseExtra.h"
#include "level/core/LevelEnums.h"  // BoostTypeEnum

namespace Corvane::Config {
class BoostConfig;
}

namespace Corvane {

class StoreUIModel : public Manager<StoreUIModel> {
 public:
  using BiEventRM9 = RMBI::BiEventRM9;
  using BIIAPExtra = Corvane::BIIAPExtra;
  enum class StoreType : int32_t { None = 0, Boost = 1, Purchase = 2, Giftbag = 3 };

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
  static int BoostRowCount();
};

}  // namespace Corvane
