/*
 * Registers one button and one text by path in the constructor, and returns BindAll's answer
 * unchanged when a root is bound.
 */
#include "ui/views/StoreBreviaryItemView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

StoreBreviaryItemView::StoreBreviaryItemView() {
  Bind("BreviaryButton", BreviaryButton);
  Bind("__moreText", __moreText);
}

bool StoreBreviaryItemView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  return ok;
}

}  // namespace Corvane
