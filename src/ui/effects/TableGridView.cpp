/*
 * Turns a data source's answers into rows and keeps cells loaded for the rows in view. ReloadData
 * has to run after a source is set: it stores the counts, the row table (rowStart_, rowSize_) and
 * the content length that placement, scrolling and the visibility test read. Scroll events,
 * ReloadData and ScrollToCell lead to RefreshVisibleCells, which unloads cells that left and loads
 * those that entered. Cells in use sit in loaded_ by index, idle ones in pool_. Source and
 * delegate are borrowed pointers and must stay valid while set.
 */
#include "ui/effects/TableGridView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiJson.h"

namespace ui {

ENGINE_REGISTER_COMPONENT(TableGridView);

void TableGridView::Awake() {
  scroll_ = gameObject()->GetComponent<engine::ScrollRect>();
  if (engine::ScrollRect* sr = scroll_.Get()) {
    engine::Ref<TableGridView> self(this);
    listenerId_ = sr->onValueChanged.Add([self](engine::Vector2) {
      if (TableGridView* view = self.Get()) view->RefreshVisibleCells();
    });
  }
}

void TableGridView::OnDestroy() {
  if (engine::ScrollRect* sr = scroll_.Get()) sr->onValueChanged.Remove(listenerId_);
  source_ = nullptr;
  delegate_ = nullptr;
}

void TableGridView::Deserialize(const nlohmann::json& f) {
  engine::uijson::ReadEnum(f, "direction", direction, 2);
  engine::uijson::Read(f, "autoResizeCells", autoResizeCells);
}

engine::RectTransform* TableGridView::Content() const {
  engine::ScrollRect* sr = scroll_.Get();
  return sr ? sr->content.Get() : nullptr;
}

// Falls back to this object's own rectangle when the scroll rect has no viewport. Without a scroll
// rect the length is 0.
float TableGridView::ViewLength() const {
  engine::ScrollRect* sr = scroll_.Get();
  engine::RectTransform* v = sr ? (sr->viewport ? sr->viewport.Get() : gameObject()->rectTransform()) : nullptr;
  if (!v) return 0;
  engine::Rect r = v->GetRect();
  return direction == Direction::Vertical ? r.height : r.width;
}

float TableGridView::ViewAcross() const {
  engine::RectTransform* c = Content();
  if (!c) return 0;
  engine::Rect r = c->GetRect();
  return direction == Direction::Vertical ? r.width : r.height;
}

// Distance scrolled from the start, growing towards the end in both directions. Sideways the
// content moves to negative x, hence the sign flip, which SetScrollOffset mirrors.
float TableGridView::ScrollOffset() const {
  engine::RectTransform* c = Content();
  if (!c) return 0;
  return direction == Direction::Vertical ? c->anchoredPosition.y : -c->anchoredPosition.x;
}

void TableGridView::SetScrollOffset(float offset) {
  engine::RectTransform* c = Content();
  if (!c) return;
  if (direction == Direction::Vertical)
    c->anchoredPosition.y = offset;
  else
    c->anchoredPosition.x = -offset;
}

engine::GameObject* TableGridView::InstantiateCell(engine::GameObject* tmpl) {
  engine::RectTransform* c = Content();
  if (!tmpl || !c) {
    engine::Debug::LogError("TableGridView: no cell template or no content to put the cell in");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(tmpl, c->gameObject(), false);
  if (go) go->transform()->SetLocalScale({1, 1, 1});
  return go;
}

// Takes the first match out of the pool, so the caller now holds the cell and should return it
// from CellForIndex. It is still inactive as Unload left it; Load activates it.
TableGridCell* TableGridView::DequeueReusableCell(const std::string& reuseId) {
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    TableGridCell* cell = it->Get();
    if (!cell || cell->reuseIdentifier != reuseId) continue;
    pool_.erase(it);
    return cell;
  }
  return nullptr;
}

std::vector<TableGridCell*> TableGridView::LoadedCells() const {
  std::vector<TableGridCell*> out;
  for (const auto& [index, cell] : loaded_)
    if (TableGridCell* c = cell.Get()) out.push_back(c);
  return out;
}

TableGridCell* TableGridView::CellAt(int index) const {
  auto it = loaded_.find(index);
  return it == loaded_.end() ? nullptr : it->second.Get();
}

// Also gives 0 before the first ReloadData, when count_ is 0.
float TableGridView::RowOffsetOfCell(int index) const {
  if (index < 0 || index >= count_ || perRow_ <= 0) return 0;
  const auto row = static_cast<std::size_t>(index / perRow_);
  return row < rowStart_.size() ? rowStart_[row] : 0;
}

// Needs an index below count_ and a filled row table. With 7 cells, 3 per row and 300 across,
// index 6 is row 2, column 0, alone in its row: each share is 100, so it sits at 0 for Start, 100
// for Center and 200 for End.
void TableGridView::PlaceCell(TableGridCell& cell, int index) {
  engine::RectTransform* rt = cell.gameObject()->rectTransform();
  if (!rt) return;
  const int row = index / perRow_;
  const int col = index % perRow_;
  const int inRow = std::min(perRow_, count_ - row * perRow_);
  const float across = ViewAcross() / static_cast<float>(perRow_);
  float shift = 0;
  if (alignment_ == GridRowAlignment::Center) shift = static_cast<float>(perRow_ - inRow) * across * 0.5f;
  if (alignment_ == GridRowAlignment::End) shift = static_cast<float>(perRow_ - inRow) * across;
  const float along = rowStart_[static_cast<std::size_t>(row)];
  const float side = shift + static_cast<float>(col) * across;
  if (direction == Direction::Vertical) {
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->anchoredPosition = {side, -along};
    if (autoResizeCells) rt->sizeDelta = {across, rowSize_[static_cast<std::size_t>(row)]};
  } else {
    // Sideways the first cell of a row sits at the bottom.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {along, side};
    if (autoResizeCells) rt->sizeDelta = {rowSize_[static_cast<std::size_t>(row)], across};
  }
}

void TableGridView::Unload(int index) {
  auto it = loaded_.find(index);
  if (it == loaded_.end()) return;
  // Copied first, because erasing the entry destroys the reference it holds.
  engine::Ref<TableGridCell> ref = it->second;
  loaded_.erase(it);
  TableGridCell* cell = ref.Get();
  if (!cell) return;
  cell->gameObject()->SetActive(false);
  pool_.push_back(ref);
  // Called last, so the delegate already finds the index empty in CellAt and the cell inactive in
  // the pool.
  if (delegate_) delegate_->CellDidDisappear(*this, *cell, index);
}

void TableGridView::Load(int index) {
  if (!source_ || loaded_.count(index)) return;
  TableGridCell* cell = source_->CellForIndex(*this, index);
  if (!cell) {
    engine::Debug::LogWarning("TableGridView: no cell for index " + std::to_string(index));
    return;
  }
  // A cell handed out again while still loaded elsewhere leaves that index.
  for (auto it = loaded_.begin(); it != loaded_.end(); ++it)
    if (it->second.Get() == cell) {
      loaded_.erase(it);
      break;
    }
  // A source may return a cell that still lies in the pool; removing it here keeps it from being
  // handed out a second time.
  std::erase_if(pool_, [cell](const engine::Ref<TableGridCell>& c) { return c.Get() == cell; });
  // The cell has its index, place and loaded_ entry before RefreshCell runs, so that hook can rely
  // on Index() and CellAt. The delegate hears of it only after the content is refreshed.
  cell->index_ = index;
  cell->gameObject()->SetActive(true);
  PlaceCell(*cell, index);
  loaded_[index] = cell;
  cell->RefreshCell(index);
  if (delegate_) delegate_->CellWillAppear(*this, *cell, index);
}

void TableGridView::ReloadData() {
  // The indices are copied because Unload erases from loaded_, which would break a loop running
  // over the map itself.
  std::vector<int> indices;
  for (const auto& [index, cell] : loaded_) indices.push_back(index);
  for (int index : indices) Unload(index);
  rowStart_.clear();
  rowSize_.clear();
  contentLength_ = 0;
  count_ = source_ ? std::max(source_->NumberOfCells(*this), 0) : 0;
  // At least 1, since row and column are found by dividing by it.
  perRow_ = source_ ? std::max(source_->CellsPerRow(*this), 1) : 1;
  alignment_ = source_ ? source_->PartialRowAlignment(*this) : GridRowAlignment::Start;
  // Rounds up so that a partly filled row counts: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows.
  // Without a source count_ is 0, so the loop does not touch the null pointer.
  const int rows = (count_ + perRow_ - 1) / perRow_;
  for (int r = 0; r < rows; ++r) {
    float size = source_->CellSize(*this, r * perRow_);
    // A bad size becomes 0, which keeps the row starts in ascending order and the content length
    // usable.
    if (!std::isfinite(size) || size < 0) size = 0;
    // Sizes 50, 80 and 50 give starts 0, 50 and 130 and a length of 180.
    rowStart_.push_back(contentLength_);
    rowSize_.push_back(size);
    contentLength_ += size;
  }
  if (engine::RectTransform* c = Content()) {
    // The anchors stretch the content across its parent, so a zero sizeDelta on that axis means
    // the parent's full extent. ViewAcross reads that extent from the content.
    if (direction == Direction::Vertical) {
      c->anchorMin = {0, 1};
      c->anchorMax = {1, 1};
      c->pivot = {0, 1};
      c->sizeDelta = {0, contentLength_};
    } else {
      c->anchorMin = {0, 0};
      c->anchorMax = {0, 1};
      c->pivot = {0, 0.5f};
      c->sizeDelta = {contentLength_, 0};
    }
    // Keeps the scroll position where the new data allows it: offset 400 becomes 200 if the
    // content is now 500 long in a view of 300.
    const float maxOffset = std::max(0.f, contentLength_ - ViewLength());
    SetScrollOffset(std::clamp(ScrollOffset(), 0.f, maxOffset));
  }
  RefreshVisibleCells();
}

void TableGridView::ScrollToCell(int index, float margin) {
  if (count_ <= 0) return;
  index = std::clamp(index, 0, count_ - 1);
  const float maxOffset = std::max(0.f, contentLength_ - ViewLength());
  // For a row starting at 500, a margin of 20 scrolls to 480, leaving 20 free before the row. Near
  // the end the clamp wins, and the row then sits further into the view.
  SetScrollOffset(std::clamp(RowOffsetOfCell(index) - margin, 0.f, maxOffset));
  if (engine::ScrollRect* sr = scroll_.Get()) sr->StopMovement();
  RefreshVisibleCells();
}

void TableGridView::RefreshVisibleCells() {
  // Source, delegate and cell hooks run inside the loops below and may scroll or refresh again; a
  // nested call returns at once instead of changing loaded_ midway.
  if (refreshing_) return;
  refreshing_ = true;
  const float from = ScrollOffset();
  const float to = from + ViewLength();
  std::vector<int> wanted;
  for (std::size_t r = 0; r < rowStart_.size(); ++r) {
    // Rows that only touch an edge are out: with the view from 100 to 400, a row from 50 to 100 is
    // not loaded.
    const float start = rowStart_[r], end = start + rowSize_[r];
    // A row of size 0 counts as in view where it sits.
    const bool inView = rowSize_[r] > 0 ? (end > from && start < to) : (start >= from && start <= to);
    if (!inView) continue;
    // Indices are added in ascending order, which the binary search below depends on. The last row
    // may have fewer cells, so each index is checked against count_.
    for (int k = 0; k < perRow_; ++k) {
      const int index = static_cast<int>(r) * perRow_ + k;
      if (index < count_) wanted.push_back(index);
    }
  }
  std::vector<int> gone;
  for (const auto& [index, cell] : loaded_)
    if (!std::binary_search(wanted.begin(), wanted.end(), index)) gone.push_back(index);
  // Unloading comes before loading, so that cells leaving the view are already in the pool when
  // the source asks for one to reuse.
  for (int index : gone) Unload(index);
  for (int index : wanted) Load(index);
  refreshing_ = false;
}

}  // namespace ui
