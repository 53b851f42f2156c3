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

// The kind of `config.Type` (the base for an unknown type), started.
std::unique_ptr<LeaderBoardTask> CreateLeaderBoardTaskObject(
    std::shared_ptr<const Config::LeaderBoardTaskConfig> config);
// The special-level kind, which no type selects.
std::unique_ptr<LeaderBoardTask> CreateLeaderBoardSpecialLevelTask(
    std::shared_ptr<const Config::LeaderBoardTaskConfig> config);

}  // namespace Corvane
