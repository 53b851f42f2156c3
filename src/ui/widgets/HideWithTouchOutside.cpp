/*
 * Hides the object on a press outside its check rectangle and supplies the outside test that the
 * window variant shares.
 */
#include "ui/widgets/HideWithTouchOutside.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/Math.h"

bool IsTouchOutsideRect(const engine::RectTransform* rect, engine::Vector2 screen) {
  std::optional<engine::Vector2> p = engine::ScreenToLocalPoint(rect, screen);
  if (!p) return true;
  // Both the point and this rectangle are in the transform's local space, so position, scale and
  // rotation need no separate handling.
  engine::Rect r = rect->GetRect();
  bool inside = p->x >= r.xMin() && p->x < r.xMax() && p->y >= r.yMin() && p->y < r.yMax();
  return !inside;
}

void HideWithTouchOutside::OnPointerDown(engine::PointerEventData& e) {
  engine::RectTransform* r = GetTouchCheckRect();
  if (!r) return;
  if (IsTouchOutsideRect(r, e.position)) CloseWindow();
}

void HideWithTouchOutside::CloseWindow() { gameObject()->SetActive(false); }
