/*
 * Ties the fields of the two currency layouts to child paths in the constructors, so that
 * FindChildren only has to resolve what was bound.
 */
#include "activity/halloween2020/Halloween2020CurrencyViews.h"

namespace Corvane {

Halloween2020CurrencyView::Halloween2020CurrencyView() {
  Bind("", RectTransform);
  Bind("", Animator);
  Bind("__QuantityText", QuantityTextTransform);
  // One path is bound twice because the node's transform and its text component are separate
  // fields.
  Bind("__QuantityText", QuantityTextTextMesh);
  Bind("__DoubleGroup", DoubleGroupTransform);
  Bind("__DoubleGroup", DoubleGroupImage);
  Bind("__DoubleGroup/__DoubleText", DoubleTextTransform);
  Bind("__DoubleGroup/__DoubleText", DoubleTextTextMesh);
}

bool Halloween2020CurrencyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2020FlyCurrencyView::Halloween2020FlyCurrencyView() {
  Bind("", RectTransform);
  Bind("", Image);
}

bool Halloween2020FlyCurrencyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
