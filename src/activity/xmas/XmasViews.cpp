/*
 * Connects the fields of the Christmas windows' views to their layout nodes, each constructor
 * listing the paths for one view. One path can fill several fields when a window needs more than
 * one component of the same node. Numbered nodes count from 1 in the paths while arrays count from
 * 0, so the loops convert between the two. The paths are plain strings that the compiler cannot
 * check, so a node renamed or moved in a layout has to be changed here as well. Longer
 * constructors build their paths from shared prefixes, some ending in a slash and some not.
 */
#include "activity/xmas/XmasViews.h"

#include <string>
#include <tuple>

namespace Corvane {

XmasPuzzleBuyView::XmasPuzzleBuyView() {
  Bind("ROOT", Panel);
  Bind("ROOT/__PuzzleContentGroup1", PuzzleContentGroup1);
  // Node numbers run from 1 and the arrays from 0: __PuzzleCell1 fills index 0 and __PuzzleCell16
  // fills index 15. Both looks of a piece hang under the same cell node.
  for (int n = 1; n <= kPieces; ++n) {
    const std::string piece = "/__PuzzleCell" + std::to_string(n);
    Bind("ROOT/__PuzzleContentGroup1" + piece + "/__NormalState", BaseNormal[n - 1]);
    Bind("ROOT/__PuzzleContentGroup1" + piece + "/__DisabledState", BaseDisabled[n - 1]);
  }
  Bind("ROOT/__PuzzleMaskObject", Mask, MaskAnimator);
  // The overlays live in the second content group but use the same numbering, so Overlays[4] and
  // BaseNormal[4] both belong to __PuzzleCell5. Code that works on one piece can use one index for
  // all three arrays.
  for (int n = 1; n <= kPieces; ++n) Bind("ROOT/__PuzzleContentGroup2/__PuzzleCell" + std::to_string(n), Overlays[n - 1]);
  Bind("ROOT/BottomGroup/CostButton", CostButton);
  Bind("ROOT/BottomGroup/CostButton/__NumberText", PriceText);
  Bind("ROOT/BottomGroup/ShareButton", ShareButton);
  Bind("ROOT/BottomGroup/CheckButton", CheckButton);
  Bind("ROOT/ReturnButton", ReturnButton);
  // The snowflake counter sits beside ROOT and not under it, so whatever is done to Panel alone
  // does not include it.
  Bind("Snowflake", Snowflake);
  Bind("Snowflake/__QuantityText", SnowflakeText);
}

XmasPuzzleCompleteShowView::XmasPuzzleCompleteShowView() {
  Bind("ROOT", Panel);
  // UIBG appears twice because one node of that name is nested in another; dropping either step
  // would change which node is addressed.
  Bind("ROOT/MiddleGroup/UIBG/UIBG/BackButton", BackButton);
  Bind("ROOT/BottomGroup/SwitchToGalleryButton", SwitchToGalleryButton);
}

XmasSceneCompleteShow2View::XmasSceneCompleteShow2View() {
  Bind("", RectTransform, Canvas);
  // The close button hangs directly under the view here, without the ROOT level that the other
  // windows' buttons have.
  Bind("CloseButton", CloseButtonTransform, CloseButtonButton);
}

XmasHelpView::XmasHelpView() {
  Bind("", Anywhere, Animator);
  Bind("ROOT", Panel);
}

XmasLackOfResourcesView::XmasLackOfResourcesView() {
  // Node, rectangle and a component of one child.
  const auto three = [this](const std::string& path, engine::Ref<engine::Transform>& node,
                            engine::Ref<engine::RectTransform>& rect, auto& component) {
    // The component parameter is generic because the callers pass different types: a text for most
    // nodes, an image for __IconImage.
    Bind(path, node, rect, component);
  };
  // BindFrame takes two groups of references, and the position counts: this window leaves the
  // first empty and passes its ROOT image in the second, while the level completed window passes
  // its animator in the first.
  BindFrame(std::tie(), std::tie(ROOTImage));
  Bind("ROOT/TitleGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  three("ROOT/TitleGroup/__TitleText", __TitleTextTransform, __TitleTextRectTransform, __TitleTextTextMesh);
  // Ends in a slash, so child names are appended directly; the content prefix below extends it and
  // does the same.
  const std::string shop = "ROOT/MiddleGroup/ToShop/";
  Bind(shop + "ButtonBuy", ButtonBuyTransform, ButtonBuyButton);
  three(shop + "BgImage/__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
  const std::string content = shop + "ContentGroup/";
  // Three pairs of quantity and shortage texts follow, numbered 1 to 3. Each takes three fields
  // that must carry the same number as the path, since a mix-up between them would still compile.
  three(content + "__QuantityText1", __QuantityText1Transform, __QuantityText1RectTransform, __QuantityText1TextMesh);
  three(content + "__LackOfQuantityText1", __LackOfQuantityText1Transform, __LackOfQuantityText1RectTransform,
        __LackOfQuantityText1TextMesh);
  three(content + "__QuantityText2", __QuantityText2Transform, __QuantityText2RectTransform, __QuantityText2TextMesh);
  three(content + "__LackOfQuantityText2", __LackOfQuantityText2Transform, __LackOfQuantityText2RectTransform,
        __LackOfQuantityText2TextMesh);
  three(content + "__QuantityText3", __QuantityText3Transform, __QuantityText3RectTransform, __QuantityText3TextMesh);
  three(content + "__LackOfQuantityText3", __LackOfQuantityText3Transform, __LackOfQuantityText3RectTransform,
        __LackOfQuantityText3TextMesh);
  // The way to a level is a sibling of ToShop, so its path is written out and not built on the
  // shop prefix.
  Bind("ROOT/MiddleGroup/__ToLevel", __ToLevelTransform, __ToLevelRectTransform);
  Bind("ROOT/MiddleGroup/__ToLevel/ButtonLevel", ButtonLevelTransform, ButtonLevelButton);
}

XmasDiscontinueWarningView::XmasDiscontinueWarningView() {
  // Takes the text type outright, since this window uses the helper for nothing but texts; buttons
  // are bound directly.
  const auto text = [this](const std::string& path, engine::Ref<engine::Transform>& node,
                           engine::Ref<engine::RectTransform>& rect, engine::Ref<engine::Text>& mesh) {
    Bind(path, node, rect, mesh);
  };
  BindFrame(std::tie(), std::tie(ROOTImage));
  text("ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText", __TargetQuantityTextTransform,
       __TargetQuantityTextRectTransform, __TargetQuantityTextTextMesh);
  text("ROOT/TextGroup/__DescriptionText", __DescriptionTextTransform, __DescriptionTextRectTransform,
       __DescriptionTextTextMesh);
  // The button and its label are bound separately, because the label is a child node with a text
  // of its own. The warning button below is laid out the same way.
  Bind("ROOT/BottomGroup/ExitButton", ExitButtonTransform, ExitButtonButton);
  text("ROOT/BottomGroup/ExitButton/__ExitText", __ExitTextTransform, __ExitTextRectTransform, __ExitTextTextMesh);
  Bind("ROOT/BottomGroup/WarningButton", WarningButtonTransform, WarningButtonButton);
  text("ROOT/BottomGroup/WarningButton/__WarningText", __WarningTextTransform, __WarningTextRectTransform,
       __WarningTextTextMesh);
}

XmasLevelStart2View::XmasLevelStart2View() {
  Bind("ROOT", Panel);
  Bind("ROOT/BgImage/TitleGroup/__TitleText", TitleText);
  Bind("ROOT/BgImage/TitleGroup/__CloseButton", CloseButton);
  // Ends without a number or a slash, so each use adds both: appending "1/Dish" gives the path
  // ending in Targets/Target1/Dish.
  const std::string targets = "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target";
  Bind("ROOT/BgImage/MainGroup/GameModeGroup", GameModeGroup);
  // Each target node is bound twice, once into Targets and once into Buttons, so the same index in
  // both arrays means the same node. Index 0 is Target1.
  for (int i = 0; i < 3; ++i) {
    Bind(targets + std::to_string(i + 1), Targets.Targets[static_cast<size_t>(i)]);
    Bind(targets + std::to_string(i + 1), Targets.Buttons[static_cast<size_t>(i)]);
  }
  // The marks are not the same under every target: the goal kinds are under the first, the things
  // to avoid under the second, and time and customers under the third. Code that shows a mark has
  // to show the target that contains it.
  Bind(targets + "1/Text", Targets.GoalText);
  Bind(targets + "1/Dish", Targets.Dish);
  Bind(targets + "1/Like", Targets.Like);
  Bind(targets + "1/Coin", Targets.Coin);
  Bind(targets + "1/ComboCoins", Targets.ComboCoins);
  Bind(targets + "2/Angry", Targets.Angry);
  Bind(targets + "2/Scorch", Targets.Scorch);
  Bind(targets + "2/Throw", Targets.Throw);
  Bind(targets + "3/Time", Targets.Time);
  // The path follows the layout's node name and the field has its own spelling, so the two must
  // not be aligned by editing this string alone.
  Bind(targets + "3/Pepole", Targets.People);
  Bind("ROOT/BgImage/MainGroup/UsePropsGroup", UsePropsGroup);
  using Prop = XmasLevelBoostRefs;
  // Each row gives a path below the slot and the member it fills. The row for "/Number/Text"
  // passes null as the node member and names a text member instead, so only the text is kept for
  // it.
  static constexpr XmasBoostSlotChild<Prop> kProp[] = {
      {"/Boost", &Prop::Boost}, {"/BoostLock", &Prop::BoostLock}, {"/Number/Image", &Prop::NumberImage},
      {"/Number/Text", nullptr, &Prop::NumberText}, {"/checked", &Prop::Checked}, {"/recommend", &Prop::Recommend},
      {"/UnlimitedState", &Prop::UnlimitedState}};
  // Boosts[0] is Prop1. The loop follows the array's size, so enlarging the array also requires
  // further Prop nodes in the layout.
  for (size_t i = 0; i < Boosts.size(); ++i)
    BindBoostSlot("ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop" + std::to_string(i + 1), Boosts[i], kProp);
  Bind("ROOT/BgImage/BottomGroup/__PlayButton", PlayButton);
}

XmasLevelCompletedUI2View::XmasLevelCompletedUI2View() {
  BindFrame(std::tie(Animator), std::tie());
  Bind("ROOT/UI/close", closeTransform, closeButton);
  Bind("ROOT/Button/NextButton", NextButtonTransform, NextButtonButton);
  Bind("ROOT/UI/Title", Title);
  // The activity group lies beside ROOT, unlike the title and the buttons of this window.
  Bind("ActivityGroup", ActivityGroup);
}

// The child paths are relative to the slot itself, so nothing here depends on where in a window
// the slot is placed.
XmasImageTextSlotView::XmasImageTextSlotView() {
  Bind("", RectTransform);
  Bind("__Image", __ImageTransform, __ImageRectTransform, __ImageImage);
  Bind("__Text", __TextTransform, __TextRectTransform, __TextTextMesh);
}

XmasRewardView::XmasRewardView() {
  // The fields write the two asterisks of the node names as xx, because a C++ identifier cannot
  // contain them.
  const std::string rewards = "ROOT/MiddleGroup/RewardGroup/**Reward";
  BindNested(rewards + "1", xxReward1Transform, xxReward1View);
  BindNested(rewards + "2", xxReward2Transform, xxReward2View);
  BindNested(rewards + "3", xxReward3Transform, xxReward3View);
  BindNested(rewards + "4", xxReward4Transform, xxReward4View);
  BindNested(rewards + "5", xxReward5Transform, xxReward5View);
  BindNested(rewards + "6", xxReward6Transform, xxReward6View);
  const std::string gifts = "ROOT/MiddleGroup/__GiftGroup";
  Bind(gifts, __GiftGroupTransform, __GiftGroupRectTransform);
  // The four boxes are separate members, and this array of pointers lets the loop reach them by
  // number. It refers to the members themselves, so the bindings land in the view: n = 3 takes
  // boxes[2], which is __GiftRewardCell3. The order must match the node numbers, and the array
  // needs at least kGifts entries.
  GiftBox* boxes[] = {&__GiftRewardCell1, &__GiftRewardCell2, &__GiftRewardCell3, &__GiftRewardCell4};
  for (int n = 1; n <= kGifts; ++n) {
    const std::string box = gifts + "/__GiftRewardCell" + std::to_string(n);
    GiftBox& b = *boxes[n - 1];
    Bind(box, b.Transform, b.RectTransform, b.Button, b.Image);
  }
  Bind("ROOT/BottomGroup/ConfirmButton", ConfirmButtonTransform, ConfirmButtonButton);
}

XmasPauseView::XmasPauseView() {
  Bind("Pause", Pause);
  Bind("Pause/Title/Title", Title);
  // The pause window has its own table because its child names start in lower case and include
  // marks that the start window's slots lack. "/number" and "/number/Text" are separate rows, so
  // the badge can be handled apart from its text.
  static constexpr XmasBoostSlotChild<Slot> kBoost[] = {
      {"/boostLock", &Slot::BoostLock}, {"/number", &Slot::Number}, {"/number/Text", nullptr, &Slot::NumberText},
      {"/checked", &Slot::Checked}, {"/recommend", &Slot::Recommend}, {"/mark", &Slot::Mark},
      {"/markChecked", &Slot::MarkChecked}, {"/UnlimitedState", &Slot::UnlimitedState}};
  // Slots[0] is Boost1, and the last slot is Boost followed by kSlots.
  for (int n = 1; n <= kSlots; ++n) BindBoostSlot("Pause/Boost/Boost" + std::to_string(n), Slots[n - 1], kBoost);
  Bind("Pause/Button/ContinueButton", ContinueButton);
  Bind("Pause/Button/ExitButton", ExitButton);
  Bind("Pause/UsePropGroup", UsePropGroup);
}

XmasMainUITipRewardView::XmasMainUITipRewardView() {
  Bind("", RectTransform);
  // This prefix is spelled Root where the windows use ROOT; the difference belongs to the path and
  // should be kept.
  const std::string tips = "Root/rewards/**Tip";
  // Each tip gets a node and a nested view of its own, so an unused one can be hidden through its
  // node while the others stay filled.
  BindNested(tips + "1", xxTip1Transform, xxTip1View);
  BindNested(tips + "2", xxTip2Transform, xxTip2View);
  BindNested(tips + "3", xxTip3Transform, xxTip3View);
  BindNested(tips + "4", xxTip4Transform, xxTip4View);
  BindNested(tips + "5", xxTip5Transform, xxTip5View);
  BindNested(tips + "6", xxTip6Transform, xxTip6View);
  BindNested(tips + "7", xxTip7Transform, xxTip7View);
  BindNested(tips + "8", xxTip8Transform, xxTip8View);
}

XmasMainUIGiftCellView::XmasMainUIGiftCellView() {
  Bind("", RectTransform, Button, Image, Animator);
  // XmasStageCell keeps a pointer to this nested tip view, so a gift cell view has to live as long
  // as the stage cell built from it.
  BindNested("XmasMainUITipReward", XmasMainUITipRewardTransform, XmasMainUITipRewardView);
}

XmasMainUIView::XmasMainUIView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("TipRewardCloseButton", TipRewardCloseButtonTransform, TipRewardCloseButtonButton);
  Bind("ROOT", ROOTTransform, ROOTRectTransform);
  // Almost everything in this window hangs under the background image, so the prefix already ends
  // in a slash.
  const std::string bg = "ROOT/BackgroundImage/";
  Bind(bg + "TopGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  Bind(bg + "TextureGroup/InformationButton", InformationButtonTransform, InformationButtonButton);
  Bind(bg + "TextureGroup/ReadingGlassButton", ReadingGlassButtonTransform, ReadingGlassButtonButton);
  Bind(bg + "ScheduleGroup/ProgressSlider", ProgressSliderTransform, ProgressSliderSlider);
  Bind(bg + "ScheduleGroup/__GiftGroup", __GiftGroupTransform, __GiftGroupRectTransform);
  // Both main windows bind their gift boxes through this helper and differ only in the path of the
  // group they pass.
  BindGiftCells(bg + "ScheduleGroup/__GiftGroup");
  Bind(bg + "CardsGroup", CardsGroupTransform, CardsGroupScrollRect);
  // The scroll area needs three nodes: the scroll rect itself, its viewport and the content inside
  // it. Cards placed in the list belong under the content.
  Bind(bg + "CardsGroup/Viewport", CardsGroupScrollRectViewport);
  Bind(bg + "CardsGroup/Viewport/Content", CardsGroupScrollRectContent);
  // Used both as a complete path and as a prefix, so it has no trailing slash and the label's
  // suffix brings its own.
  const std::string play = bg + "BottomGroup/__PlayButton";
  Bind(play, __PlayButtonTransform, __PlayButtonRectTransform, __PlayButtonButton);
  Bind(play + "/__PlayText", __PlayTextTransform, __PlayTextRectTransform, __PlayTextTextMesh);
  const std::string timer = bg + "TimerGroup/UIBG/__TimerText";
  Bind(timer, __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  BindNested("Snowflake", SnowflakeTransform, SnowflakeView);
}

XmasMainUI2View::XmasMainUI2View() {
  Bind("", RectTransform, Animator, Canvas);
  const std::string top = "TopUI/TopUILayout/";
  // The four counters are not built alike. Bell and coin carry the button on their own node, while
  // energy and diamonds have it on a child, which takes the additional bindings below.
  Bind(top + "__TopBellUI", __TopBellUITransform, __TopBellUIRectTransform, __TopBellUIButton, __TopBellUIAnimator);
  Bind(top + "__TopEnergyUI", __TopEnergyUITransform, __TopEnergyUIRectTransform, __TopEnergyUIAnimator);
  Bind(top + "__TopEnergyUI/TopEnergyBT", TopEnergyBTTransform, TopEnergyBTButton);
  Bind(top + "__TopCoinUI", __TopCoinUITransform, __TopCoinUIRectTransform, __TopCoinUIButton, __TopCoinUIAnimator);
  Bind(top + "__TopDiamondsUI", __TopDiamondsUITransform, __TopDiamondsUIRectTransform, __TopDiamondsUIAnimator);
  Bind(top + "__TopDiamondsUI/TopDiamondsBT", TopDiamondsBTTransform, TopDiamondsBTButton);
  Bind("ShopButton", ShopButtonTransform, ShopButtonButton);
  Bind("HourlyBonus/CakeBg", CakeBgTransform, CakeBgButton);
  // The build group and the level group are separate branches, each with its own buttons, so
  // either can be shown without the other.
  Bind("__BuildGroup", __BuildGroupTransform, __BuildGroupRectTransform);
  Bind("__BuildGroup/CancelButton", CancelButtonTransform, CancelButtonButton);
  Bind("__BuildGroup/ConfirmButton", ConfirmButtonTransform, ConfirmButtonButton);
  const std::string info = "__BuildGroup/InformationGroup/BgImage/";
  Bind(info + "__NameText", __NameTextTransform, __NameTextRectTransform, __NameTextTextMesh);
  Bind(info + "BellUI/__BellText", __BellTextTransform, __BellTextRectTransform, __BellTextTextMesh);
  Bind("__LevelGroup", __LevelGroupTransform, __LevelGroupRectTransform);
  Bind("__LevelGroup/BackButton", BackButtonTransform, BackButtonButton);
  Bind("__LevelGroup/PlayButton", PlayButtonTransform, PlayButtonButton);
  Bind("__LevelGroup/ScheduleGroup/BgImage/ProgressSlider", ProgressSliderTransform, ProgressSliderSlider);
  // The boxes of this window sit under the progress bar's background image in the level group, so
  // they are hidden along with that group.
  BindGiftCells("__LevelGroup/ScheduleGroup/BgImage/GiftGroup");
}

XmasSceneView::XmasSceneView() {
  // The decorations all lie below this path, so moving the scene inside the scroll view means
  // changing kScene and not the lines below.
  const std::string scene = std::string(kScene) + "/";
  Bind("", RectTransform);
  Bind("ScrollView", ScrollViewTransform, ScrollViewRMScrollView);
  Bind("ScrollView/Viewport", ScrollViewRMScrollViewViewport);
  Bind("ScrollView/Viewport/Content", ScrollViewRMScrollViewContent);
  Bind(scene + "Background", BackgroundTransform, BackgroundButton);
  // The button's node has the same name under every decoration, so only the decoration's name
  // varies between the calls.
  const auto point = [&](const char* decoration, engine::Ref<engine::Transform>& node, engine::Ref<engine::Button>& button) {
    Bind(scene + decoration + "/BuildPointButton", node, button);
  };
  point("Bridge", BuildPointButtonTransform, BuildPointButtonButton);
  // As the child names repeat, the fields after the first pair carry a suffix to stay distinct.
  // The decoration named in the call is what shows which field belongs to which object.
  point("GuideTree", BuildPointButtonTransform_1747093c, BuildPointButtonButton_1747093c);
  // The guide tree has a second button with another name, which the helper's fixed child path
  // cannot reach.
  Bind(scene + "GuideTree/ReadglassButton", ReadglassButtonTransform, ReadglassButtonButton);
  point("Streetsign", BuildPointButtonTransform_4289b2bc, BuildPointButtonButton_4289b2bc);
  point("Gingerbreadhouse", BuildPointButtonTransform_85daa3c7, BuildPointButtonButton_85daa3c7);
  point("Gingerbread", BuildPointButtonTransform_2e0e9b17, BuildPointButtonButton_2e0e9b17);
  point("Teddybear", BuildPointButtonTransform_74001755, BuildPointButtonButton_74001755);
  point("Car", BuildPointButtonTransform_4fdc3a65, BuildPointButtonButton_4fdc3a65);
  point("Nutcracker", BuildPointButtonTransform_4d9ab519, BuildPointButtonButton_4d9ab519);
  point("Bench", BuildPointButtonTransform_b07c0b0f, BuildPointButtonButton_b07c0b0f);
  // Node and button of one decoration must have the same suffix. All these fields share two types,
  // so swapping suffixes compiles and would attach a tap to the wrong object.
  point("Giftbag", BuildPointButtonTransform_7c692da1, BuildPointButtonButton_7c692da1);
  point("Sled", BuildPointButtonTransform_8715ada7, BuildPointButtonButton_8715ada7);
  point("Deer", BuildPointButtonTransform_253c08c1, BuildPointButtonButton_253c08c1);
  point("Doghouse", BuildPointButtonTransform_ab07c541, BuildPointButtonButton_ab07c541);
  point("Dog", BuildPointButtonTransform_bc465cff, BuildPointButtonButton_bc465cff);
  point("Snowman", BuildPointButtonTransform_e74bc3e6, BuildPointButtonButton_e74bc3e6);
  point("Crystalball", BuildPointButtonTransform_bc724544, BuildPointButtonButton_bc724544);
  point("Icesculpture", BuildPointButtonTransform_a6279b62, BuildPointButtonButton_a6279b62);
  point("Santaclaus", BuildPointButtonTransform_fd6c901f, BuildPointButtonButton_fd6c901f);
  point("Light", BuildPointButtonTransform_d2ad2431, BuildPointButtonButton_d2ad2431);
}

}  // namespace Corvane
