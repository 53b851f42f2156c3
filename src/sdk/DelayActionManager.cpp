#include "sdk/DelayActionManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/MainThreadStart.h"
#include "engine/World.h"
#include "sdk/TimerManager.h"
#include "sdk/Utils.h"

namespace CorvaneKit {

std::atomic<DelayActionManager*> DelayActionManager::instance{nullptr};
std::mutex DelayActionManager::syslock;

DelayActionManager& DelayActionManager::Instance() {
  if (DelayActionManager* current = instance.load()) return *current;
  std::lock_guard guard(syslock);
  if (DelayActionManager* current = instance.load()) return *current;
  auto* created = new DelayActionManager();
  instance = created;
  return *created;
}

DelayActionManager::DelayActionManager() {
  // Engine objects are made on the main thread; a first use from a worker
  // thread hands the registration over to it.
  // A reset before the main thread took it over drops the unregistered
  // instance, which would otherwise outlive its world and never be stepped.
  engine::StartOnMainThread([this] { RegisterStep(); }, engine::DeleteIfStillKept(instance, syslock, this));
}

void DelayActionManager::RegisterStep() {
  TimerManager::Instance()->AddDelegate([this](float frameTime) { Step(frameTime); });
  // Tests start from a fresh world; the instance goes with it.
  engine::World::AddResetHook([] {
    std::lock_guard guard(syslock);
    delete instance.exchange(nullptr);
  });
}

void DelayActionManager::DebounceInMainThread(const std::string& key, int time, std::function<void()> action) {
  if (!action || key.empty()) return;
  if (time < 1) {
    action();
    return;
  }
  const std::int64_t due = Utils::GetTimeStamp() + time;
  std::lock_guard guard(recordLock);
  m_MainThreadRecord[key] = Pending{due, std::move(action), nextOrder++};
}

bool DelayActionManager::HasActionsNotYetDue() {
  DelayActionManager* current = instance.load();
  if (!current) return false;
  const std::int64_t now = Utils::GetTimeStamp();
  std::lock_guard guard(current->recordLock);
  return std::any_of(current->m_MainThreadRecord.begin(), current->m_MainThreadRecord.end(),
                     [now](const auto& entry) { return entry.second.due > now; });
}

void DelayActionManager::Step(float frameTime) {
  if (current_time < CD) {
    current_time += frameTime;
    return;
  }
  std::vector<std::pair<std::uint64_t, std::string>> keys;
  {
    std::lock_guard guard(recordLock);
    keys.reserve(m_MainThreadRecord.size());
    for (const auto& [key, pending] : m_MainThreadRecord) keys.emplace_back(pending.order, key);
  }
  std::sort(keys.begin(), keys.end());
  for (const auto& entry : keys) {
    std::function<void()> action;
    {
      std::lock_guard guard(recordLock);
      auto it = m_MainThreadRecord.find(entry.second);
      // Gone, or scheduled again since the snapshot and not yet due: it keeps its new schedule.
      if (it == m_MainThreadRecord.end() || Utils::GetTimeStamp() < it->second.due) continue;
      // The key is removed before its action runs, so an action that throws
      // is not run again, and one that schedules its own key keeps that schedule.
      action = std::move(it->second.action);
      m_MainThreadRecord.erase(it);
    }
    // A throwing action ends this check; the keys after it stay for the next
    // frame, which checks again since current_time was not reset.
    if (action) action();
  }
  current_time = 0;
}

}  // namespace CorvaneKit
