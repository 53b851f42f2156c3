/*
 * Supplies two millisecond clocks: a device clock that SetDeviceClock can replace, and the
 * server's, held within the signed range.
 */
#include "lobby/bonus/BonusClock.h"

#include <limits>
#include <utility>

#include "config/CommonUtilsTime.h"
#include "engine/World.h"
#include "net/APIManager.h"

namespace Corvane::BonusClock {

namespace {
struct ClockSlot {
  Source device;
  bool hooked = false;
};
ClockSlot& Slot() {
  static ClockSlot slot;
  if (!slot.hooked) {
    slot.hooked = true;
    // The static slot outlives a World reset, so the hook drops the replacement and DeviceNowMs
    // returns to CommonUtils. The hooked flag stays set, which keeps the registration to one.
    engine::World::AddResetHook([] { Slot().device = nullptr; });
  }
  return slot;
}
}  // namespace

void SetDeviceClock(Source clock) { Slot().device = std::move(clock); }

int64_t DeviceNowMs() {
  const ClockSlot& slot = Slot();
  return slot.device ? slot.device() : CommonUtils::GetTimeStamp();
}

int64_t ServerNowMs() {
  const uint64_t now = CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
  // Beyond the signed range only with a broken reply; held at the top.
  return now > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                           : static_cast<int64_t>(now);
}

}  // namespace Corvane::BonusClock
