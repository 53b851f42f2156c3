/*
 * Gives the window's controller typed access to the scroll view, progress slider, time text and
 * buttons without searching the layout itself. The view holds references and no behaviour:
 * constructing it registers the paths, and FindChildren must then be given the window's root
 * before the references are used.
 */
#pragma once
// Bindings of the lobby's video reward chain window "TVReward/TVRewardUI".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class TVRewardUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "TVReward/TVRewardUI";
  static constexpr const char* AssetPath4Component = "UI/TVReward/TVRewardUI";

  engine::Ref<engine::RectTransform> RectTransform;  // ""
  engine::Ref<engine::Image> Image;                  // ""
  engine::Ref<engine::Canvas> Canvas;                // ""
  engine::Ref<engine::Transform> ScrollViewTransform;  // "Root/DisplayGroup/RewardGroup/ScrollView"
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  // Viewport and content are bound by their own paths, not read from the ScrollRect, and as plain
  // Transforms. Code that needs another component of these nodes has to get it from there.
  engine::Ref<engine::Transform> ScrollViewScrollRectViewport;  // ".../ScrollView/Viewport"
  engine::Ref<engine::Transform> ScrollViewScrollRectContent;   // ".../ScrollView/Viewport/Content"
  // The slider lies inside the scrolled content, so it moves along with the cells.
  engine::Ref<engine::Transform> ProgressBarTransform;          // ".../Content/ProgressBar"
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> TVRewardPropCellTransform;  // ".../Content/TVRewardPropCell"
  engine::Ref<engine::Transform> __TimeTextTransform;        // "Root/TimeGroup/__TimeText"
  engine::Ref<engine::RectTransform> __TimeTextRectTransform;
  engine::Ref<LocalizeText> __TimeTextTextMesh;
  engine::Ref<engine::Transform> WatchButtonTransform;  // "Root/BottomGroup/WatchButton"
  engine::Ref<engine::Button> WatchButtonButton;
  // The two state nodes are children of the watch button, separate from the Button component on
  // their parent: switching between them alone does not change that component.
  engine::Ref<engine::Transform> __NormalStateTransform;  // ".../WatchButton/__NormalState"
  engine::Ref<engine::RectTransform> __NormalStateRectTransform;
  engine::Ref<engine::Transform> __DisablelStateTransform;  // ".../WatchButton/__DisablelState"
  engine::Ref<engine::RectTransform> __DisablelStateRectTransform;
  engine::Ref<engine::Image> __DisablelStateImage;
  engine::Ref<engine::Transform> CloseButtonTransform;  // "Root/CloseButton"
  engine::Ref<engine::Button> CloseButtonButton;

  TVRewardUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
