#pragma once
// The upgrade shop's window "Map{id}/UpgradeCooker", which the upgrade-shop
// scene opens: the food and cooker upgrade tabs of the restaurant window for
// the map that scene made current (ClientMgr's upgrade model), with its two
// detail panels, and a close button that goes back to the lobby. Opened with
// one argument, the level id handed to the scene (its items are recommended
// for that level).
#include <memory>

#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Corvane {

class FoodCookerListController;
class FoodCookerLockedStateView;
class FoodCookerUpgradeStateView;

class UpgradeCookerController : public UIWindow {
 public:
  FoodCookerListController* FoodListController = nullptr;  // components on the window
  FoodCookerListController* CookerListController = nullptr;
  engine::Ref<engine::Toggle> FoodUpgradeToggle, CookerUpgradeToggle;
  engine::Ref<engine::Button> closeButton;

  UpgradeCookerController();
  ~UpgradeCookerController() override;
  void PrivateAwake() override;
  // objs[0]: the level id (int).
  void OnOpenWindow(const Args& objs) override;
  // Back to the lobby through the loading scene.
  void OnCloseClick();

 private:
  std::shared_ptr<FoodCookerUpgradeStateView> upgradeView_;
  std::shared_ptr<FoodCookerLockedStateView> lockedView_;
  bool built_ = false;
};

}  // namespace Corvane
