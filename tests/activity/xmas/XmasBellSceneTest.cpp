// The bell scene: decorations show their build points by their
// preconditions, a build point puts the main window in build mode, confirming
// buys the decoration with bells and offers the bell stage it reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "XmasFixture.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasBellScene.h"
#include "activity/xmas/XmasWarnings.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/bonus/BonusFlyTargets.h"
#include "ui/UIManager.h"
#include "ui/widgets/RMScrollView.h"

namespace xmastest {
namespace {

// A text the bell main window finds by name below its bound nodes.
engine::Text* TextAt(const XmasMainUI2Controller* window, const char* path) {
  // Returns null for a missing window, path or Text component alike, so the callers assert the
  // result before they read from it.
  engine::GameObject* go = window ? window->gameObject()->Find(path) : nullptr;
  return go ? go->GetComponent<engine::Text>() : nullptr;
}

// Brings the event to the bell scene in a fixed order: table, finished snow part, clock, window
// installation, model state, scene. The derived fixtures change only the table or the model state
// through the two hooks.
class XmasBellSceneTest : public XmasFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    XmasFixture::SetUp();
    Json config = SampleConfig();
    // An image name that is a path and not a plain token. The row is in the table, but the scene
    // must make no node for it.
    config["decorations"].push_back({{"DecorID", 9}, {"ImageName", "../Common/MainUI"}, {"Preconditions", ""}});
    // The hook has to run before List hands the table to the event; a later change to this local
    // object would not reach the model.
    TuneConfig(config);
    List(config, "xmas-scene");
    CompleteSnow();
    At(14 * kDay);
    InstallXmasLevelWindows();
    InstallXmasBellScene();
    BeforeScene();
    XmasActivityModelHelper::CreateBellActivityScene();
    // Both pointers are looked up after the scene is created and may be null if it did not open,
    // hence the assertions at the start of the tests.
    scene = XmasSceneController::GetXmasBellSceneUI();
    main = XmasMainUI2Controller::GetXmasBellMainUI();
  }
  void TearDown() override {
    // The icon source is static and would otherwise carry over into the next test.
    BonusFlyTargets::SetEventCakeIconSource(nullptr);
    XmasFixture::TearDown();
  }
  // Hooks of the cases below: the event's table, the model before the scene opens.
  virtual void TuneConfig(Json& /*config*/) {}
  // Runs once the event is set up but before the scene exists, so the scene's first drawing
  // already sees what is unlocked or claimed here.
  virtual void BeforeScene() {}
  // Looks at the button's own active flag, not at its parents'. A missing node also counts as
  // false.
  bool BuildPoint(int id) const {
    engine::GameObject* node = scene->DecorationNode(id);
    engine::GameObject* point = node ? node->Find("BuildPointButton") : nullptr;
    return point && point->ActiveSelf();
  }
  // True for a decoration that is bought and also for one that is only previewed, since both show
  // "BuildGroup"; ask the model to tell them apart.
  bool Built(int id) const {
    engine::GameObject* node = scene->DecorationNode(id);
    engine::GameObject* group = node ? node->Find("BuildGroup") : nullptr;
    return group && group->ActiveSelf();
  }
  XmasSceneController* scene = nullptr;
  XmasMainUI2Controller* main = nullptr;
};

TEST_F(XmasBellSceneTest, DecorationsAreOfferedByTheirPreconditionsAndBoughtWithBells) {
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(scene->DecorationNode(9), nullptr) << "an image name that is no token names no node";
  EXPECT_TRUE(BuildPoint(1));
  EXPECT_TRUE(BuildPoint(3));
  EXPECT_FALSE(BuildPoint(7)) << "needs 3 and 5";
  EXPECT_FALSE(Built(1));

  scene->OnBuildClick(1);
  EXPECT_EQ(main->DecorationId(), 1);
  engine::Image* first = scene->FlashingImage();
  ASSERT_NE(first, nullptr) << "the previewed decoration flashes";
  // Lets the flash run far enough for the alpha to fall below 0.9; right after the click it could
  // still be near 1.
  Step(12);
  EXPECT_LT(first->Alpha(), 0.9f);
  scene->OnBuildClick(3);
  EXPECT_EQ(main->DecorationId(), 3);
  EXPECT_NE(scene->FlashingImage(), first);
  EXPECT_FLOAT_EQ(first->Alpha(), 1.0f) << "another preview redraws the first normally";
  // Returns the preview to decoration 1, because OnConfirmBuild buys the decoration the main
  // window currently holds.
  scene->OnBuildClick(1);
  EXPECT_TRUE(main->view().__BuildGroupTransform->gameObject()->ActiveSelf());
  EXPECT_TRUE(Built(1)) << "previewed";
  engine::Text* price = main->view().__BellTextTextMesh.Get();
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->text(), "5");
  main->OnConfirmBuild();
  EXPECT_FALSE(Bell().IsDecorationUnlocked(1)) << "3 bells of 5";
  auto* shortage = UIManager::Instance()->GetUIWindow<XmasLackOfResources2Controller>();
  ASSERT_NE(shortage, nullptr) << "the shortage window offers the rest";
  EXPECT_EQ(shortage->DecorationId(), 1);
  // The shortage window is closed and given time to go before the purchase is tried again.
  shortage->OnCloseClick();
  Step(60);
  // Writes the stored count directly: 30 bells less the price of 5 leave the 25 checked below.
  Record().Bell = 30;
  main->OnConfirmBuild();
  EXPECT_TRUE(Bell().IsDecorationUnlocked(1));
  EXPECT_EQ(Bell().GetBellNum(), 25);
  EXPECT_TRUE(Built(1));
  EXPECT_FALSE(BuildPoint(1));
  // The reward window must not open in the same call as the purchase. It is looked for only after
  // the steps that let the stage's box reach kComplete.
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<XmasRewardController>(), nullptr) << "the box completes first";
  Step(4);
  EXPECT_EQ(main->StageCells()[0].State(), XmasStageCell::kComplete);
  auto* reward = UIManager::Instance()->GetUIWindow<XmasBellRewardController>();
  ASSERT_NE(reward, nullptr) << "one decoration reaches the first bell stage";
  EXPECT_TRUE(reward->IsBell());
  EXPECT_EQ(reward->PendingStages(), (std::vector<int>{11}));

  // Unlocks on the model and bypasses the window, so the redraw has to come from the unlock event.
  // Decorations 3 and 5 are the two that decoration 7 waits for.
  Bell().UnlockDecoration(3);
  Bell().UnlockDecoration(5);
  Step();
  EXPECT_TRUE(Built(3)) << "redrawn on the unlock event";
  main->SwitchToLevelMode();
  EXPECT_TRUE(BuildPoint(7)) << "its preconditions met";
}

// The scene scrolls in the game's own scroll view, which tells taps from drags.
TEST_F(XmasBellSceneTest, TheSceneScrollsInTheTapAwareScrollView) {
  ASSERT_NE(scene, nullptr);
  engine::GameObject* scroll = scene->gameObject()->Find("ScrollView");
  ASSERT_NE(scroll, nullptr);
  auto* view = scroll->GetComponent<RMScrollView>();
  ASSERT_NE(view, nullptr);
  // Content and viewport have to be the nodes below this same ScrollView; a component with either
  // one unbound or bound elsewhere would not scroll this layout.
  EXPECT_EQ(view->content.Get(), scroll->Find("Viewport/Content")->rectTransform());
  EXPECT_EQ(view->viewport.Get(), scroll->Find("Viewport")->rectTransform());
}

TEST_F(XmasBellSceneTest, TheBuiltTreeShowsThePictureAndAfterTheFinalStageItsFireworksOnce) {
  ASSERT_NE(scene, nullptr);
  // Checks a child of decoration 2, the tree; a missing child counts as not shown.
  auto shown = [this](const char* child) {
    engine::GameObject* node = scene->DecorationNode(2);
    engine::GameObject* go = node ? node->Find(child) : nullptr;
    return go && go->ActiveSelf();
  };
  Bell().UnlockDecoration(2);
  Step();
  EXPECT_TRUE(shown("BuildGroup"));
  EXPECT_TRUE(shown("ReadglassButton"));
  // The finished-tree group stays hidden while stages are unclaimed: building the tree alone is
  // not enough.
  EXPECT_FALSE(shown("BuildGroupChristmastree"));
  scene->OnPreviewClick();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Bell().GetResFolder() + "/XmasSceneCompleteShow2"));

  // Decorations 2 and 3 together reach both bell stages, so 11 and 12 can be claimed and the final
  // state applies.
  Bell().UnlockDecoration(3);
  ASSERT_TRUE(Bell().ClaimStage(11));
  ASSERT_TRUE(Bell().ClaimStage(12));
  ASSERT_TRUE(Bell().AllStagesClaimed());
  // Claiming alone is not relied on for the redraw. This first refresh in the final state starts
  // the fireworks and the "animation" track.
  scene->RefreshDecorationsState();
  EXPECT_TRUE(shown("BuildGroupChristmastree"));
  EXPECT_FALSE(shown("ReadglassButton"));
  EXPECT_FALSE(shown("BuildGroup"));
  EXPECT_TRUE(shown("BuildGroupChristmastree/FX_Firwork_Yellow"));
  EXPECT_TRUE(scene->FinalTreeAnimationPlayed());
  // The finished tree's skeleton: the appearance once, then the final pose.
  engine::GameObject* treeImage = scene->DecorationNode(2)->Find("BuildGroupChristmastree/BuildImage");
  ASSERT_NE(treeImage, nullptr);
  auto* figure = treeImage->GetComponent<engine::SkeletonFigure>();
  ASSERT_NE(figure, nullptr) << "the layout carries the tree's skeleton";
  ASSERT_NE(figure->Tracks(), nullptr);
  ASSERT_NE(figure->Tracks()->OnTrack(0), nullptr);
  EXPECT_EQ(figure->Tracks()->OnTrack(0)->Name(), "animation");
  // The second refresh finds the appearance already played: it hides the fireworks and puts the
  // skeleton on "animation2", held at its last moment, so its time equals its duration.
  scene->RefreshDecorationsState();
  EXPECT_FALSE(shown("BuildGroupChristmastree/FX_Firwork_Yellow")) << "the appearance plays once";
  EXPECT_TRUE(shown("BuildGroupChristmastree"));
  ASSERT_NE(figure->Tracks()->OnTrack(0), nullptr);
  EXPECT_EQ(figure->Tracks()->OnTrack(0)->Name(), "animation2");
  EXPECT_FLOAT_EQ(figure->Tracks()->OnTrack(0)->Seconds(), figure->Tracks()->OnTrack(0)->Duration());
}

TEST_F(XmasBellSceneTest, BuiltDecorationsShowNoPlainNodeNames) {
  ASSERT_NE(scene, nullptr);
  for (int id = 1; id <= 3; ++id) {
    engine::GameObject* node = scene->DecorationNode(id);
    // An id without a node is skipped, so the check covers only the decorations the scene has
    // drawn.
    if (!node) continue;
    SCOPED_TRACE(node->Name());
    EXPECT_EQ(node->Find("BuildGroup/Label"), nullptr);
  }
}

TEST_F(XmasBellSceneTest, TheBellGiftBoxesToggleTheirTipsAndOnlyConfiguredUnclaimedStagesShow) {
  ASSERT_NE(main, nullptr);
  // GiftCell counts from 1, while OnClickStage and TipShown count from 0: GiftCell(1) belongs to
  // index 0.
  auto cellShown = [this](int n) {
    engine::GameObject* go = main->view().GiftCell(n).gameObject.Get();
    return go && go->ActiveSelf();
  };
  EXPECT_TRUE(cellShown(1));
  EXPECT_TRUE(cellShown(2));
  EXPECT_FALSE(cellShown(3)) << "two bell stages";
  EXPECT_FALSE(cellShown(4));
  main->OnClickStage(0);
  EXPECT_TRUE(main->TipShown(0));
  // Opening the second tip closes the first, so at most one of the two is open.
  main->OnClickStage(1);
  EXPECT_FALSE(main->TipShown(0));
  EXPECT_TRUE(main->TipShown(1));
  main->SwitchToLevelMode();
  EXPECT_FALSE(main->TipShown(1)) << "a mode switch closes the tips";
  // Index 3 is the fourth cell, which is hidden for want of a stage, so the click must open no
  // tip.
  main->OnClickStage(3);
  EXPECT_FALSE(main->TipShown(3));

  // One unlocked decoration reaches stage 11, which is what makes the claim possible. The box goes
  // with the Refresh that follows.
  Bell().UnlockDecoration(1);
  Bell().ClaimStage(11);
  ASSERT_TRUE(Bell().IsStageClaimed(11));
  main->Refresh();
  EXPECT_FALSE(cellShown(1)) << "a claimed stage has no box";
  main->OnClickStage(0);
  EXPECT_FALSE(main->TipShown(0));
}

TEST_F(XmasBellSceneTest, WhileTheLobbyIsClosedTheItemNoticesSmallFoodFliesToTheBellWindowsCakeCounter) {
  ASSERT_NE(main, nullptr);
  engine::Image* cake = main->CakeIcon();
  ASSERT_TRUE(cake) << "the layout's cake image is found";
  EXPECT_EQ(cake->gameObject(), main->gameObject()->Find("HourlyBonus/CakeBg/CandyButton/Cake"));
  EXPECT_EQ(XmasMainUI2Controller::GetCakeIcon(), cake);
  // The fly target is the transform of the same image, so notices land on the counter the player
  // sees.
  EXPECT_EQ(BonusFlyTargets::NoticeCakeIcon(), cake->transform());

  // The icon source must notice that the window is closed; the steps let a closing animation end
  // before the icon is asked for again.
  UIManager::Instance()->CloseWindow(Bell().GetResFolder() + "/" + XmasMainUI2Controller::kName);
  Step(30);
  EXPECT_EQ(XmasMainUI2Controller::GetCakeIcon(), nullptr) << "a closed window offers no icon";
  EXPECT_EQ(BonusFlyTargets::NoticeCakeIcon(), nullptr);
}

// The window's two modes: entering build mode plays its clip once, however
// often another decoration is tapped; leaving plays the other one.
TEST_F(XmasBellSceneTest, ModeSwitchesPlayTheirClipsOnlyWhenTheModeChanges) {
  ASSERT_NE(main, nullptr);
  engine::Animator* animator = main->view().Animator.Get();
  ASSERT_NE(animator, nullptr);
  // Lets the opening settle first, so the state read below is the resting one.
  Step();
  EXPECT_EQ(main->UIModeState(), XmasMainUI2Controller::UIMode::Level);
  EXPECT_EQ(animator->CurrentState(), "idle") << "opening enters level mode without a clip";
  scene->OnBuildClick(1);
  EXPECT_EQ(main->UIModeState(), XmasMainUI2Controller::UIMode::Build);
  EXPECT_EQ(animator->CurrentState(), XmasMainUI2Controller::kBuildClip);
  // Sets the animator back by hand as a marker: a second start of the build clip would replace
  // "idle", so finding it unchanged proves that no clip was played.
  animator->Play("idle");
  scene->OnBuildClick(3);
  EXPECT_EQ(animator->CurrentState(), "idle") << "already building: no clip again";
  EXPECT_EQ(main->DecorationId(), 3);
  main->SwitchToLevelMode();
  EXPECT_EQ(main->UIModeState(), XmasMainUI2Controller::UIMode::Level);
  EXPECT_EQ(animator->CurrentState(), XmasMainUI2Controller::kLevelClip);
  // Zero stands for no decoration selected; leaving build mode drops the preview of 3.
  EXPECT_EQ(main->DecorationId(), 0);
}

// A bought decoration plays its first build, and the progress bar follows the
// share of decorations built.
TEST_F(XmasBellSceneTest, AnUnlockPlaysTheFirstBuildAndMovesTheProgressBar) {
  ASSERT_NE(main, nullptr);
  engine::Slider* slider = main->view().ProgressSliderSlider.Get();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  const XmasSceneController::XmasDecorationElement* bridge = scene->Decoration(1);
  ASSERT_NE(bridge, nullptr);
  ASSERT_NE(bridge->BuildingAnimator.Get(), nullptr);
  // Checked before the purchase, so that the clip seen afterwards must have been started by it.
  EXPECT_NE(bridge->BuildingAnimator->CurrentState(), XmasSceneController::kFirstBuildClip);
  scene->OnBuildClick(1);
  // Enough for the price, so the confirm leads to a purchase and not to the shortage window.
  Record().Bell = 30;
  main->OnConfirmBuild();
  Step();
  EXPECT_EQ(bridge->BuildingAnimator->CurrentState(), XmasSceneController::kFirstBuildClip);
  // The row count is read from the model's table and not written out, so the expected share of one
  // built decoration stays right when the sample table changes.
  const auto rows = static_cast<float>(Bell().Config().XmasDecorationConfigs().size());
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f / rows);
  const XmasSceneController::XmasDecorationElement* other = scene->Decoration(3);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other->BuildingAnimator->CurrentState(), XmasSceneController::kFirstBuildClip) << "only the one bought";
}

// Tips close from a tap on the scene's background and from a press outside
// them, on the window or forwarded by the scene; a press inside keeps it.
TEST_F(XmasBellSceneTest, TipsCloseOnTheBackgroundAndOnPressesOutsideThem) {
  ASSERT_NE(main, nullptr);
  ASSERT_NE(scene->view().BackgroundButton.Get(), nullptr);
  main->OnClickStage(0);
  ASSERT_TRUE(main->TipShown(0));
  // Invokes the background button's own click, which has to reach the tips of the other window.
  scene->view().BackgroundButton->onClick.Invoke();
  EXPECT_FALSE(main->TipShown(0));

  engine::GameObject* tip = main->view().GiftCell(1).XmasMainUITipRewardTransform->gameObject();
  ASSERT_NE(tip, nullptr);
  auto* rect = dynamic_cast<engine::RectTransform*>(tip->transform());
  ASSERT_NE(rect, nullptr);
  main->OnClickStage(0);
  // Press positions are derived from the tip's rectangle and converted to screen points, so the
  // test does not depend on where the layout puts the tip.
  const engine::Rect r = rect->GetRect();
  engine::PointerEventData inside;
  inside.position = engine::LocalToScreenPoint(rect, r.center());
  main->OnPointerDown(inside);
  EXPECT_TRUE(main->TipShown(0)) << "a press inside the tip";
  // The same inside press is now sent through the scene: forwarding has to keep the check of the
  // position and not close every tip.
  scene->OnPointerDown(inside);
  EXPECT_TRUE(main->TipShown(0));
  engine::PointerEventData outside;
  // A point 40 units beyond the top right corner, clear of the rectangle's edge.
  outside.position = engine::LocalToScreenPoint(rect, {r.xMax() + 40, r.yMax() + 40});
  scene->OnPointerDown(outside);
  EXPECT_FALSE(main->TipShown(0)) << "forwarded by the scene";
}

// The bell bar shows the count the bell event carries, from the event the
// window sends as it opens; a completed stage of another event leaves the
// stage track as it was.
TEST_F(XmasBellSceneTest, TheBellBarFollowsItsEventAndOnlyBellStagesRedrawTheTrack) {
  ASSERT_NE(main, nullptr);
  // The event the window sends as it opens is delivered in this step; the bar is not read before
  // it.
  Step();
  engine::Text* bells = TextAt(main, "TopUI/TopUILayout/__TopBellUI/BellText");
  ASSERT_NE(bells, nullptr);
  EXPECT_EQ(bells->text(), std::to_string(Bell().GetBellNum()));
  // Carries a count the model does not hold, so a bar reading 42 must have taken it from the event
  // and not from the model.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<XmasBellNumChangedEvent>(42, 0));
  Step();
  EXPECT_EQ(bells->text(), "42");

  auto cellShown = [this](int n) {
    engine::GameObject* go = main->view().GiftCell(n).gameObject.Get();
    return go && go->ActiveSelf();
  };
  Bell().UnlockDecoration(1);
  ASSERT_TRUE(Bell().ClaimStage(11));
  // Both events name stage 11, so only the activity type tells them apart. Stage 11 is already
  // claimed in the model, and a redraw on type 23 would remove the box too early.
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<ActivityStageCompletedEvent>(static_cast<CorvaneKit::Storage::EActivityType>(23), 11));
  Step();
  EXPECT_TRUE(cellShown(1)) << "a snow stage";
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<ActivityStageCompletedEvent>(static_cast<CorvaneKit::Storage::EActivityType>(24), 11));
  Step();
  EXPECT_FALSE(cellShown(1)) << "the claimed bell stage's box is gone";
}

// A closed window hears nothing; reopened, it listens once and its bars are
// filled again from the events it sends itself.
TEST_F(XmasBellSceneTest, AClosedBellWindowStopsListeningAndAReopenedOneListensAgain) {
  ASSERT_NE(main, nullptr);
  engine::Text* diamonds = TextAt(main, "TopUI/TopUILayout/__TopDiamondsUI/DiamondsText");
  ASSERT_NE(diamonds, nullptr);
  const std::string path = Bell().GetResFolder() + "/" + XmasMainUI2Controller::kName;
  ASSERT_TRUE(UIManager::Instance()->CloseWindow(path));
  Step();
  // A number sent only after the close; if the text shows it, the closed window was still
  // listening.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<DiamondChangeEvent>(777, 1));
  Step();
  EXPECT_NE(diamonds->text(), "777") << "closed";
  XmasMainUI2Controller* again = XmasMainUI2Controller::Open();
  ASSERT_NE(again, nullptr);
  // The text is looked up again from the window Open returned, since that window need not be the
  // object the old pointer came from.
  diamonds = TextAt(again, "TopUI/TopUILayout/__TopDiamondsUI/DiamondsText");
  ASSERT_NE(diamonds, nullptr);
  Step();
  EXPECT_EQ(diamonds->text(), std::to_string(DiamondModel::Instance()->DiamondNumber()));
  // Uses 778 and not 777 again, so a late delivery of the earlier event could not pass for this
  // one.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<DiamondChangeEvent>(778, 1));
  Step();
  EXPECT_EQ(diamonds->text(), "778");
}

// The energy bar's unlimited mark is the bar's "Infinite" image: shown with
// the time left while energy is unlimited, hidden with the count written
// again once it has run out.
TEST_F(XmasBellSceneTest, TheUnlimitedMarkShowsWhileEnergyIsUnlimited) {
  ASSERT_NE(main, nullptr);
  engine::Image* mark = main->ImageEnergyUnlimitedMark();
  ASSERT_NE(mark, nullptr) << "the layout's mark is an image";
  EXPECT_EQ(mark->gameObject(), main->gameObject()->Find("TopUI/TopUILayout/__TopEnergyUI/Infinite"));
  Step();
  EXPECT_FALSE(mark->gameObject()->ActiveSelf());
  // The time is in milliseconds: 125,000 ms are 125 seconds, shown as 2:05.
  EnergyModel::Instance()->SetEnergyUnlimitedTimeDirectly(125'000);
  Step();
  EXPECT_TRUE(mark->gameObject()->ActiveSelf());
  EXPECT_TRUE(main->IsUnlimitedEnergy());
  ASSERT_NE(main->EnergyNumText(), nullptr);
  // The energy clock runs on: a few seconds of the 2:05 may have gone.
  EXPECT_TRUE(main->EnergyNumText()->text().starts_with("02:0")) << main->EnergyNumText()->text();
  // Zero ends the unlimited time at once; the bar needs the following steps to hide the mark and
  // write the count back.
  EnergyModel::Instance()->SetEnergyUnlimitedTimeDirectly(0);
  Step(2);
  EXPECT_FALSE(mark->gameObject()->ActiveSelf());
  EXPECT_FALSE(main->IsUnlimitedEnergy());
  EnergyModel* energy = EnergyModel::Instance();
  // The "count/maximum" text is compared only when at least one energy is left.
  if (energy->EnergyNumber() >= 1) {
    EXPECT_EQ(main->EnergyNumText()->text(),
              std::to_string(energy->EnergyNumber()) + "/" + std::to_string(energy->MaxEnergy()));
  }
}

// A table whose ids are not in ascending order: the scene keeps the table's.
class XmasBellSceneOrderTest : public XmasBellSceneTest {
 protected:
  void TuneConfig(Json& config) override {
    // Appended after the fixture's row 9, so the smallest unused id comes last in the table.
    config["decorations"].push_back({{"DecorID", 4}, {"ImageName", "Snowman"}, {"Preconditions", ""}});
  }
};

TEST_F(XmasBellSceneOrderTest, TheDecorationsKeepTheTablesOrder) {
  ASSERT_NE(scene, nullptr);
  // Sorting would place 4 after 3. Row 9 is in the table but missing here, because its image name
  // gives it no node.
  EXPECT_EQ(scene->DecorationIds(), (std::vector<int>{1, 2, 3, 5, 7, 8, 4}));
  EXPECT_NE(scene->Decoration(4), nullptr);
  // No row has id 6, so the lookup gives null and not a neighbouring entry.
  EXPECT_EQ(scene->Decoration(6), nullptr);
}

// The scene opens with the finished tree: its one-time appearance (with the
// fireworks) is not cut short by the main window opening over it.
class XmasBellSceneFinishedTest : public XmasBellSceneTest {
 protected:
  // Reaches the final state on the model alone, so the scene draws the finished tree in its very
  // first pass. A failed ASSERT here leaves only this hook; SetUp still goes on to create the
  // scene.
  void BeforeScene() override {
    Bell().UnlockDecoration(2);
    Bell().UnlockDecoration(3);
    ASSERT_TRUE(Bell().ClaimStage(11));
    ASSERT_TRUE(Bell().ClaimStage(12));
  }
};

TEST_F(XmasBellSceneFinishedTest, TheFinishedTreesAppearanceSurvivesTheMainWindowsOpening) {
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(main, nullptr);
  // Gives the opening main window time to enter level mode, the moment at which a second redraw of
  // the scene could end the appearance.
  Step();
  EXPECT_EQ(main->UIModeState(), XmasMainUI2Controller::UIMode::Level);
  EXPECT_TRUE(scene->FinalTreeAnimationPlayed());
  engine::GameObject* tree = scene->DecorationNode(2)->Find("BuildGroupChristmastree");
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(tree->ActiveSelf());
  engine::GameObject* fireworks = tree->Find("FX_Firwork_Yellow");
  ASSERT_NE(fireworks, nullptr);
  EXPECT_TRUE(fireworks->ActiveSelf());
  auto* figure = tree->Find("BuildImage")->GetComponent<engine::SkeletonFigure>();
  ASSERT_NE(figure, nullptr);
  ASSERT_NE(figure->Tracks()->OnTrack(0), nullptr);
  // "animation" is the appearance. A redraw that took it as already played would have put
  // "animation2" on the track and hidden the fireworks.
  EXPECT_EQ(figure->Tracks()->OnTrack(0)->Name(), "animation");
  EXPECT_FALSE(main->view().__BuildGroupTransform->gameObject()->ActiveSelf()) << "level mode: no build panel";
}

}  // namespace
}  // namespace xmastest
