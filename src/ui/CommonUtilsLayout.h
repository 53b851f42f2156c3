#pragma once
// Object-tree, point-conversion, screen-shape and scroll helpers of the UI.
// Absent objects make the tree operations do nothing. Main thread only.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace CommonUtils {

// `obj` under `parent` at local position 0, no rotation, scale 1.
void AddChild(engine::Transform* parent, engine::Transform* obj);
// `obj` under `parent` with no rotation, scale 1 and anchored position 0.
void AddUIChild(engine::Transform* parent, engine::RectTransform* obj);
// Sets the object's own active flag only when it differs.
void SetVisible(engine::Transform* obj, bool visible);
void SetVisible(engine::GameObject* obj, bool visible);
// Destroys every child at the end of the frame (they still count until then).
void DestroyAllChildren(engine::Transform* rootTransform);
// Detaches every child at once, then destroys them: the parent is empty now.
void ClearChildObjects(engine::Transform* parent);
// Moves `source` to `target`'s world x and y, keeping its own z.
void SetTransformToTarget(engine::Transform* source, engine::Transform* target);

// A screen point (or a world point) in `parent`'s local space, through the
// camera of its canvas; (0, 0) when it does not map.
engine::Vector2 ScreenToCanvasPos(const engine::RectTransform* parent, engine::Vector3 screenPos);
engine::Vector2 WorldToCanvasPos(const engine::RectTransform* parent, engine::Vector3 world);

bool IsWideScreenDevice();  // width / height at most 1.5
bool IsFullScreenIOS();     // always false here
bool IsLE_16_10();          // longer / shorter side at most 1.605

// The horizontal normalized position that centres the point at `alignment`
// of the target's width (0 left, 1 right), clamped to 0..1.
float CalculateHorizontalNormalizedPosition(engine::ScrollRect* scrollRect, engine::RectTransform* targetRectTransform,
                                            float alignment);
void HorizontallyAlign(engine::ScrollRect* scrollRect, engine::RectTransform* targetRectTransform, float alignment);
// Moves the content at once so the target's leading edge sits at the view's
// origin (`direction` 0 horizontal, else vertical), `offset` units in.
void ScrollToTarget(engine::RectTransform* contentPanel, engine::ScrollRect* scrollRect, engine::RectTransform* target,
                    int32_t offset = 0, int32_t direction = 0);
// Scrolls to the target when it sticks out of the view sideways.
void AdjustTargetIntoScrollRect(engine::ScrollRect* scrollRect, engine::RectTransform* target);

// Scrolls a vertical grid so that the target's row shows (see the .cpp for
// the rule); over `scrollFrames` / 60 s when given, else at once.
template <class T>
void ScrollVertically2Cell(const std::vector<T>& controllers, const T& target, const std::function<bool(const T&)>& isCellVisible,
                           const std::function<bool(const T&, const T&)>& isTargetCell, engine::ScrollRect* scrollRect,
                           engine::Transform* content, float viewportHeight, int32_t colsPerRow,
                           int32_t scrollFrames = 0) {
  if (!scrollRect || !content) return;
  if (colsPerRow < 1) colsPerRow = 1;
  auto keep = scrollRect->movementType;
  scrollRect->movementType = engine::ScrollRect::Movement::Clamped;
  int visible = 0;
  for (const T& c : controllers)
    if (isCellVisible(c)) ++visible;
  float cellH = 100, gap = 0;
  if (auto* grid = content->gameObject()->GetComponent<engine::GridLayoutGroup>()) {
    cellH = grid->cellSize.y;
    gap = grid->spacing.y;
  }
  int rows = static_cast<int>(std::ceil(static_cast<float>(visible) / static_cast<float>(colsPerRow)));
  int viewRows = cellH > 0 ? static_cast<int>(viewportHeight / cellH) : 0;
  int k = 0;
  for (const T& c : controllers) {
    if (!isCellVisible(c)) continue;
    if (isTargetCell(c, target)) {
      int row = k / colsPerRow;
      int lastRow = rows - viewRows;
      if (row >= lastRow) row = lastRow;
      if (row < 0) row = 0;
      float contentHeight = 0;
      if (auto* rt = dynamic_cast<engine::RectTransform*>(content)) contentHeight = rt->Size().y;
      if (contentHeight <= 1) contentHeight = static_cast<float>(rows) * (cellH + gap);
      float maxY = std::max(0.f, contentHeight - viewportHeight);
      float y = std::min(static_cast<float>(row) * (cellH + gap), maxY);
      engine::Vector3 p = content->LocalPosition();
      engine::Vector3 goal{p.x, y, p.z};
      if (scrollFrames == 0)
        content->SetLocalPosition(goal);
      else
        engine::MoveTo(content, goal, static_cast<float>(scrollFrames) / 60.f, engine::Space::Local);
      break;
    }
    ++k;
  }
  scrollRect->movementType = keep;
}

}  // namespace CommonUtils
