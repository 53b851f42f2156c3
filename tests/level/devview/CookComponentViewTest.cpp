// The cooking device's views: view sets and level nodes, the state views, the
// progress ring through a grill's whole run, food pictures by upgrade level,
// the ordered-input slots, the phase skeletons, and layouts missing optional
// nodes. Time comes from the engine's frame step through the desk.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "DevViewTestSupport.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "level/pool/GameItemPool.h"

namespace devviewtest {
namespace {

// A grill that must turn its food: P0 5 s, second side 3 s, burns 4 s after waiting; ring style 1.
const std::string kGrill = R"({"Id": 1, "AreaId": 10, "SupplyMaterial": 101, "AutoStart": 1, "HungNode": "Grill",
  "PhaseFormulaId1": 1, "PhaseTime1": [5, 5, 5], "PhaseFormulaId2": 2, "PhaseTime2": [3, 3, 3],
  "PhaseFormulaId3": 3, "PhaseTime3": [4, 4, 4], "ProgressBarStyle": 1, "MachineType": 1})";
// A pan whose done food waits 4 s and then burns: P0 2 s, P1 4 s, no turning.
const std::string kPan = R"({"Id": 2, "AreaId": 12, "SupplyMaterial": 101, "AutoStart": 1, "HungNode": "Pan",
  "PhaseFormulaId1": 1, "PhaseTime1": [2, 2, 2], "PhaseFormulaId2": 2, "PhaseTime2": [4, 4, 4],
  "ProgressBarStyle": 1, "MachineType": 2, "IsDirectServeToCustomer": true})";
// A burger machine that takes bun, sauce, leaf in this order.
const std::string kPress = R"({"Id": 4, "AreaId": 13, "SupplyMaterial": 303, "HungNode": "Press",
  "PhaseFormulaId1": 21, "PhaseTime1": [3, 3, 3], "MachineType": 7})";

// Fixture for the device views. Time moves only through Step(), so each expected ring fill follows
// from the phase times in the device rows and the seconds run so far.
class CookComponentViewTest : public DevViewTest {
 protected:
  // Finds the level 0 node in one of the device's view sets, "Normal" unless the test asks for
  // "Ultra".
  engine::GameObject* Level0(const std::string& device, const char* set = "Normal") {
    return deskGo->Find(device + "/" + set + "/Level0");
  }
  // Adding 0.5 rounds to the nearest frame count. 0.3 / 0.1 comes out just under 3 in floating
  // point, and plain truncation would run two frames instead of three.
  void Run(double seconds, double dt = 0.1) { Step(static_cast<int>(seconds / dt + 0.5), dt); }
};

TEST_F(CookComponentViewTest, ADeviceAtLevelOneShowsOnlyItsLevelOneNodesAndTheSameLevelOfItsStripMask) {
  // Area 10 is the grill's and food 101 its material. Their levels differ, 1 and 2, so a view that
  // mixed up the two would show the wrong node.
  Build({{"Grill", kGrill}}, [this] {
    level->AreaLevels[10] = 1;
    level->FoodLevels[101] = 2;
    for (int lv = 0; lv <= 2; ++lv) Ensure(deskGo, "GrillMask/Normal/Level" + std::to_string(lv) + "/foodmask/Level2");
  });
  // One frame is needed before looking, because the strip mask is shown by the running device and
  // not when it is built.
  Step(1, 0.1);
  auto* grill = deskGo->Find("Grill");
  EXPECT_TRUE(Shown(grill, "Normal"));
  EXPECT_FALSE(Shown(grill, "Ultra"));
  EXPECT_TRUE(Shown(grill, "Normal/Level1"));
  EXPECT_FALSE(Shown(grill, "Normal/Level0"));
  EXPECT_FALSE(Shown(grill, "Normal/Level2"));
  // The cached level node must be the one on show, since the views below it are looked up from
  // there.
  EXPECT_EQ(Cook(0)->View->CurrentLevelObj.Get(), grill->Find("Normal/Level1"));

  // The idle food picture follows the food's own level, not the device's.
  auto* idleFood = grill->Find("Normal/Level1/Idle/food");
  EXPECT_TRUE(Shown(idleFood, "Level2"));
  EXPECT_FALSE(Shown(idleFood, "Level0"));
  EXPECT_FALSE(Shown(idleFood, "Level1"));

  // The strip mask: shown by the running frame, at the device's level.
  auto* mask = deskGo->Find("GrillMask");
  EXPECT_TRUE(mask->ActiveSelf());
  EXPECT_TRUE(Shown(mask, "Normal/Level1"));
  EXPECT_FALSE(Shown(mask, "Normal/Level0"));
  EXPECT_FALSE(Shown(mask, "Normal/Level2"));
  EXPECT_TRUE(Shown(mask, "Normal/Level1/foodmask/Level2"));
}

TEST_F(CookComponentViewTest, AGrillsRingIsGreenWhileCookingThenYellowAndRedWhileWaitingAndGreenForTheSecondSide) {
  Build({{"Grill", kGrill}});
  CookComponent* grill = Cook(0);
  CookComponentView& view = *grill->View;
  auto* lv = Level0("Grill");
  EXPECT_TRUE(Shown(lv, "Idle"));
  EXPECT_FALSE(Shown(lv, "Work"));
  EXPECT_FALSE(Shown(lv, "CookProgress"));
  EXPECT_FALSE(Shown(lv, "CookProgress/fireEffect"));

  ASSERT_TRUE(grill->StartProcessRawFoodWork(101, false));
  // Half of the 5 s first phase, so the green bar is half full. One frame of 0.1 s is 0.02 of the
  // phase, well within the tolerance.
  Run(2.5);
  EXPECT_FALSE(Shown(lv, "Idle"));
  EXPECT_TRUE(Shown(lv, "Work"));
  EXPECT_TRUE(Shown(lv, "Work/Phase0"));
  EXPECT_FALSE(Shown(lv, "Work/Phase1"));
  EXPECT_TRUE(Shown(lv, "CookProgress"));
  EXPECT_TRUE(view.TsGreenBar->ActiveSelf());
  EXPECT_FALSE(view.TsYellowBar->ActiveSelf());
  EXPECT_FALSE(view.TsRedBar->ActiveSelf());
  EXPECT_NEAR(Fill(view.ImgGreenBar), 0.5f, 0.05f);
  // Each bar draws only its share: a ring filled clockwise from the top.
  for (const engine::Image* bar : {view.ImgGreenBar.Get(), view.ImgYellowBar.Get(), view.ImgRedBar.Get()}) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->type, engine::ImageType::Filled);
    EXPECT_EQ(bar->fillMethod, engine::FillMethod::Radial360);
    EXPECT_EQ(bar->fillOrigin, 2);
  }
  EXPECT_FALSE(Shown(lv, "TurnOver"));

  // 2.5 + 3.5 = 6 s in all: 5 s of cooking and then 1 s of waiting, a quarter of the 4 s wait,
  // still yellow.
  Run(3.5);  // 1 s into the 4 s wait to be turned
  EXPECT_TRUE(Shown(lv, "TurnOver"));
  EXPECT_FALSE(view.TsGreenBar->ActiveSelf());
  EXPECT_TRUE(view.TsYellowBar->ActiveSelf());
  EXPECT_FALSE(view.TsRedBar->ActiveSelf());
  EXPECT_NEAR(Fill(view.ImgYellowBar), 0.25f, 0.05f);

  Run(2.5);  // 3.5 s in: past three quarters
  EXPECT_FALSE(view.TsYellowBar->ActiveSelf());
  EXPECT_TRUE(view.TsRedBar->ActiveSelf());
  // 3.5 of 4 s is 0.875, which the tolerance around 0.85 covers.
  EXPECT_NEAR(Fill(view.ImgRedBar), 0.85f, 0.06f);

  // The tap must come before the 4 s wait is over, or the food burns and there is nothing left to
  // turn.
  EXPECT_TRUE(grill->OnBtnClick(false));  // turned over
  Run(1.1);
  EXPECT_TRUE(Shown(lv, "Work/Phase1"));
  EXPECT_FALSE(Shown(lv, "Work/Phase0"));
  EXPECT_FALSE(Shown(lv, "TurnOver"));
  EXPECT_TRUE(view.TsGreenBar->ActiveSelf());
  EXPECT_FALSE(view.TsRedBar->ActiveSelf());
  // The second side takes 3 s, so the ring starts again from empty: 1.1 / 3 is about 0.37, within
  // the range around one third.
  EXPECT_NEAR(Fill(view.ImgGreenBar), 1.f / 3.f, 0.06f);
}

TEST_F(CookComponentViewTest, AGrillLeftUnturnedShowsItsBurntFoodAndNothingElse) {
  Build({{"Grill", kGrill}});
  CookComponent* grill = Cook(0);
  ASSERT_TRUE(grill->StartProcessRawFoodWork(101, false));
  // The food burns at 5 + 4 = 9 s, so 9.6 s leaves a few frames for the burnt view to appear.
  Run(9.6);
  ASSERT_TRUE(grill->IsOverCooked);
  auto* lv = Level0("Grill");
  EXPECT_TRUE(Shown(lv, "Overcooked"));
  EXPECT_TRUE(Shown(lv, "Overcooked/food"));
  // The food burnt before it was turned, so the second burnt picture must stay hidden.
  EXPECT_FALSE(Shown(lv, "Overcooked/food2"));
  EXPECT_FALSE(Shown(lv, "Work"));
  EXPECT_FALSE(Shown(lv, "Idle"));
  EXPECT_FALSE(Shown(lv, "TurnOver"));
  EXPECT_FALSE(Shown(lv, "CookProgress"));
  Run(1.0);  // the burnt view stays
  EXPECT_TRUE(Shown(lv, "Overcooked"));
  EXPECT_FALSE(Shown(lv, "Work"));
}

TEST_F(CookComponentViewTest, ADoneFoodsRingCountsItsWaitYellowThenRed) {
  Build({{"Pan", kPan}});
  CookComponent* pan = Cook(0);
  CookComponentView& view = *pan->View;
  ASSERT_TRUE(pan->StartProcessRawFoodWork(101, false));
  // 3.1 s is 2 s of cooking plus 1.1 s of waiting, a fill of 0.275.
  Run(3.1);  // 1 s of the 4 s wait
  ASSERT_EQ(pan->PhaseIndex, 1);
  EXPECT_FALSE(view.TsGreenBar->ActiveSelf());
  EXPECT_TRUE(view.TsYellowBar->ActiveSelf());
  EXPECT_NEAR(Fill(view.ImgYellowBar), 0.25f, 0.05f);
  // Now 3.6 of the 4 s wait have passed, a fill of 0.9: red, but still short of burning at 6 s in
  // all.
  Run(2.5);
  EXPECT_FALSE(view.TsYellowBar->ActiveSelf());
  EXPECT_TRUE(view.TsRedBar->ActiveSelf());
  EXPECT_NEAR(Fill(view.ImgRedBar), 0.85f, 0.06f);
}

TEST_F(CookComponentViewTest, TheInstantBoostHidesTheRingWhileCookingAndTheNoBurnBoostWhileAFoodWaits) {
  Build({{"Grill", kGrill}, {"Pan", kPan}});
  auto* grillRing = Node(Level0("Grill"), "CookProgress");
  auto* panRing = Node(Level0("Pan"), "CookProgress");

  level->LevelResult->UseInstantBoost = true;
  ASSERT_TRUE(Cook(0)->StartProcessRawFoodWork(101, false));
  Step(1, 0.1);
  // The run is still in its first phase, so the ring is hidden by the boost and not because
  // cooking has ended.
  EXPECT_EQ(Cook(0)->PhaseIndex, 0);
  EXPECT_FALSE(grillRing->ActiveSelf());
  // Switched off again so that the pan below is affected by the other boost alone.
  level->LevelResult->UseInstantBoost = false;

  level->LevelResult->UseSuperCookBoost = true;
  ASSERT_TRUE(Cook(1)->StartProcessRawFoodWork(101, false));
  Run(1.0);
  EXPECT_TRUE(panRing->ActiveSelf());  // still cooking: the green bar
  // 3 s in all, past the pan's 2 s of cooking and 1 s into its wait, where a yellow ring would
  // otherwise be shown.
  Run(2.0);
  ASSERT_EQ(Cook(1)->PhaseIndex, 1);
  EXPECT_FALSE(panRing->ActiveSelf());  // waiting, and it cannot burn
}

TEST_F(CookComponentViewTest, BuyingTheNoBurnBoostMidRunSwitchesToTheUltraSetAndKeepsTheRunsViews) {
  Build({{"Grill", kGrill}});
  CookComponent* grill = Cook(0);
  auto* device = deskGo->Find("Grill");
  ASSERT_TRUE(grill->StartProcessRawFoodWork(101, false));
  Run(2.0);
  EXPECT_TRUE(Shown(device, "Normal"));

  // The level's flag is set before the device is told to switch, so both agree when the views are
  // rebuilt in the middle of the run.
  level->LevelResult->UseSuperCookBoost = true;
  grill->SwitchToSuperCookHalfway();
  EXPECT_TRUE(Shown(device, "Ultra"));
  EXPECT_FALSE(Shown(device, "Normal"));
  // The cached level node has to move to the new set; otherwise later updates would go on changing
  // the hidden Normal nodes.
  EXPECT_EQ(grill->View->CurrentLevelObj.Get(), device->Find("Ultra/Level0"));
  auto* ultra = Level0("Grill", "Ultra");
  // The run is carried over: the Ultra set opens at the working phase with its ring, not at its
  // idle view.
  EXPECT_TRUE(Shown(ultra, "Work/Phase0"));
  EXPECT_FALSE(Shown(ultra, "Idle"));
  EXPECT_TRUE(Shown(ultra, "CookProgress"));
}

TEST_F(CookComponentViewTest, ACombinedDeviceShowsEachHangPointAtItsFoodsLevelWithTheBoundFoodsLevels) {
  Build({{"Grill", kGrill}}, [this] {
    level->FoodLevels[301] = 1;
    level->FoodLevels[302] = 2;
  });
  CookComponent* grill = Cook(0);
  // The grill's row describes a single-food device. Setting the flag and the current food by hand
  // makes it a combined one, so the filter can be called on a made-up node tree.
  grill->CookRegionConfig->IsCombinedFoodCook = true;
  grill->CurrentFoodConfig = level->MapConfigSet.GetFoodConfigByFoodId(303);
  ASSERT_TRUE(grill->CurrentFoodConfig);

  auto* node = engine::GameObject::Create("food", scene);
  // A name such as "Level1_2" carries two levels: the hanging food's own and that of the food
  // bound to it. The bun is at level 1, so "Level1_2" is picked over both the plain "Level1" and
  // "Level0_2", whose first number is wrong.
  for (const char* path : {"bun/Level1", "bun/Level1_2", "bun/Level0_2", "sauce/Level2", "sauce/Level0",
                           "patty/Level0", "leaf/Level0", "ghost/Level0"}) {
    Ensure(node, path);
  }
  grill->View->FilterByFoodLevel(node);
  EXPECT_TRUE(Shown(node, "bun"));
  EXPECT_TRUE(Shown(node, "bun/Level1_2"));
  EXPECT_FALSE(Shown(node, "bun/Level1"));
  EXPECT_FALSE(Shown(node, "bun/Level0_2"));
  EXPECT_TRUE(Shown(node, "sauce/Level2"));
  EXPECT_FALSE(Shown(node, "sauce/Level0"));
  // A priced food that is not an ingredient of the material: no variant.
  EXPECT_TRUE(Shown(node, "patty"));
  EXPECT_FALSE(Shown(node, "patty/Level0"));
  // No priced food hangs there: the hang point hides.
  EXPECT_FALSE(Shown(node, "leaf"));
  EXPECT_FALSE(Shown(node, "ghost"));

  // The bound-food filter is for single devices only.
  auto* single = engine::GameObject::Create("single", scene);
  Ensure(single, "Level0");
  Ensure(single, "Level1");
  // While the device is combined this call changes nothing, so both nodes stay visible. With the
  // flag cleared below, food 301 at level 1 leaves only "Level1".
  grill->View->FilterByTriggerFoodLevel(single, 301);
  EXPECT_TRUE(Shown(single, "Level0"));
  EXPECT_TRUE(Shown(single, "Level1"));
  grill->CookRegionConfig->IsCombinedFoodCook = false;
  grill->View->FilterByTriggerFoodLevel(single, 301);
  EXPECT_FALSE(Shown(single, "Level0"));
  EXPECT_TRUE(Shown(single, "Level1"));
}

TEST_F(CookComponentViewTest, TheOrderedInputSlotsFillInOrderAtTheirFoodsLevelsAndEmptyWhenTheRunStarts) {
  Build({{"Press", kPress}}, [this] {
    // Different levels for the first two inputs, so each slot can be seen to use the level of its
    // own food.
    level->FoodLevels[301] = 1;
    level->FoodLevels[302] = 2;
  });
  CookComponent* press = Cook(0);
  auto* idle = Level0("Press")->Find("Idle");
  for (int slot = 1; slot <= 3; ++slot)
    for (int lv = 0; lv <= 2; ++lv) Ensure(idle, "Pre/Pre" + std::to_string(slot) + "/Level" + std::to_string(lv));
  // The slot nodes were added after the device was built, so the view has to look for them again.
  // It also hides them all, as nothing has been put in yet.
  press->View->InitIdlePreNode();
  for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(Shown(idle, "Pre/Pre" + std::to_string(slot)));

  // The machine expects 301 first. The refused food must leave no trace in the second slot.
  EXPECT_FALSE(press->AddKeepInputOrderFood(302, false));  // out of order
  EXPECT_FALSE(Shown(idle, "Pre/Pre2"));
  ASSERT_TRUE(press->AddKeepInputOrderFood(301, false));
  ASSERT_TRUE(press->AddKeepInputOrderFood(302, false));
  EXPECT_TRUE(Shown(idle, "Pre/Pre1"));
  EXPECT_TRUE(Shown(idle, "Pre/Pre1/Level1"));
  EXPECT_FALSE(Shown(idle, "Pre/Pre1/Level0"));
  EXPECT_FALSE(Shown(idle, "Pre/Pre1/Level2"));
  EXPECT_TRUE(Shown(idle, "Pre/Pre2"));
  EXPECT_TRUE(Shown(idle, "Pre/Pre2/Level2"));
  EXPECT_FALSE(Shown(idle, "Pre/Pre2/Level1"));
  EXPECT_FALSE(Shown(idle, "Pre/Pre3"));

  // The third food completes the order and starts the run within the same call. That is why phase
  // 0 is reached without a start call and all three slots are already empty again.
  ASSERT_TRUE(press->AddKeepInputOrderFood(304, false));
  EXPECT_EQ(press->PhaseIndex, 0);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(Shown(idle, "Pre/Pre" + std::to_string(slot)));
}

TEST_F(CookComponentViewTest, TaggedPhaseSkeletonsPauseWithTheDeviceAndRestartWhenItGoesIdle) {
  Build({{"Grill", kGrill}});
  CookComponent* grill = Cook(0);
  auto* food = Level0("Grill")->Find("Work/Phase0/food/Level0");
  // The tag selects which skeletons the device controls. The untagged figure made below is the
  // counter-check: it keeps its speed of 1 through the pause.
  food->SetTag("ResetAnim");
  auto* untagged = Ensure(Level0("Grill"), "Work/Phase0/food/Level1");
  // A minimal model with a single animation of 2 s, long enough that the 0.7 s advance below does
  // not wrap round to the start.
  nlohmann::json data = {{"name", "patty"}, {"animations", {{{"name", "sizzle"}, {"duration", 2.0}}}},
                         {"skins", {"default"}}};
  auto model = engine::SkeletonModel::Parse(data, "test");
  ASSERT_TRUE(model);
  auto makeFigure = [&](engine::GameObject* node) {
    auto* figure = node->AddComponent<engine::SkeletonFigure>();
    figure->firstAnimation = "sizzle";
    figure->firstLoops = true;
    figure->SetData(model);
    figure->Rebuild();
    return figure;
  };
  auto* tagged = makeFigure(food);
  auto* plain = makeFigure(untagged);

  grill->Pause();
  EXPECT_EQ(tagged->Tracks()->Speed(), 0.f);
  EXPECT_EQ(plain->Tracks()->Speed(), 1.f);
  grill->Resume();
  EXPECT_EQ(tagged->Tracks()->Speed(), 1.f);

  // Moves the animation away from 0 first; otherwise the check after the reset would pass even if
  // nothing had restarted.
  tagged->AdvanceNow(0.7f);
  ASSERT_GT(tagged->Tracks()->OnTrack(0)->Seconds(), 0.5f);
  grill->Reset();  // idle: the starting animation from its start
  ASSERT_TRUE(tagged->Tracks()->OnTrack(0));
  EXPECT_EQ(tagged->Tracks()->OnTrack(0)->Name(), "sizzle");
  EXPECT_FLOAT_EQ(tagged->Tracks()->OnTrack(0)->Seconds(), 0.f);
}

TEST_F(CookComponentViewTest, TheInstantBoostShowsTheEffectAtTheDeviceForHalfASecond) {
  std::string row = kGrill;
  // Inserts the extra field just before the row's closing brace, so the shared row text stays as
  // it is for the other tests.
  row.insert(row.size() - 1, R"(, "ActionInstantCook": 1)");
  Build({{"Grill", row}, {"Pan", kPan}});
  // Making a level points the built-in root at a folder without files. The pool needs the shipped
  // layouts, so the real root has to be set before it fills.
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  GameItemPool* pool = GameItemPool::Instance();
  pool->TryInit();
  // The pool keeps hidden copies ready, so only the active ones count as effects on show.
  auto shownEffects = [pool] {
    std::vector<engine::GameObject*> shown;
    for (const auto& copy : pool->CloneMap[GamePrefabEnum::InstantCook])
      if (copy && copy->ActiveSelf()) shown.push_back(copy.Get());
    return shown;
  };
  // Makes sure the pool really holds copies; with an empty list the "nothing shown" checks would
  // prove nothing.
  ASSERT_FALSE(pool->CloneMap[GamePrefabEnum::InstantCook].empty());
  ASSERT_TRUE(shownEffects().empty());

  level->LevelResult->UseInstantBoost = true;
  ASSERT_TRUE(Cook(1)->StartProcessRawFoodWork(101, false));  // the pan's row asks for no effect
  Step(1, 0.1);
  EXPECT_TRUE(shownEffects().empty());
  ASSERT_TRUE(Cook(0)->StartProcessRawFoodWork(101, false));
  Step(1, 0.1);
  auto shown = shownEffects();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(engine::Approximately(shown[0]->transform()->Position(), Cook(0)->transform()->Position(), 1e-3f));
  // 0.4 s after the start the effect is still there, and at 0.8 s it is gone, which brackets the
  // half second.
  Run(0.3);
  EXPECT_TRUE(shown[0]->ActiveSelf());
  Run(0.4);
  EXPECT_FALSE(shown[0]->ActiveSelf());
}

TEST_F(CookComponentViewTest, ADeviceWithOnlyItsNormalLevelNodeRunsItsWholeCycleWithoutViews) {
  // The fixture's bare node: "Normal/Level0" and nothing inside.
  AddPart("Grill", 100, 100);
  MakeLevel(std::string(kFoods) + R"(, "cookareaconfigs": [)" + kGrill + "]");
  StartDesk();
  CookComponent* grill = Cook(0);
  ASSERT_TRUE(grill->IsUnlock);
  ASSERT_TRUE(grill->StartProcessRawFoodWork(101, false));
  // Pausing and resuming must cope with a device that has no skeletons to stop.
  grill->Pause();
  grill->Resume();
  // 10 s covers the whole 9 s up to burning, with every view update along the way finding no node
  // to change.
  Run(10.0);
  EXPECT_TRUE(grill->IsOverCooked);
  // Without the optional nodes the getters answer with null, and the position getter with the zero
  // vector.
  EXPECT_EQ(grill->View->GetCupAnimator(), nullptr);
  EXPECT_EQ(grill->View->GetAnimNodeParentNode(), nullptr);
  EXPECT_TRUE(engine::Approximately(grill->View->GetAnimNodePos(), engine::Vector3{}));
  grill->View->UpdateKeepInputOrderState();
  grill->View->ShowBurntView(2);
  // The double tap clears the burnt food away, which brings the device back to idle and completes
  // the cycle.
  EXPECT_TRUE(grill->OnDoubleClick(false));
  EXPECT_TRUE(grill->IsIdle());
}

TEST_F(CookComponentViewTest, ADeviceWithoutANormalSetIsRefusedWithAReason) {
  auto* node = engine::GameObject::Create("Grill", deskGo);
  AddArea("Grill", 100, 100);
  MakeLevel(std::string(kFoods) + R"(, "cookareaconfigs": [)" + kGrill + "]");
  StartDesk();
  // The device is still created from its row although its node has no view set; it just stays
  // locked, as the last check shows.
  ASSERT_EQ(desk->CookComponents.size(), 1u);
  // A second view made by hand on the same device, so that the result of InitView() can be read
  // directly, for a node without the set and for null.
  CookComponentView view(*Cook(0));
  EXPECT_FALSE(view.InitView(node));
  EXPECT_FALSE(view.InitView(nullptr));
  // After a refused InitView() the view has no nodes, and these calls must simply return.
  view.RefreshUI();
  view.InitStripMask();
  view.AddInstantEffect();
  EXPECT_FALSE(Cook(0)->IsUnlock);
}

}  // namespace
}  // namespace devviewtest
