/*
 * Ties the children of each layout to typed fields. The constructors only list paths and target
 * fields, as no layout exists yet at that point; FindChildren later hands the layout's root to
 * BindAll, which fills them. Fields must therefore not be used before FindChildren has run. The
 * paths have to match the layout's child names letter for letter, so a renamed child needs the
 * same change here.
 */
#include "activity/treasure/EndlessTreasureViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

EndlessTreasureButtonView::EndlessTreasureButtonView() {
  Bind("", RectTransform);
  // One Bind call can fill several fields from the same child, one for each component wanted.
  Bind("Root", RootTransform, RootButton);
  const std::string timer = "Root/TimerGroup/__TimerText ";  // the layout's name ends in a blank
  Bind(timer, __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind("Root/__Reminder", __ReminderTransform, __ReminderRectTransform);
}

bool EndlessTreasureButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

EndlessTreasureMainView::EndlessTreasureMainView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  const std::string group = "Root/MainGroup/";
  // The scroll path is the prefix of the viewport and content paths below, so moving the list in
  // the layout means changing only this string.
  const std::string scroll = group + "SwitchCommoditiesList/MaskArea/Scroll View";
  Bind(scroll, ScrollViewTransform, ScrollViewScrollRect);
  Bind(scroll + "/Viewport", ScrollViewScrollRectViewport);
  Bind(scroll + "/Viewport/Content", ScrollViewScrollRectContent);
  Bind(group + "__RewardGroup", __RewardGroupTransform, __RewardGroupRectTransform);
  const std::string timer = group + "TopGroup/TimerGroup/__TimerText";
  Bind(timer, __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  const std::string receive = group + "ButtonGroup/__ReceiveButton";
  Bind(receive, __ReceiveButtonTransform, __ReceiveButtonRectTransform, __ReceiveButtonButton, __ReceiveButtonImage);
  // All three action buttons have a child called __Label, so the fields differ by suffix: the
  // plain names belong to the receive button, 799dfd20 to the ads button and 7603feaf to the buy
  // button. The buy button's text breaks the pattern and is __LabelText.
  Bind(receive + "/__Label", __LabelTransform, __LabelRectTransform, __LabelTextMesh);
  const std::string ads = group + "ButtonGroup/__AdsButton";
  Bind(ads, __AdsButtonTransform, __AdsButtonRectTransform, __AdsButtonButton, __AdsButtonImage);
  Bind(ads + "/__Label", __LabelTransform_799dfd20, __LabelRectTransform_799dfd20, __LabelTextMesh_799dfd20);
  const std::string buy = group + "ButtonGroup/__BuyButton";
  Bind(buy, __BuyButtonTransform, __BuyButtonRectTransform, __BuyButtonButton, __BuyButtonImage);
  Bind(buy + "/__Label", __LabelTransform_7603feaf, __LabelRectTransform_7603feaf, __LabelText);
  const std::string tip = group + "__RewardTipText";
  Bind(tip, __RewardTipTextTransform, __RewardTipTextRectTransform, __RewardTipTextTextMesh);
  Bind(group + "CloseButton", CloseButtonTransform, CloseButtonButton);
}

bool EndlessTreasureMainView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

EndlessTreasureRewardCellView::EndlessTreasureRewardCellView() {
  Bind("", RectTransform, Button, Animator);
  Bind("RewardState/__EndlessTreasureSingleState", __EndlessTreasureSingleStateTransform);
  Bind("RewardState/__EndlessTreasureBoxState", __EndlessTreasureBoxStateTransform);
  Bind("TagStateGroup/__LockState", __LockStateTransform, __LockStateRectTransform);
  Bind("TagStateGroup/__FinishState", __FinishStateTransform, __FinishStateRectTransform);
  const std::string free = "TagStateGroup/__FreeState";
  Bind(free, __FreeStateTransform, __FreeStateRectTransform, __FreeStateAnimator);
  // This text sits below the free tag and is not the amount of a single reward, which has no field
  // of its own.
  Bind(free + "/__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
}

bool EndlessTreasureRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The paths are relative to the cell's own root, so __QuantityText here does not clash with the
// child of the same name in the other cells.
EndlessTreasureMainRewardCellView::EndlessTreasureMainRewardCellView() {
  Bind("__Icon", __IconImage);
  Bind("__QuantityText", __QuantityTextTextMesh);
}

bool EndlessTreasureMainRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

EndlessTreasureTipRewardView::EndlessTreasureTipRewardView() {
  Bind("Root", root);
  Bind("Root/__RewardsContent", rewardsContent);
}

// The parameter is called node because this class has a member named root, which a parameter of
// that name would hide.
bool EndlessTreasureTipRewardView::FindChildren(engine::Transform* node, bool resetPosition) {
  return BindAll(node, resetPosition);
}

// Close to the main window's reward line, but the icon child is __IconImage here and __Icon there,
// so the two classes cannot stand in for each other: the icon field would stay empty.
EndlessTreasureTipRewardCellView::EndlessTreasureTipRewardCellView() {
  Bind("__IconImage", __IconImageImage);
  Bind("__QuantityText", __QuantityTextTextMesh);
}

bool EndlessTreasureTipRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
