#pragma once
// The two cells of the level tips window: a food or cooker that can level up
// now (picture, level pips, full experience bar), and the recommended cooker
// now beside the same cooker after its next level.
#include <memory>

#include "engine/Component.h"
#include "ui/views/LevelTipsCookerCellView.h"
#include "ui/views/LevelTipsNotUpgradeableCellView.h"

namespace Corvane {

class UpgradeShopItemModel;

class LevelTipsFoodCookerCellController : public engine::Behaviour {
 public:
  LevelTipsCookerCellView _view;
  std::shared_ptr<UpgradeShopItemModel> _item;

  void Awake() override;
  void Init(std::shared_ptr<UpgradeShopItemModel> item);
  void Refresh();
};

class LevelTipsNotUpgradeableCellController : public engine::Behaviour {
 public:
  LevelTipsNotUpgradeableCellView _view;
  std::shared_ptr<UpgradeShopItemModel> _currentitem;

  void Awake() override;
  void Init(std::shared_ptr<UpgradeShopItemModel> item);
  void Refresh();
};

}  // namespace Corvane
