/*
 * Binds the RectTransform and Button of the Facebook button through one path.
 */
#include "ui/views/FacebookButtonView.h"

#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

FacebookButtonView::FacebookButtonView() {
  Bind("", RectTransform, Button);
}

bool FacebookButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
