/*
 * Maps pages to evenly spaced normalized scroll positions and back. GoToPage sets up a glide by
 * storing its start and end, and LateUpdate plays it; the end of a drag goes through the same
 * route, while a new drag cancels it.
 */
#include "ui/widgets/PagingScrollRect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::PagingScrollRect, PagingScrollRect);

namespace Corvane {

// Counted anew on each call, so pages switched on or off take effect at once.
int PagingScrollRect::PageCount() const {
  engine::RectTransform* c = content.Get();
  if (!c) return 0;
  int count = 0;
  for (int i = 0; i < c->ChildCount(); ++i)
    if (c->GetChild(i)->gameObject()->ActiveSelf()) ++count;
  return count;
}

float PagingScrollRect::PositionOf(int page, int count) {
  // With five pages, page 2 is at 2 / 4 = 0.5. A single page has no distance to scroll and would
  // divide by zero.
  return count <= 1 ? 0.0f : static_cast<float>(page) / static_cast<float>(count - 1);
}

int PagingScrollRect::CurrentPage() const {
  const int count = PageCount();
  if (count <= 1) return 0;
  const float position = std::clamp(HorizontalNormalizedPosition(), 0.0f, 1.0f);
  // With four pages, 0.4 gives 1.2 and so page 1; the halfway value 0.5 gives 1.5 and rounds up to
  // page 2.
  return static_cast<int>(std::lround(position * static_cast<float>(count - 1)));
}

void PagingScrollRect::GoToPage(int page, bool animate) {
  const int count = PageCount();
  // The inner max keeps the clamp range valid when there are no pages.
  page = std::clamp(page, 0, std::max(count - 1, 0));
  // Leftover scroll velocity would otherwise pull against the glide.
  StopMovement();
  to_ = PositionOf(page, count);
  if (!animate || snapSeconds <= 0) {
    snapping_ = false;
    SetHorizontalNormalizedPosition(to_);
    return;
  }
  from_ = HorizontalNormalizedPosition();
  elapsed_ = 0;
  snapping_ = true;
}

void PagingScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  // The finger takes over at once; a running glide would keep overwriting the dragged position.
  snapping_ = false;
  ScrollRect::OnBeginDrag(e);
}

void PagingScrollRect::OnEndDrag(engine::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  GoToPage(CurrentPage());
}

void PagingScrollRect::LateUpdate() {
  // The base goes first so that the glide's position is the last one set in this method.
  ScrollRect::LateUpdate();
  if (!snapping_) return;
  elapsed_ += engine::Time::UnscaledDeltaTime();
  const float t = std::min(elapsed_ / snapSeconds, 1.0f);
  // Eases out: fast at first, settling on the page.
  const float eased = 1 - (1 - t) * (1 - t);
  // Halfway through the time, t = 0.5 gives 0.75 of the distance.
  SetHorizontalNormalizedPosition(from_ + (to_ - from_) * eased);
  if (t >= 1) snapping_ = false;
}

void PagingScrollRect::Deserialize(const nlohmann::json& fields) {
  ScrollRect::Deserialize(fields);
  if (auto it = fields.find("snapSeconds"); it != fields.end() && it->is_number()) snapSeconds = it->get<float>();
}

}  // namespace Corvane
