#pragma once
// Pop-ups that go away when the player presses outside their rectangle.
// `HideWithTouchOutside` deactivates its own object; the window form
// (closing through the window manager) derives from the window base.
// The component only hears presses that hit something in its own hierarchy,
// so a layout puts a touch target under it that covers the outside area.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class RectTransform;
}

// Whether a screen point lies outside a rectangle, in the rectangle's own
// space through its canvas camera: left and bottom edges count as inside,
// right and top edges as outside. A point the camera cannot map is outside.
bool IsTouchOutsideRect(const engine::RectTransform* rect, engine::Vector2 screen);

class HideWithTouchOutside : public engine::Behaviour, public engine::PointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override;
  virtual engine::RectTransform* GetTouchCheckRect() = 0;
  void CloseWindow();
};
