/*
 * Declares the typed references that the buy-energy window's code works with, covering its
 * purchase buttons and the special-offer group. They hold nothing useful until FindChildren has
 * run on an instance of the layout.
 */
#pragma once
// Bindings of the buy-energy window "Common/BuyEnergy".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class BuyEnergyView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/BuyEnergy";
  // The same layout as above with "UI/" in front; change both paths together.
  static constexpr const char* AssetPath4Component = "UI/Common/BuyEnergy";
  // This field and the next three share their names with engine types, so inside the class those
  // types have to be written with engine:: in front.
  engine::Ref<engine::RectTransform> RectTransform;  // ""
  engine::Ref<engine::Image> Image;  // ""
  engine::Ref<engine::Animator> Animator;  // ""
  engine::Ref<engine::Canvas> Canvas;  // ""
  engine::Ref<engine::Button> closeButton;  // "BuyEnergy/UI/Title/close"
  engine::Ref<engine::Button> Btn2Button;  // "BuyEnergy/UI/MidImage2/Btn2Button"
  engine::Ref<engine::Button> Btn1Button;  // "BuyEnergy/UI/MidImage2/Btn1Button"
  engine::Ref<engine::Button> VideoButton;  // "BuyEnergy/UI/MidImage2/VideoButton"
  engine::Ref<engine::Button> btn3Button;  // "BuyEnergy/UI/btn3Button/btn3Button"
  // The offer's container; the icon, texts and price button below all lie under it in the layout.
  engine::Ref<engine::RectTransform> __SpecialOfferGroup;  // "BuyEnergy/__SpecialOfferGroup"
  engine::Ref<engine::Image> __Icon;  // "BuyEnergy/__SpecialOfferGroup/CommoditesGroup/SpecialPropGroup/SpecialPropCell/__Icon"
  engine::Ref<LocalizeText> __QuantityText;  // "BuyEnergy/__SpecialOfferGroup/CommoditesGroup/SpecialPropGroup/SpecialPropCell/__QuantityText"
  engine::Ref<engine::Button> PriceButton;  // "BuyEnergy/__SpecialOfferGroup/BottomGroup/PriceButton"
  // A plain engine Text, unlike the two quantity texts, which are LocalizeText.
  engine::Ref<engine::Text> __PresentPriceText;  // "BuyEnergy/__SpecialOfferGroup/BottomGroup/PriceButton/__PresentPriceText"
  // Belongs to the discount image, whereas __QuantityText belongs to the prop cell.
  engine::Ref<LocalizeText> __QuantityText1;  // "BuyEnergy/__SpecialOfferGroup/BottomGroup/DiscountImage/__QuantityText1"

  BuyEnergyView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
