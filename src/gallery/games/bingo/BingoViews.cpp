#include "gallery/games/bingo/BingoViews.h"

#include <string>

namespace Corvane {

// ---- the number cell ----

void GalleryGoldCoinGameUICellView::BindFace(const std::string& path, Face& face) {
  Bind(path, face.Transform);
  Bind(path, face.RectTransform);
  Bind(path + "/__NumberText", face.__NumberText.Transform);
  Bind(path + "/__NumberText", face.__NumberText.RectTransform);
  Bind(path + "/__NumberText", face.__NumberText.LocalizeText);
}

GalleryGoldCoinGameUICellView::GalleryGoldCoinGameUICellView() {
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Animator);
  Bind("ConfirmButton", ConfirmButtonTransform);
  Bind("ConfirmButton", ConfirmButtonButton);
  BindFace("__Unlit", __Unlit);
  BindFace("__Lit", __Lit);
  BindFace("__Box", __Box);
  Bind("__LogoHat", __LogoHatTransform);
  Bind("__LogoHat", __LogoHatRectTransform);
}

bool GalleryGoldCoinGameUICellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- the drawn ball ----

void GalleryGoldCoinGameTeeingCellView::BindBall(const std::string& path, Ball& ball) {
  Bind(path, ball.Transform);
  Bind(path, ball.RectTransform);
  Bind(path, ball.Image);
  Bind(path + "/__NumberText", ball.__NumberText.Transform);
  Bind(path + "/__NumberText", ball.__NumberText.RectTransform);
  Bind(path + "/__NumberText", ball.__NumberText.LocalizeText);
}

GalleryGoldCoinGameTeeingCellView::GalleryGoldCoinGameTeeingCellView() {
  Bind("", RectTransform);
  Bind("", Animator);
  BindBall("__BallStartImage", __BallStartImage);
  BindBall("__BallAfterImage", __BallAfterImage);
}

bool GalleryGoldCoinGameTeeingCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- the effects ----

BINGO_completionView::BINGO_completionView() { Bind("", RectTransform); }

bool BINGO_completionView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

BingoLineEffectView::BingoLineEffectView() {
  Bind("", RectTransform);
  Bind("", Animator);
}

bool BingoLineEffectView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- the window ----

void GalleryGoldCoinGameUIView::BindNode(const std::string& path, Node& node) {
  Bind(path, node.Transform);
  Bind(path, node.RectTransform);
}

void GalleryGoldCoinGameUIView::BindImageButton(const std::string& path, ImageButton& button) {
  Bind(path, button.Transform);
  Bind(path, button.RectTransform);
  Bind(path, button.Button);
  Bind(path, button.Image);
}

void GalleryGoldCoinGameUIView::BindText(const std::string& path, BingoNumberText& text) {
  Bind(path, text.Transform);
  Bind(path, text.RectTransform);
  Bind(path, text.LocalizeText);
}

GalleryGoldCoinGameUIView::GalleryGoldCoinGameUIView() {
  const std::string middle = "Root/MiddelGroup/";
  const std::string row = middle + "TeeingGroup/__TeeingScrollView";
  const std::string extra = middle + "TeeingGroup/ExtraGroup/";
  const std::string display = middle + "DisplayGroup/";
  const std::string card = display + "__BallGroup";
  const std::string effects = card + "/EffectAddGroup/";
  const std::string under = "Root/UnderGroup/";
  Bind("", RectTransform);
  Bind("", Animator);
  Bind("", Canvas);
  Bind(middle + "InfotmationButton", InfotmationButtonTransform);
  Bind(middle + "InfotmationButton", InfotmationButtonButton);
  Bind(row, __TeeingScrollViewTransform);
  Bind(row, __TeeingScrollViewRectTransform);
  Bind(row, __TeeingScrollViewScrollRect);
  Bind(row + "/Viewport", __TeeingScrollViewScrollRectViewport);
  Bind(row + "/Viewport/__Content", __TeeingScrollViewScrollRectContent);
  BindNode(row + "/Viewport/__Content", __Content);
  BindText(row + "/BottomBG/__QuantityText", __QuantityText);
  BindImageButton(extra + "__TopButton", __TopButton);
  BindImageButton(extra + "__DownButton", __DownButton);
  BindText(display + "TimerGroup/__Text", __Text);
  BindText(display + "TimerGroup/__TimerText", __TimerText);
  BindNode(card, __BallGroup);
  BindNode(card + "/__Content", __Content1);
  for (int k = 0; k < 4; ++k) {
    BindNode(effects + "__EffectVertical" + std::to_string(k + 1), __EffectVertical[static_cast<std::size_t>(k)]);
    BindNode(effects + "__EffectHorizontal" + std::to_string(k + 1), __EffectHorizontal[static_cast<std::size_t>(k)]);
  }
  BindNode(effects + "__EffectCenter", __EffectCenter);
  BindImageButton(under + "BuyGroup/__BuyMoreButton", __BuyMoreButton);
  Bind(under + "BuyGroup/__BuyMoreButton", __BuyMoreButtonAnimator);
  BindText(under + "BuyGroup/__BuyMoreButton/__PriceText", __PriceText);
  BindImageButton(under + "__BuyMoreDisableButton", __BuyMoreDisableButton);
  BindImageButton(under + "__NewRoundButton", __NewRoundButton);
  Bind("Root/HelpButton", HelpButtonTransform);
  Bind("Root/HelpButton", HelpButtonButton);
  BindImageButton("Root/__CloseButton", __CloseButton);
}

bool GalleryGoldCoinGameUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- the pop-ups ----

GalleryGoldCoinGameBuyBingoCardUIView::GalleryGoldCoinGameBuyBingoCardUIView() {
  const std::string title = "Root/BGUI/TitleGroup/";
  const std::string icons = "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind(title + "__TitleText", __TitleText.Transform);
  Bind(title + "__TitleText", __TitleText.RectTransform);
  Bind(title + "__TitleText", __TitleText.LocalizeText);
  Bind(title + "__CloseButton", __CloseButtonTransform);
  Bind(title + "__CloseButton", __CloseButtonRectTransform);
  Bind(title + "__CloseButton", __CloseButtonButton);
  Bind("Root/BGUI/ShowGroup/TimerGroup/__TimerText", __TimerText.Transform);
  Bind("Root/BGUI/ShowGroup/TimerGroup/__TimerText", __TimerText.RectTransform);
  Bind("Root/BGUI/ShowGroup/TimerGroup/__TimerText", __TimerText.LocalizeText);
  for (int k = 0; k < kIcons; ++k) {
    const std::string icon = icons + std::to_string(k + 1);
    Icon& i = __Icon[static_cast<std::size_t>(k)];
    Bind(icon, i.Transform);
    Bind(icon, i.RectTransform);
    Bind(icon, i.Image);
    Bind(icon + "/__QuantityText", i.__QuantityText.Transform);
    Bind(icon + "/__QuantityText", i.__QuantityText.RectTransform);
    Bind(icon + "/__QuantityText", i.__QuantityText.LocalizeText);
  }
  Bind("Root/BGUI/BuyButton", BuyButtonTransform);
  Bind("Root/BGUI/BuyButton", BuyButtonButton);
  Bind("Root/BGUI/BuyButton/__PriceText", __PriceText.Transform);
  Bind("Root/BGUI/BuyButton/__PriceText", __PriceText.RectTransform);
  Bind("Root/BGUI/BuyButton/__PriceText", __PriceText.LocalizeText);
}

bool GalleryGoldCoinGameBuyBingoCardUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryGoldCoinGameTipBoxUIIconImageView::GalleryGoldCoinGameTipBoxUIIconImageView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("__QuantityText", __QuantityText.Transform);
  Bind("__QuantityText", __QuantityText.RectTransform);
  Bind("__QuantityText", __QuantityText.LocalizeText);
}

bool GalleryGoldCoinGameTipBoxUIIconImageView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryGoldCoinGameTipBoxUIView::GalleryGoldCoinGameTipBoxUIView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  for (int k = 0; k < kIcons; ++k)
    Bind("Root/BackgroundImage/ShowGroup/PropGroup/**IconImage" + std::to_string(k + 1),
         IconImageTransform[static_cast<std::size_t>(k)]);
  Bind("Root/CloseButton", CloseButtonTransform);
  Bind("Root/CloseButton", CloseButtonButton);
}

bool GalleryGoldCoinGameTipBoxUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  for (int k = 0; k < kIcons; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (engine::Transform* icon = IconImageTransform[i].Get()) ok = IconImage[i].FindChildren(icon, false) && ok;
  }
  return ok;
}

GalleryGoldCoinGameHelpUIView::GalleryGoldCoinGameHelpUIView() {
  const std::string snap = "Root/MainGroup/Scroll-Snap/";
  const std::string pager = snap + "MaskArea/Scroll View";
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Image);
  Bind("", Canvas);
  Bind(pager, ScrollViewTransform);
  Bind(pager, ScrollViewScrollRect);
  Bind(pager + "/Viewport", ScrollViewScrollRectViewport);
  Bind(pager + "/Viewport/Content", ScrollViewScrollRectContent);
  Bind(pager + "/PaginationGroup/PaginationButton1", PaginationButton1Transform);
  Bind(pager + "/PaginationGroup/PaginationButton1", PaginationButton1Toggle);
  Bind(pager + "/PaginationGroup/PaginationButton2", PaginationButton2Transform);
  Bind(pager + "/PaginationGroup/PaginationButton2", PaginationButton2Toggle);
  Bind(snap + "LeftSwitchButton", LeftSwitchButtonTransform);
  Bind(snap + "LeftSwitchButton", LeftSwitchButtonButton);
  Bind(snap + "RightSwitchButton", RightSwitchButtonTransform);
  Bind(snap + "RightSwitchButton", RightSwitchButtonButton);
}

bool GalleryGoldCoinGameHelpUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
