#include "ui/views/LevelTipsNotUpgradeableCellView.h"

#include <string>

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

LevelTipsNotUpgradeableCellView::LevelTipsNotUpgradeableCellView() {
  const std::string o = "OldCookerCell/Cell";
  const std::string n = "NewCookerCell/Cell";
  const std::string g = std::string("/") + kPips;
  Bind("", RectTransform);
  Bind(o, CellTransform);
  Bind(o, CellButton);
  Bind(o + "/__CookerImage", __CookerImageTransform);
  Bind(o + "/__CookerImage", __CookerImageRectTransform);
  Bind(o + "/__CookerImage", __CookerImageImage);
  Bind(o + g + "/__Image", __ImageTransform);
  Bind(o + g + "/__Image", __ImageRectTransform);
  Bind(o + g + "/__Image", __ImageImage);
  Bind(o + g + "/__Image1", __Image1Transform);
  Bind(o + g + "/__Image1", __Image1RectTransform);
  Bind(o + g + "/__Image1", __Image1Image);
  Bind(o + g + "/__Image2", __Image2Transform);
  Bind(o + g + "/__Image2", __Image2RectTransform);
  Bind(o + g + "/__Image2", __Image2Image);
  Bind(o + "/__Slider", __SliderTransform);
  Bind(o + "/__Slider", __SliderRectTransform);
  Bind(o + "/__Slider", __SliderSlider);
  Bind(n, CellTransform1);
  Bind(n, CellButton1);
  Bind(n + "/__CookerImage", __CookerImageTransform1);
  Bind(n + "/__CookerImage", __CookerImageRectTransform1);
  Bind(n + "/__CookerImage", __CookerImageImage1);
  Bind(n + g + "/__Image", __ImageTransform1);
  Bind(n + g + "/__Image", __ImageRectTransform1);
  Bind(n + g + "/__Image", __ImageImage1);
  Bind(n + g + "/__Image1", __Image1Transform1);
  Bind(n + g + "/__Image1", __Image1RectTransform1);
  Bind(n + g + "/__Image1", __Image1Image1);
  Bind(n + g + "/__Image2", __Image2Transform1);
  Bind(n + g + "/__Image2", __Image2RectTransform1);
  Bind(n + g + "/__Image2", __Image2Image1);
}

bool LevelTipsNotUpgradeableCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
