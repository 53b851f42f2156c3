// Scroll glides to a registered cell and to an anchored position.
#include <gtest/gtest.h>

#include <memory>

#include "../engine/UiTestSupport.h"
#include "engine/ui/ScrollRect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/widgets/ScrollViewScrollToTarget.h"

namespace scroll_view_scroll_to_target_test {
using namespace engine;
using namespace uitest;

namespace {

// Cell i hangs 100 * i below the content's top, so bringing it to the top of the view takes a
// content position of y = 100 * i. Inertia is off and movement unrestricted, so the scroll view
// neither drifts nor springs back while a glide is measured.
class ScrollGlideTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
    GameObject* viewGo = MakeRect("View", canvas->gameObject(), Stretch());
    // A column of 10 cells, 100 high, hanging from the content's top.
    GameObject* contentGo = MakeRect("Content", viewGo, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
    content = contentGo->rectTransform();
    for (int i = 0; i < 10; ++i)
      cells[i] = MakeRect("Cell", contentGo, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100.f * i}, {0, 100}})->rectTransform();
    view = viewGo->AddComponent<ScrollRect>();
    view->content = content;
    view->horizontal = false;
    view->inertia = false;
    view->movementType = ScrollRect::Movement::Unrestricted;
  }
  Canvas* canvas = nullptr;
  ScrollRect* view = nullptr;
  RectTransform* content = nullptr;
  RectTransform* cells[10] = {};
};

TEST_F(ScrollGlideTest, AGlideBringsTheCellsTopToTheViewsTopAndLastsItsTimeAndATenthAndAFrame) {
  auto* glide = view->gameObject()->AddComponent<ScrollViewScrollToTarget>();
  for (RectTransform* c : cells) glide->AddCells(c);
  Step();
  // The glide runs for the given time plus a tenth of a second, 0.13 s here. The remaining time
  // drops below zero in the third frame, but the glide ends in the fourth.
  glide->ScrollTo(cells[3], 0.03f);
  EXPECT_TRUE(glide->Scrolling());
  Step(3, 0.05);  // 0.13 s of glide left: 0.08, 0.03, -0.02
  EXPECT_TRUE(glide->Scrolling());
  Step(1, 0.05);
  EXPECT_FALSE(glide->Scrolling());
  EXPECT_NEAR(content->anchoredPosition.y, 300, 2);
  EXPECT_EQ(content->anchoredPosition.x, 0);

  // By index this time: cell 1 lies at 100, and the offset of 20 is taken off, giving 80. Six
  // frames make 0.3 s, more than the glide needs.
  glide->ScrollTo(1, 0.03f, 20);  // an offset moves the goal
  Step(6, 0.05);
  EXPECT_NEAR(content->anchoredPosition.y, 80, 2);
}

TEST_F(ScrollGlideTest, UnknownCellsAndIndicesDoNothingAndAMissingCellIsRefused) {
  auto* glide = view->gameObject()->AddComponent<ScrollViewScrollToTarget>();
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(log);
  // The null cell takes no slot. With it stored, cells[0] would be at index 1 and the ScrollTo(1)
  // below would start a glide.
  glide->AddCells(nullptr);
  EXPECT_TRUE(log->Contains("cell is null"));
  Debug::SetHandler(Debug::DefaultHandler());
  glide->AddCells(cells[0]);
  // One cell is registered, so these are an unregistered cell, an index past the end and a
  // negative one.
  glide->ScrollTo(cells[5], 0.1f);
  glide->ScrollTo(1, 0.1f);
  glide->ScrollTo(-1, 0.1f);
  EXPECT_FALSE(glide->Scrolling());
  glide->ClearCells();
  // Index 0 was valid until ClearCells emptied the list.
  glide->ScrollTo(0, 0.1f);
  EXPECT_FALSE(glide->Scrolling());
}

TEST_F(ScrollGlideTest, APositionGlideStopsAtItsTargetOrAtAnEndOfTheRange) {
  auto* glide = view->gameObject()->AddComponent<ScrollViewScrollToTargetPosition>();
  Step();
  glide->ScrollTo({0, 200}, 0.1f);
  // The frame limit makes a glide that never ends fail the next check instead of hanging the test.
  for (int i = 0; i < 60 && glide->Scrolling(); ++i) Step();
  EXPECT_FALSE(glide->Scrolling());
  EXPECT_EQ(content->anchoredPosition, (Vector2{0, 200}));

  // From the top end, a tiny slow move leaves the view at its end after one frame.
  content->anchoredPosition = {0, 0};
  // 0.05 units in 10 seconds makes a first step so small that the glide stops right there, short
  // of its target; hence the check for less than 0.05.
  glide->ScrollTo({0, 0.05f}, 10);
  Step();
  EXPECT_FALSE(glide->Scrolling());
  EXPECT_LT(content->anchoredPosition.y, 0.05f);
}

}  // namespace

}  // namespace scroll_view_scroll_to_target_test
