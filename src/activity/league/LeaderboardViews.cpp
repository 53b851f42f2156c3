#include "activity/league/LeaderboardViews.h"

#include <cstddef>
#include <string>

namespace Corvane {

LeaderboardButtonView::LeaderboardButtonView() {
  Bind("", RectTransform);
  Bind("", Button);
}

bool LeaderboardButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardChampionNoticeView::LeaderboardChampionNoticeView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/UI_TEXT/__Text1", Text1Transform);
  Bind("Root/UI_TEXT/__Text1", Text1RectTransform);
  Bind("Root/UI_TEXT/__Text1", Text1TextMesh);
  Bind("Root/__PromotionIcon", PromotionIconTransform);
  Bind("Root/__PromotionIcon", PromotionIconRectTransform);
  Bind("Root/__PromotionIcon", PromotionIconImage);
  Bind("Root/__PromotionText", PromotionTextTransform);
  Bind("Root/__PromotionText", PromotionTextRectTransform);
  Bind("Root/__PromotionText", PromotionTextTextMesh);
  Bind("Root/BottomGroup/PlayButton", PlayButtonTransform);
  Bind("Root/BottomGroup/PlayButton", PlayButtonButton);
}

bool LeaderboardChampionNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardDiscontinueWarningView::LeaderboardDiscontinueWarningView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/TopGroup/CloseButton", CloseButtonTransform);
  Bind("Root/TopGroup/CloseButton", CloseButtonButton);
  Bind("Root/MainGroup/LeaderboardGuestGroup/__NumberText", NumberTextTransform);
  Bind("Root/MainGroup/LeaderboardGuestGroup/__NumberText", NumberTextRectTransform);
  Bind("Root/MainGroup/LeaderboardGuestGroup/__NumberText", NumberTextTextMesh);
  Bind("Root/MainGroup/__TheRemainingAmountText", TheRemainingAmountTextTransform);
  Bind("Root/MainGroup/__TheRemainingAmountText", TheRemainingAmountTextRectTransform);
  Bind("Root/MainGroup/__TheRemainingAmountText", TheRemainingAmountTextTextMesh);
  Bind("Root/BottomGroup/ExitButton", ExitButtonTransform);
  Bind("Root/BottomGroup/ExitButton", ExitButtonButton);
  Bind("Root/BottomGroup/WarningButton", WarningButtonTransform);
  Bind("Root/BottomGroup/WarningButton", WarningButtonButton);
}

bool LeaderboardDiscontinueWarningView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardFloatingObjectView::LeaderboardFloatingObjectView() {
  Bind("", RectTransform);
  Bind("Root/BgImage/__IconImage", IconImageTransform);
  Bind("Root/BgImage/__IconImage", IconImageRectTransform);
  Bind("Root/BgImage/__IconImage", IconImageImage);
  Bind("Root/BgImage/__IconImage/__ShowTipNode", ShowTipNodeTransform);
  Bind("Root/BgImage/__IconImage/__ShowTipNode", ShowTipNodeRectTransform);
  Bind("Root/BgImage/RankingGrouop/__RankingNumberImage", RankingNumberImageTransform);
  Bind("Root/BgImage/RankingGrouop/__RankingNumberImage", RankingNumberImageRectTransform);
  Bind("Root/BgImage/RankingGrouop/__RankingNumberImage", RankingNumberImageImage);
  Bind("Root/BgImage/RankingGrouop/__RankingText", RankingTextTransform);
  Bind("Root/BgImage/RankingGrouop/__RankingText", RankingTextRectTransform);
  Bind("Root/BgImage/RankingGrouop/__RankingText", RankingTextTextMesh);
  Bind("Root/BgImage/RankingGrouop/__LockState", LockStateTransform);
  Bind("Root/BgImage/RankingGrouop/__LockState", LockStateRectTransform);
  Bind("Root/ProgressGroup", ProgressGroupTransform);
  Bind("Root/ProgressGroup", ProgressGroupSlider);
  Bind("Root/ProgressGroup/__ProgressText", ProgressTextTransform);
  Bind("Root/ProgressGroup/__ProgressText", ProgressTextRectTransform);
  Bind("Root/ProgressGroup/__ProgressText", ProgressTextTextMesh);
}

bool LeaderboardFloatingObjectView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardGameUIView::LeaderboardGameUIView() {
  Bind("", RectTransform);
  Bind("__QuantityText", QuantityTextTransform);
  Bind("__QuantityText", QuantityTextRectTransform);
  Bind("__QuantityText", QuantityTextTextMesh);
}

bool LeaderboardGameUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardHelpView::LeaderboardHelpView() {
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Image);
  Bind("", Canvas);
}

bool LeaderboardHelpView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardNoticeView::LeaderboardNoticeView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/TopGroup/CloseButton", CloseButtonTransform);
  Bind("Root/TopGroup/CloseButton", CloseButtonButton);
  Bind("Root/HelpButton", HelpButtonTransform);
  Bind("Root/HelpButton", HelpButtonButton);
  Bind("Root/BottomGroup/PlayButton", PlayButtonTransform);
  Bind("Root/BottomGroup/PlayButton", PlayButtonButton);
}

bool LeaderboardNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardPromotionNoticeView::LeaderboardPromotionNoticeView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/UI_TEXT/__Text1", Text1Transform);
  Bind("Root/UI_TEXT/__Text1", Text1RectTransform);
  Bind("Root/UI_TEXT/__Text1", Text1TextMesh);
  Bind("Root/__PromotionIcon", PromotionIconTransform);
  Bind("Root/__PromotionIcon", PromotionIconRectTransform);
  Bind("Root/__PromotionIcon", PromotionIconImage);
  Bind("Root/__RewardsGroup", RewardsGroupTransform);
  Bind("Root/__RewardsGroup", RewardsGroupRectTransform);
  Bind("Root/BottomGroup/PlayButton", PlayButtonTransform);
  Bind("Root/BottomGroup/PlayButton", PlayButtonButton);
}

bool LeaderboardPromotionNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardRankingIconFlyView::LeaderboardRankingIconFlyView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind("Root/RankingGrouop/__IconImage", IconImageTransform);
  Bind("Root/RankingGrouop/__IconImage", IconImageRectTransform);
  Bind("Root/RankingGrouop/__IconImage", IconImageImage);
  Bind("Root/RankingGrouop/__IconImage/__ShowTipNode", ShowTipNodeTransform);
  Bind("Root/RankingGrouop/__IconImage/__ShowTipNode", ShowTipNodeRectTransform);
  Bind("Root/RankingGrouop/__RankingNumberImage", RankingNumberImageTransform);
  Bind("Root/RankingGrouop/__RankingNumberImage", RankingNumberImageRectTransform);
  Bind("Root/RankingGrouop/__RankingNumberImage", RankingNumberImageImage);
  Bind("Root/RankingGrouop/__RankingText", RankingTextTransform);
  Bind("Root/RankingGrouop/__RankingText", RankingTextRectTransform);
  Bind("Root/RankingGrouop/__RankingText", RankingTextTextMesh);
}

bool LeaderboardRankingIconFlyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardPlayerCellView::UILeaderboardPlayerCellView() {
  Bind("", RectTransform);
  Bind("", Animator);
  Bind("Root/__BGSelf", BGSelfTransform);
  Bind("Root/__BGSelf", BGSelfRectTransform);
  Bind("Root/__BGSelf", BGSelfImage);
  Bind("Root/LeaderGroup/__MedaIonImage", MedaIonImageTransform);
  Bind("Root/LeaderGroup/__MedaIonImage", MedaIonImageRectTransform);
  Bind("Root/LeaderGroup/__MedaIonImage", MedaIonImageImage);
  Bind("Root/LeaderGroup/__ListText", ListTextTransform);
  Bind("Root/LeaderGroup/__ListText", ListTextRectTransform);
  Bind("Root/LeaderGroup/__ListText", ListTextTextMesh);
  Bind("Root/__PlayerNameText", PlayerNameTextTransform);
  Bind("Root/__PlayerNameText", PlayerNameTextRectTransform);
  Bind("Root/__PlayerNameText", PlayerNameTextText);
  Bind("Root/IntegralGroup/__IntegralText", IntegralTextTransform);
  Bind("Root/IntegralGroup/__IntegralText", IntegralTextRectTransform);
  Bind("Root/IntegralGroup/__IntegralText", IntegralTextTextMesh);
}

bool UILeaderboardPlayerCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardRewardCellView::UILeaderboardRewardCellView() {
  Bind("", RectTransform);
  Bind("__Icon", IconTransform);
  Bind("__Icon", IconRectTransform);
  Bind("__Icon", IconImage);
  Bind("__Text", TextTransform);
  Bind("__Text", TextRectTransform);
  Bind("__Text", TextTextMesh);
}

bool UILeaderboardRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardTaskLeagueCellView::UILeaderboardTaskLeagueCellView() {
  Bind("", RectTransform);
  Bind("", Animator);
  Bind("Root/StateGroup/__NormalState", NormalStateTransform);
  Bind("Root/StateGroup/__NormalState", NormalStateRectTransform);
  Bind("Root/StateGroup/__NormalState/CompleteGroup/RewardGroup/BoxButtonGroup", BoxButtonGroupTransform);
  Bind("Root/StateGroup/__NormalState/CompleteGroup/RewardGroup/BoxButtonGroup", BoxButtonGroupButton);
  Bind("Root/StateGroup/__NormalState/TopGroup/TitleGroup/__TitleText", TitleTextTransform);
  Bind("Root/StateGroup/__NormalState/TopGroup/TitleGroup/__TitleText", TitleTextRectTransform);
  Bind("Root/StateGroup/__NormalState/TopGroup/TitleGroup/__TitleText", TitleTextTextMesh);
  Bind("Root/StateGroup/__LockState", LockStateTransform);
  Bind("Root/StateGroup/__LockState", LockStateRectTransform);
  Bind("Root/StateGroup/__LockState/CompleteGroup/ProgressGroup/__ProgressBar", ProgressBarTransform);
  Bind("Root/StateGroup/__LockState/CompleteGroup/ProgressGroup/__ProgressBar", ProgressBarRectTransform);
  Bind("Root/StateGroup/__LockState/CompleteGroup/ProgressGroup/__ProgressBar", ProgressBarSlider);
  Bind("Root/StateGroup/__LockState/CompleteGroup/ProgressGroup/__TitleText", TitleTextTransform_0d7ed99d);
  Bind("Root/StateGroup/__LockState/CompleteGroup/ProgressGroup/__TitleText", TitleTextRectTransform_0d7ed99d);
  Bind("Root/StateGroup/__LockState/CompleteGroup/ProgressGroup/__TitleText", TitleTextTextMesh_0d7ed99d);
  Bind("Root/StateGroup/__LockState/TopGroup/TitleGroup/__TitleText", TitleTextTransform_5eff8d57);
  Bind("Root/StateGroup/__LockState/TopGroup/TitleGroup/__TitleText", TitleTextRectTransform_5eff8d57);
  Bind("Root/StateGroup/__LockState/TopGroup/TitleGroup/__TitleText", TitleTextTextMesh_5eff8d57);
}

bool UILeaderboardTaskLeagueCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardTaskPanelView::UILeaderboardTaskPanelView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/ScrollView", ScrollViewTransform);
  Bind("Root/ScrollView", ScrollViewScrollRect);
  Bind("Root/ScrollView/Viewport", ScrollViewScrollRectViewport);
  Bind("Root/ScrollView/Viewport/Content", ScrollViewScrollRectContent);
  Bind("Root/TopGroup/CloseButton", CloseButtonTransform);
  Bind("Root/TopGroup/CloseButton", CloseButtonButton);
  Bind("Root/TopGroup/HelpButton", HelpButtonTransform);
  Bind("Root/TopGroup/HelpButton", HelpButtonButton);
  Bind("Root/TopGroup/TimerGroup/__TimerText", TimerTextTransform);
  Bind("Root/TopGroup/TimerGroup/__TimerText", TimerTextRectTransform);
  Bind("Root/TopGroup/TimerGroup/__TimerText", TimerTextTextMesh);
  Bind("Root/BottomGroup/PlayButton", PlayButtonTransform);
  Bind("Root/BottomGroup/PlayButton", PlayButtonButton);
  Bind("Root/TaskGroup/TopGroup/Slider", SliderTransform);
  Bind("Root/TaskGroup/TopGroup/Slider", SliderSlider);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift1", Gift1Transform);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift1", Gift1Button);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift1/__OKMask", OKMaskTransform);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift1/__OKMask", OKMaskRectTransform);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift1/__OKMask", OKMaskImage);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift2", Gift2Transform);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift2", Gift2Button);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift2/__OKMask", OKMaskTransform_4e80afd8);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift2/__OKMask", OKMaskRectTransform_4e80afd8);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift2/__OKMask", OKMaskImage_4e80afd8);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift3", Gift3Transform);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift3", Gift3Button);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift3/__OKMask", OKMaskTransform_c0991c4e);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift3/__OKMask", OKMaskRectTransform_c0991c4e);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift3/__OKMask", OKMaskImage_c0991c4e);
  Bind("Root/TaskGroup/TopGroup/__TimeText", TimeTextTransform);
  Bind("Root/TaskGroup/TopGroup/__TimeText", TimeTextRectTransform);
  Bind("Root/TaskGroup/TopGroup/__TimeText", TimeTextTextMesh);
  Bind("Root/TaskGroup/ScrollView", ScrollViewTransform_65ebb42a);
  Bind("Root/TaskGroup/ScrollView", ScrollViewScrollRect_65ebb42a);
  Bind("Root/TaskGroup/ScrollView/Viewport", ScrollViewScrollRect_65ebb42aViewport);
  Bind("Root/TaskGroup/ScrollView/Viewport/Content", ScrollViewScrollRect_65ebb42aContent);
}

bool UILeaderboardTaskPanelView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardTipRewardCellView::UILeaderboardTipRewardCellView() {
  Bind("", RectTransform);
  Bind("__Icon", IconTransform);
  Bind("__Icon", IconRectTransform);
  Bind("__Icon", IconImage);
  Bind("__Text", TextTransform);
  Bind("__Text", TextRectTransform);
  Bind("__Text", TextTextMesh);
}

bool UILeaderboardTipRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardTipRewardView::UILeaderboardTipRewardView() {
  Bind("", RectTransform);
  Bind("__RewardGroup", RewardGroupTransform);
  Bind("__RewardGroup", RewardGroupRectTransform);
}

bool UILeaderboardTipRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardMainView::UILeaderboardMainView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind("Root/ScrollView", ScrollViewScrollRect);
  Bind("Root/ScrollView/Viewport", ScrollViewScrollRectViewport);
  Bind("Root/ScrollView/Viewport/Content", ScrollViewScrollRectContent);
  Bind("Root/TaskGroup/ScrollView", TaskScrollViewScrollRect);
  Bind("Root/TaskGroup/ScrollView/Viewport", TaskScrollViewScrollRectViewport);
  Bind("Root/TaskGroup/ScrollView/Viewport/Content", TaskScrollViewScrollRectContent);
  Bind("Root/TaskGroup/TopGroup/Slider", SliderSlider);
  Bind("Root/TopGroup/CloseButton", CloseButtonButton);
  Bind("Root/TopGroup/HelpButton", HelpButtonButton);
  Bind("Root/TopGroup/TimerGroup/__TimerText", TimerTextRectTransform);
  Bind("Root/TopGroup/TimerGroup/__TimerText", TimerTextTextMesh);
  Bind("Root/BottomGroup/PlayButton", PlayButtonButton);
  Bind("Root/GiftBagGroup", GiftBagGroup);
  for (int i = 0; i < kGifts; ++i) {
    const std::string gift = "Root/GiftBagGroup/Gift" + std::to_string(i + 1);
    const auto at = static_cast<std::size_t>(i);
    Bind(gift, GiftButton[at]);
    Bind(gift + "/__GiftCloseIcon", GiftCloseIcon[at]);
    Bind(gift + "/__GiftText", GiftText[at]);
    Bind(gift + "/__GiftOpenIcon", GiftOpenIcon[at]);
  }
  Bind("Root/PlayerPoint", PlayerPoint);
  Bind("InteractableBlock", InteractableBlock);
}

bool UILeaderboardMainView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
