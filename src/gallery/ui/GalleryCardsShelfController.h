#pragma once
// A card shelf: a scroll view of card cells that follows a tab toggle. It is
// shown only while the toggle is on; its cells are made the first time the
// toggle is on and afterwards only shown and hidden with the shelf.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Corvane {

namespace Config {
class CardConfig;
}

class GalleryCardsShelfController : public engine::Behaviour {
 public:
  static constexpr const char* kCellPath = "UI/Gallery/GalleryCardCell";
  void Init(std::vector<std::shared_ptr<Config::CardConfig>> cards, engine::Toggle* toggle);
  const std::vector<std::shared_ptr<Config::CardConfig>>& Cards() const { return cards_; }
  const std::vector<engine::Ref<engine::GameObject>>& Cells() const { return cells_; }

 private:
  void OnToggle(bool on);
  void CreateCells();

  std::vector<std::shared_ptr<Config::CardConfig>> cards_;
  std::vector<engine::Ref<engine::GameObject>> cells_;
};

}  // namespace Corvane
