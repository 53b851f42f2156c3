/*
 * Binds level tips cells in layers. The base constructor runs first and registers the layout root,
 * then a derived constructor adds its cells through BindCell; FindChildren is shared and resolves
 * them together.
 */
#include "ui/views/LevelTipsCookerCellView.h"

#include <string>

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

LevelTipsCellViewBase::LevelTipsCellViewBase() { Bind("", RectTransform); }

// The fields are filled only later, so `cell` must still exist when FindChildren runs. The first
// pip's name has no number: __Image, __Image1, __Image2.
void LevelTipsCellViewBase::BindCell(LevelTipsCellFields& cell, const std::string& at) {
  Bind(at, cell.CellTransform, cell.CellButton);
  const std::string image = at + "/__CookerImage";
  Bind(image, cell.__CookerImageTransform, cell.__CookerImageRectTransform, cell.__CookerImageImage);
  const std::string g = at + "/" + kCellPips;
  Bind(g + "/__Image", cell.__ImageTransform, cell.__ImageRectTransform, cell.__ImageImage);
  Bind(g + "/__Image1", cell.__Image1Transform, cell.__Image1RectTransform, cell.__Image1Image);
  Bind(g + "/__Image2", cell.__Image2Transform, cell.__Image2RectTransform, cell.__Image2Image);
}

bool LevelTipsCellViewBase::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LevelTipsCookerCellView::LevelTipsCookerCellView() {
  // The view inherits LevelTipsCellFields, so *this serves as the cell and its own members are
  // bound.
  BindCell(*this, "Cell");
  Bind("Cell/Slider", SliderTransform, SliderSlider);
}

}  // namespace Corvane
