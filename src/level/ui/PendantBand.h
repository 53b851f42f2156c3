#pragma once
// The events' pendants on a level window (completed, retry): laid side by
// side in one band, each scaled down to its share of the band, so no number
// of them reaches past the band's sides or over the window's other parts.
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Corvane {

class PendantBand {
 public:
  // Lays the shown children of `band` out in one row across it.
  static void Fit(engine::RectTransform* band);
  // Lays `band` out again when a pendant came, went, showed or hid since the
  // last call (the events add their pendants one a frame, some later still).
  void Update(engine::GameObject* band);

 private:
  std::vector<std::pair<const engine::GameObject*, bool>> laidOut_;
};

}  // namespace Corvane
