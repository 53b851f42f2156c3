#pragma once
// The events' pendants on a level window (completed, retry): laid out in a
// band in one row, or in more rows when that lets the smallest of them show
// larger, each scaled down (never up) to its cell, so no number of them
// reaches past the band's sides or over the window's other parts.
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Corvane {

class PendantBand {
 public:
  // Lays the shown children of `band` out across it.
  static void Fit(engine::RectTransform* band);

  // The band's cells for pendants of `sizes`: `rows` rows of `columns` cells.
  struct Grid {
    int rows = 1, columns = 1;
    float cellWidth = 0, cellHeight = 0;
  };
  static Grid ChooseGrid(engine::Vector2 bandSize, const std::vector<engine::Vector2>& sizes);
  // The scale (at most 1) that fits `size` into a cell.
  static float ScaleIn(engine::Vector2 size, float cellWidth, float cellHeight);
  static constexpr float kSpacing = 10;
  // Lays `band` out again when a pendant came, went, showed or hid since the
  // last call (the events add their pendants one a frame, some later still).
  void Update(engine::GameObject* band);

 private:
  std::vector<std::pair<const engine::GameObject*, bool>> laidOut_;
};

}  // namespace Corvane
