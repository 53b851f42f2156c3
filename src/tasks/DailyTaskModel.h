#pragma once
// The player's three daily tasks: which task each slot holds, its progress and
// claim, the daily draw from the "task" table (guide tasks first, else by
// weight with one task per category), the weekly activation points that
// claims pay in with their ladder of "blazepoint" stages, and the daily bonus
// drawn from "taskbonus". Every state lives in the save record StorageCook;
// the model caches the tables and the slot listeners.
//
// Days and weeks follow the device's local clock (stamps in the form of
// CommonUtils::GetTimeStamp): tasks renew at the first check after local
// midnight, the points at the first check after Monday 00:00, and a clock set
// back before a stored stamp renews at once. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Singleton.h"

namespace engine {
struct Sprite;
}
namespace CorvaneKit::Storage {
class StorageCook;
}

namespace Corvane {

namespace Config {
class TaskConfig;
class TaskBonusConfig;
class BlazePointConfig;
}  // namespace Config

class DailyTask;

// How far the lobby notifier has shown a slot's progress.
struct NotifyProgress {
  explicit NotifyProgress(int taskIndex) : TaskIndex(taskIndex) {}
  int TaskIndex = 0;
  float LastProgress = 0;
};

enum class EDailyTaskState : int { AD = 0, CLAM = 1, ENDED = 2, ONTASK = 3 };
enum class EDailyTaskBonusState : int { CLAM = 0, ENDED = 1, ONTASK = 2 };

// Standard normal numbers by the polar method, handed out in pairs.
class Gaussian {
 public:
  // `uniform100` draws an integer in [0, 100); the game's generator by default.
  explicit Gaussian(std::function<int()> uniform100 = {});
  double Rand();

  int Phase = 0;
  float V1 = 0, V2 = 0, S = 0;

 private:
  std::function<int()> uniform100_;
};

class DailyTaskModel : public Manager<DailyTaskModel> {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr int64_t kRefreshIntervalMs = 86'400'000;
  static constexpr int64_t kWeekMs = 604'800'000;
  static constexpr float kCheckPeriod = 60.f;
  static constexpr double kNotifyDelay = 0.1;
  static constexpr const char* kIconAtlas = "UIDailyTask/UIDailyTask";
  static constexpr const char* kRedPointKey = "dailyTask";
  static constexpr const char* kWindowPath = "Common/DailyTask";
  static constexpr const char* kRewardWindowPath = "Common/DailyTaskReward";

  enum class ActivationStageState : int { CanNotClaim = 0, CanClaim = 1, Claimed = 2 };

  // The local clock (stamps as CommonUtils::GetTimeStamp gives them); tests
  // set their own, nullptr restores the device's. A world reset does too.
  using Clock = std::function<int64_t()>;
  static void SetClock(Clock clock);
  static int64_t Now();
  // The stamp of 00:00:00 local time of the day holding `stamp`, and of the
  // Monday 00:00:00 of its week (Sunday belongs to the week before).
  static int64_t LocalMidnight(int64_t stamp);
  static int64_t LocalMonday(int64_t stamp);

  ~DailyTaskModel() override;

  void Init();
  void RefreshAllEventListene();
  void Update() override;
  void CheckData();
  int64_t GetRefreshTime() const;
  int GetMaxDailyTaskNum() const { return kSlotCount; }
  int GetRefreshIntervalTime() const { return static_cast<int>(kRefreshIntervalMs); }

  int GetTaskId(int slot) const;
  int GetTaskIndex(int taskId) const;
  // The first row of the id; an empty row (numbers 0, no texts) when none.
  std::shared_ptr<const Config::TaskConfig> GetOneTaskCfg(int taskId) const;
  int GetOneTaskCfgCount(int taskId) const;
  bool IsGuideTask(int taskId) const;
  EDailyTaskState GetDailiTaskState(int slot, bool withBI) const;
  int GetRedPointState() const;
  std::shared_ptr<engine::Sprite> GetIconSpriteFrame(int taskId) const;

  void RefreshOneDailyTask(int slot);
  void AddTaskProgress(int taskId, int amount);
  void ClaimDailyTaskReward(int slot);

  void AddActivation(int points);
  int GetActivation() const;
  int64_t GetRefreshActivationLeftTime() const;
  void RefreshActivation();

  void SetRedPoint();
  bool ShouldShowTaskIcon() const;
  bool TryPopDailyTask();
  void ProgressChanage();

  // ---- the activation ladder ----
  std::shared_ptr<const Config::BlazePointConfig> GetActivationConfig(int configId) const;
  int GetMaxActivationNeedValue() const;
  ActivationStageState GetActivationState(int configId) const;
  bool ClaimActivationReward(int configId, int index, std::function<void()> onClaimedAction);

  // ---- the daily bonus ----
  void RefreshDailyBonus();
  // The game's moment for a new bonus: the first step after a daily renewal
  // of the tasks draws one (the renewal itself draws none). The model's frame
  // step and the task window's check call it right after their CheckData.
  void DrawBonusAfterRenewal();
  int GetFinishDailyTaskNum() const;
  EDailyTaskBonusState GetDailiTaskBonusState() const;
  void ClaimDailyTaskBonusReward();
  std::shared_ptr<const Config::TaskBonusConfig> GetDailyTaskBonusCfg(int rewardId) const;
  // Draws of the bonus: an integer in [0, bound) (tests set their own).
  using Uniform = std::function<int64_t(int64_t bound)>;
  static void SetUniformForTests(Uniform uniform);

#ifndef NDEBUG
  void Debug_finishAllDailyTask();
  void Debug_refreshDailyTask();
#endif

  // Model state (not saved).
  std::vector<std::shared_ptr<const Config::TaskConfig>> TaskConfig;
  std::vector<std::shared_ptr<Config::TaskBonusConfig>> TaskBonusConfig;
  std::map<int, std::shared_ptr<DailyTask>> InsDailiTaskMap;
  std::optional<std::vector<NotifyProgress>> LastNotifyProgress;
  bool IsRefreshDayed = false;
  float checkTime = 0;
  // A daily renewal ran and its bonus is not drawn yet (DrawBonusAfterRenewal).
  bool BonusDue = false;

 private:
  CorvaneKit::Storage::StorageCook* Cook() const;
  void RefreshNewDayTask();
  void RefreshAllDailyTask();
  void AddOneTaskEventListener(int slot);
  std::vector<int> GetCanGetGuideTaskList() const;
  void InitNotifyProgress();
  void DropListeners();
};

}  // namespace Corvane
