/*
 * Ties the members of the view classes to node paths in their layouts. Each constructor registers
 * paths together with the refs to fill, one ref for each component wanted from a node. No layout
 * is touched at that point; FindChildren later passes the root to BindAll, which does the lookup
 * for the whole list. The refs are therefore usable only after FindChildren, and a changed layout
 * path has to be changed here too.
 */
#include "gallery/games/link/LinkGameViews.h"

#include <string>

namespace Corvane {

// The shared path beginnings are built up once as local strings, so moving a group in the layout
// means changing one line here. For instance, left expands to
// Root/MiddelGroup/DisplayGroup/CountDownGroup/CountDownBGLeft/.
GallerySameConnectionUIView::GallerySameConnectionUIView() {
  const std::string middle = "Root/MiddelGroup/";
  const std::string display = middle + "DisplayGroup/";
  const std::string left = display + "CountDownGroup/CountDownBGLeft/";
  const std::string buy = "Root/UnderGroup/BuyGroup/__BuyMoreButton";
  Bind("", RectTransform, Animator, Canvas);
  Bind(middle + "RewardGroup/BG/__LevelText", __LevelTextRectTransform, __LevelTextText);
  // Paths have to match the layout's node names letter for letter, so the spellings MiddelGroup
  // and InfotmationButton may only change together with the layout.
  Bind(middle + "InfotmationButton", InfotmationButtonButton);
  Bind(middle + "HelpButton", HelpButtonButton);
  Bind(display + "TimerGroup/__Text", __TextRectTransform, __TextText);
  Bind(display + "TimerGroup/__TimerText", __TimerTextRectTransform, __TimerTextText);
  Bind(left + "__CountDownClockImage", __CountDownClockImageRectTransform, __CountDownClockImageImage);
  // A second node called __Text, besides the one in TimerGroup. Its members carry the parent's
  // name in front to keep the two apart.
  Bind(left + "__Text", CountDownBGLeft__TextRectTransform, CountDownBGLeft__TextText);
  Bind(left + "__LastText", __LastTextRectTransform, __LastTextText);
  Bind(display + "CountDownGroup/CountDownBGRight/__CountDownImage", __CountDownImageRectTransform,
       __CountDownImageImage);
  // The three content nodes are siblings and are bound as bare rectangles. The tiles have a view
  // and a layout of their own, so none are listed here.
  Bind(display + "__ThreeContent", __ThreeContentRectTransform);
  Bind(display + "__FiveContent", __FiveContentRectTransform);
  Bind(display + "__SevenContent", __SevenContentRectTransform);
  // One path fills four refs: the type of each member tells which component of the node it
  // receives.
  Bind(buy, __BuyMoreButtonRectTransform, __BuyMoreButtonButton, __BuyMoreButtonImage, __BuyMoreButtonAnimator);
  Bind(buy + "/__PriceText", __PriceTextRectTransform, __PriceTextText);
  Bind("Root/__CloseButton", __CloseButtonRectTransform, __CloseButtonButton, __CloseButtonImage);
  Bind("Root/__SuspendButton", __SuspendButtonRectTransform, __SuspendButtonButton, __SuspendButtonImage);
}

// Nothing but the root is needed here, because the constructor has already registered the paths.
// The other views work the same way.
bool GallerySameConnectionUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// A tile has three groups side by side under Root: normal, special and null. The picture, the link
// mark and the select button lie inside the normal one, the box picture inside the special one.
GallerySameConnectionCellView::GallerySameConnectionCellView() {
  Bind("", RectTransform, Button, Image, Animator);
  Bind("Root/__NormalGroup", __NormalGroupRectTransform);
  Bind("Root/__NormalGroup/BG/__IconImage", __IconImageRectTransform, __IconImageImage);
  Bind("Root/__NormalGroup/__LinkGroup", __LinkGroupRectTransform);
  Bind("Root/__NormalGroup/SelectButton", SelectButtonButton);
  Bind("Root/__SpecialGroup", __SpecialGroupRectTransform);
  Bind("Root/__SpecialGroup/BG/__BoxImage", __BoxImageRectTransform, __BoxImageImage);
  Bind("Root/__NullGroup", __NullGroupRectTransform);
}

bool GallerySameConnectionCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The buy and free buttons are separate nodes, which lets the controller show one and hide the
// other. Only the buy button has a price text beneath it.
GallerySameConnectionContinueUIView::GallerySameConnectionContinueUIView() {
  const std::string buttons = "Root/ButtonGroup/";
  Bind("", RectTransform, Animator, Canvas);
  Bind(buttons + "HelpButton", HelpButtonButton);
  Bind(buttons + "CloseButton", CloseButtonButton);
  Bind(buttons + "BuyButton", BuyButtonButton);
  Bind(buttons + "BuyButton/__PriceText", __PriceTextRectTransform, __PriceTextText);
  Bind(buttons + "FreeButton", FreeButtonButton);
  Bind("Root/ShowGroup/__DescribeText", __DescribeTextRectTransform, __DescribeTextText);
}

bool GallerySameConnectionContinueUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Unlike the continue and tips layouts, the named nodes here are not under a Root node, so the
// paths start directly with the child's name.
GallerySameConnectionRewardView::GallerySameConnectionRewardView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("__TitleText", __TitleTextRectTransform, __TitleTextText);
  Bind("GiftGroup/BoxImage/__LevelText", __LevelTextRectTransform, __LevelTextText);
  Bind("Button", ButtonButton);
  // Bound as a plain Transform, since the controller only walks its children and hangs reward
  // items under it.
  Bind("Content", ContentTransform);
}

bool GallerySameConnectionRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Text and picture sit inside a CommonRewardCell node, so both paths depend on that node's name.
GallerySameConnectionRewardItemView::GallerySameConnectionRewardItemView() {
  Bind("", RectTransform);
  Bind("CommonRewardCell/Text", TextText);
  Bind("CommonRewardCell/IconImage", IconImageImage);
}

bool GallerySameConnectionRewardItemView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The cell group lies inside the background panel, the close button beside it. The PropGroup path
// is the same as kCells in the tips controller, so the two have to change together.
GallerySameConnectionTipsUIView::GallerySameConnectionTipsUIView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root/CloseButton", CloseButtonButton);
  Bind("Root/BackgroundImage", BackgroundImageRectTransform);
  Bind("Root/BackgroundImage/ShowGroup/PropGroup", PropGroupTransform);
}

bool GallerySameConnectionTipsUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The cell's picture and amount are direct children, without a group between.
GallerySameConnectionTipCellView::GallerySameConnectionTipCellView() {
  Bind("", RectTransform);
  Bind("__IconImage", __IconImageRectTransform, __IconImageImage);
  Bind("__QuantityText", __QuantityTextRectTransform, __QuantityTextText);
}

bool GallerySameConnectionTipCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The button bound here is the one whose tap closes the help window.
GallerySameConnectionHelpView::GallerySameConnectionHelpView() {
  Bind("", RectTransform, Button, Image, Canvas);
  Bind("GalleryHelp/BottomGroup/__TapToContinueState", __TapToContinueStateRectTransform);
}

bool GallerySameConnectionHelpView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
