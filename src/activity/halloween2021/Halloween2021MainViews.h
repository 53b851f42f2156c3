#pragma once
// The generated bindings of the Halloween 2021 decoration scene's main window
// and of its sale button: each names its bound children after the child and
// the component kept; a path the layout lacks is logged and its field stays
// empty.
#include "activity/halloween2021/Halloween2021NoticeViews.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// The sale button inside the main window (bound where it sits, its position
// kept): the time-left button's children, its root not animated.
class Halloween2021SaleButtonView
    : public Halloween2021TimerButtonView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021SaleButton"> {};

class Halloween2021MainUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021MainUI";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021MainUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  // The top bar's energy counter.
  engine::Ref<engine::Transform> __FlyEnergyPointTransform;
  engine::Ref<engine::RectTransform> __FlyEnergyPointRectTransform;
  engine::Ref<engine::Transform> __InfiniteTransform;
  engine::Ref<engine::RectTransform> __InfiniteRectTransform;
  engine::Ref<engine::Image> __InfiniteImage;
  engine::Ref<engine::Transform> PlusButtonTransform;
  engine::Ref<engine::Button> PlusButtonButton;
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  // The top bar's diamond counter.
  engine::Ref<engine::Transform> __FlyDiamondPointTransform;
  engine::Ref<engine::RectTransform> __FlyDiamondPointRectTransform;
  engine::Ref<engine::Transform> PlusButtonTransform_d5af6459;
  engine::Ref<engine::Button> PlusButtonButton_d5af6459;
  engine::Ref<engine::Transform> __QuantityTextTransform_632f92f5;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform_632f92f5;
  engine::Ref<engine::Text> __QuantityTextTextMesh_632f92f5;
  engine::Ref<engine::Transform> TimerTransform;
  engine::Ref<engine::Button> TimerButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> HelpButtonTransform;
  engine::Ref<engine::Button> HelpButtonButton;
  engine::Ref<engine::Transform> Halloween2021SaleButtonTransform;
  Corvane::Halloween2021SaleButtonView Halloween2021SaleButtonView;
  engine::Ref<engine::Transform> BackButtonTransform;
  engine::Ref<engine::Button> BackButtonButton;
  engine::Ref<engine::Transform> StartButtonTransform;
  engine::Ref<engine::Button> StartButtonButton;
  // Guide anchors: step 7 on the start button, step 6 over the scene.
  engine::Ref<engine::Transform> __Step3Transform;
  engine::Ref<engine::RectTransform> __Step3RectTransform;
  engine::Ref<engine::Transform> __Npc3Transform;
  engine::Ref<engine::RectTransform> __Npc3RectTransform;
  engine::Ref<engine::Transform> __FlyOtherRewardPointTransform;
  engine::Ref<engine::RectTransform> __FlyOtherRewardPointRectTransform;
  engine::Ref<engine::Transform> __Step2Transform;
  engine::Ref<engine::RectTransform> __Step2RectTransform;
  engine::Ref<engine::Transform> __Npc2Transform;
  engine::Ref<engine::RectTransform> __Npc2RectTransform;
  // The fly layer's copies of the currency icons (bound, unused by the window).
  engine::Ref<engine::Transform> __FlyEnergyPointTransform_b02b0f64;
  engine::Ref<engine::RectTransform> __FlyEnergyPointRectTransform_b02b0f64;
  engine::Ref<engine::Transform> __FlyDiamondPointTransform_6015f11d;
  engine::Ref<engine::RectTransform> __FlyDiamondPointRectTransform_6015f11d;
  engine::Ref<engine::Transform> __FlyRewardLayerTransform;
  engine::Ref<engine::RectTransform> __FlyRewardLayerRectTransform;
  engine::Ref<engine::Canvas> __FlyRewardLayerCanvas;
  Halloween2021MainUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
