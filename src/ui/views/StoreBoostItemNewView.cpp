/*
 * Maps the boost cell's nodes to fields in the constructor; FindChildren then resolves that map
 * against one cell's root.
 */
#include "ui/views/StoreBoostItemNewView.h"

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

StoreBoostItemNewView::StoreBoostItemNewView() {
  Bind("", Button, Animator);
  Bind("__Name", __Name);
  Bind("Button", BuyButton);
  // The path must match the layout's node name letter for letter, so renaming the field leaves
  // this string alone.
  Bind("Button/__BurronTextPrice", __BurronTextPrice);
  Bind("ButtonFree", ButtonFree);
  Bind("ButtonUnlock", ButtonUnlock);
  Bind("icon/__icon", __icon);
  Bind("__YouHave_Number", __YouHave_Number);
  Bind("__YouHave_Number/__YouHave", __YouHave);
  Bind("__YouHave_Number/__Number", __Number);
  Bind("Button2", Button2);
}

bool StoreBoostItemNewView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  return ok;
}

}  // namespace Corvane
