// The events' server clock: a clock set for one world never outlives it,
// however many worlds came before.
#include <gtest/gtest.h>

#include <cstdint>

#include "activity/ActivityEntityBaseModel.h"
#include "engine/World.h"

namespace activity_entity_test {
namespace {

using Corvane::ActivityEntity;

// Reads the clock the events read.
struct EventClock : ActivityEntity {
  static uint64_t Read() { return Now(); }
};

TEST(ActivityEntityClockTest, EachWorldsResetDropsTheClockSetForIt) {
  constexpr uint64_t kSet = 4'102'444'800'000;  // far from any real clock
  for (int world = 0; world < 3; ++world) {
    ActivityEntity::SetServerClock([] { return kSet; });
    EXPECT_EQ(EventClock::Read(), kSet) << "world " << world;
    engine::World::Reset();
    EXPECT_NE(EventClock::Read(), kSet) << "the clock outlived world " << world;
  }
}

}  // namespace
}  // namespace activity_entity_test
