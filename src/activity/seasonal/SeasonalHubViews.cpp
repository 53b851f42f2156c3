/*
 * Ties the shortage pop-up's fields to their layout paths and hands them on as plain pointers. The
 * constructor registers the pairs, FindChildren resolves them under a given root, and Parts reads
 * the fields, so it belongs after FindChildren.
 */
#include "activity/seasonal/SeasonalHubViews.h"

#include <string>

namespace Corvane {

SeasonalLackOfResourcesView::SeasonalLackOfResourcesView() {
  const std::string content = "ROOT/MiddleGroup/ToShop/ContentGroup/";
  // The empty path means the layout's root node itself.
  Bind("", Canvas);
  Bind("ROOT", ROOTTransform);
  Bind("ROOT/TitleGroup/__close", closeButton);
  // One node carries both components, so a single row fills both fields.
  Bind("ROOT/TitleGroup/__Title", TitleTextMesh, TitleText);
  Bind("ROOT/MiddleGroup/ToShop/ButtonBuy", ButtonBuyButton);
  Bind("ROOT/MiddleGroup/ToShop/Image/__card", cardImage);
  Bind(content + "__QuantityText1", QuantityText1TextMesh, QuantityText1Text);
  Bind(content + "__QuantityText2", QuantityText2TextMesh, QuantityText2Text);
  Bind(content + "__QuantityText3", QuantityText3TextMesh, QuantityText3Text);
  Bind(content + "__LackOfQuantityText1", LackOfQuantityText1Text);
  Bind(content + "__LackOfQuantityText2", LackOfQuantityText2Text);
  Bind(content + "__LackOfQuantityText3", LackOfQuantityText3Text);
  Bind("ROOT/MiddleGroup/__ToLevel", ToLevelGameObject);
  Bind("ROOT/MiddleGroup/__ToLevel/ButtonLevel", ButtonLevelButton);
}

bool SeasonalLackOfResourcesView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

SeasonalShortageParts SeasonalLackOfResourcesView::Parts() const {
  // The numbered texts get their roles here: 1 is the price, 2 the amount owned, 3 the diamonds.
  // Each label takes the text first and the localize component second, the reverse of the Bind
  // rows.
  return {.close = closeButton.Get(),
          .buy = ButtonBuyButton.Get(),
          .play = ButtonLevelButton.Get(),
          .root = ROOTTransform.Get(),
          .canvas = Canvas.Get(),
          .playOffer = ToLevelGameObject.Get(),
          .card = cardImage.Get(),
          .price = {QuantityText1Text.Get(), QuantityText1TextMesh.Get()},
          .owned = {QuantityText2Text.Get(), QuantityText2TextMesh.Get()},
          .diamonds = {QuantityText3Text.Get(), QuantityText3TextMesh.Get()},
          .title = {TitleText.Get(), TitleTextMesh.Get()}};
}

void SeasonalShortageLabel::Write(const std::string& value, bool throughLocalize) const {
  // A label with both pointers null ignores either kind of write.
  if (throughLocalize) {
    if (localize) localize->SetText(value);
  } else if (text) {
    text->SetText(value);
  }
}

}  // namespace Corvane
