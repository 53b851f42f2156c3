/*
 * Holds two sets of cooker-cell fields for one layout, one inherited and one in the member
 * NewCell. The constructor binds both, and the suffixed references let callers reach the second
 * set by flat names without a second copy of the data.
 */
#pragma once
// Binding of the layout "Common/LevelTipsNotUpgradeableCell": the recommended
// cooker now ("OldCookerCell/Cell") and after its next level
// ("NewCookerCell/Cell"), side by side. The second cell's fields carry the
// suffix 1.
#include "engine/Object.h"
#include "ui/views/LevelTipsCookerCellView.h"

namespace engine {
// Button and Image, used further down, are not declared here; they arrive through the includes
// above.
class RectTransform;
class Slider;
class Transform;
}  // namespace engine

namespace Corvane {

// LevelTipsCellFields is a base for the first cell and a member for the second, since a class
// cannot list the same direct base twice.
class LevelTipsNotUpgradeableCellView : public LevelTipsCellViewBase, public LevelTipsCellFields {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/LevelTipsNotUpgradeableCell";
  static constexpr const char* AssetPath4Component = "UI/Common/LevelTipsNotUpgradeableCell";
  static constexpr const char* kPips = kCellPips;

  // "OldCookerCell/Cell": the inherited cell fields and the experience bar.
  engine::Ref<engine::Transform> __SliderTransform;
  engine::Ref<engine::RectTransform> __SliderRectTransform;
  engine::Ref<engine::Slider> __SliderSlider;
  // "NewCookerCell/Cell"
  LevelTipsCellFields NewCell;
  // These references alias the fields of NewCell, so NewCell has to be declared before them:
  // members initialise in declaration order. They also leave the class without a default copy
  // assignment.
  engine::Ref<engine::Transform>& CellTransform1 = NewCell.CellTransform;
  engine::Ref<engine::Button>& CellButton1 = NewCell.CellButton;
  engine::Ref<engine::Transform>& __CookerImageTransform1 = NewCell.__CookerImageTransform;
  engine::Ref<engine::RectTransform>& __CookerImageRectTransform1 = NewCell.__CookerImageRectTransform;
  engine::Ref<engine::Image>& __CookerImageImage1 = NewCell.__CookerImageImage;
  engine::Ref<engine::Transform>& __ImageTransform1 = NewCell.__ImageTransform;
  engine::Ref<engine::RectTransform>& __ImageRectTransform1 = NewCell.__ImageRectTransform;
  engine::Ref<engine::Image>& __ImageImage1 = NewCell.__ImageImage;
  engine::Ref<engine::Transform>& __Image1Transform1 = NewCell.__Image1Transform;
  engine::Ref<engine::RectTransform>& __Image1RectTransform1 = NewCell.__Image1RectTransform;
  engine::Ref<engine::Image>& __Image1Image1 = NewCell.__Image1Image;
  engine::Ref<engine::Transform>& __Image2Transform1 = NewCell.__Image2Transform;
  engine::Ref<engine::RectTransform>& __Image2RectTransform1 = NewCell.__Image2RectTransform;
  engine::Ref<engine::Image>& __Image2Image1 = NewCell.__Image2Image;

  LevelTipsNotUpgradeableCellView();
};

}  // namespace Corvane
