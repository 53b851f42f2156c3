/*
 * Pairs two fields with one node in the constructor, then leaves the lookup under a root to
 * BindAll.
 */
#include "ui/views/RewardVideoButtonView.h"

#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

RewardVideoButtonView::RewardVideoButtonView() {
  Bind("", RectTransform, Button);
}

bool RewardVideoButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
