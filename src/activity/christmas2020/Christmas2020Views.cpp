#include "activity/christmas2020/Christmas2020Views.h"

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

Christmas2020MoreguestView::Christmas2020MoreguestView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind("Moreguest/MinUI/BuyButton", BuyButtonTransform);
  Bind("Moreguest/MinUI/BuyButton", BuyButtonButton);
  Bind("Moreguest/MinUI/CloseButton", CloseButtonTransform);
  Bind("Moreguest/MinUI/CloseButton", CloseButtonButton);
}

bool Christmas2020MoreguestView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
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

Christmas2020StartUIView::Christmas2020StartUIView() {
  const std::string main = "ROOT/BgImage/MainGroup/";
  Bind("ROOT", ROOT);
  Bind("ROOT/BgImage/TitleGroup/__TitleText", TitleText);
  Bind("ROOT/BgImage/TitleGroup/__CloseButton", CloseButton);
  Bind(main + "GameTextureGroup/__DescriptionText", DescriptionGameObject);
  Bind(main + "GameTextureGroup/__DescriptionText", DescriptionText);
  Bind(main + "GameModeGroup", GameModeGroup);
  Bind(main + "UsePropsGroup", UsePropsGroup);
  Bind(main + "__DoubleGroup", DoubleGroup);
  Bind(main + "__DoubleGroup/BGImage/__Text", DoubleText);
  Bind(main + "__DoubleGroup/__TimeText", DoubleTimeText);
  Bind("ROOT/BgImage/BottomGroup/__PlayButton", PlayButton);
  Bind("ActivityGroup/Christmas2020FloatingObject", FloatingObject);
}

bool Christmas2020StartUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
