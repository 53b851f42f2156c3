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

// An event with its pendant (kept until the test finishes it) and its boosts.
struct PendantEvent final : ILevelUiEvents {
  explicit PendantEvent(std::vector<BoostTypeEnum> boosts) : boosts(std::move(boosts)) {}
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override { return boosts; }
  bool WinStreakHasBuff(BoostTypeEnum type) override {
    return std::find(boosts.begin(), boosts.end(), type) != boosts.end();
  }
  bool OnClickExit(LevelCollection*) override { return ++exits, takesExit; }
  void OpenLevelWindowPendants(engine::GameObject*, int, bool, int, std::function<void()> done) override {
    pending = std::move(done);
  }
  std::vector<BoostTypeEnum> boosts;
  bool takesExit = false;
  int exits = 0;
  std::function<void()> pending;
};

class LevelUiEventsListTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    LevelUiServices::ClearEvents();
    engine::Debug::SetHandler(logs);
  }
  void TearDown() override {
    engine::Debug::SetHandler(engine::Debug::DefaultHandler());
    LevelUiServices::ClearEvents();
    WorldTest::TearDown();
  }
  std::shared_ptr<testsupport::CapturingLogHandler> logs = std::make_shared<testsupport::CapturingLogHandler>();
};

TEST_F(LevelUiEventsListTest, ThePendantsAreDoneOnceTheLastProviderIsDone) {
  PendantEvent first({}), second({});
  LevelUiServices::AddEvents(&first);
  LevelUiServices::AddEvents(&second);
  int done = 0;
  LevelUiServices::Events().OpenLevelWindowPendants(nullptr, 1011, true, 10, [&] { ++done; });
  ASSERT_TRUE(first.pending && second.pending);
  second.pending();
  EXPECT_EQ(done, 0);
  first.pending();
  first.pending();
  EXPECT_EQ(done, 1);
}

TEST_F(LevelUiEventsListTest, APendantDroppedUnfinishedDropsTheWindowsStepToo) {
  // The windows end their step when it is destroyed unrun.
  struct Guard {
    explicit Guard(bool* dropped) : dropped(dropped) {}
    ~Guard() { *dropped = true; }
    bool* dropped;
  };
  bool dropped = false;
  PendantEvent only({});
  LevelUiServices::AddEvents(&only);
  {
    auto guard = std::make_shared<Guard>(&dropped);
    LevelUiServices::Events().OpenLevelWindowPendants(nullptr, 1011, true, 10, [guard] {});
  }
  EXPECT_FALSE(dropped);
  only.pending = nullptr;
  EXPECT_TRUE(dropped);
}

TEST_F(LevelUiEventsListTest, BoostsJoinAndTheFirstEventThatTakesTheExitWins) {
  using B = BoostTypeEnum;
  PendantEvent streak({B::E_SmallFood, B::E_DoubleProfit}), other({B::E_DoubleProfit, B::E_InstantCook});
  other.takesExit = true;
  LevelUiServices::AddEvents(&streak);
  LevelUiServices::AddEvents(&other);
  ILevelUiEvents& events = LevelUiServices::Events();
  EXPECT_EQ(events.WinStreakActivedBuffs(), (std::vector<B>{B::E_SmallFood, B::E_DoubleProfit, B::E_InstantCook}));
  EXPECT_TRUE(events.WinStreakHasBuff(B::E_InstantCook));
  EXPECT_FALSE(events.WinStreakHasBuff(B::E_AddComboTime));
  EXPECT_TRUE(events.OnClickExit(nullptr));
  EXPECT_EQ(streak.exits, 1);
  EXPECT_EQ(other.exits, 1);
  streak.takesExit = true;
  EXPECT_TRUE(events.OnClickExit(nullptr));
  EXPECT_EQ(other.exits, 1) << "the first one took it";
  EXPECT_FALSE(logs->Contains("is not connected"));

  // A question neither serves: the default answers, with its warning.
  EXPECT_FALSE(events.OnClickPause(nullptr));
  EXPECT_TRUE(logs->Contains("LevelUiServices.Events is not connected"));
}

TEST_F(LevelUiEventsListTest, WithoutProvidersThePendantsAreDoneAtOnce) {
  int done = 0;
  LevelUiServices::Events().OpenLevelWindowPendants(nullptr, 1011, false, 10, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(LevelUiServices::Events().MysteryBoxActivedBuffs().empty());
}

}  // namespace
