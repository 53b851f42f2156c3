#include "activity/xmas/XmasViews.h"

#include <string>

namespace Corvane {

XmasNoticeView::XmasNoticeView() {
  Bind("ROOT", Panel);
  Bind("ROOT/UI_TOP/CloseButton", CloseButton);
  Bind("ROOT/TimerGroup/__TimerText", TimerText);
  for (int i = 0; i < 2; ++i) {
    const std::string stage = "ROOT/BG/Image/**Stage" + std::to_string(i + 1) + "/";
    Bind(stage + "__NormalState", StageNormal[i]);
    Bind(stage + "__EnabledState", StageEnabled[i]);
    Bind(stage + "__DisabledState", StageDisabled[i]);
  }
  Bind("ROOT/BG/Image/__ToLine", ToLine);
  Bind("ROOT/BG/Image/__TimerTip", TimerTip);
  Bind("ROOT/BG/Image/__TimerTip/ContentGroup/__DescriptionText", TimerTipDescription);
  Bind("ROOT/BG/Image/__TimerTip/ContentGroup/__Text", TimerTipText);
  Bind("ROOT/UI_TEXT/__Text1", Text1);
  Bind("ROOT/UI_TEXT/__Text2", Text2);
  Bind("ROOT/UI_BOTTOM/PlayButton", PlayButton);
  Bind("ROOT/UI_BOTTOM/__DisabledButton", DisabledButton);
}

bool XmasNoticeView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

XmasDoubleRewardNoticeView::XmasDoubleRewardNoticeView() {
  Bind("ROOT", Panel);
  Bind("ROOT/UI_BOTTOM/PlayButton", PlayButton);
}

bool XmasDoubleRewardNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasPuzzleBuyView::XmasPuzzleBuyView() {
  Bind("ROOT", Panel);
  Bind("ROOT/__PuzzleContentGroup1", PuzzleContentGroup1);
  for (int n = 1; n <= kPieces; ++n) {
    const std::string piece = "/__PuzzleCell" + std::to_string(n);
    Bind("ROOT/__PuzzleContentGroup1" + piece + "/__NormalState", BaseNormal[n - 1]);
    Bind("ROOT/__PuzzleContentGroup1" + piece + "/__DisabledState", BaseDisabled[n - 1]);
  }
  Bind("ROOT/__PuzzleMaskObject", Mask);
  Bind("ROOT/__PuzzleMaskObject", MaskAnimator);
  for (int n = 1; n <= kPieces; ++n) Bind("ROOT/__PuzzleContentGroup2/__PuzzleCell" + std::to_string(n), Overlays[n - 1]);
  Bind("ROOT/BottomGroup/CostButton", CostButton);
  Bind("ROOT/BottomGroup/CostButton/__NumberText", PriceText);
  Bind("ROOT/BottomGroup/ShareButton", ShareButton);
  Bind("ROOT/BottomGroup/CheckButton", CheckButton);
  Bind("ROOT/ReturnButton", ReturnButton);
  Bind("Snowflake", Snowflake);
  Bind("Snowflake/__QuantityText", SnowflakeText);
}

bool XmasPuzzleBuyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasPuzzleCompleteShowView::XmasPuzzleCompleteShowView() {
  Bind("ROOT", Panel);
  Bind("ROOT/MiddleGroup/UIBG/UIBG/BackButton", BackButton);
  Bind("ROOT/BottomGroup/SwitchToGalleryButton", SwitchToGalleryButton);
}

bool XmasPuzzleCompleteShowView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasSceneCompleteShow2View::XmasSceneCompleteShow2View() {
  Bind("ROOT", Panel);
  Bind("ROOT/CloseButton", CloseButton);
}

bool XmasSceneCompleteShow2View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasHelpView::XmasHelpView() {
  Bind("", Anywhere);
  Bind("", Animator);
  Bind("ROOT", Panel);
}

bool XmasHelpView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

XmasLackOfResourcesView::XmasLackOfResourcesView() {
  const std::string shop = "ROOT/MiddleGroup/ToShop/";
  Bind("", Canvas);
  Bind("ROOT", Panel);
  Bind("ROOT/TitleGroup/__TitleText", TitleText);
  Bind("ROOT/TitleGroup/CloseButton", CloseButton);
  Bind(shop + "BgImage/__IconImage", IconImage);
  Bind(shop + "ContentGroup/__LackOfQuantityText1", PriceText);
  Bind(shop + "ContentGroup/__QuantityText2", BalanceText);
  Bind(shop + "ContentGroup/__QuantityText3", DiamondsText);
  Bind(shop + "ButtonBuy", BuyButton);
  Bind("ROOT/MiddleGroup/__ToLevel", ToLevel);
  Bind("ROOT/MiddleGroup/__ToLevel/ButtonLevel", LevelButton);
}

bool XmasLackOfResourcesView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasDiscontinueWarningView::XmasDiscontinueWarningView() {
  Bind("ROOT", Panel);
  Bind("ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText", TargetQuantityText);
  Bind("ROOT/BottomGroup/ExitButton", ExitButton);
  Bind("ROOT/BottomGroup/WarningButton", WarningButton);
}

bool XmasDiscontinueWarningView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasLevelStart2View::XmasLevelStart2View() {
  Bind("ROOT", Panel);
  Bind("ROOT/BgImage/TitleGroup/__TitleText", TitleText);
  Bind("ROOT/BgImage/TitleGroup/__CloseButton", CloseButton);
  Bind("ROOT/BgImage/MainGroup/GameModeGroup", GameModeGroup);
  Bind("ROOT/BgImage/MainGroup/UsePropsGroup", UsePropsGroup);
  Bind("ROOT/BgImage/BottomGroup/__PlayButton", PlayButton);
}

bool XmasLevelStart2View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasLevelCompletedUI2View::XmasLevelCompletedUI2View() {
  Bind("", Canvas);
  Bind("ROOT", Panel);
  Bind("ROOT/UI/Title", Title);
  Bind("ROOT/UI/close", CloseButton);
  Bind("ROOT/Button/NextButton", NextButton);
  Bind("ActivityGroup", ActivityGroup);
}

bool XmasLevelCompletedUI2View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

XmasRewardView::XmasRewardView() {
  Bind("", Anywhere);
  Bind("", Animator);
  Bind("ROOT", Panel);
  for (int n = 1; n <= kGifts; ++n)
    Bind("ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell" + std::to_string(n), GiftRewardCells[n - 1]);
  for (int n = 1; n <= kSlots; ++n) Bind("ROOT/MiddleGroup/RewardGroup/**Reward" + std::to_string(n), Rewards[n - 1]);
  Bind("ROOT/BottomGroup/ConfirmButton", ConfirmButton);
}

bool XmasRewardView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

XmasPauseView::XmasPauseView() {
  Bind("Pause", Pause);
  Bind("Pause/Title/Title", Title);
  for (int n = 1; n <= kSlots; ++n) {
    Slot& slot = Slots[n - 1];
    const std::string node = "Pause/Boost/Boost" + std::to_string(n);
    Bind(node, slot.Node);
    Bind(node, slot.Button);
    Bind(node + "/boostLock", slot.BoostLock);
    Bind(node + "/number", slot.Number);
    Bind(node + "/number/Text", slot.NumberText);
    Bind(node + "/checked", slot.Checked);
    Bind(node + "/recommend", slot.Recommend);
    Bind(node + "/mark", slot.Mark);
    Bind(node + "/markChecked", slot.MarkChecked);
    Bind(node + "/UnlimitedState", slot.UnlimitedState);
  }
  Bind("Pause/Button/ContinueButton", ContinueButton);
  Bind("Pause/Button/ExitButton", ExitButton);
  Bind("Pause/UsePropGroup", UsePropGroup);
}

bool XmasPauseView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
