#pragma once
// View bindings of the Halloween 2021 pass's spin window and of its tip box:
// one declaration a bound child; a child the layout lacks fails the bind with
// a logged error naming the layout and the path, and its field stays empty.
#include <array>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// "Activities/BattlePass/Halloween2021/Halloween2021Spin": the level and
// progress bar, the wheel with its eight prize cells, spin, its grey edition
// and close.
class Halloween2021SpinView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/BattlePass/Halloween2021/Halloween2021Spin";
  static constexpr const char* AssetPath = "UI/Activities/BattlePass/Halloween2021/Halloween2021Spin";
  static constexpr int kCells = 8;
  engine::Ref<engine::Transform> Root;
  engine::Ref<engine::GameObject> DoubleImage;
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::GameObject> LevelMax;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Slider> ProgressBar;
  engine::Ref<engine::GameObject> MainGroup;
  engine::Ref<engine::Animator> MainGroupAnimator;
  // Cell n at index n - 1.
  std::array<engine::Ref<engine::GameObject>, kCells> Cells;
  std::array<engine::Ref<engine::Image>, kCells> CellIcons;
  std::array<engine::Ref<engine::Text>, kCells> CellQuantities;
  engine::Ref<engine::Button> SpinButton;
  engine::Ref<engine::Button> SpinButtonGray;
  engine::Ref<engine::Button> CloseButton;
  Halloween2021SpinView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Activities/Halloween2021/Halloween2021SpinTipBox": the bubble, its box
// (presses inside keep it) and its text.
class Halloween2021SpinTipBoxView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021SpinTipBox";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021SpinTipBox";
  engine::Ref<engine::Transform> Back;
  engine::Ref<engine::Transform> TextBack;
  engine::Ref<engine::Text> Text;
  Halloween2021SpinTipBoxView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
