/*
 * Records the box's components and its Input node by path, and fills them when FindChildren passes
 * a root to BindAll.
 */
#include "ui/views/TipBoxArrowUpperView.h"

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

TipBoxArrowUpperView::TipBoxArrowUpperView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("Input", InputTransform);
}

bool TipBoxArrowUpperView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
