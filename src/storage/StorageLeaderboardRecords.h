#pragma once
// Save records of the leaderboard event and of the achievements. None of their
// setters forces a save.
#include <cstdint>
#include <string>

#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

// One leaderboard participation at a time.
class StorageLeaderBoard : public StorageBase {
 public:
  // Values of `involvedInActivityID`; the empty text means never joined.
  static constexpr const char* kTakingPart = "leaderBoard";
  static constexpr const char* kFinished = "leaderBoardFinished";

  StringField InvolvedInActivityID{this, "involvedInActivityID"};
  Field<uint64_t> InvolvedTime{this, "involvedTime"};  // server ms of joining
  Field<int> CurrentPhaseID{this, "currentPhaseID"};
  StorageList<int> FinishedPhaseIDs{this, "finishedPhaseIDs"};
  StorageList<std::string> OtherPlayersName{this, "otherPlayersName"};
  StorageList<std::string> UsedPlayerNames{this, "usedPlayerNames"};
  StorageList<int> GetRewardsPhase{this, "getRewardsPhase"};
  Field<int> Score{this, "score"};
  Field<int> LastScore{this, "lastScore"};  // the score last shown
  Field<uint64_t> LastShowNoticeTime{this, "lastShowNoticeTime"};
  Field<bool> IsAutoShowHelp{this, "isAutoShowHelp"};
  Field<int> Version{this, "version"};
  StorageList<int> TaskStageRewardReceivedIDs{this, "taskStageRewardReceivedIDs"};
  Field<int> TaskStageRewardScore{this, "taskStageRewardScore"};
  StorageList<int> TaskFinishedIDs{this, "taskFinishedIDs"};
  StorageDictionary<int, int> TaskProccess{this, "taskProccess"};  // task id -> progress

  // Joining is possible only from the never-joined state; a finished
  // participation is never joined again.
  bool CanJoin() const { return InvolvedInActivityID().empty(); }
  // Starts the participation (the caller has checked the level window and
  // then generates the first league's rivals); false when it cannot join.
  bool Join(uint64_t serverTimeMs, int firstPhaseId);
  // True when `score` differs from the score last shown, which then takes it.
  bool ConsumeNewScore();
};

// One achievement (keyed by its id as decimal text).
class StorageCookAchievement : public StorageBase {
 public:
  Field<int> AchievementProgress{this, "achievementProgress"};
  Field<bool> AnimationPlayed{this, "animationPlayed"};
  Field<int> CurrentStar{this, "currentStar"};  // stars claimed; index of the next target
};

}  // namespace CorvaneKit::Storage
