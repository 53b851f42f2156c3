#pragma once
// The generated bindings of the decoration scene's own layouts: the scene
// window (the scroll view and the guide's first anchor), a building's bubble,
// card controller, direction arrow and target point, and the tip that a
// building shows over its card controller. A path the layout lacks is logged
// and its field stays empty.
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/Object.h"
#include "ui/BoundView.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class Halloween2021SceneView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021Scene"> {
 public:
  engine::Ref<engine::Transform> ScrollViewTransform;
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  engine::Ref<engine::Transform> ScrollViewScrollRectViewport;
  // The scrolled picture; its "Buildings", "Bubbles" and "BubbleController"
  // children hold the anchors.
  engine::Ref<engine::Transform> ScrollViewScrollRectContent;
  engine::Ref<engine::Transform> __step1Transform;
  engine::Ref<engine::RectTransform> __step1RectTransform;
  engine::Ref<engine::Transform> __Npc1Transform;
  engine::Ref<engine::RectTransform> __Npc1RectTransform;
  Halloween2021SceneView();
};

// The bubble over a building's anchor: its button, background and card icon.
class Halloween2021SceneBuildingBubbleView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021SceneBuildingBubble"> {
 public:
  engine::Ref<engine::Transform> ButtonTransform;
  engine::Ref<engine::Button> ButtonButton;
  engine::Ref<engine::Transform> __BubbleBGTransform;
  engine::Ref<engine::RectTransform> __BubbleBGRectTransform;
  engine::Ref<engine::Image> __BubbleBGImage;
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  Halloween2021SceneBuildingBubbleView();
};

// The card controller in the main window: the card picture and the tips'
// group. `__Particle002` is declared but left unbound (the layout's effect
// node is not driven), so the effect-hiding step finds nothing to hide.
class Halloween2021SceneBuildingBubbleControllerView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021SceneBuildingBubbleController"> {
 public:
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __TipsGroupTransform;
  engine::Ref<engine::RectTransform> __TipsGroupRectTransform;
  engine::Ref<engine::Transform> __Particle002Transform;
  engine::Ref<engine::RectTransform> __Particle002RectTransform;
  Halloween2021SceneBuildingBubbleControllerView();
};

// The direction arrow from the card handle to the target.
using Halloween2021SceneBuildingBubbleDirectView =
    SeasonalLayoutRoot<"Activities/Halloween2021", "Halloween2021SceneBuildingBubbleDirect", BoundView,
                       seasonalroot::Rect>;

// The target point the card is dropped on, with its effect node.
class Halloween2021SceneBuildingBubbleTargetPointView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021SceneBuildingBubbleTargetPoint"> {
 public:
  engine::Ref<engine::Transform> __Particle003Transform;
  engine::Ref<engine::RectTransform> __Particle003RectTransform;
  Halloween2021SceneBuildingBubbleTargetPointView();
};

class Halloween2021SceneBuildingBubbleTipsView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021SceneBuildingBubbleTips"> {
 public:
  engine::Ref<engine::Transform> __TopTextTransform;
  engine::Ref<engine::RectTransform> __TopTextRectTransform;
  engine::Ref<engine::Text> __TopTextTextMesh;
  engine::Ref<engine::Transform> __ValueTextTransform;
  engine::Ref<engine::RectTransform> __ValueTextRectTransform;
  engine::Ref<engine::Text> __ValueTextTextMesh;
  Halloween2021SceneBuildingBubbleTipsView();
};

}  // namespace Corvane
