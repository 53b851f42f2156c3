#pragma once
// Binding of the layout "Common/LevelTipsCookerCell": one food or cooker that
// can level up now, with its picture, three level pips and experience bar.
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

class LevelTipsCookerCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/LevelTipsCookerCell";
  static constexpr const char* AssetPath4Component = "UI/Common/LevelTipsCookerCell";
  // The pips' group under the cell.
  static constexpr const char* kPips = "Cell/LevelGroup/EnabledState/GradeEnabledGroup";

  engine::Ref<engine::RectTransform> RectTransform;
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
  engine::Ref<engine::Transform> SliderTransform;
  engine::Ref<engine::Slider> SliderSlider;

  LevelTipsCookerCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
