/*
 * Registers one RectTransform binding, which FindChildren resolves from the given root.
 */
#include "ui/views/FlyBoxView.h"

#include "engine/Transform.h"

namespace Corvane {

FlyBoxView::FlyBoxView() {
  Bind("", RectTransform);
}

bool FlyBoxView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
