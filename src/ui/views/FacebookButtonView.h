/*
 * Declares the two references for the Facebook button, valid once FindChildren has resolved them.
 */
#pragma once
// Binding of the layout "Common/FacebookButton".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Corvane {

class FacebookButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/FacebookButton";
  // The window path with "UI/" added in front.
  static constexpr const char* AssetPath4Component = "UI/Common/FacebookButton";

  engine::Ref<engine::RectTransform> RectTransform;
  // The field shares its type's name, hence the engine:: qualifier.
  engine::Ref<engine::Button> Button;

  FacebookButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
