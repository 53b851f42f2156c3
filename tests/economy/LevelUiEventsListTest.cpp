// The level windows' event answers come from a list of providers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/LevelUiSeams.h"
#include "engine/Log.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace Corvane;

// An event with its pendant and its boosts.
struct PendantEvent final : ILevelUiEvents {
  explicit PendantEvent(std::vector<BoostTypeEnum> boosts) : boosts(std::move(boosts)) {}
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override { return boosts; }
  bool WinStreakHasBuff(BoostTypeEnum type) override {
    return std::find(boosts.begin(), boosts.end(), type) != boosts.end();
  }
  // The comma counts the call first and then returns takesExit, so exits also grows when the event
  // declines.
  bool OnClickExit(LevelCollection*) override { return ++exits, takesExit; }
  void AddLevelWindowPendants(const LevelWindowPendantCall&, std::vector<LevelWindowPendantStep>& steps) override {
    // The callback is a filler, as the tests read only the slot, which tells whose step it is.
    steps.push_back({slot, [](int, std::function<void()>) { return false; }});
  }
  std::vector<BoostTypeEnum> boosts;
  bool takesExit = false;
  int exits = 0;
  LevelWindowPendant slot = LevelWindowPendant::WinStreak;
};

// The provider list is static and outlives a test, so it is cleared on both sides. Tests add the
// addresses of local objects, which must not stay in the list for a later test.
class LevelUiEventsListTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    LevelUiServices::ClearEvents();
    // Captures the log so that tests can look for the "is not connected" warning. TearDown puts
    // the default handler back.
    engine::Debug::SetHandler(logs);
  }
  void TearDown() override {
    engine::Debug::SetHandler(engine::Debug::DefaultHandler());
    LevelUiServices::ClearEvents();
    WorldTest::TearDown();
  }
  std::shared_ptr<testsupport::CapturingLogHandler> logs = std::make_shared<testsupport::CapturingLogHandler>();
};

TEST_F(LevelUiEventsListTest, EveryProviderAddsItsPendantsInTheOrderTheyWereAdded) {
  PendantEvent first({}), second({});
  first.slot = LevelWindowPendant::ExpressCompete;
  second.slot = LevelWindowPendant::Leaderboard;
  LevelUiServices::AddEvents(&first);
  LevelUiServices::AddEvents(&second);
  std::vector<LevelWindowPendantStep> steps;
  LevelUiServices::Events().AddLevelWindowPendants({}, steps);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].slot, LevelWindowPendant::ExpressCompete);
  EXPECT_EQ(steps[1].slot, LevelWindowPendant::Leaderboard);
  // The providers answered, so the default with its warning was not used.
  EXPECT_FALSE(logs->Contains("is not connected"));
}

TEST_F(LevelUiEventsListTest, BoostsJoinAndTheFirstEventThatTakesTheExitWins) {
  using B = BoostTypeEnum;
  PendantEvent streak({B::E_SmallFood, B::E_DoubleProfit}), other({B::E_DoubleProfit, B::E_InstantCook});
  other.takesExit = true;
  LevelUiServices::AddEvents(&streak);
  LevelUiServices::AddEvents(&other);
  ILevelUiEvents& events = LevelUiServices::Events();
  // The lists are joined in provider order and duplicates dropped: E_DoubleProfit comes from both
  // but appears once, at its first place.
  EXPECT_EQ(events.WinStreakActivedBuffs(), (std::vector<B>{B::E_SmallFood, B::E_DoubleProfit, B::E_InstantCook}));
  EXPECT_TRUE(events.WinStreakHasBuff(B::E_InstantCook));
  EXPECT_FALSE(events.WinStreakHasBuff(B::E_AddComboTime));
  // The first provider is asked and declines, then the second takes it, so both counters reach 1.
  EXPECT_TRUE(events.OnClickExit(nullptr));
  EXPECT_EQ(streak.exits, 1);
  EXPECT_EQ(other.exits, 1);
  // Now the first provider takes the exit and the asking stops there, which leaves the second
  // counter at 1.
  streak.takesExit = true;
  EXPECT_TRUE(events.OnClickExit(nullptr));
  EXPECT_EQ(other.exits, 1) << "the first one took it";
  EXPECT_FALSE(logs->Contains("is not connected"));

  // A question neither serves: the default answers, with its warning.
  EXPECT_FALSE(events.OnClickPause(nullptr));
  EXPECT_TRUE(logs->Contains("LevelUiServices.Events is not connected"));
}

TEST_F(LevelUiEventsListTest, WithoutProvidersNoPendantIsAdded) {
  std::vector<LevelWindowPendantStep> steps;
  // Events() can be used with an empty list: the steps stay untouched and a boost question gets an
  // empty list.
  LevelUiServices::Events().AddLevelWindowPendants({}, steps);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(LevelUiServices::Events().MysteryBoxActivedBuffs().empty());
}

}  // namespace
