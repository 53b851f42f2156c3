#pragma once
// The league's state and rules: whether the player takes part (a save joins
// once, at the first check with its max level in the configured band, and
// plays for the configured live time of server time), the ladder phase the
// player plays in, the simulated opponents of that phase, the league score
// (customers served in won levels plus task rewards paid in score), ranks,
// champion rewards, promotion, the league tasks and which league window the
// lobby pops up. State that must survive lives in the save's league record.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/league/LeaderBoardTask.h"
#include "app/EventDispatcher.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

class BaseEvent;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace CorvaneKit::Storage {
class StorageCook;
class StorageLeaderBoard;
}  // namespace CorvaneKit::Storage

namespace Corvane {

// The kinds of a reward line; only General is produced.
enum class LeadBoardRewardType : int { General = 0, Score = 1, VipCustomer = 2, HeadIcon = 3 };

// One reward line of the league's tips and notices.
struct LeaderboardRewardVO {
  int m_RewardType = 0;  // always General (0)
  int m_RewardId = 0;
  int m_RewardAmount = 0;
};

class LeadBoardGameController : public Singleton<LeadBoardGameController> {
 public:
  static constexpr const char* kJoined = "leaderBoard";
  static constexpr const char* kFinished = "leaderBoardFinished";
  static constexpr int kVersion = 3;
  static constexpr std::size_t MAX_PLAYER_NAME_LENGTH = 16;
  static constexpr uint64_t day = 86400000;
  static constexpr int kScoreRewardId = 8001;  // a task reward paid into the league score
  static constexpr int kItemRewardId = 302;    // a task reward granted as an item

  struct LeaderPlayer {
    int ListNumber = 0;
    std::string Name;
    int Score = 0;
    bool IsMySelf = false;
  };

  ~LeadBoardGameController();

  // The save's league record and root record; null before a save is loaded.
  static CorvaneKit::Storage::StorageLeaderBoard* Record();
  static CorvaneKit::Storage::StorageCook* Cook();
  static uint64_t ServerNow();

  // ---- joining and life ----
  void InitTask();
  bool CanJoinGame();
  bool IsNewPlayer() const;
  bool UseTask() const;
  bool CanShowLeaderBoardTag() const;
  // 0 running, 1 over, 2 over with a champion reward still due.
  int CheckOver();
  void FinishedAcitivity();
  std::string GetActivityLeftTimeString() const;
  std::string GetActivityUseTimeString() const;
  // Whether two server times (ms) fall on one calendar day.
  static bool InSameDay(uint64_t date1, uint64_t date2);
  // The league has nothing to do when a level starts or is left.
  void StartGame() {}
  void ExitGame() {}
  // The marker is the joined one and the live time has not run out.
  bool IsRunning() const;
  bool IsFinished() const { return isFinished_; }

  // ---- score ----
  void AddEventListener();
  void RemoveEventListener();
  void OnValueChange(BaseEvent& e);
  bool CheckNewScore(int& score);
  int Score() const;

  // ---- phases and ranks ----
  int CalcualMaxPhaseID(int score) const;
  int CalcualMaxPhaseID() const;
  int calculateRankInLeague(int phaseID, int score) const;
  int GetNextRankScoreByScoreInLeague(int phaseID, int checkScore) const;
  int GetRewardPhaseID(int maxPhaseID) const;
  int GetAnyReward() const;
  bool HasGotReward(int phaseId) const;
  void SetGotPhaseReward(int rewardPhaseID);
  bool CanUnlockPhase(int checkPhaseId) const;
  bool WillUnlockLeague() const;
  bool IsInLastPhaseNo1() const;
  int GetNextPhaseID(int currentPhaseID) const;
  void SetMinePhaseID(int phaseID);
  void SetFinishedPhase(int finishedPhase);
  bool IsFinishedLeauge(int phaseId) const;
  bool IsInLeaderBoardLeauge(int phaseId) const;
  int CurrentPhaseID() const;
  // The reward lines of a phase's champion reward and of a task-stage box.
  std::vector<LeaderboardRewardVO> GetRankingTipsRewardList(int phaseID) const;
  std::vector<LeaderboardRewardVO> GetProccessRewardTipsRewardList(int giftIndex) const;

  // ---- opponents ----
  void CreatePhasePlayers(int phaseID);
  std::vector<LeaderPlayer> CurrentPhasePlayers() const;
  std::string GetUserID() const;
  std::string GetSubFacebookName() const;
  static std::string ShortenName(const std::string& name);

  // ---- lobby ----
  bool TryOpenNotice();
  // How the lobby's windows open; the windows install them (a test may too).
  struct Windows {
    std::function<void()> openNotice;                                // the first-visit notice
    std::function<void(std::function<void()> close)> openChampion;   // champion notice
    std::function<void(std::function<void()> close)> openPromotion;  // promotion notice
    std::function<void()> openMain;                                  // the main window
  };
  static Windows& GetWindows();
  // The main-window action: opens the main window and reports it.
  static void OpenMainWindow(bool isAuto);
  // The notice a tap on the lobby button or the notice's play button opens.
  void OpenChosenNotice();

  // ---- level widgets (built with the league's level widgets) ----
  // The start tag on a level's play button, for records that have it.
  static bool TryShowLeaderboardStartUITag(engine::Transform* activityNode);
  // The league tag on the level result, with the rank the stored score holds.
  static void TryShowLeaderBoradTag(engine::GameObject* node, int serverCustomerNum);
  static constexpr float kTagCountSeconds = 0.5f;
  // Counts the tag's rank from the stored score's rank to the total's over
  // half a second; a routine of the level-completed window.
  static engine::Routine TryUpdateLeaderBoardTag(engine::GameObject* node, int serverCustomerNum);

  // ---- tasks ----
  void RefreshTask();
  void CheckData() { RefreshTask(); }
  const std::map<int, std::unique_ptr<LeaderBoardTask>>& GetCurrentTask() const { return currentTask_; }
  // The live tasks as the task page lists them: complete, running, taken, each by id.
  std::vector<LeaderBoardTask*> SortedTasks() const;
  bool IsReceiveRewardTask(int taskId) const;
  int GetTaskProccess(int taskId) const;
  bool SetTaskProccess(int taskId, int num, const Config::LeaderBoardTaskConfig& config);
  void RemoveTaskById(int taskID);
  void CheckTaskStageProccessRewardProccess();
  float GetTaskProccessRewardProccess();
  void AddTaskStageProccessRewardProccess(int add);
  bool HasAnyTaskReward() const;
  bool ShouldTopTaskReward() const;
  bool TryGetTaskProccessReward(int giftBoxIndex, const std::function<void(const std::map<int, int>&)>& gotReward);
  bool TryGetTaskReward(int taskId, const std::function<void(int id, int amount)>& gotReward);
#ifndef NDEBUG
  void Debug_ClearCurrentTask();
  void Debug_SetFinished(bool finished) { isFinished_ = finished; }
#endif

  bool HasTopTaskReward = false;
  std::function<void()> OnTaskDicChange;

 private:
  void DisposeTasks();
  uint64_t Elapsed() const;

  bool init_ = false;
  bool isFinished_ = false;
  bool isListener_ = false;
  EventListenerToken scoreToken_ = 0;
  std::map<int, std::unique_ptr<LeaderBoardTask>> currentTask_;
};

}  // namespace Corvane
