#pragma once
// The generated bindings of the decoration scene's own layouts: the scene
// window (the scroll view and the guide's first anchor), a building's bubble,
// card controller, direction arrow and target point, and the tip that a
// building shows over its card controller. A path the layout lacks is logged
// and its field stays empty.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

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

class Halloween2021SceneView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021Scene";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021Scene";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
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
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The bubble over a building's anchor: its button, background and card icon.
class Halloween2021SceneBuildingBubbleView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021SceneBuildingBubble";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021SceneBuildingBubble";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> ButtonTransform;
  engine::Ref<engine::Button> ButtonButton;
  engine::Ref<engine::Transform> __BubbleBGTransform;
  engine::Ref<engine::RectTransform> __BubbleBGRectTransform;
  engine::Ref<engine::Image> __BubbleBGImage;
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  Halloween2021SceneBuildingBubbleView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The card controller in the main window: the card picture and the tips'
// group. `__Particle002` is declared but left unbound (the layout's effect
// node is not driven), so the effect-hiding step finds nothing to hide.
class Halloween2021SceneBuildingBubbleControllerView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow =
      "Activities/Halloween2021/Halloween2021SceneBuildingBubbleController";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021SceneBuildingBubbleController";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __TipsGroupTransform;
  engine::Ref<engine::RectTransform> __TipsGroupRectTransform;
  engine::Ref<engine::Transform> __Particle002Transform;
  engine::Ref<engine::RectTransform> __Particle002RectTransform;
  Halloween2021SceneBuildingBubbleControllerView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The direction arrow from the card handle to the target.
class Halloween2021SceneBuildingBubbleDirectView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021SceneBuildingBubbleDirect";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021SceneBuildingBubbleDirect";
  engine::Ref<engine::RectTransform> RectTransform;
  Halloween2021SceneBuildingBubbleDirectView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The target point the card is dropped on, with its effect node.
class Halloween2021SceneBuildingBubbleTargetPointView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow =
      "Activities/Halloween2021/Halloween2021SceneBuildingBubbleTargetPoint";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021SceneBuildingBubbleTargetPoint";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> __Particle003Transform;
  engine::Ref<engine::RectTransform> __Particle003RectTransform;
  Halloween2021SceneBuildingBubbleTargetPointView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Halloween2021SceneBuildingBubbleTipsView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021SceneBuildingBubbleTips";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021SceneBuildingBubbleTips";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> __TopTextTransform;
  engine::Ref<engine::RectTransform> __TopTextRectTransform;
  engine::Ref<engine::Text> __TopTextTextMesh;
  engine::Ref<engine::Transform> __ValueTextTransform;
  engine::Ref<engine::RectTransform> __ValueTextRectTransform;
  engine::Ref<engine::Text> __ValueTextTextMesh;
  Halloween2021SceneBuildingBubbleTipsView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
