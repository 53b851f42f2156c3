#pragma once
// The upgrade panel of the food and cooker tabs (over the window's
// "__FCStateInfo"): the selected item's name, picture, experience bar, the
// coin, time and slot rows, and the upgrade button. With the experience for
// the next level the button levels the item up; short of it the button opens
// the cooker level-up pop-up. One tap upgrades once: taps that arrive before
// the panel shows the new level are ignored.
#include <memory>

#include "engine/Object.h"
#include "world/restaurant/FoodCookerUpgradePropView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class UpgradeDetailModel;

class FoodCookerUpgradeStateView {
 public:
  static constexpr const char* kLevelUpWindow = "Common/CookerLevelUpAtRestaurantUI";

  explicit FoodCookerUpgradeStateView(engine::Transform* stateInfo);
  ~FoodCookerUpgradeStateView();
  FoodCookerUpgradeStateView(const FoodCookerUpgradeStateView&) = delete;
  FoodCookerUpgradeStateView& operator=(const FoodCookerUpgradeStateView&) = delete;

  std::shared_ptr<UpgradeDetailModel> detailModel;
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> NameText;
  FoodCookerUpgradePropView PropCoin;
  FoodCookerUpgradePropView PropTime;
  FoodCookerUpgradePropView PropTrench;
  engine::Ref<engine::Slider> Slider;
  engine::Ref<engine::Text> ExpText;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::Button> UpgradeButton;
  engine::Ref<engine::Text> UpgradeText;
  bool useExp2LevelUp = false;

  void SetActive(bool active);
  bool IsActive() const;
  void Refresh(std::shared_ptr<UpgradeDetailModel> m);
  void OnClick();

 private:
  int clickListener_ = 0;
  // The item's level when the panel was last refreshed: a tap on a panel that
  // no longer shows the item's level does nothing.
  int shownLevel_ = -1;
};

}  // namespace Corvane
