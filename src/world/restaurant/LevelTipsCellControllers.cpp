/*
 * Two cell components draw themselves from a shared item model. Init binds the view if needed,
 * stores the item and calls Refresh, which writes the sprite, the pips and, in the first cell, the
 * slider. Refresh reads only the stored item, so calling it again picks up a changed level or
 * experience. A cell with no item, or whose item has no static row, logs an error and leaves its
 * view untouched.
 */
#include "world/restaurant/LevelTipsCellControllers.h"

#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "world/restaurant/FoodCookerUi.h"
#include "world/upgrade/UpgradeShopItemModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelTipsFoodCookerCellController, LevelTipsFoodCookerCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelTipsNotUpgradeableCellController, LevelTipsNotUpgradeableCellController);

namespace Corvane {

namespace {

// The pips fill up from the left: level 0 shows one, level 1 two, level 2 or more all three, and a
// negative level hides them all. A pip the layout lacks is skipped.
void ShowPips(engine::Transform* pip0, engine::Transform* pip1, engine::Transform* pip2, int level) {
  if (pip0) FoodCookerUi::SetVisible(pip0->gameObject(), level >= 0);
  if (pip1) FoodCookerUi::SetVisible(pip1->gameObject(), level > 0);
  if (pip2) FoodCookerUi::SetVisible(pip2->gameObject(), level > 1);
}

}  // namespace

void LevelTipsFoodCookerCellController::Init(std::shared_ptr<UpgradeShopItemModel> item) {
  BindIfHidden();
  _item = std::move(item);
  Refresh();
}

void LevelTipsFoodCookerCellController::Refresh() {
  if (!_item || !_item->StaticData) {
    engine::Debug::LogError("[level tips] a cell has no item to show");
    return;
  }
  const auto& row = *_item->StaticData;
  FoodCookerUi::SetSprite(_view.__CookerImageImage.Get(), FoodCookerUi::MapAtlas(_item->Mapid), row.Image());
  ShowPips(_view.__ImageTransform.Get(), _view.__Image1Transform.Get(), _view.__Image2Transform.Get(), _item->Level);
  // Only items with enough experience get a cell, so the need is above 0.
  const int need = row.CookerExp();
  // The casts keep the fraction: 15 of 20 gives 0.75, where integer division would give 0. The
  // ratio is not capped here, so 30 of 20 passes 1.5 to the slider.
  if (_view.SliderSlider)
    _view.SliderSlider->SetValueWithoutNotify(need > 0 ? static_cast<float>(_item->CookerExp) / static_cast<float>(need)
                                                       : 0.f);
}

void LevelTipsNotUpgradeableCellController::Init(std::shared_ptr<UpgradeShopItemModel> item) {
  BindIfHidden();
  _currentitem = std::move(item);
  Refresh();
}

void LevelTipsNotUpgradeableCellController::Refresh() {
  if (!_currentitem || !_currentitem->StaticData) {
    engine::Debug::LogError("[level tips] the recommendation cell has no item to show");
    return;
  }
  const int level = _currentitem->Level;
  const std::string atlas = FoodCookerUi::MapAtlas(_currentitem->Mapid);
  FoodCookerUi::SetSprite(_view.__CookerImageImage.Get(), atlas, _currentitem->StaticData->Image());
  ShowPips(_view.__ImageTransform.Get(), _view.__Image1Transform.Get(), _view.__Image2Transform.Get(), level);
  if (const auto& next = _currentitem->GetNextConfig())
    FoodCookerUi::SetSprite(_view.__CookerImageImage1.Get(), atlas, next->Image());
  // The right-hand pips run one level ahead: an item at level 1 shows two pips on the left and
  // three on the right.
  ShowPips(_view.__ImageTransform1.Get(), _view.__Image1Transform1.Get(), _view.__Image2Transform1.Get(), level + 1);
}

}  // namespace Corvane
