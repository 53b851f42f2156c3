#pragma once
// The listener of one daily task slot: it listens to one game event and
// turns it into progress of its task through DailyTaskModel::AddTaskProgress.
// One kind per keyword of the "task" table's `Type`; an unknown keyword gives
// an idle object that listens to nothing. Main thread only.
#include <memory>
#include <string>

#include "app/EventDispatcher.h"

class BaseEvent;

namespace CorvaneKit::Storage {
class StorageCook;
}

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
  // The root save record; null for an idle object.
  CorvaneKit::Storage::StorageCook* Data = nullptr;
  bool IsOnEvent = false;
  std::string EventKey;

 protected:
  // Adds to the task and refreshes the badge and the notifier.
  void Add(int amount);
  // Only the badge and the notifier.
  void OnValueChange();

  // Init() and then the subscription (ids above 0). Each kind calls it at the
  // end of its own constructor, where its Init() is the one that runs.
  void Start();

 private:

  EventListenerToken token_ = 0;
};

// The kinds, one per `Type` keyword of the "task" table.
class BoostDailyTask final : public DailyTask {  // "boost"
 public:
  explicit BoostDailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};
class CoinDailyTask final : public DailyTask {  // "coin"
 public:
  explicit CoinDailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};
class ComboCoinDailyTask final : public DailyTask {  // "combocoin"
 public:
  explicit ComboCoinDailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};
class DishDailyTask final : public DailyTask {  // "dish"
 public:
  explicit DishDailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};
class LikeDailyTask final : public DailyTask {  // "like"
 public:
  explicit LikeDailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};
class PassDailyTask final : public DailyTask {  // "pass"
 public:
  explicit PassDailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};
class ServeDailyTask final : public DailyTask {  // "serve"
 public:
  explicit ServeDailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};
class Star3DailyTask final : public DailyTask {  // "3star"
 public:
  explicit Star3DailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};
class TipCoinDailyTask final : public DailyTask {  // "tipcoin"
 public:
  explicit TipCoinDailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};
class UpGradeCookerCoinDailyTask final : public DailyTask {  // "upgradecookercoin"
 public:
  explicit UpGradeCookerCoinDailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};
class UpGradeFoodCoinDailyTask final : public DailyTask {  // "upgradefoodcoin"
 public:
  explicit UpGradeFoodCoinDailyTask(int taskId) : DailyTask(taskId) { Start(); }
  void Init() override;
  void OnValueChange(BaseEvent& e) override;
};

// The listener of `type` for `taskId`; an idle object for an unknown type.
std::unique_ptr<DailyTask> CreateDailyTask(const std::string& type, int taskId);

}  // namespace Corvane
