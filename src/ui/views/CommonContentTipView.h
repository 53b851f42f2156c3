/*
 * Declares the references to a content tip's outer components and its text node, which are filled
 * by FindChildren.
 */
#pragma once
// Binding of the layout "Common/CommonContentTip".
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class CommonContentTipView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/CommonContentTip";
  // Same layout as the window path, with the "UI/" prefix added.
  static constexpr const char* AssetPath4Component = "UI/Common/CommonContentTip";

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Canvas> Canvas;
  // "__Text"
  engine::Ref<engine::Transform> TextTransform;
  engine::Ref<engine::RectTransform> TextRectTransform;
  // Despite the TextMesh ending, the type is LocalizeText, which is why the header includes its
  // definition.
  engine::Ref<Corvane::LocalizeText> TextTextMesh;

  CommonContentTipView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
