#pragma once
// Keyed run-once: an action runs at once unless its key is frozen; a run
// freezes the key for the given time, and a check every 0.1 s (from
// TimerManager) thaws keys whose time is over. Callable from any thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace CorvaneKit {

class SingleActionManager {
 public:
  static constexpr float CD = 0.1f;  // seconds between two checks

  // Created on first use; creating it registers its check with TimerManager.
  static SingleActionManager& Instance();

  // Runs the action on the calling thread unless the key is frozen (then the
  // action is dropped). A freeze time of 0 or less never freezes the key. An
  // empty key or action does nothing.
  void ExecuteOnceInFreezeTime(const std::string& key, int freezeTime, std::function<void()> action);

  SingleActionManager(const SingleActionManager&) = delete;
  SingleActionManager& operator=(const SingleActionManager&) = delete;

 private:
  SingleActionManager();
  void RegisterStep();
  void Step(float frameTime);

  std::mutex recordLock;
  std::unordered_map<std::string, std::int64_t> timeRecord;  // key -> frozen until (Utils::GetTimeStamp ms)
  float current_time = 0;

  static std::atomic<SingleActionManager*> instance;
  static std::mutex syslock;
};

}  // namespace CorvaneKit
