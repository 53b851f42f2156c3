/*
 * Binds the store window in two stages. BindAll first fills the window's own fields, among them
 * the two menu-button transforms; these then serve as roots for the two nested button views. The
 * result is true only if all three steps succeed.
 */
#include "ui/views/StoreUINewView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

StoreUINewView::StoreUINewView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("Store/Mymoney/__MoneyCountText", __MoneyCountText);
  Bind("Store/Mymoney/CurrencyImage", CurrencyImage);
  Bind("Store/__Menu1BreviaryGroup", __Menu1BreviaryGroup);
  Bind("Store/__Menu1BreviaryGroup/__BundleGroup", __BreviaryBundleGroup);
  Bind("Store/__Menu1BreviaryGroup/__CommodityGroup", __BreviaryCommodityGroup);
  Bind("Store/__Menu1CompleteGroup", __Menu1CompleteGroup);
  Bind("Store/__Menu1CompleteGroup/__BankCompleteScrollView", __BankCompleteScrollView,
       __BankCompleteScrollViewScrollRect);
  Bind("Store/__Menu1CompleteGroup/__BankCompleteScrollView/Viewport/__GridLayoutGroupContent", __BankGridContent);
  Bind("Store/__Menu1CompleteGroup/__BankCompleteScrollView/Viewport/__GridLayoutGroupContent/__BundleGroup", __WholeBundleGroup);
  Bind("Store/__Menu1CompleteGroup/__BankCompleteScrollView/Viewport/__GridLayoutGroupContent/__CommodityGroup", __WholeCommodityGroup);
  Bind("Store/__Menu2ScrollView", __Menu2ScrollView, __Menu2ScrollViewScrollRect);
  Bind("Store/__Menu2ScrollView/Viewport/__GridLayoutGroupContent", __BoostGridContent, __BoostGridContentImage);
  Bind("Store/NextButton", NextButtonButton, NextButtonAnimator);
  // An asterisk cannot stand in a C++ name, so the fields write xx where the path keeps the node's
  // **.
  Bind("Store/**menuButton1", xxmenuButton1);
  Bind("Store/**menuButton2", xxmenuButton2);
  Bind("close", closeButton);
}

bool StoreUINewView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // The call stands left of && so that it runs even when ok is already false. BindAll must come
  // first, as it fills the transform passed here; the false asks for no position reset.
  ok = xxmenuButton1View.FindChildren(xxmenuButton1.Get(), false) && ok;
  ok = xxmenuButton2View.FindChildren(xxmenuButton2.Get(), false) && ok;
  return ok;
}

}  // namespace Corvane
