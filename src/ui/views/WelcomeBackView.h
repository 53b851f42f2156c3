#pragma once
// Bindings of the layout "Common/WelcomeBack": the window and its four
// reward cells.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

// One reward cell ("__IconImage", "__QuantityText"); bound without position reset.
class WelcomeBackRewardCellView : public CodeGenView {
 public:
  engine::Ref<engine::Image> IconImage;
  engine::Ref<LocalizeText> QuantityText;

  WelcomeBackRewardCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

class WelcomeBackView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/WelcomeBack";
  static constexpr const char* AssetPath4Component = "UI/Common/WelcomeBack";
  static constexpr const char* kCellRoot = "Root/MiddleGroup/ContentGroup/RewardGroup/";

  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> xxRewardCell1, xxRewardCell2, xxRewardCell3, xxRewardCell4;
  WelcomeBackRewardCellView xxRewardCell1View, xxRewardCell2View, xxRewardCell3View, xxRewardCell4View;
  engine::Ref<engine::Button> ConfirmButtonButton;
  engine::Ref<LocalizeText> ContentText;

  WelcomeBackView();
  // Binds the window's children and then each cell under its node.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
