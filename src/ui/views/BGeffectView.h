#pragma once
// Binding of the layout "Effect/BGeffect", nested as "BGeffect" in event and offer
// buttons and reward cells.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class BGeffectView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Effect/BGeffect";
  static constexpr const char* AssetPath4Component = "UI/Effect/BGeffect";

  engine::Ref<engine::RectTransform> RectTransform;

  BGeffectView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
