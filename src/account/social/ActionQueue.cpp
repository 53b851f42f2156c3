/*
 * Collects callbacks from many threads and runs them on the thread that calls Run. A callback that
 * misses the timed lock spills into a second queue under its own mutex, and Run appends that queue
 * behind the main one before draining.
 */
#include "account/social/ActionQueue.h"

#include <utility>

namespace CorvaneKit::Account {

void ActionQueue::Enqueue(std::function<void()> action) {
  if (!action) return;
  // True when a running action enqueues another: the lock is not taken twice, and the new action
  // still runs in the same drain.
  const bool held = actionQueueLock.IsWriteLockHeld();
  if (held || actionQueueLock.TryEnterWriteLock(kLockWait)) {
    callActionQueue.push_back(std::move(action));
    if (!held) actionQueueLock.ExitWriteLock();
    return;
  }
  // A slow frame holds the lock: the action waits aside for a later frame.
  std::lock_guard guard(overflowLock);
  overflow.push_back(std::move(action));
}

void ActionQueue::Run() {
  const bool held = actionQueueLock.IsWriteLockHeld();
  if (!held && !actionQueueLock.TryEnterWriteLock(kLockWait)) return;
  struct Release {
    engine::ReaderWriterLock& lock;
    bool held;
    ~Release() {
      if (!held) lock.ExitWriteLock();
    }
  } release{actionQueueLock, held};
  {
    std::lock_guard guard(overflowLock);
    for (auto& action : overflow) callActionQueue.push_back(std::move(action));
    overflow.clear();
  }
  while (!callActionQueue.empty()) {
    // Taken off the queue before the call, so an action that throws is not run again.
    std::function<void()> action = std::move(callActionQueue.front());
    callActionQueue.pop_front();
    action();
  }
}

}  // namespace CorvaneKit::Account
