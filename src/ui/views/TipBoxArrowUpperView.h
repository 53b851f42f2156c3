/*
 * Exposes the tip box's components and its Input node, all filled by one FindChildren call on a
 * loaded root.
 */
#pragma once
// Binding of the layout "Common/TipBoxArrowUpper".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Canvas;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class TipBoxArrowUpperView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/TipBoxArrowUpper";
  static constexpr const char* AssetPath4Component = "UI/Common/TipBoxArrowUpper";

  // The four fields from here to Canvas come from one node, through a single Bind call in the
  // constructor.
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  // "Input"
  engine::Ref<engine::Transform> InputTransform;

  TipBoxArrowUpperView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
