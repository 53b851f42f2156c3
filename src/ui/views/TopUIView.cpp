/*
 * Ties the top bar's widget references to node paths in the constructor; FindChildren then
 * resolves them all against a given root.
 */
#include "ui/views/TopUIView.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

TopUIView::TopUIView() {
  Bind("TopUILayout/TopEnergyUI/TopEnergyBT", TopEnergyBTButton);
  // One path serves two references: both components sit on the same node.
  Bind("TopUILayout/TopEnergyUI/__EnergyText", __EnergyTextRectTransform, __EnergyTextText);
  Bind("TopUILayout/TopCoinUI", TopCoinUIButton);
  Bind("TopUILayout/TopCoinUI/TopCoinBT", TopCoinBTButton);
  Bind("TopUILayout/TopDiamondsUI/TopDiamondsBT", TopDiamondsBTButton);
}

bool TopUIView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
