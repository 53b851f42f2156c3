/*
 * Checks a list that shows many rows through a pool of at most ten items, each 68 units apart from
 * the next. The fixture builds the scroll area, its content and a row template in code, and each
 * test starts with Setup, which sizes the content and fills the pool. Scrolling is imitated by
 * moving the content's anchored position and then notifying the view, since the position is what
 * decides the first row. Results are read from arrayCurrent, which is indexed by row number, and
 * from loopItemList, the pool itself. A last test covers the resizing helpers without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "support/engine/WorldTest.h"
#include "ui/effects/RectTransformExtensions.h"
#include "ui/effects/ReuseItemBase.h"
#include "ui/effects/ReuseScrollView.h"

namespace reuse_scroll_view_test {

namespace {

using engine::GameObject;
using ui::ReuseScrollView;

class ReuseScrollViewTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    GameObject* area = GameObject::Create("Scroll", nullptr, true);
    scroll = area->AddComponent<engine::ScrollRect>();
    GameObject* contentGo = GameObject::Create("Content", area, true);
    content = contentGo->rectTransform();
    scroll->content = content;
    view = area->AddComponent<ReuseScrollView>();
    row = GameObject::Create("Row", nullptr, true);
    row->AddComponent<ui::ReuseItemBase>();
    row->SetActive(false);  // a template, not part of the list
  }

  // Returns null for a row that no item shows and for one past the end of arrayCurrent, which is
  // also the case before the first Setup. The index must not be negative.
  GameObject* ItemShowing(int rowIndex) const {
    return rowIndex < static_cast<int>(view->arrayCurrent.size()) ? view->arrayCurrent[rowIndex].Get() : nullptr;
  }
  int IndexOf(GameObject* item) const { return item->GetComponent<ui::ReuseItemBase>()->Index(); }
  // Takes fractions of a row: 0.5 moves the content by 34 units. Writing the position notifies
  // nobody, so the handler is called by hand, and its empty argument shows that the view reads the
  // content instead.
  void ScrollToRow(float rows) {
    content->anchoredPosition.y = rows * view->itemSize;
    view->OnScrollChange({});
  }
  // Every pooled item shows the row its name says, in the slot of that row.
  void ExpectRows(int first, int last) {
    for (int r = first; r <= last; ++r) {
      GameObject* item = ItemShowing(r);
      // ASSERT leaves this helper, not the calling test; it keeps the lines below from using a
      // null item.
      ASSERT_NE(item, nullptr) << "row " << r;
      EXPECT_EQ(item->Name(), "item_" + std::to_string(r));
      EXPECT_EQ(IndexOf(item), r);
      EXPECT_FLOAT_EQ(item->transform()->LocalPosition().y, -68.0f * static_cast<float>(r));
    }
  }

  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  ReuseScrollView* view = nullptr;
  GameObject* row = nullptr;
};

TEST_F(ReuseScrollViewTest, FirstBuildSizesTheContentAndPlacesRowsFromTheTop) {
  view->Setup(100, row);
  // 100 rows of 68 units. Row 15 accordingly starts at -1020, below the top edge.
  EXPECT_FLOAT_EQ(content->sizeDelta.y, 6800.0f);
  ASSERT_EQ(view->loopItemList.size(), 10u);
  ExpectRows(0, 9);
  EXPECT_EQ(view->GetLocationAppear({0, 0}, 15).y, -1020.0f);
  for (auto& item : view->loopItemList) {
    EXPECT_EQ(item->transform()->Parent(), content);
    EXPECT_FLOAT_EQ(item->rectTransform()->pivot.y, 1.0f);
  }
}

TEST_F(ReuseScrollViewTest, ScrollingOneRowMovesOneItemToTheOtherEnd) {
  view->Setup(100, row);
  // The window goes from rows 0..9 to 1..10, so the item that leaves row 0 is the very object that
  // appears at row 10, and the way back returns it.
  GameObject* top = ItemShowing(0);
  ScrollToRow(1);
  EXPECT_EQ(ItemShowing(0), nullptr);
  EXPECT_EQ(ItemShowing(10), top);
  EXPECT_EQ(IndexOf(top), 10);
  ExpectRows(1, 10);
  ScrollToRow(0.5f);  // back to row 0
  EXPECT_EQ(ItemShowing(0), top);
  EXPECT_EQ(ItemShowing(10), nullptr);
  ExpectRows(0, 9);
}

TEST_F(ReuseScrollViewTest, AJumpRebuildsTheWholeWindow) {
  struct Case {
    float toRow;
    int first;
  };
  // With 100 rows and ten items the last possible first row is 90. Rows 99 and 5000 are therefore
  // held at 90, and -3 at 0.
  for (Case c : {Case{50, 50}, Case{99, 90}, Case{5000, 90}, Case{-3, 0}}) {
    SCOPED_TRACE(c.toRow);
    view->Setup(100, row);
    // -1 is no row index, so every case scrolls from the same stored value, whatever Setup left
    // there.
    view->cacheOld = -1;
    ScrollToRow(c.toRow);
    // After a jump the pool is in window order again: for row 50, pool item 0 shows row 50 and
    // item 9 shows row 59.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(ItemShowing(c.first + k), view->loopItemList[k].Get());
    ExpectRows(c.first, c.first + 9);
    EXPECT_EQ(view->loopItemList.size(), 10u);
  }
}

TEST_F(ReuseScrollViewTest, InternalReloadRepairsAMovedContent) {
  view->Setup(100, row);
  // Moved without a notification, so the window is stale until InternalReload reads the position:
  // 2720 / 68 gives row 40.
  content->anchoredPosition.y = 68.0f * 40;
  view->InternalReload();
  ExpectRows(40, 49);
}

TEST_F(ReuseScrollViewTest, TheScrollAreasChangesDriveTheList) {
  view->Setup(100, row);
  content->anchoredPosition.y = 68.0f * 30;
  // Goes through the scroll area's own event rather than OnScrollChange, so it fails if the view
  // has not subscribed.
  scroll->onValueChanged.Invoke({0, 0.5f});
  ExpectRows(30, 39);
}

TEST_F(ReuseScrollViewTest, ShortAndEmptyLists) {
  view->Setup(3, row);
  EXPECT_EQ(view->loopItemList.size(), 3u);
  ExpectRows(0, 2);
  ScrollToRow(2);  // a list shorter than the pool stays put
  ExpectRows(0, 2);

  // A negative count is stored as 0. The items already pooled are hidden, not removed from the
  // list.
  view->Setup(-5, row);
  EXPECT_EQ(view->totalNumberItem, 0);
  EXPECT_FLOAT_EQ(content->sizeDelta.y, 0.0f);
  for (auto& item : view->loopItemList) EXPECT_FALSE(item->ActiveSelf());
  ScrollToRow(4);  // no rows: nothing to do

  // A later build with more rows fills the pool up to its size, no further.
  view->Setup(100, row);
  EXPECT_EQ(view->loopItemList.size(), 10u);
  ExpectRows(0, 9);
}

TEST_F(ReuseScrollViewTest, OtherDirectionsPlaceRowsFromTheirStartEdge) {
  // Direction is set before Setup, because Setup anchors the items and sizes the content along it.
  // From the right edge, row 3 lies at -68 * 3 = -204.
  view->type = ui::ScrollType::Horizontal;
  view->horizontalType = ui::HorizontalType::RigthToLeft;
  view->Setup(20, row);
  GameObject* item = ItemShowing(3);
  EXPECT_FLOAT_EQ(item->transform()->LocalPosition().x, -204.0f);
  EXPECT_FLOAT_EQ(item->rectTransform()->anchorMin.x, 1.0f);
  EXPECT_FLOAT_EQ(content->sizeDelta.x, 1360.0f);
  // Here the content moves towards positive x. Row 12 is in the window even if the first row is
  // held at 10, the last start for 20 rows.
  content->anchoredPosition.x = 68.0f * 12;
  view->OnScrollChange({});
  EXPECT_EQ(ItemShowing(12)->Name(), "item_12");
  // The scroll axis of the given position is replaced and the other kept: x becomes -136, y stays
  // 7.
  EXPECT_EQ(view->GetLocationAppear({5, 7}, 2), (engine::Vector3{-136, 7, 0}));

  // No new Setup is needed, as the two calls below just compute from the settings and the
  // content's position.
  view->type = ui::ScrollType::Vertical;
  view->verticalType = ui::VerticalType::BottomToTop;
  EXPECT_EQ(view->GetLocationAppear({5, 7}, 2), (engine::Vector3{5, 136, 0}));
  content->anchoredPosition.y = -68.0f * 4;
  EXPECT_EQ(view->GetCurrentIndex(), 4);
}

TEST_F(ReuseScrollViewTest, ABuildWithoutARowLayoutLogsAndChangesNothing) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  view->Setup(100, nullptr);
  // The old handler returns before the checks; `log` is shared, so its entries can still be read.
  engine::Debug::SetHandler(previous);
  EXPECT_TRUE(log->Contains("no row layout"));
  EXPECT_TRUE(view->loopItemList.empty());
  EXPECT_FALSE(view->isInit);
}

// Runs without the fixture, so it resets the world itself at both ends. With the pivot at the top
// left, growing from 100 to 160 extends the right side, and shrinking from 50 to 30 raises the
// bottom.
TEST(RectTransformExtensionsTest, ResizingKeepsThePivotInPlace) {
  engine::World::Reset();
  GameObject* parent = GameObject::Create("P", nullptr, true);
  GameObject* node = GameObject::Create("N", parent, true);
  engine::RectTransform* rt = node->rectTransform();
  rt->pivot = {0, 1};
  rt->anchoredPosition = {10, 20};
  rt->sizeDelta = {100, 50};
  ui::RectTransformExtensions::SetWidth(rt, 160);
  ui::RectTransformExtensions::SetHeight(rt, 30);
  EXPECT_FLOAT_EQ(ui::RectTransformExtensions::GetWidth(rt), 160);
  EXPECT_FLOAT_EQ(ui::RectTransformExtensions::GetHeight(rt), 30);
  EXPECT_EQ(rt->anchoredPosition, (engine::Vector2{10, 20}));
  engine::Rect r = rt->GetRect();
  EXPECT_FLOAT_EQ(r.x, 0);     // the left edge at the pivot stays
  EXPECT_FLOAT_EQ(r.yMax(), 0);  // and so does the top
  engine::World::Reset();
}

}  // namespace

}  // namespace reuse_scroll_view_test
