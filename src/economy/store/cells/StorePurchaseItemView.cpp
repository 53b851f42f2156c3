/*
 * Adds this cell's extra bindings to the shared gem-pack ones. BindGemPack hands the callback a
 * path and the address of the field bound there, and that address decides which animators and
 * images are bound on the same path.
 */
#include "economy/store/cells/StorePurchaseItemView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

StorePurchaseItemView::StorePurchaseItemView() {
  BindGemPack([this](const std::string& path, const void* field) {
    Bind(path, rects_.emplace_back());
    if (field == &__secondDiscountRoot) {
      Bind(path, __secondDiscountRootAnimator);
    } else if (field == &__buyGetSpinRoot) {
      Bind(path, __buyGetSpinRootAnimator);
    } else if (field == &__buyGetFreeRoot) {
      Bind(path, __buyGetFreeRootAnimator);
    } else if (field == &__buyGetSpinButton) {
      Bind(path, __buyGetSpinButtonImage, __buyGetSpinButtonAnimator);
    } else if (field == &__buyGetFreeButton) {
      Bind(path, __buyGetFreeButtonImage, __buyGetFreeButtonAnimator);
    } else if (field == &__noads) {
      // Hooked onto __noads, which puts this node's rect directly after that one in rects_.
      Bind("__moreText", __moreText);
      Bind("__moreText", rects_.emplace_back());
    }
  });
}

}  // namespace Corvane
