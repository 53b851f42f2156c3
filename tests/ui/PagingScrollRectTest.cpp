// The paging scroll view: a drag that ends between pages glides to the
// nearest one over its snap time, a new drag stops the glide, and a page can
// be asked for at once; hidden children are not pages.
#include <gtest/gtest.h>

#include "../engine/UiTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/PointerEvents.h"
#include "ui/widgets/PagingScrollRect.h"

namespace paging_scroll_rect_test {
using namespace engine;
using namespace uitest;

namespace {

using Corvane::PagingScrollRect;

class PagingScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
    // A 300 wide view over a row of four pages of the view's width.
    GameObject* viewGo = MakeRect("View", canvas->gameObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200}});
    GameObject* contentGo = MakeRect("Content", viewGo, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1200, 0}});
    for (int i = 0; i < 4; ++i)
      pageGos[i] = MakeRect("Page", contentGo, {{0, 0}, {0, 1}, {0, 0.5f}, {300.f * i, 0}, {300, 0}});
    pages = viewGo->AddComponent<PagingScrollRect>();
    pages->content = contentGo->rectTransform();
    pages->vertical = false;
    pages->inertia = false;
    pages->movementType = ScrollRect::Movement::Clamped;
    pages->snapSeconds = 0.2f;
  }
  // A drag that leaves the view at the normalized position `at`.
  void DragTo(float at) {
    PointerEventData e;
    pages->OnBeginDrag(e);
    pages->SetHorizontalNormalizedPosition(at);
    pages->OnEndDrag(e);
  }
  Canvas* canvas = nullptr;
  PagingScrollRect* pages = nullptr;
  GameObject* pageGos[4] = {};
};

TEST_F(PagingScrollRectTest, ADragEndingBetweenPagesGlidesToTheNearestOneOverTheSnapTime) {
  struct Case {
    float at;
    int page;
  };
  for (const Case& c : {Case{0.30f, 1}, Case{0.14f, 0}, Case{0.90f, 3}, Case{0.55f, 2}}) {
    SCOPED_TRACE(c.at);
    DragTo(c.at);
    EXPECT_TRUE(pages->IsSnapping());
    Step(1, 0.1);  // half the snap time: on the way
    const float halfway = pages->HorizontalNormalizedPosition();
    EXPECT_NE(halfway, c.at);
    EXPECT_TRUE(pages->IsSnapping());
    Step(2, 0.1);
    EXPECT_FALSE(pages->IsSnapping());
    EXPECT_NEAR(pages->HorizontalNormalizedPosition(), c.page / 3.0f, 1e-4);
    EXPECT_EQ(pages->CurrentPage(), c.page);
  }
}

TEST_F(PagingScrollRectTest, ANewDragStopsTheGlideAndGoToPageClampsAndCanJump) {
  DragTo(0.30f);
  Step(1, 0.05);
  PointerEventData e;
  pages->OnBeginDrag(e);
  EXPECT_FALSE(pages->IsSnapping());
  pages->OnEndDrag(e);

  pages->GoToPage(9, false);
  EXPECT_NEAR(pages->HorizontalNormalizedPosition(), 1, 1e-4);
  EXPECT_EQ(pages->CurrentPage(), 3);
  pages->GoToPage(-2, false);
  EXPECT_NEAR(pages->HorizontalNormalizedPosition(), 0, 1e-4);

  // A hidden child is not a page: three pages remain.
  pageGos[3]->SetActive(false);
  EXPECT_EQ(pages->PageCount(), 3);
  pages->GoToPage(1, false);
  EXPECT_NEAR(pages->HorizontalNormalizedPosition(), 0.5f, 1e-4);
}

}  // namespace

}  // namespace paging_scroll_rect_test
