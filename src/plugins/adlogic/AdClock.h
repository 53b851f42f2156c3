#pragma once
// The clocks the ad rules count by: UTC time (daily counts, intervals) and
// the device clock (interstitial timers, the first login of the day). Both
// read one source in Unix milliseconds; tests install their own, and a world
// reset restores the system clock. Main thread only.
#include <cstdint>
#include <functional>

namespace Corvane::AdClock {

// nullptr restores the system clock.
void Set(std::function<std::int64_t()> unixMs);
std::int64_t UtcMs();       // Utils::TotalMilliseconds
std::int64_t UtcSeconds();  // Utils::TotalSeconds
std::int64_t DeviceMs();    // CommonUtils::GetTimeStamp
// The next UTC midnight after now, in Unix seconds.
std::int64_t TomorrowSeconds();

}  // namespace Corvane::AdClock
