/*
 * Ties the nodes of one store cell to typed fields: the constructor registers the paths, and
 * FindChildren then resolves them against a given cell.
 */
#include "ui/views/ActivityTokenStoreCellView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

ActivityTokenStoreCellView::ActivityTokenStoreCellView() {
  Bind("Root/IconImage", IconImage);
  // The price label sits inside the buy button, so renaming that button's node affects both
  // bindings.
  Bind("Root/BuyButton/PriceText", PriceText);
  Bind("Root/SaleTag/SaleText", SaleText);
  Bind("Root/QuantityText", QuantityText);
  Bind("Root/DescriptionText", DescriptionText);
  Bind("Root/BuyButton", BuyButton);
}

bool ActivityTokenStoreCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
