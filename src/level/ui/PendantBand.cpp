#include "level/ui/PendantBand.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane {

void PendantBand::Fit(engine::RectTransform* band) {
  if (!band) return;
  std::vector<engine::RectTransform*> shown;
  for (const auto& child : band->gameObject()->Children())
    if (child->ActiveSelf())
      if (engine::RectTransform* rect = child->rectTransform()) shown.push_back(rect);
  if (shown.empty()) return;
  constexpr float kSpacing = 10;
  const engine::Vector2 bandSize = band->Size();
  const auto count = static_cast<float>(shown.size());
  const float cellWidth = std::max(0.0f, (bandSize.x - kSpacing * (count - 1)) / count);
  const float cellHeight = bandSize.y;
  // Cell centres, from the band's left edge, in the band's pivot space.
  const engine::Vector2 bandPivot = band->pivot;
  float centreX = -bandSize.x * bandPivot.x + cellWidth / 2;
  const float centreY = bandSize.y * (0.5f - bandPivot.y);
  for (engine::RectTransform* rect : shown) {
    const engine::Vector2 size = rect->Size();
    float scale = 1;
    if (size.x > 0) scale = std::min(scale, cellWidth / size.x);
    if (size.y > 0) scale = std::min(scale, cellHeight / size.y);
    // Centre anchors, so that the size stays what it was whatever the anchors were.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->sizeDelta = size;
    rect->SetLocalScale({scale, scale, 1});
    const engine::Vector2 pivot = rect->pivot;
    rect->anchoredPosition = engine::Vector2{centreX - (0.5f - pivot.x) * size.x * scale,
                                             centreY - (0.5f - pivot.y) * size.y * scale};
    centreX += cellWidth + kSpacing;
  }
}

void PendantBand::Update(engine::GameObject* band) {
  if (!band) return;
  std::vector<std::pair<const engine::GameObject*, bool>> now;
  for (const auto& child : band->Children()) now.emplace_back(child.get(), child->ActiveSelf());
  if (now == laidOut_) return;
  laidOut_ = std::move(now);
  Fit(band->rectTransform());
}

}  // namespace Corvane
