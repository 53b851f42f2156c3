#pragma once
// Results of the sign-in services handed to the main thread: any thread adds
// an action; the manager's frame step runs them in order. Both sides wait at
// most kLockWait for the lock; an action that cannot take it in time is kept
// aside and joins the queue on a later frame, so no result is ever dropped.
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/Threads.h"

namespace CorvaneKit::Account {

class ActionQueue {
 public:
  static constexpr std::chrono::milliseconds kLockWait{200};

  // Safe from any thread; an empty action is ignored.
  void Enqueue(std::function<void()> action);
  // Main thread: runs the queued actions in order. Skips the frame when the
  // lock cannot be had in time. An action that throws ends the run (the lock
  // is released, the rest stay queued) and the exception passes on.
  void Run();
  // The queue's lock (a test holds it to pose a slow frame).
  engine::ReaderWriterLock& Lock() { return actionQueueLock; }

 private:
  engine::ReaderWriterLock actionQueueLock;
  std::deque<std::function<void()>> callActionQueue;
  std::mutex overflowLock;  // guards overflow
  std::deque<std::function<void()>> overflow;
};

}  // namespace CorvaneKit::Account
