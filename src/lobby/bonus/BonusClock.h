#pragma once
// The clocks the login bonuses count by: the device clock (Unix ms, the
// daily bonus's days) and the server-time estimate (Unix ms, the
// returning-player bonus). Tests install their own device clock; a world
// reset restores the default. Main thread only.
#include <cstdint>
#include <functional>

namespace Corvane::BonusClock {

using Source = std::function<int64_t()>;
// nullptr restores the device clock (CommonUtils::GetTimeStamp).
void SetDeviceClock(Source clock);
int64_t DeviceNowMs();
// APIManager::GetServerTime, as a signed 64-bit value.
int64_t ServerNowMs();

}  // namespace Corvane::BonusClock
