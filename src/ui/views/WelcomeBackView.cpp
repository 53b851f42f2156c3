/*
 * Binds the welcome-back window in two stages. The window's own paths are resolved first, which
 * yields the four cell nodes; each cell view then binds its icon and quantity text below its own
 * node.
 */
#include "ui/views/WelcomeBackView.h"

#include <string>

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

// These paths start at the cell's node, not the window's root, so one class serves all four cells.
WelcomeBackRewardCellView::WelcomeBackRewardCellView() {
  Bind("__IconImage", IconImage);
  Bind("__QuantityText", QuantityText);
}

bool WelcomeBackRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

WelcomeBackView::WelcomeBackView() {
  Bind("", Image, Canvas);
  Bind("Root/TopGroup/CloseButton", CloseButtonButton);
  Bind(std::string(kCellRoot) + "**RewardCell1", xxRewardCell1);
  Bind(std::string(kCellRoot) + "**RewardCell2", xxRewardCell2);
  Bind(std::string(kCellRoot) + "**RewardCell3", xxRewardCell3);
  Bind(std::string(kCellRoot) + "**RewardCell4", xxRewardCell4);
  Bind("Root/BottomGroup/ConfirmButton", ConfirmButtonButton);
  Bind("Root/MiddleGroup/ContentGroup/ContentText", ContentText);
}

bool WelcomeBackView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // The call stands left of && so that it runs even when ok is already false: one failed cell
  // doesn't leave the later ones unbound.
  ok = xxRewardCell1View.FindChildren(xxRewardCell1.Get(), false) && ok;
  ok = xxRewardCell2View.FindChildren(xxRewardCell2.Get(), false) && ok;
  ok = xxRewardCell3View.FindChildren(xxRewardCell3.Get(), false) && ok;
  ok = xxRewardCell4View.FindChildren(xxRewardCell4.Get(), false) && ok;
  return ok;
}

}  // namespace Corvane
