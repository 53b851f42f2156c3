#pragma once
// The collection-rank event (type 13, "collect challenge" in its windows):
// the player collects smiles in the event's levels and climbs a leaderboard
// against robots whose scores grow hour by hour of server time (UTC); a
// ladder of stages pays a reward for each stage reached, and the final place
// pays a rank reward during the reward period.
//
// The instance's save record (with its robots, drawn once) is created on the
// first access for a new activity id; a configuration asking for more robots
// than there are name rows creates the record without robots (logged).
// Robots advance only in BuildRankList: once per whole UTC hour begun since
// their last step, never for an hour that starts at or after the end, at
// most 721 hours per call (the rest at the next call). The hour-23 step gains
// nothing, and the day's points restart after it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/collectrank/CollectionRankConfig.h"

namespace CorvaneKit::Storage {
class StorageCookCollectionRankActivity;
}

namespace Corvane {

struct RankData {
  int UserId = 0;  // the robot's user id, or -1 for the player
  int Score = 0;
};

enum class CollectionRankTaskState : int { NoComplete = 1, CanClame = 2, ClamedAll = 3 };

class CollectionRankActivityModel : public ActivityEntityBaseModel<CollectionRankActivityModel> {
 public:
  static constexpr EActivityType kType = EActivityType::OPS_EVENT_TYPE_COLLECTION_RANK;
  static constexpr const char* kFolder = "CollectChallenge";
  static constexpr const char* kAtlas = "CollectionRankAtlas/CollectionRankAtlas";
  static constexpr const char* kLeaderboardPath = "CollectChallenge/CollectChallengeLeaderboard";
  static constexpr const char* kNoticePath = "CollectChallenge/CollectChallengeNotice";
  static constexpr const char* kLeadPath = "CollectChallenge/CollectChallengeLead";
  static constexpr const char* kFinalRewardPath = "CollectChallenge/CollectChallengeFinalReward";
  static constexpr const char* kRewardPath = "CollectChallenge/CollectChallengeReward";
  static constexpr const char* kWarningPath = "CollectChallenge/CollectChallengeWarning";
  static constexpr int kMaxStepsPerBuild = 721;
  static constexpr int kMyUserId = -1;
  static constexpr int kNoRank = 999;
  static constexpr int kAllClaimedTaskId = 99;

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityOpened() override;

  CollectionRankActivityConfigManager& Config() const { return CollectionRankActivityConfigManager::instance(); }

  // ---- collecting ----
  bool CheckCollectionType(CollectionRankCollectionType type);
  // The smile ratio of a running smile event; none otherwise.
  std::optional<float> SmileRatio();
  void AddScore(int count);
  int GetScore();

  // ---- ranking ----
  void BuildRankList();
  const std::vector<RankData>& GetRankList();
  int GetMyRank();
  int GetNumberOfRank();
  // Entry `rank` (1-based) of the list as last built; none outside it.
  std::optional<RankData> GetRankData(int rank) const;

  // ---- stages (task id = 1-based stage number) ----
  int GetTaskNumber() const;
  int GetTaskCollectionNumber(int taskId) const;
  int GetCurrentTaskProgress();
  int GetCurrentTaskId();
  CollectionRankTaskState GetTaskState();
  std::string GetTaskRewardString(int taskId) const;
  bool ClameTaskReward(int taskId);
  // progress / target of the current stage, 0 when the target is 0 or below.
  float GetCurrentTaskRatio();

  // ---- rank reward ----
  std::string GetRankRewardString(int rank) const;
  bool IsHaveRankReward();
  bool IsClamedRankReward();
  bool ClameRankReward();

  // ---- picture names (empty when there is none) ----
  static std::string GetRankRewardBoxName(int rank);
  static std::string GetRankRewardBoxImageName(int rank);
  static std::string GetRankImageName(int rank);
  // Atlas and sprite of a robot's head; empty names above 200.
  static std::pair<std::string, std::string> GetRobotHeadImageName(int userId);
  std::string GetTaskBoxImageName(int taskId) const;
  std::string GetTaskRewardBoxUpImageName(int taskId) const;
  std::string GetTaskRewardBoxDownImageName(int taskId) const;

  // ---- pop-ups (true when a window opened) ----
  void PopRankListWindow();
  bool TryShowNotice();
  bool TryPopClameRankReward();
  bool TryPopClameTaskReward(std::function<void()> nextCheck = {});

  // The instance's record, created with its robots on first use; nullptr
  // before the save is loaded.
  std::shared_ptr<CorvaneKit::Storage::StorageCookCollectionRankActivity> GetStorageActivityData();
  // One hourly gain of a behaviour row at a UTC hour.
  static int ParseIncreaseNum(const RobotBehaviorConfig& row, int hour);

  bool IsShowedNotice = false;
  int AddScoreInLevel = 0;

 private:
  void GrantRewards(const std::string& rewardText) const;
  std::vector<RankData> rankList;
};

}  // namespace Corvane
