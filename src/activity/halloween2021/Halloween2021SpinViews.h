#pragma once
// View bindings of the Halloween 2021 pass's spin window and of its tip box:
// one declaration a bound child; a child the layout lacks fails the bind with
// a logged error naming the layout and the path, and its field stays empty.
#include <array>

#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BoundView.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// One prize cell of the wheel: its icon and its amount (no layout of its
// own; bound where it sits, its position kept).
class Halloween2021SpinCellView : public SeasonalLevelRoot<BoundPartView, seasonalroot::Rect> {
 public:
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  Halloween2021SpinCellView();
};

// "Activities/BattlePass/Halloween2021/Halloween2021Spin": the level and
// progress bar, the wheel with its eight prize cells, spin, its grey edition,
// close and the fly targets.
class Halloween2021SpinView : public SeasonalWindowRoot<CodeGenView> {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/BattlePass/Halloween2021/Halloween2021Spin";
  static constexpr const char* AssetPath = "UI/Activities/BattlePass/Halloween2021/Halloween2021Spin";
  static constexpr int kCells = 8;
  engine::Ref<engine::Transform> __MainGroupTransform;
  engine::Ref<engine::RectTransform> __MainGroupRectTransform;
  engine::Ref<engine::Animator> __MainGroupAnimator;
  // Cell n ("CellGroup/**Cell<n>" under the main group) at index n - 1.
  std::array<engine::Ref<engine::Transform>, kCells> xxCellTransform;
  std::array<Halloween2021SpinCellView, kCells> xxCellView;
  engine::Ref<engine::Transform> SpinButtonTransform;
  engine::Ref<engine::Button> SpinButtonButton;
  engine::Ref<engine::Transform> SpinButtonGrayTransform;
  engine::Ref<engine::Button> SpinButtonGrayButton;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> __ProgressTextTransform;
  engine::Ref<engine::RectTransform> __ProgressTextRectTransform;
  engine::Ref<engine::Text> __ProgressTextTextMesh;
  engine::Ref<engine::Transform> __DoubleImageTransform;
  engine::Ref<engine::RectTransform> __DoubleImageRectTransform;
  engine::Ref<engine::Image> __DoubleImageImage;
  engine::Ref<engine::Animator> __DoubleImageAnimator;
  engine::Ref<engine::Transform> __LevelDisableTransform;
  engine::Ref<engine::RectTransform> __LevelDisableRectTransform;
  engine::Ref<engine::Image> __LevelDisableImage;
  engine::Ref<engine::Transform> __LevelTextTransform;
  engine::Ref<engine::RectTransform> __LevelTextRectTransform;
  engine::Ref<engine::Text> __LevelTextTextMesh;
  engine::Ref<engine::Transform> __LevelMaxTransform;
  engine::Ref<engine::RectTransform> __LevelMaxRectTransform;
  engine::Ref<engine::Animator> __LevelMaxAnimation;
  engine::Ref<engine::Transform> __FlyEnergyPointTransform;
  engine::Ref<engine::RectTransform> __FlyEnergyPointRectTransform;
  engine::Ref<engine::Transform> __FlyDiamondPointTransform;
  engine::Ref<engine::RectTransform> __FlyDiamondPointRectTransform;
  engine::Ref<engine::Transform> __FlyItemPointTransform;
  engine::Ref<engine::RectTransform> __FlyItemPointRectTransform;
  Halloween2021SpinView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Activities/Halloween2021/Halloween2021SpinTipBox": the bubble, its box
// (presses inside keep it) and its text.
class Halloween2021SpinTipBoxView
    : public BoundView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021SpinTipBox"> {
 public:
  engine::Ref<engine::Transform> Back;
  engine::Ref<engine::Transform> TextBack;
  engine::Ref<engine::Text> Text;
  Halloween2021SpinTipBoxView();
};

}  // namespace Corvane
