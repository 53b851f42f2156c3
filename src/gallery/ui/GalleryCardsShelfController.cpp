#include "gallery/ui/GalleryCardsShelfController.h"

#include <string>

#include "config/CardConfig.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/UIRoot.h"

namespace Corvane {

void GalleryCardsShelfController::Init(std::vector<std::shared_ptr<Config::CardConfig>> cards, engine::Toggle* toggle) {
  cards_ = std::move(cards);
  if (!toggle) return;
  engine::Ref<GalleryCardsShelfController> self(this);
  toggle->onValueChanged.Add([self](bool on) {
    if (auto* shelf = self.Get()) shelf->OnToggle(on);
  });
  OnToggle(toggle->IsOn());
}

void GalleryCardsShelfController::OnToggle(bool on) {
  gameObject()->SetActive(on);
  if (on) CreateCells();
}

void GalleryCardsShelfController::CreateCells() {
  if (cells_.size() >= cards_.size()) return;
  if (!engine::Resources::Exists(kCellPath)) {
    engine::WarnSeamUnfilled(kCellPath, "the card shelf shows no cells");
    return;
  }
  engine::GameObject* content = GalleryUi::Child(transform(), "Viewport/Content");
  for (std::size_t i = cells_.size(); i < cards_.size(); ++i) {
    engine::GameObject* go = engine::Resources::InstantiateLayout(kCellPath, content ? content : gameObject());
    if (!go) break;
    UIRoot::LocalizePlainTexts(go);
    go->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    if (cards_[i]) GalleryUi::SetText(go->transform(), "__NameText", GalleryUi::Text(cards_[i]->CardName()));
    cells_.emplace_back(go);
  }
}

}  // namespace Corvane
