/*
 * Pairs paths in the decoration scene's layouts with the fields they fill. Each constructor only
 * registers its pairs, since no layout root exists yet at that point; the fields stay empty until
 * a root is bound. One path can fill several fields, one for the transform and others for
 * components on the same node, so a renamed node needs only its string changed here.
 */
#include "activity/halloween2021/Halloween2021SceneViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

Halloween2021SceneView::Halloween2021SceneView() {
  Bind("ScrollView", ScrollViewTransform, ScrollViewScrollRect);
  Bind("ScrollView/Viewport", ScrollViewScrollRectViewport);
  Bind("ScrollView/Viewport/Content", ScrollViewScrollRectContent);
  // Both guide anchors hang below bubble slot "2", so this prefix ties them to that slot: if the
  // slot moves in the layout, both bindings fail together.
  const std::string step1 = "ScrollView/Viewport/Content/Bubbles/2/__step1";
  Bind(step1, __step1Transform, __step1RectTransform);
  Bind(step1 + "/__Npc1", __Npc1Transform, __Npc1RectTransform);
}

Halloween2021SceneBuildingBubbleView::Halloween2021SceneBuildingBubbleView() {
  Bind("Button", ButtonTransform, ButtonButton);
  Bind("Button/__BubbleBG", __BubbleBGTransform, __BubbleBGRectTransform, __BubbleBGImage);
  Bind("Button/__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
}

Halloween2021SceneBuildingBubbleControllerView::Halloween2021SceneBuildingBubbleControllerView() {
  Bind("Root/TouchGroup/IconButton/__Image", __ImageTransform, __ImageRectTransform, __ImageImage);
  Bind("Root/__TipsGroup", __TipsGroupTransform, __TipsGroupRectTransform);
}

Halloween2021SceneBuildingBubbleTargetPointView::Halloween2021SceneBuildingBubbleTargetPointView() {
  Bind("Root/__Particle003", __Particle003Transform, __Particle003RectTransform);
}

Halloween2021SceneBuildingBubbleTipsView::Halloween2021SceneBuildingBubbleTipsView() {
  Bind("Root/__TopText", __TopTextTransform, __TopTextRectTransform, __TopTextTextMesh);
  Bind("Root/ValueGroup/__ValueText", __ValueTextTransform, __ValueTextRectTransform, __ValueTextTextMesh);
}

}  // namespace Corvane
