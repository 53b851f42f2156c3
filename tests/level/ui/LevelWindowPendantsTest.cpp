// The level windows open the events' pendants in their own order, one a
// frame, with one sorting order counting down across those that open.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/LevelUiSeams.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelWindowPendantRun.h"

namespace {

using namespace Corvane;
using P = LevelWindowPendant;

struct Opened {
  P slot;
  int sortingOrder;
  int64_t frame;
};

// An event offering some pendants; each opens, declines or holds its
// sequence until the test ends it.
class FakePendants final : public ILevelUiEvents {
 public:
  struct Offer {
    P slot;
    bool opens = true;
    bool holds = false;
  };
  FakePendants(std::vector<Offer> offers, std::vector<Opened>* log) : offers_(std::move(offers)), log_(log) {}
  void AddLevelWindowPendants(const LevelWindowPendantCall&, std::vector<LevelWindowPendantStep>& steps) override {
    for (const Offer& offer : offers_)
      steps.push_back({offer.slot, [this, offer](int order, std::function<void()> done) {
                         if (!offer.opens) return false;
                         log_->push_back({offer.slot, order, engine::Time::FrameCount()});
                         if (offer.holds) held[offer.slot] = std::move(done);
                         else done();
                         return true;
                       }});
  }
  std::map<P, std::function<void()>> held;

 private:
  std::vector<Offer> offers_;
  std::vector<Opened>* log_;
};

class LevelWindowPendantsTest : public testsupport::WorldTest {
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
  // Opens the pendants as the completed (or retry) window does and runs
  // frames until the run is done, at most a generous number of them.
  void RunWindow(bool complete, int sortingOrder, int maxFrames = 120) {
    testsupport::RunLevelWindowPendants(nullptr, 1031, complete, sortingOrder, [this] { ++done; });
    for (int i = 0; i < maxFrames && done == 0; ++i) Step();
  }
  static std::vector<P> Slots(const std::vector<Opened>& log) {
    std::vector<P> slots;
    for (const Opened& o : log) slots.push_back(o.slot);
    return slots;
  }
  std::shared_ptr<testsupport::CapturingLogHandler> logs = std::make_shared<testsupport::CapturingLogHandler>();
  std::vector<Opened> log;
  int done = 0;
};

// Every pendant offered, by two events in an order of their own.
std::vector<FakePendants::Offer> EveryPendantFirstHalf() {
  return {{P::ExpressCompete}, {P::MysteryBox}, {P::TimedWinStreak}, {P::WinStreak}, {P::HalloweenCandy}};
}
std::vector<FakePendants::Offer> EveryPendantSecondHalf() {
  return {{P::ComboMaster}, {P::ColorRush}, {P::HamburgerRush}, {P::DessertRush}, {P::MagicBox}, {P::Leaderboard}};
}

TEST_F(LevelWindowPendantsTest, TheCompletedWindowOpensItsPendantsInItsOrderOneAFrame) {
  auto first = EveryPendantFirstHalf(), second = EveryPendantSecondHalf();
  second[1].opens = false;  // the color rush does not run: no order, no frame
  FakePendants a(first, &log), b(second, &log);
  LevelUiServices::AddEvents(&a);
  LevelUiServices::AddEvents(&b);
  RunWindow(true, 17);
  ASSERT_EQ(done, 1);
  EXPECT_EQ(Slots(log), (std::vector<P>{P::Leaderboard, P::MagicBox, P::DessertRush, P::HamburgerRush, P::ComboMaster,
                                        P::WinStreak, P::TimedWinStreak, P::HalloweenCandy, P::MysteryBox}))
      << "the mystery box leaves no place for the express widget";
  for (std::size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].sortingOrder, 17 - static_cast<int>(i)) << i;
    if (i > 0) {
      EXPECT_GT(log[i].frame, log[i - 1].frame) << "a frame between pendants " << i;
    }
  }
}

TEST_F(LevelWindowPendantsTest, TheCompletedWindowShowsTheMysteryBoxOrElseTheExpressWidget) {
  struct Case {
    bool boxOpens, expressOpens;
    std::vector<P> shown;
  } cases[] = {{true, true, {P::WinStreak, P::MysteryBox}},
               {false, true, {P::WinStreak, P::ExpressCompete}},
               {false, false, {P::WinStreak}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.boxOpens) + std::to_string(c.expressOpens));
    log.clear();
    done = 0;
    LevelUiServices::ClearEvents();
    FakePendants events({{P::ExpressCompete, c.expressOpens}, {P::MysteryBox, c.boxOpens}, {P::WinStreak}}, &log);
    LevelUiServices::AddEvents(&events);
    RunWindow(true, 7);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Slots(log), c.shown);
    EXPECT_EQ(log.back().sortingOrder, 8 - static_cast<int>(log.size()));
  }
}

TEST_F(LevelWindowPendantsTest, TheRetryWindowShowsOnlyTheStreakAndRacePendants) {
  FakePendants a(EveryPendantFirstHalf(), &log), b(EveryPendantSecondHalf(), &log);
  LevelUiServices::AddEvents(&a);
  LevelUiServices::AddEvents(&b);
  RunWindow(false, 4);
  ASSERT_EQ(done, 1);
  // Both the mystery box and the race show; nothing of the completed window's own.
  EXPECT_EQ(Slots(log),
            (std::vector<P>{P::ComboMaster, P::WinStreak, P::TimedWinStreak, P::MysteryBox, P::ExpressCompete}));
  for (std::size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i].sortingOrder, 4 - static_cast<int>(i));
}

TEST_F(LevelWindowPendantsTest, TheNextPendantWaitsForTheOneBeforeToEndItsSequence) {
  FakePendants events({{P::Leaderboard, true, true}, {P::MagicBox}, {P::MysteryBox, true, true}}, &log);
  LevelUiServices::AddEvents(&events);
  RunWindow(true, 7, 30);
  EXPECT_EQ(Slots(log), (std::vector<P>{P::Leaderboard})) << "the leaderboard's sequence still runs";
  events.held[P::Leaderboard]();
  for (int i = 0; i < 30 && log.size() < 3; ++i) Step();
  EXPECT_EQ(Slots(log), (std::vector<P>{P::Leaderboard, P::MagicBox, P::MysteryBox}));
  Step(5);
  EXPECT_EQ(done, 0) << "the window's chain goes on only when the box has opened";
  // The box's widget goes without ending its sequence: the chain still goes on.
  events.held.erase(P::MysteryBox);
  for (int i = 0; i < 30 && done == 0; ++i) Step();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(logs->Contains("went without ending its sequence"));
}

}  // namespace
