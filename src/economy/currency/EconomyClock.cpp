#include "economy/currency/EconomyClock.h"

#include <utility>

#include "engine/World.h"
#include "net/APIManager.h"
#include "net/ServerTime.h"
#include "sdk/DeviceHelper.h"

namespace Corvane::Economy {

namespace {
struct ClockSlot {
  ClockSource clock;
  bool hooked = false;
};
ClockSlot& Slot() {
  static ClockSlot slot;
  if (!slot.hooked) {
    slot.hooked = true;
    // A reset runs its hooks once and drops them: the next use hooks again.
    engine::World::AddResetHook([] {
      slot.clock = nullptr;
      slot.hooked = false;
    });
  }
  return slot;
}

int64_t DefaultNow() {
  using CorvaneKit::Network::API::APIManager;
  const uint64_t device = CorvaneKit::DeviceHelper::CurrentTimeMillis();
  if (!APIManager::HasInstance()) return static_cast<int64_t>(device);
  // The estimate without the manager's per-call log line: this runs every frame.
  const APIManager* api = APIManager::Instance();
  CorvaneKit::Network::API::ServerTimeSync sync;
  sync.serverTimeOffset = api->GetServerTimeOffset();
  sync.lastSyncServerTime = api->GetLastSyncServerTime();
  sync.lastSyncLocalTime = api->GetLastSyncLocalTime();
  return static_cast<int64_t>(sync.Estimate(device));
}
}  // namespace

void SetClock(ClockSource clock) { Slot().clock = std::move(clock); }

int64_t NowMs() {
  const ClockSlot& slot = Slot();
  return slot.clock ? slot.clock() : DefaultNow();
}

}  // namespace Corvane::Economy
