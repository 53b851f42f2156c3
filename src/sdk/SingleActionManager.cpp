#include "sdk/SingleActionManager.h"

#include "engine/MainThreadStart.h"
#include "engine/World.h"
#include "sdk/TimerManager.h"
#include "sdk/Utils.h"

namespace CorvaneKit {

std::atomic<SingleActionManager*> SingleActionManager::instance{nullptr};
std::mutex SingleActionManager::syslock;

SingleActionManager& SingleActionManager::Instance() {
  if (SingleActionManager* current = instance.load()) return *current;
  std::lock_guard guard(syslock);
  if (SingleActionManager* current = instance.load()) return *current;
  auto* created = new SingleActionManager();
  instance = created;
  return *created;
}

SingleActionManager::SingleActionManager() {
  // Engine objects are made on the main thread; a first use from a worker
  // thread hands the registration over to it.
  // A reset before the main thread took it over drops the unregistered
  // instance, which would otherwise outlive its world and never be stepped.
  engine::StartOnMainThread([this] { RegisterStep(); }, engine::DeleteIfStillKept(instance, syslock, this));
}

void SingleActionManager::RegisterStep() {
  TimerManager::Instance()->AddDelegate([this](float frameTime) { Step(frameTime); });
  engine::World::AddResetHook([] {
    std::lock_guard guard(syslock);
    delete instance.exchange(nullptr);
  });
}

void SingleActionManager::ExecuteOnceInFreezeTime(const std::string& key, int freezeTime,
                                                  std::function<void()> action) {
  if (!action || key.empty()) return;
  {
    std::lock_guard guard(recordLock);
    if (timeRecord.count(key)) return;
  }
  action();
  if (freezeTime > 0) {
    std::lock_guard guard(recordLock);
    timeRecord[key] = Utils::GetTimeStamp() + freezeTime;
  }
}

void SingleActionManager::Step(float frameTime) {
  if (current_time < CD) {
    current_time += frameTime;
    return;
  }
  const std::int64_t now = Utils::GetTimeStamp();
  {
    std::lock_guard guard(recordLock);
    std::erase_if(timeRecord, [now](const auto& entry) { return entry.second <= now; });
  }
  current_time = 0;
}

}  // namespace CorvaneKit
