/*
 * Keeps the offline switch in one process-wide atomic flag, so IsOffline takes no lock; switching
 * it on also hooks the world reset that clears it.
 */
#include "platform/Offline.h"

#include <atomic>

#include "engine/World.h"

namespace CorvaneKit::Network {
namespace {

std::atomic<bool> offlineSwitch{false};

}  // namespace

void SetOffline(bool offline) {
  offlineSwitch.store(offline, std::memory_order_release);
  if (offline) engine::World::AddResetHook([] { offlineSwitch.store(false, std::memory_order_release); });
}

bool IsOffline() { return offlineSwitch.load(std::memory_order_acquire); }

}  // namespace CorvaneKit::Network
