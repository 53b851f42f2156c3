// The spots and plates on a real desk, tapped through its touch areas and
// driven by the engine's frame step: endless spots build a dish on a plate in
// priority order and the plate serves it; a limited spot is restocked and its
// item goes onto a plate; an order food is served from its spot; a quick
// second tap on a dish nobody wants throws it away.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DeskPartFixture.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider2D.h"
#include "level/core/LevelResult.h"
#include "level/customers/Customer.h"
#include "level/desk/CookComponent.h"
#include "level/desk/DeskController.h"
#include "level/desk/FoodComponent.h"
#include "level/desk/PlateComponent.h"
#include "support/game/QuietCustomers.h"

namespace plate_test {
namespace {

using Corvane::DeskController;
using Corvane::FoodComponent;
using Corvane::PlateComponent;

// Ticks the desk every frame, as the level driver does.
class DeskDriver : public engine::Behaviour {
 public:
  // Stays null until StartDesk assigns it, which happens after Init. The guard in Update lets
  // frames pass before that without ticking a half-built desk.
  DeskController* desk = nullptr;
  void Update() override {
    if (desk) desk->Tick(engine::Time::DeltaTime());
  }
};

// One waiting customer whose order is `wanted`; records the foods that land.
class WaitingCustomer : public testsupport::QuietCustomers {
 public:
  int CreatedCustomerCount() const override { return 1; }
  // Returns the first order of this food that is not yet reserved, so two orders of one food are
  // handed out in turn: with wanted {30, 30} the match names slot 0, and slot 1 once slot 0 is
  // reserved. A food without a free order gives a default match.
  Corvane::FoodOrderMatch GetMatchOrderByFoodId(int foodId) override {
    for (size_t i = 0; i < wanted.size(); ++i)
      if (wanted[i] == foodId && !reserved[i]) return {customer, static_cast<int>(i), slot};
    return {};
  }
  // A reserved order stops matching while its food is still in the air, so a second dish cannot
  // claim it. An index outside wanted makes at() throw instead of writing past the end.
  void ReserveOrderSlot(const Corvane::FoodOrderMatch& match) override { reserved.at(size_t(match.slot)) = true; }
  void ProvideFoodToMatch(const Corvane::FoodOrderMatch&, int foodId) override { landed.push_back(foodId); }

  // The flags are sized from wanted after the move, since foods may be empty by then. Calling this
  // again drops earlier reservations but keeps what is in landed.
  void Want(std::vector<int> foods) {
    wanted = std::move(foods);
    reserved.assign(wanted.size(), false);
  }
  std::vector<int> wanted;
  std::vector<bool> reserved;
  std::vector<int> landed;
  Corvane::Customer* customer = nullptr;
  engine::Transform* slot = nullptr;
};

class DeskFlowTest : public DeskPartTest {
 protected:
  // The base SetUp has to run first because it creates desk and level. The level gets plain
  // pointers to customers and guest, which stay owned by this fixture; the base TearDown drops the
  // level before these members are destroyed.
  void SetUp() override {
    DeskPartTest::SetUp();
    areas = Node("ResponseArea", desk);
    for (const char* name : {"Dustbin", "FlyFoodRoot", "FlyCoinRoot", "NPC"}) Node(name, desk);
    customers.customer = guest.get();
    customers.slot = Node("OrderSlot", desk->Parent())->transform();
    customers.slot->SetPosition({500, 900, 0});
    level->CustomerMgr = &customers;
  }

  // A touch area named like the part, at the part's place.
  void Area(engine::GameObject* part, float x, float y) {
    // Part and area are placed separately because they sit in different branches of the tree; the
    // shared name ties them together. A nested part such as Bar/Drink still gets an area named
    // just Drink, directly under ResponseArea.
    part->transform()->SetPosition({x, y, 0});
    engine::GameObject* area = Node(part->Name(), areas);
    area->transform()->SetPosition({x, y, 0});
    area->AddComponent<engine::BoxCollider2D>()->size = {40, 40};
  }

  // Call this after all parts and areas of the test are built, since Init sets the desk up from
  // the nodes it finds. The driver is added last so that no Tick reaches the desk before Init, and
  // the closing Step runs one frame before the first tap.
  void StartDesk() {
    deskCtr = desk->AddComponent<DeskController>();
    level->DeskCtr = deskCtr;
    deskCtr->Init(level.get());
    desk->Parent()->AddComponent<DeskDriver>()->desk = deskCtr;
    Step();
  }

  // A tap at a point (no camera: screen and world coincide), read by the next frame.
  void Tap(engine::Vector2 at) {
    // The frame is just 0.02 s long, so two calls in a row count as a quick double tap. Tests that
    // need separate taps put a Step between them.
    engine::Input::InjectTap(at);
    Step(1, 0.02);
  }

  // A device node: its view set "Normal" with "Level0" holding the output's "AnchorNode".
  engine::GameObject* MakeDeviceNode(const std::string& name) {
    engine::GameObject* device = Node(name, desk);
    engine::GameObject* level0 = Node("Level0", Node("Normal", device));
    Node("fries", Node("AnchorNode", level0));
    return device;
  }

  // Accepts a path such as "Bar/Drink". The node builders attach no desk components, so a non-null
  // result after StartDesk also shows that the desk recognised the node and equipped it.
  template <class T>
  T* Part(const std::string& name) {
    engine::GameObject* node = desk->Find(name);
    return node ? node->GetComponent<T>() : nullptr;
  }

  engine::GameObject* areas = nullptr;
  DeskController* deskCtr = nullptr;
  WaitingCustomer customers;
  std::unique_ptr<Corvane::Customer> guest =
      std::make_unique<Corvane::Customer>(0, nullptr, Corvane::Config::TimelineCustomerInfo{});
};

// The points are 100 apart while an area is 40 wide, so a tap on one point cannot hit a
// neighbour's area. Devices stand at x = 800, beyond the last point.
constexpr engine::Vector2 kPlateAt{100, 100}, kBunAt{200, 100}, kPattyAt{300, 100}, kCheeseAt{400, 100},
    kFriesAt{500, 100}, kDrinkAt{600, 100}, kSaladAt{700, 100};

// The formulas give bun, patty and cheese the priorities 3, 2 and 1. Bun alone makes dish 11,
// which Plate1's row lists as a supply; adding patty makes 12, and cheese then makes 13. No
// formula makes a dish of cheese alone, so the first cheese tap does nothing.
TEST_F(DeskFlowTest, EndlessSpotsBuildADishInPriorityOrderAndThePlateServesIt) {
  Area(MakePlateNode("Plate1", desk), kPlateAt.x, kPlateAt.y);
  Area(MakeSpotNode("BunBox", desk), kBunAt.x, kBunAt.y);
  Area(MakeSpotNode("PattyBox", desk), kPattyAt.x, kPattyAt.y);
  Area(MakeSpotNode("CheeseBox", desk), kCheeseAt.x, kCheeseAt.y);
  StartDesk();
  auto* plate = Part<PlateComponent>("Plate1");
  auto* bun = Part<FoodComponent>("BunBox");
  ASSERT_NE(plate, nullptr);
  ASSERT_NE(bun, nullptr);
  EXPECT_EQ(bun->FoodType, Corvane::FoodComponentTypeEnum::E_ChildFood);
  customers.Want({kBunPattyCheese});
  EXPECT_TRUE(deskCtr->CanAddChildFoodToPlate(kBun)) << "the empty plate starts a dish with the bun";
  EXPECT_FALSE(deskCtr->CanAddChildFoodToPlate(kCheese)) << "cheese starts no dish";

  Tap(kCheeseAt);
  EXPECT_EQ(plate->CurrentFoodId, 0) << "cheese starts no dish";
  Tap(kBunAt);
  EXPECT_EQ(plate->CurrentFoodId, kBunDish);
  EXPECT_FALSE(deskCtr->CanAddChildFoodToPlate(kBun)) << "the only plate holds a dish now";
  EXPECT_TRUE(bun->IsStocked()) << "an endless spot never empties";
  ASSERT_FALSE(guide.idle.empty());
  EXPECT_EQ(guide.idle.back(),
            std::make_tuple(static_cast<Corvane::BaseComponent*>(bun), static_cast<Corvane::BaseComponent*>(plate), 1))
      << "the idle hint moves from the spot to the plate that took its food";
  Step(30);
  // Cheese is part of dish 13, but with bun alone on the plate the patty (priority 2) is still
  // missing and must come before cheese (priority 1). The tap is refused and the dish stays 11.
  Tap(kCheeseAt);
  EXPECT_EQ(plate->CurrentFoodId, kBunDish) << "the patty's priority is greater";
  Step(30);
  Tap(kPattyAt);
  Step(30);
  Tap(kCheeseAt);
  EXPECT_EQ(plate->CurrentFoodId, kBunPattyCheese);
  EXPECT_TRUE(plate->Precheck_OnBtnClick()) << "the waiting customer wants this dish";

  Step(30);
  Tap(kPlateAt);
  // Emptying the plate and delivering the food are two events: the plate is free in the frame of
  // the tap, while landed fills only when the flight ends. The exact one-element list further down
  // also rules out a double delivery.
  EXPECT_EQ(plate->CurrentFoodId, 0) << "the served dish leaves the plate at once";
  EXPECT_TRUE(customers.landed.empty()) << "it is still flying";
  Step(30);
  EXPECT_EQ(customers.landed, (std::vector<int>{kBunPattyCheese}));
}

// Fries (20) have type "bc": "b" and a formula that outputs them make the spot a production spot,
// and "c" lets the item go onto a plate. Formula 21 turns the single ingredient 20 into dish 21,
// which Plate1 supplies.
TEST_F(DeskFlowTest, ARestockedItemGoesOntoAPlateAndLeavesItsSpotEmpty) {
  Area(MakePlateNode("Plate1", desk), kPlateAt.x, kPlateAt.y);
  Area(MakeSpotNode("Fries", desk), kFriesAt.x, kFriesAt.y);
  StartDesk();
  auto* plate = Part<PlateComponent>("Plate1");
  auto* fries = Part<FoodComponent>("Fries");
  ASSERT_NE(fries, nullptr);
  EXPECT_TRUE(deskCtr->CheckIfHasLimitFoodArea(kFries));
  EXPECT_TRUE(deskCtr->IsLackLimitFood(kFries));

  Tap(kFriesAt);
  EXPECT_EQ(plate->CurrentFoodId, 0) << "an empty limited spot gives nothing";
  FoodComponent* restocked = nullptr;
  // With no device given there is nothing to fly from, so the spot is stocked when the call
  // returns. The callback reports which spot took the item.
  ASSERT_TRUE(deskCtr->AddAndShowLimitFood(nullptr, kFries, 1, [&](FoodComponent* s) { restocked = s; }));
  EXPECT_EQ(restocked, fries);
  EXPECT_TRUE(fries->IsStocked());
  EXPECT_FALSE(deskCtr->IsLackLimitFood(kFries));
  EXPECT_FALSE(deskCtr->AddAndShowLimitFood(nullptr, kFries, 1)) << "the only spot is full";

  Step(30);
  Tap(kFriesAt);
  EXPECT_EQ(plate->CurrentFoodId, 21) << "the fries dish";
  EXPECT_FALSE(fries->IsStocked()) << "the item left its spot";
  EXPECT_TRUE(deskCtr->IsLackLimitFood(kFries));
}

// The fryer's formula 91 lists no ingredients and its row has AutoStart 1, so it runs without any
// tap and sends its output to the spot for food 20.
TEST_F(DeskFlowTest, AFryerRestocksItsLimitedSpotByAFlightWheneverTheSpotIsEmpty) {
  Area(MakePlateNode("Plate1", desk), kPlateAt.x, kPlateAt.y);
  Area(MakeSpotNode("Fries", desk), kFriesAt.x, kFriesAt.y);
  Area(MakeDeviceNode("Fryer"), 800, 100);
  StartDesk();
  auto* fries = Part<FoodComponent>("Fries");
  // The map has rows for two devices, but just the one whose node was built becomes a component.
  ASSERT_EQ(deskCtr->CookComponents.size(), 1u);
  Corvane::CookComponent* fryer = deskCtr->CookComponents[0];
  EXPECT_EQ(fryer->CookType, Corvane::CookComponentTypeEnum::E_NoInputMachine_FoodArea);
  EXPECT_FALSE(fries->IsStocked());

  // Clears earlier sounds, so that the later checks tie sfx_fries to the landing and not to the
  // start of the flight.
  StopSounds();
  Step(125);  // the fryer's 2 s run, started by itself
  ASSERT_TRUE(fries->IsFlying) << "the fries fly from the fryer to the spot";
  EXPECT_FALSE(fries->IsStocked());
  EXPECT_FALSE(Playing("sfx_fries"));
  Step(16);
  EXPECT_FALSE(fries->IsFlying);
  EXPECT_TRUE(fries->IsStocked());
  EXPECT_TRUE(Playing("sfx_fries"));

  // Longer than the 125 frames that covered a whole run above, so a second flight would have shown
  // by now if a full spot did not hold it back.
  Step(180);
  EXPECT_TRUE(fries->IsStocked()) << "a full spot lets the fryer wait";
  EXPECT_FALSE(fries->IsFlying);
  Tap(kFriesAt);
  EXPECT_EQ(Part<PlateComponent>("Plate1")->CurrentFoodId, 21);
  EXPECT_FALSE(fries->IsStocked());
  // Enough for a full run and its flight: 125 + 16 = 141 frames were enough the first time.
  Step(160);
  EXPECT_TRUE(fries->IsStocked()) << "restocked after the next run";
}

// The desk has no plate here, so the drink can reach the customer only straight from its spot. The
// map row names the spot by the path "Bar/Drink", which makes it a nested one that is shown only
// while stocked.
TEST_F(DeskFlowTest, AnOrderFoodIsServedFromItsSpotWhichThenHidesUntilRestocked) {
  engine::GameObject* bar = Node("Bar", desk);
  Area(MakeSpotNode("Drink", bar), kDrinkAt.x, kDrinkAt.y);
  StartDesk();
  auto* drink = Part<FoodComponent>("Bar/Drink");
  ASSERT_NE(drink, nullptr);
  ASSERT_TRUE(deskCtr->AddAndShowLimitFood(nullptr, kDrink, 1));
  EXPECT_TRUE(drink->gameObject()->ActiveSelf());

  EXPECT_FALSE(drink->Precheck_OnBtnClick()) << "nobody waits for a drink";
  customers.Want({kDrink});
  EXPECT_TRUE(drink->Precheck_OnBtnClick());
  Tap(kDrinkAt);
  EXPECT_FALSE(drink->IsStocked());
  EXPECT_FALSE(drink->gameObject()->ActiveSelf()) << "the nested spot hides with its stock";
  ASSERT_FALSE(guide.idle.empty());
  EXPECT_EQ(std::get<1>(guide.idle.back()), nullptr) << "the idle hint on the spot is cleared";
  Step(30);
  EXPECT_EQ(customers.landed, (std::vector<int>{kDrink}));
}

TEST_F(DeskFlowTest, AQuickSecondTapThrowsAwayADishNobodyWants) {
  // Overrides the 0 in the map's level row. The configs are loaded anew in each SetUp, so the
  // change does not reach other tests.
  level->CopyConfig->LevelFailType = 1;
  Area(MakePlateNode("Plate1", desk), kPlateAt.x, kPlateAt.y);
  StartDesk();
  auto* plate = Part<PlateComponent>("Plate1");
  // Puts the bun on the plate directly, so the test needs no bun spot.
  ASSERT_TRUE(plate->AddChildFood(kBun, false, nullptr));
  Step(30);

  Tap(kPlateAt);
  EXPECT_EQ(plate->CurrentFoodId, kBunDish) << "one tap keeps an unwanted dish";
  // Must follow the first tap without a Step between them: the taps are 0.02 s apart, well inside
  // the 0.4 s window.
  Tap(kPlateAt);
  EXPECT_EQ(plate->CurrentFoodId, 0) << "the second tap within 0.4 s throws it";
  EXPECT_EQ(level->LevelResult->TriggeredFailedType, Corvane::GameFailedTypeEnum::E_Drop);
  ASSERT_EQ(guide.failed.size(), 1u);
  EXPECT_EQ(guide.failed[0], std::make_tuple(1, int(kBunDish), kPlateArea));
}

// The bowl's formula 92 takes foods 50 and 51 in that order. The leaf (50) fills the first place
// and the tomato's stays 0, so the list reads {50, 0}. Precheck and the tap's effect are separate
// here: a false precheck does not mean the tap is ignored.
TEST_F(DeskFlowTest, ASaladPartIsRefusedByThePrecheckYetItsTapFeedsTheOrderedInputDevice) {
  Area(MakeSpotNode("Salad", desk), kSaladAt.x, kSaladAt.y);
  Area(MakeDeviceNode("SaladBowl"), 800, 100);
  StartDesk();
  auto* salad = Part<FoodComponent>("Salad");
  ASSERT_NE(salad, nullptr);
  ASSERT_EQ(deskCtr->CookComponents.size(), 1u);
  Corvane::CookComponent* bowl = deskCtr->CookComponents[0];
  EXPECT_EQ(salad->FoodType, Corvane::FoodComponentTypeEnum::E_SaladChild);
  EXPECT_FALSE(salad->Precheck_OnBtnClick());

  Tap(kSaladAt);
  EXPECT_EQ(bowl->InputOrderList, (std::vector<int>{kSaladLeaf, 0})) << "the refused tap still reaches the spot";
  EXPECT_TRUE(salad->IsStocked());
  Step(30);
  // Calls the handler directly to read its result, which Tap does not return. A second leaf is
  // refused because only the place for 51 is open.
  EXPECT_FALSE(salad->OnBtnClick(false)) << "the leaf's slot is full";
}

}  // namespace
}  // namespace plate_test
