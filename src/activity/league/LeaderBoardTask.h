#pragma once
// One league task: a goal of the "task" table that counts one kind of game
// event towards its target while the league runs. Its progress lives in the
// save record (through the controller); the object keeps the state last read
// and listens while it is incomplete. Main thread only.
#include <functional>
#include <memory>

#include "app/EventDispatcher.h"

class BaseEvent;

namespace Corvane {

namespace Config {
class LeaderBoardTaskConfig;
}

class LeaderBoardTask {
 public:
  enum StateValue : int { kRunning = 0, kComplete = 1, kTaken = 2 };

  explicit LeaderBoardTask(std::shared_ptr<const Config::LeaderBoardTaskConfig> config);
  virtual ~LeaderBoardTask();
  LeaderBoardTask(const LeaderBoardTask&) = delete;
  LeaderBoardTask& operator=(const LeaderBoardTask&) = delete;

  // Called at every task refresh; the kinds whose progress can come from the
  // save's state (a phase already left, a level already reached) count it here.
  virtual void Init() {}
  virtual void OnValueChange(BaseEvent& /*e*/) {}
  void Dispose() { RemoveEventListener(); }
  void AddEventListener();
  void RemoveEventListener();
  // State from progress; `change` is true when an event brought the progress.
  void RefreshProccess(bool change);
  // Once the object is built: reads the saved progress, listens when the
  // task is incomplete and has an event, then takes its state.
  void Start();

  int TaskId = 0;
  int Proccess = 0;
  bool IsOnEvent = false;
  int State = kRunning;
  std::shared_ptr<const Config::LeaderBoardTaskConfig> Config;
  std::function<void()> OnValueChangeAction;

 protected:
  // Adds `n` to the saved progress and refreshes the state.
  void Add(int n);

 private:
  EventListenerToken token_ = 0;
};

// The kinds, by `Type` 1 to 10, and the special-level kind, which no type
// selects. Each counts its event's amount towards the target.
class LeaderBoardGetKeyTask final : public LeaderBoardTask {  // 1
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override;
};

class LeaderBoardCoinTask final : public LeaderBoardTask {  // 2
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override;
};

class LeaderBoardGetLotteryCardTask final : public LeaderBoardTask {  // 3
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override;
};

// Counts leaving the phase `param`. A phase left before the task was offered
// counts once, at its first refresh, and only while nothing has been counted.
class LeaderBoardPassLeagueTask final : public LeaderBoardTask {  // 4
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};

class LeaderBoardFinishedFoodTask final : public LeaderBoardTask {  // 5
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override;
};

class LeaderBoardChallengeLevelTask final : public LeaderBoardTask {  // 6
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override;
};

class LeaderBoardOneStartPassLevelTask final : public LeaderBoardTask {  // 7
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override;
};

class LeaderBoardFinishedLevelTask final : public LeaderBoardTask {  // 8
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override;
};

class LeaderBoardFinishedOrderTask final : public LeaderBoardTask {  // 9
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override;
};

class LeaderBoardGetTipCoinTask final : public LeaderBoardTask {  // 10
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void OnValueChange(BaseEvent& e) override;
};

// Reaching the level `param`; a level already reached counts once.
class LeaderBoardFinishedSpecialLevelTask final : public LeaderBoardTask {
 public:
  using LeaderBoardTask::LeaderBoardTask;
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};

// The kind of `config.Type` (the base for an unknown type), started; the
// saved progress is read by the task itself, so `proccess` is not used.
std::unique_ptr<LeaderBoardTask> CreateLeaderBoardTask(std::shared_ptr<const Config::LeaderBoardTaskConfig> config,
                                                       int proccess = 0);
// The special-level kind, which no type selects.
std::unique_ptr<LeaderBoardTask> CreateLeaderBoardSpecialLevelTask(
    std::shared_ptr<const Config::LeaderBoardTaskConfig> config);

}  // namespace Corvane
