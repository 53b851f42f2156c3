#pragma once
// Binding of the layout "Common/LevelTipsNotUpgradeableCell": the recommended
// cooker now ("OldCookerCell/Cell") and after its next level
// ("NewCookerCell/Cell"), side by side.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelTipsNotUpgradeableCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/LevelTipsNotUpgradeableCell";
  static constexpr const char* AssetPath4Component = "UI/Common/LevelTipsNotUpgradeableCell";
  static constexpr const char* kPips = "LevelGroup/EnabledState/GradeEnabledGroup";

  engine::Ref<engine::RectTransform> RectTransform;
  // "OldCookerCell/Cell"
  engine::Ref<engine::Transform> CellTransform;
  engine::Ref<engine::Button> CellButton;
  engine::Ref<engine::Transform> __CookerImageTransform;
  engine::Ref<engine::RectTransform> __CookerImageRectTransform;
  engine::Ref<engine::Image> __CookerImageImage;
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __Image1Transform;
  engine::Ref<engine::RectTransform> __Image1RectTransform;
  engine::Ref<engine::Image> __Image1Image;
  engine::Ref<engine::Transform> __Image2Transform;
  engine::Ref<engine::RectTransform> __Image2RectTransform;
  engine::Ref<engine::Image> __Image2Image;
  engine::Ref<engine::Transform> __SliderTransform;
  engine::Ref<engine::RectTransform> __SliderRectTransform;
  engine::Ref<engine::Slider> __SliderSlider;
  // "NewCookerCell/Cell"
  engine::Ref<engine::Transform> CellTransform1;
  engine::Ref<engine::Button> CellButton1;
  engine::Ref<engine::Transform> __CookerImageTransform1;
  engine::Ref<engine::RectTransform> __CookerImageRectTransform1;
  engine::Ref<engine::Image> __CookerImageImage1;
  engine::Ref<engine::Transform> __ImageTransform1;
  engine::Ref<engine::RectTransform> __ImageRectTransform1;
  engine::Ref<engine::Image> __ImageImage1;
  engine::Ref<engine::Transform> __Image1Transform1;
  engine::Ref<engine::RectTransform> __Image1RectTransform1;
  engine::Ref<engine::Image> __Image1Image1;
  engine::Ref<engine::Transform> __Image2Transform1;
  engine::Ref<engine::RectTransform> __Image2RectTransform1;
  engine::Ref<engine::Image> __Image2Image1;

  LevelTipsNotUpgradeableCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
