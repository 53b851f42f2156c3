/*
 * Holds data and no rules: each member is built with a pointer to its record and a text key, and
 * nothing here checks one value against another. The energy record sits inside the activity
 * record, so callers reach both through one object. Keeping the fields consistent with one another
 * is left to the code that writes them.
 */
#pragma once
// Save records of the rogue-like event: progress through its generated levels,
// the level in play (resumable), buffs, energy and the stage-reward track.
#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

// Declared first because the activity record names it as the type of its energyData member.
class StorageCookRogueLikeActivityEnergy : public StorageBase {
 public:
  Field<int32_t> Energy{this, "energy"};
  Field<int64_t> LastAutoAddEnergyTime{this, "lastAutoAddEnergyTime"};
};

class StorageCookRogueLikeActivity : public StorageBase {
 public:
  Field<int32_t> LastFinishedLevel{this, "lastFinishedLevel"};
  Field<int32_t> MaxFinishedLevel{this, "maxFinishedLevel"};
  Field<bool> InLevel{this, "inLevel"};
  Field<bool> LastBuffUnlock{this, "lastBuffUnlock"};
  Field<bool> GiveUpRevive{this, "giveUpRevive"};
  StringField LevelConfigJson{this, "levelConfigJson"};
  StringField TimeLineConfigJson{this, "timeLineConfigJson"};
  Field<int32_t> GenerateActivityLevelId{this, "generateActivityLevelId"};
  StorageList<int> HistoryBuffs{this, "historyBuffs"};
  StorageDictionary<int, int> Buffs{this, "buffs"};
  StorageList<int> RandomBuffs{this, "randomBuffs"};
  Field<int32_t> SelectedBuffId{this, "selectedBuffId"};
  Field<bool> RefreshByDiamond{this, "refreshByDiamond"};
  StorageDictionary<int, int> BuffLeftTimes{this, "buffLeftTimes"};
  Nested<StorageCookRogueLikeActivityEnergy> EnergyData{this, "energyData"};
  // The one member here that passes Forces::Local. Its default false is spelled out because the
  // force argument comes after it.
  Field<bool> GoldenCouponState{this, "goldenCouponState", false, Forces::Local};  // a purchase
  Field<int32_t> StageRewardAnimLevel{this, "stageRewardAnimLevel"};
  StorageList<int> StageRewardNormalGet{this, "stageRewardNormalGet"};
  StorageList<int> StageRewardGoldGet{this, "stageRewardGoldGet"};
  StorageDictionary<int, int> LevelEnterTimes{this, "levelEnterTimes"};
  StorageDictionary<int, int> LevelCompleteTimes{this, "levelCompleteTimes"};
  Field<int32_t> StageRewardLevel{this, "stageRewardLevel"};
  Field<int32_t> StageRewardExp{this, "stageRewardExp"};
};

}  // namespace CorvaneKit::Storage
