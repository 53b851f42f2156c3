#include "economy/currency/EconomyClock.h"

#include <utility>

#include "config/CommonUtilsTime.h"
#include "engine/World.h"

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

int64_t DefaultNow() { return CommonUtils::GetTimeStamp(); }
}  // namespace

void SetClock(ClockSource clock) { Slot().clock = std::move(clock); }

int64_t NowMs() {
  const ClockSlot& slot = Slot();
  return slot.clock ? slot.clock() : DefaultNow();
}

}  // namespace Corvane::Economy
