/*
 * Ties the fields of the Easter 2020 views to node paths in their layouts. Each constructor
 * declares its paths before there is a root to search, and FindChildren later resolves them
 * against the root it is given, so a view's refs are empty until then. Views that contain smaller
 * views bind their own children first, then run the inner FindChildren on the nodes just found.
 * The result is true when the view's own bind and those of the inner views it ran succeeded.
 */
#include "activity/easter2020/Easter2020Views.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane {

Easter2020CurrencyView::Easter2020CurrencyView() {
  Bind("__QuantityText", QuantityText);
  Bind("__DoubleGroup", DoubleGroup);
  // Paths are relative to the root passed to FindChildren, not to the binding above, so a nested
  // child repeats its parent's name.
  Bind("__DoubleGroup/__DoubleText", DoubleText);
}
bool Easter2020CurrencyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020MainUIGiftCellView::Easter2020MainUIGiftCellView() {
  Bind("__Tip", Tip);
}
bool Easter2020MainUIGiftCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020MainUITipRewardTipView::Easter2020MainUITipRewardTipView() {
  Bind("__IconImage", IconImage);
  Bind("__QuantityText", QuantityText);
  Bind("__MultipleState", MultipleState);
  Bind("__MultipleState/__MultipleText", MultipleText);
}
bool Easter2020MainUITipRewardTipView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020MainUITipRewardView::Easter2020MainUITipRewardView() {
  // The asterisks are part of the node name. Slot i = 0 binds "**Tip1" and i = 2 binds "**Tip3",
  // so the index is always one below the name's number.
  for (int i = 0; i < kSlots; ++i) Bind("Root/RewardsContent/**Tip" + std::to_string(i + 1), Tip[i]);
}
bool Easter2020MainUITipRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  // Has to run before the loop, which takes each slot's root from the Tip refs filled here.
  const bool all = BindAll(root, resetPosition);
  bool slots = true;
  // FindChildren stands left of && so that it still runs after an earlier failure. If slot 0 binds
  // and slot 1 fails, slots turns false, yet slot 2 is bound as well and the result stays false. A
  // slot whose node is missing is skipped, leaving its inner refs empty.
  for (int i = 0; i < kSlots; ++i)
    if (Tip[i]) slots = Tips[i].FindChildren(Tip[i]->transform(), false) && slots;
  return all && slots;
}

Easter2020MainUIView::Easter2020MainUIView() {
  const std::string bg = "ROOT/BackgroundImage/";
  Bind("TipRewardCloseButton", TipRewardCloseButton);
  Bind("ROOT", ROOT);
  Bind(bg + "TextureGroup/InformationButton", InformationButton);
  Bind(bg + "TextureGroup/ReadingGlassButton", ReadingGlassButton);
  Bind(bg + "TopGroup/CloseButton", CloseButton);
  Bind(bg + "TimerGroup/UIBG/__TimerText", TimerText);
  Bind(bg + "ScheduleGroup/ProgressSlider", ProgressSlider);
  // Binds just the four box objects, "**GiftCell1" to "**GiftCell4"; the children inside each box
  // belong to Gift[i] and are bound in FindChildren.
  for (int i = 0; i < kGiftCells; ++i) Bind(bg + "ScheduleGroup/__GiftGroup/**GiftCell" + std::to_string(i + 1), GiftCell[i]);
  Bind(bg + "SubBackground/CardsGroup", CardsGroup);
  Bind(bg + "SubBackground/CardsGroup/Viewport/Content", CardsContent);
  Bind(bg + "GoldenCouponGroup/GoldenCoupon/GoToActiveButton", GoToActiveButton);
  Bind(bg + "GoldenCouponGroup/GoldenCoupon/AlreadyActivatedButton", AlreadyActivatedButton);
  Bind(bg + "LevelProgressRewardGroup/__DecriptionText", DecriptionText);
  Bind(bg + "LevelProgressRewardGroup/__EggGroup", EggGroup);
  // The group's path is a public constant of the view, and the progress text below is built from
  // it, so a change to the constant moves both bindings.
  Bind(kLevelProgressGroup, LevelProgressGroup);
  Bind(std::string(kLevelProgressGroup) + "/__ProgressText", ProgressText);
  Bind(bg + "BottomGroup/__PlayButton", PlayButton);
  Bind("SnowflakeView", SnowflakeView);
}
bool Easter2020MainUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  for (int i = 0; i < kGiftCells; ++i)
    if (GiftCell[i]) ok = Gift[i].FindChildren(GiftCell[i]->transform(), false) && ok;
  // The counter is a view of its own, rooted at the SnowflakeView node. Its result is combined
  // with ok, so a child missing in the counter fails the whole window's bind.
  if (SnowflakeView) ok = Snowflake.FindChildren(SnowflakeView->transform(), false) && ok;
  return ok;
}

Easter2020MainUICellView::Easter2020MainUICellView() {
  const std::string state = "GoldenProp/StateGroup/";
  Bind("GoldenProp/__GoldenPropIconImage", GoldenPropIconImage);
  Bind("GoldenProp/__GoldenPropQuantityText", GoldenPropQuantityText);
  // The four states are siblings under one group. Binding them does not choose which is shown; the
  // code using the view has to do that.
  Bind(state + "__NotAvailableState", NotAvailableState);
  Bind(state + "__NotAvailableState/__lockIcon", lockIcon);
  Bind(state + "__PickableButNotRechargedState", PickableButNotRechargedState);
  Bind(state + "__RechargedAndAvailableState", RechargedAndAvailableState);
  Bind(state + "__ClaimedState", ClaimedState);
  Bind("Card", Card);
  Bind("Card/__IconImage", IconImage);
  Bind("Card/StateGroup/__NormalState", NormalState);
  Bind("Card/StateGroup/__NormalState/__QuantityText", QuantityText);
  Bind("Card/StateGroup/__FinishState", FinishState);
  Bind("__anim", anim);
}
bool Easter2020MainUICellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Both paths also occur in Easter2020MainUICellView, so the overlay mirrors that part of the
// cell's tree. NotAvailableState is a plain object here but a Button in the cell.
Easter2020MainUICellAnimView::Easter2020MainUICellAnimView() {
  Bind("GoldenProp/StateGroup/__NotAvailableState", NotAvailableState);
  Bind("Card/StateGroup/__FinishState", FinishState);
}
bool Easter2020MainUICellAnimView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020PuzzleBuyView::Easter2020PuzzleBuyView() {
  // The shared puzzle children come from kPaths, with 18 pieces named after "GalleryCell"; the
  // counter's node is this layout's own addition and is declared separately.
  BindPuzzle(kPaths);
  Bind("SnowflakeView", SnowflakeView);
}
bool Easter2020PuzzleBuyView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // Depends on BindAll having filled SnowflakeView; without that node the counter's refs stay
  // empty.
  if (SnowflakeView) ok = Snowflake.FindChildren(SnowflakeView->transform(), false) && ok;
  return ok;
}

}  // namespace Corvane
