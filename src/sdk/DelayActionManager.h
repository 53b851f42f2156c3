#pragma once
// Keyed debounce onto the main thread. Each call pushes its key's run out to
// `time` ms after the latest call, and only the latest action runs, at the first
// check (every 0.1 s, from TimerManager) at or after its due time. Callable
// from any thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace CorvaneKit {

class DelayActionManager {
 public:
  static constexpr float CD = 0.1f;  // seconds between two checks

  // Created on first use; creating it registers its check with TimerManager.
  static DelayActionManager& Instance();

  // Below 1 ms the action runs at once on the calling thread (a pending entry
  // of the key is left as it is). An empty key or action does nothing.
  void DebounceInMainThread(const std::string& key, int time, std::function<void()> action);
  // Whether an action waits for a due time still ahead of the clock (false
  // before first use). Frame steppers of the test tools, which run far faster
  // than real time, wait for these as for a request on the wire.
  static bool HasActionsNotYetDue();

  DelayActionManager(const DelayActionManager&) = delete;
  DelayActionManager& operator=(const DelayActionManager&) = delete;

 private:
  DelayActionManager();
  void RegisterStep();
  void Step(float frameTime);

  struct Pending {
    std::int64_t due = 0;  // Utils::GetTimeStamp milliseconds
    std::function<void()> action;
    std::uint64_t order = 0;  // scheduling order, so due keys run first come first served
  };
  // A key's due time and action are read and written together under the lock.
  std::mutex recordLock;
  std::unordered_map<std::string, Pending> m_MainThreadRecord;
  std::uint64_t nextOrder = 0;
  float current_time = 0;  // seconds since the last check (main thread)

  static std::atomic<DelayActionManager*> instance;
  static std::mutex syslock;
};

}  // namespace CorvaneKit
