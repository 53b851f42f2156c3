#include "ui/views/IdleGuideView.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

IdleGuideView::IdleGuideView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root", RootTransform);
  Bind("Root/__IconImage", __IconImageTransform);
  Bind("Root/__IconImage", __IconImageRectTransform);
  Bind("Root/__IconImage", __IconImageImage);
}

bool IdleGuideView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
