/*
 * Holds saved state only, with no logic: each member passes its owning record and a text key to
 * its constructor, and that key names the value in the save. Per-piggy and per-raid state sits in
 * records of its own, nested in dictionaries of the owning event record. The C++ member names can
 * change freely, but a changed key or value type no longer matches saves already written.
 */
#pragma once
// Save records of the offers that pay out over time: the piggy banks, the
// legend piggy raid, the month card and the weekly diamonds card.
#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

// One piggy of a piggy bank.
class StorageCookPiggyBankOneData : public StorageBase {
 public:
  Field<bool> CliamRewardData{this, "cliamRewardData"};
  Field<int32_t> DiamondData{this, "diamondData"};
  Field<int32_t> LastDiamondData{this, "lastDiamondData"};
  Field<bool> OldManOpenState{this, "oldManOpenState"};
  // Keep this 64 bits wide: a signed 32-bit field ends at 2147483647, which a Unix time in seconds
  // passes in 2038 and one in milliseconds passed within 25 days of 1970.
  Field<int64_t> EndTimestamp{this, "endTimestamp"};
  Field<bool> CallOldMan{this, "callOldMan"};
};

// Also serves the "new piggy bank" event type.
class StorageCookPiggyBankActivity : public StorageBase {
 public:
  StringField NowDataId{this, "nowDataId"};
  Field<int32_t> NowPiggyListId{this, "nowPiggyListId"};
  Field<bool> IsOpenFirstOldMan{this, "isOpenFirstOldMan"};
  StorageDictionary<std::string, bool> OpenState{this, "openState"};
  StorageRecordDictionary<std::string, StorageCookPiggyBankOneData> AllPiggyBankData{this, "allPiggyBankData"};
  Field<bool> IsFinishAll{this, "isFinishAll"};
};

// Repeats the members of StorageCookPiggyBankActivity under the same keys instead of deriving from
// it, so a change to the shared part has to be made in both classes.
class StorageCookPiggyBank2022Activity : public StorageBase {
 public:
  StringField NowDataId{this, "nowDataId"};
  Field<int32_t> NowPiggyListId{this, "nowPiggyListId"};
  Field<bool> IsOpenFirstOldMan{this, "isOpenFirstOldMan"};
  StorageDictionary<std::string, bool> OpenState{this, "openState"};
  StorageRecordDictionary<std::string, StorageCookPiggyBankOneData> AllPiggyBankData{this, "allPiggyBankData"};
  Field<int32_t> PassLevelCount{this, "passLevelCount"};
  Field<int32_t> DiscountIndex{this, "discountIndex"};  // -1 once created by the model: no step reached
  Field<int32_t> HaveOpenedNotice{this, "haveOpenedNotice"};
  Field<int64_t> DiscountEndTime{this, "discountEndTime"};
  Field<int32_t> DiscountAddDiamonds{this, "discountAddDiamonds"};
  Field<int32_t> ShowDiscountAddDiamonds{this, "showDiscountAddDiamonds"};
  Field<int32_t> DisCountOpenCount{this, "disCountOpenCount"};
  Field<bool> IsFinishAll{this, "isFinishAll"};
};

// One raid of the legend piggy.
class StorageCookLegendPiggyBankRaidInfo : public StorageBase {
 public:
  Field<int32_t> RaidId{this, "raidId"};
  // Stored apart from RewardCount, and the record does not tie their lengths: code pairing them by
  // index must fill both.
  StorageList<int> RewardType{this, "rewardType"};
  StorageList<int> RewardCount{this, "rewardCount"};
  Field<bool> IsBought{this, "isBought"};
  Field<bool> PlayedAnimation{this, "playedAnimation"};
  Field<int64_t> EndTime{this, "endTime"};
};

class StorageCookLegendPiggyBankActivity : public StorageBase {
 public:
  Field<int32_t> LastRaidId{this, "lastRaidId"};
  Field<int64_t> LastRaidTime{this, "lastRaidTime"};
  Field<int64_t> LastBoughtTime{this, "lastBoughtTime"};
  // The dictionary key and the RaidId inside the entry are stored separately; whoever adds a raid
  // sets both.
  StorageRecordDictionary<int, StorageCookLegendPiggyBankRaidInfo> RaidInfos{this, "raidInfos"};
  Field<int32_t> RaidedTimes{this, "raidedTimes"};
};

class StorageCookMonthCardActivity : public StorageBase {
 public:
  Field<int64_t> PurchasedTime{this, "purchasedTime"};
  // A missing entry and a stored false are different states in the save.
  StorageDictionary<int, bool> SignInState{this, "signInState"};
  Field<bool> ClaimedFinalReward{this, "claimedFinalReward"};
  Field<bool> GaveUpReissue{this, "gaveUpReissue"};
  Field<int32_t> ResignInTimes{this, "resignInTimes"};
};

class StorageCookWeeklyDiamondsActivity : public StorageBase {
 public:
  Field<int64_t> BoughtTime{this, "boughtTime"};
  // Holds bare numbers, so a day is either listed or not, with no stored false as in SignInState.
  StorageList<int> ClaimedDay{this, "claimedDay"};
};

}  // namespace CorvaneKit::Storage
