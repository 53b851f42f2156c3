#pragma once
// Scrolling. A scroll rect moves its content inside a viewport as the
// pointer drags it; after a release the content keeps sliding (inertia, on
// or off) and springs back inside the viewport (elastic), or is held inside
// (clamped). The normalised position is 0 at the content's left/bottom end
// and 1 at its right/top end. Movement runs in LateUpdate on unscaled time.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/LayoutLinks.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler,
                   public PointerDownHandler {
 public:
  enum class Movement { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: this object's rectangle
  bool horizontal = true;
  bool vertical = true;
  Movement movementType = Movement::Elastic;
  float elasticity = 0.1f;       // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  // Bars follow the content; dragging a bar moves the content.
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  Listeners<Vector2> onValueChanged;

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  void LinkBars();
  LayoutLinks links_;
  // The bars whose dragging moves the content (listener ids on them).
  Ref<Scrollbar> linkedH_, linkedV_;
  int linkH_ = 0, linkV_ = 0;
  struct Bounds {
    Vector2 min, max;
  };
  RectTransform* View() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;  // in the viewport's space, grown to the view when smaller
  Vector2 Offset(Vector2 delta) const;
  void MoveContentTo(Vector2 anchored);
  void Notify();
  Vector2 velocity_{};
  bool dragging_ = false;
  Vector2 pointerStart_{};
  Vector2 contentStart_{};
  Vector2 prevPosition_{};
  bool havePrev_ = false;
};

class Scrollbar : public PointerValueControl {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  int numberOfSteps = 0;  // 0: continuous
  Listeners<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float Size() const { return size_; }
  void SetSize(float s);

  void Deserialize(const nlohmann::json& fields) override;

 protected:
  void FromPointer(Vector2 screen) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float value_ = 0, size_ = 0.2f;
};

}  // namespace engine
