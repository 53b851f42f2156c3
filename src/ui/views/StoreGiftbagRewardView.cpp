/*
 * Registers the reward cell's image and text by path, to be filled when FindChildren passes a
 * cell's root to BindAll.
 */
#include "ui/views/StoreGiftbagRewardView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

StoreGiftbagRewardView::StoreGiftbagRewardView() {
  Bind("__Image", __Image);
  Bind("__Text", __Text);
}

bool StoreGiftbagRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  return ok;
}

}  // namespace Corvane
