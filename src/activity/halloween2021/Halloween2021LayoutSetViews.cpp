#include "activity/halloween2021/Halloween2021LayoutSetViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

Halloween2021MainUIGiftCellView::Halloween2021MainUIGiftCellView() {
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Image);
  Bind("", Animator);
  const std::string box = "BoxGroup/Root/";
  Bind(box + "__Bottom", __BottomTransform);
  Bind(box + "__Bottom", __BottomRectTransform);
  Bind(box + "__Bottom", __BottomImage);
  Bind(box + "__Top", __TopTransform);
  Bind(box + "__Top", __TopRectTransform);
  Bind(box + "__Top", __TopImage);
  Bind(box + "__CheckImage", __CheckImageTransform);
  Bind(box + "__CheckImage", __CheckImageRectTransform);
  Bind(box + "__CheckImage", __CheckImageImage);
  Bind(box + "__QuantityText", __QuantityTextTransform);
  Bind(box + "__QuantityText", __QuantityTextRectTransform);
  Bind(box + "__QuantityText", __QuantityTextTextMesh);
}

bool Halloween2021MainUIGiftCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021MainCardButtonView::Halloween2021MainCardButtonView() {
  Bind("", RectTransform);
  Bind("", Animator);
  Bind("Root", RootTransform);
  Bind("Root", RootButton);
  Bind("Root/BG/__IconImage", __IconImageTransform);
  Bind("Root/BG/__IconImage", __IconImageRectTransform);
  Bind("Root/BG/__IconImage", __IconImageImage);
}

bool Halloween2021MainCardButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021StageBoxRewardView::Halloween2021StageBoxRewardView() {
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind("Root/MiddleGroup/__RewardGroup", __RewardGroupTransform);
  Bind("Root/MiddleGroup/__RewardGroup", __RewardGroupRectTransform);
  const std::string confirm = "Root/BottomGroup/__ConfirmButton";
  Bind(confirm, __ConfirmButtonTransform);
  Bind(confirm, __ConfirmButtonRectTransform);
  Bind(confirm, __ConfirmButtonButton);
  Bind(confirm, __ConfirmButtonImage);
}

bool Halloween2021StageBoxRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021StageBoxRewardCellView::Halloween2021StageBoxRewardCellView() {
  Bind("", RectTransform);
  Bind("", Animator);
  Bind("__Image", __ImageTransform);
  Bind("__Image", __ImageRectTransform);
  Bind("__Image", __ImageImage);
  Bind("__Text", __TextTransform);
  Bind("__Text", __TextRectTransform);
  Bind("__Text", __TextTextMesh);
}

bool Halloween2021StageBoxRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021DoubleCatchUpTagView::Halloween2021DoubleCatchUpTagView() {
  Bind("", RectTransform);
  Bind("", Animator);
  Bind("__TimerText", __TimerTextTransform);
  Bind("__TimerText", __TimerTextRectTransform);
  Bind("__TimerText", __TimerTextTextMesh);
}

bool Halloween2021DoubleCatchUpTagView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021CakesPackView::Halloween2021CakesPackView() {
  BindTimer("Root/ControlGroup/TimerGroup/__TimerText");
  BindClose("Root/ControlGroup/CloseButton");
  BindCommodity("Root/Commodity1/",
                {Halloween2021_vfx_Background_002Transform_10f16886, __NumberTextTransform_27b6acd0,
                 __NumberTextRectTransform_27b6acd0, __NumberTextTextMesh_27b6acd0, __CountTextTransform_3fd5ae86,
                 __CountTextRectTransform_3fd5ae86, __CountTextTextMesh_3fd5ae86, BuyButtonTransform_bc7a8e3a,
                 BuyButtonButton_bc7a8e3a, __PriceTextTransform_3e992376, __PriceTextRectTransform_3e992376,
                 __PriceTextText_3e992376, CanNotBuyButtonTransform_dd684d88, CanNotBuyButtonButton_dd684d88});
  BindCommodity("Root/Commodity2/",
                {Halloween2021_vfx_Background_002Transform, __NumberTextTransform, __NumberTextRectTransform,
                 __NumberTextTextMesh, __CountTextTransform, __CountTextRectTransform, __CountTextTextMesh,
                 BuyButtonTransform, BuyButtonButton, __PriceTextTransform, __PriceTextRectTransform, __PriceTextText,
                 CanNotBuyButtonTransform, CanNotBuyButtonButton});
}

void Halloween2021CakesPackView::BindCommodity(const char* path, const Commodity& f) {
  const std::string at = path;
  Bind(at + "Halloween2021_vfx_Background_002", f.vfx);
  BindText(at + "SaleBG/__NumberText", f.numberTransform, f.numberRect, f.number);
  BindText(at + "SalePanel/__CountText", f.countTransform, f.countRect, f.count);
  Bind(at + "BuyButton", f.buyTransform);
  Bind(at + "BuyButton", f.buy);
  BindText(at + "BuyButton/__PriceText", f.priceTransform, f.priceRect, f.price);
  Bind(at + "CanNotBuyButton", f.canNotBuyTransform);
  Bind(at + "CanNotBuyButton", f.canNotBuy);
}

Halloween2021DoubleTokenBuyView::Halloween2021DoubleTokenBuyView() {
  const std::string group = "Root/MainGroup/InteractiveGroup/";
  BindCloseTimerBuy(group);
  Bind(group + "CanNotBuyButton", CanNotBuyButtonTransform);
  Bind(group + "CanNotBuyButton", CanNotBuyButtonButton);
}

Halloween2021DoubleTokenRewardView::Halloween2021DoubleTokenRewardView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/BottomGroup/ConfirmButton", ConfirmButtonTransform);
  Bind("Root/BottomGroup/ConfirmButton", ConfirmButtonButton);
}

bool Halloween2021DoubleTokenRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
