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
  const engine::Vector2 bandSize = band->Size();
  const int count = static_cast<int>(shown.size());
  // The pendants' own sizes, before any scale of an earlier layout.
  std::vector<engine::Vector2> sizes;
  for (engine::RectTransform* rect : shown) sizes.push_back(rect->Size());

  // The grid of `rows` rows (the rows filled from the top, the last one
  // centred) and the scale of its smallest pendant; the grid whose smallest
  // pendant is largest wins, fewer rows on a tie.
  const Grid best = ChooseGrid(bandSize, sizes);
  const float cellWidth = best.cellWidth, cellHeight = best.cellHeight;
  const engine::Vector2 bandPivot = band->pivot;
  const float left = -bandSize.x * bandPivot.x, top = bandSize.y * (1 - bandPivot.y);
  for (int i = 0; i < count; ++i) {
    engine::RectTransform* rect = shown[static_cast<std::size_t>(i)];
    const engine::Vector2 size = sizes[static_cast<std::size_t>(i)];
    const int row = i / best.columns, column = i % best.columns;
    const int inRow = std::min(best.columns, count - row * best.columns);
    // A short last row sits in the middle of the band.
    const float rowWidth = inRow * cellWidth + (inRow - 1) * kSpacing;
    const float centreX = left + (bandSize.x - rowWidth) / 2 + cellWidth / 2 + column * (cellWidth + kSpacing);
    const float centreY = top - cellHeight / 2 - row * (cellHeight + kSpacing);
    const float scale = ScaleIn(size, cellWidth, cellHeight);
    // Centre anchors, so that the size stays what it was whatever the anchors were.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->sizeDelta = size;
    rect->SetLocalScale({scale, scale, 1});
    const engine::Vector2 pivot = rect->pivot;
    rect->anchoredPosition = engine::Vector2{centreX - (0.5f - pivot.x) * size.x * scale,
                                             centreY - (0.5f - pivot.y) * size.y * scale};
  }
}

float PendantBand::ScaleIn(engine::Vector2 size, float cellWidth, float cellHeight) {
  float scale = 1;
  if (size.x > 0) scale = std::min(scale, cellWidth / size.x);
  if (size.y > 0) scale = std::min(scale, cellHeight / size.y);
  return std::max(scale, 0.0f);
}

PendantBand::Grid PendantBand::ChooseGrid(engine::Vector2 bandSize, const std::vector<engine::Vector2>& sizes) {
  const int count = static_cast<int>(sizes.size());
  Grid best;
  float bestScale = -1;
  for (int rows = 1; rows <= std::max(count, 1); ++rows) {
    Grid grid;
    grid.rows = rows;
    grid.columns = (count + rows - 1) / rows;
    if ((rows - 1) * grid.columns >= count) continue;  // a row would stay empty
    grid.cellWidth = std::max(0.0f, (bandSize.x - kSpacing * static_cast<float>(grid.columns - 1)) / grid.columns);
    grid.cellHeight = std::max(0.0f, (bandSize.y - kSpacing * static_cast<float>(rows - 1)) / rows);
    float smallest = 1;
    for (const engine::Vector2& size : sizes) smallest = std::min(smallest, ScaleIn(size, grid.cellWidth, grid.cellHeight));
    if (smallest > bestScale + 1e-4f) {
      bestScale = smallest;
      best = grid;
    }
  }
  return best;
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
