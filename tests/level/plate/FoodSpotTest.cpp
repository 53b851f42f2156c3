// A food spot takes its kind from the food it supplies; a limited spot holds
// one item that a device restocks, by a short flight when both have anchors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeskPartFixture.h"
#include "level/desk/FoodComponent.h"

namespace plate_test {
namespace {

using Corvane::FoodComponent;
using Kind = Corvane::FoodComponentTypeEnum;

class FoodSpotTest : public DeskPartTest {
 protected:
  // Attaches and initialises the component by hand, without a DeskController, so the spot is
  // tested alone. The area id picks the row; the node's name need not match the row's HungNode, as
  // "Spot102" and "Pickle2" show. Without a parent the node goes directly under the desk, which
  // matters because nested spots hide when empty.
  FoodComponent* MakeSpot(int areaId, const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* node = MakeSpotNode(name, parent ? parent : desk);
    auto* spot = node->AddComponent<FoodComponent>();
    spot->Init(SpotRow(areaId), level.get());
    return spot;
  }
};

// The rows overlap on purpose of the rules' order: "ab" contains "b" yet gives a salad child, and
// "bc" contains "c" yet gives production food. Food 20 is the output of formulas 90 and 91, while
// 40 is only an ingredient, hence raw. Food 60 has "c" but a row limit of 3, so it gets no kind.
TEST_F(FoodSpotTest, TheSpotsKindFollowsTheSuppliedFoodsRules) {
  struct Case {
    int area;
    Kind kind;
    bool limited;
    const char* why;
  } cases[] = {
      {103, Kind::E_OrderFood, true, "servable with \"f\""},
      {105, Kind::E_SaladChild, false, "type exactly \"ab\""},
      {102, Kind::E_ProductionFood, true, "\"b\" and made by a formula"},
      {104, Kind::E_RawFood, false, "\"b\" and made by none"},
      {101, Kind::E_ChildFood, false, "\"c\" on an endless spot"},
      {106, Kind::E_None, false, "\"c\" on a limited row"},
  };
  // The limited flag follows the kind and not just the row: area 106 has Limit 3, yet without a
  // kind its spot reports itself as not limited and therefore as stocked.
  for (const Case& c : cases) {
    FoodComponent* spot = MakeSpot(c.area, "Spot" + std::to_string(c.area));
    EXPECT_EQ(spot->FoodType, c.kind) << c.why;
    EXPECT_EQ(spot->IsLimitSpot(), c.limited) << c.why;
    EXPECT_TRUE(spot->IsUnlock);
    EXPECT_EQ(spot->BaseAreaId, c.area);
    EXPECT_EQ(spot->IsStocked(), !c.limited) << "limited spots start empty, the others are always stocked";
    EXPECT_EQ(spot->GetAnchorNode() != nullptr, c.limited) << "only limited spots take flying items";
  }
  // Being stocked is not enough to give food: a spot without a kind refuses both the precheck and
  // the tap.
  FoodComponent* none = MakeSpot(106, "Pickle2");
  EXPECT_FALSE(none->Precheck_OnBtnClick());
  EXPECT_FALSE(none->OnBtnClick(false));
}

// Food 70 unlocks at level 5000 while the fixture plays level 1001. The spot then keeps level -1,
// so code that uses Level as an index has to check IsUnlock first.
TEST_F(FoodSpotTest, ASpotOfALockedFoodIsHiddenAndInert) {
  FoodComponent* spot = MakeSpot(107, "Locked");
  EXPECT_FALSE(spot->IsUnlock);
  EXPECT_EQ(spot->Level, -1);
  EXPECT_FALSE(spot->gameObject()->ActiveSelf());
  EXPECT_FALSE(spot->OnBtnClick(false));
  EXPECT_FALSE(spot->Precheck_OnBtnClick());
}

// Two kinds of missing data end alike: a row whose food 999 is not in the food table, and no row
// at all. Both leave the spot locked and refusing food instead of failing in Init.
TEST_F(FoodSpotTest, ASpotOfAFoodWithoutARowIsLoggedAndHidden) {
  FoodComponent* spot = MakeSpot(108, "Ghost");
  EXPECT_EQ(spot->FoodType, Kind::E_None);
  EXPECT_FALSE(spot->IsUnlock);
  EXPECT_FALSE(spot->gameObject()->ActiveSelf());
  EXPECT_TRUE(log->Contains("food 999"));
  EXPECT_FALSE(spot->OnBtnClick(false));

  auto* rowless = Node("Rowless", desk)->AddComponent<FoodComponent>();
  rowless->Init(nullptr, level.get());
  EXPECT_FALSE(rowless->IsUnlock);
  EXPECT_FALSE(rowless->ShowLimitFood(kFries, nullptr));
}

// Two levels act on one spot: area 102 has level 1, which picks the frame Level1, and fries have
// level 2, which picks the item Level2 inside it.
TEST_F(FoodSpotTest, ALimitedSpotShowsItsAreasFrameAndItsFoodsItem) {
  FoodComponent* fries = MakeSpot(102, "Fries");
  ASSERT_NE(fries->CurrentLevelObj, nullptr);
  EXPECT_EQ(fries->CurrentLevelObj->Name(), "Level1") << "the frame follows the area's level";
  EXPECT_EQ(ShownChildren(fries->CurrentLevelObj->Find("food")), (std::vector<std::string>{"Level2"}))
      << "the item follows the food's level";
  EXPECT_EQ(ShownChildren(fries->CurrentLevelObj->Find("StaticSprites")),
            (std::vector<std::string>{"Level0", "Level1", "Level2"}))
      << "a decoration without a bound food or area is left as it is";

  // Row 101 binds its decoration to food 3, the cheese, whose level is 2. The lettuce's own level
  // plays no part in it.
  FoodComponent* lettuce = MakeSpot(101, "Lettuce");
  EXPECT_EQ(ShownChildren(lettuce->CurrentLevelObj->Find("StaticSprites")), (std::vector<std::string>{"Level2"}))
      << "the decoration follows the level of its bound food";
}

TEST_F(FoodSpotTest, ALimitedSpotIsRestockedOnceForItsOwnFood) {
  FoodComponent* fries = MakeSpot(102, "Fries");
  FoodComponent* lettuce = MakeSpot(101, "Lettuce");
  EXPECT_FALSE(fries->OnBtnClick(false)) << "an empty limited spot has nothing to give";
  EXPECT_TRUE(fries->CheckIsLimitFood(kFries));
  EXPECT_TRUE(fries->IsLackLimitFood(kFries));
  EXPECT_FALSE(fries->CheckIsLimitFood(kDrink));
  EXPECT_FALSE(lettuce->CheckIsLimitFood(kLettuce)) << "an endless spot is no limited spot";
  EXPECT_FALSE(lettuce->ShowLimitFood(kLettuce, nullptr));

  StopSounds();
  // A refused restock must leave the spot untouched, so the stock is checked again before the
  // right food is offered.
  EXPECT_FALSE(fries->ShowLimitFood(kDrink, nullptr)) << "another food";
  EXPECT_FALSE(fries->IsStocked());
  EXPECT_TRUE(fries->ShowLimitFood(kFries, nullptr));
  EXPECT_TRUE(fries->IsStocked()) << "without a device anchor the stock shows at once";
  EXPECT_TRUE(Playing("sfx_fries"));
  EXPECT_FALSE(fries->IsLackLimitFood(kFries));
  EXPECT_FALSE(fries->ShowLimitFood(kFries, nullptr)) << "a stocked spot takes no second item";

  // Reset is what empties a limited spot once its item is gone; on an endless spot the same call
  // leaves the stock in place.
  fries->Reset();
  EXPECT_FALSE(fries->IsStocked()) << "emptied after its item left";
  lettuce->Reset();
  EXPECT_TRUE(lettuce->IsStocked()) << "an endless spot never empties";
}

// A limited spot has three states: lacking, awaiting a flying item, and stocked. In the middle one
// it is neither stocked nor lacking, which keeps a second device from sending another item to the
// same place.
TEST_F(FoodSpotTest, ARestockFliesInFromTheDeviceAndKeepsTapsOutMeanwhile) {
  FoodComponent* fries = MakeSpot(102, "Fries");
  AnchorDevice* fryer = MakeDevice("Fryer", {-40, 0, 0});
  Node("fries", fryer->anchor);  // the device's output view
  Step();
  StopSounds();

  // True means that the restock was accepted, not that it has arrived; IsStocked turns true only
  // at the landing.
  ASSERT_TRUE(fries->ShowLimitFood(kFries, fryer));
  EXPECT_TRUE(fries->IsFlying);
  EXPECT_FALSE(fries->IsStocked());
  EXPECT_FALSE(fryer->anchor->ActiveSelf()) << "the output leaves the device";
  EXPECT_FALSE(fries->IsLackLimitFood(kFries)) << "an item is on its way";
  EXPECT_FALSE(fries->ShowLimitFood(kFries, nullptr));
  EXPECT_FALSE(fries->Precheck_OnBtnClick());
  // The copy hangs directly under the desk and is found by its clone name, so the flight does not
  // depend on the device's own anchor, which is hidden by now.
  engine::GameObject* copy = desk->Find("AnchorNode(Clone)");
  ASSERT_NE(copy, nullptr) << "a copy of the device's output flies";
  EXPECT_TRUE(copy->ActiveSelf());

  // The two steps bracket the landing: the item is still in the air after 14 frames and down after
  // 16. A change to the flight time or to the default frame length moves this boundary.
  Step(14);
  EXPECT_TRUE(fries->IsFlying);
  EXPECT_FALSE(Playing("sfx_fries"));
  Step(2);
  EXPECT_FALSE(fries->IsFlying);
  EXPECT_TRUE(fries->IsStocked());
  EXPECT_TRUE(Playing("sfx_fries"));
  // One more frame passes before the copy is looked for, so the test does not require it to be
  // gone in the landing frame itself.
  Step();
  EXPECT_EQ(desk->Find("AnchorNode(Clone)"), nullptr);
}

// For a spot under another node than the desk, stock and visibility change together: the restock
// shows the whole node and Reset hides it again.
TEST_F(FoodSpotTest, ASpotOnANestedNodeHidesWithItsStock) {
  engine::GameObject* bar = Node("Bar", desk);
  FoodComponent* drink = MakeSpot(103, "Drink", bar);
  EXPECT_TRUE(drink->IsUnlock);
  EXPECT_FALSE(drink->gameObject()->ActiveSelf()) << "an empty spot of a nested node is hidden whole";
  ASSERT_TRUE(drink->ShowLimitFood(kDrink, nullptr));
  EXPECT_TRUE(drink->gameObject()->ActiveSelf());
  drink->Reset();
  EXPECT_FALSE(drink->gameObject()->ActiveSelf()) << "serving the item hides the spot until the next restock";
}

TEST_F(FoodSpotTest, ResetPutsALimitedSpotBackWhereItWasBuilt) {
  FoodComponent* fries = MakeSpot(102, "Fries");
  // Taken by value before the node is moved, so the comparison holds the place recorded when the
  // spot was built.
  const engine::Vector3 home = fries->DefaultWorldPos;
  fries->transform()->SetPosition({7, 7, 0});
  fries->Reset();
  EXPECT_FLOAT_EQ(fries->transform()->Position().x, home.x);
  EXPECT_FLOAT_EQ(fries->transform()->Position().y, home.y);
}

// IsIdle and IsWork are both false for a spot, so neither can be read as the opposite of the
// other. Code that handles parts through their base type should check ComponentType before it
// calls StartWork or Resume, since both throw here.
TEST_F(FoodSpotTest, WorkRunsAreNotPartOfASpot) {
  FoodComponent* lettuce = MakeSpot(101, "Lettuce");
  EXPECT_THROW(lettuce->StartWork(), std::logic_error);
  EXPECT_THROW(lettuce->Resume(), std::logic_error);
  EXPECT_FALSE(lettuce->IsIdle());
  EXPECT_FALSE(lettuce->IsWork());
  EXPECT_EQ(lettuce->ComponentType(), Corvane::ComponentTypeEnum::E_Food);
}

}  // namespace
}  // namespace plate_test
