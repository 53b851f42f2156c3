// The cooking device: phases, turning over, burning, the boosts, taps and
// double taps, hand-off through the desk, pause, and missing data. Time comes
// from the engine's frame step; the desk is ticked by a driver behaviour.
#include <gtest/gtest.h>

#include <string>

#include "DeskTestSupport.h"
#include "analytics/GameBIManager.h"
#include "engine/Log.h"

namespace desktest {
namespace {

// Listens for the level's end on the level bus.
class EndListener : public engine::Behaviour {
 public:
  void OnGameEnd() { ++ends; }
  int ends = 0;
};

// Foods: 101 raw patty, 102 patty, 201 cola, 301 bun, 302 sauce, 303 burger.
constexpr const char* kFoods = R"("food": [
  {"Id": 101, "Type": "a", "OrderPrefab": "order_patty"},
  {"Id": 102, "Type": "bf", "Servable": 1, "OrderPrefab": "order_patty"},
  {"Id": 201, "Type": "f", "Servable": 1, "OrderPrefab": "order_cola"},
  {"Id": 301, "Type": "ab"}, {"Id": 302, "Type": "ab"}, {"Id": 304, "Type": "ab"},
  {"Id": 303, "Type": "f", "Servable": 1},
  {"Id": 401, "Type": "a", "UnlockLevel": 99999}
], "formula": [
  {"Id": 1, "OutPut": 102, "Ingredients": [101]},
  {"Id": 2, "OutPut": 102, "Ingredients": [101]},
  {"Id": 3, "OutPut": 102, "Ingredients": [101]},
  {"Id": 11, "OutPut": 201},
  {"Id": 21, "OutPut": 303, "Ingredients": [301, 302, 304]},
  {"Id": 41, "OutPut": 401, "Ingredients": [401]}
], "trayareaconfigs": [], "dishareaconfigs": [])";

// A grill that must turn its food: P0 5 s, second side 3 s, burns 4 s after waiting.
constexpr const char* kGrill = R"({"Id": 1, "AreaId": 10, "SupplyMaterial": 101, "AutoStart": 1, "HungNode": "Grill",
  "PhaseFormulaId1": 1, "PhaseTime1": [5, 5, 5], "PhaseFormulaId2": 2, "PhaseTime2": [3, 3, 3],
  "PhaseFormulaId3": 3, "PhaseTime3": [4, 4, 4]})";
// A pan that serves straight to customers: cooks 2 s, the done food stays.
constexpr const char* kPan = R"({"Id": 2, "AreaId": 12, "SupplyMaterial": 101, "AutoStart": 1, "HungNode": "Pan",
  "PhaseFormulaId1": 1, "PhaseTime1": [2, 2, 2], "MachineType": 2, "IsDirectServeToCustomer": true})";
// A cola machine that starts on a tap and serves from itself.
constexpr const char* kCola = R"({"Id": 3, "AreaId": 11, "SupplyMaterial": 201, "HungNode": "Cola",
  "PhaseFormulaId1": 11, "PhaseTime1": [2, 2, 2]})";
// A burger machine that takes bun, sauce, lettuce in this order.
constexpr const char* kPress = R"({"Id": 4, "AreaId": 13, "SupplyMaterial": 303, "HungNode": "Press",
  "PhaseFormulaId1": 21, "PhaseTime1": [3, 3, 3], "MachineType": 7})";
// A device of a food the level has not unlocked.
constexpr const char* kLocked = R"({"Id": 5, "AreaId": 14, "SupplyMaterial": 401, "AutoStart": 1, "HungNode": "Oven",
  "PhaseFormulaId1": 41, "PhaseTime1": [1, 1, 1]})";

class CookComponentTest : public DeskTest {
 protected:
  // Builds the desk with these cook rows; each device's node and touch area
  // sit at x = 100, 200, ... in row order.
  void Build(const std::vector<std::pair<std::string, const char*>>& devices, int failType = 0) {
    std::string rows;
    float x = 100;
    for (const auto& [node, row] : devices) {
      rows += (rows.empty() ? "" : ",") + std::string(row);
      AddPart(node, x, 100);
      x += 100;
    }
    MakeLevel(std::string(kFoods) + R"(, "cookareaconfigs": [)" + rows + "]", failType);
    StartDesk();
    listener = scene->AddComponent<EndListener>();
    GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameEnd, listener, &EndListener::OnGameEnd);
  }
  // Runs the level for `seconds` in frames of `dt`.
  void Run(double seconds, double dt = 0.1) { Step(static_cast<int>(seconds / dt + 0.5), dt); }

  EndListener* listener = nullptr;
};

TEST_F(CookComponentTest, AGrillCooksWaitsToBeTurnedAndBurnsOnTime) {
  Build({{"Grill", kGrill}}, static_cast<int>(FailedType::Scorch));
  CookComponent* grill = Cook(0);
  EXPECT_EQ(grill->CookType, CookComponentTypeEnum::E_ProcessRawMachine_PlateArea);
  ASSERT_TRUE(desk->AddAndShowRawFood(101));
  EXPECT_EQ(grill->PhaseIndex, 0);
  EXPECT_FALSE(desk->AddAndShowRawFood(101));  // busy: no second device takes it

  Run(4.9);
  EXPECT_TRUE(grill->IsWork());
  EXPECT_FALSE(grill->Precheck_OnBtnClick());
  EXPECT_FALSE(grill->OnBtnClick(false));

  Run(0.3);  // side one done: it waits to be turned
  EXPECT_FALSE(grill->IsWork());
  EXPECT_TRUE(grill->Precheck_OnBtnClick());
  EXPECT_FALSE(grill->IsOverCooked);

  Run(3.5);  // 8.7 s: not yet burnt
  EXPECT_FALSE(grill->IsOverCooked);
  Run(0.5);  // past 9 s
  EXPECT_TRUE(grill->IsOverCooked);
  EXPECT_EQ(level->LevelResult->TriggeredFailedType, GameFailedTypeEnum::E_Burnt);
  EXPECT_EQ(listener->ends, 1);  // no tutorial: the failure ends the level itself
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.food_burn(), 1u);

  // A burnt food refuses taps; only a double tap takes it.
  EXPECT_FALSE(grill->Precheck_OnBtnClick());
  EXPECT_FALSE(grill->OnBtnClick(false));
  EXPECT_TRUE(grill->Precheck_OnDoubleClick());
  Run(10);
  EXPECT_EQ(listener->ends, 1);  // burning again has no effect
}

TEST_F(CookComponentTest, ATurnStartsTheSecondSideFromZeroAndTheDoneFoodBurnsAfterItsWait) {
  Build({{"Grill", kGrill}});
  CookComponent* grill = Cook(0);
  desk->AddAndShowRawFood(101);
  Run(6);
  ASSERT_TRUE(grill->OnBtnClick(false));  // turn over
  EXPECT_TRUE(grill->IsTurnOver());
  Step(1, 0.1);
  EXPECT_EQ(grill->PhaseIndex, 1);
  EXPECT_FLOAT_EQ(grill->timeTick, 0.f);
  EXPECT_TRUE(grill->IsWork());

  Run(3.2);
  EXPECT_EQ(grill->PhaseIndex, 2);  // done, waiting
  EXPECT_FALSE(grill->IsWork());
  EXPECT_FALSE(grill->Precheck_OnDoubleClick());  // a done grill food is not thrown
  Run(3.7);
  EXPECT_FALSE(grill->IsOverCooked);
  Run(0.5);
  EXPECT_TRUE(grill->IsOverCooked);
  // Fail condition Non: the burn fails nothing.
  EXPECT_EQ(level->LevelResult->TriggeredFailedType, GameFailedTypeEnum::E_None);
  EXPECT_EQ(listener->ends, 0);
}

class InstantCookTest : public CookComponentTest, public ::testing::WithParamInterface<double> {};

TEST_P(InstantCookTest, ACookingPhaseEndsWithinSevenFramesWhateverTheFrameTime) {
  Build({{"Grill", kGrill}});
  level->LevelResult->UseInstantBoost = true;
  CookComponent* grill = Cook(0);
  desk->AddAndShowRawFood(101);
  Step(5, GetParam());
  EXPECT_TRUE(grill->IsWork());
  Step(2, GetParam());
  EXPECT_FALSE(grill->IsWork());
  EXPECT_EQ(grill->PhaseIndex, 0);  // waiting to be turned
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, InstantCookTest, ::testing::Values(0.001, 0.1, 0.7));

TEST_F(CookComponentTest, WithTheNoBurnBoostADoneFoodNeverBurnsButCookingStillFinishes) {
  Build({{"Grill", kGrill}, {"Pan", kPan}});
  level->LevelResult->UseSuperCookBoost = true;
  CookComponent* grill = Cook(0);
  CookComponent* pan = Cook(1);
  desk->AddAndShowRawFood(101);
  desk->AddAndShowRawFood(101);
  EXPECT_EQ(pan->PhaseIndex, 0);
  Run(60);
  EXPECT_FALSE(grill->IsOverCooked);  // waited to be turned for a minute
  grill->OnBtnClick(false);
  Run(3.3);
  EXPECT_EQ(grill->PhaseIndex, 2);  // the second side finished
  Run(60);
  EXPECT_FALSE(grill->IsOverCooked);
  EXPECT_FALSE(pan->IsOverCooked);
  EXPECT_EQ(pan->PhaseIndex, 1);
}

TEST_F(CookComponentTest, PauseFreezesCookingAndResumeGoesOn) {
  Build({{"Grill", kGrill}});
  CookComponent* grill = Cook(0);
  desk->AddAndShowRawFood(101);
  Run(2);
  const float before = grill->timeTick;
  desk->Pause();
  EXPECT_TRUE(grill->IsPause);
  Run(30);
  EXPECT_FLOAT_EQ(grill->timeTick, before);
  EXPECT_FALSE(grill->IsOverCooked);
  desk->Resume();
  Run(3.2);
  EXPECT_FALSE(grill->IsWork());
  EXPECT_TRUE(grill->Precheck_OnBtnClick());
}

TEST_F(CookComponentTest, ADoubleTapOnTheDeskThrowsABurntFoodAndWithThrowFailsTheLevel) {
  RecordingGuide guide;
  DeskController::LevelGuide = &guide;
  Build({{"Grill", kGrill}}, static_cast<int>(FailedType::Throw));
  CookComponent* grill = Cook(0);
  desk->AddAndShowRawFood(101);
  Run(9.5);
  ASSERT_TRUE(grill->IsOverCooked);
  EXPECT_TRUE(guide.failures.empty());  // fail condition Throw: a burn alone does not fail

  Tap(100, 100);  // refused as a tap: the first of a double tap
  EXPECT_TRUE(grill->IsOverCooked);
  Tap(100, 100, 0.1);
  EXPECT_TRUE(grill->IsIdle());
  EXPECT_FALSE(grill->IsOverCooked);
  EXPECT_EQ(grill->ClickNumber, 0);
  EXPECT_EQ(level->LevelResult->TriggeredFailedType, GameFailedTypeEnum::E_Drop);
  ASSERT_EQ(guide.failures.size(), 1u);
  EXPECT_EQ(guide.failures[0], (std::array<int, 3>{1, 101, 10}));
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.food_throw(), 1u);
  Run(1);  // the thrown copy's shrink runs out without trouble
}

TEST_F(CookComponentTest, APanServesItsDoneFoodToACustomerThroughTheDesk) {
  Build({{"Pan", kPan}});
  CookComponent* pan = Cook(0);
  EXPECT_EQ(pan->CookType, CookComponentTypeEnum::E_ProcessRawMachine_SelfArea);
  desk->AddAndShowRawFood(101);
  Run(2.2);
  EXPECT_FALSE(pan->Precheck_OnBtnClick());  // nobody waits for it yet
  customers.Want({102});
  ASSERT_TRUE(pan->Precheck_OnBtnClick());
  Tap(100, 100);
  EXPECT_TRUE(pan->IsIdle());  // emptied at once
  EXPECT_TRUE(desk->IfHasFoodFlying());
  EXPECT_TRUE(customers.landed.empty());
  Run(0.3);
  EXPECT_FALSE(desk->IfHasFoodFlying());
  ASSERT_EQ(customers.landed.size(), 1u);
  EXPECT_EQ(customers.landed[0], (std::pair<int, int>{0, 102}));
}

TEST_F(CookComponentTest, ATutorialThatForbidsTheFoodOnTheAreaKeepsItOnThePan) {
  RecordingGuide guide;
  guide.allowServe = false;
  DeskController::LevelGuide = &guide;
  Build({{"Pan", kPan}});
  CookComponent* pan = Cook(0);
  desk->AddAndShowRawFood(101);
  Run(2.2);
  customers.Want({102});
  EXPECT_FALSE(pan->Precheck_OnBtnClick());
  EXPECT_FALSE(pan->OnBtnClick(false));
  EXPECT_EQ(pan->PhaseIndex, 1);
  EXPECT_FALSE(customers.reserved[0]);
  guide.allowServe = true;
  EXPECT_TRUE(pan->OnBtnClick(false));
  EXPECT_TRUE(customers.reserved[0]);
}

TEST_F(CookComponentTest, ADoneFoodOfAServingPanMayBeThrownAndFailsALevelWithThrow) {
  Build({{"Pan", kPan}}, static_cast<int>(FailedType::All));
  CookComponent* pan = Cook(0);
  desk->AddAndShowRawFood(101);
  Run(2.2);
  ASSERT_TRUE(pan->Precheck_OnDoubleClick());
  EXPECT_TRUE(pan->OnDoubleClick(false));
  EXPECT_TRUE(pan->IsIdle());
  EXPECT_EQ(level->LevelResult->TriggeredFailedType, GameFailedTypeEnum::E_Drop);
  EXPECT_EQ(listener->ends, 1);
}

TEST_F(CookComponentTest, AColaMachineStartsOnATapAndServesFromItself) {
  Build({{"Cola", kCola}});
  CookComponent* cola = Cook(0);
  EXPECT_EQ(cola->CookType, CookComponentTypeEnum::E_NoInputMachine_SelfArea);
  EXPECT_TRUE(cola->Precheck_OnBtnClick());
  Tap(100, 100);
  EXPECT_EQ(cola->PhaseIndex, 0);
  EXPECT_FALSE(cola->Precheck_OnBtnClick());  // working
  Run(2.2);
  EXPECT_EQ(cola->PhaseIndex, 1);
  Run(30);
  EXPECT_FALSE(cola->IsOverCooked);  // only raw-processing devices burn
  customers.Want({201});
  Tap(100, 100);
  EXPECT_TRUE(cola->IsIdle());
  Run(0.3);
  EXPECT_EQ(customers.landed.size(), 1u);
}

TEST_F(CookComponentTest, AnOrderedInputMachineTakesItsIngredientsStrictlyInOrder) {
  Build({{"Press", kPress}});
  CookComponent* press = Cook(0);
  ASSERT_EQ(press->InputOrderList.size(), 3u);
  EXPECT_FALSE(desk->AddKeepInputOrderFood(302));  // sauce before the first bun
  EXPECT_FALSE(desk->AddKeepInputOrderFood(999));  // not an ingredient
  EXPECT_TRUE(desk->AddKeepInputOrderFood(301));   // slot 0
  EXPECT_FALSE(desk->AddKeepInputOrderFood(301));  // filled
  EXPECT_FALSE(desk->AddKeepInputOrderFood(304));  // the lettuce waits for the sauce
  EXPECT_TRUE(desk->AddKeepInputOrderFood(302));
  EXPECT_TRUE(press->IsIdle());
  EXPECT_EQ(press->InputOrderList, (std::vector<int>{301, 302, 0}));
  EXPECT_TRUE(desk->AddKeepInputOrderFood(304));  // the last slot starts the run
  EXPECT_EQ(press->PhaseIndex, 0);
  EXPECT_EQ(press->InputOrderList, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(desk->AddKeepInputOrderFood(301));  // busy
  Run(3.2);
  EXPECT_TRUE(press->IsIdle());  // the run's output went on (no spot took it) and the machine reset
}

TEST_F(CookComponentTest, ALockedDeviceIsHiddenNeverStartsAndAnswersFalse) {
  Build({{"Oven", kLocked}});
  CookComponent* oven = Cook(0);
  EXPECT_FALSE(oven->IsUnlock);
  EXPECT_FALSE(oven->gameObject()->ActiveSelf());
  EXPECT_EQ(desk->ResponseMap.count("Oven"), 0u);
  EXPECT_FALSE(desk->AddAndShowRawFood(401));
  EXPECT_FALSE(oven->Precheck_OnBtnClick());
  EXPECT_FALSE(oven->OnBtnClick(true));
  EXPECT_FALSE(oven->Precheck_OnDoubleClick());
  EXPECT_FALSE(oven->OnDoubleClick(true));
  Run(5);
  EXPECT_TRUE(oven->IsIdle());
}

std::string GrillRow(int area, const std::string& node) {
  std::string row = kGrill;
  const std::string areaKey = "\"AreaId\": 10", nodeKey = "\"Grill\"";
  row.replace(row.find(areaKey), areaKey.size(), "\"AreaId\": " + std::to_string(area));
  row.replace(row.find(nodeKey), nodeKey.size(), "\"" + node + "\"");
  return row;
}

TEST_F(CookComponentTest, ResurrectionRestartsWaitingTimersStaggeredAndKeepsBurntFoodBurnt) {
  const std::string a = GrillRow(10, "GrillA"), b = GrillRow(20, "GrillB"), c = GrillRow(30, "GrillC");
  Build({{"GrillA", a.c_str()}, {"GrillB", b.c_str()}, {"GrillC", c.c_str()}}, static_cast<int>(FailedType::Scorch));
  ASSERT_EQ(desk->CookComponents.size(), 3u);
  desk->AddAndShowRawFood(101);  // A: will burn
  Run(1);
  desk->AddAndShowRawFood(101);  // B: waits to be turned
  Run(8.5);
  desk->AddAndShowRawFood(101);  // C: still cooking
  Run(0.2);
  ASSERT_TRUE(Cook(0)->IsOverCooked);
  ASSERT_FALSE(Cook(1)->IsOverCooked);
  ASSERT_TRUE(Cook(2)->IsWork());
  const float cooking = Cook(2)->timeTick;

  desk->ResetBurntCookComponentByBoost();
  EXPECT_TRUE(Cook(0)->IsOverCooked);
  EXPECT_FLOAT_EQ(Cook(0)->timeTick, 0.f);
  EXPECT_FLOAT_EQ(Cook(1)->timeTick, 0.05f);  // position 1: its wait starts almost afresh
  EXPECT_FLOAT_EQ(Cook(2)->timeTick, cooking);  // working devices keep their time
  EXPECT_EQ(listener->ends, 1);
}

TEST_F(CookComponentTest, ResurrectionResetsNothingUnlessTheLevelFailsOnBurns) {
  Build({{"Grill", kGrill}}, static_cast<int>(FailedType::Angry));
  desk->AddAndShowRawFood(101);
  Run(7);
  const float waited = Cook(0)->timeTick;
  desk->ResetBurntCookComponentByBoost();
  EXPECT_FLOAT_EQ(Cook(0)->timeTick, waited);
}

TEST_F(CookComponentTest, BuyingTheNoBurnBoostMidLevelKeepsTheRunAndABurntFoodFailsOnce) {
  const std::string a = GrillRow(10, "GrillA"), b = GrillRow(20, "GrillB");
  Build({{"GrillA", a.c_str()}, {"GrillB", b.c_str()}}, static_cast<int>(FailedType::All));
  desk->AddAndShowRawFood(101);
  Run(9.5);
  desk->AddAndShowRawFood(101);
  Run(2);
  ASSERT_TRUE(Cook(0)->IsOverCooked);
  ASSERT_EQ(listener->ends, 1);
  const float cooking = Cook(1)->timeTick;

  level->LevelResult->UseSuperCookBoost = true;
  desk->SwitchToSuperCookHalfway();
  EXPECT_TRUE(Cook(0)->IsOverCooked);
  EXPECT_EQ(Cook(1)->PhaseIndex, 0);
  EXPECT_FLOAT_EQ(Cook(1)->timeTick, cooking);
  EXPECT_EQ(listener->ends, 1);
  Run(3.2);
  EXPECT_TRUE(Cook(1)->Precheck_OnBtnClick());  // the run went on to its turn
  Run(30);
  EXPECT_FALSE(Cook(1)->IsOverCooked);
  EXPECT_EQ(listener->ends, 1);
}

TEST_F(CookComponentTest, MissingRowsNodesAndFormulasAreLoggedNotFatal) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  Build({{"Grill", R"({"Id": 1, "AreaId": 10, "SupplyMaterial": 101, "AutoStart": 1, "HungNode": "Grill",
             "PhaseFormulaId1": 77, "PhaseTime1": [5, 5, 5]})"},
         {"Ghost", R"({"Id": 2, "AreaId": 20, "SupplyMaterial": 101, "HungNode": "NoSuchNode",
             "PhaseFormulaId1": 1, "PhaseTime1": [5]})"},
         {"Short", R"({"Id": 3, "AreaId": 30, "SupplyMaterial": 101, "AutoStart": 1, "HungNode": "Short",
             "PhaseFormulaId1": 1, "PhaseTime1": []})"},
         {"Odd", R"({"Id": 4, "AreaId": 40, "SupplyMaterial": 999, "HungNode": "Odd", "MachineType": 12,
             "PhaseFormulaId1": 1, "PhaseTime1": [1]})"}});
  ASSERT_EQ(desk->CookComponents.size(), 3u);  // the row without a node has no device
  EXPECT_TRUE(log->Contains("formula 77"));
  EXPECT_TRUE(log->Contains("time at level"));
  // Without their first phase the devices take no raw food; taps and frames stay harmless.
  EXPECT_FALSE(desk->AddAndShowRawFood(101));
  for (int i = 0; i < 3; ++i) {
    Cook(static_cast<size_t>(i))->OnBtnClick(false);
    Run(1);
    Cook(static_cast<size_t>(i))->OnBtnClick(false);
    Cook(static_cast<size_t>(i))->OnDoubleClick(false);
  }
  Run(5);
}

}  // namespace
}  // namespace desktest
