#pragma once
// Binding of the layout "Common/Moreguest": the root's rectangle, image,
// animation controller and canvas, the close, use, buy and video buttons, the
// ad icon, and the bundle group with its name text and price button.
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class MoreguestView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/Moreguest";
  static constexpr const char* AssetPath4Component = "UI/Common/Moreguest";

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> ButtonOKButton;
  engine::Ref<engine::Button> ButtonBuyButton;
  engine::Ref<engine::Button> BoostButton;
  engine::Ref<engine::Button> VideoButtonButton;
  engine::Ref<engine::Button> VideoBoostButton;
  engine::Ref<engine::Image> ADSIconImage;
  engine::Ref<engine::GameObject> PropsGroup;
  engine::Ref<engine::Text> PropTextTextMesh;
  engine::Ref<engine::Button> PriceButtonButton;
  engine::Ref<engine::Text> PriceTextText;

  // `propsGroup`: the bundle group's path (an event's edition may move it).
  explicit MoreguestView(const std::string& propsGroup = "Moreguest/__PropsGroup");
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
