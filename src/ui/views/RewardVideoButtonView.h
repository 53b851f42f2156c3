/*
 * Gives callers the rectangle and button of a single node, which are usable once FindChildren has
 * run on a root.
 */
#pragma once
// Binding of the layout "Common/RewardVideoButton".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Corvane {

class RewardVideoButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/RewardVideoButton";
  static constexpr const char* AssetPath4Component = "UI/Common/RewardVideoButton";

  // The engine:: qualifier keeps the type apart from the field, which has the same name.
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;

  RewardVideoButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
