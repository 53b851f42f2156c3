/*
 * Setup sizes the content for the full row count and keeps the same items in two tables:
 * loopItemList is the pool, and arrayCurrent maps a row to the item drawing it, or null. After
 * that, scroll events drive the work: GetCurrentIndex turns the content position into a first row,
 * FixFastReload rebuilds the pool if the expected rows are not in place, and otherwise
 * OnScrollChange moves a single item. Item names carry the row number and are what FixFastReload
 * compares, so names and arrayCurrent have to change together.
 */
#include "ui/effects/ReuseScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiJson.h"
#include "ui/effects/ReuseItemBase.h"

namespace ui {

ENGINE_REGISTER_COMPONENT(ReuseScrollView);

namespace {
std::string ItemName(int row) { return "item_" + std::to_string(row); }
}  // namespace

void ReuseScrollView::Awake() {
  scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  if (engine::ScrollRect* sr = scrollRect.Get()) {
    engine::Ref<ReuseScrollView> self(this);
    // The listener captures a Ref and looks the view up on each call, so it does nothing once that
    // lookup gives null.
    listenerId_ = sr->onValueChanged.Add([self](engine::Vector2 v) {
      if (ReuseScrollView* view = self.Get()) view->OnScrollChange(v);
    });
  }
}

void ReuseScrollView::OnDestroy() {
  if (engine::ScrollRect* sr = scrollRect.Get()) sr->onValueChanged.Remove(listenerId_);
}

void ReuseScrollView::Deserialize(const nlohmann::json& f) {
  engine::uijson::ReadEnum(f, "type", type, 2);
  engine::uijson::ReadEnum(f, "verticalType", verticalType, 2);
  engine::uijson::ReadEnum(f, "horizontalType", horizontalType, 2);
  engine::uijson::Read(f, "itemSize", itemSize);
  engine::uijson::Read(f, "itemGenerate", itemGenerate);
  // Setup loops up to this count, so a negative value is stored as 0 and builds no items.
  itemGenerate = std::max(itemGenerate, 0);
}

// An assigned content wins over the scroll rect's own. Callers must handle null, which comes back
// when neither is set.
engine::RectTransform* ReuseScrollView::Content() const {
  if (engine::RectTransform* c = content.Get()) return c;
  if (engine::ScrollRect* sr = scrollRect.Get()) return sr->content.Get();
  return nullptr;
}

// Rows outside the list give null just like rows without an item, so OnScrollChange can probe
// index + itemGenerate near the end without a range check of its own.
engine::GameObject* ReuseScrollView::Slot(int row) const {
  if (row < 0 || row >= static_cast<int>(arrayCurrent.size())) return nullptr;
  return arrayCurrent[row].Get();
}

void ReuseScrollView::Setup(int numberItem, engine::GameObject* itemPrefab) {
  prefab = itemPrefab;
  totalNumberItem = std::max(numberItem, 0);
  Setup();
}

// Adds one item to the pool only; the caller still has to place it with Reload and record it in
// arrayCurrent.
engine::GameObject* ReuseScrollView::MakeItem(int p) {
  engine::RectTransform* parent = Content();
  engine::GameObject* item = engine::Instantiate(prefab.Get(), parent ? parent->gameObject() : nullptr, false);
  if (!item) return nullptr;
  // The player row of the competitions' ranking list.
  if (engine::ComponentRegistry::Has("ReuseItemPlayer"))
    engine::ComponentRegistry::AddTo(item, "ReuseItemPlayer");
  else
    engine::WarnSeamUnfilled("ReuseItemPlayer", "rows keep the layout's own row component");
  item->SetName(ItemName(p));
  item->transform()->SetLocalScale({1, 1, 1});
  // The pivot goes to the edge the list starts from, so the offset from GetLocationAppear marks
  // the row's leading edge, not its middle. The two reversed directions also move the anchors to
  // that edge.
  if (engine::RectTransform* rt = item->rectTransform()) {
    if (type == ScrollType::Horizontal) {
      if (horizontalType == HorizontalType::RigthToLeft) {
        rt->anchorMin.x = 1;
        rt->anchorMax.x = 1;
        rt->pivot.x = 1;
      } else {
        rt->pivot.x = 0;
      }
    } else {
      if (verticalType == VerticalType::BottomToTop) {
        rt->anchorMin.y = 0;
        rt->anchorMax.y = 0;
        rt->pivot.y = 0;
      } else {
        rt->pivot.y = 1;
      }
    }
  }
  loopItemList.push_back(item);
  return item;
}

void ReuseScrollView::Setup() {
  if (!prefab) {
    engine::Debug::LogError("ReuseScrollView: no row layout to build the list from");
    return;
  }
  totalNumberItem = std::max(totalNumberItem, 0);
  // 100 rows of 68 make the content 6800 long; a fractional total is cut to a whole unit.
  int length = static_cast<int>(itemSize * static_cast<float>(totalNumberItem));
  if (engine::RectTransform* c = Content()) {
    engine::Vector2 size = c->sizeDelta;
    if (type == ScrollType::Vertical)
      size.y = static_cast<float>(length);
    else
      size.x = static_cast<float>(length);
    c->sizeDelta = size;
  }
  // Forgets the old row assignments before the loop hands out rows from 0 up. Pool items beyond a
  // shorter list are hidden and kept for a later build.
  arrayCurrent.assign(static_cast<std::size_t>(totalNumberItem), nullptr);
  for (int p = 0; p < itemGenerate; ++p) {
    engine::GameObject* item = p < static_cast<int>(loopItemList.size()) ? loopItemList[p].Get() : nullptr;
    if (item) {
      if (p < totalNumberItem) {
        item->SetActive(true);
        Reload(item, p);
        arrayCurrent[p] = item;
      } else {
        item->SetActive(false);
      }
    } else if (p < totalNumberItem && p >= static_cast<int>(loopItemList.size())) {
      // First build, or a later build with more rows than the pool has
      // items: the pool grows up to itemGenerate and no further.
      item = MakeItem(p);
      if (!item) continue;
      Reload(item, p);
      arrayCurrent[p] = item;
    }
  }
  isInit = true;
}

// Row 3 at size 68 lands at y = -204 top to bottom and at +204 bottom to top. The cross-axis
// coordinate passes through unchanged.
engine::Vector3 ReuseScrollView::GetLocationAppear(engine::Vector2 initVec, int location) const {
  float step = itemSize * static_cast<float>(location);
  if (type == ScrollType::Vertical) {
    float y = verticalType == VerticalType::TopToBottom ? -step : step;
    return {initVec.x, y, 0};
  }
  float x = horizontalType == HorizontalType::LeftToRight ? step : -step;
  return {x, initVec.y, 0};
}

void ReuseScrollView::Reload(engine::GameObject* obj, int indexReload) {
  if (!obj) return;
  // The name must follow each move, because FixFastReload reads it to tell which row the item
  // draws.
  obj->SetName(ItemName(indexReload));
  engine::Vector3 at = obj->transform()->LocalPosition();
  obj->transform()->SetLocalPosition(GetLocationAppear({at.x, at.y}, std::max(indexReload, 0)));
  if (ReuseItemBase* row = obj->GetComponent<ReuseItemBase>()) row->Reload(this, indexReload);
}

// The scroll distance is made positive in the list's own direction, then divided by the row size:
// 150 / 68 is cut to row 2. Overscroll before the start gives 0, past the end the last row.
int ReuseScrollView::GetCurrentIndex() const {
  engine::RectTransform* c = Content();
  if (!c || itemSize == 0 || totalNumberItem <= 0) return 0;
  float along;
  if (type == ScrollType::Vertical)
    along = verticalType == VerticalType::TopToBottom ? c->anchoredPosition.y : -c->anchoredPosition.y;
  else
    along = horizontalType == HorizontalType::LeftToRight ? -c->anchoredPosition.x : c->anchoredPosition.x;
  float rows = std::trunc(along / itemSize);
  // Tested while still a float, since converting NaN or an out-of-range value to int is undefined.
  if (!std::isfinite(rows) || rows < 0) return 0;
  if (rows >= static_cast<float>(totalNumberItem - 1)) return totalNumberItem - 1;
  return static_cast<int>(rows);
}

// Returns true if it rebuilt the pool. The check skips the first and last row of the window,
// because a one-row scroll leaves one of them empty for OnScrollChange to fill. With 10 items on
// rows 0 to 9, index 1 finds rows 2 to 9 in place and does not rebuild; index 2 finds row 10 empty
// and does.
bool ReuseScrollView::FixFastReload(int index) {
  bool inPlace = true;
  int first = index + 1, end = index + itemGenerate - 1;
  // Near the end the usual rows run past the list and would pass unchecked;
  // check the final window instead, the one a rebuild would show.
  if (index + itemGenerate > totalNumberItem) {
    // With 100 rows and 10 items, index 95 checks rows 90 to 99.
    first = std::max(totalNumberItem - itemGenerate, 0);
    end = totalNumberItem;
  }
  for (int i = first; i < end && i < totalNumberItem; ++i) {
    engine::GameObject* item = Slot(i);
    if (!item || item->Name() != ItemName(i)) {
      inPlace = false;
      break;
    }
  }
  if (inPlace) return false;
  for (auto& slot : arrayCurrent) slot = nullptr;
  int start = index;
  if (index + itemGenerate > totalNumberItem) start = totalNumberItem - itemGenerate;
  // A list shorter than the pool starts at row 0; items past its end hide.
  start = std::max(start, 0);
  for (int k = 0; k < static_cast<int>(loopItemList.size()) && k < itemGenerate; ++k) {
    engine::GameObject* item = loopItemList[k].Get();
    if (!item) continue;
    int row = start + k;
    if (row >= totalNumberItem) {
      item->SetActive(false);
      continue;
    }
    item->SetActive(true);
    arrayCurrent[row] = item;
    Reload(item, row);
  }
  return true;
}

// Runs the check without consulting cacheOld; rows found in place are not redrawn.
void ReuseScrollView::InternalReload() { FixFastReload(std::max(GetCurrentIndex(), 0)); }

void ReuseScrollView::OnScrollChange(engine::Vector2 /*vec*/) {
  if (totalNumberItem <= 0 || arrayCurrent.empty()) return;
  int index = std::max(GetCurrentIndex(), 0);
  if (index == cacheOld) return;
  cacheOld = index;
  if (FixFastReload(index)) return;
  // One row back: going from row 1 to 0 with 10 items, the item on row 10 moves to row 0.
  if (!Slot(index)) {
    int from = index + itemGenerate;
    if (engine::GameObject* item = Slot(from)) {
      arrayCurrent[from] = nullptr;
      arrayCurrent[index] = item;
      Reload(item, index);
    }
    return;
  }
  // One row forward: going from row 0 to 1, the item on row 0 moves to row 10. At the list's end
  // there is no such row, and the items stay put.
  int to = index + itemGenerate - 1;
  if (index >= 1 && Slot(index - 1) && to < totalNumberItem && !Slot(to)) {
    engine::GameObject* item = Slot(index - 1);
    arrayCurrent[index - 1] = nullptr;
    arrayCurrent[to] = item;
    Reload(item, to);
  }
}

float ReuseScrollView::GetContentSize() const {
  engine::RectTransform* c = Content();
  return c ? c->GetRect().height : 0.0f;
}

}  // namespace ui
