#pragma once
// Save records of the timed offer events: what was bought in each instance.
#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

// Offer config Id -> times bought in this instance.
class StorageCookFiveOffersActivity : public StorageBase {
 public:
  StorageDictionary<int, int> BoughtState{this, "boughtState"};
};

class StorageCookFiveOffers2022Activity : public StorageBase {
 public:
  StorageDictionary<int, int> BoughtState{this, "boughtState"};
};

class StorageCookFoodFestivalActivity : public StorageBase {
 public:
  StorageDictionary<int, int> BoughtState{this, "boughtState"};
};

class StorageCookLimitOffersActivity : public StorageBase {
 public:
  Field<int32_t> BoughtCount{this, "boughtCount"};
};

// The magic box's levelled package.
class StorageCookUpgradePackageActivity : public StorageBase {
 public:
  Field<int32_t> CurrentPackageID{this, "currentPackageID"};
  Field<int32_t> LastShowLevel{this, "lastShowLevel"};
  Field<int32_t> CurrentLevel{this, "currentLevel"};
  Field<int32_t> CurrentStarts{this, "currentStarts"};
  Field<int64_t> LastShowTime{this, "lastShowTime"};
  Field<bool> IsFinishAll{this, "isFinishAll"};
};

}  // namespace CorvaneKit::Storage
