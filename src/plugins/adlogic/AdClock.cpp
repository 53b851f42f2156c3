/*
 * Serves UTC and device time from one replaceable millisecond source, falling back to the system
 * clocks while none is installed.
 */
#include "plugins/adlogic/AdClock.h"

#include "config/CommonUtilsTime.h"
#include "engine/World.h"
#include "sdk/Utils.h"

namespace Corvane::AdClock {
namespace {

// The static flag registers the reset hook once, on first use.
std::function<std::int64_t()>& Source() {
  static std::function<std::int64_t()> source;
  static const bool hooked = [] {
    engine::World::AddResetHook([] { Source() = nullptr; });
    return true;
  }();
  (void)hooked;
  return source;
}

}  // namespace

void Set(std::function<std::int64_t()> unixMs) { Source() = std::move(unixMs); }

std::int64_t UtcMs() {
  auto& source = Source();
  return source ? source() : CorvaneKit::Utils::TotalMilliseconds();
}

std::int64_t UtcSeconds() {
  auto& source = Source();
  return source ? source() / 1000 : CorvaneKit::Utils::TotalSeconds();
}

std::int64_t DeviceMs() {
  auto& source = Source();
  return source ? source() : CommonUtils::GetTimeStamp();
}

std::int64_t TomorrowSeconds() {
  const std::int64_t now = UtcSeconds();
  // Rounds down for negative times too: -1 gives (-1 - 86399) / 86400 = -1, so the next midnight
  // is 0.
  const std::int64_t day = now >= 0 ? now / 86400 : (now - 86399) / 86400;
  return (day + 1) * 86400;
}

}  // namespace Corvane::AdClock
