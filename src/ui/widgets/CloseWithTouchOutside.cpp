/*
 * Closes the window on a press outside the check rectangle, sharing the IsTouchOutsideRect test
 * with the hiding variant.
 */
#include "ui/widgets/CloseWithTouchOutside.h"

#include "ui/widgets/HideWithTouchOutside.h"
#include "engine/Transform.h"

void CloseWithTouchOutside::OnPointerDown(engine::PointerEventData& e) {
  engine::RectTransform* r = GetTouchCheckRect();
  if (!r) return;
  if (IsTouchOutsideRect(r, e.position)) CloseWindow();
}

void CloseWithTouchOutside::CloseWindow() { CloseWindowWithinUIMgr(true, false); }
