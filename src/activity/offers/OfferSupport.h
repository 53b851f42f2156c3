#pragma once
// What the store offers share: their two clocks (settable, so tests drive a
// simulated time), the save records and the reward table lookups.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

namespace CorvaneKit::Storage {
class StorageCommon;
class StorageCook;
}  // namespace CorvaneKit::Storage

namespace Corvane::Config {
class RewardsConfig;
}

namespace Corvane::Offers {

// The device clock in ms since 1970-01-01 (cool-downs, pop days, offer ends).
int64_t DeviceNowMs();
// The server clock in ms (sale windows).
uint64_t ServerNowMs();
// Null restores the real clocks.
void SetDeviceClock(std::function<int64_t()> clock);
void SetServerClock(std::function<uint64_t()> clock);

// UTC ticks (100 ns since 0001-01-01) of a device ms time.
constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000LL;
constexpr int64_t TicksOfMs(int64_t ms) { return ms * 10'000 + kTicksAtUnixEpoch; }

CorvaneKit::Storage::StorageCook* Cook();
CorvaneKit::Storage::StorageCommon* Common();

// The reward row at a table position / of a reward id; null when none.
std::shared_ptr<Config::RewardsConfig> RewardAt(int index);
std::shared_ptr<Config::RewardsConfig> RewardOfId(int rewardId);
// Whether the reward id's row has that type (1 diamonds, 4 unlimited energy).
bool RewardIdIsType(int rewardId, int type);

}  // namespace Corvane::Offers
