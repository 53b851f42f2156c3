/*
 * Registers the node paths of the two cooker cells and the slider that only the old cell has.
 */
#include "ui/views/LevelTipsNotUpgradeableCellView.h"

#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

LevelTipsNotUpgradeableCellView::LevelTipsNotUpgradeableCellView() {
  BindCell(*this, "OldCookerCell/Cell");
  Bind("OldCookerCell/Cell/__Slider", __SliderTransform, __SliderRectTransform, __SliderSlider);
  BindCell(NewCell, "NewCookerCell/Cell");
}

}  // namespace Corvane
