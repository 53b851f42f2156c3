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

// An event that is not ready (not from the server, ended by hand, or its
// condition unmet) stays at state 0 every frame without reading the clock.
TEST(ActivityEntityClockTest, AnEventThatIsNotReadyStepsWithoutReadingTheClock) {
  struct Gated : ActivityEntity {
    bool condition = true;
    bool CheckCondition() override { return condition; }
  };
  static int reads = 0;
  reads = 0;
  ActivityEntity::SetServerClock([] {
    ++reads;
    return uint64_t{2'000};
  });
  Gated unset;
  Gated manual;
  manual.InitFromServerData("1", "34", 1'000, 3'000, 4'000, true, "{}", "");
  Gated unmet;
  unmet.condition = false;
  unmet.InitFromServerData("2", "34", 1'000, 3'000, 4'000, false, "{}", "");
  for (int frame = 0; frame < 100; ++frame)
    for (Gated* entity : {&unset, &manual, &unmet}) entity->StepState();
  for (Gated* entity : {&unset, &manual, &unmet}) EXPECT_EQ(entity->state(), 0);
  EXPECT_EQ(reads, 0);
  engine::World::Reset();
}

}  // namespace
}  // namespace activity_entity_test
