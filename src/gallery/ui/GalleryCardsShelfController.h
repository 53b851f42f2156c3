#pragma once
// A card shelf: a scroll view of card cells. Repeated cards are dropped (the
// first stays) and the rest sorted by their album order. With a tab toggle it
// shows only while the toggle is on; its cells come from the pool the first
// time it shows and go back to it (or are destroyed in low-capacity mode)
// when the shelf goes.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "gallery/ui/GalleryCardCellController.h"

namespace engine {
class GameObject;
class ScrollRect;
class Toggle;
}  // namespace engine

namespace Corvane {

namespace Config {
class CardConfig;
}

class GalleryCardsShelfController : public engine::Behaviour {
 public:
  static constexpr const char* kCellPath = GalleryCardCellController::kCellPath;
  void Awake() override;
  void OnDestroy() override;

  void Init(std::vector<std::shared_ptr<Config::CardConfig>> cards, engine::Toggle* toggle);
  void ToggleValueChanged();
  // Makes the cells not made yet; the second cell of an achievement shelf
  // starts the guide on its first card.
  void CreateCells();
  // The first cell still showing its new mark, scrolled to the left edge; null when none.
  GalleryCardCellController* Scroll2NewCard();

  const std::vector<std::shared_ptr<Config::CardConfig>>& Cards() const { return configs; }
  const GalleryCardCellController::Cells& Cells() const { return controllers; }

 private:
  GalleryCardCellController::Cells controllers;
  std::vector<std::shared_ptr<Config::CardConfig>> configs;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::GameObject> Content;
};

}  // namespace Corvane
