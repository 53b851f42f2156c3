/*
 * Names the child paths for the two gift views; FindChildren then resolves them against a given
 * root.
 */
#include "gallery/games/link/GiftViews.h"

namespace Corvane {

GiftTipsView::GiftTipsView() {
  Bind("", RectTransform);
  Bind("BGImage/__NumText", __NumTextRectTransform);
}

bool GiftTipsView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

GiftCell5View::GiftCell5View() {
  Bind("", RectTransform, Button, Image, Animator);
  Bind("GiftTips", GiftTipsTransform);
}

bool GiftCell5View::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // The tip's FindChildren stands before ok in the expression, so it runs even when the cell's own
  // binding failed.
  if (engine::Transform* tips = GiftTipsTransform.Get()) ok = GiftTips.FindChildren(tips, false) && ok;
  return ok;
}

}  // namespace Corvane
