#pragma once
// Save records of the shop and the offers: sale bundles, store sales, the
// triggered bundle push and app promotions. The offer models own the rules.
#include <cstdint>
#include <functional>
#include <string>

#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

// One sale bundle (keyed by its activity bundle id).
class StorageCookSale : public StorageBase {
 public:
  Field<int> BuyCount{this, "buyCount", 0, Forces::Local};
  Field<int64_t> LastPopTime{this, "lastPopTime"};  // ms; last automatic opening
  Field<bool> IsIgnoreOpenType{this, "isIgnoreOpenType"};
};

// Purchases of one shop item during one store sale instance.
class StorageStoreSaleItem : public StorageBase {
 public:
  Field<int> BuyCount{this, "buyCount"};
  Field<bool> IsClaimCard{this, "isClaimCard"};
  Field<bool> IsIgnoreOpenType{this, "isIgnoreOpenType"};
  Field<int> SpinRewardId{this, "spinRewardId"};  // 0 until drawn

  // The instance's spin reward: drawn once with `draw` (by the configured
  // weights) and kept from then on.
  int GetOrDrawSpinReward(const std::function<int()>& draw);
};

// The store sales of one shop item (keyed by the shop item id).
class StorageStoreSale : public StorageBase {
 public:
  StorageRecordDictionary<std::string, StorageStoreSaleItem> BuyInfo{this, "buyInfo"};  // StoreSaleInsId -> record
};

// The bundle offer pushed after trigger events.
class StoragePushBundle : public StorageBase {
 public:
  Field<int64_t> LastPushTime{this, "lastPushTime"};  // ms
  Field<int> LastPushBundleId{this, "lastPushBundleId"};
  Field<int> LastPushTimeIntervalId{this, "lastPushTimeIntervalId"};  // pushes since the last reset
  Field<bool> IsBought{this, "isBought"};
};

// One promoted app (keyed by the app's name).
class StorageCookPromotion : public StorageBase {
 public:
  Field<int> WatchCount{this, "watchCount"};
  Field<int64_t> LastEnergyWatchTime{this, "lastEnergyWatchTime"};  // kept in the format, unused
  Field<int64_t> LastWatchTime{this, "lastWatchTime"};              // kept in the format, unused
};

}  // namespace CorvaneKit::Storage
