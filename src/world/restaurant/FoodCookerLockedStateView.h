#pragma once
// The locked panel of the food and cooker tabs (over the window's
// "__FCLockedState"): the item's name, its closed pot or box, and the level
// that unlocks it.
#include <memory>

#include "engine/Object.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class UpgradeDetailModel;

class FoodCookerLockedStateView {
 public:
  explicit FoodCookerLockedStateView(engine::Transform* lockedState);

  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Text> DescriptionText;

  void SetActive(bool active);
  bool IsActive() const;
  // An unlock level without a row keeps the previous description.
  void Refresh(const std::shared_ptr<UpgradeDetailModel>& detail);
};

}  // namespace Corvane
