/*
 * Ties the fields of each offer view to child paths in its layout. Constructors only register path
 * and field pairs; the lookup happens later, when FindChildren runs on a layout root. Views with
 * nested cells do this in two steps: BindAll finds the cell objects, then BindCells binds one cell
 * view under each of them. The paths must match the layouts exactly, and an empty path stands for
 * the root itself.
 */
#include "activity/offerevents/OfferEventViews.h"

#include <string>

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/widgets/PagingScrollRect.h"

namespace Corvane {

namespace {

// Binds each nested cell view under the object its parent view found.
template <class Objects, class Views>
bool BindCells(const Objects& objects, Views& views) {
  // Slot i of the views belongs to slot i of the objects, so both arrays need the same length.
  // FindChildren stands left of && so that a failed cell does not stop the later ones from being
  // bound. An empty object slot is skipped and leaves the result as it was; the caller combines it
  // with the result of its own bind.
  bool bound = true;
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (engine::GameObject* cell = objects[i].Get()) bound = views[i].FindChildren(cell->transform(), false) && bound;
  return bound;
}

}  // namespace

// The timer path is a parameter because the layouts differ: "TimerBg/__TimerText" for some
// buttons, "Root/TimerGroup/__TimerText" for others.
OfferTimerButtonView::OfferTimerButtonView(const char* timerPath) {
  Bind("", RectTransform, Button, Image);
  Bind(timerPath, __TimerTextTextMesh);
}

// ---- five offers ----

FiveOffersMainUIFiveOffersItemCellView::FiveOffersMainUIFiveOffersItemCellView() {
  Bind("", RectTransform);
  Bind("Root/Button", ButtonButton);
  Bind("Root/SoldOutButton", SoldOutButtonButton);
}

FiveOffersMainUIView::FiveOffersMainUIView() {
  Bind("", RectTransform, Image, Canvas);
  // Layout names count from 1 and slots from 0: slot 0 is FiveOffersItemCell1 and slot 4 is
  // FiveOffersItemCell5.
  for (int i = 0; i < kCells; ++i)
    Bind("Root/BGGroup/FiveOffersGiftGroup/**FiveOffersItemCell" + std::to_string(i + 1),
         CellObjects[static_cast<std::size_t>(i)]);
  Bind("Root/CloseButton", CloseButtonButton);
}

// BindAll has to come first, since it fills the CellObjects that BindCells reads. BindCells stands
// left of && so the cells are bound even when another child of the window was not found; the
// result is true only if both steps succeeded.
bool FiveOffersMainUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool bound = BindAll(root, resetPosition);
  return BindCells(CellObjects, Cells) && bound;
}

// ---- five offers 2022 ----

FiveOffers2022MainUIFiveOffersItemCellView::FiveOffers2022MainUIFiveOffersItemCellView() {
  Bind("", RectTransform, Animator);
  Bind("Root/LeftGroup/BoxGroup/OffLabel/__DiscountText", __DiscountTextTextMesh);
  Bind("Root/LeftGroup/Button", ButtonButton);
  Bind("Root/LeftGroup/__FinishGroup", __FinishGroupRectTransform);
  Bind("Root/LeftGroup/__FinishGroup/__FinishText", __FinishTextRectTransform);
  Bind("Root/__TitleText", __TitleTextTextMesh);
  Bind("Root/__MaskGroup", __MaskGroupRectTransform);
}

FiveOffers2022MainUIView::FiveOffers2022MainUIView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  // Three cells here, so the names run from FiveOffersItemCell1 to FiveOffersItemCell3.
  for (int i = 0; i < kCells; ++i)
    Bind("Root/FiveOffersGiftGroup/**FiveOffersItemCell" + std::to_string(i + 1),
         CellObjects[static_cast<std::size_t>(i)]);
  Bind("Root/CloseButton", CloseButtonButton);
}

// Same order as in the first edition: the window's own children, then the cells under the objects
// just found.
bool FiveOffers2022MainUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool bound = BindAll(root, resetPosition);
  return BindCells(CellObjects, Cells) && bound;
}

// ---- limited offers ----

LimitOfferMainUIView::LimitOfferMainUIView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root/BGGroup/TitleGroup/TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind("Root/BGGroup/ScrollView", ScrollViewScrollRect);
  Bind("Root/BGGroup/ScrollView/Viewport", ViewportRectTransform);
  Bind("Root/BGGroup/ScrollView/Viewport/Content", ContentRectTransform);
  Bind("Root/BGGroup/SwitchCommoditiesListGroup/LeftSwitchButton", LeftSwitchButtonButton);
  Bind("Root/BGGroup/SwitchCommoditiesListGroup/RightSwitchButton", RightSwitchButtonButton);
  Bind("Root/CloseButton", CloseButtonButton);
}

LimitOfferItemLimitOfferItemCellView::LimitOfferItemLimitOfferItemCellView() { Bind("", RectTransform); }

LimitOfferItemView::LimitOfferItemView() {
  Bind("", RectTransform);
  Bind("ItemGroup/__NumberText", __NumberTextTextMesh);
  for (int i = 0; i < kCells; ++i)
    Bind("ItemGroup/Content/**LimitOfferItemCell" + std::to_string(i + 1), CellObjects[static_cast<std::size_t>(i)]);
  Bind("ItemGroup/ButtonGroup/PriceButton", PriceButtonButton);
  Bind("ItemGroup/ButtonGroup/SoldOutButton", SoldOutButtonButton);
}

// Binds the page, then its six reward cells; the cells depend on the objects found by the first
// step.
bool LimitOfferItemView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool bound = BindAll(root, resetPosition);
  return BindCells(CellObjects, Cells) && bound;
}

LimitOfferItemCellView::LimitOfferItemCellView() { Bind("", RectTransform); }

// ---- magic box ----

MagicalSaleView::MagicalSaleView() {
  Bind("", RectTransform, Image, Animator);
  Bind("Root/__TitleText", __TitleTextTextMesh);
  Bind("Root/CloseButton", CloseButtonButton);
  Bind("Root/MiddleGroup/leftGroup/Slider", SliderSlider);
  Bind("Root/MiddleGroup/leftGroup/Slider/__BarText", __BarTextTextMesh);
  Bind("Root/MiddleGroup/leftGroup/__BoxGroup", __BoxGroupAnimator);
  Bind("Root/MiddleGroup/leftGroup/__BoxGroup/MagicalSaleBox/__magicbox", __magicboxRectTransform);
  Bind("Root/MiddleGroup/leftGroup/__RewardGroup", __RewardGroupAnimator);
  Bind("Root/MiddleGroup/leftGroup/__RewardGroup/MagicalSaleReward/__Reward", __RewardRectTransform);
  Bind("Root/MiddleGroup/RightGroup/__DiamondIcon", __DiamondIconImage);
  Bind("Root/MiddleGroup/RightGroup/PercentageBG/PercentageBG1/__PercentageText", __PercentageTextTextMesh);
  Bind("Root/MiddleGroup/RightGroup/Rewards/TopRewardCell1/__NumberText", __NumberTextTextMesh);
  Bind("Root/MiddleGroup/RightGroup/Rewards/__BottomGroup", __BottomGroupRectTransform);
  Bind("Root/MiddleGroup/RightGroup/BuyButton", BuyButtonButton);
  // Both buy buttons have a child named __Label. This one is bound as plain text and the one under
  // BuyOverButton as localized text, so the two similar field names are not interchangeable.
  Bind("Root/MiddleGroup/RightGroup/BuyButton/__Label", __LabelText);
  Bind("Root/MiddleGroup/RightGroup/BuyOverButton", BuyOverButtonButton);
  Bind("Root/MiddleGroup/RightGroup/BuyOverButton/__Label", __LabelTextMesh);
  Bind("Root/TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind("Root/__ExplainText", __ExplainTextTextMesh);
}

// The base constructor has already registered the root's rect, button and image and the timer as
// plain text. This adds the root's animator and a second handle, of type LocalizeText, on the same
// timer object.
MagicalSaleButtonView::MagicalSaleButtonView() : OfferTimerButtonView("Root/TimerGroup/__TimerText") {
  Bind("", Animator);
  Bind("Root/TimerGroup/__TimerText", __TimerText);
}

BottomRewardCellView::BottomRewardCellView() {
  Bind("", RectTransform, Animator);
}

FoodFestivalButtonView::FoodFestivalButtonView() {
  Bind("", Button);
  Bind("TimerBG/__TimerText", __TimerText);
}

FoodFestivalMainUIView::FoodFestivalMainUIView() {
  Bind("Root", Root);
  Bind("Root/Time/Text", TimeText);
  Bind("Root/Close", Close);
  // Pack id 1 goes to slot 0 and id 2 to slot 1. Only the panel objects are bound here; what lies
  // inside a panel needs a FoodFestivalBundleView bound on that object.
  for (int id = 1; id <= kPacks; ++id)
    Bind("Root/BundleGroup/FoodFestivalBundle" + std::to_string(id), FoodFestivalBundle[static_cast<size_t>(id - 1)]);
}

FoodFestivalBundleView::FoodFestivalBundleView() {
  Bind("OffLabel/DiscountText", DiscountText);
  Bind("DiamondAmount", DiamondAmount);
  Bind("Icon", Icon);
  Bind("Button", Button);
  Bind("Button/Text", ButtonText);
  Bind("DisableButton", DisableButton);
  Bind("DisableButton/Text", DisableButtonText);
  for (int i = 1; i <= kRewardCells; ++i) {
    // Relative to the pack panel, not to the window, so the same paths serve both packs.
    const std::string path = "RewardContent/FoodFestivalRewardCell" + std::to_string(i);
    // A reference to the array element, not a copy: a copy would end with the loop body and leave
    // the member's fields unbound.
    RewardCell& cell = FoodFestivalRewardCell[static_cast<size_t>(i - 1)];
    Bind(path, cell.obj);
    Bind(path + "/Image", cell.Image);
    Bind(path + "/Text", cell.Text);
  }
}

}  // namespace Corvane
