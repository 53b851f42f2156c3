#pragma once
// Bindings of the older store window's diamond-pack cell "Common/StorePurchaseItem".
// Every node also binds its rect transform; the price texts are plain texts.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class StorePurchaseItemView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/StorePurchaseItem";
  static constexpr const char* AssetPath4Component = "UI/Common/StorePurchaseItem";
  static constexpr const char* AssetPath = AssetPath4Component;
  engine::Ref<engine::Image> __purchaseIcon;  // "__purchaseIcon"
  engine::Ref<engine::RectTransform> __purchaseIconRectTransform;  // "__purchaseIcon"
  engine::Ref<engine::GameObject> __mostAndBest;  // "__mostAndBest"
  engine::Ref<engine::RectTransform> __mostAndBestRectTransform;  // "__mostAndBest"
  engine::Ref<engine::Image> __mostAndBestBg;  // "__mostAndBest/__mostAndBestBg"
  engine::Ref<engine::RectTransform> __mostAndBestBgRectTransform;  // "__mostAndBest/__mostAndBestBg"
  engine::Ref<engine::GameObject> __mostAndBestMose;  // "__mostAndBest/__mostAndBestMose"
  engine::Ref<engine::RectTransform> __mostAndBestMoseRectTransform;  // "__mostAndBest/__mostAndBestMose"
  engine::Ref<engine::GameObject> __mostAndBestBest;  // "__mostAndBest/__mostAndBestBest"
  engine::Ref<engine::RectTransform> __mostAndBestBestRectTransform;  // "__mostAndBest/__mostAndBestBest"
  engine::Ref<engine::GameObject> __PriceGroup;  // "__PriceGroup"
  engine::Ref<engine::RectTransform> __PriceGroupRectTransform;  // "__PriceGroup"
  engine::Ref<LocalizeText> __nowGemNumber;  // "__PriceGroup/__nowGemNumber"
  engine::Ref<engine::RectTransform> __nowGemNumberRectTransform;  // "__PriceGroup/__nowGemNumber"
  engine::Ref<LocalizeText> __originalGemNumber;  // "__PriceGroup/__originalGemNumber"
  engine::Ref<engine::RectTransform> __originalGemNumberRectTransform;  // "__PriceGroup/__originalGemNumber"
  engine::Ref<engine::Image> __handselMultiplesRoot;  // "DiamondDiscount/__handselMultiplesRoot"
  engine::Ref<engine::RectTransform> __handselMultiplesRootRectTransform;  // "DiamondDiscount/__handselMultiplesRoot"
  engine::Ref<LocalizeText> __handselMultiplesNum;  // "DiamondDiscount/__handselMultiplesRoot/__handselMultiplesNum"
  engine::Ref<engine::RectTransform> __handselMultiplesNumRectTransform;  // "DiamondDiscount/__handselMultiplesRoot/__handselMultiplesNum"
  engine::Ref<engine::GameObject> __secondDiscountRoot;  // "DiamondDiscount/__secondDiscountRoot"
  engine::Ref<engine::RectTransform> __secondDiscountRootRectTransform;  // "DiamondDiscount/__secondDiscountRoot"
  engine::Ref<engine::Animator> __secondDiscountRootAnimator;  // "DiamondDiscount/__secondDiscountRoot"
  engine::Ref<engine::Image> __ProgressBar;  // "DiamondDiscount/__secondDiscountRoot/__ProgressBar"
  engine::Ref<engine::RectTransform> __ProgressBarRectTransform;  // "DiamondDiscount/__secondDiscountRoot/__ProgressBar"
  engine::Ref<LocalizeText> __ProgressText;  // "DiamondDiscount/__secondDiscountRoot/__ProgressBar/__ProgressText"
  engine::Ref<engine::RectTransform> __ProgressTextRectTransform;  // "DiamondDiscount/__secondDiscountRoot/__ProgressBar/__ProgressText"
  engine::Ref<LocalizeText> __secondDiscountBuyText;  // "DiamondDiscount/__secondDiscountRoot/__secondDiscountBuyText"
  engine::Ref<engine::RectTransform> __secondDiscountBuyTextRectTransform;  // "DiamondDiscount/__secondDiscountRoot/__secondDiscountBuyText"
  engine::Ref<LocalizeText> __secondDiscountGetText;  // "DiamondDiscount/__secondDiscountRoot/__secondDiscountGetText"
  engine::Ref<engine::RectTransform> __secondDiscountGetTextRectTransform;  // "DiamondDiscount/__secondDiscountRoot/__secondDiscountGetText"
  engine::Ref<LocalizeText> __secondDiscountNum;  // "DiamondDiscount/__secondDiscountRoot/__secondDiscountNum"
  engine::Ref<engine::RectTransform> __secondDiscountNumRectTransform;  // "DiamondDiscount/__secondDiscountRoot/__secondDiscountNum"
  engine::Ref<engine::GameObject> __buyGetSpinRoot;  // "DiamondDiscount/__buyGetSpinRoot"
  engine::Ref<engine::RectTransform> __buyGetSpinRootRectTransform;  // "DiamondDiscount/__buyGetSpinRoot"
  engine::Ref<engine::Animator> __buyGetSpinRootAnimator;  // "DiamondDiscount/__buyGetSpinRoot"
  engine::Ref<engine::Image> __buyGetSpinProgressBar;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar"
  engine::Ref<engine::RectTransform> __buyGetSpinProgressBarRectTransform;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar"
  engine::Ref<LocalizeText> __buyGetSpinProgressText;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar/__buyGetSpinProgressText"
  engine::Ref<engine::RectTransform> __buyGetSpinProgressTextRectTransform;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar/__buyGetSpinProgressText"
  engine::Ref<LocalizeText> __buyGetSpinBuyText;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinBuyText"
  engine::Ref<engine::RectTransform> __buyGetSpinBuyTextRectTransform;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinBuyText"
  engine::Ref<LocalizeText> __buyGetSpinGetText;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinGetText"
  engine::Ref<engine::RectTransform> __buyGetSpinGetTextRectTransform;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinGetText"
  engine::Ref<engine::GameObject> __buyGetFreeRoot;  // "DiamondDiscount/__buyGetFreeRoot"
  engine::Ref<engine::RectTransform> __buyGetFreeRootRectTransform;  // "DiamondDiscount/__buyGetFreeRoot"
  engine::Ref<engine::Animator> __buyGetFreeRootAnimator;  // "DiamondDiscount/__buyGetFreeRoot"
  engine::Ref<engine::Image> __buyGetFreeProgressBar;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar"
  engine::Ref<engine::RectTransform> __buyGetFreeProgressBarRectTransform;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar"
  engine::Ref<LocalizeText> __buyGetFreeProgressText;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar/__buyGetFreeProgressText"
  engine::Ref<engine::RectTransform> __buyGetFreeProgressTextRectTransform;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar/__buyGetFreeProgressText"
  engine::Ref<LocalizeText> __buyGetFreeBuyText;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeBuyText"
  engine::Ref<engine::RectTransform> __buyGetFreeBuyTextRectTransform;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeBuyText"
  engine::Ref<LocalizeText> __buyGetFreeGetText;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeGetText"
  engine::Ref<engine::RectTransform> __buyGetFreeGetTextRectTransform;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeGetText"
  engine::Ref<engine::Button> InfoButton;  // "DiamondDiscount/InfoButton"
  engine::Ref<engine::RectTransform> InfoButtonRectTransform;  // "DiamondDiscount/InfoButton"
  engine::Ref<engine::Button> __button;  // "__button"
  engine::Ref<engine::RectTransform> __buttonRectTransform;  // "__button"
  engine::Ref<engine::Image> __buttonImage;  // "__button"
  engine::Ref<engine::Text> __nowPriceText;  // "__button/__nowPriceText"
  engine::Ref<engine::RectTransform> __nowPriceTextRectTransform;  // "__button/__nowPriceText"
  engine::Ref<engine::Text> __originalPriceNumber;  // "__button/__originalPriceNumber"
  engine::Ref<engine::RectTransform> __originalPriceNumberRectTransform;  // "__button/__originalPriceNumber"
  engine::Ref<engine::Button> __buyGetSpinButton;  // "__buyGetSpinButton"
  engine::Ref<engine::RectTransform> __buyGetSpinButtonRectTransform;  // "__buyGetSpinButton"
  engine::Ref<engine::Image> __buyGetSpinButtonImage;  // "__buyGetSpinButton"
  engine::Ref<engine::Animator> __buyGetSpinButtonAnimator;  // "__buyGetSpinButton"
  engine::Ref<engine::Button> __buyGetFreeButton;  // "__buyGetFreeButton"
  engine::Ref<engine::RectTransform> __buyGetFreeButtonRectTransform;  // "__buyGetFreeButton"
  engine::Ref<engine::Image> __buyGetFreeButtonImage;  // "__buyGetFreeButton"
  engine::Ref<engine::Animator> __buyGetFreeButtonAnimator;  // "__buyGetFreeButton"
  engine::Ref<engine::Image> __noads;  // "__noads"
  engine::Ref<engine::RectTransform> __noadsRectTransform;  // "__noads"
  engine::Ref<LocalizeText> __moreText;  // "__moreText"
  engine::Ref<engine::RectTransform> __moreTextRectTransform;  // "__moreText"
  engine::Ref<engine::Transform> __ReminderRoot;  // "__ReminderRoot"
  engine::Ref<engine::RectTransform> __ReminderRootRectTransform;  // "__ReminderRoot"

  StorePurchaseItemView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
