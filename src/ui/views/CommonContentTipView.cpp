/*
 * Registers the content tip's node paths on construction and resolves them in FindChildren.
 */
#include "ui/views/CommonContentTipView.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

CommonContentTipView::CommonContentTipView() {
  Bind("", RectTransform, Canvas);
  // Three fields view the same text node as different types.
  Bind("Root/ContentGroup/__Text", TextTransform, TextRectTransform, TextTextMesh);
}

bool CommonContentTipView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
