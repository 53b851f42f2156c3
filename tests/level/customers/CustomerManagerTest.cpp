/*
 * Follows customers from the waiting queue onto the floor and out again, and checks which of them
 * a food, a boost or a patience change reaches. The config is filled first, Init turns the
 * timeline into waiting customers, and hand-fed ticks then let out at most one customer each. Most
 * tests have no figures, so SeatAll puts customers straight at their seats with a chosen share of
 * patience. Delayed work, such as the end of a celebration or of the big food's hold, runs on
 * engine frames through Step and not on the time given to Tick. Take on the bus returns the
 * recorded events and empties the record, so the order of these calls matters.
 */
#include "level/customers/CustomerManager.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/customers/CustomerTestSupport.h"
#include "level/customers/FigureTestSupport.h"
#include "level/LevelDriverSeams.h"
#include "level/SceneFsmGame.h"
#include "level/customers/Avatar.h"
#include "engine/GameObject.h"
#include "level/core/LevelModelFixture.h"
#include "level/core/LevelSeams.h"
#include "app/SmallFoodHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane::testing_customers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CustomerManagerTest : public CustomerLevelTest {
 protected:
  // A timeline of `count` one-food customers, each `gap` seconds after the last.
  void Timeline(int count, float gap) {
    std::vector<Config::TimelineCustomerInfo> infos;
    // Food ids count up from 100, so in such a timeline a food id fits one customer only: 100 the
    // first, 101 the second.
    for (int i = 0; i < count; ++i) infos.push_back(Entry(gap, {100 + i}));
    level->TimelineConfig->Infos = infos;
  }

  // Call this once the timeline and the gap factors are in the config: Init makes the waiting
  // customers from them.
  void Start() {
    level->CustomerMgr = &manager;
    manager.Init(level.get());
  }

  std::vector<int> FloorIndexes() const {
    std::vector<int> indexes;
    for (Customer* c : manager.GetCustomersOnFloor()) indexes.push_back(c->CustomerIndex);
    return indexes;
  }

  // Puts the customers on the floor at their seats with bare bubbles.
  void SeatAll(std::vector<float> ratios) {
    auto floor = manager.GetCustomersOnFloor();
    // The ratios go by floor order, one for each customer. A mismatch records a failure and leaves
    // this helper, but the calling test still runs on.
    ASSERT_EQ(floor.size(), ratios.size());
    for (size_t i = 0; i < floor.size(); ++i) Seat(*floor[i], ratios[i]);
  }

  // Being a member of the derived fixture, the manager is destroyed before the level that the base
  // class holds and that Init was given.
  CustomerManager manager;
};

TEST_F(CustomerManagerTest, TheHeadLeavesOnlyOnceTheTimeIsStrictlyPastItsGapAndTheRemainderCarries) {
  Timeline(3, 1.0f);
  Start();
  manager.Tick(0.5f);
  manager.Tick(0.5f);  // exactly the gap: not yet
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 0);
  // The elapsed time is now 1.25 s; the gap of 1.0 is taken off and 0.25 stays for the next
  // customer. These fractions are exact in binary, which is why the checks can compare with
  // EXPECT_EQ.
  manager.Tick(0.25f);
  EXPECT_THAT(FloorIndexes(), ElementsAre(0));
  EXPECT_EQ(manager.GetCustomersOnFloor()[0]->State, CustomerStateEnum::E_Enter);
  EXPECT_EQ(manager.QueueElapseTime, 0.25f);
  manager.Tick(0.75f);  // 0.25 + 0.75 is the gap again: not yet
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 1);
  manager.Tick(0.125f);
  EXPECT_THAT(FloorIndexes(), ElementsAre(0, 1));
  EXPECT_EQ(manager.QueueElapseTime, 0.125f);
  EXPECT_EQ(manager.CreatedCustomerCount(), 2);
  // The count covers the floor and the queue: two customers are out and one is waiting.
  EXPECT_EQ(manager.GetLeftCustomerCount(), 3);
}

TEST_F(CustomerManagerTest, ZeroGapsReleaseOneCustomerPerFrameUpToFourOnTheFloor) {
  Timeline(6, 0);
  Start();
  for (int frame = 1; frame <= 4; ++frame) {
    // With a gap of 0 every tick is past it, so the rise by one per frame comes from the limit of
    // one release per tick.
    manager.Tick(0.25f);
    EXPECT_EQ(manager.GetCustomerCountOnScreen(), frame);
  }
  const float held = manager.QueueElapseTime;
  manager.Tick(0.25f);
  manager.Tick(0.25f);
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 4);
  EXPECT_EQ(manager.QueueElapseTime, held);  // a full floor keeps the time where it was
  EXPECT_EQ(manager.CreatedCustomerCount(), 4);
  // Four on the floor and two still waiting.
  EXPECT_EQ(manager.GetLeftCustomerCount(), 6);
}

TEST_F(CustomerManagerTest, AFullFloorHoldsTheHeadUntilACustomerWalksOut) {
  Timeline(6, 1.0f);
  // The fifth customer's gap is made equal to the time left over after four releases: 4 x 1.5 s
  // minus 4 x 1.0 s is 2.0 s. Being equal and not greater, it does not let that customer out by
  // itself.
  level->TimelineConfig->Infos.Mutable()[4].Time = 2.0f;
  Start();
  for (int i = 0; i < 4; ++i) manager.Tick(1.5f);
  ASSERT_EQ(manager.GetCustomerCountOnScreen(), 4);
  const float held = manager.QueueElapseTime;  // 0.5 + 0.5 + ... carried: 2.0
  // No time is gathered while the floor is full. Otherwise the held 2.0 s would grow to 3.0 s and
  // the next customer would come out as soon as a place is free.
  manager.Tick(1.0f);
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 4);
  EXPECT_EQ(manager.QueueElapseTime, held);

  manager.GetCustomersOnFloor()[1]->State = CustomerStateEnum::E_WalkOuting;
  manager.Tick(0);  // moved to the walking-out list; the head's gap is not passed yet
  EXPECT_THAT(FloorIndexes(), ElementsAre(0, 2, 3));
  manager.Tick(0.25f);  // 2.0 + 0.25 > 2
  EXPECT_THAT(FloorIndexes(), ElementsAre(0, 2, 3, 4));
  EXPECT_EQ(manager.QueueElapseTime, 0.25f);
  // Four on the floor and one waiting; the customer who walked out no longer counts.
  EXPECT_EQ(manager.GetLeftCustomerCount(), 5);
}

TEST_F(CustomerManagerTest, EntriesWithoutFoodsMakeNoCustomerAndUseNoIndex) {
  // The entry without foods stands in the middle, so using up an index for it would give 0 and 2
  // instead of 0 and 1.
  level->TimelineConfig->Infos = std::vector<Config::TimelineCustomerInfo>{Entry(0, {1}), Entry(0, {}), Entry(0, {2})};
  Start();
  std::vector<int> indexes;
  for (Customer* c : manager.GetWaitingCustomers()) indexes.push_back(c->CustomerIndex);
  EXPECT_THAT(indexes, ElementsAre(0, 1));
  EXPECT_EQ(manager.GetWaitingCustomers()[1]->TimelineInfo.Foods(), std::vector<int>{2});
}

TEST_F(CustomerManagerTest, AddedCustomersContinueTheIndexesAndNeverCompoundTheGapFactor) {
  // A single factor covers all indexes here, so a gap of 2.0 s becomes 1.0 s for every customer.
  level->CopyConfig->CustomerGapTime = std::vector<float>{0.5f};
  Timeline(2, 2.0f);
  Start();
  manager.AddMoreCustomer(3);
  // Two entries have to supply seven customers, so entries are used again. If the scaled gap were
  // written back to the config, a reused entry would come out at 0.5 s instead of 1.0 s.
  manager.AddMoreCustomer(2);
  std::vector<int> indexes;
  for (Customer* c : manager.GetWaitingCustomers()) {
    indexes.push_back(c->CustomerIndex);
    EXPECT_EQ(c->TimelineInfo.Time(), 1.0f);
  }
  EXPECT_THAT(indexes, ElementsAre(0, 1, 2, 3, 4, 5, 6));
  EXPECT_EQ(level->TimelineConfig->Infos()[0].Time(), 2.0f);

  // A reset builds the queue from the config once more and counts from index 0, with the factor
  // applied to the unscaled 2.0 s again.
  manager.ResetByGame();
  for (Customer* c : manager.GetWaitingCustomers()) EXPECT_EQ(c->TimelineInfo.Time(), 1.0f);
  EXPECT_EQ(manager.GetWaitingCustomers().front()->CustomerIndex, 0);
}

TEST_F(CustomerManagerTest, ALevelWithAClockRefillsAnEmptyQueueWithAWholeTimeline) {
  level->CopyConfig->TimeOut = 120;
  Timeline(2, 0);
  Start();
  manager.Tick(0.25f);
  manager.Tick(0.25f);
  ASSERT_EQ(manager.GetWaitingCustomers().size(), 0u);
  manager.Tick(0.25f);  // found empty: refilled, none let out this frame
  EXPECT_EQ(manager.GetWaitingCustomers().size(), 2u);
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 2);
  manager.Tick(0.25f);
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 3);

  level->CopyConfig->TimeOut = 0;  // no clock: the level runs out of customers
  CustomerManager untimed;
  untimed.Init(level.get());
  // Two ticks let out both customers and two more find the queue empty. The count of 2 is the
  // floor alone; a refill would have raised it.
  for (int i = 0; i < 4; ++i) untimed.Tick(0.25f);
  EXPECT_EQ(untimed.GetLeftCustomerCount(), 2);
}

TEST_F(CustomerManagerTest, APausedQueueOrManagerLetsNobodyOut) {
  Timeline(2, 0);
  Start();
  // The queue pause and the manager pause are separate holds, tried one after the other. With a
  // gap of 0, a tick of 1 s lets a customer out if neither is set.
  manager.PauseQueueTick();
  manager.Tick(1);
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 0);
  manager.ResumeQueueTick();
  manager.Pause();
  manager.Tick(1);
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 0);
  manager.Resume();
  manager.Tick(1);
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 1);
}

TEST_F(CustomerManagerTest, AFoodGoesToTheLeastPatientCustomerThatCanTakeIt) {
  level->TimelineConfig->Infos =
      std::vector<Config::TimelineCustomerInfo>{Entry(0, {7}), Entry(0, {7, 8}), Entry(0, {7}), Entry(0, {8})};
  Start();
  for (int i = 0; i < 4; ++i) manager.Tick(0.25f);
  // The least patient of all, at 0.1, ordered only food 8. Food 7 therefore goes to the customer
  // at 0.3: the order is checked as well as the patience.
  SeatAll({0.9f, 0.6f, 0.3f, 0.1f});
  auto floor = manager.GetCustomersOnFloor();

  FoodOrderMatch match = manager.GetMatchOrderByFoodId(7);
  EXPECT_EQ(match.customer, floor[2]);
  EXPECT_EQ(match.slot, 0);
  EXPECT_EQ(manager.GetMatchOrderByFoodId(8).customer, floor[3]);
  EXPECT_EQ(manager.GetMatchOrderByFoodId(9).customer, nullptr);

  manager.ReserveOrderSlot(match);  // a food flies to it: that slot is taken
  EXPECT_EQ(manager.GetMatchOrderByFoodId(7).customer, floor[1]);
  // A customer still walking in cannot be served, so the food passes over the one at 0.6 to the
  // one at 0.9.
  floor[1]->State = CustomerStateEnum::E_WalkIning;
  EXPECT_EQ(manager.GetMatchOrderByFoodId(7).customer, floor[0]);
  floor[1]->State = CustomerStateEnum::E_WaitFinishing;
  // Back at the seat but with no patience left, this customer is still passed over.
  floor[1]->CurrentProcess = 0;
  EXPECT_EQ(manager.GetMatchOrderByFoodId(7).customer, floor[0]);
  // The last candidate drops out with its bubble hidden, since a customer whose order is not shown
  // takes no food.
  floor[0]->OrderController->gameObject()->SetActive(false);
  EXPECT_EQ(manager.GetMatchOrderByFoodId(7).customer, nullptr);

  // The slot reserved earlier is served although the search for food 7 now finds nobody. It is the
  // whole order of that customer, so the order finishes at once.
  manager.ProvideFoodToMatch(match, 7);
  EXPECT_THAT(bus.Take(), ElementsAre("Robot_ProvideFood 7", "ProvideFood 7", "OrderFinish"));
  // The celebration's end ticks the manager: the customer walks out (the
  // first one shows its hidden bubble again on that tick).
  Step(110, 1.0 / 50);
  EXPECT_THAT(bus.Take(), ElementsAre("Robot_CustomerOrder", "Robot_CustomerLeave"));
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 3);
  // The match still names the customer that has left, so the manager has to notice this before it
  // uses the pointer.
  manager.ProvideFoodToMatch(match, 7);  // dropped: reaches nobody
  EXPECT_THAT(bus.Take(), IsEmpty());
}

TEST_F(CustomerManagerTest, EqualPatienceGoesToTheFirstOnTheFloor) {
  Timeline(2, 0);
  // Both customers now want food 100 and are seated with full patience, so only their order on the
  // floor can decide.
  level->TimelineConfig->Infos.Mutable()[1].Foods = std::vector<int>{100};
  Start();
  manager.Tick(0.25f);
  manager.Tick(0.25f);
  SeatAll({1.0f, 1.0f});
  EXPECT_EQ(manager.GetMatchOrderByFoodId(100).customer, manager.GetCustomersOnFloor()[0]);
}

TEST_F(CustomerManagerTest, AFoodLandingAfterItsCustomerWasDroppedReachesNobody) {
  Timeline(1, 0);
  Start();
  manager.Tick(0.25f);
  SeatAll({0.5f});
  FoodOrderMatch match = manager.GetMatchOrderByFoodId(100);
  ASSERT_NE(match.customer, nullptr);
  manager.ReserveOrderSlot(match);
  // The customers go while the food is still on its way, which leaves `match` with a customer the
  // manager no longer has.
  manager.ClearAll();
  manager.ProvideFoodToMatch(match, 100);
  EXPECT_THAT(bus.Take(), IsEmpty());
}

TEST_F(CustomerManagerTest, TheSmallFoodGoesToTheLeastPatientFreeCustomer) {
  Timeline(4, 0);
  Start();
  for (int i = 0; i < 4; ++i) manager.Tick(0.25f);
  // The two at 0.2 are tied, and the big food on the first of them rules it out. The other is
  // filled from 20 to 100, while the one at 0.4 keeps its 40.
  SeatAll({1.0f, 0.4f, 0.2f, 0.2f});
  auto floor = manager.GetCustomersOnFloor();
  floor[2]->IsBigFoodNow = true;

  ASSERT_TRUE(manager.TryUseSmallFood());  // no HUD: it lands at once
  EXPECT_EQ(floor[3]->PatientTime, 100);
  EXPECT_FALSE(floor[3]->IsSmallFoodNow);
  EXPECT_FALSE(floor[3]->PausePatienceNow);
  EXPECT_EQ(floor[1]->PatientTime, 40);
}

TEST_F(CustomerManagerTest, TheSmallFoodIsRefusedWhenNobodyNeedsIt) {
  // This manager is never ticked, so it has nobody on its floor and both foods have to be refused.
  CustomerManager empty;
  empty.Init(level.get());
  EXPECT_FALSE(empty.TryUseSmallFood());
  EXPECT_FALSE(empty.UseBigFood());

  Timeline(3, 0);
  Start();
  for (int i = 0; i < 3; ++i) manager.Tick(0.25f);
  // Each of the three is ruled out for a different reason: full patience, a small food under way,
  // a big food running.
  SeatAll({1.0f, 0.3f, 0.3f});
  auto floor = manager.GetCustomersOnFloor();
  floor[1]->IsSmallFoodNow = true;
  floor[2]->IsBigFoodNow = true;
  EXPECT_FALSE(manager.TryUseSmallFood());
}

TEST_F(CustomerManagerTest, TheBigFoodHoldsPatienceThenKeepsItFullUntilTheCustomerLeaves) {
  Timeline(2, 0);
  Start();
  manager.Tick(0.25f);
  manager.Tick(0.25f);
  SeatAll({0.5f, 0.3f});
  auto floor = manager.GetCustomersOnFloor();
  // This customer has less patience than the other, but a small food under way keeps the big food
  // off it too.
  floor[1]->IsSmallFoodNow = true;

  ASSERT_TRUE(manager.UseBigFood());
  EXPECT_TRUE(floor[0]->IsBigFoodNow);
  EXPECT_TRUE(floor[0]->PausePatienceNow);
  EXPECT_FALSE(floor[1]->IsBigFoodNow);
  Step(110, 1.0 / 50);  // the 2 s delay
  EXPECT_FALSE(floor[0]->PausePatienceNow);
  EXPECT_EQ(floor[0]->PatientTime, 100);
  // Ten more seconds of waiting would cost patience if the boost had ended together with its 2 s
  // hold.
  for (int i = 0; i < 10; ++i) manager.Tick(1.0f);
  EXPECT_EQ(floor[0]->PatientTime, 100);
  EXPECT_FALSE(manager.UseBigFood());  // everybody is under a boost already
}

// The big food's delayed work runs on the HUD's node.
TEST_F(CustomerManagerTest, TheBigFoodsDelayRunsOnTheHudsNodeAndEndsWithIt) {
  Timeline(1, 0);
  Start();
  manager.Tick(0.25f);
  SeatAll({0.5f});
  engine::GameObject* node = engine::GameObject::Create("GameUI");
  leveltest::RecordingHud hud;
  hud.node = node;
  level->GameUICtr = &hud;
  auto floor = manager.GetCustomersOnFloor();
  ASSERT_TRUE(manager.UseBigFood());
  // The node goes while the 2 s delay is still running, and the work that would lift the hold goes
  // with it.
  engine::DestroyImmediate(node);
  Step(110, 1.0 / 50);  // past the 2 s delay
  EXPECT_TRUE(floor[0]->PausePatienceNow) << "the delayed work ended with the HUD";
  // The HUD is a local of this test, so the level must not keep pointing at it.
  level->GameUICtr = nullptr;
}

TEST_F(CustomerManagerTest, TheAutomaticSmallFoodAsksOnlyWithABoostInStockAndAFigure) {
  Timeline(1, 0);
  Start();
  manager.Tick(0.25f);
  SeatAll({0.3f});
  // A tick of 0 runs the manager's checks without using up patience.
  manager.Tick(0);  // no boost owned, no figure
  EXPECT_THAT(bus.Take(), IsEmpty());
}

// A robot that plays.
struct PlayingRobot final : IRobotController {
  void Init(LevelCollection*) override {}
  void Tick(float) override {}
  void Exit() override {}
  // The one answer that matters here; the empty methods keep the robot from acting on the level
  // itself.
  bool IsRunning() const override { return true; }
};

// With a small food in stock, a seated figure under the threshold asks for
// it, also while the robot plays the level.
TEST_F(CustomerManagerTest, TheAutomaticSmallFoodAsksAlsoWhileTheRobotPlays) {
  AvatarConfig::Init(figuretest::CatalogueTable());
  engine::GameObject* layer = engine::GameObject::Create("NPC");
  engine::GameObject* seat = engine::GameObject::Create("Seat", layer);
  engine::GameObject* left = engine::GameObject::Create("EntranceLeft", layer);
  engine::GameObject* right = engine::GameObject::Create("EntranceRight", layer);
  // One pooled copy is enough for the single avatar made below. The pool is filled before that
  // avatar is constructed.
  figuretest::PoolFigures("gentleman", 1, layer);
  using namespace CorvaneKit::Storage;
  StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  // Two small foods are put in stock, under the number of the boost type written as text.
  StorageManager::Instance()->GetStorage<StorageCook>().BoostsData.Set(
      std::to_string(static_cast<int>(BoostTypeEnum::E_SmallFood)), 2);
  SmallFoodHelper::AutomaticGetSmallFoodSwitch = true;
  SceneFsmGame driver;
  driver.robotController = std::make_unique<PlayingRobot>();
  level->SceneFsmGame = &driver;

  Timeline(1, 0);
  Start();
  manager.Tick(0.25f);
  SeatAll({0.3f});
  Customer* seated = manager.GetCustomersOnFloor()[0];
  seated->Avatar = std::make_unique<Avatar>(seat, left, right, "gentleman", 100.0f, Customer::CustomerType::Normal, "");
  // Empties the record, so that the check below sees only what the tick of 0 sends.
  bus.Take();
  manager.Tick(0);
  EXPECT_THAT(bus.Take(), ElementsAre("UseBoost 6"));
  level->SceneFsmGame = nullptr;
}

TEST_F(CustomerManagerTest, ResetPatienceByBoostRefillsTheWaitingInStepsForLeavingFailTypes) {
  Timeline(3, 0);
  level->CopyConfig->LevelFailType = 3;
  Start();
  for (int i = 0; i < 3; ++i) manager.Tick(0.25f);
  SeatAll({0.1f, 0.2f, 0.3f});
  auto floor = manager.GetCustomersOnFloor();
  // Somebody who is not yet waiting at the seat gets no refill and keeps 20.
  floor[1]->State = CustomerStateEnum::E_WalkIning;
  manager.ResetPatienceByBoost();
  EXPECT_EQ(floor[0]->PatientTime, 100);
  EXPECT_EQ(floor[1]->PatientTime, 20);
  // The refilled customers do not end up with the same value: the later one stops 0.05 short of
  // full, which keeps them in order.
  EXPECT_FLOAT_EQ(floor[2]->PatientTime, 99.95f);

  // Under these two fail types the call changes nothing, so 10 stays 10.
  for (int failType : {1, 2}) {
    level->CopyConfig->LevelFailType = failType;
    floor[0]->PatientTime = 10;
    manager.ResetPatienceByBoost();
    EXPECT_EQ(floor[0]->PatientTime, 10);
  }
}

TEST_F(CustomerManagerTest, PatienceBoostsReachTheFloorAndTheQueueAsSaid) {
  Timeline(3, 0);
  Start();
  manager.Tick(0.25f);
  SeatAll({0.5f});
  // The 20 is added to the maximum and also to what is left: 50 of 100 becomes 70 of 120.
  // Customers still in the queue get the higher maximum too.
  manager.AddMaxPatience(20);
  Customer* seated = manager.GetCustomersOnFloor()[0];
  EXPECT_EQ(seated->PatientTime, 70);
  EXPECT_EQ(seated->MaxPatientTime, 120);
  for (Customer* queued : manager.GetWaitingCustomers()) EXPECT_EQ(queued->MaxPatientTime, 120);

  manager.SetCustomerPatientToMax();
  EXPECT_EQ(seated->PatientTime, 120);
  manager.PauseCustomerTick();
  manager.Tick(0.25f);  // the next customer comes out unpaused
  EXPECT_TRUE(seated->PausePatienceNow);
  EXPECT_FALSE(manager.GetCustomersOnFloor()[1]->PausePatienceNow);
}

TEST_F(CustomerManagerTest, ForcedReleaseKeepsToTheFloorLimitAndCountsNothing) {
  Timeline(6, 5.0f);
  Start();
  manager.SetCustomerMaxCount(2);
  // Three are asked for and two fit. The 5 s gap is ignored, and neither the created count nor the
  // elapsed time moves.
  manager.ForceProduceCustomer(3);
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 2);
  EXPECT_EQ(manager.CreatedCustomerCount(), 0);
  EXPECT_EQ(manager.QueueElapseTime, 0);
  manager.ReSetCustomerMaxCount();
  manager.ForceProduceCustomer(10);  // only four fit
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 4);
  // Four on the floor and two still waiting, so a forced release loses nobody from the count.
  EXPECT_EQ(manager.GetLeftCustomerCount(), 6);
}

TEST_F(CustomerManagerTest, ARestartInPlaceStartsTheQueueAgainAndKeepsThePausedQueue) {
  Timeline(3, 0);
  Start();
  manager.Tick(0.25f);
  manager.Tick(0.25f);
  // Both settings are changed to see which one a restart undoes: the floor limit goes back to 4,
  // the queue pause stays.
  manager.SetCustomerMaxCount(1);
  manager.PauseQueueTick();
  manager.ResetByGame();
  EXPECT_EQ(manager.CustomerMaxCount, 4);
  EXPECT_EQ(manager.CreatedCustomerCount(), 0);
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 0);
  EXPECT_EQ(manager.GetLeftCustomerCount(), 3);
  EXPECT_TRUE(manager.PauseQueue);

  // Unlike ResetByGame, ClearAll leaves the queue empty instead of filling it from the timeline.
  manager.ClearAll();
  EXPECT_EQ(manager.GetLeftCustomerCount(), 0);
}

TEST_F(CustomerManagerTest, CustomersThatLeftAreDroppedOnceTheyReachTheExit) {
  Timeline(1, 0);
  Start();
  manager.Tick(0.25f);
  SeatAll({0.0f});
  manager.Tick(0.25f);  // out of patience
  EXPECT_THAT(bus.Take(), ElementsAre("OrderHalfDone"));
  // The leaving takes one tick more than running out: the tick before only hides the bubble and
  // makes the customer ready to go.
  manager.Tick(0.25f);  // walks out (no figure: at the exit at once) and is dropped
  EXPECT_EQ(manager.GetCustomerCountOnScreen(), 0);
  EXPECT_TRUE(manager.CustomerWasteList.empty());
  EXPECT_EQ(manager.GetLeftCustomerCount(), 0);
}

}  // namespace
}  // namespace Corvane::testing_customers
