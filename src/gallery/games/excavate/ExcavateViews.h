#pragma once
// The view bindings of the dig-site main window, of its four reward cells and
// of a board cell. A child the layout lacks fails the binding with a logged
// error naming the layout and the path. The window binds with its position
// reset, the reward cells (parts of the window) keep theirs.
#include <array>
#include <memory>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// One of the four reward cells above the board (no asset of its own).
class ExcavateMainUIRewardExchangeCellView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::RectTransform> __RewardIconImageRectTransform;
  engine::Ref<engine::Image> __RewardIconImageImage;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  ExcavateMainUIRewardExchangeCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

class ExcavateMainUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateMainUI";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateMainUI";
  static constexpr int kRewardCells = 4;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  std::array<engine::Ref<engine::Transform>, kRewardCells> RewardExchangeCellTransform;
  std::array<ExcavateMainUIRewardExchangeCellView, kRewardCells> RewardExchangeCell;
  engine::Ref<engine::Button> InfotmationButtonButton;
  engine::Ref<engine::Transform> __ContentTransform;
  engine::Ref<engine::RectTransform> __ContentRectTransform;
  engine::Ref<engine::RectTransform> __TextRectTransform;
  engine::Ref<engine::Text> __TextText;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextText;
  engine::Ref<engine::Button> HelpButtonButton;
  engine::Ref<engine::Button> ResetButtonButton;
  engine::Ref<engine::Button> BuyMoreButtonButton;
  engine::Ref<engine::RectTransform> BuyMoreButton__PriceTextRectTransform;
  engine::Ref<engine::Text> BuyMoreButton__PriceTextText;
  engine::Ref<engine::RectTransform> BuyMoreButton__DisabledTextRectTransform;
  engine::Ref<engine::Text> BuyMoreButton__DisabledTextText;
  engine::Ref<engine::Button> MoreButtonButton;
  engine::Ref<engine::RectTransform> MoreButton__PriceTextRectTransform;
  engine::Ref<engine::Text> MoreButton__PriceTextText;
  engine::Ref<engine::RectTransform> MoreButton__DisabledTextRectTransform;
  engine::Ref<engine::Text> MoreButton__DisabledTextText;
  engine::Ref<engine::Button> DisableButtonButton;
  engine::Ref<engine::RectTransform> DisableButton__DisabledTextRectTransform;
  engine::Ref<engine::Text> DisableButton__DisabledTextText;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  engine::Ref<engine::Image> __CloseButtonImage;
  ExcavateMainUIView();
  // Binds the window and then its reward cells; false when anything is missing.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class ExcavateCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateCell";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::RectTransform> __NormalGroupRectTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::RectTransform> __BGButton1RectTransform;
  engine::Ref<engine::Button> __BGButton1Button;
  engine::Ref<engine::Image> __BGButton1Image;
  engine::Ref<engine::RectTransform> __BGButton2RectTransform;
  engine::Ref<engine::Button> __BGButton2Button;
  engine::Ref<engine::Image> __BGButton2Image;
  engine::Ref<engine::RectTransform> __SpecialGroupRectTransform;
  engine::Ref<engine::Transform> vfx_Up_Light_001Transform;
  engine::Ref<engine::RectTransform> __NullGroupRectTransform;
  engine::Ref<engine::RectTransform> __EffectRectTransform;
  ExcavateCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
