/*
 * Declares a view whose two references both come from the layout's root object.
 */
#pragma once
// Binding of the layout "Common/InviteButton".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Corvane {

class InviteButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/InviteButton";
  static constexpr const char* AssetPath4Component = "UI/Common/InviteButton";

  engine::Ref<engine::RectTransform> RectTransform;
  // Inside the class the plain name Button means this field, so the type is written
  // engine::Button.
  engine::Ref<engine::Button> Button;

  InviteButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
