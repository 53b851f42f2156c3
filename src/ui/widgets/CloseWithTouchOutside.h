#pragma once
// A pop-up window that closes (destroyed, without going on with the lobby
// pop-up queue) when the player presses outside the rectangle its
// GetTouchCheckRect returns. Like HideWithTouchOutside it only hears presses
// that hit something in its own hierarchy.
#include "engine/input/PointerEvents.h"
#include "ui/UIWindow.h"

namespace engine {
class RectTransform;
}

class CloseWithTouchOutside : public Corvane::UIWindow, public engine::PointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override;
  // The rectangle that counts as inside; none: presses are ignored.
  virtual engine::RectTransform* GetTouchCheckRect() = 0;

  // Closes through the manager (destroyed, the queue not continued). It hides
  // the base's CloseWindow(destroy, continue), which stays reachable qualified.
  void CloseWindow();
};
