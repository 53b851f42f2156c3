/*
 * Registers a single RectTransform binding and resolves it through FindChildren.
 */
#include "ui/views/BGeffectView.h"

#include "engine/Transform.h"

namespace Corvane {

BGeffectView::BGeffectView() {
  Bind("", RectTransform);
}

bool BGeffectView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
