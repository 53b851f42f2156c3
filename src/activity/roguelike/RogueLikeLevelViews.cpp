/*
 * Ties the nodes of each rogue-like window or cell layout to typed references. A constructor only
 * records pairs of node path and reference, so a view can exist before its layout does.
 * FindChildren later receives the layout's root and lets BindAll resolve the recorded pairs, and
 * the references are meant to be read after that. Paths are plain strings that must match the
 * layout's node names exactly, odd spellings included; the compiler cannot notice a mismatch.
 */
#include "activity/roguelike/RogueLikeLevelViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

// Several node names repeat in this layout, so the full path decides which node a reference gets,
// and number suffixes keep the field names apart.
RogueLikeGameUIView::RogueLikeGameUIView() {
  Bind("", RectTransform, Animator, Canvas);
  Bind("TopGameUI/Image/Time", TimeButton);
  Bind("TopGameUI/Image/Slider", SliderSlider);
  // The single bar and both double bars each have a "TargetButton": the field without a suffix
  // belongs to the single bar, 1 to SliderOne and 2 to SliderTwo.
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
  // One path can feed several references, here the transform and the image of the same node.
  Bind("TopGameUI/Image/Limit/__Mask", MaskTransform, MaskImage);
  Bind("TopGameUI/Image/Limit/__Mask/__NumText", NumTextTextMesh);
  Bind("TopGameUI/Image/Combo/ComboSlider_1", ComboSlider_1Slider);
  Bind("TopGameUI/Image/Combo/ComboSlider_2", ComboSlider_2Slider);
  Bind("TopGameUI/Image/Combo/ComboSlider_3", ComboSlider_3Slider);
  Bind("TopGameUI/Image/Combo/ComboSlider_4", ComboSlider_4Slider);
  Bind("TopGameUI/Image/Combo/ComboSlider_5", ComboSlider_5Slider);
  Bind("TopGameUI/Image/Combo/ComboSlider_light", ComboSlider_lightSlider);
  Bind("TopGameUI/Image/__DoubleGroup", DoubleGroupTransform, DoubleGroupAnimator);
  // "__NumText" also exists under Limit/__Mask; this one goes to a separate field so the two
  // counters stay distinct.
  Bind("TopGameUI/Image/__DoubleGroup/__NumText", DoubleNumTextTextMesh);
  // The third "__MainGroup", directly under Image; the ones inside the double bars went to the
  // fields ending in 1 and 2.
  Bind("TopGameUI/Image/__MainGroup", __MainGroupRectTransform);
  Bind("TopGameUI/Image/__MainGroup/Bg/__YellowProgressImage", __YellowProgressImageImage);
  Bind("TopGameUI/Image/__SecondaryGroup", __SecondaryGroupRectTransform);
  // The group contains a child of the same name. The outer node feeds the field without a suffix,
  // the inner one the two fields ending in 1.
  Bind("TopGameUI/Image/__SecondaryGroup/__SecondaryGroup", __SecondaryGroupRectTransform1, __SecondaryGroupImage1);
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

// Passes BindAll's result back, so the caller learns whether binding succeeded.
bool RogueLikeGameUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The level-2 and level-3 cell views inherit this constructor, so a path changed here has to hold
// in all three cell layouts.
RogueLikePauseBuffLevel1CellView::RogueLikePauseBuffLevel1CellView() {
  Bind("", RectTransform);
  Bind("Image/__IconImage", __IconImageRectTransform, __IconImageImage);
  Bind("Image", ImageImage);
}

bool RogueLikePauseBuffLevel1CellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikePauseBuffCell2View::RogueLikePauseBuffCell2View() { Bind("", RectTransform); }

bool RogueLikePauseBuffCell2View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The path strings, not the field names, select the nodes: renaming a field is harmless to the
// binding, while changing a path must go together with the layout.
RogueLikePauseView::RogueLikePauseView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Pause/MidUI/BG/__Title", __TitleTextMesh);
  Bind("Pause/MidUI/BG/DialogImage/__Text", __TextTextMesh);
  Bind("Pause/MidUI/CloseButton", CloseButtonButton);
  Bind("Pause/Button/Cliam", CliamButton);
  Bind("Pause/Button/ExitButton", ExitButtonButton);
  Bind("Pause/MiddleBG/Scroll View", ScrollViewScrollRect);
  Bind("Pause/MiddleBG/Scroll View/Viewport", ViewportRectTransform);
  // Paths start at the window's root and not at the previous entry, so each level of the scroll
  // view repeats its parents.
  Bind("Pause/MiddleBG/Scroll View/Viewport/Content", ContentRectTransform);
}

bool RogueLikePauseView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikeStartView::RogueLikeStartView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Start", StartTransform);
  Bind("Start/MiddleBG/Targets", TargetsTransform);
  Bind("Start/Title/__TitleText", __TitleTextRectTransform, __TitleTextTextMesh);
  // RogueLikeLevelTargets looks up rows by these same four names, so renaming one in the layout
  // affects that class as well as this view.
  Bind("Start/MiddleBG/Targets/Target1", Target1Button);
  Bind("Start/MiddleBG/Targets/Target2", Target2Button);
  Bind("Start/MiddleBG/Targets/Target3", Target3Button);
  Bind("Start/MiddleBG/Targets/Target4", Target4Button);
  Bind("Start/Button/PlayButton", PlayButtonButton);
  Bind("Start/CloseButton", CloseButtonButton);
  Bind("Start/BuffImage/BuffButton", BuffButtonButton);
}

bool RogueLikeStartView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikeLoadingView::RogueLikeLoadingView() {
  Bind("", RectTransform, Animator);
}

bool RogueLikeLoadingView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikeCompletedView::RogueLikeCompletedView() {
  // Shared prefix of the result rows; it ends in a slash, so adding "TargetCoin/__Text" gives
  // "Completed/MiddleBG/Target/TargetCoin/__Text".
  const std::string target = "Completed/MiddleBG/Target/";
  Bind("", RectTransform, Image, Canvas);
  Bind("Completed", Completed);
  Bind("Completed/Title/CloseButton", CloseButton);
  Bind(target + "TargetNormal/__Text", NormalTextRectTransform, NormalText);
  Bind(target + "TargetNormal/Image", NormalImage);
  Bind(target + "TargetCombo/__Text", ComboText);
  Bind(target + "TargetCombo/__ComboImage", ComboImage);
  Bind(target + "TargetCoin/__Text", CoinText);
  Bind(target + "TargetCoin/__CoinsImage", CoinsImage);
  // The TargetEaster row feeds the Exp fields. Its picture is also named "__CoinsImage", so only
  // the parent row separates it from the coin picture above.
  Bind(target + "TargetEaster/__Text", ExpText);
  Bind(target + "TargetEaster/__CoinsImage", ExpImage);
  Bind("Completed/Button/PlayButton", PlayButton);
}

bool RogueLikeCompletedView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikeFailedView::RogueLikeFailedView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Failed/MidUI/BG/Title/__Title", TitleRectTransform, Title);
  Bind("Failed/MiddleBG/Targets", Targets);
  // The row names are the same as in the start window, but under "Failed", so neither view's paths
  // work on the other's layout.
  Bind("Failed/MiddleBG/Targets/Target1", Target1Button);
  Bind("Failed/MiddleBG/Targets/Target2", Target2Button);
  Bind("Failed/MiddleBG/Targets/Target3", Target3Button);
  Bind("Failed/MiddleBG/Targets/Target4", Target4Button);
  Bind("Failed/CloseButton", CloseButton);
  Bind("Failed/Button/ExitButton", ExitButton);
}

bool RogueLikeFailedView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikeSignOutView::RogueLikeSignOutView() {
  // Has no trailing slash because this node is bound itself; the entries below it add their own.
  const std::string middle = "ROOT/BGGroup/__MiddleGroup";
  // Expands to "ROOT/BGGroup/__MiddleGroup/__DisplayGroup/ScrollViewBuff".
  const std::string scroll = middle + "/__DisplayGroup/ScrollViewBuff";
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("ROOT", ROOTRectTransform);
  Bind(middle, __MiddleGroupRectTransform);
  Bind(middle + "/__DescribeText", __DescribeTextRectTransform, __DescribeTextTextMesh);
  Bind(middle + "/__DisplayGroup", __DisplayGroupRectTransform);
  // Gives both the scroll component and the plain transform of the same node.
  Bind(scroll, ScrollViewBuffScrollRect, ScrollViewBuff);
  Bind(scroll + "/Viewport", ViewportRectTransform);
  Bind(scroll + "/Viewport/Content", ContentRectTransform);
  Bind("ROOT/BGGroup/BottomGroup/ExitButton", ExitButton);
  Bind("ROOT/BGGroup/BottomGroup/PlayButton", PlayButton);
  Bind("ROOT/CloseButton", CloseButton);
}

bool RogueLikeSignOutView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RoguLikeExitView::RoguLikeExitView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("ExitGroup/TitleGroup/CloseButton", CloseButton);
  Bind("ExitGroup/YseButton", YseButton);
  // The text node is bound twice, once for its rectangle and once for its text component.
  Bind("ExitGroup/__DescribeText", __DescribeTextRectTransform, __DescribeTextTextMesh);
  Bind("ExitGroup/ExitButton", ExitButton);
}

bool RoguLikeExitView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

BG_ParticleView::BG_ParticleView() { Bind("", RectTransform); }

bool BG_ParticleView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikeBuff_AppearView::RogueLikeBuff_AppearView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("Root", Root);
  Bind("Root/Icon", IconImage);
  // Records only the nested layout's transform; BG_Particle has its own bindings, which
  // FindChildren resolves from this node.
  Bind("Root/BG_Particle", BG_ParticleTransform);
}

// Binds in two stages: this view first, then the nested particle view with its own node as root.
bool RogueLikeBuff_AppearView::FindChildren(engine::Transform* root, bool resetPosition) {
  // Must run first, since it sets BG_ParticleTransform, which the next step reads.
  bool ok = BindAll(root, resetPosition);
  // The nested call stands left of `&&`, so it runs even when the outer binding failed; the result
  // is true only if both succeed. It passes false for resetPosition whatever the caller asked for
  // the window. Without a particle node the outer result stands alone.
  if (auto* particle = BG_ParticleTransform.Get()) ok = BG_Particle.FindChildren(particle, false) && ok;
  return ok;
}

// Both text paths are direct children of the cell's root, so moving either one deeper in the
// layout needs a longer path here.
RogueLikeGameUITipsCellView::RogueLikeGameUITipsCellView() {
  Bind("", RectTransform);
  Bind("__DescribeText", __DescribeTextText);
  Bind("__NumText", __NumTextText);
}

bool RogueLikeGameUITipsCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
