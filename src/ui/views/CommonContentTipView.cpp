#include "ui/views/CommonContentTipView.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

CommonContentTipView::CommonContentTipView() {
  Bind("", RectTransform);
  Bind("", Canvas);
  Bind("Root/ContentGroup/__Text", TextTransform);
  Bind("Root/ContentGroup/__Text", TextRectTransform);
  Bind("Root/ContentGroup/__Text", TextTextMesh);
}

bool CommonContentTipView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
