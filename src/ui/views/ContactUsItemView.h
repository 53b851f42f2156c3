#pragma once
// Binding of the layout "Common/ContactUsItem": support's chat bubble.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class ContactUsItemView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4Component = "UI/Common/ContactUsItem";

  engine::Ref<engine::Image> Image;                 // "Image"
  engine::Ref<engine::Text> Text;                   // "Image/Text" (link-aware)
  engine::Ref<engine::Text> Time;                   // "Image/Time"
  engine::Ref<engine::GameObject> AutomaticGroup;  // "Image/AutomaticGroup": the question buttons

  ContactUsItemView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
