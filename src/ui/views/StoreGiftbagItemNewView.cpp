/*
 * Registers the gift-bag cell's nodes, from the diamond text to the button, and resolves them when
 * FindChildren receives a cell's root.
 */
#include "ui/views/StoreGiftbagItemNewView.h"

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

StoreGiftbagItemNewView::StoreGiftbagItemNewView() {
  Bind("", Button, Animator);
  // Two nodes of this layout are called __Text, so the fields are named for their parents: this
  // one and __ButtonText.
  Bind("goods/reward1/diamond/__Text", DiamondText);
  Bind("goods/__Content", __Content);
  Bind("Icon/__icon", __icon);
  Bind("__TimeGroup", __TimeGroup);
  Bind("__TimeGroup/BG/__TimerText", __TimerText);
  Bind("TitleGroup/__TitleText", __TitleText);
  Bind("__MostBest", __MostBest);
  Bind("__MostBest/MostBest", MostBestImage);
  Bind("__MostBest/__TEXT_most", __TEXT_most);
  Bind("__MostBest/__TEXT_best", __TEXT_best);
  Bind("__Discount", __Discount);
  Bind("__Discount/__DiscountText", __DiscountText);
  // One node supplies both the button and its image.
  Bind("__Button", __Button, __ButtonImage);
  Bind("__Button/__Text", __ButtonText);
  Bind("__Noads", __Noads);
}

bool StoreGiftbagItemNewView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  return ok;
}

}  // namespace Corvane
