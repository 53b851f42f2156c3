#pragma once
// What a component implements to hear the pointer. The event system finds,
// from the object a touch hit upwards, the first object with a component of
// the wanted kind and tells every such component on it.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // since the last event
  double pressTime = 0;   // unscaled seconds
  Ref<GameObject> pointerEnter;     // what the pointer is over
  Ref<GameObject> rawPointerPress;  // what the press hit
  Ref<GameObject> pointerPress;     // what took the press (or the click)
  Ref<GameObject> pointerDrag;      // what takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  bool longPressed = false;
  int clickCount = 0;
  bool used = false;
  void Use() { used = true; }
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Held without moving for the event system's long-press time.
class LongPressHandler {
 public:
  virtual ~LongPressHandler() = default;
  virtual void OnLongPress(PointerEventData& e) = 0;
};

}  // namespace engine
