/*
 * Binds the hand guide's RectTransform and Animator through one shared path, resolved by
 * FindChildren.
 */
#include "ui/views/CommonHandGuideView.h"

#include "engine/Transform.h"
#include "engine/anim/Animator.h"

namespace Corvane {

CommonHandGuideView::CommonHandGuideView() {
  Bind("", RectTransform, Animator);
}

bool CommonHandGuideView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
