/*
 * Declares saved data without any logic: each member is built with its owning record and the name
 * it is saved under, so renaming that text detaches values already saved. Two events share a base
 * class, while the other three list their fields themselves. An equal field name therefore does
 * not promise an equal type: LevelResult maps text to bool for Easter and Xmas, but int to int for
 * Halloween 2021. The two purchase fields differ from the rest in asking for a forced local save.
 */
#pragma once
// Save records of the seasonal level events: one record per event instance,
// held by StorageCookActivity.
#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

// One drawn reward of the Christmas 2020 daily win streak.
class StorageCookChristmas2020RewardData : public StorageBase {
 public:
  Field<int32_t> ItemID{this, "itemID"};
  Field<int32_t> ItemCount{this, "itemCount"};
};

// The level-event fields shared by Halloween 2020 (all of its record) and
// Christmas 2020 (its first fifteen fields), in their order.
class StorageCookLevelEventRecord : public StorageBase {
 public:
  // A stage can be missing, false or true here; code that only tests for the key would count a
  // stored false as claimed.
  StorageDictionary<int, bool> ClaimedStage{this, "claimedStage"};
  Field<bool> ClaimedFinalReward{this, "claimedFinalReward"};
  Field<bool> OpenedWindow{this, "openedWindow"};
  Field<int32_t> Bell{this, "bell"};
  StorageDictionary<std::string, bool> RewardResult{this, "rewardResult"};
  Field<bool> ClaimedBellFinalReward{this, "claimedBellFinalReward"};
  Field<int32_t> Level{this, "level"};
  Field<int32_t> Coins{this, "coins"};
  Field<int32_t> TotalCoins{this, "totalCoins"};
  // Forces::Local asks for a local save on a change instead of leaving it to the timed one, which
  // narrows the time in which a killed process could lose the purchase. The 0 is the starting
  // value and has to be given because the force argument comes after it.
  Field<int32_t> GoldenTicketState{this, "goldenTicketState", 0, Forces::Local};  // a purchase
  StorageList<int> ClaimedRewards{this, "claimedRewards"};
  StorageList<int> ClaimedGoldenRewards{this, "claimedGoldenRewards"};
  Field<int32_t> Valid{this, "valid"};
  Field<int64_t> FinishedLevelId{this, "finishedLevelId"};
  StorageDictionary<int, int> EnterLevelTimes{this, "enterLevelTimes"};
};

// Base members are constructed before the ones below, so the shared fields come first and the
// streak fields follow them.
class StorageCookChristmas2020Activity final : public StorageCookLevelEventRecord {
 public:
  Field<bool> IsBeginLevel{this, "isBeginLevel"};
  Field<bool> IsNormalExitLevel{this, "isNormalExitLevel"};
  Field<int32_t> ConstantWins{this, "constantWins"};
  Field<bool> IsClaimedTodayConstantReward{this, "isClaimedTodayConstantReward"};
  Field<int64_t> ConstantWinsTimeStamp{this, "constantWinsTimeStamp"};
  Field<int32_t> FullConstantWinsRound{this, "fullConstantWinsRound"};
  Field<int32_t> FullConstantWinsDays{this, "fullConstantWinsDays"};
  // The entries are whole records without a key, so finding one by its ItemID means walking the
  // list.
  StorageRecordList<StorageCookChristmas2020RewardData> ConstantWinsRewardsList{this, "constantWinsRewardsList"};
};

// Adds nothing of its own: a field put into the base for Christmas also enters this record.
class StorageCookHalloween2020Activity final : public StorageCookLevelEventRecord {};

// One Xmas decoration.
class StorageCookXmasActivityDecorations : public StorageBase {
 public:
  Field<bool> UnLocked{this, "unLocked"};
};

// Repeats many fields of StorageCookXmasActivity without a common base, so a change meant for both
// has to be made twice.
class StorageCookEaster2020Activity : public StorageBase {
 public:
  StorageDictionary<int, bool> ClaimedStage{this, "claimedStage"};
  Field<bool> ClaimedFinalReward{this, "claimedFinalReward"};
  Field<bool> OpenedWindow{this, "openedWindow"};
  Field<int32_t> FinishLevelPassBound{this, "finishLevelPassBound"};
  Field<int32_t> Bell{this, "bell"};
  StorageDictionary<std::string, bool> LevelResult{this, "levelResult"};
  StorageDictionary<std::string, bool> RewardResult{this, "rewardResult"};
  // The value type is shared with StorageCookXmasActivity; a field added to it reaches the
  // decorations of both events.
  StorageRecordDictionary<int, StorageCookXmasActivityDecorations> Decorations{this, "decorations"};
  StorageDictionary<int, bool> ClaimedBellStage{this, "claimedBellStage"};
  Field<bool> ClaimedBellFinalReward{this, "claimedBellFinalReward"};
  Field<bool> FinalBuildingAnimationPlayed{this, "finalBuildingAnimationPlayed"};
  StorageDictionary<int, int> LevelEnterCount{this, "levelEnterCount"};
  Field<bool> GoldenCouponState{this, "goldenCouponState", false, Forces::Local};  // a purchase
  StorageDictionary<int, bool> GoldenCouponClaimReward{this, "goldenCouponClaimReward"};
};

// One record serves both the snow and the bell phase.
class StorageCookXmasActivity : public StorageBase {
 public:
  StorageDictionary<int, bool> ClaimedStage{this, "claimedStage"};
  Field<bool> ClaimedFinalReward{this, "claimedFinalReward"};
  Field<bool> OpenedWindow{this, "openedWindow"};
  // Counted apart from Bell, so neither phase overwrites the other's number in the shared record.
  Field<int32_t> Snow{this, "snow"};
  Field<int32_t> Bell{this, "bell"};
  StorageDictionary<std::string, bool> LevelResult{this, "levelResult"};
  StorageDictionary<std::string, bool> RewardResult{this, "rewardResult"};
  StorageRecordDictionary<int, StorageCookXmasActivityDecorations> Decorations{this, "decorations"};
  StorageDictionary<int, bool> ClaimedBellStage{this, "claimedBellStage"};
  Field<bool> ClaimedBellFinalReward{this, "claimedBellFinalReward"};
  Field<bool> FinalBuildingAnimationPlayed{this, "finalBuildingAnimationPlayed"};
  StorageDictionary<int, int> LevelEnterCount{this, "levelEnterCount"};
};

class StorageCookHalloween2021Activity : public StorageBase {
 public:
  StorageDictionary<int, bool> ClaimedStage{this, "claimedStage"};
  StringField InvolvedInActivityID{this, "involvedInActivityID"};
  Field<bool> PopedRewardUI{this, "popedRewardUI"};
  Field<bool> JoinedGame{this, "joinedGame"};
  Field<bool> BoughtDoubleProp{this, "boughtDoubleProp"};
  Field<int32_t> DecorationCoin{this, "decorationCoin"};
  StorageDictionary<int, int> GotBuildingCardDict{this, "gotBuildingCardDict"};
  StorageDictionary<int, bool> GotBuildingDict{this, "gotBuildingDict"};
  StorageList<int> GotGroupList{this, "gotGroupList"};
  Field<int32_t> CurrLevelIndex{this, "currLevelIndex"};
  // Saved just like CurrLevelIndex, so despite its name the value outlives the session.
  Field<int32_t> CurrLevelIndexTemp{this, "currLevelIndexTemp"};
  StorageDictionary<int, int> LevelState{this, "levelState"};
  // A won level's key holds 0: test for the key, not the value.
  StorageDictionary<int, int> LevelResult{this, "levelResult"};
  Field<int32_t> LevelRandomIndex{this, "levelRandomIndex"};
  StorageList<int> FinishedGuide{this, "finishedGuide"};
  Field<int64_t> LastPopBattlePassTime{this, "lastPopBattlePassTime"};
  StorageDictionary<int, int> LevelRecord{this, "levelRecord"};
};

}  // namespace CorvaneKit::Storage
