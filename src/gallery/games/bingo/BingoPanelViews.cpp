/*
 * Pairs layout paths with the fields declared in the header. Each constructor hands Bind a child
 * path with the references to fill from that child, and FindChildren then runs BindAll over the
 * given root, so the references are of use only after that call.
 */
#include "gallery/games/bingo/BingoPanelViews.h"

#include <string>

namespace Corvane {

GalleryGoldCoinGameCompleteUIView::GalleryGoldCoinGameCompleteUIView() {
  Bind("", RectTransform, Image, Animator, Canvas);
}

bool GalleryGoldCoinGameCompleteUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryGoldCoinGameRewardUIView::GalleryGoldCoinGameRewardUIView() {
  const std::string quantity = "Root/RewardGroup/GalleryGoldCoinGameRewardCell/__QuantityText";
  Bind("", RectTransform);
  Bind(quantity, __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
  Bind("Root/CloseButton", CloseButtonTransform, CloseButtonButton);
}

bool GalleryGoldCoinGameRewardUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryGoldCoinGameUnlockUIView::GalleryGoldCoinGameUnlockUIView() {
  // Both strings are shared prefixes: BuyButton is bound itself and is also the parent of
  // __PriceText, so moving the button in the layout takes one edit here.
  const std::string title = "Root/BGUI/TitleGroup/";
  const std::string buy = "Root/BGUI/BuyButton";
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind(title + "__TitleText", __TitleTextTransform, __TitleTextRectTransform, __TitleTextTextMesh);
  Bind(title + "__CloseButton", __CloseButtonTransform, __CloseButtonRectTransform, __CloseButtonButton);
  Bind(buy, BuyButtonTransform, BuyButtonButton);
  Bind(buy + "/__PriceText", __PriceTextTransform, __PriceTextRectTransform, __PriceTextTextMesh);
}

bool GalleryGoldCoinGameUnlockUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
