/*
 * Registers the root, its "Root" child and the icon below that. One path can fill several fields,
 * and FindChildren resolves them against the given root.
 */
#include "ui/views/IdleGuideView.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

IdleGuideView::IdleGuideView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root", RootTransform);
  Bind("Root/__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
}

bool IdleGuideView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
