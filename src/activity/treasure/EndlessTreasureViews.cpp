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
  Bind("Root", RootTransform);
  Bind("Root", RootButton);
  const std::string timer = "Root/TimerGroup/__TimerText ";  // the layout's name ends in a blank
  Bind(timer, __TimerTextTransform);
  Bind(timer, __TimerTextRectTransform);
  Bind(timer, __TimerTextTextMesh);
  Bind("Root/__Reminder", __ReminderTransform);
  Bind("Root/__Reminder", __ReminderRectTransform);
}

bool EndlessTreasureButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

EndlessTreasureMainView::EndlessTreasureMainView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  const std::string group = "Root/MainGroup/";
  const std::string scroll = group + "SwitchCommoditiesList/MaskArea/Scroll View";
  Bind(scroll, ScrollViewTransform);
  Bind(scroll, ScrollViewScrollRect);
  Bind(scroll + "/Viewport", ScrollViewScrollRectViewport);
  Bind(scroll + "/Viewport/Content", ScrollViewScrollRectContent);
  Bind(group + "__RewardGroup", __RewardGroupTransform);
  Bind(group + "__RewardGroup", __RewardGroupRectTransform);
  const std::string timer = group + "TopGroup/TimerGroup/__TimerText";
  Bind(timer, __TimerTextTransform);
  Bind(timer, __TimerTextRectTransform);
  Bind(timer, __TimerTextTextMesh);
  const std::string receive = group + "ButtonGroup/__ReceiveButton";
  Bind(receive, __ReceiveButtonTransform);
  Bind(receive, __ReceiveButtonRectTransform);
  Bind(receive, __ReceiveButtonButton);
  Bind(receive, __ReceiveButtonImage);
  Bind(receive + "/__Label", __LabelTransform);
  Bind(receive + "/__Label", __LabelRectTransform);
  Bind(receive + "/__Label", __LabelTextMesh);
  const std::string ads = group + "ButtonGroup/__AdsButton";
  Bind(ads, __AdsButtonTransform);
  Bind(ads, __AdsButtonRectTransform);
  Bind(ads, __AdsButtonButton);
  Bind(ads, __AdsButtonImage);
  Bind(ads + "/__Label", __LabelTransform_799dfd20);
  Bind(ads + "/__Label", __LabelRectTransform_799dfd20);
  Bind(ads + "/__Label", __LabelTextMesh_799dfd20);
  const std::string buy = group + "ButtonGroup/__BuyButton";
  Bind(buy, __BuyButtonTransform);
  Bind(buy, __BuyButtonRectTransform);
  Bind(buy, __BuyButtonButton);
  Bind(buy, __BuyButtonImage);
  Bind(buy + "/__Label", __LabelTransform_7603feaf);
  Bind(buy + "/__Label", __LabelRectTransform_7603feaf);
  Bind(buy + "/__Label", __LabelText);
  const std::string tip = group + "__RewardTipText";
  Bind(tip, __RewardTipTextTransform);
  Bind(tip, __RewardTipTextRectTransform);
  Bind(tip, __RewardTipTextTextMesh);
  Bind(group + "CloseButton", CloseButtonTransform);
  Bind(group + "CloseButton", CloseButtonButton);
}

bool EndlessTreasureMainView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

EndlessTreasureRewardCellView::EndlessTreasureRewardCellView() {
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Animator);
  Bind("RewardState/__EndlessTreasureSingleState", __EndlessTreasureSingleStateTransform);
  Bind("RewardState/__EndlessTreasureBoxState", __EndlessTreasureBoxStateTransform);
  Bind("TagStateGroup/__LockState", __LockStateTransform);
  Bind("TagStateGroup/__LockState", __LockStateRectTransform);
  Bind("TagStateGroup/__FinishState", __FinishStateTransform);
  Bind("TagStateGroup/__FinishState", __FinishStateRectTransform);
  const std::string free = "TagStateGroup/__FreeState";
  Bind(free, __FreeStateTransform);
  Bind(free, __FreeStateRectTransform);
  Bind(free, __FreeStateAnimator);
  Bind(free + "/__QuantityText", __QuantityTextTransform);
  Bind(free + "/__QuantityText", __QuantityTextRectTransform);
  Bind(free + "/__QuantityText", __QuantityTextTextMesh);
}

bool EndlessTreasureRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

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

bool EndlessTreasureTipRewardView::FindChildren(engine::Transform* node, bool resetPosition) {
  return BindAll(node, resetPosition);
}

EndlessTreasureTipRewardCellView::EndlessTreasureTipRewardCellView() {
  Bind("__IconImage", __IconImageImage);
  Bind("__QuantityText", __QuantityTextTextMesh);
}

bool EndlessTreasureTipRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
