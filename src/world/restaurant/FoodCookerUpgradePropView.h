#pragma once
// One figure row of the upgrade panel (coin, time or slot count): the value
// now and after the next level on two bars with an arrow between them. How a
// level looks is copied from the row's three template groups
// "UpgradeScheduleGroupExample1" to "3" (slider values and the local
// positions of the arrow and the two texts), read once when the row is built.
#include <array>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class FoodCookerUpgradePropView {
 public:
  struct Example {
    float currentValue = 0;
    float nextValue = 0;
    engine::Vector3 arrowPosition{};
    engine::Vector3 currentTxt{};
    engine::Vector3 nextTxt{};
  };

  explicit FoodCookerUpgradePropView(engine::Transform* row);

  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Slider> UpgradeScheduleCurrent;
  engine::Ref<engine::Slider> UpgradeScheduleNext;
  engine::Ref<engine::Transform> ArrowImage;
  engine::Ref<engine::Text> CurrentText;
  engine::Ref<engine::Text> NextText;
  // Index = the item's level, 0 to 2.
  std::array<Example, 3> levelStates{};

  // Shown exactly when `active`; the figures `from` and `to` at the look of `level`.
  void Refresh(bool active, int level, int from, int to, bool changeIcon);
};

}  // namespace Corvane
