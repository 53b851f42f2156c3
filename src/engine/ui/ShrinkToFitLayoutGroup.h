#pragma once
// A layout group for children of any size in a fixed band: it lays its active
// children out in rows of equal cells (one row, or more when that shows the
// smallest child larger), keeps each child's own size and scales it down
// (never up) to its cell, so that no number of children reaches past the
// band's sides. A short last row is centred.
#include <vector>

#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class ShrinkToFitLayoutGroup : public LayoutGroup {
 public:
  float spacing = 10;

  // Rows of equal cells across a band.
  struct Grid {
    int rows = 1, columns = 1;
    float cellWidth = 0, cellHeight = 0;
  };
  // The grid whose smallest child shows largest (fewer rows on a tie).
  static Grid ChooseGrid(Vector2 bandSize, const std::vector<Vector2>& sizes, float spacing);
  // The scale (at most 1, at least 0) that fits `size` into a cell.
  static float ScaleIn(Vector2 size, float cellWidth, float cellHeight);

  void PlaceChildren() override;
  // The band takes what it is given: its own size.
  Vector2 PreferredSize() const override;
  void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
