// The Halloween 2021 decoration scene on the engine's frame step: its two
// Fixed windows and the one-frame start (pass pop-up, guide step 5, the
// pending start window), the buildings' states and card drag through the
// pointer events, the arrow's geometry, appear times, the scroll timing under
// the waiting window, multi-touch, the back button, and guide steps 5 to 7.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Halloween2021Fixture.h"
#include "activity/halloween2021/Halloween2021Buildings.h"
#include "activity/halloween2021/Halloween2021ConfigManager.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021EntryButton.h"
#include "activity/halloween2021/Halloween2021HubWindows.h"
#include "activity/halloween2021/Halloween2021LevelWindows.h"
#include "activity/halloween2021/Halloween2021MainWindow.h"
#include "activity/halloween2021/Halloween2021Scene.h"
#include "app/EventDispatcher.h"
#include "app/TaskManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WaitingController.h"

namespace halloween2021scenetest {
namespace {

using namespace halloween2021test;
using Corvane::GameState;

// Three buildings on the shipped layouts (2 needs 1, 3 needs 2), their cards,
// and the scene guide's rows; `fastSave` for step 5.
Json SceneConfig(bool fastSave = true) {
  Json c = EventConfig();
  // This id is separate from the building cards 501 to 503; the test of the pass closing in build
  // mode hands out card 1 to match it.
  c["activityconfig"][0]["DecrationGuideStepBeginCardID"] = 1;
  c["decoration"] = Json::array();
  // Building i uses card 500 + i, costs 30 x i and needs building i - 1. At the start just
  // building 1 can be built, and the price shown for building 2 is 60.
  for (int i = 1; i <= 3; ++i)
    c["decoration"].push_back({{"Id", i}, {"CardID", 500 + i}, {"PointId", std::to_string(i)},
                               {"BubbleId", std::to_string(i)}, {"Prefab", "Halloween2021Building" + std::to_string(i)},
                               {"Price", 30 * i},
                               {"PreList", i == 1 ? Json::array() : Json::array({i - 1})}});
  c["cardconfig"] = Json::array();
  for (int i = 1; i <= 3; ++i) c["cardconfig"].push_back({{"CardID", 500 + i}, {"PicName", "card"}});
  // Step 5 is forced and shows hand and text; step 6 accepts a touch anywhere and is not saved at
  // once; step 7 is forced and saved at once. Tests rely on these differences, so changing a row
  // changes what they prove.
  c["guide"] = {{{"Id", 5}, {"IsForce", true}, {"ShowHand", true}, {"MaskParm1", 160}, {"MaskParm2", 160},
                 {"TextKey", "&key.UI_Halloween_2021_guide_5"}, {"NpcScale", 1.0}, {"FastSave", fastSave}},
                {{"Id", 6}, {"IsForce", false}, {"ShowHand", true}, {"MaskType", 1}, {"MaskParm1", 300},
                 {"MaskParm2", 300}, {"FastSave", false}},
                {{"Id", 7}, {"IsForce", true}, {"MaskType", 1}, {"MaskParm1", 360}, {"MaskParm2", 140}, {"FastSave", true}}};
  return c;
}

// Drives the scene through its singleton controller, the saved record and injected pointer input.
// Enter() opens the scene and runs its deferred start; Card() and FinishGuides() prepare the
// record beforehand, because the start derives building states and guide steps from it.
class Halloween2021SceneTest : public Halloween2021Fixture {
 protected:
  void SetUp() override {
    Halloween2021Fixture::SetUp();
    // A portrait screen is part of the expectations: the guide mask uses scale 0.8 on it, and the
    // drag works out its pointer positions from it.
    engine::Screen::SetResolution(1080, 1920);
    Reload(SceneConfig());
    // Records the request instead of opening the real pass window, so a test can count the pop-ups
    // and see whether they were asked for as automatic.
    CommonBattlePassWindows::Instance().openMain = [this](bool isAuto) { passOpened.push_back(isAuto); };
    PassRecord().GuideStep = 5;  // the pass's own guide is done: it pops nothing
  }
  // The scene, the start action and the task queue belong to singletons and would carry over into
  // the next test. They are cleared before the base class takes down what they use.
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    // Tests that already left the scene report false here, so the scene is not left a second time.
    if (Scene().ShouldRecycleMap()) Scene().ExitGame();
    // The stored action may capture locals of the test that armed it, so it must not survive that
    // test.
    Halloween2021LevelWindows::CheckRMStartUIAction() = {};
    if (TaskManager::Instance().CanExecuteActions(Halloween2021LevelWindows::kTaskKey))
      TaskManager::Instance().ExecuteActions(Halloween2021LevelWindows::kTaskKey);
    Halloween2021Fixture::TearDown();
  }
  static HalloweenGameController& Scene() { return HalloweenGameController::Instance(); }
  // Dereferences without a check, so it may be used just for a building the scene has made, which
  // means after the scene was entered. Where a building should be missing, the pointer itself is
  // compared.
  static CBuilding& B(int id) { return *Scene().GetACBuildingByPointID(id); }
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Marks steps as done in the record without running them, which keeps the guide and its mask out
  // of tests about something else.
  static void FinishGuides(std::initializer_list<int> steps) {
    for (int s : steps) Record().FinishedGuide.Add(s);
  }
  // Enters and runs the deferred start.
  void Enter() {
    // Entering opens the windows at once but leaves the start to the end of the frame; without the
    // Step the buildings would not be placed yet.
    Scene().EnterGameScene(false);
    Step();
  }
  static bool Shown(engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
  // Turns a point in the given node's space into screen coordinates, the form the injected pointer
  // needs. The z part is dropped.
  static engine::Vector2 ScreenOf(engine::Transform* space, engine::Vector3 local) {
    return engine::LocalToScreenPoint(space, {local.x, local.y});
  }
  // Drags building `id`'s card handle to `offset` units (handle space) right of its target.
  static void DragCard(int id, float offset) {
    auto* drag = B(id).DecorationPurchaseDragController.get();
    engine::Transform* handle = drag->Handle();
    engine::Transform* space = handle->Parent();
    // The target hangs under another parent, so its world position is brought into the space of
    // the handle's parent. The offset is then measured in the same units as the drop distance.
    const engine::Vector3 target = space->InverseTransformPoint(B(id).TargetView.gameObject->transform()->Position());
    const engine::Vector2 from = ScreenOf(space, handle->LocalPosition());
    const engine::Vector2 to = ScreenOf(space, {target.x + offset, target.y, 0});
    engine::Input::InjectPointerDown(0, from);
    Step();
    // Five moves with a frame after each let the input system see a drag rather than a jump. The
    // fifth lands exactly on the release point, so the drop is judged at the requested offset.
    for (int i = 1; i <= 5; ++i) {
      engine::Input::InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / 5));
      Step();
    }
    engine::Input::InjectPointerUp(0, to);
    Step();
  }
  // Sets the number of cards held rather than adding to it, so Card(id, 0) takes the card away.
  void Card(int id, int count) { Record().GotBuildingCardDict.Set(500 + id, count); }
  // A bubble tap with the card: the flight, then the handle is armed.
  void StartBuilding(int id) {
    // Without the wait the card would still be in flight and a drag would find no armed handle.
    B(id).OnClickBubble();
    Seconds(0.6);
  }

  // One entry for each request to open the pass, holding its isAuto flag.
  std::vector<bool> passOpened;
};

TEST_F(Halloween2021SceneTest, EnteringOpensTwoFixedWindowsAndPlacesTheBuildingsAFrameLaterOnEveryVisit) {
  FinishGuides({5});
  // Calls the controller directly instead of Enter(), so the state between opening the windows and
  // the deferred start can be checked.
  Scene().EnterGameScene(false);
  auto* map = UIManager::Instance()->GetUIWindow<Halloween2021SceneController>();
  auto* main = UIManager::Instance()->GetUIWindow<Halloween2021MainUIController>();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(map->_view.MissingPaths().empty()) << "the window binds its whole layout";
  EXPECT_EQ(map->Scroll(), map->_view.ScrollViewScrollRect.Get());
  EXPECT_EQ(map->m_WindowType, UIWindowType::Fixed);
  EXPECT_EQ(main->m_WindowType, UIWindowType::Fixed);
  EXPECT_EQ(Scene().GetGameState(), GameState::Normal);
  EXPECT_FALSE(Scene().Started()) << "the start waits for the frame's end";
  ASSERT_EQ(Scene().Buildings().size(), 3u);
  Step();
  ASSERT_TRUE(Scene().Started());
  EXPECT_TRUE(M().JoinedGame()) << "the main window marks the event joined";
  // The address is kept to compare on the second visit: the same object has to come back, not an
  // equal new one.
  engine::GameObject* house1 = B(1).View.gameObject.Get();
  EXPECT_EQ(house1->transform()->Parent(), map->buildingPointDict["1"].Get());
  EXPECT_EQ(B(1).BubbleView.gameObject->transform()->Parent(), map->bubblePointDict["1"].Get());
  EXPECT_EQ(B(1).State, BuildingState::WaitBuild);
  EXPECT_EQ(B(2).State, BuildingState::Locked);
  EXPECT_TRUE(Shown(B(1).BubbleView.gameObject.Get()));
  EXPECT_FALSE(Shown(B(1).BubbleView.gameObject->Find("Button/__IconImage"))) << "no card yet";
  EXPECT_FALSE(Shown(B(2).BubbleView.gameObject.Get()));

  // Leaving parks the parts; the next visit places the same ones again.
  main->OnBackBtnClick();
  // The scene counts as left as soon as the button is handled, while the window itself takes until
  // the next frame to go.
  EXPECT_FALSE(Scene().ShouldRecycleMap());
  EXPECT_EQ(Scene().GetGameState(), GameState::MapDisappear);
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2021SceneController::AssetPath4UIWindow));
  ASSERT_TRUE(B(1).View.gameObject) << "the parts outlive the windows";
  // The record changes between the visits. On re-entry building 1 must show as built, and building
  // 2, which needs it, must have moved from Locked to WaitBuild.
  Record().GotBuildingDict.Set(1, true);
  Card(2, 1);
  Enter();
  EXPECT_EQ(B(1).View.gameObject.Get(), house1) << "buildings are made once per run";
  EXPECT_EQ(B(1).State, BuildingState::Builded);
  EXPECT_TRUE(Shown(house1));
  EXPECT_FALSE(Shown(B(1).BubbleView.gameObject.Get()));
  EXPECT_EQ(B(2).State, BuildingState::WaitBuild);
  EXPECT_TRUE(Shown(B(2).BubbleView.gameObject->Find("Button/__IconImage"))) << "the card is owned";
}

TEST_F(Halloween2021SceneTest, TheStartPopsThePassElseGuideStepFiveElseRunsThePendingActionOnce) {
  int pending = 0;
  // Each call stores a fresh action in the slot. The counter tells an action that was dropped from
  // one that ran, which an empty slot alone would not.
  auto arm = [&] { Halloween2021LevelWindows::CheckRMStartUIAction() = [&] { ++pending; }; };

  // The pass's guide is not past step 4: its window pops, the rest waits.
  PassRecord().GuideStep = 3;
  arm();
  Scene().EnterGameScene(true);
  EXPECT_TRUE(passOpened.empty()) << "not before the frame's end";
  Step();
  EXPECT_EQ(passOpened, std::vector<bool>{false}) << "the pass window opens as if asked for";
  EXPECT_EQ(pending, 0);
  EXPECT_TRUE(Halloween2021LevelWindows::CheckRMStartUIAction()) << "still pending";
  Scene().ExitGame();

  // Guide step 5 comes next; the action still waits.
  PassRecord().GuideStep = 5;
  Enter();
  EXPECT_EQ(passOpened.size(), 1u);
  EXPECT_EQ(pending, 0);
  Seconds(1.1);  // the map's appear clip
  EXPECT_TRUE(HalloweenGuideController::Instance().IsRunning());
  // The row has FastSave set, so finishing the step also saves it; the next visit can then get
  // past step 5 to the pending action.
  HalloweenGuideController::Instance().FinishCurrGuideStep();
  Scene().ExitGame();

  // Step 5 saved: the pending action runs once and is gone.
  ASSERT_TRUE(M().IsFinishedGuide(5));
  Enter();
  EXPECT_EQ(pending, 1);
  EXPECT_FALSE(Halloween2021LevelWindows::CheckRMStartUIAction());
  Scene().ExitGame();
  // A further visit with the slot empty shows that the action was removed when it ran and is not
  // repeated on each entry.
  Enter();
  EXPECT_EQ(pending, 1);
}

TEST_F(Halloween2021SceneTest, ACardDroppedWithin80UnitsOfTheTargetBuildsAndFurtherOutDoesNot) {
  FinishGuides({5, 6, 7});
  struct Case {
    float offset;
    bool builds;
  };
  // The limit of 80 is inclusive. The refused drop comes first because a successful one marks
  // building 1 as built, after which it could not be started again.
  for (const Case c : {Case{80.5f, false}, Case{80.0f, true}}) {
    SCOPED_TRACE(c.offset);
    Card(1, 1);
    Enter();
    StartBuilding(1);
    ASSERT_EQ(Scene().GetGameState(), GameState::Build);
    ASSERT_EQ(B(1).State, BuildingState::Building);
    EXPECT_FALSE(Shown(B(2).BubbleView.gameObject.Get()));
    DragCard(1, c.offset);
    EXPECT_EQ(Record().GotBuildingDict.ContainsKey(1), c.builds);
    // Starting from -1 tells a missing entry from a count of zero: after a build the entry must
    // still be there and hold 0.
    int left = -1;
    Record().GotBuildingCardDict.TryGetValue(501, left);
    EXPECT_EQ(left, c.builds ? 0 : 1) << "one card spent only by a build";
    if (c.builds) {
      // The layout has no animator and no skeleton: back to normal at once.
      EXPECT_EQ(Scene().GetGameState(), GameState::Normal);
      EXPECT_EQ(B(1).State, BuildingState::Builded);
      EXPECT_EQ(B(2).State, BuildingState::WaitBuild);
    } else {
      EXPECT_EQ(Scene().GetGameState(), GameState::Build);
      EXPECT_FLOAT_EQ(B(1).DecorationPurchaseDragController->Handle()->LocalPosition().x, 0.0f) << "handle back";
      EXPECT_TRUE(Shown(B(1).DirectView.gameObject.Get())) << "arrow back";
    }
    Scene().ExitGame();
  }
}

TEST_F(Halloween2021SceneTest, ATapWithoutTheCardOrOutsideNormalBuildsNothing) {
  FinishGuides({5, 6, 7});
  Enter();
  B(1).OnClickBubble();
  // The same wait as a successful start, so a card flight that had wrongly begun would have
  // reached build mode by now.
  Seconds(0.6);
  EXPECT_EQ(Scene().GetGameState(), GameState::Normal) << "no card: the tip instead";
  auto* tip = UIManager::Instance()->GetUIWindow<TipBoxController>();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->mIsOpen);
  EXPECT_EQ(tip->m_WindowType, UIWindowType::PopupTip);
  ASSERT_TRUE(tip->MsgText);
  EXPECT_EQ(tip->MsgText->text(),
            LocalizationManager::Instance().GetLocalizedString(Halloween2021Define::KEY_ACTIVITY_BUILDINGBUBBLE_TIPS));
  const engine::Vector3 bubble = B(1).BubbleView.gameObject->transform()->Position();
  const engine::Vector3 box = tip->Back->Position();
  EXPECT_NEAR(box.x, bubble.x, 1e-3) << "next to the bubble, no offset";
  EXPECT_NEAR(box.y, bubble.y, 1e-3);
  // Closes the tip so that the second half starts with the scene alone on show.
  UIManager::Instance()->CloseWindow(TipBoxController::kPath, true, false);
  Card(1, 1);
  Card(2, 1);
  Record().GotBuildingDict.Set(9, true);
  StartBuilding(1);
  B(2).OnClickBubble();
  Seconds(0.6);
  EXPECT_EQ(Scene().CurrentBuilding(), &B(1)) << "a second tap in Build does nothing";
  // Back in build mode returns to normal; a second press leaves.
  auto* main = UIManager::Instance()->GetUIWindow<Halloween2021MainUIController>();
  // The first press cancels the build and the scene stays; with the state back at Normal, the same
  // button leaves it.
  main->OnBackBtnClick();
  EXPECT_EQ(Scene().GetGameState(), GameState::Normal);
  EXPECT_EQ(B(1).State, BuildingState::WaitBuild) << "re-derived";
  EXPECT_TRUE(Scene().ShouldRecycleMap());
  main->OnBackBtnClick();
  EXPECT_FALSE(Scene().ShouldRecycleMap());
}

TEST_F(Halloween2021SceneTest, TheLackOfTokensTipShowsThePriceOverTheCardForOneAndAHalfRealSeconds) {
  FinishGuides({5, 6, 7});
  Enter();
  engine::GameObject* group = B(2).BubbleContrlView.gameObject->Find("Root/__TipsGroup");
  ASSERT_NE(group, nullptr);
  // Real time: a stopped game clock does not keep the tip.
  engine::Time::SetTimeScale(0);
  // The Ref turns false once its object is destroyed, which is how the end of the tip is seen. A
  // raw pointer would be left dangling.
  engine::Ref<engine::GameObject> tip = Halloween2021Helper::ShowLackDecorationCoinTips(B(2));
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->transform()->Parent(), group->transform());
  auto text = [&](const char* path) {
    engine::GameObject* node = tip->Find(path);
    auto* t = node ? node->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string("<none>");
  };
  EXPECT_EQ(text("Root/__TopText"), LocalizationManager::Instance().GetLocalizedString(Halloween2021Define::KEY_LACK_COIN));
  // Building 2's price from the config: 30 x 2.
  EXPECT_EQ(text("Root/ValueGroup/__ValueText"), "60");
  // The checks at 1.4 s and 1.6 s bracket the 1.5 s lifetime.
  Seconds(1.4);
  EXPECT_TRUE(tip);
  Seconds(0.2);
  EXPECT_FALSE(tip) << "destroyed after 1.5 s";
}

TEST_F(Halloween2021SceneTest, TheBuildingsPartsBindTheirViewsAndHideAndTheGroupFlagFollowTheRow) {
  FinishGuides({5, 6, 7});
  Card(1, 1);
  Enter();
  CBuilding& b = B(1);
  // Every part binds its whole layout.
  EXPECT_TRUE(b.BubbleView.MissingPaths().empty());
  EXPECT_TRUE(b.BubbleContrlView.MissingPaths().empty());
  EXPECT_TRUE(b.DirectView.MissingPaths().empty());
  EXPECT_TRUE(b.TargetView.MissingPaths().empty());
  ASSERT_TRUE(b.BubbleContrlView.__ImageImage);
  EXPECT_EQ(b.BubbleContrlView.__ImageImage->SpriteName(), "card") << "the card row's picture";
  ASSERT_TRUE(b.BubbleView.__IconImageTransform);
  EXPECT_TRUE(Shown(b.BubbleView.__IconImageTransform->gameObject())) << "the card is owned";
  ASSERT_TRUE(b.BubbleView.ButtonButton);
  // Goes through the button bound in the view instead of calling OnClickBubble(), so a missing
  // listener would fail here.
  b.BubbleView.ButtonButton->onClick.Invoke();
  Seconds(0.6);
  ASSERT_EQ(b.State, BuildingState::Building) << "the bound button builds";
  ASSERT_TRUE(b.TargetView.__Particle003Transform);
  EXPECT_TRUE(Shown(b.TargetView.__Particle003Transform->gameObject()));
  b.DecorationPurchaseDragController->HideControllerAndTargetNodeEffect();
  EXPECT_FALSE(Shown(b.TargetView.__Particle003Transform->gameObject()));
  EXPECT_FALSE(b.BubbleContrlView.__Particle002Transform) << "declared, not bound";

  // A building consists of five separate parts under different parents, so hiding has to reach
  // each one; the loop checks them all.
  b.Hide();
  EXPECT_EQ(b.State, BuildingState::Hide);
  for (engine::GameObject* part : {b.View.gameObject.Get(), b.BubbleView.gameObject.Get(),
                                   b.BubbleContrlView.gameObject.Get(), b.DirectView.gameObject.Get(),
                                   b.TargetView.gameObject.Get()})
    EXPECT_FALSE(Shown(part));
  EXPECT_FALSE(b.IsGroupBuilding());
  // The flag is read from the row on each call, so changing GroupId from 0 to 2 takes effect
  // without entering the scene again.
  b.Cfg->GroupId = 2;
  EXPECT_TRUE(b.IsGroupBuilding());
}

TEST_F(Halloween2021SceneTest, ADropTheModelRefusesReturnsTheHandleAndShowsNoTip) {
  FinishGuides({5, 6, 7});
  Card(1, 1);
  Enter();
  StartBuilding(1);
  ASSERT_EQ(B(1).State, BuildingState::Building);
  Card(1, 0);  // the card went elsewhere while the handle was armed
  engine::Transform* group = B(1).BubbleContrlView.__TipsGroupTransform.Get();
  ASSERT_NE(group, nullptr);
  // The tip for lacking tokens is attached under this group, so an unchanged child count shows
  // that none was made.
  const int before = group->ChildCount();
  // Offset 0 drops the card right on the target, so the distance cannot be why the build is
  // refused.
  DragCard(1, 0);
  EXPECT_FALSE(Record().GotBuildingDict.ContainsKey(1));
  EXPECT_EQ(group->ChildCount(), before) << "no tip over the card";
  const engine::Vector3 handle = B(1).DecorationPurchaseDragController->Handle()->LocalPosition();
  EXPECT_FLOAT_EQ(handle.x, 0.0f);
  EXPECT_FLOAT_EQ(handle.y, 0.0f);
}

TEST_F(Halloween2021SceneTest, TheSceneMakesNoGroupsAndBuildingAWholeGroupRecordsNone) {
  Json c = SceneConfig();
  // Building 1 stays outside with group 0, while 2 and 3 form group 1. With 1 and 2 already
  // recorded, building 3 is the last one the group needs.
  for (auto& row : c["decoration"]) row["GroupId"] = row["Id"].get<int>() == 1 ? 0 : 1;
  c["decorationgroup"] = {{{"Id", 1}, {"Name", "Row"}, {"PointId", 4}, {"Prefab", "Halloween2021BuildingGroup1"}}};
  Reload(c);
  FinishGuides({5, 6, 7});
  Record().GotBuildingDict.Set(1, true);
  Record().GotBuildingDict.Set(2, true);
  Card(3, 1);
  Enter();
  auto* map = UIManager::Instance()->GetUIWindow<Halloween2021SceneController>();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->buildingPointDict["4"].Get(), nullptr);
  EXPECT_EQ(map->buildingPointDict["4"]->ChildCount(), 0) << "nothing on the group's anchor";
  StartBuilding(3);
  DragCard(3, 0);
  ASSERT_TRUE(Record().GotBuildingDict.ContainsKey(3));
  // The group counts as finished from its buildings alone; the separate list of obtained groups
  // has to stay untouched.
  EXPECT_TRUE(Scene().IsFinishedGroup(1));
  EXPECT_FALSE(Record().GotGroupList.Contains(1)) << "a finished group grants nothing";
}

TEST_F(Halloween2021SceneTest, TheArrowSpansTheRingsAndKeepsTheSmallRingOnceShort) {
  FinishGuides({5, 6, 7});
  Card(1, 1);
  Enter();
  StartBuilding(1);
  auto* drag = B(1).DecorationPurchaseDragController.get();
  engine::Transform* space = drag->Handle()->Parent();
  // Places the target in the space of the handle's parent, so the distances below are plain
  // lengths from the handle at the origin.
  auto placeTarget = [&](engine::Vector3 local) { B(1).TargetView.gameObject->transform()->SetPosition(space->TransformPoint(local)); };
  auto length = [](engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); };
  auto arrowHeight = [&] { return B(1).DirectView.gameObject->Find("Icon")->rectTransform()->sizeDelta.y; };

  // 400 apart on a slant (3:4): 125 after the handle to 80 before the target.
  placeTarget({240, 320, 0});
  // OnActive() works out the ring and the arrow anew, so it has to follow each move of the target.
  drag->OnActive();
  EXPECT_FLOAT_EQ(drag->dragRadius, 125.0f);
  EXPECT_NEAR(length(drag->ArrowStart()), 125.0f, 1e-3);
  // The target is 400 away, since 240 and 320 are the short sides of a 3:4:5 triangle: 400 - 125 -
  // 80 = 195.
  EXPECT_NEAR(arrowHeight(), 195.0f, 1e-3);
  // The engine reports angles from 0 to 360; the subtraction brings them to a signed value, so 270
  // becomes -90.
  float angle = B(1).DirectView.gameObject->transform()->LocalEulerAngles().z;
  if (angle > 180) angle -= 360;
  // The arrow points straight up at angle 0 and turns clockwise for a target to the right, hence
  // the minus: atan2(0.6, 0.8) is about 36.87 degrees.
  EXPECT_NEAR(angle, -std::atan2(0.6f, 0.8f) * 57.29578f, 1e-2);

  // 300 apart: 300 - 125 - 80 < 100, so the handle's ring becomes 80, and stays.
  placeTarget({300, 0, 0});
  drag->OnActive();
  EXPECT_FLOAT_EQ(drag->dragRadius, 80.0f);
  // With both rings at 80 the arrow is 300 - 80 - 80 = 140 long.
  EXPECT_NEAR(arrowHeight(), 140.0f, 1e-3);
  angle = B(1).DirectView.gameObject->transform()->LocalEulerAngles().z;
  if (angle > 180) angle -= 360;
  EXPECT_NEAR(angle, -90.0f, 1e-2);
  placeTarget({240, 320, 0});
  drag->OnActive();
  // The smaller ring is kept although the target is 400 away again, so the arrow is 400 - 160 =
  // 240 long and not 195 as before.
  EXPECT_FLOAT_EQ(drag->dragRadius, 80.0f);
  EXPECT_NEAR(arrowHeight(), 240.0f, 1e-3);
}

TEST_F(Halloween2021SceneTest, AppearTimeComesFromTheAnimatorOrTheSkeletonsElseFallsBackTo2Point5) {
  // Builds a child with a skeleton that has just the named animations and lengths, which is all
  // the duration lookup needs.
  auto figureWith = [](engine::GameObject* parent, const std::string& name, std::vector<std::pair<std::string, float>> anims) {
    engine::GameObject* child = engine::GameObject::Create(name, parent);
    auto model = std::make_shared<engine::SkeletonModel>();
    for (auto& [anim, length] : anims) model->animations.push_back({anim, length, {}});
    child->AddComponent<engine::SkeletonFigure>()->SetData(model);
    return child;
  };
  struct Case {
    const char* what;
    std::vector<std::vector<std::pair<std::string, float>>> skeletons;
    float expected;
  };
  // Without a skeleton the duration is 0; with skeletons but no "appear" animation it is 2.5; with
  // several the longest counts, so 1.5 and 3 give 3.
  for (const Case& c : std::vector<Case>{{"none", {}, 0.0f},
                                         {"no appear animation", {{{"idle", 1.0f}}}, 2.5f},
                                         {"longest appear", {{{"appear", 1.5f}}, {{"appear", 3.0f}}}, 3.0f}}) {
    SCOPED_TRACE(c.what);
    engine::GameObject* root = engine::GameObject::Create("Building");
    int n = 0;
    for (const auto& anims : c.skeletons) figureWith(root, "Spine" + std::to_string(n++), anims);
    BuildingView view;
    view.FindChildren(root);
    EXPECT_FLOAT_EQ(view.appearAniDuration, c.expected);
    // The root has no owner in the scene, so each case destroys its own before the next one is
    // built.
    engine::DestroyImmediate(root);
  }
}

TEST_F(Halloween2021SceneTest, ASnappingScrollTakesItsTimeFromTheDistanceUnderTheWaitingWindow) {
  FinishGuides({5, 6, 7});
  Enter();
  auto* map = Scene().MapView();
  ASSERT_NE(map, nullptr);
  engine::ScrollRect* scroll = map->Scroll();
  ASSERT_NE(scroll, nullptr);
  struct Case {
    float from, to, duration, expected;
  };
  // A duration of 0 asks for one derived from the distance at 0.8 s for the full width: from 0.2
  // to 0.7 is 0.5 x 0.8 = 0.4 s. Any other value is used as given, like the 2 s in the last case.
  for (const Case c : {Case{0, 1, 0, 0.8f}, Case{0.5f, 0.6f, 0, 0.08f}, Case{0.2f, 0.7f, 0, 0.4f}, Case{1, 0, 2.0f, 2.0f}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    scroll->SetHorizontalNormalizedPosition(c.from);
    bool called = false;
    map->ScrollTo(c.to, true, [&] { called = true; }, c.duration);
    EXPECT_NEAR(map->LastScrollDuration(), c.expected, 1e-5);
    auto* waiting = UIManager::Instance()->GetUIWindow<WaitingController>();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(WaitingManager::Instance()->IsOpening());
    // Both times outlast the scroll, so the waiting window is closed by the scroll's end and not
    // by its own limits. A scroll of 0.4 s gives 1.4 and 2.4.
    EXPECT_NEAR(waiting->TimeOut, c.expected + 1, 1e-5);
    EXPECT_NEAR(waiting->Delay, c.expected + 2, 1e-5);
    Seconds(c.expected + 0.05);
    EXPECT_TRUE(called);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), c.to, 1e-3);
    EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
  }
  // Without snapping: at once, callback included.
  bool called = false;
  // No frame runs between the call and the checks, so both the position and the callback have to
  // be immediate.
  map->ScrollTo(0.3f, false, [&] { called = true; }, 0);
  EXPECT_TRUE(called);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.3f, 1e-4);
}

TEST_F(Halloween2021SceneTest, TheSceneWindowRestoresTheMultiTouchSettingItFound) {
  FinishGuides({5, 6, 7});
  // Starting from both settings shows that the old value is put back; a scene that simply switched
  // multi-touch on when leaving would fail the second pass.
  for (bool before : {true, false}) {
    SCOPED_TRACE(before);
    engine::Input::SetMultiTouchEnabled(before);
    Enter();
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    Scene().ExitGame();
    EXPECT_EQ(engine::Input::MultiTouchEnabled(), before);
  }
  // Leaving the lobby closes every window: the scene goes with them.
  engine::Input::SetMultiTouchEnabled(true);
  Enter();
  // The windows go here without ExitGame() being called by the test, so the scene has to notice
  // their closing and leave by itself.
  UIManager::Instance()->ClearAllWindows();
  EXPECT_FALSE(Scene().ShouldRecycleMap());
  EXPECT_TRUE(engine::Input::MultiTouchEnabled());
  Step();
  EXPECT_TRUE(B(1).View.gameObject) << "the parts were parked before the windows went";
}

TEST_F(Halloween2021SceneTest, ThePassClosingInBuildReturnsToNormalAndMayStartGuideStepFive) {
  Card(1, 1);
  PassRecord().GuideStep = 3;  // the pass pops at the start instead of step 5
  Enter();
  ASSERT_EQ(passOpened.size(), 1u);
  // Long enough for the map's appear clip, after which step 5 would have started had the pass not
  // popped up instead.
  Seconds(1.1);
  EXPECT_FALSE(HalloweenGuideController::Instance().IsRunning());
  StartBuilding(1);
  ASSERT_EQ(Scene().GetGameState(), GameState::Build);
  // This card decides whether closing the pass starts step 5. It is set under id 1 directly,
  // because Card(1, ...) would set 501.
  Record().GotBuildingCardDict.Set(1, 1);  // the guide's card (DecrationGuideStepBeginCardID)
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(Halloween2021Define::EVENT_COMMONBATTLEPASS_CLOSE));
  Step();  // the bus delivers in the next frame
  EXPECT_EQ(Scene().GetGameState(), GameState::Normal);
  EXPECT_EQ(B(1).State, BuildingState::WaitBuild);
  Seconds(1.1);
  EXPECT_TRUE(HalloweenGuideController::Instance().IsRunning()) << "the guide card is owned";
}

TEST_F(Halloween2021SceneTest, GuideStepsEndOnTheirTimeOutAndAreSavedOnlyWithFastSave) {
  for (bool fastSave : {false, true}) {
    SCOPED_TRACE(fastSave);
    // Each pass loads its own FastSave value and clears the finished steps, since a step 5 left in
    // the record would not be shown again.
    Reload(SceneConfig(fastSave));
    Record().FinishedGuide.Clear();
    Card(1, 1);
    Enter();
    Seconds(1.1);
    ASSERT_TRUE(HalloweenGuideController::Instance().IsRunning());
    // Stops just short of the 30 s limit; the 1.1 s that follow carry it over.
    Seconds(29.0);
    EXPECT_TRUE(HalloweenGuideController::Instance().IsRunning()) << "within 30 s";
    Seconds(1.1);
    EXPECT_FALSE(HalloweenGuideController::Instance().IsRunning());
    EXPECT_EQ(M().IsFinishedGuide(5), fastSave);
    // The step's end taps the guide building's bubble: with its card, build mode.
    Seconds(0.6);
    // The step's end action runs after a time-out too, whether or not the step was saved, so build
    // mode is expected in both passes.
    EXPECT_EQ(Scene().GetGameState(), GameState::Build);
    EXPECT_EQ(Scene().CurrentBuilding(), &B(1));
    Scene().ExitGame();
  }
}

TEST_F(Halloween2021SceneTest, AForcedStepIgnoresTouchesOutsideItsHoleAndAFreeStepEndsOnAny) {
  Card(1, 1);
  Enter();
  Seconds(1.1);
  HalloweenGuideController& guide = HalloweenGuideController::Instance();
  ASSERT_TRUE(guide.IsRunning()) << "step 5 shows; its row is forced";
  // The touch goes straight to the handler, so the result depends on the kind of touch alone and
  // not on where the hole lies on the screen.
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Outside, {}, {});
  EXPECT_TRUE(guide.IsRunning()) << "outside the hole: ignored";
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Within, {}, {});
  EXPECT_FALSE(guide.IsRunning());
  EXPECT_TRUE(M().IsFinishedGuide(5));
  Scene().ExitGame();

  // Step 6 is not forced: a touch anywhere ends it.
  engine::GameObject* hole = engine::GameObject::Create("Hole", nullptr, true);
  // Just the mask's anchor is filled in, which is enough for this step to show.
  GuideStepTransform anchors;
  anchors.MaskPoint = hole->rectTransform();
  ASSERT_TRUE(guide.TryShowGuide(GuideStep::Step6, anchors, {}));
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Outside, {}, {});
  EXPECT_FALSE(guide.IsRunning());
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Within, {}, {});  // nothing shows: ignored
  engine::DestroyImmediate(hole);
}

TEST_F(Halloween2021SceneTest, InitMakesTheGuidesOwnHiddenWidgetsUnderTheGuideLayerScaledOnWideScreens) {
  struct Case {
    int width, height;
    float scale;
  };
  for (const Case c : {Case{1080, 1920, 0.8f}, Case{1920, 1080, 1.0f}}) {
    SCOPED_TRACE(c.width);
    engine::Screen::SetResolution(c.width, c.height);
    HalloweenGuideController& guide = HalloweenGuideController::Instance();
    // Init() has to follow the change of resolution, because it derives the scale from the screen:
    // 0.8 in portrait, 1 in landscape.
    guide.Init();
    EXPECT_FLOAT_EQ(guide.MaskScale(), c.scale);
    engine::Transform* layer = UIRoot::Instance()->mRoot->transform()->Find("GuideRoot");
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(guide.GuideMaskComponent && guide.m_GuideHand && guide.GuideNpcSayComponent);
    // The list is typed on the common base class so that three different widget types can share
    // one loop.
    for (engine::Component* w : std::initializer_list<engine::Component*>{
             guide.GuideMaskComponent.Get(), guide.m_GuideHand.Get(), guide.GuideNpcSayComponent.Get()}) {
      EXPECT_EQ(w->transform()->Parent(), layer) << w->gameObject()->Name();
      EXPECT_FALSE(w->gameObject()->ActiveSelf()) << w->gameObject()->Name();
    }
    const engine::Vector3 npcScale = guide.GuideNpcSayComponent->transform()->LocalScale();
    EXPECT_FLOAT_EQ(npcScale.x, c.scale);
    EXPECT_FLOAT_EQ(npcScale.y, c.scale);
    EXPECT_FLOAT_EQ(npcScale.z, c.scale);
    EXPECT_EQ(guide.MaxFinishedStep(), GuideStep::Non);
  }
  // A second Init reuses the widgets rather than stacking new ones.
  GuideMask* mask = HalloweenGuideController::Instance().GuideMaskComponent.Get();
  // The address is compared across the second Init(); a new mask would leave the old one lying
  // under the guide layer.
  HalloweenGuideController::Instance().Init();
  EXPECT_EQ(HalloweenGuideController::Instance().GuideMaskComponent.Get(), mask);
}

TEST_F(Halloween2021SceneTest, AStepShowsOnTheGuidesOwnWidgetsAndATouchOnItsMaskEndsIt) {
  Card(1, 1);
  Enter();
  Seconds(1.1);
  HalloweenGuideController& guide = HalloweenGuideController::Instance();
  ASSERT_TRUE(guide.IsRunning());
  // HasInstance() is asked first, so Instance() is reached just when a world guide already exists.
  EXPECT_FALSE(WorldGuideManager::HasInstance() && WorldGuideManager::Instance()->IsRunning)
      << "the shared world guide stays free";
  GuideMask* mask = guide.GuideMaskComponent.Get();
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->gameObject()->ActiveInHierarchy());
  // The row's MaskParm1 of 160 at scale 0.8 gives a radius of 128.
  EXPECT_FLOAT_EQ(mask->targetRadius(), 0.8f * 160) << "the hole at the mask scale (portrait screen)";
  EXPECT_TRUE(guide.m_GuideHand->gameObject()->ActiveInHierarchy()) << "the row shows the hand";
  EXPECT_TRUE(guide.GuideNpcSayComponent->gameObject()->ActiveInHierarchy()) << "the row has a text";
  // The mask's own touch callback reaches the guide: outside a forced hole ignored, inside ends the step.
  ASSERT_TRUE(mask->OnTouchMaskEvent());
  mask->OnTouchMaskEvent()(GGTouchMaskEnum::Outside, {}, {});
  EXPECT_TRUE(guide.IsRunning());
  mask->OnTouchMaskEvent()(GGTouchMaskEnum::Within, {}, {});
  EXPECT_FALSE(guide.IsRunning());
  EXPECT_TRUE(M().IsFinishedGuide(5));
  // ActiveSelf shows that the widgets themselves were switched off, not merely hidden by an
  // inactive parent.
  EXPECT_FALSE(mask->gameObject()->ActiveSelf());
  EXPECT_FALSE(guide.m_GuideHand->gameObject()->ActiveSelf());
  EXPECT_FALSE(guide.GuideNpcSayComponent->gameObject()->ActiveSelf());
}

TEST_F(Halloween2021SceneTest, KillingTheRunningGuideStopsItsTimeOut) {
  Card(1, 1);
  Enter();
  Seconds(1.1);
  HalloweenGuideController& guide = HalloweenGuideController::Instance();
  ASSERT_TRUE(guide.IsRunning());
  Seconds(20);
  guide.SafeKillRuningGuide();
  EXPECT_FALSE(guide.IsRunning());
  EXPECT_FALSE(guide.GuideMaskComponent->gameObject()->ActiveSelf());
  // A new step's 30 s start now: the killed step's time-out must not end it at its old time.
  engine::GameObject* hole = engine::GameObject::Create("Hole", nullptr, true);
  GuideStepTransform anchors;
  anchors.MaskPoint = hole->rectTransform();
  bool ended = false;
  ASSERT_TRUE(guide.TryShowGuide(GuideStep::Step6, anchors, [&ended] { ended = true; }));
  // A timer left over from step 5 had about 10 s to go when that step was killed, so it would have
  // ended step 6 within these 15 s.
  Seconds(15);
  EXPECT_TRUE(guide.IsRunning());
  EXPECT_FALSE(ended);
  // Brings step 6 to 30.2 s of its own time, just past its limit.
  Seconds(15.2);
  EXPECT_FALSE(guide.IsRunning());
  EXPECT_TRUE(ended) << "its own time-out ends it and runs its action";
  EXPECT_FALSE(M().IsFinishedGuide(6)) << "step 6's row does not save at once";
  engine::DestroyImmediate(hole);
}

TEST_F(Halloween2021SceneTest, StepSevenFollowsAReturnToNormalOnceStepSixIsSavedAfterTheScroll) {
  FinishGuides({5});
  Enter();
  Scene().GotoState(GameState::Normal);
  EXPECT_FALSE(WaitingManager::Instance()->IsOpening()) << "step 6 not saved: no step 7";
  Record().FinishedGuide.Add(6);
  Scene().GotoState(GameState::Normal);
  EXPECT_TRUE(WaitingManager::Instance()->IsOpening());
  // The map jumps to the middle first and then scrolls to 0.1, so the movement starts from the
  // same place wherever the player had left it.
  EXPECT_NEAR(Scene().MapView()->Scroll()->HorizontalNormalizedPosition(), 0.5f, 1e-3);
  Seconds(1.6);
  EXPECT_NEAR(Scene().MapView()->Scroll()->HorizontalNormalizedPosition(), 0.1f, 1e-3);
  EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
  ASSERT_TRUE(HalloweenGuideController::Instance().IsRunning());
  ASSERT_NE(HalloweenGuideController::Instance().CurrGuideData(), nullptr);
  EXPECT_EQ(HalloweenGuideController::Instance().CurrGuideData()->Id(), 7);
  // Steps 5 and 6 are already in the record, so saving step 7 completes the set that
  // IsFinishedAllGuide() asks for.
  HalloweenGuideController::Instance().FinishCurrGuideStep();
  EXPECT_TRUE(M().IsFinishedGuide(7)) << "its row saves at once";
  EXPECT_TRUE(HalloweenGuideController::Instance().IsFinishedAllGuide());
}

TEST_F(Halloween2021SceneTest, ARowWhosePrefabIsNoTokenInsideTheRootMakesNoBuilding) {
  Json c = SceneConfig();
  // The first name climbs out of the building folder at once. The second begins with a valid name
  // and climbs later, so checking the beginning alone would let it through.
  c["decoration"][1]["Prefab"] = "../../Configs/LocaleConfig/locale_en";
  c["decoration"][2]["Prefab"] = "Halloween2021Building3/../../Halloween2021Building1";
  Reload(c);
  FinishGuides({5});
  Enter();
  EXPECT_EQ(Scene().Buildings().size(), 1u);
  EXPECT_NE(Scene().GetACBuildingByPointID(1), nullptr);
  // Compares the pointer itself, because B(2) would dereference null.
  EXPECT_EQ(Scene().GetACBuildingByPointID(2), nullptr);
}

TEST_F(Halloween2021SceneTest, TheMainWindowShowsStartOnlyWhileBothRunAndSendsRewardsToTheirTargets) {
  FinishGuides({5, 6, 7});
  Enter();
  auto* main = Scene().MainUI();
  ASSERT_NE(main, nullptr);
  Step();
  EXPECT_TRUE(Shown(main->View().StartButtonTransform->gameObject()));
  ASSERT_NE(main->BattlePassTr(), nullptr) << "made on the first refresh";
  // Rewards of the token's id fly to the pass button, while an id without a target of its own
  // falls back to the general point.
  const auto pass = main->GetFlyRewardTargetPos(Halloween2021Define::REWARD_ACTIVITYTOKEN_ID);
  EXPECT_FLOAT_EQ(pass.x, main->BattlePassTr()->Position().x);
  const auto other = main->GetFlyRewardTargetPos(12345);
  EXPECT_FLOAT_EQ(other.y, main->gameObject()->Find("BottomGroup/__FlyOtherRewardPoint")->transform()->Position().y);
  // The event ends while the window is open: its state change hides start.
  now = kEnd + 1;
  // The clock jumps past the end in one go, but the button changes when the event's state is next
  // updated, so a little over a second of frames has to run.
  Seconds(1.1);
  ASSERT_FALSE(M().IsActivityOpened());
  EXPECT_FALSE(Shown(main->View().StartButtonTransform->gameObject()));
}

}  // namespace
}  // namespace halloween2021scenetest
