/*
 * Ties the fields of the Christmas 2020 views to the nodes of their layouts. Each constructor
 * hands over path and field pairs, and the owner later runs the lookup on a live transform. A path
 * must match the layout's hierarchy letter for letter, and the field types after it choose which
 * components are taken from that one node. Parts shared with other seasonal layouts are bound
 * through inherited helpers.
 */
#include "activity/christmas2020/Christmas2020Views.h"

#include <string>

namespace Corvane {

Christmas2020NewMoreguestView::Christmas2020NewMoreguestView() : MoreguestView(kPropsGroup) {
  Bind("Moreguest/Title/close", closeTransform);
  Bind("Moreguest/MinUI/BuyAndOk/ButtonOK", ButtonOKTransform);
  Bind("Moreguest/MinUI/BuyAndOk/ButtonBuy", ButtonBuyTransform);
  Bind("Moreguest/MinUI/BuyAndOk/Boost", BoostTransform);
  Bind("Moreguest/MinUI/WatchVideo/VideoButton", VideoButtonTransform);
  // Two nodes are named Boost, one under BuyAndOk and one under WatchVideo; the field for the
  // latter carries the Video prefix to keep them apart.
  Bind("Moreguest/MinUI/WatchVideo/Boost", VideoBoostTransform);
  Bind("Moreguest/MinUI/WatchVideo/Boost/__ADSIcon", ADSIconRectTransform);
  Bind("Moreguest/GiftGroup/__BattlePassGroup", BattlePassGroupRectTransform);
  Bind(kPropsGroup, PropsGroupRectTransform);
  // The constant is a plain char pointer, so it has to become a std::string before a suffix can be
  // appended.
  Bind(std::string(kPropsGroup) + "/BG/__PropText", PropTextRectTransform);
  Bind(std::string(kPropsGroup) + "/PriceButton", PriceButtonTransform);
  Bind(std::string(kPropsGroup) + "/PriceButton/__PriceText", PriceTextRectTransform);
  Bind("Moreguest/MinUI/BuyAndOk/Boost/Effect_star", EffectStar);
  Bind("Moreguest/MinUI/WatchVideo/VideoButton/BurronText_Blue", VideoBlueText);
  Bind("Moreguest/MinUI/WatchVideo/VideoButton/OKText", VideoOKText);
}

Christmas2020WarningTimeTipsView::Christmas2020WarningTimeTipsView() {
  Bind("HideButton", HideButtonTransform, HideButtonButton);
  Bind("ContentGroup/__Text", TextTransform, TextRectTransform, TextTextMesh);
}

Christmas2020WarningTimeView::Christmas2020WarningTimeView() {
  Bind("__StateIcon1", StateIcon1Transform, StateIcon1RectTransform, StateIcon1Image);
  Bind("__StateIcon1/TimeImage/__TimeText", TimeTextTransform, TimeTextRectTransform, TimeTextTextMesh);
  Bind("__StateIcon2", StateIcon2Transform, StateIcon2RectTransform, StateIcon2Image);
  Bind("__StateIcon3", StateIcon3Transform, StateIcon3RectTransform, StateIcon3Image);
}

Christmas2020MultipleRewardNoticeView::Christmas2020MultipleRewardNoticeView() {
  Bind("Root/BG/Image/__MultipleText", MultipleTextTransform, MultipleTextRectTransform, MultipleTextTextMesh);
  Bind("Root/UI_BOTTOM/ConfirmButton", ConfirmButtonTransform, ConfirmButtonButton);
}

// The paths start below the floating object's own node, not at the window's root, since the start
// view binds this object as a nested view.
Christmas2020StartUIView::FloatingObjectBinding::FloatingObjectBinding() {
  const std::string icon = "XmasFloatingObject/BgImage/__IconImage";
  const std::string quantity = "XmasFloatingObject/QuantityGroup/__QuantityText";
  Bind(icon, __IconImageTransform, __IconImageRectTransform, __IconImageImage);
  // The tip node is a child of the icon, so its path extends the icon's.
  Bind(icon + "/__ShowTipNode", __ShowTipNodeTransform, __ShowTipNodeRectTransform);
  Bind(quantity, __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
}

Christmas2020StartUIView::Christmas2020StartUIView() {
  const std::string main = "ROOT/BgImage/MainGroup/";
  BindTitleToPanels();
  Bind(main + "__DoubleGroup", __DoubleGroupTransform, __DoubleGroupRectTransform);
  Bind(main + "__DoubleGroup/BGImage/__Text", __TextTransform, __TextRectTransform, __TextTextMesh);
  // The time text lies inside the double group here, so the inherited helper is given its path.
  BindTime(main + "__DoubleGroup/__TimeText");
  BindPlay();
  BindNested("ActivityGroup/Christmas2020FloatingObject", Christmas2020FloatingObjectTransform,
             Christmas2020FloatingObjectView);
}

Christmas2020LevelCompletedUIView::Christmas2020LevelCompletedUIView() {
  // Ends in a slash so that child names can be appended directly.
  const std::string target = std::string(kUi) + "MiddleBG/Target1/TargetActivityCurrency/";
  BindFloor(std::string(kUi) + "Levelfloor/__BGImage");
  BindTitle();
  BindCloseAndAmount();
  Bind(target + "__Image", __ImageTransform, __ImageRectTransform, __ImageImage);
  Bind(target + "__MultipleText", __MultipleTextTransform, __MultipleTextRectTransform, __MultipleTextTextMesh);
  BindExitAndNext();
}

Christmas2020LevelFailedUIView::Christmas2020LevelFailedUIView() {
  const std::string description = "LevelFailedUI/ui/Levelfloor/__DescriptionText";
  Bind(description, __DescriptionTextTransform, __DescriptionTextRectTransform, __DescriptionTextTextMesh);
  Bind("LevelFailedUI/ui/close", closeTransform, closeButton);
  Bind("LevelFailedUI/Button/ExitButton", ExitButtonTransform, ExitButtonButton);
  Bind("LevelFailedUI/Button/RetryButton", RetryButtonTransform, RetryButtonButton);
}

// Hands the base the one path it takes, that of the target quantity text.
Christmas2020DiscontinueWarningView::Christmas2020DiscontinueWarningView()
    : SeasonalDiscontinueWarningView("ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText") {}

}  // namespace Corvane
