// Server time kept as an offset from the device clock, with the hold that
// keeps a device clock moved forward (or back) from moving server time.
#include "net/ServerTime.h"

#include <gtest/gtest.h>

using CorvaneKit::Network::API::ServerTimeSync;

namespace {

constexpr std::uint64_t L = 1'700'000'000'000;  // device time of the sync
constexpr std::uint64_t T = 1'700'000'030'000;  // server time of the sync: 30 s ahead

TEST(ServerTimeTest, BeforeAnySyncTheDeviceClockIsTheEstimate) {
  ServerTimeSync sync;
  bool held = true;
  EXPECT_EQ(sync.Estimate(L, &held), L);
  EXPECT_FALSE(held);
}

TEST(ServerTimeTest, EstimateRunsWithTheDeviceClockForTwoHoursThenHolds) {
  ServerTimeSync sync;
  sync.Save(T, L);
  EXPECT_EQ(sync.serverTimeOffset, 30'000);
  EXPECT_EQ(sync.lastSyncServerTime, T);
  EXPECT_EQ(sync.lastSyncLocalTime, L);

  struct Case {
    std::uint64_t now;
    std::uint64_t expected;
    bool held;
  } cases[] = {
      {L, T, false},
      {L + 5'000, T + 5'000, false},
      {L + 7'200'000, T + 7'200'000, false},  // exactly two hours still runs
      {L + 7'200'001, T, true},               // clock set forward: held at the last server time
      {L + 50'000'000, T, true},
      {L - 1'000, T, true},                   // clock set back
  };
  for (const Case& c : cases) {
    bool held = !c.held;
    EXPECT_EQ(sync.Estimate(c.now, &held), c.expected) << "now = L + " << static_cast<std::int64_t>(c.now - L);
    EXPECT_EQ(held, c.held);
  }
}

TEST(ServerTimeTest, ANewSyncEndsTheHoldAndServerBehindTheDeviceWorks) {
  ServerTimeSync sync;
  sync.Save(T, L);
  ASSERT_EQ(sync.Estimate(L + 9'000'000), T);
  sync.Save(L, L + 9'000'000);  // server 9,000 s behind this device
  EXPECT_EQ(sync.serverTimeOffset, -9'000'000);
  EXPECT_EQ(sync.Estimate(L + 9'001'000), L + 1'000);
  sync.Save(0, L);  // a zero time is stored like any other
  EXPECT_EQ(sync.Estimate(L + 10), 10u);
}

}  // namespace
