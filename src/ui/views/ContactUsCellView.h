#pragma once
// Binding of the layout "Common/ContactUsCell": one FAQ question button.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class ContactUsCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4Component = "UI/Common/ContactUsCell";

  engine::Ref<engine::Button> Button;  // the cell itself
  engine::Ref<engine::Text> Text;      // "Text"

  ContactUsCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
