#include "gallery/games/bingo/BingoPanelViews.h"

#include <string>

namespace Corvane {

GalleryGoldCoinGameCompleteUIView::GalleryGoldCoinGameCompleteUIView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
}

bool GalleryGoldCoinGameCompleteUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryGoldCoinGameRewardUIView::GalleryGoldCoinGameRewardUIView() {
  const std::string quantity = "Root/RewardGroup/GalleryGoldCoinGameRewardCell/__QuantityText";
  Bind("", RectTransform);
  Bind(quantity, __QuantityTextTransform);
  Bind(quantity, __QuantityTextRectTransform);
  Bind(quantity, __QuantityTextTextMesh);
  Bind("Root/CloseButton", CloseButtonTransform);
  Bind("Root/CloseButton", CloseButtonButton);
}

bool GalleryGoldCoinGameRewardUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryGoldCoinGameUnlockUIView::GalleryGoldCoinGameUnlockUIView() {
  const std::string title = "Root/BGUI/TitleGroup/";
  const std::string buy = "Root/BGUI/BuyButton";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind(title + "__TitleText", __TitleTextTransform);
  Bind(title + "__TitleText", __TitleTextRectTransform);
  Bind(title + "__TitleText", __TitleTextTextMesh);
  Bind(title + "__CloseButton", __CloseButtonTransform);
  Bind(title + "__CloseButton", __CloseButtonRectTransform);
  Bind(title + "__CloseButton", __CloseButtonButton);
  Bind(buy, BuyButtonTransform);
  Bind(buy, BuyButtonButton);
  Bind(buy + "/__PriceText", __PriceTextTransform);
  Bind(buy + "/__PriceText", __PriceTextRectTransform);
  Bind(buy + "/__PriceText", __PriceTextTextMesh);
}

bool GalleryGoldCoinGameUnlockUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
