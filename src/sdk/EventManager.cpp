/*
 * Creates the SDK event bus on first use and drops it on a world reset, after which the next
 * access builds another one.
 */
#include "sdk/EventManager.h"

#include <atomic>
#include <mutex>

#include "engine/World.h"

namespace CorvaneKit {

namespace {
std::atomic<EventManager*> instance{nullptr};
std::mutex creation;
}  // namespace

EventManager& EventManager::Instance() {
  if (EventManager* bus = instance.load()) return *bus;
  std::lock_guard guard(creation);
  // Another thread may have created the bus while this one waited for the lock.
  if (EventManager* bus = instance.load()) return *bus;
  auto* bus = new EventManager();
  instance = bus;
  engine::World::AddResetHook([] {
    std::lock_guard g(creation);
    delete instance.exchange(nullptr);
  });
  return *bus;
}

}  // namespace CorvaneKit
