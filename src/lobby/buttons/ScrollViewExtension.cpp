/*
 * Each frame this eases the content toward a target child, shows or hides the two end buttons,
 * fades children cut by the view's edges and, after a drag, picks a child to settle on. ScrollTo
 * only records the target index, offset and timing; Update does the moving through Move and then
 * refreshes the rest from the new position. Buttons, drag end and outside callers all meet in
 * _targetIndex, where -1 means idle. ClampedTarget turns a child into a content position, and both
 * moving and snapping depend on it.
 */
#include "lobby/buttons/ScrollViewExtension.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiMath.h"

namespace Corvane {
namespace {

// Halves go to the even neighbour (the default rounding mode).
float RoundTo2Places(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0); }

// SetActive is called only on a change, since this runs every frame; a null button is ignored.
void SetShown(engine::Button* button, bool shown) {
  if (button && button->gameObject()->ActiveSelf() != shown) button->gameObject()->SetActive(shown);
}

}  // namespace

engine::ScrollRect* ScrollViewExtension::ScrollRect() const { return gameObject()->GetComponent<engine::ScrollRect>(); }

engine::RectTransform* ScrollViewExtension::Content() const {
  engine::ScrollRect* sr = ScrollRect();
  return sr ? sr->content.Get() : nullptr;
}

// Null clears the stored button and adds no listener. The offset is read at the tap, so a later
// SetScrollScrollOffset still counts.
void ScrollViewExtension::SetPreviousButton(engine::Button* button) {
  _previousButton = button;
  if (!button) return;
  engine::Ref<ScrollViewExtension> self = this;
  button->onClick.Add([self] {
    if (ScrollViewExtension* ext = self.Get()) ext->ScrollTo(0, 0.1f, ext->scrollOffset);
  });
}

void ScrollViewExtension::SetNextButton(engine::Button* button) {
  _nextButton = button;
  if (!button) return;
  engine::Ref<ScrollViewExtension> self = this;
  button->onClick.Add([self] {
    // The last index is worked out at the tap, so children added later are included; with no
    // children it is -1 and ScrollTo ignores it.
    if (ScrollViewExtension* ext = self.Get()) ext->ScrollTo(ext->ChildCount() - 1, 0.1f, ext->scrollOffset);
  });
}

void ScrollViewExtension::ScrollTo(int index, float time, int offset) {
  if (index < 0 || index >= ChildCount()) return;
  _targetIndex = index;
  scrollOffset = offset;
  // The floor keeps the smoothing time above zero. The extra 0.1 s gives the easing time to come
  // close before Move puts the content on the target: a time of 0.1 runs for about 0.2 s.
  _smoothTime = std::max(time, 0.01f);
  _scrollTime = _smoothTime + 0.1f;
  // A new scroll starts from rest instead of inheriting the speed of the one it replaces.
  _velocity = {};
  // The children's positions must be current for the targets.
  if (engine::RectTransform* content = Content()) engine::LayoutRebuilder::Rebuild(content);
}

void ScrollViewExtension::OnBeginDrag(engine::PointerEventData&) { _dragging = true; }

void ScrollViewExtension::OnEndDrag(engine::PointerEventData&) {
  _dragging = false;
  // Only a request: TrySnap acts on it once the inertia has died down and no scroll is running.
  _trySnap = true;
}

// ---- geometry ----

bool ScrollViewExtension::Horizontal() const {
  engine::ScrollRect* sr = ScrollRect();
  // Without a ScrollRect the axis counts as vertical.
  return sr && sr->horizontal;
}

int ScrollViewExtension::ChildCount() const {
  engine::RectTransform* content = Content();
  return content ? content->ChildCount() : 0;
}

engine::RectTransform* ScrollViewExtension::Child(int index) const {
  engine::RectTransform* content = Content();
  if (!content || index < 0 || index >= content->ChildCount()) return nullptr;
  // Also null for a child that has no RectTransform, so loops over the children must check each
  // result.
  return dynamic_cast<engine::RectTransform*>(content->GetChild(index));
}

// Measuring both points in the view's space gives a difference in its local units, which does not
// change as the content scrolls because the children move with it. The content must exist; a child
// obtained from Child() guarantees that.
engine::Vector2 ScrollViewExtension::Delta(engine::RectTransform* child) const {
  engine::Transform* view = transform();
  engine::Vector3 content = view->InverseTransformPoint(Content()->Position());
  engine::Vector3 c = view->InverseTransformPoint(child->Position());
  return {content.x - c.x, content.y - c.y};
}

// With a view of 400, content of 1000 and an offset of 10, the range is -610 to 10 horizontally
// and 10 to 610 vertically. The signs differ because scrolling onward lowers x but raises y.
float ScrollViewExtension::UpperLimit() const {
  auto* view = gameObject()->rectTransform();
  engine::Vector2 viewSize = view ? view->Size() : engine::Vector2{};
  engine::Vector2 contentSize = Content()->Size();
  if (Horizontal()) return static_cast<float>(scrollOffset);
  return std::max(0.0f, contentSize.y - viewSize.y + scrollOffset);
}

float ScrollViewExtension::LowerLimit() const {
  auto* view = gameObject()->rectTransform();
  engine::Vector2 viewSize = view ? view->Size() : engine::Vector2{};
  engine::Vector2 contentSize = Content()->Size();
  if (Horizontal()) return std::min(0.0f, viewSize.x - contentSize.x - scrollOffset);
  return static_cast<float>(scrollOffset);
}

// The pivot term moves the measure from the child's pivot to its leading edge. Horizontally, a
// child 100 wide with pivot 0.5 lying 250 to the right of the content's position gives -250 + 50 +
// 10 = -190, which is then held inside the limits.
float ScrollViewExtension::ClampedTarget(engine::RectTransform* child) const {
  engine::Vector2 d = Delta(child);
  engine::Vector2 size = child->Size();
  float t = Horizontal() ? d.x + size.x * child->pivot.x + scrollOffset
                         : d.y - (size.y * (1 - child->pivot.y) + scrollOffset);
  // The lower limit wins when the two cross.
  return std::max(std::min(t, UpperLimit()), LowerLimit());
}

float ScrollViewExtension::ClampedTargetOf(int index) const {
  engine::RectTransform* child = Child(index);
  return child ? ClampedTarget(child) : 0.0f;
}

// ---- frame ----

void ScrollViewExtension::Update() {
  engine::ScrollRect* sr = ScrollRect();
  engine::RectTransform* content = Content();
  if (!sr || !content) return;
  // Moving comes first so that the buttons and the fading use this frame's position. A snap chosen
  // at the end starts moving in the next frame.
  Move();
  // UpdateButtons skips a missing end child and would leave the buttons as they were, so an empty
  // list hides them here.
  if (ChildCount() == 0) {
    SetShown(_previousButton.Get(), false);
    SetShown(_nextButton.Get(), false);
  } else {
    UpdateButtons();
    UpdateMovementAndFading();
  }
  TrySnap();
}

void ScrollViewExtension::Move() {
  if (_targetIndex < 0 || _targetIndex >= ChildCount()) return;
  engine::RectTransform* content = Content();
  // The target is worked out again each frame, so a layout change during the scroll is followed.
  const float target = ClampedTarget(Child(_targetIndex));
  const bool horizontal = Horizontal();
  const float dt = engine::Time::DeltaTime();
  engine::Vector2 position = content->anchoredPosition;
  // The other axis keeps its current value as its own goal, so the easing moves the content along
  // the scroll axis only.
  engine::Vector2 goal = horizontal ? engine::Vector2{target, position.y} : engine::Vector2{position.x, target};
  engine::Vector2 velocity{_velocity.x, _velocity.y};
  content->anchoredPosition = engine::SmoothDamp(position, goal, velocity, _smoothTime, dt);
  _velocity = {velocity.x, velocity.y, 0};
  // The time is tested before it is reduced. With 0.2 s left and frames of 0.06 s, four calls ease
  // and the fifth ends the scroll, replacing the eased value with the rounded target.
  if (_scrollTime < 0) {
    _targetIndex = -1;
    (horizontal ? content->anchoredPosition.x : content->anchoredPosition.y) = RoundTo2Places(target);
  } else {
    _scrollTime -= dt;
  }
}

void ScrollViewExtension::UpdateButtons() {
  engine::RectTransform* content = Content();
  auto* view = gameObject()->rectTransform();
  engine::Vector2 viewSize = view ? view->Size() : engine::Vector2{};
  const engine::Vector2 anchored = content->anchoredPosition;
  const float offset = static_cast<float>(scrollOffset);
  const bool horizontal = Horizontal();
  if (engine::Button* previous = _previousButton.Get()) {
    engine::RectTransform* c0 = Child(0);
    if (c0) {
      engine::Vector2 d = Delta(c0);
      engine::Vector2 s = c0->Size();
      // For a first child starting at the content's left edge and an offset of 10, the button
      // appears once x drops below -10, so the resting position does not show it.
      bool shown = horizontal ? anchored.x < d.x + s.x * c0->pivot.x - offset
                              : anchored.y > d.y - s.y * (1 - c0->pivot.y) + offset;
      SetShown(previous, shown);
    }
  }
  if (engine::Button* next = _nextButton.Get()) {
    engine::RectTransform* cn = Child(ChildCount() - 1);
    if (cn) {
      engine::Vector2 d = Delta(cn);
      engine::Vector2 s = cn->Size();
      // For a last child ending at 1000 in a view of 400 with an offset of 10, the button shows
      // while x is above -590; at the end, x = -600, it is hidden.
      bool shown = horizontal ? anchored.x > d.x + (s.x * (cn->pivot.x - 1) + viewSize.x) + offset
                              : anchored.y < d.y - (viewSize.y - s.y * cn->pivot.y) - offset;
      SetShown(next, shown);
    }
  }
}

void ScrollViewExtension::UpdateMovementAndFading() {
  engine::ScrollRect* sr = ScrollRect();
  engine::RectTransform* content = Content();
  auto* view = gameObject()->rectTransform();
  if (!view) return;
  const bool horizontal = Horizontal();
  const engine::Vector2 viewSize = view->Size();
  const engine::Vector2 contentSize = content->Size();
  const bool fits = horizontal ? contentSize.x < viewSize.x : contentSize.y < viewSize.y;
  // Written every frame, so a movement type or elasticity set elsewhere lasts only until the next
  // Update. Content exactly as large as the view counts as elastic.
  sr->movementType = fits ? engine::ScrollRect::Movement::Clamped : engine::ScrollRect::Movement::Elastic;
  sr->elasticity = 0;
  if (engine::RectTransform* viewport = sr->viewport.Get())
    if (auto* image = viewport->gameObject()->GetComponent<engine::Image>())
      image->SetEnabled(sr->movementType == engine::ScrollRect::Movement::Elastic);

  scrollRectCorners = view->GetWorldCorners();
  // A and B are the view's low and high edges on the scroll axis, in world space; a and b below
  // are the same for the child.
  const float A = horizontal ? scrollRectCorners[0].x : scrollRectCorners[0].y;
  const float B = horizontal ? scrollRectCorners[2].x : scrollRectCorners[1].y;
  for (int i = 0; i < ChildCount(); ++i) {
    engine::RectTransform* child = Child(i);
    if (!child) continue;
    childCorners = child->GetWorldCorners();
    const float a = horizontal ? childCorners[0].x : childCorners[0].y;
    const float b = horizontal ? childCorners[2].x : childCorners[1].y;
    // A cut child gets the share still visible: from -30 to 70 against an edge at 0 gives 70 / 100
    // = 0.7. A child wholly inside or wholly outside keeps 1.
    float alpha = 1;
    if (a < A && A < b)
      alpha = (b - A) / (b - a);
    else if (a < B && B < b)
      alpha = (B - a) / (b - a);
    for (engine::Graphic* g : child->gameObject()->GetComponentsInChildren<engine::Graphic>(false)) {
      if (!g->Enabled()) continue;
      // This overwrites the alpha of enabled images and texts every frame, so a translucency set
      // elsewhere on them does not last.
      if (dynamic_cast<engine::Image*>(g) || dynamic_cast<engine::Text*>(g)) g->SetAlpha(alpha);
    }
  }
}

void ScrollViewExtension::TrySnap() {
  engine::ScrollRect* sr = ScrollRect();
  const engine::Vector2 inertia = sr->Velocity();
  // The request stays pending until the scroll, the drag and the inertia on both axes are over.
  if (_targetIndex != -1 || _dragging || std::fabs(inertia.x) >= 1 || std::fabs(inertia.y) >= 1 || !_trySnap)
    return;
  const bool horizontal = Horizontal();
  const engine::Vector2 anchored = Content()->anchoredPosition;
  const float position = horizontal ? anchored.x : anchored.y;
  float best = 999999;
  int bestIndex = -1;
  for (int i = 0; i < ChildCount(); ++i) {
    engine::RectTransform* child = Child(i);
    if (!child) continue;
    const float distance = std::fabs(position - ClampedTarget(child));
    // The strict comparison gives a tie to the lower index. At -150 with targets 10, -90 and -190
    // the distances are 160, 60 and 40, so index 2 is chosen.
    if (distance < best) {
      best = distance;
      bestIndex = i;
    }
  }
  if (bestIndex >= 0) ScrollTo(bestIndex, 0.05f, scrollOffset);
  // The request is used up even when no child was found, and the leftover inertia is cleared so
  // that it does not work against Move.
  _trySnap = false;
  sr->SetVelocity({0, 0});
}

}  // namespace Corvane
