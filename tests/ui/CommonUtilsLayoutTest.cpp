// Tree, screen-shape and scroll helpers of the UI.
#include "ui/CommonUtilsLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "../engine/UiTestSupport.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace common_utils_layout_test {
using namespace engine;
using namespace uitest;

namespace {

class CommonUtilsLayoutTest : public UiTest {};

TEST_F(CommonUtilsLayoutTest, ScreenShapes) {
  // The two checks measure different ratios. The wide check fits width over height: 1024x768
  // (1.33) and 1080x1920 (0.56) pass, 2560x1600 (1.6) does not. The 16:10 check fits the longer
  // side over the shorter, with 1.6 included: 1600x2560 passes, while 1080x1920 gives 1.78 and
  // fails.
  struct Case {
    int w, h;
    bool wide, le1610;
  } cases[] = {{1024, 768, true, true},   {1920, 1080, false, false}, {1080, 1920, true, false},
               {2560, 1600, false, true}, {2400, 1080, false, false}, {1600, 2560, true, true}};
  for (const Case& c : cases) {
    Screen::SetResolution(c.w, c.h);
    EXPECT_EQ(CommonUtils::IsWideScreenDevice(), c.wide) << c.w << "x" << c.h;
    EXPECT_EQ(CommonUtils::IsLE_16_10(), c.le1610) << c.w << "x" << c.h;
  }
  EXPECT_FALSE(CommonUtils::IsFullScreenIOS());
}

TEST_F(CommonUtilsLayoutTest, ClearingChildrenEmptiesTheParentAtOnceDestroyingLeavesThemUntilTheFrameEnds) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  for (int i = 0; i < 3; ++i) {
    GameObject::Create("Row", a);
    GameObject::Create("Row", b);
  }
  // The two helpers differ in timing, which matters to code that counts or refills rows in the
  // same frame: A is empty right after the call, B still reports three rows until the step.
  CommonUtils::ClearChildObjects(a->transform());
  CommonUtils::DestroyAllChildren(b->transform());
  EXPECT_EQ(a->ChildCount(), 0);
  EXPECT_EQ(b->ChildCount(), 3);
  Step();
  EXPECT_EQ(b->ChildCount(), 0);

  GameObject* item = GameObject::Create("Item");
  // Scale and position start away from their defaults so that the reset done by AddChild can be
  // seen.
  item->transform()->SetLocalScale({3, 3, 3});
  item->transform()->SetPosition({5, 6, 7});
  CommonUtils::AddChild(a->transform(), item->transform());
  EXPECT_EQ(item->transform()->LocalPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(item->transform()->LocalScale(), (Vector3{1, 1, 1}));
  CommonUtils::SetVisible(item, false);
  EXPECT_FALSE(item->ActiveSelf());
  CommonUtils::AddChild(nullptr, item->transform());  // nothing
}

TEST_F(CommonUtilsLayoutTest, AGridScrollsToTheTargetRowWithinItsRange) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* viewGo = MakeRect("View", canvas->gameObject(), Stretch());
  auto* view = viewGo->AddComponent<ScrollRect>();
  view->movementType = ScrollRect::Movement::Elastic;
  // Two columns make rows of 100 + 10 = 110. Cell 3 lies in row 1, so y is 110. Cell 9 lies in row
  // 4, which would be 440, but five rows of 110 less the view's 250 leave a range of 300. The last
  // case has a content height of 0 and must still reach 300, so the range cannot rest on the
  // rect's height alone.
  struct Case {
    float contentHeight;
    int target;
    float y;
  } cases[] = {{550, 9, 300}, {550, 0, 0}, {550, 3, 110}, {0, 9, 300}};
  for (const Case& c : cases) {
    GameObject* contentGo = MakeRect("Content", viewGo, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, c.contentHeight}});
    auto* grid = contentGo->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {0, 10};
    std::vector<int> cells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The filter accepts every cell, so a cell's index in the list is also its place in the grid.
    CommonUtils::ScrollVertically2Cell<int>(
        cells, c.target, [](const int&) { return true; }, [](const int& a, const int& b) { return a == b; }, view,
        contentGo->transform(), 250, 2);
    EXPECT_FLOAT_EQ(contentGo->transform()->LocalPosition().y, c.y) << c.contentHeight << " " << c.target;
    // The jump must leave the view's movement type as it was set before the loop.
    EXPECT_EQ(view->movementType, ScrollRect::Movement::Elastic);
    // Removed at once so that the next case does not share the view with this content.
    DestroyImmediate(contentGo);
  }
}

TEST_F(CommonUtilsLayoutTest, HorizontalAlignmentIsClampedToTheScrollRange) {
  Canvas* canvas = MakeCanvas("Canvas");  // 400 x 300
  GameObject* viewGo = MakeRect("View", canvas->gameObject(), Stretch());
  auto* view = viewGo->AddComponent<ScrollRect>();
  GameObject* contentGo = MakeRect("Content", viewGo, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1200, 0}});
  view->content = contentGo->rectTransform();
  // With content 1200 wide in a view of 400, the scroll range is 800. The left edge at 0 gives 0,
  // the right edge at 1200 gives (1200 - 400) / 800 = 1, and the centre at 600 gives (600 - 200) /
  // 800 = 0.5.
  RectTransform* left = MakeRect("L", contentGo, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100}})->rectTransform();
  RectTransform* right =
      MakeRect("R", contentGo, {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {1200, 0}, {100, 100}})->rectTransform();
  RectTransform* mid = MakeRect("M", contentGo, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {600, 0}, {100, 100}})->rectTransform();
  Step();
  EXPECT_FLOAT_EQ(CommonUtils::CalculateHorizontalNormalizedPosition(view, left, 0), 0);
  EXPECT_FLOAT_EQ(CommonUtils::CalculateHorizontalNormalizedPosition(view, right, 1), 1);
  EXPECT_NEAR(CommonUtils::CalculateHorizontalNormalizedPosition(view, mid, 0.5f), 0.5f, 1e-4);
}

}  // namespace

}  // namespace common_utils_layout_test
