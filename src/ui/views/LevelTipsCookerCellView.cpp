#include "ui/views/LevelTipsCookerCellView.h"

#include <string>

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

LevelTipsCookerCellView::LevelTipsCookerCellView() {
  const std::string g = kPips;
  Bind("", RectTransform);
  Bind("Cell", CellTransform);
  Bind("Cell", CellButton);
  Bind("Cell/__CookerImage", __CookerImageTransform);
  Bind("Cell/__CookerImage", __CookerImageRectTransform);
  Bind("Cell/__CookerImage", __CookerImageImage);
  Bind(g + "/__Image", __ImageTransform);
  Bind(g + "/__Image", __ImageRectTransform);
  Bind(g + "/__Image", __ImageImage);
  Bind(g + "/__Image1", __Image1Transform);
  Bind(g + "/__Image1", __Image1RectTransform);
  Bind(g + "/__Image1", __Image1Image);
  Bind(g + "/__Image2", __Image2Transform);
  Bind(g + "/__Image2", __Image2RectTransform);
  Bind(g + "/__Image2", __Image2Image);
  Bind("Cell/Slider", SliderTransform);
  Bind("Cell/Slider", SliderSlider);
}

bool LevelTipsCookerCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
