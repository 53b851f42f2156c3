#pragma once
// Added at run time beside an engine ScrollRect: smooth scrolling to the
// child at an index, a previous and a next button (to the first and the last
// child) shown only while there is something to scroll to, a snap to the
// nearest child after a drag, fading of the children cut by the view's
// edges, and clamped movement while the content fits inside the view
// (elastic otherwise). Runs in Update on the scaled frame time.
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Corvane {

class ScrollViewExtension : public engine::Behaviour, public engine::BeginDragHandler, public engine::EndDragHandler {
 public:
  engine::ScrollRect* ScrollRect() const;
  engine::RectTransform* Content() const;

  engine::Button* PreviousButton() const { return _previousButton.Get(); }
  // Stores the button and adds a listener that scrolls to the first child.
  void SetPreviousButton(engine::Button* button);
  engine::Button* NextButton() const { return _nextButton.Get(); }
  // Stores the button and adds a listener that scrolls to the last child.
  void SetNextButton(engine::Button* button);
  int ScrollScrollOffset() const { return scrollOffset; }
  void SetScrollScrollOffset(int value) { scrollOffset = value; }

  // Moves to the child `index` over about `time` + 0.1 s, keeping `offset`
  // layout units before it (the offset replaces the stored one). An index
  // outside the children does nothing.
  void ScrollTo(int index, float time, int offset);

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  // Where the content's anchored position goes on the axis to show child
  // `index` (held inside the limits); 0 for an index outside the children.
  float ClampedTargetOf(int index) const;
  // The index being scrolled to; -1 when idle.
  int TargetIndex() const { return _targetIndex; }
  bool SnapPending() const { return _trySnap; }

 protected:
  void Update() override;

 private:
  bool Horizontal() const;
  // The content's position minus the child's, in the view's space.
  engine::Vector2 Delta(engine::RectTransform* child) const;
  float UpperLimit() const;
  float LowerLimit() const;
  float ClampedTarget(engine::RectTransform* child) const;
  engine::RectTransform* Child(int index) const;
  int ChildCount() const;
  void Move();
  void UpdateButtons();
  void UpdateMovementAndFading();
  void TrySnap();

  engine::Ref<engine::Button> _previousButton;
  engine::Ref<engine::Button> _nextButton;
  float _smoothTime = 0.1f;
  float _scrollTime = 0.1f;
  engine::Vector3 _velocity{};
  int _targetIndex = -1;
  int scrollOffset = 10;
  bool _dragging = false;
  bool _trySnap = false;
  std::array<engine::Vector3, 4> scrollRectCorners{};
  std::array<engine::Vector3, 4> childCorners{};
};

}  // namespace Corvane
