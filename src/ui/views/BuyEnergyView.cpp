/*
 * Maps the buy-energy window's nodes to fields. The constructor only registers paths; the fields
 * are filled when FindChildren passes the window's root to BindAll.
 */
#include "ui/views/BuyEnergyView.h"

#include "config/LocalizedText.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

BuyEnergyView::BuyEnergyView() {
  // One path can fill several fields, each with a different component type from the same node.
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("BuyEnergy/UI/Title/close", closeButton);
  Bind("BuyEnergy/UI/MidImage2/Btn2Button", Btn2Button);
  Bind("BuyEnergy/UI/MidImage2/Btn1Button", Btn1Button);
  Bind("BuyEnergy/UI/MidImage2/VideoButton", VideoButton);
  // The name appears twice because the button sits in a parent node of the same name.
  Bind("BuyEnergy/UI/btn3Button/btn3Button", btn3Button);
  Bind("BuyEnergy/__SpecialOfferGroup", __SpecialOfferGroup);
  // Path spellings such as "CommoditesGroup" are lookup keys and have to match the layout's node
  // names exactly.
  Bind("BuyEnergy/__SpecialOfferGroup/CommoditesGroup/SpecialPropGroup/SpecialPropCell/__Icon", __Icon);
  Bind("BuyEnergy/__SpecialOfferGroup/CommoditesGroup/SpecialPropGroup/SpecialPropCell/__QuantityText", __QuantityText);
  Bind("BuyEnergy/__SpecialOfferGroup/BottomGroup/PriceButton", PriceButton);
  Bind("BuyEnergy/__SpecialOfferGroup/BottomGroup/PriceButton/__PresentPriceText", __PresentPriceText);
  Bind("BuyEnergy/__SpecialOfferGroup/BottomGroup/DiscountImage/__QuantityText1", __QuantityText1);
}

bool BuyEnergyView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  return ok;
}

}  // namespace Corvane
