/*
 * Binds a question cell's button and its label, which FindChildren resolves for each cell it is
 * given.
 */
#include "ui/views/ContactUsCellView.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

ContactUsCellView::ContactUsCellView() {
  Bind("", Button);
  Bind("Text", Text);
}

bool ContactUsCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
