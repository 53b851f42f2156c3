/*
 * Binds one menu button; the store window keeps two of these views and passes each the transform
 * of its own button as root.
 */
#include "ui/views/StoreUINewmenuButtonView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

StoreUINewmenuButtonView::StoreUINewmenuButtonView() {
  Bind("", RectTransform, Button, Image);
  Bind("__Text1", __Text1);
  Bind("__Text2", __Text2);
}

bool StoreUINewmenuButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  return ok;
}

}  // namespace Corvane
