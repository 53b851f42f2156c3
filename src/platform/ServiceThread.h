#pragma once
// The thread an outside service of this build calls back on. Work posted to
// it runs in order on one worker thread of its own, as a real service's
// callbacks would, never on the main thread. Tests wait on WaitIdle (a
// condition with a limit), never on a time window.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/EveryReset.h"

namespace CorvaneKit::Platform {

class ServiceThread {
 public:
  ServiceThread() = default;
  ~ServiceThread();
  ServiceThread(const ServiceThread&) = delete;
  ServiceThread& operator=(const ServiceThread&) = delete;

  // Safe from any thread; the worker starts with the first post.
  void Post(std::function<void()> work);
  // True once everything posted so far has run; false when `limit` passed first.
  bool WaitIdle(std::chrono::milliseconds limit = std::chrono::seconds(30));
  bool OnThisThread() const;

 private:
  void Run();
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false, stopping_ = false;
  std::thread worker_;
};

// What an outside service of this build keeps for the process: its state,
// put back by `Reset` at every world reset, the lock that guards it and the
// thread it calls back on. One set per state type.
template <class State, void (*Reset)()>
struct ServiceState {
  static State& Get() {
    static State state;
    static const bool resets [[maybe_unused]] = (engine::AddEveryResetHook([] { Reset(); }), true);
    return state;
  }
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }
  static ServiceThread& Thread() {
    static ServiceThread thread;
    return thread;
  }
};

}  // namespace CorvaneKit::Platform
