#pragma once
// Save records of the smaller live-ops events: win streaks, mystery box, combo
// master, the common battle pass, the flip-card events and the Halloween candy.
#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

// The plain win streak and its timed-buff edition.
class StorageCookWinStreakActivity : public StorageBase {
 public:
  Field<uint32_t> WinLevelContinuousAmount{this, "winLevelContinuousAmount"};
  Field<uint64_t> ClickButtonTime{this, "clickButtonTime"};
};

class StorageCookMysteryBoxActivity : public StorageBase {
 public:
  Field<uint32_t> WinLevelContinuousAmount{this, "winLevelContinuousAmount"};
  Field<int32_t> ActivedBoostId{this, "activedBoostId"};
};

class StorageCookComboMasterActivity : public StorageBase {
 public:
  Field<uint32_t> SpoonCount{this, "spoonCount"};
  StorageList<int> ChestIdList{this, "chestIdList"};
};

// One reward-line row of the battle pass; states 0 locked, 1 claimable, 2 claimed.
class StorageCookCommonBattlePassRewardCell : public StorageBase {
 public:
  Field<int32_t> Level{this, "level"};
  Field<int32_t> FreeRewardState{this, "freeRewardState"};
  Field<int32_t> GoldenRewardState{this, "goldenRewardState"};
};

// Progress and purchases of the pass are saved at once; a cell's state is not.
class StorageCookCommonBattlePassActivity : public StorageBase {
 public:
  Field<int32_t> Level{this, "level", 0, Forces::Local};
  Field<int32_t> Exp{this, "exp", 0, Forces::Local};
  StorageRecordList<StorageCookCommonBattlePassRewardCell> RewardLineCell{this, "rewardLineCell", true, false};
  Field<int32_t> SpinPlayNumber{this, "spinPlayNumber", 0, Forces::Local};
  Field<int32_t> GuideStep{this, "guideStep"};
  Field<bool> IsBuyGoldenRoll{this, "isBuyGoldenRoll", false, Forces::Local};
};

// Shared by every flip-card event type.
class StorageCookThanksGivingActivity : public StorageBase {
 public:
  StorageDictionary<int, bool> ClaimedStage{this, "claimedStage"};
  Field<bool> ClaimedFinalReward{this, "claimedFinalReward"};
  Field<bool> OpenedWindow{this, "openedWindow"};
  Field<int32_t> Leaves{this, "leaves"};
  StorageList<int> RandomCardResults{this, "randomCardResults"};
  Field<int32_t> BoughtCardCount{this, "boughtCardCount"};
  Field<int32_t> GotRandomCardTimes{this, "gotRandomCardTimes"};
  StorageList<int> OpenedCards{this, "openedCards"};
  Field<int32_t> ResetFlipTimes{this, "resetFlipTimes"};
};

class StorageCookHalloweenCandyActivity : public StorageBase {
 public:
  StorageDictionary<std::string, bool> ClaimedStage{this, "claimedStage"};  // stage id in decimal text
  Field<bool> ClaimedFinalReward{this, "claimedFinalReward"};
  Field<bool> OpenedWindow{this, "openedWindow"};
  Field<int32_t> CandyCount{this, "candyCount"};
};

}  // namespace CorvaneKit::Storage
