#pragma once
// A recycling table and grid view on a scroll rect. The content is laid out
// as rows along the scroll direction (top to bottom, or left to right when
// the view scrolls sideways); a row holds up to CellsPerRow cells across it.
// Only the cells of the rows in view exist; a cell that leaves the view goes back to a pool by its reuse id and
// is handed out again for the next index that needs one.
//
// The data source answers the cell count, the size of a cell along the
// scroll direction (a row is as long as its first cell), the cells per row,
// where a partly filled row puts its cells, and the cell of an index
// (DequeueReusableCell first, else CreateCell from a template). The delegate
// hears that a cell will appear (after its refresh hook ran) and that it has
// disappeared. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/ScrollRect.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace ui {

class TableGridView;

// Base of a cell: the view sets its index, then calls RefreshCell.
class TableGridCell : public engine::Behaviour {
 public:
  std::string reuseIdentifier;
  int Index() const { return index_; }
  // Once, when the view made the cell from its template.
  virtual void OnCellCreated() {}
  // Every time the cell is given an index to show.
  virtual void RefreshCell(int index) { (void)index; }

 private:
  friend class TableGridView;
  int index_ = -1;
};

enum class GridRowAlignment { Start = 0, Center = 1, End = 2 };

class ITableGridDataSource {
 public:
  virtual ~ITableGridDataSource() = default;
  virtual int NumberOfCells(TableGridView& view) = 0;
  virtual float CellSize(TableGridView& view, int index) = 0;
  virtual int CellsPerRow(TableGridView& view) { (void)view; return 1; }
  virtual GridRowAlignment PartialRowAlignment(TableGridView& view) { (void)view; return GridRowAlignment::Start; }
  virtual TableGridCell* CellForIndex(TableGridView& view, int index) = 0;
};

class ITableGridDelegate {
 public:
  virtual ~ITableGridDelegate() = default;
  virtual void CellWillAppear(TableGridView& view, TableGridCell& cell, int index) {
    (void)view, (void)cell, (void)index;
  }
  virtual void CellDidDisappear(TableGridView& view, TableGridCell& cell, int index) {
    (void)view, (void)cell, (void)index;
  }
};

class TableGridView : public engine::Behaviour {
 public:
  enum class Direction { Vertical = 0, Horizontal = 1 };
  Direction direction = Direction::Vertical;
  // Resizes every cell across the scroll direction to its share of the row.
  bool autoResizeCells = true;

  void SetDataSource(ITableGridDataSource* source) { source_ = source; }
  void SetDelegate(ITableGridDelegate* d) { delegate_ = d; }

  // Drops every loaded cell into the pool, asks the source again, sizes the
  // content and loads the cells in view.
  void ReloadData();
  // A pooled cell with that reuse id (made active), or null.
  TableGridCell* DequeueReusableCell(const std::string& reuseId);
  // Instantiates `tmpl` under the content and gives it a cell of type T.
  template <class T>
  T* CreateCell(engine::GameObject* tmpl, const std::string& reuseId) {
    engine::GameObject* go = InstantiateCell(tmpl);
    if (!go) return nullptr;
    T* cell = go->template GetOrAddComponent<T>();
    cell->reuseIdentifier = reuseId;
    cell->OnCellCreated();
    return cell;
  }
  // The loaded cells in index order.
  std::vector<TableGridCell*> LoadedCells() const;
  TableGridCell* CellAt(int index) const;
  int CellCount() const { return count_; }
  int RowCount() const { return static_cast<int>(rowStart_.size()); }
  // Start of the cell's row along the scroll direction; 0 for a bad index.
  float RowOffsetOfCell(int index) const;
  // Moves the content so that the cell's row starts at the view's start
  // (plus `margin`), clamped to the content; loads the cells now in view.
  void ScrollToCell(int index, float margin = 0);
  // Loads and unloads cells for the current scroll position.
  void RefreshVisibleCells();

  engine::ScrollRect* Scroll() const { return scroll_.Get(); }
  engine::RectTransform* Content() const;

  void Awake() override;
  void OnDestroy() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  engine::GameObject* InstantiateCell(engine::GameObject* tmpl);
  float ViewLength() const;
  float ViewAcross() const;
  float ScrollOffset() const;
  void SetScrollOffset(float offset);
  void PlaceCell(TableGridCell& cell, int index);
  void Unload(int index);
  void Load(int index);

  ITableGridDataSource* source_ = nullptr;
  ITableGridDelegate* delegate_ = nullptr;
  engine::Ref<engine::ScrollRect> scroll_;
  int listenerId_ = 0;
  int count_ = 0;
  int perRow_ = 1;
  GridRowAlignment alignment_ = GridRowAlignment::Start;
  std::vector<float> rowStart_;  // start of each row along the scroll direction
  std::vector<float> rowSize_;
  float contentLength_ = 0;
  std::map<int, engine::Ref<TableGridCell>> loaded_;
  std::vector<engine::Ref<TableGridCell>> pool_;
  bool refreshing_ = false;
};

}  // namespace ui
