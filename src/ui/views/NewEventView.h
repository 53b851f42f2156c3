#pragma once
// Binding of the layout "Common/NewEvent".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class NewEventView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/NewEvent";

  // "NewEvent": the panel that tweens in and out.
  engine::Ref<engine::GameObject> NewEvent;
  engine::Ref<engine::Text> Text1;
  engine::Ref<engine::Text> Text2;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> AgreeButton;
  engine::Ref<engine::Image> Image3;

  NewEventView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
