#pragma once
// Save records of the prompts the game shows (rating, social like, tracking
// permission) and of the main-screen video reward and the returning-player
// level guide. None of their setters forces a save.
#include <cstdint>

#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

class StorageCookRateUs : public StorageBase {
 public:
  Field<bool> Finished{this, "finished"};            // answered; never shown again
  Field<int64_t> LastPopUpTime{this, "lastPopUpTime"};  // ms
  Field<int> PopTimesiOS{this, "popTimesiOS"};          // kept in the format, unused
  Field<int64_t> LastPopiOSTime{this, "lastPopiOSTime"};  // kept in the format, unused
};

class StorageCookLikeUs : public StorageBase {
 public:
  Field<bool> IsLiked{this, "isLiked"};
  Field<int64_t> Dt{this, "dt"};  // ms; last time the prompt was shown
};

class StorageIDFAInfo : public StorageBase {
 public:
  Field<int64_t> LastPopTime{this, "lastPopTime"};  // ms
  Field<bool> IsGetReward{this, "isGetReward"};
  Field<bool> IsPopTracking{this, "isPopTracking"};
};

// The main-screen rewarded video, a chain of bonuses.
class StorageCookMainSceneRewardAd : public StorageBase {
 public:
  Field<int64_t> LastResetTime{this, "lastResetTime"};  // ms; start of the current chain
  Field<int> FinalRewardIndex{this, "finalRewardIndex"};
  Field<int> ClaimedCount{this, "claimedCount"};
  StorageList<int> BonusList{this, "bonusList"};
  StorageDictionary<int, int> BonusCount{this, "bonusCount"};  // bonus id -> amount in this chain
  Field<int> TodayClaimTurn{this, "todayClaimTurn"};
};

class StorageCookLevelIdleGuide : public StorageBase {
 public:
  Field<int64_t> ReturnMarkDate{this, "returnMarkDate"};  // ms; the last-login time that qualified
  Field<int> TotalGuideTimes{this, "totalGuideTimes"};
};

}  // namespace CorvaneKit::Storage
