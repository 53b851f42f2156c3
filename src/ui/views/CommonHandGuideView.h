#pragma once
// Binding of the layout "Common/CommonHandGuide": a pointing-hand guide nested in
// other windows.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class CommonHandGuideView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/CommonHandGuide";
  static constexpr const char* AssetPath4Component = "UI/Common/CommonHandGuide";

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;

  CommonHandGuideView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
