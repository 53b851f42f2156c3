#pragma once
// The window "Common/LevelTips", offered once per level and face in a run of
// the game when play is pressed on a harder level: the upgradeable face lists
// up to three foods or cookers that can level up now and leads to the
// restaurant window's upgrade tab; the not-upgradeable face shows the cooker
// recommended for the level now and after its next level and leads to a
// level that earns experience for it. Cancel and back reopen the restaurant
// window on the same level. Opened as a Normal window; every way out closes
// it (destroyed) first, and only the first answer counts.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "ui/UIWindow.h"
#include "ui/views/LevelTipsView.h"

namespace engine {
class Transform;
}

namespace CorvaneKit::Asset {
class LayoutAsset;
}

namespace Corvane {

struct EnterRestaurantParm;
class LevelTipsFoodCookerCellController;
class LevelTipsNotUpgradeableCellController;
class UpgradeDetailModel;
class UpgradeShopItemModel;

class LevelTipsController : public UIWindow {
 public:
  static constexpr const char* kPath = LevelTipsView::AssetPath4UIWindow;

  LevelTipsView _view;
  std::shared_ptr<EnterRestaurantParm> _enterParm;
  int32_t _levelId = 0;
  std::shared_ptr<UpgradeDetailModel> _detailModel;
  bool NotUgprageable = false;

  // Levels shown the upgradeable face, and the not-upgradeable face with a
  // cell, in this run (not saved).
  static std::vector<int32_t>& OpenedLevels();
  static std::vector<int32_t>& OpenedNotUpgradesLevels();

  // Whether the tips are due before playing level `id`.
  static bool CanOpenLevelTips(int32_t id, int32_t levelDifficulty, bool useBoost);
  // Opens the window as a Normal window and fills it; null when it cannot open.
  static LevelTipsController* OpenLevelTips(int32_t levelId, std::shared_ptr<EnterRestaurantParm> parm);
  // The order of the upgradeable face's candidates for level `levelId`:
  // items recommended for other levels first, the higher recommend level
  // first, then the higher priority; items recommended for this very level
  // last. A strict weak order (ties keep their list order).
  static bool ListsBefore(const UpgradeShopItemModel& a, const UpgradeShopItemModel& b, int32_t levelId);

  void PrivateAwake() override;
  void Init(int32_t levelId, std::shared_ptr<EnterRestaurantParm> parm);
  void Refresh();
  void OnClose();
  void OnConfirm();
  LevelTipsFoodCookerCellController* CreateFoodCookerCell(engine::Transform* parent,
                                                          std::shared_ptr<UpgradeShopItemModel> item);
  LevelTipsNotUpgradeableCellController* CreateFoodCookerNotUpgradeableCell(engine::Transform* parent,
                                                                            std::shared_ptr<UpgradeShopItemModel> item);

 private:
  // Takes the one way out of this opening; false when it was taken.
  bool Leave();
  void ClearCells();

  std::shared_ptr<CorvaneKit::Asset::LayoutAsset> cookerCellResource_;
  std::shared_ptr<CorvaneKit::Asset::LayoutAsset> notUpgradeableCellResource_;
  std::vector<engine::Ref<engine::GameObject>> cells_;
  bool left_ = false;
};

}  // namespace Corvane
