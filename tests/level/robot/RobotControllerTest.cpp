// The auto-play robot on a small burger kitchen: its two timers, the order
// of its decisions, the bookkeeping of the seated customers' orders, the
// preparations it reads off the desk, and whole burgers made and served by
// its taps on the desk's parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "RobotDeskFixture.h"
#include "level/robot/CountDownTimer.h"

namespace robottest {
namespace {

TEST(CountDownTimerTest, FiresOnlyPastItsTimeoutAndCarriesTheRemainder) {
  struct Case {
    std::vector<float> frames;
    std::vector<bool> fires;
    float left;
  } cases[] = {
      {{0.2f}, {false}, 0.2f},                              // exactly the timeout: not yet
      {{0.25f, 0.25f, 0.25f}, {true, true, true}, 0.15f},   // remainder grows 0.05 a frame
      {{1.0f, 0.01f}, {true, true}, 0.61f},                 // a long frame fires once and keeps the rest
      {{0.1f, 0.1f, 0.01f}, {false, false, true}, 0.01f},
  };
  for (const Case& c : cases) {
    CountDownTimer timer(0.2f);
    for (size_t i = 0; i < c.frames.size(); ++i) EXPECT_EQ(timer.Tick(c.frames[i]), c.fires[i]) << i;
    EXPECT_NEAR(timer.time, c.left, 1e-5f);
  }
}

TEST_F(RobotKitchenTest, ThePreparationsComeFromTheDeskAndTheFormulaOrder) {
  // The bun alone makes a burger on no plate; the raw patty, boxed with a bun, does.
  ASSERT_EQ(robot->foodsToPrepare.size(), 2u);
  const PrepareStruct& bun = robot->foodsToPrepare[0];
  EXPECT_EQ(bun.Input, kBun);
  EXPECT_EQ(bun.Box, 0);
  EXPECT_EQ(bun.Output, kBurger);
  const PrepareStruct& patty = robot->foodsToPrepare[1];
  EXPECT_EQ(patty.Input, kRawPatty);
  EXPECT_EQ(patty.Box, kBun);
  EXPECT_EQ(patty.Output, kBurger);
  EXPECT_EQ(patty.FoodComponent, AreaPart(kRawSpot));
  EXPECT_EQ(patty.BoxComponent, AreaPart(kBunSpot));
  EXPECT_EQ(robot->prepareLimits, (std::map<int, int>{{kBun, 0}, {kRawPatty, 2}}));
  // The later preparation wins the burger; every dish holding a bun leads to the raw patty.
  EXPECT_EQ(robot->prepareOutputMap, (std::map<int, int>{{kBurger, kRawPatty}, {kLettuceBurger, kRawPatty}}));
}

TEST_F(RobotKitchenTest, OrdersCountWantedFoodsUntilServedOrGone) {
  robot->Running = true;
  Customer* first = customers.Seat(0, {kBurger, kLettuceBurger, kBurger});
  Customer* second = customers.Seat(1, {kBurger});
  EXPECT_EQ(robot->orderFoods[kBurger], 3);
  EXPECT_EQ(robot->orderFoods[kLettuceBurger], 1);

  // Serving clears the first matching slot of that customer only and gives the preparation back.
  robot->foodMergeLock[0] = 7;
  robot->prepareLimits[kRawPatty] = 0;
  Bus()->Dispatch(RobotEventConst::C_ProvideFood, static_cast<int>(kBurger), first);
  EXPECT_EQ(robot->orders.at(0).Foods, (std::vector<int>{0, kLettuceBurger, kBurger}));
  EXPECT_EQ(robot->orders.at(1).Foods, (std::vector<int>{kBurger}));
  EXPECT_EQ(robot->orderFoods[kBurger], 2);
  EXPECT_FALSE(robot->foodMergeLock.count(0));
  EXPECT_EQ(robot->prepareLimits[kRawPatty], 1);

  // Leaving takes the unserved slots away; a second leave and a serve to an
  // untracked customer change nothing but the preparation limit.
  Bus()->Dispatch(RobotEventConst::C_CustomerLeave, first);
  EXPECT_FALSE(robot->orders.count(0));
  EXPECT_EQ(robot->orderFoods[kBurger], 1);
  EXPECT_EQ(robot->orderFoods[kLettuceBurger], 0);
  Bus()->Dispatch(RobotEventConst::C_CustomerLeave, first);
  EXPECT_EQ(robot->orderFoods[kBurger], 1);
  Customer* stranger = customers.Seat(5, {kBurger});
  robot->orders.erase(5);
  robot->orderFoods[kBurger] = 1;
  Bus()->Dispatch(RobotEventConst::C_ProvideFood, static_cast<int>(kBurger), stranger);
  EXPECT_EQ(robot->orderFoods[kBurger], 1);
  EXPECT_EQ(robot->prepareLimits[kRawPatty], 2);
  EXPECT_EQ(robot->orders.at(1).Customer, second);
}

// While a sub-level plays, the level's robot still listens: the sub-level's
// customers (who reuse the level's customer numbers) touch none of its orders.
TEST_F(RobotKitchenTest, CustomersOfAnotherLevelLeaveTheTrackedOrdersAlone) {
  robot->Running = true;
  Customer* own = customers.Seat(0, {kBurger, kLettuceBurger});
  LevelCollection sub(1001, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0, Corvane::EActivityType{},
                      true);
  Config::TimelineCustomerInfo entry;
  entry.Foods = std::vector<int>{kBurger, kBurger, kBurger};
  Customer ghost(0, nullptr, entry);
  ghost.LevelCollection = &sub;
  robot->prepareLimits[kRawPatty] = 0;
  Bus()->Dispatch(RobotEventConst::C_CustomerOrder, &ghost);
  Bus()->Dispatch(RobotEventConst::C_ProvideFood, static_cast<int>(kBurger), &ghost);
  Bus()->Dispatch(RobotEventConst::C_CustomerLeave, &ghost);
  ASSERT_EQ(robot->orders.size(), 1u);
  EXPECT_EQ(robot->orders.at(0).Customer, own);
  EXPECT_EQ(robot->orders.at(0).Foods, (std::vector<int>{kBurger, kLettuceBurger}));
  EXPECT_EQ(robot->orderFoods[kBurger], 1);
  EXPECT_EQ(robot->prepareLimits[kRawPatty], 0) << "another level's dish frees none of this desk's plates";
}

TEST_F(RobotKitchenTest, AnOrderShownAgainReplacesTheTrackedOneWithoutCountingItTwice) {
  robot->Running = true;
  Customer* guest = customers.Seat(3, {kBurger, kBurger});
  Bus()->Dispatch(RobotEventConst::C_CustomerOrder, guest);
  EXPECT_EQ(robot->orderFoods[kBurger], 2);
  EXPECT_EQ(robot->orders.size(), 1u);
}

TEST_F(RobotKitchenTest, AStoppedRobotIgnoresEverythingButKeepsListeningUntilExit) {
  Customer* guest = customers.Seat(0, {kBurger});
  EXPECT_TRUE(robot->orders.empty());
  Seconds(2);
  EXPECT_TRUE(robot->actions.empty());
  EXPECT_FLOAT_EQ(robot->thinkTimer.time, 0);
  EXPECT_FLOAT_EQ(robot->actionTimer.time, 0);
  EXPECT_EQ(Bus()->ListenerCount(RobotEventConst::C_CustomerOrder), 1u);
  // Running again continues from the same state; a customer seated before is not tracked.
  robot->Running = true;
  Seconds(0.5);
  EXPECT_TRUE(robot->orders.empty());
  Bus()->Dispatch(RobotEventConst::C_CustomerOrder, guest);
  EXPECT_EQ(robot->orders.size(), 1u);
  robot->Exit();
  for (auto name : {RobotEventConst::C_CustomerOrder, RobotEventConst::C_CustomerLeave, RobotEventConst::C_ProvideFood})
    EXPECT_EQ(Bus()->ListenerCount(name), 0u) << name;
}

TEST_F(RobotKitchenTest, ARobotBoundAgainOrDestroyedLeavesNoExtraListeners) {
  // The level driver binds a robot again when a sub-level starts or ends.
  robot->Init(level.get());
  robot->Init(level.get());
  EXPECT_EQ(Bus()->ListenerCount(RobotEventConst::C_ProvideFood), 1u);
  robot->Running = true;
  Customer* guest = customers.Seat(0, {kBurger});
  EXPECT_EQ(robot->orderFoods[kBurger], 1);
  {
    RobotController other;
    other.Init(level.get());
    EXPECT_EQ(Bus()->ListenerCount(RobotEventConst::C_CustomerOrder), 2u);
  }
  EXPECT_EQ(Bus()->ListenerCount(RobotEventConst::C_CustomerOrder), 1u);
  driver->robot = nullptr;
  robot.reset();
  EXPECT_EQ(Bus()->ListenerCount(RobotEventConst::C_CustomerLeave), 0u);
  customers.Leave(guest);  // nobody listens: no dangling robot
}

TEST_F(RobotKitchenTest, ThinkingTriesMergeThenProvideThenCollectThenPrepare) {
  driver->robot = nullptr;  // decisions by hand, the desk still ticks
  robot->Running = true;
  // Nothing wanted, nothing cooking: the preparation with a limit left.
  robot->Think();
  EXPECT_EQ(QueuedAreas(), (std::vector<int>{kRawSpot, kBunSpot}));
  EXPECT_EQ(robot->prepareLimits[kRawPatty], 1);
  robot->actions.clear();

  // A done patty on the grill is collected before anything is prepared.
  ASSERT_TRUE(desk->AddAndShowRawFood(kRawPatty));
  Seconds(2.1);
  ASSERT_FALSE(Grill()->IsWork());
  robot->Think();
  EXPECT_EQ(QueuedAreas(), (std::vector<int>{kGrill}));
  robot->actions.clear();

  // A wanted dish on a plate is served before the grill is collected.
  customers.Seat(0, {kBurger});
  Plate(kPlate2)->CurrentFoodId = kBurger;
  robot->plateMergeLock[kPlate2] = 3;
  robot->foodMergeLock[0] = 1;  // the order's slot skips this merge pass
  robot->Think();
  EXPECT_EQ(QueuedAreas(), (std::vector<int>{kPlate2}));
  EXPECT_FALSE(robot->plateMergeLock.count(kPlate2));
  robot->actions.clear();

  // A lettuce burger wanted while a burger sits on a plate: merge the lettuce first.
  customers.Seat(1, {kLettuceBurger}, 0.5f);
  robot->Think();
  EXPECT_EQ(QueuedAreas(), (std::vector<int>{kLettuceSpot}));
  EXPECT_EQ(robot->foodMergeLock[10], 10);
  EXPECT_EQ(robot->plateMergeLock[kPlate2], 5);
}

TEST_F(RobotKitchenTest, MergeLocksSkipASlotTenPassesAndAPlateFiveAttempts) {
  driver->robot = nullptr;
  robot->Running = true;
  customers.Seat(0, {kLettuceBurger});
  Plate(kPlate1)->CurrentFoodId = kBurger;
  ASSERT_TRUE(robot->Merge());
  EXPECT_EQ(QueuedAreas(), (std::vector<int>{kLettuceSpot}));
  // The slot is passed over ten times (each pass lowers its lock).
  for (int pass = 0; pass < 10; ++pass) EXPECT_FALSE(robot->Merge()) << pass;
  // Then the plate refuses its five locked attempts.
  for (int attempt = 0; attempt < 5; ++attempt) EXPECT_FALSE(robot->Merge()) << attempt;
  EXPECT_TRUE(robot->Merge());
  EXPECT_EQ(robot->actions.size(), 2u);
}

TEST_F(RobotKitchenTest, TheLeastPatientCustomerIsMergedFirstAndCustomersGoneUnannouncedAreForgotten) {
  driver->robot = nullptr;
  robot->Running = true;
  customers.Seat(0, {kLettuceBurger}, 0.9f);
  customers.Seat(1, {kLettuceBurger}, 0.2f);
  Plate(kPlate1)->CurrentFoodId = kBurger;
  ASSERT_TRUE(robot->Merge());
  EXPECT_TRUE(robot->foodMergeLock.count(10));
  EXPECT_FALSE(robot->foodMergeLock.count(0));
  // A restart empties the floor without leave events: the orders go with it.
  customers.ClearFloor();
  robot->Merge();
  EXPECT_TRUE(robot->orders.empty());
  EXPECT_EQ(robot->orderFoods[kLettuceBurger], 0);
}

// Among equally patient customers the one seated first (the lower index) is merged first.
TEST_F(RobotKitchenTest, TheFirstMergeGoesToTheLeastPatientAndTiesToTheLowerIndex) {
  struct Case {
    std::vector<float> patience;
    int merged;
  };
  const Case cases[] = {
      {{0.5f, 0.2f, 0.2f}, 1}, {{0.2f, 0.2f}, 0}, {{0.9f, 0.7f, 0.5f, 0.3f}, 3}, {{0.3f, 0.5f, 0.3f, 0.1f, 0.1f}, 3},
  };
  driver->robot = nullptr;
  robot->Running = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.merged);
    customers.ClearFloor();
    robot->Merge();
    ASSERT_TRUE(robot->orders.empty());
    robot->foodMergeLock.clear();
    robot->plateMergeLock.clear();
    robot->actions.clear();
    for (size_t i = 0; i < c.patience.size(); ++i) customers.Seat(static_cast<int>(i), {kLettuceBurger}, c.patience[i]);
    Plate(kPlate1)->CurrentFoodId = kBurger;
    ASSERT_TRUE(robot->Merge());
    ASSERT_EQ(robot->foodMergeLock.size(), 1u);
    EXPECT_EQ(robot->foodMergeLock.begin()->first, 10 * c.merged);
  }
}

TEST_F(RobotKitchenTest, ABurntPattyIsThrownByADoubleTapOnTheGrill) {
  ASSERT_TRUE(desk->AddAndShowRawFood(kRawPatty));
  Seconds(5.5);  // cooked in 2 s, burnt 3 s later; the robot is off
  ASSERT_TRUE(Grill()->IsOverCooked);
  robot->prepareLimits[kRawPatty] = 0;
  robot->Running = true;
  Seconds(1);
  EXPECT_TRUE(Grill()->IsIdle());
  EXPECT_FALSE(Grill()->IsOverCooked);
}

TEST_F(RobotKitchenTest, TheRobotMakesAndServesBurgersWithPlayerTaps) {
  robot->Running = true;
  customers.Seat(0, {kBurger});
  customers.Seat(1, {kBurger, kLettuceBurger}, 0.5f);
  // Two preparations, 2 s of grilling each, then merges and serving.
  Seconds(20);
  std::vector<int> served = customers.served;
  std::sort(served.begin(), served.end());
  EXPECT_EQ(served, (std::vector<int>{kBurger, kBurger, kLettuceBurger}));
  EXPECT_EQ(robot->orderFoods[kBurger], 0);
  EXPECT_EQ(robot->orderFoods[kLettuceBurger], 0);
}

TEST_F(RobotKitchenTest, WithNothingToPrepareOrServeTheQueueStaysEmpty) {
  robot->Running = true;
  robot->prepareLimits[kRawPatty] = 0;
  Seconds(3);
  EXPECT_TRUE(robot->actions.empty());
  EXPECT_EQ(Plate(kPlate1)->CurrentFoodId, 0);
}

}  // namespace
}  // namespace robottest
