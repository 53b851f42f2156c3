#pragma once
// Binding of the layout "GallerySameConnection/FlyBox": the flying box of the
// link-tiles mini-game.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class FlyBoxView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/FlyBox";
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/FlyBox";

  engine::Ref<engine::RectTransform> RectTransform;

  FlyBoxView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
