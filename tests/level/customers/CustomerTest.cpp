/*
 * Checks single customers without a manager ticking them: how the index sets patience and arrival
 * gap, how Tick drains patience and moves the state on, and what a landing food does. Waiting
 * gives a customer already seated, with the given foods and share of patience, so a test starts at
 * E_WaitFinishing. From there, running out of patience or the end of the celebration leads to
 * E_ReadyWalkOut, and the next tick starts the way out. A slot is assigned before its food is
 * provided, as the finish of an order depends on the assigned slots. Config and level result are
 * shared by the customers of one test, while each customer has its own order and patience.
 */
#include "level/customers/Customer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/customers/Avatar.h"
#include "level/customers/CustomerTestSupport.h"

namespace Corvane::testing_customers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CustomerTest : public CustomerLevelTest {};

TEST_F(CustomerTest, PatienceAndArrivalGapFollowTheBandOfTheIndex) {
  auto& copy = *level->CopyConfig;
  copy.PromptLocation = std::vector<int>{10, 20};
  copy.PatientTime = std::vector<int>{30, 25, 20};
  copy.CustomerGapTime = std::vector<float>{1.0f, 0.8f, 0.6f};
  struct Case {
    int index;
    float patience;
    float gapFactor;
  };
  // The limits 10 and 20 make three bands: 0 to 9, 10 to 19, and 20 upwards. In the later bands
  // the first four indexes get a gap factor of 0, so customers 10 to 13 arrive without a gap and
  // 14 is the first with 0.8. The first band has no such rush. Index 24 waits 2.0 x 0.6 = 1.2 s.
  for (Case c : {Case{0, 30, 1.0f}, Case{9, 30, 1.0f}, Case{10, 25, 0}, Case{13, 25, 0}, Case{14, 25, 0.8f},
                 Case{19, 25, 0.8f}, Case{20, 20, 0}, Case{23, 20, 0}, Case{24, 20, 0.6f}, Case{500, 20, 0.6f}}) {
    SCOPED_TRACE(c.index);
    Customer customer(c.index, level.get(), Entry(2.0f, {1}));
    EXPECT_EQ(customer.MaxPatientTime, c.patience);
    EXPECT_EQ(customer.PatientTime, c.patience);
    EXPECT_FLOAT_EQ(customer.TimelineInfo.Time(), 2.0f * c.gapFactor);
    EXPECT_EQ(customer.CurrentProcess, 1.0f);
  }
}

TEST_F(CustomerTest, MissingBandTablesFallBackToTheDefaults) {
  auto& copy = *level->CopyConfig;
  // An unusual number, so that a result of 42 can only come from this field.
  copy.OverlappedDefaultPatience = 42;
  copy.PatientTime = std::vector<int>{};
  copy.CustomerGapTime = std::vector<float>{};
  EXPECT_EQ(Customer::PatienceOfIndex(copy, 3), 42);
  EXPECT_EQ(Customer::GapFactorOfIndex(copy, 3), 1.0f);
  copy.PatientTime = std::vector<int>{30};
  copy.CustomerGapTime = std::vector<float>{0.5f};
  // A negative index belongs to no band, so the defaults apply even though both tables now have an
  // entry.
  EXPECT_EQ(Customer::PatienceOfIndex(copy, -1), 42);
  EXPECT_EQ(Customer::GapFactorOfIndex(copy, -1), 1.0f);
}

TEST_F(CustomerTest, EachCustomerScalesOnlyItsOwnCopyOfTheGap) {
  level->CopyConfig->CustomerGapTime = std::vector<float>{0.5f};
  const Config::TimelineCustomerInfo entry = Entry(2.0f, {1});
  Customer first(0, level.get(), entry);
  // Made from the same entry as the first: if scaling changed the entry itself, this gap would be
  // 0.5 s and not 1.0 s.
  Customer second(1, level.get(), entry);
  EXPECT_EQ(entry.Time(), 2.0f);
  EXPECT_EQ(first.TimelineInfo.Time(), 1.0f);
  EXPECT_EQ(second.TimelineInfo.Time(), 1.0f);
}

TEST_F(CustomerTest, ARatioOnAStepBelongsToTheLowerStage) {
  auto customer = Waiting({1});
  struct Case {
    float patience;  // of 100
    PatienceStageEnum stage;
  };
  // The steps lie at 80, 50 and 20 of 100, and a stage needs strictly more than its step: 81 is
  // happy, 80 already normal.
  for (Case c : {Case{100, PatienceStageEnum::E_Happy}, Case{81, PatienceStageEnum::E_Happy},
                 Case{80, PatienceStageEnum::E_Normal}, Case{51, PatienceStageEnum::E_Normal},
                 Case{50, PatienceStageEnum::E_Upset}, Case{21, PatienceStageEnum::E_Upset},
                 Case{20, PatienceStageEnum::E_Angry}, Case{0, PatienceStageEnum::E_Angry}}) {
    SCOPED_TRACE(c.patience);
    customer->PatientTime = c.patience;
    EXPECT_EQ(customer->GetCurrentPatienceStage(), c.stage);
  }
}

TEST_F(CustomerTest, SetCustomerPatienceLandsOnTheTopEdgeOfAStage) {
  struct Case {
    int stage;
    float patience;
    PatienceStageEnum shown;
  };
  // Stages 1 to 3 set the patience to 20, 50 and 80. Since a value on a step counts as the lower
  // stage, 20 shows as angry and not as upset. Numbers outside 1 to 3, here 0 and 4, fill it up.
  for (Case c : {Case{1, 20, PatienceStageEnum::E_Angry}, Case{2, 50, PatienceStageEnum::E_Upset},
                 Case{3, 80, PatienceStageEnum::E_Normal}, Case{0, 100, PatienceStageEnum::E_Happy},
                 Case{4, 100, PatienceStageEnum::E_Happy}}) {
    SCOPED_TRACE(c.stage);
    auto customer = Waiting({1});
    customer->SetCustomerPatience(c.stage);
    EXPECT_FLOAT_EQ(customer->PatientTime, c.patience);
    EXPECT_EQ(customer->PatienceStage, c.shown);
  }
}

TEST_F(CustomerTest, PatienceFallsByTheSpeedOfItsStageAndByOneWhenNormal) {
  struct Case {
    float ratio;
    float drop;  // in 0.5 s with DecPatienceSpeed {3, 5, 7}
  };
  // The three speeds serve the happy, upset and angry stages: 3, 5 and 7 times 0.5 s give 1.5, 2.5
  // and 3.5. The normal stage has no entry and falls by 1 a second, so 0.5.
  for (Case c : {Case{1.0f, 1.5f}, Case{0.7f, 0.5f}, Case{0.4f, 2.5f}, Case{0.1f, 3.5f}}) {
    SCOPED_TRACE(c.ratio);
    auto customer = Waiting({1}, c.ratio);
    const float before = customer->PatientTime;
    customer->Tick(0.5f);
    EXPECT_FLOAT_EQ(before - customer->PatientTime, c.drop);
    EXPECT_FLOAT_EQ(customer->CurrentProcess, customer->PatientTime / 100);
  }
}

TEST_F(CustomerTest, PatienceHoldsWhileEverySlotIsAssignedOrTheBigFoodRuns) {
  auto assigned = Waiting({1, 2}, 0.6f);
  assigned->OrderController->AssignSlot(0);
  assigned->OrderController->AssignSlot(1);
  auto bigFood = Waiting({1}, 0.6f);
  bigFood->IsBigFoodNow = true;
  for (Customer* c : {assigned.get(), bigFood.get()}) {
    // Set behind the customer's back, so CurrentProcess still says 0.6. The tick must bring it to
    // 0.55 even though it takes no patience away.
    c->PatientTime = 55;  // the bar and the mood still follow
    c->Tick(1.0f);
    EXPECT_EQ(c->PatientTime, 55);
    EXPECT_FLOAT_EQ(c->CurrentProcess, 0.55f);
    EXPECT_EQ(c->State, CustomerStateEnum::E_WaitFinishing);
  }
}

TEST_F(CustomerTest, AHiddenBubbleIsShownOnTheFirstTickAtTheSeatWithoutLosingPatience) {
  auto customer = Waiting({1});
  customer->OrderController->gameObject()->SetActive(false);
  customer->Tick(1.0f);
  EXPECT_TRUE(customer->OrderController->IsShow());
  EXPECT_EQ(customer->PatientTime, 100);
  EXPECT_THAT(bus.Take(), ElementsAre("Robot_CustomerOrder"));
  // The tick before went into showing the bubble. This one is the first to cost patience: 3 a
  // second in the happy stage, from 100 to 97.
  customer->Tick(1.0f);
  EXPECT_EQ(customer->PatientTime, 97);
}

TEST_F(CustomerTest, PatienceExactlyZeroWaitsUntilTimePasses) {
  auto customer = Waiting({1}, 0.0f);
  // Leaving needs patience below 0, not at 0. No time passes in this tick, so the customer stays
  // and sends nothing.
  customer->Tick(0);
  EXPECT_EQ(customer->State, CustomerStateEnum::E_WaitFinishing);
  EXPECT_THAT(bus.Take(), IsEmpty());
  customer->Tick(1.0f / 60);
  EXPECT_EQ(customer->State, CustomerStateEnum::E_ReadyWalkOut);
  EXPECT_FALSE(customer->OrderController->IsShow());
  EXPECT_THAT(bus.Take(), ElementsAre("OrderHalfDone"));
  customer->Tick(1.0f / 60);  // starts to walk out; without a figure it is gone at once
  EXPECT_THAT(bus.Take(), ElementsAre("Robot_CustomerLeave"));
  EXPECT_EQ(customer->State, CustomerStateEnum::E_Exit);
}

TEST_F(CustomerTest, RunningOutFailsTheLevelOnlyForTheLeavingFailTypes) {
  struct Case {
    int failType;
    bool ends;
  };
  for (Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
    SCOPED_TRACE(c.failType);
    level->CopyConfig->LevelFailType = c.failType;
    // The cases share one level result, so a failure left by one case would spoil the check of the
    // next.
    level->LevelResult->TriggeredFailedType = GameFailedTypeEnum::E_None;
    auto customer = Waiting({1}, 0.0f);
    customer->Tick(0.1f);
    if (c.ends) {
      EXPECT_THAT(bus.Take(), ElementsAre("OrderHalfDone", "GameEnd"));
      EXPECT_EQ(level->LevelResult->TriggeredFailedType, GameFailedTypeEnum::E_Leave);
    } else {
      EXPECT_THAT(bus.Take(), ElementsAre("OrderHalfDone"));
      EXPECT_EQ(level->LevelResult->TriggeredFailedType, GameFailedTypeEnum::E_None);
    }
  }
}

TEST_F(CustomerTest, ServingPartOfTheOrderGivesBackPatienceCappedAtFull) {
  auto customer = Waiting({1, 2}, 0.5f);
  customer->OrderController->AssignSlot(0);
  // Slot 1 is not assigned, so the order stays open and the customer gets 10 back, from 50 to 60.
  customer->ProvideFood(1, 0, false);
  EXPECT_THAT(bus.Take(), ElementsAre("Robot_ProvideFood 1", "ProvideFood 1"));
  EXPECT_EQ(customer->PatientTime, 60);
  EXPECT_FLOAT_EQ(customer->CurrentProcess, 0.6f);

  auto nearlyFull = Waiting({1, 2}, 0.95f);
  nearlyFull->OrderController->AssignSlot(0);
  // The same 10 on top of 95 would make 105; the cap holds it at 100.
  nearlyFull->ProvideFood(1, 0, false);
  EXPECT_EQ(nearlyFull->PatientTime, 100);
}

TEST_F(CustomerTest, AFoodForACustomerNotWaitingAtItsSeatIsIgnored) {
  for (CustomerStateEnum state : {CustomerStateEnum::E_Enter, CustomerStateEnum::E_WalkIning,
                                  CustomerStateEnum::E_ReadyWalkOut, CustomerStateEnum::E_WalkOuting,
                                  CustomerStateEnum::E_Exit}) {
    SCOPED_TRACE(static_cast<int>(state));
    auto customer = Waiting({1}, 0.5f);
    // The slot is assigned as for a food on its way, so only the state can be the reason for
    // refusing it.
    customer->OrderController->AssignSlot(0);
    customer->State = state;
    customer->ProvideFood(1, 0, false);
    EXPECT_THAT(bus.Take(), IsEmpty());
    // Item3 marks a slot as served. It has to stay false, and no patience may be added to the
    // level result.
    EXPECT_FALSE(customer->OrderController->FoodsMap[0].Item3);
    EXPECT_EQ(level->LevelResult->TotalPatience, 0);
  }
}

TEST_F(CustomerTest, TwoFoodsLandingWithinTheCelebrationFinishTheOrderOnce) {
  auto customer = Waiting({1, 2}, 0.75f);
  // A figure without a pooled copy: its happy action still lasts 2 s.
  customer->Avatar = std::make_unique<Avatar>(nullptr, nullptr, nullptr, "japanwomen", 100.0f,
                                              Customer::CustomerType::Normal, std::string());
  customer->OrderController->AssignSlot(0);
  customer->OrderController->AssignSlot(1);
  // Both slots are assigned, so the order counts as finished with this first landing, although the
  // second food is not there yet. That is why OrderFinish comes before the events of food 2.
  customer->ProvideFood(1, 0, false);
  customer->ProvideFood(2, 1, false);
  EXPECT_THAT(bus.Take(), ElementsAre("Robot_ProvideFood 1", "ProvideFood 1", "OrderFinish", "Robot_ProvideFood 2",
                                      "ProvideFood 2"));
  // The share of patience goes into the result once; counting it for both foods would give 1.5.
  EXPECT_FLOAT_EQ(level->LevelResult->TotalPatience, 0.75f);
  EXPECT_EQ(customer->PatientTime, 75);  // no serving patience for a finished order
  EXPECT_EQ(customer->State, CustomerStateEnum::E_WaitFinishing);

  Step(110, 1.0 / 50);  // the 2 s celebration
  EXPECT_EQ(customer->State, CustomerStateEnum::E_ReadyWalkOut);
  EXPECT_FALSE(customer->CanNotRefreshEmotion);
  customer->ProvideFood(1, 0, false);  // a late food is ignored
  EXPECT_THAT(bus.Take(), IsEmpty());
}

TEST_F(CustomerTest, ServingOneSlotOfALinkedPairServesItsPartnerToo) {
  // The last two arguments link slots 1 and 2, which hold foods 2 and 3. Slot 0 stays on its own.
  auto customer = std::make_unique<Customer>(0, level.get(), Entry(0, {1, 2, 3}, 1, 2));
  Seat(*customer, 0.5f);
  customer->OrderController->AssignSlot(1);
  customer->OrderController->AssignSlot(2);
  // Slot 2 is served along with slot 1, and its food 3 sends its own events. The order stays open
  // because slot 0 is not assigned.
  customer->ProvideFood(2, 1, false);
  EXPECT_THAT(bus.Take(), ElementsAre("Robot_ProvideFood 2", "ProvideFood 2", "Robot_ProvideFood 3", "ProvideFood 3"));
  EXPECT_TRUE(customer->OrderController->FoodsMap[2].Item3);
  EXPECT_FALSE(customer->OrderController->FoodsMap[0].Item3);

  customer->OrderController->AssignSlot(0);
  customer->ProvideFood(1, 0, false);  // not linked: only itself
  EXPECT_THAT(bus.Take(), ElementsAre("Robot_ProvideFood 1", "ProvideFood 1", "OrderFinish"));
}

TEST_F(CustomerTest, TheComboEffectIndexRepeatsEveryFourAndIsNeverNegative) {
  struct Case {
    int count;
    int index;
  };
  // The index is the count minus 3, wrapped to 0 to 3: 8 gives 5 and so 1. Below 3 the difference
  // is negative, and the C++ remainder of -9 by 4 is -1; the result for -6 must be 3, or the
  // lookup would start before the table.
  for (Case c : {Case{3, 0}, Case{4, 1}, Case{5, 2}, Case{6, 3}, Case{7, 0}, Case{8, 1}, Case{2, 3}, Case{1, 2},
                 Case{0, 1}, Case{-1, 0}, Case{-6, 3}}) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(Customer::ComboEffectIndex(c.count), c.index);
  }
  // The index 0 of a combo of 7 picks the first prefab again, the same as for a combo of 3.
  EXPECT_EQ(Customer::ComboPrefabs[Customer::ComboEffectIndex(7)], GamePrefabEnum::Combo3);
  EXPECT_EQ(Customer::SpecialComboPrefabs[Customer::ComboEffectIndex(8)], GamePrefabEnum::SpecialCombo2);
}

TEST_F(CustomerTest, LeavingMoodDependsOnTheLastStageShownAndTheAssignedOrder) {
  struct Case {
    PatienceStageEnum stage;
    const char* assigned;
    const char* unassigned;
  };
  // Having the whole order assigned lifts an upset or angry customer to "normal", but no further;
  // "happy" comes only from the happy stage.
  for (Case c : {Case{PatienceStageEnum::E_Happy, "happy", "happy"}, Case{PatienceStageEnum::E_Normal, "normal", "normal"},
                 Case{PatienceStageEnum::E_Upset, "normal", "upset"}, Case{PatienceStageEnum::E_Angry, "normal", "angry"},
                 Case{PatienceStageEnum::E_None, "normal", "normal"}}) {
    SCOPED_TRACE(static_cast<int>(c.stage));
    EXPECT_EQ(Customer::LeavingEmotion(c.stage, true), c.assigned);
    EXPECT_EQ(Customer::LeavingEmotion(c.stage, false), c.unassigned);
  }
  // While waiting, the happy stage still shows "normal"; on leaving, the same stage gives "happy".
  EXPECT_EQ(Customer::WaitingEmotion(PatienceStageEnum::E_Happy), "normal");
}

TEST_F(CustomerTest, APausedCustomerDoesNothingAtAll) {
  auto customer = Waiting({1}, 0.0f);
  // With patience at 0, even a short tick would send the customer away. That 5 s change nothing
  // shows that the pause stops the whole tick and not just the drain.
  customer->PausePatience();
  customer->Tick(5.0f);
  EXPECT_EQ(customer->State, CustomerStateEnum::E_WaitFinishing);
  EXPECT_EQ(customer->PatientTime, 0);
  customer->ResumePatience();
  customer->Tick(0.1f);
  EXPECT_EQ(customer->State, CustomerStateEnum::E_ReadyWalkOut);
}

}  // namespace
}  // namespace Corvane::testing_customers
