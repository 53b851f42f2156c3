/*
 * Moves a content rectangle under a view and keeps the linked scrollbars in step. Drags, inertia,
 * spring-back and bar input all end in MoveContentTo, which writes the position and calls Notify.
 * Notify sets the bars without raising their event, otherwise view and bar would keep driving each
 * other. Edge tests compare content and view boxes in the view's own space. LateUpdate plays out
 * the remaining motion when nothing is dragged, and measures the speed for the release during a
 * drag. A scrollbar turns its value into handle anchors, and a pointer position back into a value.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiMath.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect);
ENGINE_REGISTER_COMPONENT(Scrollbar);

namespace {
// How far content pulled past its edge moves: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretch < 0 ? -1.f : 1.f;
  // The result approaches the view size but never reaches it: in a view of 100, a pull of 100
  // gives about 35 and a pull of 200 about 52.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}
// Returns a reference, so the per-axis loops can write through it as well as read.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return gameObject()->rectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* v = View();
  if (!v) return {};
  Rect r = v->GetRect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return ViewBounds();
  // Content corners in the viewport's space.
  Rect r = c->GetRect();
  // Both corners go through world space into the view's space. Mirroring or rotation can swap
  // them, hence the min and max below.
  Vector3 a = v->InverseTransformPoint(c->TransformPoint({r.xMin(), r.yMin(), 0}));
  Vector3 b = v->InverseTransformPoint(c->TransformPoint({r.xMax(), r.yMax(), 0}));
  Bounds bounds{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  // Content smaller than the view scrolls as if it filled it, around its pivot.
  Bounds view = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    // With 60 units of content in a view of 100 and a pivot of 1, all 40 missing units are added
    // at the min side, so the content rests against the max edge. Afterwards the box is at least
    // as large as the view, which Offset relies on: closing a gap at one edge can't open one at
    // the other.
    float excess = (Axis(view.max, axis) - Axis(view.min, axis)) - (Axis(bounds.max, axis) - Axis(bounds.min, axis));
    if (excess > 0) {
      float pivot = axis == 0 ? c->pivot.x : c->pivot.y;
      Axis(bounds.min, axis) -= excess * pivot;
      Axis(bounds.max, axis) += excess * (1 - pivot);
    }
  }
  return bounds;
}

// Gives the correction needed after moving the content by `delta`, or zero where no gap would
// show. With the view at 0 to 100 and content at -150 to 100, a delta of -20 puts the max edge at
// 80, so the correction is +20.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == Movement::Unrestricted) return offset;
  Bounds view = ViewBounds(), c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float mn = Axis(c.min, axis) + Axis(delta, axis), mx = Axis(c.max, axis) + Axis(delta, axis);
    if (mn > Axis(view.min, axis)) Axis(offset, axis) = Axis(view.min, axis) - mn;
    else if (mx < Axis(view.max, axis)) Axis(offset, axis) = Axis(view.max, axis) - mx;
  }
  return offset;
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) anchored.x = c->anchoredPosition.x;
  if (!vertical) anchored.y = c->anchoredPosition.y;
  // Stopping here when nothing moved keeps listeners from being called every frame.
  if (anchored == c->anchoredPosition) return;
  c->anchoredPosition = anchored;
  Notify();
}

void ScrollRect::Notify() {
  Vector2 n = NormalizedPosition();
  Bounds view = ViewBounds(), c = ContentBounds();
  // A bar's handle shows how much of the content the view holds.
  auto share = [&](int axis) {
    float content = Axis(c.max, axis) - Axis(c.min, axis);
    // A view of 100 over content of 400 gives a handle of a quarter of the bar.
    return content > 0 ? (Axis(view.max, axis) - Axis(view.min, axis)) / content : 1.f;
  };
  if (Scrollbar* h = horizontalScrollbar.Get()) {
    h->SetSize(share(0));
    h->SetValueWithoutNotify(n.x);
  }
  if (Scrollbar* v = verticalScrollbar.Get()) {
    v->SetSize(share(1));
    v->SetValueWithoutNotify(n.y);
  }
  // Holds this object until the listeners are done, since one of them may drop the last other
  // reference to it.
  auto keep = shared_from_this();
  onValueChanged.Invoke(n);
}

Vector2 ScrollRect::NormalizedPosition() const {
  Bounds view = ViewBounds(), c = ContentBounds();
  Vector2 n{};
  for (int axis = 0; axis < 2; ++axis) {
    float room = (Axis(c.max, axis) - Axis(c.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
    // With no room to scroll the division below would blow up, so the answer is one of the two
    // ends.
    if (room <= 1e-4f) {
      Axis(n, axis) = Axis(view.min, axis) > Axis(c.min, axis) ? 1.f : 0.f;
      continue;
    }
    // 0 means the min edges meet and 1 the max edges: a view at 0 to 100 over content at -150 to
    // 100 has room 150 and gives 1.
    Axis(n, axis) = (Axis(view.min, axis) - Axis(c.min, axis)) / room;
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 target) {
  RectTransform* cr = content.Get();
  if (!cr) return;
  Bounds view = ViewBounds(), c = ContentBounds();
  Vector2 pos = cr->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    float room = (Axis(c.max, axis) - Axis(c.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
    // The content is shifted by the difference between wanted and present min edge. For target
    // 0.5, room 150 and a view starting at 0, the wanted edge is -75; from -150 that is a move of
    // +75.
    float wantedMin = Axis(view.min, axis) - Axis(target, axis) * std::max(0.f, room);
    Axis(pos, axis) += wantedMin - Axis(c.min, axis);
  }
  bool h = horizontal, v = vertical;
  horizontal = vertical = true;  // setting the position is allowed on both axes
  MoveContentTo(pos);
  horizontal = h, vertical = v;
  // Left-over speed would carry the content away from the position just set.
  velocity_ = {};
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  SetNormalizedPosition({Clamp01(v), NormalizedPosition().y});
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
  SetNormalizedPosition({NormalizedPosition().x, Clamp01(v)});
}

void ScrollRect::OnPointerDown(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* v = View();
  if (!v || !content) return;
  // From where the press began, so the content stays under the finger.
  auto local = ScreenToLocalPoint(v, e.pressPosition);
  if (!local) return;
  pointerStart_ = *local;
  contentStart_ = content->anchoredPosition;
  dragging_ = true;
  velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* v = View();
  RectTransform* c = content.Get();
  if (!dragging_ || !v || !c) return;
  auto local = ScreenToLocalPoint(v, e.position);
  if (!local) return;
  // Measured from the start of the drag rather than the last event, so edge resistance doesn't
  // pile up from one event to the next.
  Vector2 position = contentStart_ + (*local - pointerStart_);
  Vector2 offset = Offset(position - c->anchoredPosition);
  position = position + offset;
  // The position has been pulled back to the edge by now. Elastic movement lets part of the pull
  // through again: an offset of -100 in a view of 100 leaves the content about 35 past the edge.
  if (movementType == Movement::Elastic) {
    Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis)
      if (Axis(offset, axis) != 0)
        Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(view.max, axis) - Axis(view.min, axis));
  }
  MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  // Repeated each frame so that a bar assigned from code after Awake gets connected too.
  LinkBars();
  RectTransform* c = content.Get();
  if (!c) return;
  // Unscaled time lets scrolling go on while the game's time scale is 0.
  float dt = Time::UnscaledDeltaTime();
  Vector2 offset = Offset({0, 0});
  if (!dragging_ && dt > 0 && (offset != Vector2{0, 0} || velocity_ != Vector2{0, 0})) {
    Vector2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      float& v = Axis(velocity_, axis);
      if (movementType == Movement::Elastic && Axis(offset, axis) != 0) {
        float p = Axis(position, axis);
        // The spring starts from the current speed, so a fling that crosses the edge runs into it
        // without a jolt.
        Axis(position, axis) = SmoothDamp(p, p + Axis(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // The power makes slowing independent of frame rate: a rate of 0.1 leaves a tenth of the
        // speed after one second, however many frames that took.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        Axis(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == Movement::Clamped) {
      // Inertia may have carried the new position past an edge; the delta is needed because the
      // bounds still describe the old one.
      Vector2 fix = Offset(position - c->anchoredPosition);
      position = position + fix;
    }
    MoveContentTo(position);
    // Listeners called by the move may have destroyed the content, and `c` is used again below.
    if (!content) return;
  }
  if (dragging_ && inertia && dt > 0 && havePrev_) {
    Vector2 now = (c->anchoredPosition - prevPosition_) * (1 / dt);
    // Blending evens out jerky pointer input: at dt 0.02 the speed goes a fifth of the way to this
    // frame's.
    velocity_ = engine::Lerp(velocity_, now, dt * 10);
  }
  // Recorded outside drags too, so the first frame of a drag doesn't measure a jump from an old
  // position.
  prevPosition_ = c->anchoredPosition;
  havePrev_ = true;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::Awake() {
  // Resolving comes first because it fills in the bar fields that LinkBars reads.
  links_.Resolve(gameObject());
  LinkBars();
}

void ScrollRect::LinkBars() {
  // The bar's listener holds this reference instead of a bare `this`, as the bar may outlive the
  // view.
  Ref<ScrollRect> self(this);
  auto relink = [&self](Ref<Scrollbar>& linked, int& id, Scrollbar* now, bool vertical) {
    if (linked.Get() == now) return;
    // Without this the replaced bar would go on scrolling the view.
    if (Scrollbar* old = linked.Get()) old->onValueChanged.Remove(id);
    linked = now;
    id = 0;
    if (!now) return;
    id = now->onValueChanged.Add([self, vertical](float v) {
      if (ScrollRect* s = self.Get()) {
        if (vertical) s->SetVerticalNormalizedPosition(v);
        else s->SetHorizontalNormalizedPosition(v);
      }
    });
  };
  relink(linkedH_, linkH_, horizontalScrollbar.Get(), false);
  relink(linkedV_, linkV_, verticalScrollbar.Get(), true);
}

void ScrollRect::Deserialize(const nlohmann::json& f) {
  links_.Read(f, "content", [this](GameObject* go) { content = go->rectTransform(); });
  links_.Read(f, "viewport", [this](GameObject* go) { viewport = go->rectTransform(); });
  links_.Read(f, "horizontalScrollbar", [this](GameObject* go) { horizontalScrollbar = go->GetComponent<Scrollbar>(); });
  links_.Read(f, "verticalScrollbar", [this](GameObject* go) { verticalScrollbar = go->GetComponent<Scrollbar>(); });
  uijson::Read(f, "horizontal", horizontal);
  uijson::Read(f, "vertical", vertical);
  uijson::ReadEnum(f, "movementType", movementType, 3);
  uijson::Read(f, "elasticity", elasticity);
  uijson::Read(f, "inertia", inertia);
  uijson::Read(f, "decelerationRate", decelerationRate);
}

// ---- Scrollbar ----

void Scrollbar::Set(float v, bool notify) {
  if (!std::isfinite(v)) return;
  v = Clamp01(v);
  // Snaps to evenly spaced stops, both ends included: with 5 steps, 0.3 becomes 1.2, rounds to 1
  // and gives 0.25. A count of 1 or less leaves the value continuous.
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) {
    auto keep = shared_from_this();
    onValueChanged.Invoke(v);
  }
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }
void Scrollbar::SetSize(float s) {
  size_ = Clamp01(std::isfinite(s) ? s : 0);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* h = handleRect.Get();
  if (!h) return;
  bool horizontalBar = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horizontalBar ? 0 : 1;
  // The handle travels only over what its own size leaves free: value 0.5 and size 0.25 cover
  // 0.375 to 0.625. When reversed, value 0 with that size starts at 0.75.
  float start = value_ * (1 - size_);
  if (reversed) start = 1 - size_ - start;
  Vector2 mn = h->anchorMin, mx = h->anchorMax;
  Axis(mn, axis) = start;
  Axis(mx, axis) = start + size_;
  h->anchorMin = mn;
  h->anchorMax = mx;
}

void Scrollbar::FromPointer(Vector2 screen) {
  RectTransform* rt = gameObject()->rectTransform();
  if (!rt) return;
  auto local = ScreenToLocalPoint(rt, screen);
  if (!local) return;
  Vector2 n = rects::PointToNormalized(rt->GetRect(), *local);
  float t = 0;
  switch (direction) {
    case Direction::LeftToRight: t = n.x; break;
    case Direction::RightToLeft: t = 1 - n.x; break;
    case Direction::BottomToTop: t = n.y; break;
    case Direction::TopToBottom: t = 1 - n.y; break;
  }
  // The handle's centre follows the pointer.
  float room = 1 - size_;
  // Half the handle is taken off to centre it, so a pointer near either end gives a value outside
  // 0 to 1, which Set clamps. A handle that fills the bar has nowhere to go and gives 0.
  SetValue(room > 0 ? (t - size_ / 2) / room : 0);
}


void Scrollbar::Deserialize(const nlohmann::json& f) {
  Selectable::Deserialize(f);
  // The handle may be linked after the value and size were read, so it is placed as soon as it is
  // known.
  links_.Read(f, "handleRect", [this](GameObject* go) { handleRect = go->rectTransform(); UpdateVisuals(); });
  uijson::ReadEnum(f, "direction", direction, 4);
  uijson::Read(f, "numberOfSteps", numberOfSteps);
  float v = value_, s = size_;
  uijson::Read(f, "value", v);
  uijson::Read(f, "size", s);
  SetSize(s);
  // Comes after `numberOfSteps` is read, because setting the value rounds it to those steps.
  SetValueWithoutNotify(v);
}

}  // namespace engine
