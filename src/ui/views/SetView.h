/*
 * Exposes the settings window's components to the code that drives it. The constructor ties the
 * fields to paths, and FindChildren fills them from a root, so they are of use only after that
 * call.
 */
#pragma once
// Binding of the settings window "Common/Set".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class SetView : public CodeGenView {
 public:
  // Both constants name the same layout and differ only in the "UI/" prefix, so change them
  // together.
  static constexpr const char* AssetPath4UIWindow = "Common/Set";
  static constexpr const char* AssetPath4Component = "UI/Common/Set";

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // "Set/bt/close"
  engine::Ref<engine::Transform> closeTransform;
  engine::Ref<engine::Button> closeButton;
  // "Set/ButtonObject/ButtonMusic"
  engine::Ref<engine::Transform> ButtonMusicTransform;
  // Child fields join the node's name and the component's type, so the button of the node
  // ButtonMusic is ButtonMusicButton.
  engine::Ref<engine::Button> ButtonMusicButton;
  // "Set/ButtonObject/ButtonSound"
  engine::Ref<engine::Transform> ButtonSoundTransform;
  engine::Ref<engine::Button> ButtonSoundButton;
  // "Set/ButtonObject/ButtonMultilingual"
  engine::Ref<engine::Transform> ButtonMultilingualTransform;
  engine::Ref<engine::Button> ButtonMultilingualButton;
  // "Set/AppleButton"
  engine::Ref<engine::Transform> AppleButtonTransform;
  engine::Ref<engine::Button> AppleButtonButton;
  // "Set/FBButton"
  engine::Ref<engine::Transform> FBButtonTransform;
  engine::Ref<engine::Button> FBButtonButton;
  // "Set/ContactButton"
  engine::Ref<engine::Transform> ContactButtonTransform;
  engine::Ref<engine::Button> ContactButtonButton;

  SetView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
