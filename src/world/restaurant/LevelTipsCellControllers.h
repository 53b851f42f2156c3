#pragma once
// The two cells of the level tips window: a food or cooker that can level up
// now (picture, level pips, full experience bar), and the recommended cooker
// now beside the same cooker after its next level.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/views/LevelTipsCookerCellView.h"
#include "ui/views/LevelTipsNotUpgradeableCellView.h"

namespace Corvane {

class UpgradeShopItemModel;

// What both cells share: their view, bound at Awake or, for a cell made
// while hidden (no Awake yet), when it is given its item.
template <class View>
class LevelTipsCell : public engine::Behaviour {
 public:
  View _view;

  void Awake() override { _view.FindChildren(gameObject()->transform(), true); }

 protected:
  void BindIfHidden() {
    if (!_view.gameObject) Awake();
  }
};

class LevelTipsFoodCookerCellController : public LevelTipsCell<LevelTipsCookerCellView> {
 public:
  std::shared_ptr<UpgradeShopItemModel> _item;

  void Init(std::shared_ptr<UpgradeShopItemModel> item);
  void Refresh();
};

class LevelTipsNotUpgradeableCellController : public LevelTipsCell<LevelTipsNotUpgradeableCellView> {
 public:
  std::shared_ptr<UpgradeShopItemModel> _currentitem;

  void Init(std::shared_ptr<UpgradeShopItemModel> item);
  void Refresh();
};

}  // namespace Corvane
