/*
 * Binds a reward row's rect, icon and count text, resolving all three when FindChildren is given
 * the row's root.
 */
#include "ui/views/CommonGetRewardItemView.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

CommonGetRewardItemView::CommonGetRewardItemView() {
  Bind("", RectTransform);
  Bind("Image", Image);
  Bind("Text", Text);
}

bool CommonGetRewardItemView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
