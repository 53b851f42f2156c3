#pragma once
// Keyed debounce and throttle of callbacks on worker timers.
//
// Debounce runs a callback once, a fixed time after the last call of a burst
// under one key; the time and the callback are those of the burst's first call.
// Throttle runs the first call under a key at once, on the calling thread, and
// drops the others until its time has passed.
//
// Debounced callbacks run on a timer worker thread. A callback that touches
// game state must hand that work to the main thread itself (for example by
// raising an event on the game event bus, or through an invoker below).
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Threads.h"

namespace Corvane {

// Runs callbacks on the thread it stands for.
class IActionInvoker {
 public:
  virtual ~IActionInvoker() = default;
  // Whether a call made on the current thread must be handed over.
  virtual bool InvokeRequired() const = 0;
  // Runs `action` on the invoker's thread and returns when it has run.
  virtual void Invoke(const std::function<void()>& action) = 0;
};

class DelayAction : public std::enable_shared_from_this<DelayAction> {
 public:
  using Action = std::function<void()>;

  static void Debounce(const std::string& key, int timeMs, Action action);
  static void Throttle(const std::string& key, int timeMs, Action action);

  // The per-key steps behind the static entry points (which pass no invoker).
  void Debounce(const std::string& key, int timeMs, std::shared_ptr<IActionInvoker> invoker, Action action);
  void Throttle(const std::string& key, int timeMs, std::shared_ptr<IActionInvoker> invoker, Action action);
  // Through `invoker` when it asks for it, otherwise directly on this thread.
  static void InvokeAction(const Action& action, IActionInvoker* invoker);

  // Whether a debounce under any key is counting or running its callback
  // (the test tools' frame stepper waits for it, as it is on the wall clock).
  static bool AnyDebouncePending();

  // The instance under `key`, created when there is none.
  static std::shared_ptr<DelayAction> ForDebounce(const std::string& key);
  static std::shared_ptr<DelayAction> ForThrottle(const std::string& key);

 private:
  void OnDebounceElapsed(const std::string& key, const Action& action, IActionInvoker* invoker);
  void OnThrottleElapsed(const std::string& key);

  std::mutex lock_;  // guards the timer fields
  std::unique_ptr<engine::OneShotTimer> _timerDbc;
  std::unique_ptr<engine::OneShotTimer> _timerTrt;
  int dbcInterval_ = 0;  // the interval of the call that created _timerDbc
};

}  // namespace Corvane
