// A plate assembles its dish in priority order, draws it, takes a device's
// food by a short flight, bounces, and throws or recovers its dish.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DeskPartFixture.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/LevelEnums.h"
#include "level/core/LevelResult.h"
#include "level/desk/PlateComponent.h"

namespace plate_test {
namespace {

using Corvane::PlateComponent;

// Builds each plate through its component and reads the result back from the node tree. The desk,
// level and guide come from the base fixture and are shared by the plates of a test, so a setting
// changed on the level or guide reaches plates that already exist.
class PlateTest : public DeskPartTest {
 protected:
  // The component is added first and gets its area row and level from Init. The area decides type,
  // level node and lock state, and tests that hold several plates pass different node names.
  PlateComponent* MakePlate(int areaId = kPlateArea, const std::string& name = "Plate1") {
    engine::GameObject* node = MakePlateNode(name, desk);
    auto* plate = node->AddComponent<PlateComponent>();
    plate->Init(PlateRow(areaId), level.get());
    return plate;
  }
  // The lookup starts at CurrentLevelObj, the node of the plate's own level. A plate without such
  // a node has a null CurrentLevelObj and must not be passed here.
  static engine::GameObject* Scale(PlateComponent* plate) { return plate->CurrentLevelObj->Find("Scale"); }
  static engine::GameObject* HangPoint(PlateComponent* plate, const std::string& name) {
    return plate->CurrentLevelObj->Find("Scale/" + name);
  }
  // Offers foods in turn; the dish id after each offer (0: refused while empty).
  static std::vector<int> Offer(PlateComponent* plate, std::vector<int> foods) {
    // The return value of each offer is dropped and the dish id is recorded instead, so a refusal
    // shows as a repeated id. On an empty plate, offering bun, cheese, lettuce gives kBunDish
    // three times, because the last two change nothing.
    std::vector<int> dishes;
    for (int food : foods) {
      // False makes this a real offer and not a precheck. With no device there is no flight, so
      // the new id can be read at once.
      plate->AddChildFood(food, false, nullptr);
      dishes.push_back(plate->CurrentFoodId);
    }
    return dishes;
  }
};

// Each food is put to a plate in three ways that must agree: the plain question, the precheck and
// the real offer. If they drifted apart, a caller could be promised a food that is then refused.
TEST_F(PlateTest, AnEmptyPlateStartsOnlyTheFirstSingleIngredientDishOfAFood) {
  struct Case {
    int food;
    int dish;  // 0: refused
    const char* why;
  } cases[] = {
      {kBun, kBunDish, "the bun's single-ingredient dish is a supply of the plate"},
      {kPatty, 0, "the patty has no single-ingredient dish"},
      {kOnion, 0, "the onion's first single dish is not supplied; its second one does not help"},
      {kSauce, 0, "a food without a hang point never goes onto a plate"},
      {kLettuce, 0, "a food whose dishes all need more ingredients"},
  };
  for (const Case& c : cases) {
    // Every row gets a new plate, since the bun row leaves a dish behind and a filled plate would
    // refuse the later rows for another reason.
    PlateComponent* plate = MakePlate(kPlateArea, "Plate_" + std::to_string(c.food));
    EXPECT_EQ(plate->CanAddChildFood(c.food), c.dish != 0) << c.why;
    EXPECT_EQ(plate->AddChildFood(c.food, true, nullptr), c.dish != 0) << c.why;
    EXPECT_EQ(plate->CurrentFoodId, 0) << "a precheck changes nothing";
    EXPECT_EQ(plate->AddChildFood(c.food, false, nullptr), c.dish != 0) << c.why;
    EXPECT_EQ(plate->CurrentFoodId, c.dish) << c.why;
    // Holds for each row by one of two routes: the bun was accepted, so the plate is no longer
    // empty, while the other foods are still refused by an empty plate.
    EXPECT_FALSE(plate->CanAddChildFood(c.food)) << "only an empty plate starts a dish";
  }
}

// A food has to wait while an ingredient of greater priority is missing from the dish. The wait is
// a plain refusal: nothing is queued, so cheese and lettuce have to be offered again after the
// patty.
TEST_F(PlateTest, IngredientsOfGreaterPriorityGoOnFirst) {
  PlateComponent* plate = MakePlate();
  // Priorities bun 3, patty 2, cheese 1, lettuce 1.
  EXPECT_EQ(Offer(plate, {kBun, kCheese, kLettuce}), (std::vector<int>{kBunDish, kBunDish, kBunDish}))
      << "cheese and lettuce wait for the patty";
  // With the patty (2) on the bun (3), the two foods of priority 1 are accepted one after the
  // other, and each offer moves the plate to the next dish id.
  EXPECT_EQ(Offer(plate, {kPatty, kCheese, kLettuce}), (std::vector<int>{kBunPatty, kBunPattyCheese, kFullBurger}));
  EXPECT_FALSE(plate->AddChildFood(kKetchup, false, nullptr)) << "a dish without \"c\" takes nothing more";
  EXPECT_EQ(plate->CurrentFoodId, kFullBurger);
}

TEST_F(PlateTest, RepeatedAndMutuallyExclusiveFoodsAreRefused) {
  // This plate gets the cheese and PlateB below does not. The pair shows that the cheese causes
  // the ketchup's refusal, and not the ketchup or the bun and patty under it.
  PlateComponent* cheese = MakePlate(kPlateArea, "PlateA");
  Offer(cheese, {kBun, kPatty});
  EXPECT_FALSE(cheese->AddChildFood(kPatty, false, nullptr)) << "already on the dish";
  Offer(cheese, {kCheese});
  ASSERT_EQ(cheese->CurrentFoodId, kBunPattyCheese);
  // Precheck and real offer are both tried, because an exclusion honoured in only one of them
  // would let the answer differ from the outcome.
  EXPECT_FALSE(cheese->AddChildFood(kKetchup, true, nullptr)) << "the cheese excludes ketchup";
  EXPECT_FALSE(cheese->AddChildFood(kKetchup, false, nullptr));
  EXPECT_EQ(cheese->CurrentFoodId, kBunPattyCheese);

  PlateComponent* ketchup = MakePlate(kPlateArea, "PlateB");
  EXPECT_EQ(Offer(ketchup, {kBun, kPatty, kKetchup}).back(), kBunPattyKetchup) << "without cheese ketchup joins";
}

TEST_F(PlateTest, TheTutorialCanForbidAFoodOnThePlatesArea) {
  PlateComponent* plate = MakePlate();
  Offer(plate, {kBun});
  guide.forbiddenArea = kPlateArea;
  guide.forbiddenFood = kPatty;
  EXPECT_FALSE(plate->AddChildFood(kPatty, false, nullptr));
  // Only the area is cleared and the forbidden food stays set, yet the patty is accepted. The ban
  // therefore needs area and food to match together.
  guide.forbiddenArea = 0;
  EXPECT_TRUE(plate->AddChildFood(kPatty, false, nullptr));
}

// Drawing means switching existing child nodes on and off. The expected names are compared as
// ordered vectors, so a node too many, one missing or one in another order fails the test.
TEST_F(PlateTest, TheDishIsDrawnOnItsHangPointsAtTheFoodsLevels) {
  PlateComponent* plate = MakePlate();
  ASSERT_NE(plate->CurrentLevelObj, nullptr);
  EXPECT_EQ(plate->CurrentLevelObj->Name(), "Level0") << "the plate's area level";
  EXPECT_EQ(ShownChildren(plate->gameObject()), (std::vector<std::string>{"Level0"}));
  EXPECT_EQ(ShownChildren(plate->CurrentLevelObj->Find("StaticSprites")), (std::vector<std::string>{"Level1"}))
      << "the decoration follows the level of its bound area";
  EXPECT_EQ(ShownChildren(Scale(plate)), (std::vector<std::string>{"layout", "noketchup"}))
      << "an empty plate shows its layout and the stand-in of the absent ketchup";
  // The layout node itself is on while none of its children are. An empty plate must not show
  // parts of a dish through it.
  EXPECT_TRUE(ShownChildren(plate->CurrentLevelObj->Find("Scale/layout")).empty());

  Offer(plate, {kBun, kPatty, kCheese});
  EXPECT_EQ(ShownChildren(Scale(plate)), (std::vector<std::string>{"layout", "bun", "patty", "cheese", "noketchup"}))
      << "the ingredients, and the stand-in of the absent ketchup";
  EXPECT_EQ(ShownChildren(HangPoint(plate, "bun")), (std::vector<std::string>{"Level1"}));
  EXPECT_EQ(ShownChildren(HangPoint(plate, "patty")), (std::vector<std::string>{"Level0"}));
  EXPECT_EQ(ShownChildren(HangPoint(plate, "cheese")), (std::vector<std::string>{"Level2"}));
  EXPECT_EQ(ShownChildren(HangPoint(plate, "noketchup")), (std::vector<std::string>{"Level0"}));

  // Reset has to clear the dish id and redraw as well. Clearing the id alone would leave the old
  // ingredients on an empty plate.
  plate->Reset();
  EXPECT_EQ(plate->CurrentFoodId, 0);
  EXPECT_EQ(ShownChildren(Scale(plate)), (std::vector<std::string>{"layout", "noketchup"}));
}

TEST_F(PlateTest, HiddenHangPointsFollowTheDishsIngredientsAndTheirLinkedLevels) {
  PlateComponent* plate = MakePlate();
  // Returns the active nodes among those asked for, in the order of the question and not of the
  // tree. A name without a node would be a null dereference, so the names must exist under Scale.
  auto shown = [&](std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* name : names)
      if (HangPoint(plate, name)->ActiveSelf()) out.push_back(name);
    return out;
  };
  ASSERT_EQ(Offer(plate, {kSesameBun}).back(), kSesameDish);
  EXPECT_EQ(shown({"sesameTop", "sesameBottom", "bunShadow", "rings"}),
            (std::vector<std::string>{"sesameTop", "sesameBottom"}));
  EXPECT_EQ(ShownChildren(HangPoint(plate, "sesameTop")), (std::vector<std::string>{"Level0_2_0"}))
      << "the variant names the food's level, its bound extra food's (cheese 2) and its linked food's (patty 0)";

  Offer(plate, {kShadow});
  ASSERT_EQ(plate->CurrentFoodId, kSesameShadow);
  EXPECT_EQ(shown({"sesameTop", "sesameBottom", "bunShadow", "rings"}),
            (std::vector<std::string>{"sesameTop", "sesameBottom"}))
      << "both sesame halves show, so the shadow they cover is hidden";

  // Visibility is worked out anew for the whole dish: the rings switch off the top half, and that
  // in turn brings back the shadow hidden one step earlier. Updating only the new food's node
  // would miss the second change.
  Offer(plate, {kRings});
  ASSERT_EQ(plate->CurrentFoodId, kSesameShadowRings);
  EXPECT_EQ(shown({"sesameTop", "sesameBottom", "bunShadow", "rings"}),
            (std::vector<std::string>{"sesameBottom", "bunShadow", "rings"}))
      << "the rings hide the top half; with one half gone the shadow shows again";
}

// Two plates reach the same dish, one redrawn with NoRefreshAllHungNodes set and one without. The
// final picture must match; only the way there may differ.
TEST_F(PlateTest, KeepingHangNodesShowsTheSameNodesWithoutSwitchingShownOnesOff) {
  PlateComponent* normal = MakePlate(kPlateArea, "PlateA");
  Offer(normal, {kBun, kPatty});
  level->WorldMapConfig->NoRefreshAllHungNodes = true;
  PlateComponent* kept = MakePlate(kPlateArea, "PlateB");
  Offer(kept, {kBun, kPatty});

  engine::GameObject* bun = HangPoint(kept, "bun");
  ASSERT_TRUE(bun->ActiveSelf());
  // Counts the times its node is switched off. A node turned off and on again within one redraw
  // looks unchanged afterwards, so checking ActiveSelf alone could not detect it.
  struct Switches : engine::Behaviour {
    int off = 0;
    void OnDisable() override { ++off; }
  };
  auto* watch = bun->AddComponent<Switches>();
  kept->AddChildFood(kCheese, false, nullptr);
  EXPECT_EQ(watch->off, 0) << "the bun stays on through the redraw";
  // Both plates share the level's configuration, so the flag goes back to false before the normal
  // plate redraws. Otherwise both would take the same path and the comparison would prove nothing.
  level->WorldMapConfig->NoRefreshAllHungNodes = false;
  normal->AddChildFood(kCheese, false, nullptr);
  EXPECT_EQ(ShownChildren(Scale(kept)), ShownChildren(Scale(normal)));
}

TEST_F(PlateTest, TheDependentNodeShowsForDishesWithItsFoods) {
  PlateComponent* tray = MakePlate(kTrayArea, "Tray1");
  EXPECT_EQ(tray->PlateType, Corvane::PlateComponentTypeEnum::E_ProcessByCook_ToOrder);
  EXPECT_EQ(tray->CurrentLevelObj->Name(), "Level1");
  ASSERT_NE(tray->DependOnObj, nullptr);
  EXPECT_FALSE(tray->DependOnObj->ActiveSelf());
  // Bun and patty are not enough for the dependent node; it comes on with the cheese. Part of its
  // foods must therefore leave it hidden.
  Offer(tray, {kBun, kPatty});
  EXPECT_FALSE(tray->DependOnObj->ActiveSelf());
  Offer(tray, {kCheese});
  EXPECT_TRUE(tray->DependOnObj->ActiveSelf());
  // The tray has already taken food by now, so the answer goes by the dish id that is passed in
  // and the plate's type, not by whether the plate is empty.
  EXPECT_TRUE(tray->IfCanProcessByCook(kBunDish));
  EXPECT_FALSE(tray->IfCanProcessByCook(kBunPatty));
  EXPECT_FALSE(MakePlate()->IfCanProcessByCook(kBunDish)) << "a normal plate is not filled by a device";
}

TEST_F(PlateTest, ALockedPlateIsHiddenAndRefusesEverything) {
  PlateComponent* plate = MakePlate(kLockedPlateArea, "Plate3");
  EXPECT_FALSE(plate->IsUnlock);
  EXPECT_FALSE(plate->gameObject()->ActiveSelf());
  EXPECT_FALSE(plate->AddChildFood(kBun, false, nullptr));
  EXPECT_FALSE(plate->OnBtnClick(false));
  EXPECT_FALSE(plate->OnDoubleClick(false));
  // Recovering sets a whole dish without offering its ingredients, so it needs the lock check too.
  // Without it a hidden plate would hold food.
  plate->RecoverDropFood(kBunDish);
  EXPECT_EQ(plate->CurrentFoodId, 0);
}

// The dish id changes when the offer is accepted, but the drawing waits for the landing. In
// between, IsFlying makes the plate refuse foods, taps and double taps, so the dish cannot change
// under the flying copy.
TEST_F(PlateTest, ADevicesFoodFliesOntoAnEmptyPlateAndBlocksThePlateUntilItLands) {
  PlateComponent* plate = MakePlate();
  AnchorDevice* device = MakeDevice("Grill", {30, 0, 0});
  Step();
  // Sounds of the setup are cleared, so the checks below hear only what the offer and the taps
  // start.
  StopSounds();

  ASSERT_TRUE(plate->AddChildFood(kBun, false, device));
  EXPECT_TRUE(plate->IsFlying);
  EXPECT_EQ(plate->CurrentFoodId, kBunDish) << "the dish is decided at once";
  EXPECT_FALSE(device->anchor->ActiveSelf()) << "the device's output leaves it";
  EXPECT_FALSE(plate->CurrentLevelObj->ActiveSelf()) << "the plate's own dish shows when the copy lands";
  EXPECT_FALSE(plate->AddChildFood(kPatty, false, nullptr)) << "no food while one flies in";
  EXPECT_FALSE(plate->OnBtnClick(false));
  EXPECT_FALSE(plate->Precheck_OnDoubleClick());
  EXPECT_TRUE(Playing("sfx_tap_food")) << "a tap sounds also during a flight";
  StopSounds();

  // The two calls bracket the landing: after 14 steps the food is still in the air, after 16 it is
  // down. Changing the flight time or the step length moves this window.
  Step(14);  // under 0.25 s
  EXPECT_TRUE(plate->IsFlying);
  EXPECT_FALSE(Playing("sfx_dish"));
  Step(2);
  EXPECT_FALSE(plate->IsFlying);
  EXPECT_TRUE(Playing("sfx_dish")) << "the dish sounds when it lands";
  EXPECT_TRUE(plate->CurrentLevelObj->ActiveSelf());
  EXPECT_TRUE(HangPoint(plate, "bun")->ActiveSelf());
  Step();
  EXPECT_EQ(desk->Find("Level0(Clone)"), nullptr) << "the flying copy is gone";

  // The device still has its anchor here, so the filled plate is the reason for the missing
  // flight. The food is accepted and IsFlying stays false.
  EXPECT_TRUE(plate->AddChildFood(kPatty, false, device)) << "onto a filled plate a food never flies";
  EXPECT_FALSE(plate->IsFlying);
}

TEST_F(PlateTest, WithoutAnchorsAFoodGoesOnAtOnceAndAPrecheckStaysSilent) {
  PlateComponent* plate = MakePlate();
  AnchorDevice* device = MakeDevice("Grill", {30, 0, 0});
  // A flight needs a node to start from. With none, the same offer succeeds but completes within
  // the call, sound included.
  device->anchor = nullptr;
  Step();
  StopSounds();
  // The precheck returns true and leaves neither sound nor dish, so callers may ask it freely
  // before the real offer.
  ASSERT_TRUE(plate->AddChildFood(kBun, true, device));
  EXPECT_FALSE(Playing("sfx_dish"));
  EXPECT_EQ(plate->CurrentFoodId, 0);
  ASSERT_TRUE(plate->AddChildFood(kBun, false, device));
  EXPECT_FALSE(plate->IsFlying);
  EXPECT_TRUE(Playing("sfx_dish"));
}

TEST_F(PlateTest, TwoBouncesWithinTenMillisecondsUseTheUniformBounce) {
  PlateComponent* plate = MakePlate();
  engine::Transform* scale = Scale(plate)->transform();
  Step(10);
  plate->DoElastic(scale);
  // Eight steps of 0.0125 s make 0.1 s. X above 1 with y below 1 is the mark of the squash, and
  // the uniform bounce further down never has the two axes on different sides of 1.
  Step(8, 0.1 / 8);  // 0.1 s in: the first squash still runs
  EXPECT_GT(scale->LocalScale().x, 1.0f);
  EXPECT_LT(scale->LocalScale().y, 1.0f) << "a lone bounce squashes first";
  Step(60);
  EXPECT_FLOAT_EQ(scale->LocalScale().x, 1.0f);

  plate->DoElastic(scale);
  plate->DoElastic(scale);  // same frame: 0 ms apart
  // Thirteen steps of 0.01 s make 0.13 s, where both axes stand at 1.1. Checking y as well as x is
  // what separates this bounce from the squash.
  Step(13, 0.13 / 13);
  EXPECT_NEAR(scale->LocalScale().x, 1.1f, 1e-3);
  EXPECT_NEAR(scale->LocalScale().y, 1.1f, 1e-3) << "the quick second bounce grows uniformly";
  Step(60);
  EXPECT_NEAR(scale->LocalScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(scale->LocalScale().y, 1.0f, 1e-4);
}

TEST_F(PlateTest, ATapOnAnEmptyPlateClearsTheIdleHintThere) {
  PlateComponent* plate = MakePlate();
  StopSounds();
  EXPECT_FALSE(plate->Precheck_OnBtnClick());
  // A refused tap still has effects: it is counted, it sounds and it reaches the guide.
  // ClickNumber and the list of idle calls both end at one, so the precheck above added to
  // neither.
  EXPECT_FALSE(plate->OnBtnClick(false));
  EXPECT_EQ(plate->ClickNumber, 1);
  EXPECT_TRUE(Playing("sfx_tap_food"));
  ASSERT_EQ(guide.idle.size(), 1u);
  EXPECT_EQ(std::get<0>(guide.idle[0]), plate);
  EXPECT_EQ(std::get<1>(guide.idle[0]), nullptr);
  EXPECT_EQ(std::get<2>(guide.idle[0]), static_cast<int>(Corvane::ComponentTypeEnum::E_Plate));
}

TEST_F(PlateTest, ADoubleTapThrowsTheDishAwayAndFailsALevelThatForbidsDrops) {
  struct Case {
    int failType;
    bool fails;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("LevelFailType " + std::to_string(c.failType));
    level->CopyConfig->LevelFailType = c.failType;
    // The rows share one level and one guide, so both records are cleared per row. Otherwise the
    // drop failure of type 1 would still be set when types 2 and 3 expect none.
    level->LevelResult->TriggeredFailedType = Corvane::GameFailedTypeEnum::E_None;
    guide.failed.clear();
    PlateComponent* plate = MakePlate(kPlateArea, "Plate_" + std::to_string(c.failType));
    EXPECT_FALSE(plate->OnDoubleClick(false)) << "an empty plate throws nothing";

    std::vector<std::pair<int, int>> drops;
    // The listener writes to a local vector through a reference, so it has to be removed before
    // the loop body ends. Other guide events may arrive on the same channel, so only those of type
    // 33 are kept.
    auto token = EventDispatcher::Instance()->AddEventListener("GUIDE_GAME_EVENT", [&drops](BaseEvent& e) {
      auto& evt = static_cast<GuideGameEvent&>(e);
      if (static_cast<int>(evt.GuideEventType) == 33) drops.emplace_back(evt.DropFoodId, evt.DropAreaId);
    });
    Offer(plate, {kBun, kPatty});
    EXPECT_TRUE(plate->Precheck_OnDoubleClick());
    EXPECT_TRUE(plate->OnDoubleClick(false));
    EXPECT_EQ(plate->CurrentFoodId, 0);
    // One step passes before the list is compared, and the whole list is checked: a drop reported
    // twice would fail as surely as one not reported.
    Step();
    EXPECT_EQ(drops, (std::vector<std::pair<int, int>>{{kBunPatty, kPlateArea}})) << "the tutorial hears the drop";
    EventDispatcher::Instance()->RemoveEventListener("GUIDE_GAME_EVENT", token);

    EXPECT_EQ(level->LevelResult->TriggeredFailedType,
              c.fails ? Corvane::GameFailedTypeEnum::E_Drop : Corvane::GameFailedTypeEnum::E_None);
    EXPECT_EQ(guide.failed.size(), c.fails ? 1u : 0u);
    if (c.fails) {
      EXPECT_EQ(guide.failed[0], std::make_tuple(1, int(kBunPatty), kPlateArea));
    }

    // The dish comes back by id in a single call, with no ingredient offered again. This also
    // works in the rows where the drop has just failed the level.
    plate->RecoverDropFood(kBunPatty);
    EXPECT_EQ(plate->CurrentFoodId, kBunPatty);
    EXPECT_TRUE(HangPoint(plate, "patty")->ActiveSelf()) << "the recovered dish is drawn again";
  }
}

TEST_F(PlateTest, MissingRowsAndNodesAreLoggedInsteadOfFollowed) {
  PlateComponent* plate = MakePlate();
  Offer(plate, {kBun});
  EXPECT_FALSE(plate->AddChildFood(kOnion, false, nullptr)) << "the bun-and-onion dish has no formula to check";
  EXPECT_FALSE(plate->AddChildFood(kOnion, true, nullptr));
  EXPECT_EQ(plate->CurrentFoodId, kBunDish);
  // Two offers, one real and one a precheck, run into the same absent formula, yet the log must
  // hold one warning. Repeated taps would otherwise flood it.
  EXPECT_EQ(std::count_if(log->entries.begin(), log->entries.end(),
                          [](const auto& e) { return e.second.find("formula 99") != std::string::npos; }),
            1)
      << "warned once";

  // Recovery does not go through the ingredient checks, so it is a way for an unknown id to reach
  // the plate. Later offers and taps must then answer false and log the id.
  plate->RecoverDropFood(4242);  // a dish the map does not know
  EXPECT_FALSE(plate->AddChildFood(kPatty, false, nullptr));
  EXPECT_FALSE(plate->Precheck_OnBtnClick());
  EXPECT_TRUE(log->Contains("4242"));

  // Without level nodes the plate keeps its state but has nothing to draw: the dish is accepted,
  // while the level object and the anchor stay null. Callers of GetAnchorNode must therefore
  // handle null.
  engine::GameObject* bare = Node("Bare", desk);  // no level nodes at all
  auto* empty = bare->AddComponent<PlateComponent>();
  empty->Init(PlateRow(kPlateArea), level.get());
  EXPECT_EQ(empty->CurrentLevelObj, nullptr);
  EXPECT_TRUE(empty->AddChildFood(kBun, false, nullptr)) << "the plate still holds its dish";
  EXPECT_EQ(empty->GetAnchorNode(), nullptr);
  EXPECT_TRUE(log->Contains("has no \"Level0\" node"));

  auto* rowless = Node("Rowless", desk)->AddComponent<PlateComponent>();
  // A null row leaves the plate locked, and the lock is what makes later offers return false.
  rowless->Init(nullptr, level.get());
  EXPECT_FALSE(rowless->IsUnlock);
  EXPECT_FALSE(rowless->AddChildFood(kBun, false, nullptr));
}

// A plate shares its interface with parts that do work, and these three calls throw
// std::logic_error on it. Code that walks over mixed desk parts must tell plates apart before
// calling them.
TEST_F(PlateTest, WorkRunsAreNotPartOfAPlate) {
  PlateComponent* plate = MakePlate();
  EXPECT_THROW(plate->StartWork(), std::logic_error);
  EXPECT_THROW(plate->Tick(0.1f), std::logic_error);
  EXPECT_THROW(plate->IsIdle(), std::logic_error);
  EXPECT_EQ(plate->ComponentType(), Corvane::ComponentTypeEnum::E_Plate);
  EXPECT_EQ(plate->GetFlyTransform(), plate->transform());
  EXPECT_EQ(plate->GetAnchorNode(), plate->CurrentLevelObj->Find("AnchorNode")->transform());
}

}  // namespace
}  // namespace plate_test
