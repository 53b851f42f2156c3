/*
 * Sizes and positions UI children in rows, columns and grids, and fits rectangles to their
 * content. A rebuild makes two passes over a tree: fitters resize from the leaves up, then groups
 * place their children from the top down. Groups and fitters both ask for a rebuild in LateUpdate,
 * and a shared per-frame record limits these requests to one per layout root. Measuring recurses
 * through PreferredSizeOf, so a nested group reports the size its own children need.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiJson.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutElement);
ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);
ENGINE_REGISTER_COMPONENT(GridLayoutGroup);
ENGINE_REGISTER_COMPONENT(ContentSizeFitter);

namespace {

template <class T>
T* Enabled(const GameObject* go) {
  // A disabled component counts as absent, so a disabled group neither measures nor places, and an
  // enabled one after it on the same object is used instead.
  for (T* c : go->GetComponents<T>())
    if (c->Enabled()) return c;
  return nullptr;
}

bool Ignored(const GameObject* go) {
  auto* e = Enabled<LayoutElement>(go);
  return e && e->ignoreLayout;
}

// The topmost object above `go` (inclusive) that still takes part in layout.
GameObject* LayoutRoot(GameObject* go) {
  GameObject* root = go;
  // The climb ends at the first ancestor with neither an enabled group nor a fitter. Two groups
  // with a plain object between them therefore have separate roots and are laid out separately.
  for (GameObject* p = go->Parent(); p; p = p->Parent()) {
    if (!p->rectTransform() || (!Enabled<LayoutGroup>(p) && !Enabled<ContentSizeFitter>(p))) break;
    root = p;
  }
  return root;
}

// Children are fitted before their parent, because the parent's preferred size may read the sizes
// they have just been given.
void FitUp(GameObject* go) {
  if (!go->ActiveInHierarchy()) return;
  for (const auto& child : go->Children()) FitUp(child.get());
  if (auto* f = Enabled<ContentSizeFitter>(go)) f->Fit();
}

// The parent goes first, because a nested group divides up the size its parent has just given it.
void PlaceDown(GameObject* go) {
  if (!go->ActiveInHierarchy()) return;
  if (auto* g = Enabled<LayoutGroup>(go)) g->PlaceChildren();
  for (const auto& child : go->Children()) PlaceDown(child.get());
}

// Several groups under one layout root lay it out once per frame.
void RebuildOncePerFrame(GameObject* go) {
  // Shared by all groups and fitters, and emptied when the frame number changes. Only the
  // LateUpdate requests pass through here; a direct call to LayoutRebuilder::Rebuild is not
  // limited.
  static int64_t frame = -1;
  static std::set<int> done;
  if (frame != Time::FrameCount()) {
    frame = Time::FrameCount();
    done.clear();
  }
  GameObject* root = LayoutRoot(go);
  if (!done.insert(root->GetInstanceID()).second) return;
  if (RectTransform* rt = root->rectTransform()) LayoutRebuilder::Rebuild(rt);
}

}  // namespace

void LayoutElement::Deserialize(const nlohmann::json& f) {
  uijson::Read(f, "ignoreLayout", ignoreLayout);
  uijson::Read(f, "preferredWidth", preferredWidth);
  uijson::Read(f, "preferredHeight", preferredHeight);
  uijson::Read(f, "flexibleWidth", flexibleWidth);
  uijson::Read(f, "flexibleHeight", flexibleHeight);
}

// The first match decides: an enabled group, then a text, then an image with a real sprite;
// anything else keeps its current size. A layout element then overrides each axis on its own, a
// negative value leaving that axis alone: a text of 80 by 20 with preferred width 120 and height
// -1 gives 120 by 20.
Vector2 LayoutRebuilder::PreferredSizeOf(const RectTransform* rect) {
  const GameObject* go = rect->gameObject();
  Vector2 size = rect->Size();
  bool fromContent = false;
  if (auto* g = Enabled<LayoutGroup>(go)) {
    size = g->PreferredSize();
    fromContent = true;
  } else if (auto* t = Enabled<Text>(go)) {
    size = t->PreferredSize();
    fromContent = true;
  } else if (auto* img = Enabled<Image>(go); img && img->sprite() && !img->sprite()->placeholder) {
    size = img->sprite()->size;
    fromContent = true;
  }
  (void)fromContent;
  if (auto* e = Enabled<LayoutElement>(go)) {
    if (e->preferredWidth >= 0) size.x = e->preferredWidth;
    if (e->preferredHeight >= 0) size.y = e->preferredHeight;
  }
  return size;
}

// Fitting must come before placing, since groups align and share out space by the fitted sizes. A
// size changed by the placing pass reaches the fitters only at the next rebuild.
void LayoutRebuilder::Rebuild(RectTransform* root) {
  if (!root) return;
  FitUp(root->gameObject());
  PlaceDown(root->gameObject());
}

// ---- LayoutGroup ----

void LayoutGroup::LateUpdate() { RebuildOncePerFrame(gameObject()); }

// The measuring and placing methods share this list, so the space a group asks for covers the same
// children it later places.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : gameObject()->Children())
    if (child->ActiveSelf() && !child->IsDestroyed() && child->rectTransform() && !Ignored(child.get()))
      out.push_back(child->rectTransform());
  return out;
}

// Takes x to the right and y downwards from the parent's top-left corner. Since the anchored
// position is that of the pivot and its y points up, a child of 100 by 40 with a centred pivot at
// x 10, y 20 gets (60, -40). The child's earlier anchors and size are overwritten.
void LayoutGroup::Place(RectTransform* child, float x, float y, float width, float height) const {
  child->anchorMin = child->anchorMax = {0, 1};
  child->sizeDelta = {width, height};
  child->anchoredPosition = {x + child->pivot.x * width, -(y + (1 - child->pivot.y) * height)};
}

void LayoutGroup::Deserialize(const nlohmann::json& f) {
  if (auto it = f.find("padding"); it != f.end() && it->is_object()) {
    uijson::Read(*it, "left", padding.left);
    uijson::Read(*it, "right", padding.right);
    uijson::Read(*it, "top", padding.top);
    uijson::Read(*it, "bottom", padding.bottom);
  }
  uijson::ReadEnum(f, "childAlignment", childAlignment, 9);
}

// ---- rows and columns ----

Vector2 LinearLayoutGroup::PreferredSize() const {
  // Sizes add up along the group's direction and the largest counts across it: a row of 50 by 20
  // and 30 by 40 with spacing 10 and no padding needs 90 by 40.
  float along = 0, across = 0;
  auto children = LaidOutChildren();
  for (RectTransform* c : children) {
    // An axis the group does not control uses the child's current size, because PlaceChildren will
    // leave that size as it is.
    Vector2 s = childControlWidth || childControlHeight ? LayoutRebuilder::PreferredSizeOf(c) : c->Size();
    if (!childControlWidth) s.x = c->Size().x;
    if (!childControlHeight) s.y = c->Size().y;
    along += horizontal_ ? s.x : s.y;
    across = std::max(across, horizontal_ ? s.y : s.x);
  }
  // The check for no children matters: the count is unsigned, and subtracting one from zero would
  // wrap to a huge number.
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  float padAlong = horizontal_ ? padding.left + padding.right : padding.top + padding.bottom;
  float padAcross = horizontal_ ? padding.top + padding.bottom : padding.left + padding.right;
  return horizontal_ ? Vector2{along + padAlong, across + padAcross} : Vector2{across + padAcross, along + padAlong};
}

void LinearLayoutGroup::PlaceChildren() {
  RectTransform* self = gameObject()->rectTransform();
  if (!self) return;
  auto children = LaidOutChildren();
  // Reverses only this local list, so the order of the objects themselves stays the same.
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  Vector2 area = self->Size();
  float innerW = area.x - padding.left - padding.right, innerH = area.y - padding.top - padding.bottom;
  float innerAlong = horizontal_ ? innerW : innerH, innerAcross = horizontal_ ? innerH : innerW;
  bool controlAlong = horizontal_ ? childControlWidth : childControlHeight;
  bool controlAcross = horizontal_ ? childControlHeight : childControlWidth;
  bool expandAlong = horizontal_ ? childForceExpandWidth : childForceExpandHeight;
  bool expandAcross = horizontal_ ? childForceExpandHeight : childForceExpandWidth;

  std::vector<Vector2> sizes;  // (along, across)
  float total = 0;
  for (RectTransform* c : children) {
    Vector2 pref = LayoutRebuilder::PreferredSizeOf(c), cur = c->Size();
    float along = controlAlong ? (horizontal_ ? pref.x : pref.y) : (horizontal_ ? cur.x : cur.y);
    float across = controlAcross ? (horizontal_ ? pref.y : pref.x) : (horizontal_ ? cur.y : cur.x);
    // Stretching across needs both flags; with expansion alone the child keeps its current size
    // and is merely aligned.
    if (controlAcross && expandAcross) across = innerAcross;
    sizes.push_back({along, across});
    total += along;
  }
  float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
  // Negative when the children do not fit. They are not shrunk then, and run past the end of the
  // area.
  float spare = innerAlong - total - gaps;
  float extraEach = 0;
  // With 200 inside, two children of 50 and spacing 20, the spare 80 gives 40 each. Controlled
  // children grow to 90; the others stay at 50 inside a slot of 90.
  if (expandAlong && spare > 0 && !children.empty()) {
    if (controlAlong) {
      extraEach = spare / static_cast<float>(children.size());
      for (Vector2& s : sizes) s.x += extraEach;
      // The share is already in the sizes, so it is cleared to keep the slots below from adding it
      // again.
      extraEach = 0;
    } else {
      extraEach = spare / static_cast<float>(children.size());
    }
    spare = 0;
  }
  // The alignment value counts through a three by three grid row by row: 5 gives column 2 and row
  // 1, the right edge at middle height.
  int a = static_cast<int>(childAlignment);
  int column = a % 3, row = a / 3;
  float alignAlong = (horizontal_ ? column : row) / 2.f;    // 0 start, 0.5 middle, 1 end
  float alignAcross = (horizontal_ ? row : column) / 2.f;
  float pos = std::max(0.f, spare) * alignAlong;
  for (std::size_t i = 0; i < children.size(); ++i) {
    float along = sizes[i].x, across = sizes[i].y;
    float slot = along + extraEach;
    // Places a child within its wider slot: 50 in a slot of 90, aligned to the middle, moves by
    // 20. Without extra space the slot equals the child and the term is zero.
    float offsetAlong = pos + (slot - along) * alignAlong;
    float offsetAcross = (innerAcross - across) * alignAcross;
    if (horizontal_) Place(children[i], padding.left + offsetAlong, padding.top + offsetAcross, along, across);
    else Place(children[i], padding.left + offsetAcross, padding.top + offsetAlong, across, along);
    pos += slot + spacing;
  }
}

void LinearLayoutGroup::Deserialize(const nlohmann::json& f) {
  LayoutGroup::Deserialize(f);
  uijson::Read(f, "spacing", spacing);
  uijson::Read(f, "childControlWidth", childControlWidth);
  uijson::Read(f, "childControlHeight", childControlHeight);
  uijson::Read(f, "childForceExpandWidth", childForceExpandWidth);
  uijson::Read(f, "childForceExpandHeight", childForceExpandHeight);
  uijson::Read(f, "reverseArrangement", reverseArrangement);
}

// ---- grid ----

std::pair<int, int> GridLayoutGroup::GridShape(int count) const {
  if (count <= 0) return {0, 0};
  int cols = 1, rows = 1;
  // At least 1, so the divisions below never divide by zero.
  int fixed = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    cols = fixed;
    // Rounds up, so a partly filled last row counts: 7 cells in 3 columns take 3 rows.
    rows = (count + cols - 1) / cols;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = fixed;
    cols = (count + rows - 1) / rows;
  } else {
    RectTransform* self = gameObject()->rectTransform();
    float width = self ? self->Size().x - padding.left - padding.right : cellSize.x;
    float step = cellSize.x + spacing.x;
    // One spacing is added to the width because the last column has no gap after it: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra keeps rounding
    // error from losing a column that fits exactly.
    cols = step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / step))) : 1;
    // Without this cap, columns with no cells would count towards the used width and shift the
    // alignment.
    cols = std::min(cols, count);
    rows = (count + cols - 1) / cols;
  }
  return {cols, rows};
}

Vector2 GridLayoutGroup::PreferredSize() const {
  // When no count is fixed, the columns come from the rectangle's current width, so the preferred
  // height follows that width.
  auto [cols, rows] = GridShape(static_cast<int>(LaidOutChildren().size()));
  float w = cols > 0 ? cols * cellSize.x + (cols - 1) * spacing.x : 0;
  float h = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::PlaceChildren() {
  RectTransform* self = gameObject()->rectTransform();
  if (!self) return;
  auto children = LaidOutChildren();
  auto [cols, rows] = GridShape(static_cast<int>(children.size()));
  // No children gives a shape of zero by zero, which the divisions in the loop could not take.
  if (cols == 0) return;
  float usedW = cols * cellSize.x + (cols - 1) * spacing.x, usedH = rows * cellSize.y + (rows - 1) * spacing.y;
  Vector2 area = self->Size();
  int a = static_cast<int>(childAlignment);
  // Spare width is shared by column: 60 left over gives 0, 30 or 60. A grid too large for its area
  // starts at the padding and overflows at the far side.
  float startX = padding.left + std::max(0.f, area.x - padding.left - padding.right - usedW) * (a % 3) / 2.f;
  float startY = padding.top + std::max(0.f, area.y - padding.top - padding.bottom - usedH) * (a / 3) / 2.f;
  for (std::size_t i = 0; i < children.size(); ++i) {
    int idx = static_cast<int>(i);
    // With 3 columns and 2 rows, index 4 lands in column 1, row 1 when filling along rows, and in
    // column 2, row 0 when filling down columns.
    int col = startAxis == Axis::Horizontal ? idx % cols : idx / rows;
    int row = startAxis == Axis::Horizontal ? idx / cols : idx % rows;
    Place(children[i], startX + col * (cellSize.x + spacing.x), startY + row * (cellSize.y + spacing.y), cellSize.x,
          cellSize.y);
  }
}

void GridLayoutGroup::Deserialize(const nlohmann::json& f) {
  LayoutGroup::Deserialize(f);
  uijson::Read(f, "cellSize", cellSize);
  uijson::Read(f, "spacing", spacing);
  uijson::ReadEnum(f, "constraint", constraint, 3);
  uijson::Read(f, "constraintCount", constraintCount);
  uijson::ReadEnum(f, "startAxis", startAxis, 2);
}

// ---- fitter ----

void ContentSizeFitter::Fit() {
  RectTransform* rt = gameObject()->rectTransform();
  if (!rt || (horizontalFit == Fit::Unconstrained && verticalFit == Fit::Unconstrained)) return;
  // Both axes use this one measurement, taken before either is changed.
  Vector2 pref = LayoutRebuilder::PreferredSizeOf(rt);
  if (horizontalFit == Fit::PreferredSize) rt->SetSizeWithCurrentAnchors(true, pref.x);
  if (verticalFit == Fit::PreferredSize) rt->SetSizeWithCurrentAnchors(false, pref.y);
}

// Lets an object with a fitter but no group be laid out too. If a group under the same root has
// already asked this frame, nothing more happens.
void ContentSizeFitter::LateUpdate() { RebuildOncePerFrame(gameObject()); }

void ContentSizeFitter::Deserialize(const nlohmann::json& f) {
  uijson::ReadEnum(f, "horizontalFit", horizontalFit, 2);
  uijson::ReadEnum(f, "verticalFit", verticalFit, 2);
}

}  // namespace engine
