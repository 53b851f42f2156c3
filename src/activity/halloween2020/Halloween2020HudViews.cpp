/*
 * Binds the views of four Halloween 2020 layouts. A constructor records which child path fills
 * which references, and FindChildren later resolves those paths under a given root through
 * BindAll. The paths must match the node names in the layouts, and the references are of use only
 * after FindChildren has run.
 */
#include "activity/halloween2020/Halloween2020HudViews.h"

namespace Corvane {

// The empty path stands for the root itself, whose components fill several references at once.
// TimeText lies below StateIcon1, so hiding that icon hides the time too.
Halloween2020WarningTimeView::Halloween2020WarningTimeView() {
  Bind("", RectTransform, Button, Image);
  Bind("__StateIcon1", StateIcon1);
  Bind("__StateIcon1/TimeImage/__TimeText", TimeText);
  Bind("__StateIcon2", StateIcon2);
  Bind("__StateIcon3", StateIcon3);
}
bool Halloween2020WarningTimeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2020WarningTimeTipsView::Halloween2020WarningTimeTipsView() {
  Bind("", RectTransform, Button, Image);
  Bind("HideButton", HideButton);
  Bind("ContentGroup/__Text", Text);
}
bool Halloween2020WarningTimeTipsView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2020GameUIView::Halloween2020GameUIView() {
  Bind("", RectTransform, Animator);
  Bind("__QuantityText", QuantityText);
}
bool Halloween2020GameUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2020MultipleRewardNoticeView::Halloween2020MultipleRewardNoticeView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root/BG/Image/__MultipleText", MultipleText);
  Bind("Root/UI_BOTTOM/ConfirmButton", ConfirmButton);
}
bool Halloween2020MultipleRewardNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
