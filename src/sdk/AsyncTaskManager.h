#pragma once
// Runs tasks one at a time, in submission order, on one background thread and
// hands each finished task back to the main thread, one per frame, for its
// completion step. The thread starts when work arrives and stops by itself
// after five minutes without work.
#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace CorvaneKit::AsyncTask {

enum class Priority { Low = 0, Normal = 1, High = 2 };

class Task {
 public:
  virtual ~Task() = default;
  // Neither property is read by the worker.
  virtual ::CorvaneKit::AsyncTask::Priority Priority() const = 0;
  virtual bool ThreadSafe() const = 0;
  virtual void Execute() = 0;   // on the worker thread
  virtual void OnFinish() = 0;  // on the main thread, after Execute

  // What Execute threw, empty when it returned normally; OnFinish sees it.
  std::exception_ptr exception;
};

class AsyncTaskManager : public engine::Behaviour {
 public:
  static constexpr float kIdleStopSeconds = 300;

  // The one worker, found in the world or made on a persistent object of its
  // own (main thread).
  static AsyncTaskManager* Instance();

  // Queues the task and starts the worker when it is stopped (main thread).
  void AddTask(std::shared_ptr<Task> task);
  // The start routine: waits a frame, then until an old worker has ended its
  // last pass, then starts a new one.
  engine::Routine StartThread();
  // The worker ends after its current pass; queued tasks stay for the next start.
  void StopThread();

  bool IsThreadRunning() const { return !threadStopped.load(); }

  ~AsyncTaskManager() override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Run();  // the worker loop
  void JoinWorker();
  static engine::Ref<AsyncTaskManager>& m_Instance();

  std::mutex _lock;  // guards both queues
  std::deque<std::shared_ptr<Task>> tasks;    // waiting for, or in, Execute
  std::deque<std::shared_ptr<Task>> finishs;  // waiting for OnFinish
  float idleTime = 0;
  std::atomic<bool> terminate{true};  // the worker is to stop, or is not running
  std::atomic<bool> threadStopped{true};  // the worker has left its loop (or never ran)
  std::thread thread;
  engine::RoutineHandle checkStartRoutine;
};

}  // namespace CorvaneKit::AsyncTask
