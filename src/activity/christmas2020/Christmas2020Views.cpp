#include "activity/christmas2020/Christmas2020Views.h"

#include <string>

namespace Corvane {

Christmas2020NewMoreguestView::Christmas2020NewMoreguestView() : MoreguestView(kPropsGroup) {
  Bind("Moreguest/Title/close", closeTransform);
  Bind("Moreguest/MinUI/BuyAndOk/ButtonOK", ButtonOKTransform);
  Bind("Moreguest/MinUI/BuyAndOk/ButtonBuy", ButtonBuyTransform);
  Bind("Moreguest/MinUI/BuyAndOk/Boost", BoostTransform);
  Bind("Moreguest/MinUI/WatchVideo/VideoButton", VideoButtonTransform);
  Bind("Moreguest/MinUI/WatchVideo/Boost", VideoBoostTransform);
  Bind("Moreguest/MinUI/WatchVideo/Boost/__ADSIcon", ADSIconRectTransform);
  Bind("Moreguest/GiftGroup/__BattlePassGroup", BattlePassGroupRectTransform);
  Bind(kPropsGroup, PropsGroupRectTransform);
  Bind(std::string(kPropsGroup) + "/BG/__PropText", PropTextRectTransform);
  Bind(std::string(kPropsGroup) + "/PriceButton", PriceButtonTransform);
  Bind(std::string(kPropsGroup) + "/PriceButton/__PriceText", PriceTextRectTransform);
  Bind("Moreguest/MinUI/BuyAndOk/Boost/Effect_star", EffectStar);
  Bind("Moreguest/MinUI/WatchVideo/VideoButton/BurronText_Blue", VideoBlueText);
  Bind("Moreguest/MinUI/WatchVideo/VideoButton/OKText", VideoOKText);
}

Christmas2020WarningTimeTipsView::Christmas2020WarningTimeTipsView() {
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Image);
  Bind("HideButton", HideButtonTransform);
  Bind("HideButton", HideButtonButton);
  Bind("ContentGroup/__Text", TextTransform);
  Bind("ContentGroup/__Text", TextRectTransform);
  Bind("ContentGroup/__Text", TextTextMesh);
}

bool Christmas2020WarningTimeTipsView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Christmas2020WarningTimeView::Christmas2020WarningTimeView() {
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Image);
  Bind("", Animator);
  Bind("__StateIcon1", StateIcon1Transform);
  Bind("__StateIcon1", StateIcon1RectTransform);
  Bind("__StateIcon1", StateIcon1Image);
  Bind("__StateIcon1/TimeImage/__TimeText", TimeTextTransform);
  Bind("__StateIcon1/TimeImage/__TimeText", TimeTextRectTransform);
  Bind("__StateIcon1/TimeImage/__TimeText", TimeTextTextMesh);
  Bind("__StateIcon2", StateIcon2Transform);
  Bind("__StateIcon2", StateIcon2RectTransform);
  Bind("__StateIcon2", StateIcon2Image);
  Bind("__StateIcon3", StateIcon3Transform);
  Bind("__StateIcon3", StateIcon3RectTransform);
  Bind("__StateIcon3", StateIcon3Image);
}

bool Christmas2020WarningTimeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Christmas2020MultipleRewardNoticeView::Christmas2020MultipleRewardNoticeView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/BG/Image/__MultipleText", MultipleTextTransform);
  Bind("Root/BG/Image/__MultipleText", MultipleTextRectTransform);
  Bind("Root/BG/Image/__MultipleText", MultipleTextTextMesh);
  Bind("Root/UI_BOTTOM/ConfirmButton", ConfirmButtonTransform);
  Bind("Root/UI_BOTTOM/ConfirmButton", ConfirmButtonButton);
}

bool Christmas2020MultipleRewardNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Christmas2020StartUIView::FloatingObjectBinding::FloatingObjectBinding() {
  const std::string icon = "XmasFloatingObject/BgImage/__IconImage";
  const std::string quantity = "XmasFloatingObject/QuantityGroup/__QuantityText";
  Bind("", RectTransform);
  Bind(icon, __IconImageTransform);
  Bind(icon, __IconImageRectTransform);
  Bind(icon, __IconImageImage);
  Bind(icon + "/__ShowTipNode", __ShowTipNodeTransform);
  Bind(icon + "/__ShowTipNode", __ShowTipNodeRectTransform);
  Bind(quantity, __QuantityTextTransform);
  Bind(quantity, __QuantityTextRectTransform);
  Bind(quantity, __QuantityTextTextMesh);
}

bool Christmas2020StartUIView::FloatingObjectBinding::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Christmas2020StartUIView::Christmas2020StartUIView() {
  const std::string title = "ROOT/BgImage/TitleGroup/";
  const std::string main = "ROOT/BgImage/MainGroup/";
  const std::string play = "ROOT/BgImage/BottomGroup/__PlayButton";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind("ROOT", ROOTTransform);
  Bind("ROOT", ROOTRectTransform);
  Bind(title + "__TitleText", __TitleTextTransform);
  Bind(title + "__TitleText", __TitleTextRectTransform);
  Bind(title + "__TitleText", __TitleTextTextMesh);
  Bind(title + "__CloseButton", __CloseButtonTransform);
  Bind(title + "__CloseButton", __CloseButtonRectTransform);
  Bind(title + "__CloseButton", __CloseButtonButton);
  Bind(title + "__CloseButton", __CloseButtonImage);
  Bind(main + "GameTextureGroup/__DescriptionText", __DescriptionTextTransform);
  Bind(main + "GameTextureGroup/__DescriptionText", __DescriptionTextRectTransform);
  Bind(main + "GameTextureGroup/__DescriptionText", __DescriptionTextTextMesh);
  BindTargetsAndProps();
  Bind(main + "__DoubleGroup", __DoubleGroupTransform);
  Bind(main + "__DoubleGroup", __DoubleGroupRectTransform);
  Bind(main + "__DoubleGroup/BGImage/__Text", __TextTransform);
  Bind(main + "__DoubleGroup/BGImage/__Text", __TextRectTransform);
  Bind(main + "__DoubleGroup/BGImage/__Text", __TextTextMesh);
  Bind(main + "__DoubleGroup/__TimeText", __TimeTextTransform);
  Bind(main + "__DoubleGroup/__TimeText", __TimeTextRectTransform);
  Bind(main + "__DoubleGroup/__TimeText", __TimeTextTextMesh);
  Bind(play, __PlayButtonTransform);
  Bind(play, __PlayButtonRectTransform);
  Bind(play, __PlayButtonButton);
  Bind(play, __PlayButtonImage);
  Bind("ActivityGroup/Christmas2020FloatingObject", Christmas2020FloatingObjectTransform);
}

bool Christmas2020StartUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool ok = BindAll(root, resetPosition);
  engine::Transform* floating = Christmas2020FloatingObjectTransform.Get();
  return floating ? Christmas2020FloatingObjectView.FindChildren(floating, false) && ok : false;
}

Christmas2020LevelCompletedUIView::Christmas2020LevelCompletedUIView() {
  const std::string ui = "LevelCompletedUI/UI/";
  const std::string target = ui + "MiddleBG/Target1/TargetActivityCurrency/";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind(ui + "Levelfloor/__BGImage1", __BGImage1Transform);
  Bind(ui + "Levelfloor/__BGImage1", __BGImage1RectTransform);
  Bind(ui + "Levelfloor/__BGImage1", __BGImage1Image);
  Bind(ui + "Levelfloor/__BGImage2", __BGImage2Transform);
  Bind(ui + "Levelfloor/__BGImage2", __BGImage2RectTransform);
  Bind(ui + "Levelfloor/__BGImage2", __BGImage2Image);
  Bind(ui + "__Title", __TitleTransform);
  Bind(ui + "__Title", __TitleRectTransform);
  Bind(ui + "__Title", __TitleTextMesh);
  Bind(ui + "close", closeTransform);
  Bind(ui + "close", closeButton);
  Bind(target + "__Target1Text", __Target1TextTransform);
  Bind(target + "__Target1Text", __Target1TextRectTransform);
  Bind(target + "__Target1Text", __Target1TextTextMesh);
  Bind(target + "__Image", __ImageTransform);
  Bind(target + "__Image", __ImageRectTransform);
  Bind(target + "__Image", __ImageImage);
  Bind(target + "__MultipleText", __MultipleTextTransform);
  Bind(target + "__MultipleText", __MultipleTextRectTransform);
  Bind(target + "__MultipleText", __MultipleTextTextMesh);
  Bind("LevelCompletedUI/Button/ExitButton", ExitButtonTransform);
  Bind("LevelCompletedUI/Button/ExitButton", ExitButtonButton);
  Bind("LevelCompletedUI/Button/NextButton", NextButtonTransform);
  Bind("LevelCompletedUI/Button/NextButton", NextButtonButton);
}

bool Christmas2020LevelCompletedUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Christmas2020LevelFailedUIView::Christmas2020LevelFailedUIView() {
  const std::string description = "LevelFailedUI/ui/Levelfloor/__DescriptionText";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind(description, __DescriptionTextTransform);
  Bind(description, __DescriptionTextRectTransform);
  Bind(description, __DescriptionTextTextMesh);
  Bind("LevelFailedUI/ui/close", closeTransform);
  Bind("LevelFailedUI/ui/close", closeButton);
  Bind("LevelFailedUI/Button/ExitButton", ExitButtonTransform);
  Bind("LevelFailedUI/Button/ExitButton", ExitButtonButton);
  Bind("LevelFailedUI/Button/RetryButton", RetryButtonTransform);
  Bind("LevelFailedUI/Button/RetryButton", RetryButtonButton);
}

bool Christmas2020LevelFailedUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Christmas2020DiscontinueWarningView::Christmas2020DiscontinueWarningView()
    : SeasonalDiscontinueWarningView("ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText") {}

}  // namespace Corvane
