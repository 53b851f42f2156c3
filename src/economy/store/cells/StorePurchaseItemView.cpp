#include "economy/store/cells/StorePurchaseItemView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

StorePurchaseItemView::StorePurchaseItemView() {
  Bind("__purchaseIcon", __purchaseIcon);
  Bind("__purchaseIcon", __purchaseIconRectTransform);
  Bind("__mostAndBest", __mostAndBest);
  Bind("__mostAndBest", __mostAndBestRectTransform);
  Bind("__mostAndBest/__mostAndBestBg", __mostAndBestBg);
  Bind("__mostAndBest/__mostAndBestBg", __mostAndBestBgRectTransform);
  Bind("__mostAndBest/__mostAndBestMose", __mostAndBestMose);
  Bind("__mostAndBest/__mostAndBestMose", __mostAndBestMoseRectTransform);
  Bind("__mostAndBest/__mostAndBestBest", __mostAndBestBest);
  Bind("__mostAndBest/__mostAndBestBest", __mostAndBestBestRectTransform);
  Bind("__PriceGroup", __PriceGroup);
  Bind("__PriceGroup", __PriceGroupRectTransform);
  Bind("__PriceGroup/__nowGemNumber", __nowGemNumber);
  Bind("__PriceGroup/__nowGemNumber", __nowGemNumberRectTransform);
  Bind("__PriceGroup/__originalGemNumber", __originalGemNumber);
  Bind("__PriceGroup/__originalGemNumber", __originalGemNumberRectTransform);
  Bind("DiamondDiscount/__handselMultiplesRoot", __handselMultiplesRoot);
  Bind("DiamondDiscount/__handselMultiplesRoot", __handselMultiplesRootRectTransform);
  Bind("DiamondDiscount/__handselMultiplesRoot/__handselMultiplesNum", __handselMultiplesNum);
  Bind("DiamondDiscount/__handselMultiplesRoot/__handselMultiplesNum", __handselMultiplesNumRectTransform);
  Bind("DiamondDiscount/__secondDiscountRoot", __secondDiscountRoot);
  Bind("DiamondDiscount/__secondDiscountRoot", __secondDiscountRootRectTransform);
  Bind("DiamondDiscount/__secondDiscountRoot", __secondDiscountRootAnimator);
  Bind("DiamondDiscount/__secondDiscountRoot/__ProgressBar", __ProgressBar);
  Bind("DiamondDiscount/__secondDiscountRoot/__ProgressBar", __ProgressBarRectTransform);
  Bind("DiamondDiscount/__secondDiscountRoot/__ProgressBar/__ProgressText", __ProgressText);
  Bind("DiamondDiscount/__secondDiscountRoot/__ProgressBar/__ProgressText", __ProgressTextRectTransform);
  Bind("DiamondDiscount/__secondDiscountRoot/__secondDiscountBuyText", __secondDiscountBuyText);
  Bind("DiamondDiscount/__secondDiscountRoot/__secondDiscountBuyText", __secondDiscountBuyTextRectTransform);
  Bind("DiamondDiscount/__secondDiscountRoot/__secondDiscountGetText", __secondDiscountGetText);
  Bind("DiamondDiscount/__secondDiscountRoot/__secondDiscountGetText", __secondDiscountGetTextRectTransform);
  Bind("DiamondDiscount/__secondDiscountRoot/__secondDiscountNum", __secondDiscountNum);
  Bind("DiamondDiscount/__secondDiscountRoot/__secondDiscountNum", __secondDiscountNumRectTransform);
  Bind("DiamondDiscount/__buyGetSpinRoot", __buyGetSpinRoot);
  Bind("DiamondDiscount/__buyGetSpinRoot", __buyGetSpinRootRectTransform);
  Bind("DiamondDiscount/__buyGetSpinRoot", __buyGetSpinRootAnimator);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar", __buyGetSpinProgressBar);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar", __buyGetSpinProgressBarRectTransform);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar/__buyGetSpinProgressText", __buyGetSpinProgressText);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar/__buyGetSpinProgressText", __buyGetSpinProgressTextRectTransform);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinBuyText", __buyGetSpinBuyText);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinBuyText", __buyGetSpinBuyTextRectTransform);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinGetText", __buyGetSpinGetText);
  Bind("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinGetText", __buyGetSpinGetTextRectTransform);
  Bind("DiamondDiscount/__buyGetFreeRoot", __buyGetFreeRoot);
  Bind("DiamondDiscount/__buyGetFreeRoot", __buyGetFreeRootRectTransform);
  Bind("DiamondDiscount/__buyGetFreeRoot", __buyGetFreeRootAnimator);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar", __buyGetFreeProgressBar);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar", __buyGetFreeProgressBarRectTransform);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar/__buyGetFreeProgressText", __buyGetFreeProgressText);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar/__buyGetFreeProgressText", __buyGetFreeProgressTextRectTransform);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeBuyText", __buyGetFreeBuyText);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeBuyText", __buyGetFreeBuyTextRectTransform);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeGetText", __buyGetFreeGetText);
  Bind("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeGetText", __buyGetFreeGetTextRectTransform);
  Bind("DiamondDiscount/InfoButton", InfoButton);
  Bind("DiamondDiscount/InfoButton", InfoButtonRectTransform);
  Bind("__button", __button);
  Bind("__button", __buttonRectTransform);
  Bind("__button", __buttonImage);
  Bind("__button/__nowPriceText", __nowPriceText);
  Bind("__button/__nowPriceText", __nowPriceTextRectTransform);
  Bind("__button/__originalPriceNumber", __originalPriceNumber);
  Bind("__button/__originalPriceNumber", __originalPriceNumberRectTransform);
  Bind("__buyGetSpinButton", __buyGetSpinButton);
  Bind("__buyGetSpinButton", __buyGetSpinButtonRectTransform);
  Bind("__buyGetSpinButton", __buyGetSpinButtonImage);
  Bind("__buyGetSpinButton", __buyGetSpinButtonAnimator);
  Bind("__buyGetFreeButton", __buyGetFreeButton);
  Bind("__buyGetFreeButton", __buyGetFreeButtonRectTransform);
  Bind("__buyGetFreeButton", __buyGetFreeButtonImage);
  Bind("__buyGetFreeButton", __buyGetFreeButtonAnimator);
  Bind("__noads", __noads);
  Bind("__noads", __noadsRectTransform);
  Bind("__moreText", __moreText);
  Bind("__moreText", __moreTextRectTransform);
  Bind("__ReminderRoot", __ReminderRoot);
  Bind("__ReminderRoot", __ReminderRootRectTransform);
}

bool StorePurchaseItemView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
