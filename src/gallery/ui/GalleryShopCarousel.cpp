/*
 * Moves a row of boxes sideways so that one of them comes to rest at the view's middle. Edges are
 * measured in the view's local space, so box, content and view positions can be subtracted
 * directly. OnBeginDrag notes the starting box, OnEndDrag picks a target from it, and CenterOn
 * works out the destination that LateUpdate then approaches frame by frame through from_, to_ and
 * elapsed_. Taps go another way: AddBox hooks a box's onTap to OnBoxTap, which passes the content
 * index to the listeners. Box indices count active children while content indices count added
 * boxes, so the two need not agree.
 */
#include "gallery/ui/GalleryShopCarousel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/widgets/ScrollViewScrollToTarget.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryShopCarousel, GalleryShopCarousel);

namespace Corvane {

namespace {

// Left and right edges of a rectangle in the view's own space.
struct Span {
  float left = 0, right = 0;
  float Middle() const { return (left + right) * 0.5f; }
};

// Uses two opposite corners; min and max keep left at or below right even when the rectangle is
// mirrored.
Span SpanIn(const engine::Transform* space, const engine::RectTransform* rect) {
  const auto corners = rect->GetWorldCorners();
  const float a = space->InverseTransformPoint(corners[0]).x;
  const float b = space->InverseTransformPoint(corners[2]).x;
  return {std::min(a, b), std::max(a, b)};
}

}  // namespace

engine::RectTransform* GalleryShopCarousel::ViewRect() const {
  if (engine::RectTransform* v = viewport.Get()) return v;
  return gameObject()->rectTransform();
}

int GalleryShopCarousel::BoxCount() const {
  engine::RectTransform* c = content.Get();
  if (!c) return 0;
  int count = 0;
  for (int i = 0; i < c->ChildCount(); ++i)
    if (c->GetChild(i)->gameObject()->ActiveSelf()) ++count;
  return count;
}

// Skips inactive children while counting: with children active, inactive, active, Box(1) is the
// third child. A negative or too large index yields null.
engine::RectTransform* GalleryShopCarousel::Box(int box) const {
  engine::RectTransform* c = content.Get();
  if (!c) return nullptr;
  for (int i = 0, seen = 0; i < c->ChildCount(); ++i) {
    engine::GameObject* child = c->GetChild(i)->gameObject();
    if (!child->ActiveSelf()) continue;
    if (seen++ == box) return child->rectTransform();
  }
  return nullptr;
}

int GalleryShopCarousel::NearestBox() const {
  engine::RectTransform* view = ViewRect();
  if (!view) return -1;
  const float middle = SpanIn(view, view).Middle();
  int nearest = -1;
  float best = std::numeric_limits<float>::max();
  for (int i = 0, n = BoxCount(); i < n; ++i) {
    engine::RectTransform* box = Box(i);
    if (!box) continue;
    const float d = std::fabs(SpanIn(view, box).Middle() - middle);
    // The strict comparison gives a tie to the lower index.
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

float GalleryShopCarousel::CentredX(int box) const {
  engine::RectTransform* c = content.Get();
  engine::RectTransform* view = ViewRect();
  engine::RectTransform* target = Box(box);
  // With nothing to measure, the content's present x is returned, so a caller that applies it
  // moves nothing.
  if (!c || !view || !target) return c ? c->anchoredPosition.x : 0.f;
  const Span v = SpanIn(view, view);
  const Span whole = SpanIn(view, c);
  float delta = v.Middle() - SpanIn(view, target).Middle();
  // Neither end of the content may come inside the view.
  const float lo = v.right - whole.right;
  // With the view at -300..300 and the content at -300..900, lo is -600 and hi is 0. A first box
  // at -300..-100 asks for a shift of 200 and gets 0.
  const float hi = v.left - whole.left;
  // lo exceeds hi when the content is narrower than the view; std::clamp is undefined for such
  // bounds, so the content is aligned to the view's left edge instead.
  delta = lo > hi ? hi : std::clamp(delta, lo, hi);
  return c->anchoredPosition.x + delta;
}

void GalleryShopCarousel::CenterOn(int box, bool animate) {
  engine::RectTransform* c = content.Get();
  const int count = BoxCount();
  if (!c || count == 0) return;
  // CentredX measures rectangles, so pending layout changes have to be applied first.
  RefreshAllCanvasLayouts();
  // The remainder of a negative number is negative in C++, hence the second step: with 5 boxes, -1
  // becomes 4 and 5 becomes 0.
  box = ((box % count) + count) % count;
  centred_ = box;
  StopMovement();
  to_ = CentredX(box);
  // Taking the direct path for a zero duration also keeps LateUpdate from dividing by it.
  if (!animate || snapSeconds <= 0) {
    gliding_ = false;
    c->anchoredPosition.x = to_;
    return;
  }
  from_ = c->anchoredPosition.x;
  elapsed_ = 0;
  gliding_ = true;
}

void GalleryShopCarousel::OnBeginDrag(engine::PointerEventData& e) {
  // A glide left running would overwrite the dragged position in LateUpdate.
  gliding_ = false;
  dragStartNearest_ = NearestBox();
  // An end box rests short of the middle (the content's ends stay inside the
  // view), so the box last centred counts as the start while the row rests on it.
  engine::RectTransform* c = content.Get();
  const bool resting = c && centred_ >= 0 && centred_ < BoxCount() &&
                       std::fabs(c->anchoredPosition.x - CentredX(centred_)) < 1;
  dragStartBox_ = resting ? centred_ : dragStartNearest_;
  ScrollRect::OnBeginDrag(e);
}

void GalleryShopCarousel::OnEndDrag(engine::PointerEventData& e) {
  // Read before the base class handles the release, so that it is the speed of the drag itself.
  const float speed = Velocity().x;
  ScrollRect::OnEndDrag(e);
  int box = NearestBox();
  // Suppose box 0 rests at the left end while box 1 is nearer the middle. A short drag still finds
  // 1 nearest, which is mapped back to 0, so a slow release returns to 0 and a swipe at -900 goes
  // to 1.
  if (box >= 0 && box == dragStartNearest_) box = dragStartBox_;
  const int start = dragStartBox_;
  dragStartBox_ = dragStartNearest_ = -1;
  if (box < 0) return;
  // A quick swipe that did not leave its box moves on by one: the content
  // moving left brings the next box. CenterOn wraps past either end.
  if (box == start && std::fabs(speed) > kSwipeSpeed) box += speed < 0 ? 1 : -1;
  CenterOn(box);
}

void GalleryShopCarousel::LateUpdate() {
  // The base class updates first so that the glide has the last word on the position.
  ScrollRect::LateUpdate();
  engine::RectTransform* c = content.Get();
  if (!gliding_ || !c) return;
  elapsed_ += engine::Time::UnscaledDeltaTime();
  // The cap makes a long frame land exactly on to_; halfway through the time, the easing below has
  // covered 0.75 of the distance.
  const float t = std::min(elapsed_ / snapSeconds, 1.0f);
  // Eases out: fast at first, settling on the box.
  const float eased = 1 - (1 - t) * (1 - t);
  c->anchoredPosition.x = from_ + (to_ - from_) * eased;
  StopMovement();
  if (t >= 1) gliding_ = false;
}

// The row does not own the box. The owner reference tells whether the raw box pointer may still be
// used, so owner must be the component whose lifetime the box shares.
void GalleryShopCarousel::AddBox(engine::Component* owner, GalleryShopCarouselBox* box) {
  if (!owner || !box) return;
  std::erase_if(boxes_, [](const auto& b) { return !b.first; });
  box->ContentIndex = static_cast<int>(boxes_.size());
  engine::Ref<GalleryShopCarousel> self(this);
  box->onTap = [self](int index) {
    if (auto* row = self.Get()) row->OnBoxTap(index);
  };
  boxes_.emplace_back(owner, box);
  // Comes last so that an override of UpdateContent already finds ContentIndex and onTap set.
  box->UpdateContent(box->ContentIndex);
}

std::vector<GalleryShopCarouselBox*> GalleryShopCarousel::Boxes() const {
  std::vector<GalleryShopCarouselBox*> out;
  for (const auto& [owner, box] : boxes_)
    if (owner) out.push_back(box);
  return out;
}

void GalleryShopCarousel::AddBoxTapListener(std::function<void(int)> listener) {
  if (listener) tapListeners_.push_back(std::move(listener));
}

void GalleryShopCarousel::OnBoxTap(int contentIndex) {
  // A listener may add another; the copy keeps the walk safe.
  const auto listeners = tapListeners_;
  for (const auto& l : listeners) l(contentIndex);
}

void GalleryShopCarousel::Deserialize(const nlohmann::json& fields) {
  ScrollRect::Deserialize(fields);
  // A missing or non-numeric entry leaves the present duration in place.
  if (auto it = fields.find("snapSeconds"); it != fields.end() && it->is_number()) snapSeconds = it->get<float>();
}

}  // namespace Corvane
