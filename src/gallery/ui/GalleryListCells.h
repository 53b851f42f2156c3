#pragma once
// The cells of the gallery window's event-album and puzzle tabs belong to the
// event albums, which fill these hooks. Unfilled: the event-album tab stays
// empty and puzzle albums get the plain cell (one warning each).
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

namespace Config {
class RewardConfig;
}
class GalleryAlbumCellController;

// One cell of the event-album tab: its object, its album's puzzle type (the
// event-cell guide asks for it) and the cell's tap.
struct GalleryEventAlbumCell {
  engine::GameObject* cell = nullptr;
  int albumType = -1;
  std::function<void()> onClick;
};

struct GalleryListCells {
  // Fills the event-album tab's list content, once, the first time it shows:
  // one cell per event album, in the albums' order.
  std::function<std::vector<GalleryEventAlbumCell>(engine::Transform* content)> fillActivityTab;
  // Adds the puzzle album cell's controller to a cell object of the puzzle tab.
  std::function<GalleryAlbumCellController*(engine::GameObject* cell)> addPuzzleCell;
  // The puzzle albums' own windows: an album by its reward row, and the puzzle help page.
  std::function<void(const std::shared_ptr<Config::RewardConfig>& row)> openPuzzleAlbum;
  std::function<void()> openPuzzleHelp;
  static GalleryListCells& Instance();
};

}  // namespace Corvane
