/*
 * Pairs the layout root, path "", with RectTransform at construction; FindChildren then resolves
 * it.
 */
#include "ui/views/FlyTrailView.h"

#include "engine/Transform.h"

namespace Corvane {

FlyTrailView::FlyTrailView() {
  Bind("", RectTransform);
}

bool FlyTrailView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
