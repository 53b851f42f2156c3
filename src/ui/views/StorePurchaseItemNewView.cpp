#include "ui/views/StorePurchaseItemNewView.h"

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

StorePurchaseItemNewView::StorePurchaseItemNewView() {
  Bind("", Animator);
  Bind("__purchaseIcon", __purchaseIcon);
  Bind("__TimeGroup", __TimeGroup);
  Bind("__TimeGroup/BG/__TimerText", __TimerText);
  Bind("__mostAndBest", __mostAndBest);
  Bind("__mostAndBest/__mostAndBestBg", __mostAndBestBg);
  Bind("__mostAndBest/__mostAndBestMose", __mostAndBestMose);
  Bind("__mostAndBest/__mostAndBestBest", __mostAndBestBest);
  Bind("__PriceGroup", __PriceGroup);
  Bind("__PriceGroup/__nowGemNumber", __nowGemNumber);
  Bind("__PriceGroup/__originalGemNumber", __originalGemNumber);
  Bind("DiamondDiscount/__handselMultiplesRoot", __handselMultiplesRoot);
  Bind("DiamondDiscount/__handselMultiplesRoot/__handselMultiplesNum", __handselMultiplesNum);
  Bind("DiamondDiscount/__secondDiscountRoot", __secondDiscountRoot);
  Bind("DiamondDiscount/__secondDiscountRoot/__ProgressBar", __ProgressBar);
  Bind("DiamondDiscount/__secondDiscountRoot/__ProgressBar/__ProgressText", __ProgressText);
  Bind("DiamondDiscount/__secondDiscountRoot/__secondDiscountBuyText", __secondDiscountBuyText);
  Bind("DiamondDiscount/__secondDiscountRoot/__secondDiscountGetText", __secondDiscountGetText);
  Bind("DiamondDiscount/__secondDiscountRoot/__secondDiscountNum", __secondDiscountNum);
  Bind("DiamondDiscount/__buyGetSpinRoot", __buyGetSpinRoot);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar", __buyGetSpinProgressBar);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar/__buyGetSpinProgressText", __buyGetSpinProgressText);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinBuyText", __buyGetSpinBuyText);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinGetText", __buyGetSpinGetText);
  Bind("DiamondDiscount/__buyGetFreeRoot", __buyGetFreeRoot);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar", __buyGetFreeProgressBar);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar/__buyGetFreeProgressText", __buyGetFreeProgressText);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeBuyText", __buyGetFreeBuyText);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeGetText", __buyGetFreeGetText);
  Bind("DiamondDiscount/InfoButton", InfoButton);
  Bind("DiamondDiscount/InfoButton/IconImage", InfoButtonIcon);
  Bind("__button", __button);
  Bind("__button", __buttonImage);
  Bind("__button/__nowPriceText", __nowPriceText);
  Bind("__button/__originalPriceNumber", __originalPriceNumber);
  Bind("__buyGetSpinButton", __buyGetSpinButton);
  Bind("__buyGetFreeButton", __buyGetFreeButton);
  Bind("__noads", __noads);
  Bind("__ReminderRoot", __ReminderRoot);
}

bool StorePurchaseItemNewView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  return ok;
}

}  // namespace Corvane
