#pragma once
// Binding of the layout "Common/IdleGuide": the idle hint's hand.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class IdleGuideView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/IdleGuide";
  static constexpr const char* AssetPath4Component = "UI/Common/IdleGuide";

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> RootTransform;  // "Root": the bobbing group
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;

  IdleGuideView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
