#pragma once
// The clock the energy and boost timers count by: the device clock in
// milliseconds since 1970-01-01 (CommonUtils::GetTimeStamp). Tests install
// their own clock; a world reset restores the device clock.
#include <cstdint>
#include <functional>

namespace Corvane::Economy {

using ClockSource = std::function<int64_t()>;
// nullptr restores the default clock.
void SetClock(ClockSource clock);
int64_t NowMs();

}  // namespace Corvane::Economy
