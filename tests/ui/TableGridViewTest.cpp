/*
 * Checks a grid that creates cells for the rows in view and hands them on as it scrolls. One
 * Source object answers the view's questions about count, sizes and cells, and also records which
 * indices appear and disappear. A test builds the view, changes fields of the source and calls
 * ReloadData, which is when the view takes them up. It then scrolls with ScrollToCell, or by
 * moving the content and raising the scroll area's event, and compares the loaded indices,
 * positions and counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "support/engine/WorldTest.h"
#include "ui/effects/TableGridView.h"

namespace table_grid_view_test {

namespace {

using engine::GameObject;
using ui::GridRowAlignment;
using ui::TableGridCell;
using ui::TableGridView;

// Tells creation from reuse: `created` should stay 1 for the life of the object, while `refreshed`
// grows with each index the cell is given.
class CountingCell : public TableGridCell {
 public:
  void OnCellCreated() override { ++created; }
  void RefreshCell(int index) override { refreshed.push_back(index); }
  int created = 0;
  std::vector<int> refreshed;
};

// A source whose first cell may have a template and a size of its own.
class Source : public ui::ITableGridDataSource, public ui::ITableGridDelegate {
 public:
  int NumberOfCells(TableGridView&) override { return count; }
  // The size is measured along the scroll direction. A firstSize of 0 means that cell 0 is like
  // the others.
  float CellSize(TableGridView&, int index) override { return index == 0 && firstSize > 0 ? firstSize : size; }
  int CellsPerRow(TableGridView&) override { return perRow; }
  GridRowAlignment PartialRowAlignment(TableGridView&) override { return alignment; }
  TableGridCell* CellForIndex(TableGridView& view, int index) override {
    // Cell 0 gets an identifier of its own when its size differs, so the pool never hands its cell
    // to another index or the reverse.
    const std::string id = index == 0 && firstSize > 0 ? "first" : "cell";
    if (TableGridCell* reused = view.DequeueReusableCell(id)) return reused;
    // Counted after the pool had nothing to give, so `made` is the number of cells requested from
    // CreateCell.
    ++made;
    return view.CreateCell<CountingCell>(tmpl, id);
  }
  void CellWillAppear(TableGridView&, TableGridCell&, int index) override { appeared.push_back(index); }
  void CellDidDisappear(TableGridView&, TableGridCell&, int index) override { gone.push_back(index); }

  GameObject* tmpl = nullptr;
  int count = 7;
  float size = 250;
  float firstSize = 0;
  int perRow = 3;
  GridRowAlignment alignment = GridRowAlignment::Start;
  int made = 0;
  std::vector<int> appeared, gone;
};

class TableGridViewTest : public testsupport::WorldTest {
 protected:
  // A 750 x 500 view.
  void Build(TableGridView::Direction direction) {
    GameObject* area = GameObject::Create("Scroll", nullptr, true);
    area->rectTransform()->sizeDelta = {750, 500};
    scroll = area->AddComponent<engine::ScrollRect>();
    GameObject* viewport = GameObject::Create("Viewport", area, true);
    viewport->rectTransform()->anchorMin = {0, 0};
    viewport->rectTransform()->anchorMax = {1, 1};
    viewport->rectTransform()->sizeDelta = {0, 0};
    scroll->viewport = viewport->rectTransform();
    content = GameObject::Create("Content", viewport, true)->rectTransform();
    scroll->content = content;
    view = area->AddComponent<TableGridView>();
    view->direction = direction;
    source.tmpl = GameObject::Create("Cell", nullptr, true);
    source.tmpl->SetActive(false);
    // The view gets the address of a fixture member, which lasts until the test object is
    // destroyed.
    view->SetDataSource(&source);
    view->SetDelegate(&source);
  }
  std::vector<int> Loaded() const {
    std::vector<int> out;
    for (TableGridCell* c : view->LoadedCells()) out.push_back(c->Index());
    return out;
  }
  // The cell must be loaded, as the result of CellAt is used without a check.
  engine::Vector2 At(int index) const { return view->CellAt(index)->gameObject()->rectTransform()->anchoredPosition; }

  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  TableGridView* view = nullptr;
  Source source;
};

TEST_F(TableGridViewTest, AGridLoadsOnlyTheRowsInViewAndReusesCellsAsItScrolls) {
  Build(TableGridView::Direction::Vertical);
  view->ReloadData();
  EXPECT_FLOAT_EQ(content->sizeDelta.y, 750.0f) << "3 rows of 250";
  EXPECT_EQ(view->RowCount(), 3);
  // Rows 0 and 1 fill the 500 units of the view. Row 2 starts exactly at 500 and is not loaded.
  EXPECT_EQ(Loaded(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(source.appeared, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Index 4 is column 1 of row 1, so it lies 250 to the right and 250 down.
  EXPECT_FLOAT_EQ(At(4).x, 250.0f);
  EXPECT_FLOAT_EQ(At(4).y, -250.0f);
  EXPECT_FLOAT_EQ(view->CellAt(4)->gameObject()->rectTransform()->sizeDelta.x, 250.0f) << "a third of the row";
  auto* four = static_cast<CountingCell*>(view->CellAt(4));
  EXPECT_EQ(four->refreshed, (std::vector<int>{4}));

  // Dragging the content one row down hands the first row's cells to the last.
  content->anchoredPosition.y = 260;
  scroll->onValueChanged.Invoke({});
  EXPECT_EQ(Loaded(), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(source.gone, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(source.made, 6) << "index 6 reuses a pooled cell";
  EXPECT_TRUE(view->CellAt(6)->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(At(6).x, 0.0f) << "a partly filled row starts at its left end";

  view->ScrollToCell(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
  EXPECT_EQ(Loaded(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Going back needs three cells for row 0, and the pool plus the cell freed by index 6 cover
  // them.
  EXPECT_EQ(source.made, 6);
  for (TableGridCell* c : view->LoadedCells()) EXPECT_EQ(static_cast<CountingCell*>(c)->created, 1);
}

TEST_F(TableGridViewTest, APartlyFilledRowIsPlacedByItsAlignment) {
  struct Case {
    TableGridView::Direction direction;
    GridRowAlignment alignment;
    float across;  // position of cell 6, alone in its row, across the scroll direction
  };
  const Case cases[] = {
      {TableGridView::Direction::Vertical, GridRowAlignment::Start, 0},
      {TableGridView::Direction::Vertical, GridRowAlignment::Center, 250},
      {TableGridView::Direction::Vertical, GridRowAlignment::End, 500},
      // Sideways, 500 across: thirds of 166.67, the first at the bottom.
      {TableGridView::Direction::Horizontal, GridRowAlignment::Start, 0},
      {TableGridView::Direction::Horizontal, GridRowAlignment::End, 1000.0f / 3},
  };
  for (const Case& c : cases) {
    Build(c.direction);
    source.alignment = c.alignment;
    // Three rows of 100 fit either view length, so cell 6 is loaded without scrolling.
    source.size = 100;
    view->ReloadData();
    ASSERT_NE(view->CellAt(6), nullptr);
    const engine::Vector2 p = At(6);
    // Picks the axis across the scroll direction. Vertical rows go down into negative y, sideways
    // ones into positive x, hence the sign change in the row check: two rows of 100 give 200.
    const bool vertical = c.direction == TableGridView::Direction::Vertical;
    EXPECT_NEAR(vertical ? p.x : p.y, c.across, 0.01f) << static_cast<int>(c.alignment);
    EXPECT_FLOAT_EQ(vertical ? -p.y : p.x, 200.0f) << "third row";
  }
}

TEST_F(TableGridViewTest, ASidewaysTableWithAWiderFirstCellScrollsToAnyCell) {
  Build(TableGridView::Direction::Horizontal);
  source.perRow = 1;
  source.count = 10;
  source.firstSize = 300;
  source.size = 200;
  view->ReloadData();
  // 300 for the first cell and 9 * 200 for the rest.
  EXPECT_FLOAT_EQ(content->sizeDelta.x, 2100.0f);
  // A 750 wide view: cells 0 to 3 (the fourth starts at 700) are in view.
  EXPECT_EQ(Loaded(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FLOAT_EQ(At(1).x, 300.0f);
  EXPECT_EQ(view->CellAt(0)->reuseIdentifier, "first");

  view->ScrollToCell(5);
  // Cell 5 starts at 300 + 4 * 200 = 1100. The view then spans 1100 to 1850, and cell 8, starting
  // at 1700, is the last to reach into it.
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1100.0f);
  EXPECT_EQ(Loaded(), (std::vector<int>{5, 6, 7, 8}));
  for (TableGridCell* c : view->LoadedCells()) EXPECT_EQ(c->reuseIdentifier, "cell") << "the first cell's kind stays pooled";

  // The last possible offset is 2100 - 750 = 1350, so cell 6, which spans 1300 to 1500, is still
  // partly in view. A negative index goes to the start.
  view->ScrollToCell(99);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1350.0f) << "clamped to the end of the content";
  EXPECT_EQ(Loaded(), (std::vector<int>{6, 7, 8, 9}));
  view->ScrollToCell(-3);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0.0f);
  EXPECT_EQ(view->CellAt(0)->reuseIdentifier, "first");
}

TEST_F(TableGridViewTest, ReloadingWithFewerCellsDropsTheRestAndClampsTheScroll) {
  Build(TableGridView::Direction::Vertical);
  source.count = 30;
  view->ReloadData();
  // Cell 27 is in row 9, which starts at 2250, but 10 rows of 250 in a view of 500 allow no more
  // than 2000.
  view->ScrollToCell(27);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2000.0f);
  source.count = 4;
  // Emptied so that the list holds what this reload alone brings in.
  source.appeared.clear();
  view->ReloadData();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f) << "2 rows fit the view";
  EXPECT_EQ(Loaded(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(source.appeared, (std::vector<int>{0, 1, 2, 3}));

  // With no cells the content shrinks to nothing, and the ScrollToCell below has to cope with an
  // index that does not exist.
  source.count = 0;
  view->ReloadData();
  EXPECT_TRUE(view->LoadedCells().empty());
  EXPECT_FLOAT_EQ(content->sizeDelta.y, 0.0f);
  view->ScrollToCell(0);  // nothing to scroll to
  EXPECT_TRUE(view->LoadedCells().empty());

  // No template: the cell is refused and logged, the view goes on.
  source.count = 2;
  // The cells dropped by the empty reload are in the pool, so both indices are served without
  // CreateCell and the null template is not needed.
  source.tmpl = nullptr;
  view->ReloadData();
  EXPECT_EQ(Loaded(), (std::vector<int>{0, 1})) << "pooled cells are still reused";
}

}  // namespace

}  // namespace table_grid_view_test
