/*
 * Ties the nodes of the reward chain window to the references its view declares, in the
 * constructor, before any layout is at hand. FindChildren then resolves them against a given root
 * through BindAll and returns its result.
 */
#include "plugins/adrewards/views/TVRewardUIView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {
constexpr const char* kScroll = "Root/DisplayGroup/RewardGroup/ScrollView";
constexpr const char* kWatch = "Root/BottomGroup/WatchButton";
// Adds the separating slash itself, so neither part may bring one: Under(kWatch, "__NormalState")
// gives "Root/BottomGroup/WatchButton/__NormalState".
std::string Under(const char* base, const char* rest) { return std::string(base) + "/" + rest; }
}  // namespace

TVRewardUIView::TVRewardUIView() {
  Bind("", RectTransform, Image, Canvas);
  Bind(kScroll, ScrollViewTransform, ScrollViewScrollRect);
  Bind(Under(kScroll, "Viewport"), ScrollViewScrollRectViewport);
  Bind(Under(kScroll, "Viewport/Content"), ScrollViewScrollRectContent);
  Bind(Under(kScroll, "Viewport/Content/ProgressBar"), ProgressBarTransform, ProgressBarSlider);
  Bind(Under(kScroll, "Viewport/Content/TVRewardPropCell"), TVRewardPropCellTransform);
  Bind("Root/TimeGroup/__TimeText", __TimeTextTransform, __TimeTextRectTransform, __TimeTextTextMesh);
  Bind(kWatch, WatchButtonTransform, WatchButtonButton);
  Bind(Under(kWatch, "__NormalState"), __NormalStateTransform, __NormalStateRectTransform);
  // The path has to match the node's name in the layout letter for letter, so its spelling can
  // change only together with the layout.
  Bind(Under(kWatch, "__DisablelState"), __DisablelStateTransform, __DisablelStateRectTransform, __DisablelStateImage);
  Bind("Root/CloseButton", CloseButtonTransform, CloseButtonButton);
}

bool TVRewardUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
