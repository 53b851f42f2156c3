#pragma once
// The listener of one daily task slot: it listens to one game event and
// turns it into progress of its task through DailyTaskModel::AddTaskProgress.
// One kind per keyword of the "task" table's `Type`; an unknown keyword gives
// an idle object that listens to nothing. Main thread only.
#include <memory>
#include <string>

#include "app/EventDispatcher.h"

class BaseEvent;

namespace Corvane {

namespace Config {
class TaskConfig;
}

class DailyTask {
 public:
  // An id of 0 or less makes an idle object.
  explicit DailyTask(int taskId);
  virtual ~DailyTask();
  DailyTask(const DailyTask&) = delete;
  DailyTask& operator=(const DailyTask&) = delete;

  virtual void Init() {}
  virtual void OnValueChange(BaseEvent& /*e*/) {}
  void AddEventListener();
  void RemoveEventListener();

  int TaskId = 0;
  std::shared_ptr<const Config::TaskConfig> Config;
  bool IsOnEvent = false;
  std::string EventKey;

 protected:
  // Adds to the task and refreshes the badge and the notifier.
  void Add(int amount);
  // Only the badge and the notifier.
  void OnValueChange();

 private:
  friend std::unique_ptr<DailyTask> CreateDailyTask(const std::string& type, int taskId);
  // Init() and then the subscription, once the object is built (ids above 0).
  void Start();

  EventListenerToken token_ = 0;
};

// The listener of `type` for `taskId`; an idle object for an unknown type.
std::unique_ptr<DailyTask> CreateDailyTask(const std::string& type, int taskId);

}  // namespace Corvane
