// Serving through the desk with the real customer manager and customers at
// the desk's seats: the food flies to the least patient customer whose order
// needs it, the slot is held while it flies, every flight lands exactly once
// (also when its copy, its customer or the level goes first), a refused tap
// followed quickly by another throws the food, and the idle hint's search.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SeatedDeskTest.h"
#include "analytics/GameBIManager.h"
#include "config/MapConfig.h"
#include "engine/Singleton.h"
#include "engine/tween/Tween.h"
#include "level/customers/Customer.h"
#include "level/customers/CustomerManager.h"
#include "level/customers/OrderFrameController.h"
#include "level/pool/GameItemPool.h"

namespace desktest {
namespace {

// 101 raw patty, 102 patty (an order food), 201 cola (an order food).
constexpr const char* kServingTables = R"("food": [
  {"Id": 101, "Type": "a", "OrderPrefab": "order_patty"},
  {"Id": 102, "Type": "bf", "Servable": 1, "OrderPrefab": "order_patty"},
  {"Id": 201, "Type": "f", "Servable": 1, "OrderPrefab": "order_cola"}
], "formula": [
  {"Id": 1, "OutPut": 102, "Ingredients": [101]},
  {"Id": 11, "OutPut": 201}
], "trayareaconfigs": [], "dishareaconfigs": [], "cookareaconfigs": [
  {"Id": 2, "AreaId": 12, "SupplyMaterial": 101, "AutoStart": 1, "HungNode": "Pan",
   "PhaseFormulaId1": 1, "PhaseTime1": [2, 2, 2], "MachineType": 2, "IsDirectServeToCustomer": true},
  {"Id": 3, "AreaId": 11, "SupplyMaterial": 201, "HungNode": "Cola", "PhaseFormulaId1": 11, "PhaseTime1": [2, 2, 2]}
])";

class DeskServingTest : public SeatedDeskTest {
 protected:
  void SetUp() override {
    SeatedDeskTest::SetUp();
    AddPart("Pan", 100, 100);
    AddPart("Cola", 200, 100);
    MakeLevel(kServingTables);
    // Two pooled flying copies of the patty.
    auto& pool = Manager<GameItemPool>::Instance()->FlyFoodCloneMap["order_patty"];
    for (int i = 0; i < 2; ++i) {
      auto* copy = engine::GameObject::Create("order_patty(Clone)", deskGo->transform()->Find("FlyFoodRoot")->gameObject());
      copy->SetActive(false);
      copies.push_back(copy);
      pool.push_back(copy);
    }
    StartSeatedDesk();
  }
  static bool Served(Customer* c, size_t slot) { return c->OrderController->FoodsMap.at(slot).Item3; }
  // The pan holds a done patty.
  void CookPatty() {
    ASSERT_TRUE(desk->AddAndShowRawFood(101));
    Step(22, 0.1);
    ASSERT_EQ(Cook(0)->PhaseIndex, 1);
  }
  void Launch() {
    CookPatty();
    ASSERT_TRUE(desk->ProvideFoodToCustomer(102, Cook(0)));
    ASSERT_TRUE(desk->IfHasFoodFlying());
  }
  std::vector<engine::Ref<engine::GameObject>> copies;
};

TEST_F(DeskServingTest, TheFoodFliesToTheLeastPatientCustomerAndTheNextToTheOther) {
  Customer* calm = Seat(1, 0.7f, {102});
  Customer* hurried = Seat(2, 0.3f, {102});
  CookPatty();
  Tap(100, 100);  // the pan's tap serves
  EXPECT_TRUE(Cook(0)->IsIdle());
  EXPECT_EQ(hurried->OrderController->GetDoneFoods(), std::vector<int>{102});  // reserved while it flies
  EXPECT_FALSE(Served(hurried, 0));

  // A second patty while the first flies: that slot is held, so the other customer gets it.
  CookPatty();
  Tap(100, 100);
  EXPECT_EQ(calm->OrderController->GetDoneFoods(), std::vector<int>{102});
  EXPECT_TRUE(desk->IfHasFoodFlying());
  Step(4, 0.1);
  EXPECT_FALSE(desk->IfHasFoodFlying());
  EXPECT_TRUE(Served(hurried, 0));
  EXPECT_TRUE(Served(calm, 0));
  EXPECT_EQ(desk->FlyFoodCounter.Item1, 2);
  EXPECT_EQ(desk->FlyFoodCounter.Item2, 2);
}

TEST_F(DeskServingTest, AFoodNobodyWantsStaysAndTwoQuickServesFillBothSlotsOfOneOrder) {
  Customer* twice = Seat(3, 0.5f, {102, 102});
  EXPECT_FALSE(desk->Precheck_ProvideFoodToCustomer(201, Cook(1)));
  EXPECT_FALSE(desk->ProvideFoodToCustomer(201, Cook(1)));
  EXPECT_FALSE(desk->IfHasFoodFlying());
  Launch();
  Launch();
  EXPECT_FALSE(desk->Precheck_ProvideFoodToCustomer(102, Cook(0)));  // both slots held
  Step(4, 0.1);
  EXPECT_TRUE(Served(twice, 0));
  EXPECT_TRUE(Served(twice, 1));
}

// What may go wrong while a food flies; each time the flight lands exactly
// once and the level can end.
class DeskLostFlightTest;
struct LostFlightCase {
  const char* name;
  void (*spoil)(DeskLostFlightTest&, Customer*);
  bool served;
};

class DeskLostFlightTest : public DeskServingTest, public ::testing::WithParamInterface<LostFlightCase> {
 public:
  static void DestroyCopies(DeskLostFlightTest& t, Customer*) {
    ASSERT_TRUE(t.copies[0]->ActiveSelf());  // the first copy flies
    for (auto& copy : t.copies) engine::DestroyImmediate(copy.Get());
  }
  static void Restart(DeskLostFlightTest& t, Customer*) { t.desk->ResetByGame(); }
  static void BindAgain(DeskLostFlightTest& t, Customer*) { t.desk->Init(t.level.get()); }
  static void CustomerLeaves(DeskLostFlightTest& t, Customer* c) {
    // What a leaving customer leaves behind: its bubble hidden and free.
    c->OrderController->Customer = nullptr;
    c->OrderController->gameObject()->SetActive(false);
    auto& list = t.manager.CustomerBornList;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
  }
  static void CustomerStopsWaiting(DeskLostFlightTest&, Customer* c) { c->State = CustomerStateEnum::E_WalkOuting; }
  static void MoveKilled(DeskLostFlightTest& t, Customer*) { engine::Tweens::KillFor(t.desk->gameObject(), false); }
};

TEST_P(DeskLostFlightTest, TheFlightLandsOnceAndNothingBreaks) {
  ASSERT_EQ(copies.size(), 2u);
  const LostFlightCase& c = GetParam();
  Customer* customer = Seat(1, 0.5f, {102});
  Launch();
  c.spoil(*this, customer);
  Step(4, 0.1);
  EXPECT_FALSE(desk->IfHasFoodFlying());
  EXPECT_EQ(desk->FlyFoodCounter.Item1, desk->FlyFoodCounter.Item2);
  if (c.served) {
    ASSERT_NE(customer->OrderController, nullptr);
    EXPECT_TRUE(Served(customer, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spoilers, DeskLostFlightTest,
    ::testing::Values(LostFlightCase{"CopyDestroyed", &DeskLostFlightTest::DestroyCopies, true},
                      LostFlightCase{"LevelRestarted", &DeskLostFlightTest::Restart, true},
                      LostFlightCase{"DeskBoundAgain", &DeskLostFlightTest::BindAgain, false},
                      LostFlightCase{"CustomerLeft", &DeskLostFlightTest::CustomerLeaves, false},
                      LostFlightCase{"CustomerStoppedWaiting", &DeskLostFlightTest::CustomerStopsWaiting, false},
                      LostFlightCase{"MoveKilled", &DeskLostFlightTest::MoveKilled, true}),
    [](const ::testing::TestParamInfo<LostFlightCase>& info) { return std::string(info.param.name); });

TEST_F(DeskServingTest, ARefusedTapThenAnotherWithinTheWindowThrowsTheFood) {
  CookPatty();  // nobody waits for the patty: the pan refuses a single tap
  auto& info = Manager<GameBIManager>::Instance()->LevelInfo;
  const int thrown = info.food_throw();
  Tap(100, 100);
  EXPECT_EQ(Cook(0)->PhaseIndex, 1);
  EXPECT_EQ(desk->LastClickArea, "Pan");
  Step(1, 0.2);
  Tap(100, 100);
  EXPECT_TRUE(Cook(0)->IsIdle());
  EXPECT_EQ(info.food_throw(), thrown + 1);
  EXPECT_TRUE(desk->LastClickArea.empty());
}

TEST_F(DeskServingTest, TheIdleHintServesTheLeastPatientWaitingCustomerFirst) {
  Customer* calm = Seat(1, 0.6f, {201});
  Customer* hurried = Seat(2, 0.2f, {201});
  BaseComponent* part = nullptr;
  Customer* hinted = nullptr;
  // The idle cola machine starts on a tap: the hint points there, for the
  // least patient customer, and names no part (an order food in a device).
  ASSERT_TRUE(Cook(1)->Precheck_OnBtnClick());
  EXPECT_EQ(desk->GetCanProduceFoodToCustomer(&part, &hinted), Cook(1)->transform());
  EXPECT_EQ(hinted, hurried);
  EXPECT_EQ(part, nullptr);

  hurried->State = CustomerStateEnum::E_WalkOuting;
  EXPECT_EQ(desk->GetCanProduceFoodToCustomer(&part, &hinted), Cook(1)->transform());
  EXPECT_EQ(hinted, calm);

  // Nobody waiting: no hit, and the hint fields stay as they were.
  calm->State = CustomerStateEnum::E_WalkOuting;
  EXPECT_EQ(desk->GetCanProduceFoodToCustomer(&part, &hinted), nullptr);
  EXPECT_EQ(hinted, calm);
}

}  // namespace
}  // namespace desktest
