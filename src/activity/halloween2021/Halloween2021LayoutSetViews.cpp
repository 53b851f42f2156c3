/*
 * Declares which child of each layout fills which field. The constructors have no transform to
 * search, so they only pair paths with fields; the search comes later, when the owner calls
 * FindChildren with the window's or tag's transform. Paths are relative to the layout's root and
 * must match its child names exactly.
 */
#include "activity/halloween2021/Halloween2021LayoutSetViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

Halloween2021MainUIGiftCellView::Halloween2021MainUIGiftCellView() {
  // Common prefix of the four children: box + "__Top" becomes "BoxGroup/Root/__Top".
  const std::string box = "BoxGroup/Root/";
  Bind(box + "__Bottom", __BottomTransform, __BottomRectTransform, __BottomImage);
  Bind(box + "__Top", __TopTransform, __TopRectTransform, __TopImage);
  Bind(box + "__CheckImage", __CheckImageTransform, __CheckImageRectTransform, __CheckImageImage);
  Bind(box + "__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
}

Halloween2021MainCardButtonView::Halloween2021MainCardButtonView() {
  Bind("Root", RootTransform, RootButton);
  Bind("Root/BG/__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
}

Halloween2021StageBoxRewardView::Halloween2021StageBoxRewardView() {
  Bind("Root/MiddleGroup/__RewardGroup", __RewardGroupTransform, __RewardGroupRectTransform);
  const std::string confirm = "Root/BottomGroup/__ConfirmButton";
  // One path serves four fields, each taking a different component of the same node.
  Bind(confirm, __ConfirmButtonTransform, __ConfirmButtonRectTransform, __ConfirmButtonButton, __ConfirmButtonImage);
}

Halloween2021StageBoxRewardCellView::Halloween2021StageBoxRewardCellView() {
  Bind("__Image", __ImageTransform, __ImageRectTransform, __ImageImage);
  Bind("__Text", __TextTransform, __TextRectTransform, __TextTextMesh);
}

Halloween2021DoubleCatchUpTagView::Halloween2021DoubleCatchUpTagView() {
  Bind("__TimerText", __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
}

Halloween2021CakesPackView::Halloween2021CakesPackView() {
  BindTimer("Root/ControlGroup/TimerGroup/__TimerText");
  BindClose("Root/ControlGroup/CloseButton");
  // The fields are listed by position: background, number, count, buy button, price, then the
  // disabled button. Several share a type, so swapping two transforms would still compile and
  // quietly bind the wrong nodes.
  BindCommodity("Root/Commodity1/", "SalePanel/__CountText",
                {&Halloween2021_vfx_Background_002Transform_10f16886, __NumberTextTransform_27b6acd0,
                 __NumberTextRectTransform_27b6acd0, __NumberTextTextMesh_27b6acd0, __CountTextTransform_3fd5ae86,
                 __CountTextRectTransform_3fd5ae86, __CountTextTextMesh_3fd5ae86, BuyButtonTransform_bc7a8e3a,
                 BuyButtonButton_bc7a8e3a, __PriceTextTransform_3e992376, __PriceTextRectTransform_3e992376,
                 __PriceTextText_3e992376, CanNotBuyButtonTransform_dd684d88, CanNotBuyButtonButton_dd684d88});
  // The second commodity has the same child names, so it uses the unsuffixed fields; only its
  // background transform is named here.
  BindCommodity("Root/Commodity2/", "SalePanel/__CountText", Unsuffixed(&Halloween2021_vfx_Background_002Transform));
}

Halloween2021DoubleTokenBuyView::Halloween2021DoubleTokenBuyView() {
  const std::string group = "Root/MainGroup/InteractiveGroup/";
  BindCloseTimerBuy(group);
  // The close button, timer and buy button come from the shared helper above; this button is the
  // layout's own addition under the same group.
  Bind(group + "CanNotBuyButton", CanNotBuyButtonTransform, CanNotBuyButtonButton);
}

Halloween2021DoubleTokenRewardView::Halloween2021DoubleTokenRewardView() {
  Bind("Root/BottomGroup/ConfirmButton", ConfirmButtonTransform, ConfirmButtonButton);
}

}  // namespace Corvane
