#pragma once
// The cells of the gallery window's event-album and puzzle tabs belong to the
// event albums, which fill these hooks. Unfilled: the event-album tab stays
// empty and puzzle albums get the plain cell (one warning each).
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class GalleryAlbumCellController;

struct GalleryListCells {
  // Fills the event-album tab's list content, once, the first time it shows.
  std::function<void(engine::Transform* content)> fillActivityTab;
  // Adds the puzzle album cell's controller to a cell object of the puzzle tab.
  std::function<GalleryAlbumCellController*(engine::GameObject* cell)> addPuzzleCell;
  static GalleryListCells& Instance();
};

}  // namespace Corvane
