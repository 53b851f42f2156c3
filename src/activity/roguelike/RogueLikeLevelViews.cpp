#include "activity/roguelike/RogueLikeLevelViews.h"

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

RogueLikeGameUIView::RogueLikeGameUIView() {
  Bind("", RectTransform);
  Bind("", Animator);
  Bind("", Canvas);
  Bind("TopGameUI/Image/Time", TimeButton);
  Bind("TopGameUI/Image/Slider", SliderSlider);
  Bind("TopGameUI/Image/Slider/TargetButton", TargetButtonButton);
  Bind("TopGameUI/Image/SliderDoubleGroup/SliderOne", SliderOneSlider);
  Bind("TopGameUI/Image/SliderDoubleGroup/SliderOne/TargetButton", TargetButtonButton1);
  Bind("TopGameUI/Image/SliderDoubleGroup/SliderOne/__MainGroup", __MainGroupRectTransform1);
  Bind("TopGameUI/Image/SliderDoubleGroup/SliderOne/__MainGroup/Bg/__YellowProgressImage", __YellowProgressImageImage1);
  Bind("TopGameUI/Image/SliderDoubleGroup/SliderTwo", SliderTwoSlider);
  Bind("TopGameUI/Image/SliderDoubleGroup/SliderTwo/TargetButton", TargetButtonButton2);
  Bind("TopGameUI/Image/SliderDoubleGroup/SliderTwo/__MainGroup", __MainGroupRectTransform2);
  Bind("TopGameUI/Image/SliderDoubleGroup/SliderTwo/__MainGroup/Bg/__YellowProgressImage", __YellowProgressImageImage2);
  Bind("TopGameUI/Image/Limit", LimitButton);
  Bind("TopGameUI/Image/Limit/__Mask", MaskTransform);
  Bind("TopGameUI/Image/Limit/__Mask", MaskImage);
  Bind("TopGameUI/Image/Limit/__Mask/__NumText", NumTextTextMesh);
  Bind("TopGameUI/Image/Combo/ComboSlider_1", ComboSlider_1Slider);
  Bind("TopGameUI/Image/Combo/ComboSlider_2", ComboSlider_2Slider);
  Bind("TopGameUI/Image/Combo/ComboSlider_3", ComboSlider_3Slider);
  Bind("TopGameUI/Image/Combo/ComboSlider_4", ComboSlider_4Slider);
  Bind("TopGameUI/Image/Combo/ComboSlider_5", ComboSlider_5Slider);
  Bind("TopGameUI/Image/Combo/ComboSlider_light", ComboSlider_lightSlider);
  Bind("TopGameUI/Image/__DoubleGroup", DoubleGroupTransform);
  Bind("TopGameUI/Image/__DoubleGroup", DoubleGroupAnimator);
  Bind("TopGameUI/Image/__DoubleGroup/__NumText", DoubleNumTextTextMesh);
  Bind("TopGameUI/Image/__MainGroup", __MainGroupRectTransform);
  Bind("TopGameUI/Image/__MainGroup/Bg/__YellowProgressImage", __YellowProgressImageImage);
  Bind("TopGameUI/Image/__SecondaryGroup", __SecondaryGroupRectTransform);
  Bind("TopGameUI/Image/__SecondaryGroup/__SecondaryGroup", __SecondaryGroupRectTransform1);
  Bind("TopGameUI/Image/__SecondaryGroup/__SecondaryGroup", __SecondaryGroupImage1);
  Bind("TopGameUI/Image/__SecondaryGroup/__SecondaryGroup/__YellowProgressImage", __YellowProgressImageImage3);
  Bind("TopGameUI/Image/__SecondaryGroup/ProgressBar", ProgressBarSlider);
  Bind("TopGameUI/Image/__SecondaryGroup/__IconImage", __IconImageImage);
  Bind("CakeButton", CakeButtonButton);
  Bind("CakeButton/__DisableImage", __DisableImageImage);
  Bind("CakeButton2", CakeButton2Button);
  Bind("CakeButton2/__DisableImage", __DisableImageImage1);
  Bind("PauseButton", PauseButtonButton);
  Bind("BuffGroup/BuffButton", BuffButtonButton);
  Bind("TipsGroup/__TipsImage", __TipsImageImage);
  Bind("DebugButton", DebugButtonButton);
  Bind("TargetTipsButton", TargetTipsButtonButton);
}

bool RogueLikeGameUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikePauseBuffLevel1CellView::RogueLikePauseBuffLevel1CellView() {
  Bind("", RectTransform);
  Bind("Image/__IconImage", __IconImageRectTransform);
  Bind("Image/__IconImage", __IconImageImage);
}

bool RogueLikePauseBuffLevel1CellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
