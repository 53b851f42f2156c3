#include "app/DelayAction.h"
#include "engine/Threads.h"

#include <atomic>
#include <unordered_map>

namespace Corvane {
namespace {

// A key -> instance map that any thread may use.
struct KeyMap {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<DelayAction>> map;

  std::shared_ptr<DelayAction> GetOrAdd(const std::string& key) {
    std::lock_guard lock(mutex);
    auto& slot = map[key];
    if (!slot) slot = std::make_shared<DelayAction>();
    return slot;
  }
  // Removes `key` only while it still names `instance` (a newer one stays).
  void Remove(const std::string& key, const DelayAction* instance) {
    std::lock_guard lock(mutex);
    auto it = map.find(key);
    if (it != map.end() && it->second.get() == instance) map.erase(it);
  }
};

KeyMap& DebounceDic() {
  static KeyMap* map = new KeyMap;  // outlives timers that fire during exit
  return *map;
}

// Debounce callbacks between leaving DebounceDic and returning.
std::atomic<int> debounceCallbacksRunning{0};

KeyMap& ThrottleDic() {
  static KeyMap* map = new KeyMap;
  return *map;
}

}  // namespace

bool DelayAction::AnyDebouncePending() {
  if (debounceCallbacksRunning.load() > 0) return true;
  KeyMap& dic = DebounceDic();
  std::lock_guard lock(dic.mutex);
  return !dic.map.empty();
}

std::shared_ptr<DelayAction> DelayAction::ForDebounce(const std::string& key) { return DebounceDic().GetOrAdd(key); }
std::shared_ptr<DelayAction> DelayAction::ForThrottle(const std::string& key) { return ThrottleDic().GetOrAdd(key); }

void DelayAction::Debounce(const std::string& key, int timeMs, Action action) {
  ForDebounce(key)->Debounce(key, timeMs, nullptr, std::move(action));
}

void DelayAction::Throttle(const std::string& key, int timeMs, Action action) {
  ForThrottle(key)->Throttle(key, timeMs, nullptr, std::move(action));
}

void DelayAction::Debounce(const std::string& key, int timeMs, std::shared_ptr<IActionInvoker> invoker, Action action) {
  std::lock_guard lock(lock_);
  if (!_timerDbc) {
    dbcInterval_ = timeMs;
    // The timer's callback keeps this instance alive until it has run.
    _timerDbc = std::make_unique<engine::OneShotTimer>(
        [self = shared_from_this(), key, action = std::move(action), invoker = std::move(invoker)] {
          self->OnDebounceElapsed(key, action, invoker.get());
        });
  }
  _timerDbc->Stop();
  _timerDbc->Start(dbcInterval_);
}

void DelayAction::OnDebounceElapsed(const std::string& key, const Action& action, IActionInvoker* invoker) {
  // The key goes first, so a callback that throws leaves nothing behind and
  // the next call starts afresh.
  ++debounceCallbacksRunning;
  struct Done {
    ~Done() { --debounceCallbacksRunning; }
  } done;
  DebounceDic().Remove(key, this);
  std::unique_ptr<engine::OneShotTimer> timer;
  {
    std::lock_guard lock(lock_);
    timer = std::move(_timerDbc);
  }
  timer.reset();  // inside its own callback: the timer does not wait for itself
  InvokeAction(action, invoker);
}

void DelayAction::Throttle(const std::string& key, int timeMs, std::shared_ptr<IActionInvoker> invoker, Action action) {
  {
    std::lock_guard lock(lock_);
    if (_timerTrt) return;  // window still open: dropped
    _timerTrt = std::make_unique<engine::OneShotTimer>([self = shared_from_this(), key] { self->OnThrottleElapsed(key); });
    _timerTrt->Start(timeMs);
  }
  InvokeAction(action, invoker.get());
}

void DelayAction::OnThrottleElapsed(const std::string& key) {
  ThrottleDic().Remove(key, this);
  std::unique_ptr<engine::OneShotTimer> timer;
  {
    std::lock_guard lock(lock_);
    timer = std::move(_timerTrt);
  }
}

void DelayAction::InvokeAction(const Action& action, IActionInvoker* invoker) {
  if (!action) return;
  if (invoker && invoker->InvokeRequired()) invoker->Invoke(action);
  else action();
}

}  // namespace Corvane
