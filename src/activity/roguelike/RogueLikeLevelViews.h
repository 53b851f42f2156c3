#pragma once
// Bindings of the rogue-like level's own layouts: the HUD (FOLDER/RogueLikeGameUI
// and its _IPAD variant share one) and the cells of the pause window's buff list.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class RogueLikeGameUIView : public CodeGenView {
 public:
  RogueLikeGameUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  // "TopGameUI/Image/Time": the level-time icon.
  engine::Ref<engine::Button> TimeButton;
  // "TopGameUI/Image/Slider": the single-target bar.
  engine::Ref<engine::Slider> SliderSlider;
  engine::Ref<engine::Button> TargetButtonButton;
  // "TopGameUI/Image/SliderDoubleGroup/SliderOne" and ".../SliderTwo".
  engine::Ref<engine::Slider> SliderOneSlider;
  engine::Ref<engine::Button> TargetButtonButton1;
  engine::Ref<engine::RectTransform> __MainGroupRectTransform1;
  engine::Ref<engine::Image> __YellowProgressImageImage1;
  engine::Ref<engine::Slider> SliderTwoSlider;
  engine::Ref<engine::Button> TargetButtonButton2;
  engine::Ref<engine::RectTransform> __MainGroupRectTransform2;
  engine::Ref<engine::Image> __YellowProgressImageImage2;
  // "TopGameUI/Image/Limit": the fail kind and the shield counter.
  engine::Ref<engine::Button> LimitButton;
  engine::Ref<engine::RectTransform> MaskTransform;
  engine::Ref<engine::Image> MaskImage;
  engine::Ref<engine::Text> NumTextTextMesh;
  // "TopGameUI/Image/Combo": the combo bar.
  engine::Ref<engine::Slider> ComboSlider_1Slider;
  engine::Ref<engine::Slider> ComboSlider_2Slider;
  engine::Ref<engine::Slider> ComboSlider_3Slider;
  engine::Ref<engine::Slider> ComboSlider_4Slider;
  engine::Ref<engine::Slider> ComboSlider_5Slider;
  engine::Ref<engine::Slider> ComboSlider_lightSlider;
  // "TopGameUI/Image/__DoubleGroup": the double-coin countdown.
  engine::Ref<engine::RectTransform> DoubleGroupTransform;
  engine::Ref<engine::Animator> DoubleGroupAnimator;
  engine::Ref<engine::Text> DoubleNumTextTextMesh;
  // "TopGameUI/Image/__MainGroup": the single-target extra-praise group.
  engine::Ref<engine::RectTransform> __MainGroupRectTransform;
  engine::Ref<engine::Image> __YellowProgressImageImage;
  // "TopGameUI/Image/__SecondaryGroup" (bound, not driven).
  engine::Ref<engine::RectTransform> __SecondaryGroupRectTransform;
  engine::Ref<engine::RectTransform> __SecondaryGroupRectTransform1;
  engine::Ref<engine::Image> __SecondaryGroupImage1;
  engine::Ref<engine::Image> __YellowProgressImageImage3;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Image> __IconImageImage;
  // The food buttons (hidden in these levels).
  engine::Ref<engine::Button> CakeButtonButton;
  engine::Ref<engine::Image> __DisableImageImage;
  engine::Ref<engine::Button> CakeButton2Button;
  engine::Ref<engine::Image> __DisableImageImage1;
  engine::Ref<engine::Button> PauseButtonButton;
  engine::Ref<engine::Button> BuffButtonButton;
  engine::Ref<engine::Image> __TipsImageImage;
  engine::Ref<engine::Button> DebugButtonButton;
  engine::Ref<engine::Button> TargetTipsButtonButton;
};

// "FOLDER/RogueLikePauseBuffLevel{1,2,3}Cell": one owned buff of the pause list.
class RogueLikePauseBuffLevel1CellView : public CodeGenView {
 public:
  RogueLikePauseBuffLevel1CellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
};

}  // namespace Corvane
