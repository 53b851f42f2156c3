/*
 * Maps paths inside each layout to the reference slots of its view. A constructor has no layout at
 * hand: it names each path and the slots that path fills, and the slots become usable after the
 * owner calls FindChildren with the root, which runs BindAll over what was named. Paths are
 * matched as text, so a child renamed in a layout must be renamed here too. The reward tip needs a
 * second pass, since its icons are views of their own.
 */
#include "gallery/games/bingo/BingoViews.h"

#include <string>

namespace Corvane {

// ---- the number cell ----

void GalleryGoldCoinGameUICellView::BindFace(const std::string& path, Face& face) {
  // A face's number is looked up below the face's own path: "__Lit" leads to "__Lit/__NumberText".
  // The three faces must therefore keep the same inner shape in the layout.
  Bind(path, face.Transform, face.RectTransform);
  Bind(path + "/__NumberText", face.__NumberText.Transform, face.__NumberText.RectTransform,
       face.__NumberText.LocalizeText);
}

GalleryGoldCoinGameUICellView::GalleryGoldCoinGameUICellView() {
  Bind("", RectTransform, Button, Animator);
  Bind("ConfirmButton", ConfirmButtonTransform, ConfirmButtonButton);
  BindFace("__Unlit", __Unlit);
  BindFace("__Lit", __Lit);
  BindFace("__Box", __Box);
  Bind("__LogoHat", __LogoHatTransform, __LogoHatRectTransform);
}

bool GalleryGoldCoinGameUICellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- the drawn ball ----

void GalleryGoldCoinGameTeeingCellView::BindBall(const std::string& path, Ball& ball) {
  // Unlike a cell's face, a ball's picture also binds its Image. Both pictures carry a number text
  // of their own, so the controller writes the number once for each.
  Bind(path, ball.Transform, ball.RectTransform, ball.Image);
  Bind(path + "/__NumberText", ball.__NumberText.Transform, ball.__NumberText.RectTransform,
       ball.__NumberText.LocalizeText);
}

GalleryGoldCoinGameTeeingCellView::GalleryGoldCoinGameTeeingCellView() {
  Bind("", RectTransform, Animator);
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

// Binding the root alone lets one constructor serve the four line effects, whose classes add
// nothing but their layout paths.
BingoLineEffectView::BingoLineEffectView() {
  Bind("", RectTransform, Animator);
}

bool BingoLineEffectView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- the window ----

void GalleryGoldCoinGameUIView::BindNode(const std::string& path, Node& node) {
  Bind(path, node.Transform, node.RectTransform);
}

void GalleryGoldCoinGameUIView::BindImageButton(const std::string& path, ImageButton& button) {
  Bind(path, button.Transform, button.RectTransform, button.Button, button.Image);
}

void GalleryGoldCoinGameUIView::BindText(const std::string& path, BingoNumberText& text) {
  Bind(path, text.Transform, text.RectTransform, text.LocalizeText);
}

// Builds the window's paths from shared prefixes, so a group moved in the layout means one changed
// string here. The ball row, for example, becomes
// "Root/MiddelGroup/TeeingGroup/__TeeingScrollView". The spelling is part of the lookup and has to
// match the layout letter for letter.
GalleryGoldCoinGameUIView::GalleryGoldCoinGameUIView() {
  const std::string middle = "Root/MiddelGroup/";
  const std::string row = middle + "TeeingGroup/__TeeingScrollView";
  const std::string extra = middle + "TeeingGroup/ExtraGroup/";
  const std::string display = middle + "DisplayGroup/";
  const std::string card = display + "__BallGroup";
  const std::string effects = card + "/EffectAddGroup/";
  const std::string under = "Root/UnderGroup/";
  Bind("", RectTransform, Animator, Canvas);
  Bind(middle + "InfotmationButton", InfotmationButtonTransform, InfotmationButtonButton);
  Bind(row, __TeeingScrollViewTransform, __TeeingScrollViewRectTransform, __TeeingScrollViewScrollRect);
  Bind(row + "/Viewport", __TeeingScrollViewScrollRectViewport);
  // One object goes to two sets of slots: here as the scroll area's content, on the next line as
  // the Node under which the window creates its balls.
  Bind(row + "/Viewport/__Content", __TeeingScrollViewScrollRectContent);
  BindNode(row + "/Viewport/__Content", __Content);
  BindText(row + "/BottomBG/__QuantityText", __QuantityText);
  BindImageButton(extra + "__TopButton", __TopButton);
  BindImageButton(extra + "__DownButton", __DownButton);
  BindText(display + "TimerGroup/__Text", __Text);
  BindText(display + "TimerGroup/__TimerText", __TimerText);
  BindNode(card, __BallGroup);
  BindNode(card + "/__Content", __Content1);
  // The layout counts from 1 and the arrays from 0: k = 0 binds "__EffectVertical1" into slot 0
  // and k = 3 binds "__EffectVertical4" into slot 3. The middle line of each direction has no
  // anchor here because it uses "__EffectCenter".
  for (int k = 0; k < 4; ++k) {
    BindNode(effects + "__EffectVertical" + std::to_string(k + 1), __EffectVertical[static_cast<std::size_t>(k)]);
    BindNode(effects + "__EffectHorizontal" + std::to_string(k + 1), __EffectHorizontal[static_cast<std::size_t>(k)]);
  }
  BindNode(effects + "__EffectCenter", __EffectCenter);
  BindImageButton(under + "BuyGroup/__BuyMoreButton", __BuyMoreButton);
  // ImageButton has no animator slot, so the same path is bound a second time for it.
  Bind(under + "BuyGroup/__BuyMoreButton", __BuyMoreButtonAnimator);
  BindText(under + "BuyGroup/__BuyMoreButton/__PriceText", __PriceText);
  BindImageButton(under + "__BuyMoreDisableButton", __BuyMoreDisableButton);
  BindImageButton(under + "__NewRoundButton", __NewRoundButton);
  Bind("Root/HelpButton", HelpButtonTransform, HelpButtonButton);
  BindImageButton("Root/__CloseButton", __CloseButton);
}

bool GalleryGoldCoinGameUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- the pop-ups ----

GalleryGoldCoinGameBuyBingoCardUIView::GalleryGoldCoinGameBuyBingoCardUIView() {
  const std::string title = "Root/BGUI/TitleGroup/";
  const std::string icons = "Root/BGUI/ShowGroup/DescribeGroup/IconGroup/__Icon";
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind(title + "__TitleText", __TitleText.Transform, __TitleText.RectTransform, __TitleText.LocalizeText);
  Bind(title + "__CloseButton", __CloseButtonTransform, __CloseButtonRectTransform, __CloseButtonButton);
  Bind("Root/BGUI/ShowGroup/TimerGroup/__TimerText", __TimerText.Transform, __TimerText.RectTransform,
       __TimerText.LocalizeText);
  // k = 6 gives "__Icon7" and "__Icon7/__QuantityText". Raising kIcons without adding the child to
  // the layout makes the window's binding fail.
  for (int k = 0; k < kIcons; ++k) {
    const std::string icon = icons + std::to_string(k + 1);
    Icon& i = __Icon[static_cast<std::size_t>(k)];
    Bind(icon, i.Transform, i.RectTransform, i.Image);
    Bind(icon + "/__QuantityText", i.__QuantityText.Transform, i.__QuantityText.RectTransform,
         i.__QuantityText.LocalizeText);
  }
  Bind("Root/BGUI/BuyButton", BuyButtonTransform, BuyButtonButton);
  Bind("Root/BGUI/BuyButton/__PriceText", __PriceText.Transform, __PriceText.RectTransform, __PriceText.LocalizeText);
}

bool GalleryGoldCoinGameBuyBingoCardUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Paths here start at the icon, not at the window, which lets one class bind each of the tip's
// icons wherever it hangs.
GalleryGoldCoinGameTipBoxUIIconImageView::GalleryGoldCoinGameTipBoxUIIconImageView() {
  Bind("", RectTransform, Image);
  Bind("__QuantityText", __QuantityText.Transform, __QuantityText.RectTransform, __QuantityText.LocalizeText);
}

bool GalleryGoldCoinGameTipBoxUIIconImageView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryGoldCoinGameTipBoxUIView::GalleryGoldCoinGameTipBoxUIView() {
  Bind("", RectTransform, Image, Canvas);
  // Only the icons' transforms are named at this stage; FindChildren later uses them as roots for
  // the IconImage views.
  for (int k = 0; k < kIcons; ++k)
    Bind("Root/BackgroundImage/ShowGroup/PropGroup/**IconImage" + std::to_string(k + 1),
         IconImageTransform[static_cast<std::size_t>(k)]);
  Bind("Root/CloseButton", CloseButtonTransform, CloseButtonButton);
}

bool GalleryGoldCoinGameTipBoxUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  // BindAll comes first because it fills IconImageTransform, which the loop reads. The other way
  // round the loop would find no icons to bind.
  bool ok = BindAll(root, resetPosition);
  for (int k = 0; k < kIcons; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // FindChildren stands left of the && so that it runs for each icon found; with ok first, one
    // failure would short-circuit the later icons and leave them unbound. The false keeps an icon
    // at its place in the layout. An icon without a transform is skipped, as BindAll has already
    // counted it as missing.
    if (engine::Transform* icon = IconImageTransform[i].Get()) ok = IconImage[i].FindChildren(icon, false) && ok;
  }
  return ok;
}

// The pagination toggles lie under the scroll view but outside its content, so they do not move
// with the pages. The switch buttons hang directly under "Scroll-Snap", hence the two prefixes.
GalleryGoldCoinGameHelpUIView::GalleryGoldCoinGameHelpUIView() {
  const std::string snap = "Root/MainGroup/Scroll-Snap/";
  const std::string pager = snap + "MaskArea/Scroll View";
  Bind("", RectTransform, Button, Image, Canvas);
  Bind(pager, ScrollViewTransform, ScrollViewScrollRect);
  Bind(pager + "/Viewport", ScrollViewScrollRectViewport);
  Bind(pager + "/Viewport/Content", ScrollViewScrollRectContent);
  Bind(pager + "/PaginationGroup/PaginationButton1", PaginationButton1Transform, PaginationButton1Toggle);
  Bind(pager + "/PaginationGroup/PaginationButton2", PaginationButton2Transform, PaginationButton2Toggle);
  Bind(snap + "LeftSwitchButton", LeftSwitchButtonTransform, LeftSwitchButtonButton);
  Bind(snap + "RightSwitchButton", RightSwitchButtonTransform, RightSwitchButtonButton);
}

bool GalleryGoldCoinGameHelpUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
