#pragma once
// Bindings of the level tips window's cells. One cooker cell (its button,
// picture and three level pips) is declared once, in LevelTipsCellFields;
// "Common/LevelTipsCookerCell" holds one such cell with its experience bar,
// "Common/LevelTipsNotUpgradeableCell" two (the cooker now and after its
// next level).
#include <string>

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

// The children of one cooker cell.
struct LevelTipsCellFields {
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
};

// A level tips cell layout: binds its root and its cooker cells.
class LevelTipsCellViewBase : public CodeGenView {
 public:
  // The pips' group under a cooker cell.
  static constexpr const char* kCellPips = "LevelGroup/EnabledState/GradeEnabledGroup";

  engine::Ref<engine::RectTransform> RectTransform;

  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 protected:
  LevelTipsCellViewBase();
  // Binds `cell`'s children under the cell at `at`.
  void BindCell(LevelTipsCellFields& cell, const std::string& at);
};

class LevelTipsCookerCellView : public LevelTipsCellViewBase, public LevelTipsCellFields {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/LevelTipsCookerCell";
  static constexpr const char* AssetPath4Component = "UI/Common/LevelTipsCookerCell";
  // The pips' group under the layout.
  static constexpr const char* kPips = "Cell/LevelGroup/EnabledState/GradeEnabledGroup";

  engine::Ref<engine::Transform> SliderTransform;
  engine::Ref<engine::Slider> SliderSlider;

  LevelTipsCookerCellView();
};

}  // namespace Corvane
