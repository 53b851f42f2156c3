/*
 * Records the panel and its two buttons by path when the view is built; FindChildren leaves the
 * lookup under a root to BindAll.
 */
#include "ui/views/RewardNWInfinityEnergyView.h"

#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

RewardNWInfinityEnergyView::RewardNWInfinityEnergyView() {
  Bind("RewardNWInfinityEnergy", Panel);
  Bind("RewardNWInfinityEnergy/Button", OKButton);
  Bind("RewardNWInfinityEnergy/close", CloseButton);
}

bool RewardNWInfinityEnergyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
