/*
 * Binds the tip window in two stages: first its own title and the four cell nodes, then each found
 * cell through its own view, with that node as root. The order matters because the second stage
 * starts from Transforms that the first one fills.
 */
#include "ui/views/PropTipView.h"

#include <array>
#include <utility>

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/Object.h"

namespace Corvane {

namespace {
constexpr const char* kGroup = "Image/RewardIconGroup/";
}

PropTipView::PropTipView() {
  Bind("", RectTransform, Image, Canvas);
  const std::string title = std::string(kGroup) + "__TtileText";
  Bind(title, TtileTextTransform, TtileTextRectTransform, TtileTextTextMesh);
  Bind(std::string(kGroup) + "**IconImageGroup1", xxIconImageGroup1Transform);
  Bind(std::string(kGroup) + "**IconImageGroup2", xxIconImageGroup2Transform);
  Bind(std::string(kGroup) + "**IconImageGroup3", xxIconImageGroup3Transform);
  Bind(std::string(kGroup) + "**IconImageGroup4", xxIconImageGroup4Transform);
}

bool PropTipView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  const std::array<std::pair<engine::Ref<engine::Transform>*, PropTipIconImageGroupView*>, 4> cells{{
      {&xxIconImageGroup1Transform, &xxIconImageGroup1View},
      {&xxIconImageGroup2Transform, &xxIconImageGroup2View},
      {&xxIconImageGroup3Transform, &xxIconImageGroup3View},
      {&xxIconImageGroup4Transform, &xxIconImageGroup4View},
  }};
  // A missing cell leaves its view unbound (every field empty), already logged above.
  for (const auto& [cellTransform, view] : cells) {
    // FindChildren stands left of && so that a cell is still bound after an earlier failure has
    // made ok false.
    if (*cellTransform) ok = view->FindChildren(cellTransform->Get(), false) && ok;
  }
  return ok;
}

std::vector<std::string> PropTipView::MissingCellPaths() const {
  std::vector<std::string> missing;
  int index = 1;
  for (const PropTipIconImageGroupView* view :
       {&xxIconImageGroup1View, &xxIconImageGroup2View, &xxIconImageGroup3View, &xxIconImageGroup4View}) {
    const std::string cell = std::string(kGroup) + "**IconImageGroup" + std::to_string(index++) + "/";
    for (const std::string& path : view->MissingPaths()) missing.push_back(cell + path);
  }
  return missing;
}

}  // namespace Corvane
