// Taps on the desk: hit testing, nearest-first routing, the double and triple
// tap window, binding of touch areas, and the tutorial's switches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DeskTestSupport.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace desktest {
namespace {

// A part that answers its prechecks as told and counts what it receives.
class TapPart : public BaseComponent {
 public:
  void StartWork() override {}
  void Reset() override {}
  bool IsIdle() override { return true; }
  void Pause() override {}
  void Resume() override {}
  bool IsWork() override { return false; }
  void Tick(float) override {}
  engine::Transform* GetFlyTransform() override { return transform(); }
  engine::Transform* GetAnchorNode() override { return nullptr; }
  ComponentTypeEnum ComponentType() const override { return ComponentTypeEnum::E_Food; }
  // The base call comes first, so its own click bookkeeping runs for refused taps too; the tests
  // read ClickNumber afterwards. The result repeats what the precheck answered.
  bool OnBtnClick(bool doScale) override {
    BaseComponent::OnBtnClick(doScale);
    ++taps;
    return acceptTap;
  }
  bool OnDoubleClick(bool doScale) override {
    BaseComponent::OnDoubleClick(doScale);
    ++doubleTaps;
    return true;
  }
  // Answers without counting, so a test can tell a part that was merely asked (taps stays 0) from
  // one that was given the tap.
  bool Precheck_OnBtnClick() override { return acceptTap; }
  bool Precheck_OnDoubleClick() override { return acceptDouble; }

  // Refusing single taps is the default, because only refused taps can add up to a double tap.
  bool acceptTap = false;
  bool acceptDouble = true;
  int taps = 0;
  int doubleTaps = 0;
};

class DeskTouchTest : public DeskTest {
 protected:
  // The device and tray tables are empty, so the parts a test makes itself are the ones that get
  // taps.
  void SetUp() override {
    DeskTest::SetUp();
    MakeLevel(R"("food": [], "formula": [], "cookareaconfigs": [], "trayareaconfigs": [], "dishareaconfigs": [])");
  }
  // Makes a part and its touch area. The desk does not exist yet, so the pair waits in `pending`
  // until Bind(). The part's node gets the suffix "Node" to keep its name apart from the area's.
  TapPart* Part(const std::string& name, float x, float y, float size = 40, int areaId = 1) {
    auto* node = engine::GameObject::Create(name + "Node", deskGo);
    auto* part = node->AddComponent<TapPart>();
    part->BaseAreaId = areaId;
    AddArea(name, x, y, size);
    pending.push_back({name, part});
    return part;
  }
  // StartDesk() has to come first, since it creates the desk that the bindings go into. Parts
  // added after this call stay unbound unless the test binds them itself.
  void Bind() {
    StartDesk();
    for (auto& [name, part] : pending) desk->BindResponseArea(name, part, 0);
  }
  // Installs fresh storage objects before setting the switch, so no setting carries over from
  // another test.
  void TripleClick(bool on) {
    using namespace CorvaneKit::Storage;
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    StorageManager::Instance()->GetStorage<StorageCook>().TripleClick = on;
  }
  // Taps at the given times (seconds from the first) on one point.
  void TapsAt(float x, float y, const std::vector<double>& times) {
    double now = 0;
    for (double t : times) {
      // The gap passes in a frame of its own, and the tap is then read in a frame of zero length.
      // For {0, 0.3} the taps are therefore exactly 0.3 s apart, which the cases on the window's
      // edge depend on.
      if (t > now) Step(1, t - now);
      now = t;
      engine::Input::InjectTap({x, y});
      Step(1, 0.0);
    }
  }
  std::vector<std::pair<std::string, TapPart*>> pending;
};

TEST_F(DeskTouchTest, TheNearestAreaIsAskedFirstAndTheFirstThatAcceptsGetsTheTap) {
  TapPart* near = Part("Near", 100, 100, 60, 1);
  TapPart* far = Part("Far", 120, 100, 60, 2);
  Bind();
  near->acceptTap = false;
  far->acceptTap = true;
  // x = 104 lies in both boxes, [70, 130) and [90, 150), at 4 from the centre of Near and 16 from
  // that of Far. Near is asked first and refuses, so Far gets the tap.
  Tap(104, 100);
  EXPECT_EQ(near->taps, 0);
  EXPECT_EQ(far->taps, 1);

  // Nobody accepts: the nearest part still gets the tap (and shows its refusal).
  far->acceptTap = false;
  Tap(104, 100);
  EXPECT_EQ(near->taps, 1);
  EXPECT_EQ(near->ClickNumber, 1);
  EXPECT_EQ(far->taps, 1);
  // The refused tap is remembered by its area's name, which is how a following tap can be matched
  // to it.
  EXPECT_EQ(desk->LastClickArea, "Near");
}

TEST_F(DeskTouchTest, TapsOutsideEveryAreaOrOnUnboundAreasDoNothing) {
  TapPart* part = Part("Grill", 100, 100);
  AddArea("Loose", 300, 300);
  Bind();
  // The box is 40 wide around 100, so it covers [80, 120) on both axes.
  Tap(120, 100);  // the box's right and top edges are open
  Tap(100, 120);
  // This point is inside an area, but no part was bound to it.
  Tap(300, 300);
  EXPECT_EQ(part->taps, 0);
  EXPECT_TRUE(desk->LastClickArea.empty());
  Tap(80, 80);  // the left and bottom edges belong to the area
  EXPECT_EQ(part->taps, 1);
}

// A rectangle area of 40 x 30 (size and pivot around its position 100, 200):
// with its pivot at the bottom-left corner [100, 140) x [200, 230), with it
// at the middle of the top edge [80, 120) x [170, 200).
struct RectHitCase {
  float x, y;
  bool hit;
  engine::Vector2 pivot{0, 0};
};

class DeskRectHitTest : public DeskTouchTest, public ::testing::WithParamInterface<RectHitCase> {};

TEST_P(DeskRectHitTest, ARectangleAreaHasItsLeftAndBottomEdgesInsideAndItsRightAndTopEdgesOutside) {
  // The last argument asks for a rectangle node; the cast on the next line relies on it. The node
  // has no box collider, so the hit test must work from size and pivot.
  auto* area = engine::GameObject::Create("Box", areas, true);
  auto* rect = static_cast<engine::RectTransform*>(area->transform());
  rect->sizeDelta = {40, 30};
  rect->pivot = GetParam().pivot;
  rect->SetLocalPosition({100, 200, 0});
  auto* part = engine::GameObject::Create("BoxNode", deskGo)->AddComponent<TapPart>();
  StartDesk();
  desk->BindResponseArea("Box", part, 0);
  // Calls the desk directly with a forced tap, so no frame or input queue stands between the point
  // and the hit test.
  desk->CheckClickEvent({GetParam().x, GetParam().y}, true);
  // The part refuses taps, but as the nearest one hit it still receives the refused tap, so one
  // count means a hit.
  EXPECT_EQ(part->taps, GetParam().hit ? 1 : 0);
}

// The point (100, 200) appears with both pivots: it is the inside corner for the bottom-left
// pivot, but lies on the open top edge for the top-middle one.
INSTANTIATE_TEST_SUITE_P(Edges, DeskRectHitTest,
                         ::testing::Values(RectHitCase{100, 200, true}, RectHitCase{139.9f, 229.9f, true},
                                           RectHitCase{140, 210, false}, RectHitCase{120, 230, false},
                                           RectHitCase{99.9f, 210, false}, RectHitCase{120, 199.9f, false},
                                           RectHitCase{80, 170, true, {0.5f, 1}},
                                           RectHitCase{119.9f, 199.9f, true, {0.5f, 1}},
                                           RectHitCase{120, 180, false, {0.5f, 1}},
                                           RectHitCase{100, 200, false, {0.5f, 1}},
                                           RectHitCase{79.9f, 180, false, {0.5f, 1}},
                                           RectHitCase{100, 169.9f, false, {0.5f, 1}}));

struct MultiTapCase {
  bool triple;
  std::vector<double> times;
  int doubleTaps;
  int singleTaps;  // refused single taps delivered (step 6)
};

class DeskMultiTapTest : public DeskTouchTest, public ::testing::WithParamInterface<MultiTapCase> {};

// With double taps, {0, 0.3} gives one refused single tap and then the double, while 0.45 is too
// late and gives two singles; 0.4 still counts. With triple clicks the second tap is swallowed, so
// {0, 0.2} delivers one single. In {0, 0.2, 0.5} the third tap is only 0.3 s after the second but
// 0.5 s after the first, so it counts as a new single tap.
TEST_P(DeskMultiTapTest, RefusedTapsWithinTheWindowOfTheFirstBecomeADoubleTap) {
  const MultiTapCase& c = GetParam();
  TripleClick(c.triple);
  TapPart* part = Part("Grill", 100, 100);
  Bind();
  TapsAt(100, 100, c.times);
  EXPECT_EQ(part->doubleTaps, c.doubleTaps);
  EXPECT_EQ(part->taps, c.singleTaps);
  if (c.doubleTaps > 0) {
    // A delivered double tap clears both the part's count and the desk's remembered area, so the
    // next tap starts afresh.
    EXPECT_EQ(part->ClickNumber, 0);
    EXPECT_TRUE(desk->LastClickArea.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, DeskMultiTapTest,
                         ::testing::Values(MultiTapCase{false, {0, 0.3}, 1, 1},
                                           MultiTapCase{false, {0, 0.45}, 0, 2},
                                           MultiTapCase{false, {0, 0.4}, 1, 1},
                                           MultiTapCase{true, {0, 0.2}, 0, 1},
                                           MultiTapCase{true, {0, 0.2, 0.35}, 1, 1},
                                           MultiTapCase{true, {0, 0.2, 0.5}, 0, 2}),
                         [](const ::testing::TestParamInfo<MultiTapCase>& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so times are written in hundredths: {0, 0.3} becomes
                           // "Double_0_30". Cases that differ by less than a hundredth would
                           // clash.
                           std::string name = info.param.triple ? "Triple" : "Double";
                           for (double t : info.param.times) name += "_" + std::to_string(static_cast<int>(t * 100));
                           return name;
                         });

TEST_F(DeskTouchTest, APartThatRefusesDoubleTapsNeverGetsOneHoweverFast) {
  TapPart* part = Part("Grill", 100, 100);
  part->acceptDouble = false;
  Bind();
  // All four taps fall within 0.15 s, yet each arrives as a refused single tap.
  TapsAt(100, 100, {0, 0.05, 0.1, 0.15});
  EXPECT_EQ(part->doubleTaps, 0);
  EXPECT_EQ(part->taps, 4);
}

TEST_F(DeskTouchTest, AnAcceptedSingleTapEndsADoubleTapInProgress) {
  TapPart* part = Part("Grill", 100, 100);
  Bind();
  Tap(100, 100);
  EXPECT_EQ(desk->LastClickArea, "Grill");
  part->acceptTap = true;
  Tap(100, 100);
  EXPECT_TRUE(desk->LastClickArea.empty());
  part->acceptTap = false;
  // This tap comes 0.04 s after the first refused one, well inside the window. It still makes no
  // double tap, because the accepted tap between them cleared the remembered area.
  Tap(100, 100);
  EXPECT_EQ(part->doubleTaps, 0);
}

TEST_F(DeskTouchTest, WithTapsOffOnlyForcedTapsCountAndWithDoubleTapsOffRefusedTapsStaySingle) {
  TapPart* part = Part("Grill", 100, 100);
  Bind();
  desk->SetAllowClickDesk(false);
  Tap(100, 100);
  EXPECT_EQ(part->taps, 0);
  // The second argument forces the tap through although desk taps are switched off.
  desk->CheckClickEvent({100, 100}, true);
  EXPECT_EQ(part->taps, 1);

  desk->SetAllowClickDesk(true);
  desk->SetAllowDoubleClickDesk(false);
  TapsAt(100, 100, {0, 0.1, 0.2});
  EXPECT_EQ(part->doubleTaps, 0);
  // One forced tap plus the three quick ones, none of which was merged or swallowed.
  EXPECT_EQ(part->taps, 4);
}

TEST_F(DeskTouchTest, APartBindsTheAreaOfItsLevelFirstAndALockedPartBindsNothing) {
  auto* node = engine::GameObject::Create("GrillNode", deskGo);
  auto* leveled = node->AddComponent<TapPart>();
  auto* locked = engine::GameObject::Create("OvenNode", deskGo)->AddComponent<TapPart>();
  AddArea("GrillLevel1", 100, 100);
  AddArea("Grill", 300, 100);
  AddArea("Oven", 500, 100);
  StartDesk();
  // Level 1 looks for "GrillLevel1" before "Grill". Once the levelled area is found, the plain one
  // stays unbound, so of the three taps below only the first reaches the part.
  desk->BindResponseArea("Grill", leveled, 1);
  // A level of -1 stands for a locked part, whose area is left out of the map altogether.
  desk->BindResponseArea("Oven", locked, -1);
  EXPECT_EQ(desk->ResponseMap.count("GrillLevel1"), 1u);
  EXPECT_EQ(desk->ResponseMap.count("Grill"), 0u);
  EXPECT_EQ(desk->ResponseMap.count("Oven"), 0u);
  Tap(100, 100);
  Tap(300, 100);
  Tap(500, 100);
  EXPECT_EQ(leveled->taps, 1);
  EXPECT_EQ(locked->taps, 0);
}

TEST_F(DeskTouchTest, GroupedAreasMoveUnderTheRootAndTheRootIsHidden) {
  auto* group = engine::GameObject::Create("Group", areas);
  // The offset makes the check meaningful: Inner's local x is 150, so moving it under the root
  // without keeping its world position would put its box at [130, 170), and the tap at 200 would
  // miss.
  group->transform()->SetPosition({50, 0, 0});
  auto* inner = engine::GameObject::Create("Inner", group);
  inner->transform()->SetPosition({200, 200, 0});
  inner->AddComponent<engine::BoxCollider2D>()->size = {40, 40};
  TapPart* part = Part("Grill", 100, 100);
  auto* innerPart = engine::GameObject::Create("InnerNode", deskGo)->AddComponent<TapPart>();
  Bind();
  desk->BindResponseArea("Inner", innerPart, 0);
  EXPECT_EQ(inner->transform()->Parent(), areas->transform());
  // Moving the area must not list it twice.
  EXPECT_EQ(std::count(desk->ResponseAreas.begin(), desk->ResponseAreas.end(), inner->transform()), 1);
  // Hit testing goes on working while the root is inactive, as the tap below shows.
  EXPECT_FALSE(areas->ActiveSelf());
  Tap(200, 200);  // the world position was kept
  EXPECT_EQ(innerPart->taps, 1);
  EXPECT_EQ(part->taps, 0);
}

TEST_F(DeskTouchTest, TheTutorialBlocksAreasAndHearsEveryHandledTap) {
  RecordingGuide guide;
  // The pointer is static and would outlive this test; TearDown() sets it back to null.
  DeskController::LevelGuide = &guide;
  TapPart* blocked = Part("Near", 100, 100, 60, 5);
  TapPart* open = Part("Far", 110, 100, 60, 6);
  Bind();
  guide.blocked = {5};
  open->acceptTap = true;
  // The tap is at the very centre of Near, but its area id 5 is blocked, so it passes to Far,
  // whose box [80, 140) also holds the point.
  Tap(100, 100);
  EXPECT_EQ(blocked->taps, 0);
  EXPECT_EQ(open->taps, 1);
  EXPECT_EQ(guide.idleResets, 1);
}

TEST_F(DeskTouchTest, TwoTouchesBeginningInOneFrameAreTwoTapsInTouchOrder) {
  TapPart* left = Part("Left", 100, 100);
  TapPart* right = Part("Right", 300, 100);
  Bind();
  // Both touches go down before a single frame is stepped, so the desk has to handle every new
  // touch of the frame, not just one.
  engine::Input::InjectPointerDown(0, {100, 100});
  engine::Input::InjectPointerDown(1, {300, 100});
  Step(1, 0.02);
  EXPECT_EQ(left->taps, 1);
  EXPECT_EQ(right->taps, 1);
}

TEST_F(DeskTouchTest, APausedDeskReadsNoTaps) {
  TapPart* part = Part("Grill", 100, 100);
  Bind();
  desk->Pause();
  Tap(100, 100);
  EXPECT_EQ(part->taps, 0);
  desk->Resume();
  Tap(100, 100);
  // The count is 1, not 2: the tap made during the pause was dropped, not kept for later.
  EXPECT_EQ(part->taps, 1);
}

}  // namespace
}  // namespace desktest
