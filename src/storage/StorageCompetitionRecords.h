#pragma once
// Save records of the competition events (collect challenge, express race 2021,
// endless treasure) and of two record types kept only for the save format
// (endless mode, no-fail challenge).
#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

// One computer rival of the collect challenge.
class StorageCookCollectionRankActivityRobot : public StorageBase {
 public:
  Field<int32_t> UserId{this, "userId"};
  Field<int32_t> BehaviorId{this, "behaviorId"};
  Field<uint64_t> LastAddScoreTimeStamp{this, "lastAddScoreTimeStamp"};
  Field<int32_t> AddScoreOneDay{this, "addScoreOneDay"};
  Field<int32_t> Score{this, "score"};
};

class StorageCookCollectionRankActivity : public StorageBase {
 public:
  Field<int32_t> ClamedStage{this, "clamedStage"};
  Field<int32_t> CollectionNumber{this, "collectionNumber"};
  Field<int32_t> TaskCollectionNumber{this, "taskCollectionNumber"};
  Field<bool> ClameRankReward{this, "clameRankReward"};
  // Keyed by the rival's userId in decimal text.
  StorageRecordDictionary<std::string, StorageCookCollectionRankActivityRobot> Robots{this, "robots"};
  Field<bool> ShowedEndTip{this, "showedEndTip"};
};

// One participant of the express race: the player or a rival.
class StorageCookExpressCompete2021PlayerData : public StorageBase {
 public:
  StringField PlayerName{this, "playerName"};
  Field<int32_t> NpcID{this, "npcID"};
  Field<bool> Isme{this, "isme"};
  StringField HeadIconID{this, "headIconID"};
  Field<bool> Gender{this, "gender"};
  Field<uint64_t> Score{this, "score"};
  Field<uint64_t> ShowScore{this, "showScore"};
  Field<int64_t> LastAddScoreTime{this, "lastAddScoreTime"};
  StorageList<uint64_t> AddScoreTimes{this, "addScoreTimes"};
};

class StorageCookExpressCompete2021Activity : public StorageBase {
 public:
  Field<bool> IsGaming{this, "isGaming"};
  Field<int32_t> GuideStep{this, "guideStep"};
  StringField InvolvedInActivityID{this, "involvedInActivityID"};
  // The participants and the paid score rewards are saved at once.
  StorageRecordList<StorageCookExpressCompete2021PlayerData> PlayerList{this, "playerList", true, false};
  Field<uint64_t> TotalScore{this, "totalScore"};
  Field<int32_t> Rank{this, "rank"};
  Field<bool> GetRankReward{this, "getRankReward"};
  StorageList<int> GetScoreRewardIDs{this, "getScoreRewardIDs", true, false};
  Field<int32_t> EnterGameTimes{this, "enterGameTimes"};
  Field<int32_t> EffectPlayTime{this, "effectPlayTime"};
  StorageDictionary<int, int> LevelRecord{this, "levelRecord"};
  Field<int64_t> LastPopNoticeUITimestamp{this, "lastPopNoticeUITimestamp"};  // seconds
};

// One chest of the endless treasure line.
class StorageCookEndlessTreasureData : public StorageBase {
 public:
  Field<int32_t> Id{this, "id"};
  Field<bool> IsGet{this, "isGet"};
};

class StorageCookEndlessTreasureActivity : public StorageBase {
 public:
  StorageRecordList<StorageCookEndlessTreasureData> RewardsInfo{this, "rewardsInfo"};
  Field<int64_t> LastLogin{this, "lastLogin"};
  Field<bool> GetAllReward{this, "getAllReward"};
};

class StorageCookEndlessDailyReward : public StorageBase {
 public:
  StorageDictionary<std::string, bool> DailyRewardClaim{this, "dailyRewardClaim"};
};

// Kept for the save format; no feature uses it.
class StorageCookEndlessActivity : public StorageBase {
 public:
  StorageRecordDictionary<std::string, StorageCookEndlessDailyReward> RewardClaimDetail{this, "rewardClaimDetail"};
  StorageDictionary<std::string, int> MaxScoreDetail{this, "maxScoreDetail"};
  Field<int64_t> LastEnterTime{this, "lastEnterTime"};
  Field<int32_t> FreeGameCount{this, "freeGameCount"};
  Field<int64_t> LastAddFreeTimestamp{this, "lastAddFreeTimestamp"};
  Field<int64_t> LastOldManTimestamp{this, "lastOldManTimestamp"};
  Field<int32_t> OldManCount{this, "oldManCount"};
  Field<bool> IsGetFinalReward{this, "isGetFinalReward"};
  Field<int32_t> RankDataCache{this, "rankDataCache"};
};

// Kept for the save format; no feature uses it.
class StorageCookNoDieChallengeActivity : public StorageBase {
 public:
  StorageDictionary<std::string, bool> LevelResult{this, "levelResult"};
  StorageDictionary<std::string, bool> RewardResult{this, "rewardResult"};
  Field<int64_t> LastDisplayEntryWindowTime{this, "lastDisplayEntryWindowTime"};
  Field<int32_t> Energy{this, "energy", 0, Forces::Local};
  Field<int64_t> UnlimitEnergyEndUTCTimeInSeconds{this, "unlimitEnergyEndUTCTimeInSeconds"};
  Field<int64_t> LastAddEnergyTime{this, "lastAddEnergyTime"};
};

}  // namespace CorvaneKit::Storage
