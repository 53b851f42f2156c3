/*
 * Registers both fields against the layout root, path "", so no named child is needed.
 */
#include "ui/views/InviteButtonView.h"

#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

InviteButtonView::InviteButtonView() {
  Bind("", RectTransform, Button);
}

bool InviteButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
