/*
 * Ties the child paths of each league layout to the fields of its view. A constructor has no
 * layout yet, so it registers paths together with the fields they fill; FindChildren later
 * receives the root and has BindAll resolve what was registered. One Bind can list several fields,
 * which take different components of the same node. A field added to a view therefore also needs a
 * place in a Bind here, or it is not filled.
 */
#include "activity/league/LeaderboardViews.h"

#include <cstddef>
#include <string>

namespace Corvane {

LeaderboardButtonView::LeaderboardButtonView() {
  Bind("", RectTransform, Button);
}

bool LeaderboardButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  // The result of BindAll is handed on unchanged, here and in the other views, so a caller learns
  // the outcome from this return value.
  return BindAll(root, resetPosition);
}

LeaderboardChampionNoticeView::LeaderboardChampionNoticeView() {
  Bind("", RectTransform, Image, Canvas);
  // Field names are built from the node name without its two leading underscores, followed by the
  // component kind. The path must keep the underscores, since they belong to the node's name in
  // the layout.
  Bind("Root/UI_TEXT/__Text1", Text1Transform, Text1RectTransform, Text1TextMesh);
  Bind("Root/__PromotionIcon", PromotionIconTransform, PromotionIconRectTransform, PromotionIconImage);
  // The text is a sibling of the icon, not its child, so each of the two has its own path from
  // Root.
  Bind("Root/__PromotionText", PromotionTextTransform, PromotionTextRectTransform, PromotionTextTextMesh);
  Bind("Root/BottomGroup/PlayButton", PlayButtonTransform, PlayButtonButton);
}

bool LeaderboardChampionNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardDiscontinueWarningView::LeaderboardDiscontinueWarningView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root/TopGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  // This number sits one group deeper than the remaining amount bound next: it belongs to
  // LeaderboardGuestGroup, while the other text hangs directly under MainGroup.
  Bind("Root/MainGroup/LeaderboardGuestGroup/__NumberText", NumberTextTransform, NumberTextRectTransform,
       NumberTextTextMesh);
  Bind("Root/MainGroup/__TheRemainingAmountText", TheRemainingAmountTextTransform, TheRemainingAmountTextRectTransform,
       TheRemainingAmountTextTextMesh);
  // Both bottom buttons share a parent and differ only in the last path part, so a swapped name
  // would bind without a missing path and exchange the two actions.
  Bind("Root/BottomGroup/ExitButton", ExitButtonTransform, ExitButtonButton);
  Bind("Root/BottomGroup/WarningButton", WarningButtonTransform, WarningButtonButton);
}

bool LeaderboardDiscontinueWarningView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardFloatingObjectView::LeaderboardFloatingObjectView() {
  Bind("", RectTransform);
  Bind("Root/BgImage/__IconImage", IconImageTransform, IconImageRectTransform, IconImageImage);
  // The path runs through __IconImage because the tip node is a child of the icon; moving the icon
  // in the layout changes both paths.
  Bind("Root/BgImage/__IconImage/__ShowTipNode", ShowTipNodeTransform, ShowTipNodeRectTransform);
  // Path parts are matched with the layout's node names, so RankingGrouop has to be spelled
  // exactly as it is there.
  Bind("Root/BgImage/RankingGrouop/__RankingNumberImage", RankingNumberImageTransform, RankingNumberImageRectTransform,
       RankingNumberImageImage);
  Bind("Root/BgImage/RankingGrouop/__RankingText", RankingTextTransform, RankingTextRectTransform, RankingTextTextMesh);
  Bind("Root/BgImage/RankingGrouop/__LockState", LockStateTransform, LockStateRectTransform);
  // The slider sits on the ProgressGroup node itself, and its label is one level below it.
  Bind("Root/ProgressGroup", ProgressGroupTransform, ProgressGroupSlider);
  Bind("Root/ProgressGroup/__ProgressText", ProgressTextTransform, ProgressTextRectTransform, ProgressTextTextMesh);
}

bool LeaderboardFloatingObjectView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardGameUIView::LeaderboardGameUIView() {
  Bind("", RectTransform);
  // The label's path has no Root part, unlike the child paths of the windows, because the layout
  // holds it at the top level.
  Bind("__QuantityText", QuantityTextTransform, QuantityTextRectTransform, QuantityTextTextMesh);
}

bool LeaderboardGameUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardHelpView::LeaderboardHelpView() {
  // No child is bound by name; the view offers one button together with the image and canvas.
  Bind("", RectTransform, Button, Image, Canvas);
}

bool LeaderboardHelpView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardNoticeView::LeaderboardNoticeView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root/TopGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  // The help button lies directly under Root, not in TopGroup beside the close button as in the
  // task panel and the main window.
  Bind("Root/HelpButton", HelpButtonTransform, HelpButtonButton);
  Bind("Root/BottomGroup/PlayButton", PlayButtonTransform, PlayButtonButton);
}

bool LeaderboardNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardPromotionNoticeView::LeaderboardPromotionNoticeView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root/UI_TEXT/__Text1", Text1Transform, Text1RectTransform, Text1TextMesh);
  Bind("Root/__PromotionIcon", PromotionIconTransform, PromotionIconRectTransform, PromotionIconImage);
  // Only the transforms of the group are taken, as the group itself shows nothing that the view
  // has to change.
  Bind("Root/__RewardsGroup", RewardsGroupTransform, RewardsGroupRectTransform);
  Bind("Root/BottomGroup/PlayButton", PlayButtonTransform, PlayButtonButton);
}

bool LeaderboardPromotionNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

LeaderboardRankingIconFlyView::LeaderboardRankingIconFlyView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  // The icon is inside RankingGrouop here, whereas the floating widget keeps it beside that group
  // under BgImage. The paths of the two views are therefore not interchangeable.
  Bind("Root/RankingGrouop/__IconImage", IconImageTransform, IconImageRectTransform, IconImageImage);
  Bind("Root/RankingGrouop/__IconImage/__ShowTipNode", ShowTipNodeTransform, ShowTipNodeRectTransform);
  Bind("Root/RankingGrouop/__RankingNumberImage", RankingNumberImageTransform, RankingNumberImageRectTransform,
       RankingNumberImageImage);
  Bind("Root/RankingGrouop/__RankingText", RankingTextTransform, RankingTextRectTransform, RankingTextTextMesh);
}

bool LeaderboardRankingIconFlyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardPlayerCellView::UILeaderboardPlayerCellView() {
  Bind("", RectTransform, Animator);
  Bind("Root/__BGSelf", BGSelfTransform, BGSelfRectTransform, BGSelfImage);
  // The medal image and the list text share LeaderGroup, so both paths change if that group is
  // renamed.
  Bind("Root/LeaderGroup/__MedaIonImage", MedaIonImageTransform, MedaIonImageRectTransform, MedaIonImageImage);
  Bind("Root/LeaderGroup/__ListText", ListTextTransform, ListTextRectTransform, ListTextTextMesh);
  Bind("Root/__PlayerNameText", PlayerNameTextTransform, PlayerNameTextRectTransform, PlayerNameTextText);
  Bind("Root/IntegralGroup/__IntegralText", IntegralTextTransform, IntegralTextRectTransform, IntegralTextTextMesh);
}

bool UILeaderboardPlayerCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardRewardCellView::UILeaderboardRewardCellView() {
  Bind("", RectTransform);
  // The icon and the text are direct children of the cell, without a Root node between.
  Bind("__Icon", IconTransform, IconRectTransform, IconImage);
  Bind("__Text", TextTransform, TextRectTransform, TextTextMesh);
}

bool UILeaderboardRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardTaskLeagueCellView::UILeaderboardTaskLeagueCellView() {
  Bind("", RectTransform, Animator);
  Bind("Root/StateGroup/__NormalState", NormalStateTransform, NormalStateRectTransform);
  // The box button exists only in the __NormalState branch; the __LockState branch has a progress
  // bar in its CompleteGroup instead.
  Bind("Root/StateGroup/__NormalState/CompleteGroup/RewardGroup/BoxButtonGroup", BoxButtonGroupTransform,
       BoxButtonGroupButton);
  Bind("Root/StateGroup/__NormalState/TopGroup/TitleGroup/__TitleText", TitleTextTransform, TitleTextRectTransform,
       TitleTextTextMesh);
  Bind("Root/StateGroup/__LockState", LockStateTransform, LockStateRectTransform);
  Bind("Root/StateGroup/__LockState/CompleteGroup/ProgressGroup/__ProgressBar", ProgressBarTransform,
       ProgressBarRectTransform, ProgressBarSlider);
  // The layout has three nodes named __TitleText. This one labels the progress bar, the next is
  // the heading of the locked state, and the one bound earlier is the heading of the normal state.
  Bind("Root/StateGroup/__LockState/CompleteGroup/ProgressGroup/__TitleText", TitleTextTransform_0d7ed99d,
       TitleTextRectTransform_0d7ed99d, TitleTextTextMesh_0d7ed99d);
  Bind("Root/StateGroup/__LockState/TopGroup/TitleGroup/__TitleText", TitleTextTransform_5eff8d57,
       TitleTextRectTransform_5eff8d57, TitleTextTextMesh_5eff8d57);
}

bool UILeaderboardTaskLeagueCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardTaskPanelView::UILeaderboardTaskPanelView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root/ScrollView", ScrollViewTransform, ScrollViewScrollRect);
  // The viewport and the content are bound by their own paths, not read from the ScrollRect, so
  // they depend on the layout's node names.
  Bind("Root/ScrollView/Viewport", ScrollViewScrollRectViewport);
  Bind("Root/ScrollView/Viewport/Content", ScrollViewScrollRectContent);
  Bind("Root/TopGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  Bind("Root/TopGroup/HelpButton", HelpButtonTransform, HelpButtonButton);
  Bind("Root/TopGroup/TimerGroup/__TimerText", TimerTextTransform, TimerTextRectTransform, TimerTextTextMesh);
  Bind("Root/BottomGroup/PlayButton", PlayButtonTransform, PlayButtonButton);
  Bind("Root/TaskGroup/TopGroup/Slider", SliderTransform, SliderSlider);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift1", Gift1Transform, Gift1Button);
  // Each gift has a child of the same name, __OKMask, and only the parent in the path tells them
  // apart: Gift1 fills the plain fields, Gift2 those ending in 4e80afd8 and Gift3 those ending in
  // c0991c4e.
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift1/__OKMask", OKMaskTransform, OKMaskRectTransform, OKMaskImage);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift2", Gift2Transform, Gift2Button);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift2/__OKMask", OKMaskTransform_4e80afd8, OKMaskRectTransform_4e80afd8,
       OKMaskImage_4e80afd8);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift3", Gift3Transform, Gift3Button);
  Bind("Root/TaskGroup/TopGroup/GiftBagGroup/Gift3/__OKMask", OKMaskTransform_c0991c4e, OKMaskRectTransform_c0991c4e,
       OKMaskImage_c0991c4e);
  // A different label from the __TimerText bound above: that one is in the window's TopGroup, this
  // one in the TopGroup of TaskGroup.
  Bind("Root/TaskGroup/TopGroup/__TimeText", TimeTextTransform, TimeTextRectTransform, TimeTextTextMesh);
  // The second scroll view of the panel, inside TaskGroup; the suffix keeps its fields apart from
  // those of Root/ScrollView.
  Bind("Root/TaskGroup/ScrollView", ScrollViewTransform_65ebb42a, ScrollViewScrollRect_65ebb42a);
  Bind("Root/TaskGroup/ScrollView/Viewport", ScrollViewScrollRect_65ebb42aViewport);
  Bind("Root/TaskGroup/ScrollView/Viewport/Content", ScrollViewScrollRect_65ebb42aContent);
}

bool UILeaderboardTaskPanelView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardTipRewardCellView::UILeaderboardTipRewardCellView() {
  Bind("", RectTransform);
  Bind("__Icon", IconTransform, IconRectTransform, IconImage);
  Bind("__Text", TextTransform, TextRectTransform, TextTextMesh);
}

bool UILeaderboardTipRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardTipRewardView::UILeaderboardTipRewardView() {
  Bind("", RectTransform);
  // The group is the only named child; the reward cells have a view of their own and are not
  // looked up here.
  Bind("__RewardGroup", RewardGroupTransform, RewardGroupRectTransform);
}

bool UILeaderboardTipRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

UILeaderboardMainView::UILeaderboardMainView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("Root/ScrollView", ScrollViewScrollRect);
  Bind("Root/ScrollView/Viewport", ScrollViewScrollRectViewport);
  Bind("Root/ScrollView/Viewport/Content", ScrollViewScrollRectContent);
  // Both lists end in the same node names, so the TaskGroup part of the path is what separates the
  // task list from the list above.
  Bind("Root/TaskGroup/ScrollView", TaskScrollViewScrollRect);
  Bind("Root/TaskGroup/ScrollView/Viewport", TaskScrollViewScrollRectViewport);
  Bind("Root/TaskGroup/ScrollView/Viewport/Content", TaskScrollViewScrollRectContent);
  Bind("Root/TaskGroup/TopGroup/Slider", SliderSlider);
  Bind("Root/TopGroup/CloseButton", CloseButtonButton);
  Bind("Root/TopGroup/HelpButton", HelpButtonButton);
  Bind("Root/TopGroup/TimerGroup/__TimerText", TimerTextRectTransform, TimerTextTextMesh);
  Bind("Root/BottomGroup/PlayButton", PlayButtonButton);
  Bind("Root/GiftBagGroup", GiftBagGroup);
  for (int i = 0; i < kGifts; ++i) {
    // Nodes are numbered from 1 and the arrays from 0: i = 0 binds Root/GiftBagGroup/Gift1 into
    // slot 0, and i = 2 binds Gift3 into slot 2.
    const std::string gift = "Root/GiftBagGroup/Gift" + std::to_string(i + 1);
    const auto at = static_cast<std::size_t>(i);
    Bind(gift, GiftButton[at]);
    // Icons and text are children of the gift node, so their paths extend its path and stay in
    // step with the button of the same slot.
    Bind(gift + "/__GiftCloseIcon", GiftCloseIcon[at]);
    Bind(gift + "/__GiftText", GiftText[at]);
    Bind(gift + "/__GiftOpenIcon", GiftOpenIcon[at]);
  }
  Bind("Root/PlayerPoint", PlayerPoint);
  // The block lies beside Root, not below it, so its path starts at the top of the layout.
  Bind("InteractableBlock", InteractableBlock);
}

bool UILeaderboardMainView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
