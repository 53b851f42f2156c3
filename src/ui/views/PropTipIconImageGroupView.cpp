#include "ui/views/PropTipIconImageGroupView.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

PropTipIconImageGroupView::PropTipIconImageGroupView() {
  Bind("", RectTransform);
  Bind("__TtileText", TtileTextTransform);
  Bind("__TtileText", TtileTextRectTransform);
  Bind("__TtileText", TtileTextTextMesh);
  Bind("__IconImage", IconImageTransform);
  Bind("__IconImage", IconImageRectTransform);
  Bind("__IconImage", IconImageImage);
  Bind("__QuantityText", QuantityTextTransform);
  Bind("__QuantityText", QuantityTextRectTransform);
  Bind("__QuantityText", QuantityTextTextMesh);
  Bind("__LockTextGroup", LockTextGroupTransform);
  Bind("__LockTextGroup", LockTextGroupRectTransform);
  const std::string title = "__LockTextGroup/__TitleText";
  Bind(title, TitleTextTransform);
  Bind(title, TitleTextRectTransform);
  Bind(title, TitleTextTextMesh);
  const std::string level = "__LockTextGroup/__LockLevelText";
  Bind(level, LockLevelTextTransform);
  Bind(level, LockLevelTextRectTransform);
  Bind(level, LockLevelTextTextMesh);
}

bool PropTipIconImageGroupView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
