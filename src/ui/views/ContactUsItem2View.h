#pragma once
// Binding of the layout "Common/ContactUsItem2": the player's chat bubble.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class ContactUsItem2View : public CodeGenView {
 public:
  static constexpr const char* AssetPath4Component = "UI/Common/ContactUsItem2";

  engine::Ref<engine::Image> Image;      // "Image"
  engine::Ref<engine::Text> Text;        // "Image/Text"
  engine::Ref<engine::Text> Time;        // "Image/Text/Time"

  ContactUsItem2View();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
