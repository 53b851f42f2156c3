/*
 * Ties the child paths of the remove-ads layouts to the typed fields of their views. Each
 * constructor only lists the pairs; the fields are looked up when FindChildren passes a layout's
 * root to BindAll, so a view must not be read before that call. The paths have to match the
 * layouts' node names exactly, and a renamed node needs the same change here.
 */
#include "economy/store/removeads/RemoveAdsViews.h"

#include <string>

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

RemoveAdsNoticeView::RemoveAdsNoticeView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("Root", Root);
  Bind("Root/TopGroup/CloseButton", CloseButton);
  // Both offer cells have the same bottom group, so one loop binds them; the second pass gives
  // "Root/CommodityGroup/RemoveAdsPackageCell/BottomGroup/BuyButton".
  for (auto [cell, name] : {std::pair{&RemoveAdsCell, "RemoveAdsCell"}, std::pair{&RemoveAdsPackageCell, "RemoveAdsPackageCell"}}) {
    const std::string bottom = std::string("Root/CommodityGroup/") + name + "/BottomGroup/";
    Bind(bottom + "BuyButton", cell->BuyButton);
    Bind(bottom + "BuyButton/__CurrentPriceText", cell->__CurrentPriceText, cell->__CurrentPriceTextRectTransform);
    Bind(bottom + "BuyButton/__OriginalPriceText", cell->__OriginalPriceText, cell->__OriginalPriceTextRectTransform);
    // The window hides the parent of this text when there is no discount, so the text must stay a
    // direct child of the tag.
    Bind(bottom + "SaleTag/__SaleText", cell->__SaleText, cell->__SaleTextRectTransform);
  }
  const std::string package = "Root/CommodityGroup/RemoveAdsPackageCell/";
  Bind(package + "UpperGroup/RemoveRewardCell/__Icon", __RemoveRewardIcon, __RemoveRewardIconRectTransform);
  Bind(package + "UpperGroup/ExtraRewardCell/__Icon", __ExtraIcon, __ExtraIconRectTransform);
  Bind(package + "UpperGroup/ExtraRewardCell/__QuantityText", __ExtraQuantityText, __ExtraQuantityTextRectTransform);
  // Parent of the extra-item cells that the window builds at run time, from the second item on.
  Bind(package + "__LowerGroup", __LowerGroup, __LowerGroupRectTransform);
}

bool RemoveAdsNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RemoveAdsExtraRewardCellView::RemoveAdsExtraRewardCellView() {
  Bind("__Icon", __Icon, __IconRectTransform);
  Bind("__QuantityText", __QuantityText, __QuantityTextRectTransform);
}

bool RemoveAdsExtraRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RemoveAdsButtonView::RemoveAdsButtonView() {
  Bind("", RectTransform, Button, Animator);
}

bool RemoveAdsButtonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
