#pragma once
// The clock the energy and boost timers count by, in milliseconds since
// 1970-01-01: the network layer's server-time estimate (which holds when the
// device clock is set back or far forward after a sync), or the device clock
// while the network layer does not run. Tests install their own clock; a world
// reset restores the default.
#include <cstdint>
#include <functional>

namespace Corvane::Economy {

using ClockSource = std::function<int64_t()>;
// nullptr restores the default clock.
void SetClock(ClockSource clock);
int64_t NowMs();

}  // namespace Corvane::Economy
