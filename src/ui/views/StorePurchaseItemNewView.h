#pragma once
// Bindings of the diamond-pack cell "Common/StorePurchaseItemNew".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class StorePurchaseItemNewView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/StorePurchaseItemNew";
  static constexpr const char* AssetPath4Component = "UI/Common/StorePurchaseItemNew";
  engine::Ref<engine::Animator> Animator;  // ""
  engine::Ref<engine::Image> __purchaseIcon;  // "__purchaseIcon"
  engine::Ref<engine::GameObject> __TimeGroup;  // "__TimeGroup"
  engine::Ref<LocalizeText> __TimerText;  // "__TimeGroup/BG/__TimerText"
  engine::Ref<engine::GameObject> __mostAndBest;  // "__mostAndBest"
  engine::Ref<engine::Image> __mostAndBestBg;  // "__mostAndBest/__mostAndBestBg"
  engine::Ref<engine::GameObject> __mostAndBestMose;  // "__mostAndBest/__mostAndBestMose"
  engine::Ref<engine::GameObject> __mostAndBestBest;  // "__mostAndBest/__mostAndBestBest"
  engine::Ref<engine::GameObject> __PriceGroup;  // "__PriceGroup"
  engine::Ref<LocalizeText> __nowGemNumber;  // "__PriceGroup/__nowGemNumber"
  engine::Ref<LocalizeText> __originalGemNumber;  // "__PriceGroup/__originalGemNumber"
  engine::Ref<engine::Image> __handselMultiplesRoot;  // "DiamondDiscount/__handselMultiplesRoot"
  engine::Ref<LocalizeText> __handselMultiplesNum;  // "DiamondDiscount/__handselMultiplesRoot/__handselMultiplesNum"
  engine::Ref<engine::Animator> __secondDiscountRoot;  // "DiamondDiscount/__secondDiscountRoot"
  engine::Ref<engine::Image> __ProgressBar;  // "DiamondDiscount/__secondDiscountRoot/__ProgressBar"
  engine::Ref<LocalizeText> __ProgressText;  // "DiamondDiscount/__secondDiscountRoot/__ProgressBar/__ProgressText"
  engine::Ref<LocalizeText> __secondDiscountBuyText;  // "DiamondDiscount/__secondDiscountRoot/__secondDiscountBuyText"
  engine::Ref<LocalizeText> __secondDiscountGetText;  // "DiamondDiscount/__secondDiscountRoot/__secondDiscountGetText"
  engine::Ref<LocalizeText> __secondDiscountNum;  // "DiamondDiscount/__secondDiscountRoot/__secondDiscountNum"
  engine::Ref<engine::Animator> __buyGetSpinRoot;  // "DiamondDiscount/__buyGetSpinRoot"
  engine::Ref<engine::Image> __buyGetSpinProgressBar;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar"
  engine::Ref<LocalizeText> __buyGetSpinProgressText;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar/__buyGetSpinProgressText"
  engine::Ref<LocalizeText> __buyGetSpinBuyText;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinBuyText"
  engine::Ref<LocalizeText> __buyGetSpinGetText;  // "DiamondDiscount/__buyGetSpinRoot/__buyGetSpinGetText"
  engine::Ref<engine::Animator> __buyGetFreeRoot;  // "DiamondDiscount/__buyGetFreeRoot"
  engine::Ref<engine::Image> __buyGetFreeProgressBar;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar"
  engine::Ref<LocalizeText> __buyGetFreeProgressText;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar/__buyGetFreeProgressText"
  engine::Ref<LocalizeText> __buyGetFreeBuyText;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeBuyText"
  engine::Ref<LocalizeText> __buyGetFreeGetText;  // "DiamondDiscount/__buyGetFreeRoot/__buyGetFreeGetText"
  engine::Ref<engine::Button> InfoButton;  // "DiamondDiscount/InfoButton"
  engine::Ref<engine::Transform> InfoButtonIcon;  // "DiamondDiscount/InfoButton/IconImage"
  engine::Ref<engine::Button> __button;  // "__button"
  engine::Ref<engine::Image> __buttonImage;  // "__button"
  engine::Ref<engine::Text> __nowPriceText;  // "__button/__nowPriceText"
  engine::Ref<engine::Text> __originalPriceNumber;  // "__button/__originalPriceNumber"
  engine::Ref<engine::Button> __buyGetSpinButton;  // "__buyGetSpinButton"
  engine::Ref<engine::Button> __buyGetFreeButton;  // "__buyGetFreeButton"
  engine::Ref<engine::Image> __noads;  // "__noads"
  engine::Ref<engine::Transform> __ReminderRoot;  // "__ReminderRoot"

  StorePurchaseItemNewView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
