/*
 * Registers the texts and icon of one cell with paths relative to the cell, which lets the same
 * class serve all four cells of the tip window.
 */
#include "ui/views/PropTipIconImageGroupView.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

PropTipIconImageGroupView::PropTipIconImageGroupView() {
  Bind("", RectTransform);
  // The spelling __TtileText belongs to the path, and it also keeps this text distinct from
  // __TitleText in the lock group.
  Bind("__TtileText", TtileTextTransform, TtileTextRectTransform, TtileTextTextMesh);
  Bind("__IconImage", IconImageTransform, IconImageRectTransform, IconImageImage);
  Bind("__QuantityText", QuantityTextTransform, QuantityTextRectTransform, QuantityTextTextMesh);
  Bind("__LockTextGroup", LockTextGroupTransform, LockTextGroupRectTransform);
  const std::string title = "__LockTextGroup/__TitleText";
  Bind(title, TitleTextTransform, TitleTextRectTransform, TitleTextTextMesh);
  const std::string level = "__LockTextGroup/__LockLevelText";
  Bind(level, LockLevelTextTransform, LockLevelTextRectTransform, LockLevelTextTextMesh);
}

bool PropTipIconImageGroupView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
