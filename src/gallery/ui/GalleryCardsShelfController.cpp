/*
 * Fills a scrolling shelf with one cell per distinct card, in card order, and puts off making the
 * cells while the shelf's toggle is off. Init prepares the list, and ToggleValueChanged shows or
 * hides the shelf and calls CreateCells. The cells made so far always match the front of the
 * sorted list, index for index, which lets a later pass carry on where the last one ended.
 */
#include "gallery/ui/GalleryCardsShelfController.h"

#include <algorithm>
#include <set>

#include "app/ObjectPoolManager.h"
#include "config/CardConfig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryGuides.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/CommonUtilsLayout.h"

namespace Corvane {

void GalleryCardsShelfController::Awake() {
  _scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  Content = GalleryUi::Child(transform(), "Viewport/Content");
}

void GalleryCardsShelfController::Init(std::vector<std::shared_ptr<Config::CardConfig>> cards, engine::Toggle* t) {
  // Drops null entries and keeps the first card of each ID: IDs 7, 3, null, 7 leave 7 and 3. The
  // sort is not stable, so cards with equal CardOrder may come out in either order.
  configs.clear();
  std::set<int> seen;
  for (auto& card : cards)
    if (card && seen.insert(card->ID()).second) configs.push_back(std::move(card));
  std::sort(configs.begin(), configs.end(),
            [](const auto& a, const auto& b) { return a->CardOrder() < b->CardOrder(); });
  controllers.clear();
  toggle = t;
  if (t) {
    engine::Ref<GalleryCardsShelfController> self(this);
    t->onValueChanged.Add([self](bool) {
      if (auto* shelf = self.Get()) shelf->ToggleValueChanged();
    });
  }
  // Called directly because a toggle that is already on sends no change event; with no toggle this
  // is what fills the shelf.
  ToggleValueChanged();
}

void GalleryCardsShelfController::ToggleValueChanged() {
  if (auto* t = toggle.Get()) {
    gameObject()->SetActive(t->IsOn());
    if (!t->IsOn()) return;
  }
  CreateCells();
}

void GalleryCardsShelfController::CreateCells() {
  engine::GameObject* parent = Content.Get() ? Content.Get() : gameObject();
  bool achievementGuide = false;
  // Starts after the existing cells, so switching the toggle again makes no duplicates. If Create
  // fails at index 3, the loop stops to keep indices aligned, and the next pass resumes at 3.
  for (std::size_t i = controllers.size(); i < configs.size(); ++i) {
    auto* cell = GalleryCardCellController::Create(parent);
    if (!cell) break;
    cell->Init(configs[i], GalleryCardCellController::DisplayType::Gallery, controllers, static_cast<int>(i), true,
               true);
    controllers.emplace_back(cell);
    if (i == 1 && configs[i]->GalleryCardType() == Config::Gallery::GalleryCardType::ACHIEVEMENT)
      achievementGuide = true;
  }
  // Each cell pages through the whole shelf, not the part made before it.
  for (const auto& ref : controllers)
    if (auto* cell = ref.Get()) cell->SetShelf(controllers);
  // Started once the pass is done, so that the guide pages the whole shelf.
  if (achievementGuide) GalleryGuides::Get().StartGuiderAchievementClick1stCard(*this, controllers);
}

// Searches only cells already made, in shelf order. The first new one is returned even when there
// is no scroll view to move; null means none was found.
GalleryCardCellController* GalleryCardsShelfController::Scroll2NewCard() {
  for (auto& ref : controllers) {
    GalleryCardCellController* cell = ref.Get();
    if (!cell || !cell->IsNewCard()) continue;
    auto* view = _scrollRect.Get();
    engine::GameObject* content = Content.Get();
    if (view && content)
      CommonUtils::ScrollToTarget(content->rectTransform(), view, cell->gameObject()->rectTransform(), 0, 0);
    return cell;
  }
  return nullptr;
}

void GalleryCardsShelfController::OnDestroy() {
  // The shutdown flag is tested before the pool's Instance() is touched.
  if (!controllers.empty() && !ObjectPoolManager::gShutdown) {
    if (ObjectPoolManager::Instance().lowCap()) {
      GalleryCardCellController::Clear();
    } else {
      for (auto& ref : controllers)
        if (auto* cell = ref.Get()) ObjectPoolManager::Recycle(cell->gameObject());
    }
  }
  controllers.clear();
}

}  // namespace Corvane
