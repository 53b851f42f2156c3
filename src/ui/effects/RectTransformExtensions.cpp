#include "ui/effects/RectTransformExtensions.h"

#include "engine/Transform.h"
#include "engine/Math.h"

namespace ui {

float RectTransformExtensions::GetWidth(const engine::RectTransform* trans) {
  return trans ? trans->GetRect().width : 0.0f;
}

float RectTransformExtensions::GetHeight(const engine::RectTransform* trans) {
  return trans ? trans->GetRect().height : 0.0f;
}

void RectTransformExtensions::SetWidth(engine::RectTransform* trans, float w) {
  if (!trans) return;
  SetSizeDelta(trans, {w, trans->GetRect().height});
}

void RectTransformExtensions::SetHeight(engine::RectTransform* trans, float h) {
  if (!trans) return;
  SetSizeDelta(trans, {trans->GetRect().width, h});
}

void RectTransformExtensions::SetSizeDelta(engine::RectTransform* trans, engine::Vector2 newSize) {
  if (!trans) return;
  engine::Rect r = trans->GetRect();
  engine::Vector2 d{newSize.x - r.width, newSize.y - r.height};
  // Moving the lower-left offset by -d*pivot and the upper-right one by
  // d*(1-pivot) grows the size by d and leaves the anchored pivot in place.
  trans->sizeDelta = {trans->sizeDelta.x + d.x, trans->sizeDelta.y + d.y};
}

}  // namespace ui
