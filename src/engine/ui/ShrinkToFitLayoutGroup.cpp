/*
 * Fits children of mixed sizes into a band by trying each useful number of rows and keeping the
 * grid in which the worst-fitting child is scaled down least. PlaceChildren measures the children,
 * has ChooseGrid pick the cells, then scales and positions each child in its cell. ScaleIn serves
 * both steps, so the scale a grid was judged by is the scale its children get.
 */
#include "engine/ui/ShrinkToFitLayoutGroup.h"

#include <algorithm>
#include <cstddef>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/UiJson.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ShrinkToFitLayoutGroup);

float ShrinkToFitLayoutGroup::ScaleIn(Vector2 size, float cellWidth, float cellHeight) {
  float scale = 1;
  // An axis without extent sets no limit, which also avoids dividing by zero. Example: 200 x 50 in
  // a 100 x 100 cell gives 0.5.
  if (size.x > 0) scale = std::min(scale, cellWidth / size.x);
  if (size.y > 0) scale = std::min(scale, cellHeight / size.y);
  return std::max(scale, 0.0f);
}

ShrinkToFitLayoutGroup::Grid ShrinkToFitLayoutGroup::ChooseGrid(Vector2 bandSize, const std::vector<Vector2>& sizes,
                                                                float spacing) {
  const int count = static_cast<int>(sizes.size());
  Grid best;
  float bestScale = -1;
  for (int rows = 1; rows <= std::max(count, 1); ++rows) {
    Grid grid;
    grid.rows = rows;
    // Rounds up: 5 children in 2 rows need 3 columns.
    grid.columns = std::max(1, (count + rows - 1) / rows);
    // For example, 4 children in 3 rows would take 2 columns and fill only two rows.
    if ((rows - 1) * grid.columns >= count) continue;  // a row would stay empty
    // Spacing wider than the band gives cells of size zero, not negative ones.
    grid.cellWidth = std::max(0.0f, (bandSize.x - spacing * static_cast<float>(grid.columns - 1)) / grid.columns);
    grid.cellHeight = std::max(0.0f, (bandSize.y - spacing * static_cast<float>(rows - 1)) / rows);
    float smallest = 1;
    for (const Vector2& size : sizes) smallest = std::min(smallest, ScaleIn(size, grid.cellWidth, grid.cellHeight));
    // Example: four 100 x 50 children in a 300 x 100 band without spacing get 0.75 in one row, 1
    // in two and 0.5 in four, so two rows win. The small margin keeps rounding noise from adding
    // rows.
    if (smallest > bestScale + 1e-4f) {
      bestScale = smallest;
      best = grid;
    }
  }
  return best;
}

void ShrinkToFitLayoutGroup::PlaceChildren() {
  RectTransform* band = gameObject()->rectTransform();
  if (!band) return;
  const std::vector<RectTransform*> shown = LaidOutChildren();
  if (shown.empty()) return;
  const Vector2 bandSize = band->Size();
  const int count = static_cast<int>(shown.size());
  // The children's own sizes: placing keeps them and only scales.
  std::vector<Vector2> sizes;
  for (RectTransform* rect : shown) sizes.push_back(rect->Size());

  const Grid grid = ChooseGrid(bandSize, sizes, spacing);
  const float left = -bandSize.x * band->pivot.x, top = bandSize.y * (1 - band->pivot.y);
  for (int i = 0; i < count; ++i) {
    RectTransform* rect = shown[static_cast<std::size_t>(i)];
    const Vector2 size = sizes[static_cast<std::size_t>(i)];
    const int row = i / grid.columns, column = i % grid.columns;
    // The last row may be short: with 5 children in 3 columns it holds 2, and its width is counted
    // from those 2 so that it can be centred.
    const int inRow = std::min(grid.columns, count - row * grid.columns);
    const float rowWidth = inRow * grid.cellWidth + (inRow - 1) * spacing;
    const float centreX =
        left + (bandSize.x - rowWidth) / 2 + grid.cellWidth / 2 + column * (grid.cellWidth + spacing);
    const float centreY = top - grid.cellHeight / 2 - row * (grid.cellHeight + spacing);
    const float scale = ScaleIn(size, grid.cellWidth, grid.cellHeight);
    // Centre anchors keep the size whatever the anchors were.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With both anchors at one point, sizeDelta is the full size.
    rect->sizeDelta = size;
    rect->SetLocalScale({scale, scale, 1});
    const Vector2 pivot = rect->pivot;
    // Steps from the cell's centre to the child's pivot, using the scaled size: a child 100 wide
    // at scale 0.5 with its pivot at the left edge is placed 25 left of the centre.
    rect->anchoredPosition =
        Vector2{centreX - (0.5f - pivot.x) * size.x * scale, centreY - (0.5f - pivot.y) * size.y * scale};
  }
}

Vector2 ShrinkToFitLayoutGroup::PreferredSize() const {
  const RectTransform* band = gameObject()->rectTransform();
  return band ? band->Size() : Vector2{};
}

void ShrinkToFitLayoutGroup::Deserialize(const nlohmann::json& fields) {
  LayoutGroup::Deserialize(fields);
  uijson::Read(fields, "spacing", spacing);
}

}  // namespace engine
