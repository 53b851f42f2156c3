#pragma once
// Server time as an offset from the device clock, kept from the last sync.
//
// The estimate runs with the device clock for up to two hours after a sync.
// When the device clock is behind the last sync (set back) or more than two
// hours past it (set forward, or a long stall without any reply), the estimate
// holds at the last server time until the next sync, so a device clock moved
// forward cannot move server time with it.
#include <cstdint>

namespace CorvaneKit::Network::API {

struct ServerTimeSync {
  static constexpr std::uint64_t kHoldAfterMs = 7'200'000;

  std::int64_t serverTimeOffset = 0;     // server time minus device time at the last sync
  std::uint64_t lastSyncServerTime = 0;  // server time received at the last sync
  std::uint64_t lastSyncLocalTime = 0;   // device time at the last sync; 0: never

  void Save(std::uint64_t serverTime, std::uint64_t now) {
    lastSyncServerTime = serverTime;
    lastSyncLocalTime = now;
    serverTimeOffset = static_cast<std::int64_t>(serverTime - now);  // two's complement
  }

  // The estimate at device time `now`; `held` (when given) tells whether the hold applied.
  std::uint64_t Estimate(std::uint64_t now, bool* held = nullptr) const {
    const bool hold = now < lastSyncLocalTime || (lastSyncLocalTime != 0 && now - lastSyncLocalTime > kHoldAfterMs);
    if (held != nullptr) *held = hold;
    if (hold) now = lastSyncLocalTime;
    return now + static_cast<std::uint64_t>(serverTimeOffset);
  }
};

}  // namespace CorvaneKit::Network::API
