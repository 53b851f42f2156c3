#pragma once
// The generated bindings of the decoration scene's own layouts: the scene
// window (the scroll view and the guide's first anchor) and the tip that a
// building shows over its card controller. A path the layout lacks is logged
// and its field stays empty.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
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
