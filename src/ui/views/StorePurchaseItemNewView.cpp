/*
 * Adds this layout's own nodes to the shared pack bindings through the hook of BindGemPack.
 */
#include "ui/views/StorePurchaseItemNewView.h"

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"

namespace Corvane {

StorePurchaseItemNewView::StorePurchaseItemNewView() {
  Bind("", Animator);
  BindGemPack([this](const std::string&, const void* field) {
    // Gives the order __purchaseIcon, __TimeGroup, its timer text, then __mostAndBest.
    if (field == &__purchaseIcon) {
      Bind("__TimeGroup", __TimeGroup);
      Bind("__TimeGroup/BG/__TimerText", __TimerText);
    } else if (field == &InfoButton) {
      Bind("DiamondDiscount/InfoButton/IconImage", InfoButtonIcon);
    }
  });
}

}  // namespace Corvane
