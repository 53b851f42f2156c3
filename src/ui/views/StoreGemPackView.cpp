/*
 * Binds the children that the diamond-pack layouts share. An edition's constructor calls
 * BindGemPack, which registers node after node and calls the edition's hook as it goes, so extra
 * nodes can be slipped in between. FindChildren later resolves shared and extra nodes together.
 */
#include "ui/views/StoreGemPackView.h"

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

template <class Panel>
bool StoreGemPackView<Panel>::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// The hook must hold a callable: calling an empty std::function throws std::bad_function_call. It
// is used only during this call and is not stored.
template <class Panel>
void StoreGemPackView<Panel>::BindGemPack(const Also& also) {
  // Generic because the fields have different Ref types; the hook gets the address as const void*
  // and can compare it to tell the nodes apart.
  auto node = [&](const std::string& path, auto& field) {
    Bind(path, field);
    also(path, &field);
  };
  // The this-> is needed as the fields sit in a base that depends on Panel, where plain names are
  // not looked up.
  node("__purchaseIcon", this->__purchaseIcon);
  node("__mostAndBest", this->__mostAndBest);
  node("__mostAndBest/__mostAndBestBg", this->__mostAndBestBg);
  node("__mostAndBest/__mostAndBestMose", this->__mostAndBestMose);
  node("__mostAndBest/__mostAndBestBest", this->__mostAndBestBest);
  node("__PriceGroup", this->__PriceGroup);
  node("__PriceGroup/__nowGemNumber", this->__nowGemNumber);
  node("__PriceGroup/__originalGemNumber", this->__originalGemNumber);
  node("DiamondDiscount/__handselMultiplesRoot", this->__handselMultiplesRoot);
  node("DiamondDiscount/__handselMultiplesRoot/__handselMultiplesNum", this->__handselMultiplesNum);
  node("DiamondDiscount/__secondDiscountRoot", this->__secondDiscountRoot);
  node("DiamondDiscount/__secondDiscountRoot/__ProgressBar", this->__ProgressBar);
  node("DiamondDiscount/__secondDiscountRoot/__ProgressBar/__ProgressText", this->__ProgressText);
  node("DiamondDiscount/__secondDiscountRoot/__secondDiscountBuyText", this->__secondDiscountBuyText);
  node("DiamondDiscount/__secondDiscountRoot/__secondDiscountGetText", this->__secondDiscountGetText);
  node("DiamondDiscount/__secondDiscountRoot/__secondDiscountNum", this->__secondDiscountNum);
  node("DiamondDiscount/__buyGetSpinRoot", this->__buyGetSpinRoot);
  node("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar", this->__buyGetSpinProgressBar);
  node("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinProgressBar/__buyGetSpinProgressText",
       this->__buyGetSpinProgressText);
  node("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinBuyText", this->__buyGetSpinBuyText);
  node("DiamondDiscount/__buyGetSpinRoot/__buyGetSpinGetText", this->__buyGetSpinGetText);
  node("DiamondDiscount/__buyGetFreeRoot", this->__buyGetFreeRoot);
  node("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar", this->__buyGetFreeProgressBar);
  node("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeProgressBar/__buyGetFreeProgressText",
       this->__buyGetFreeProgressText);
  node("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeBuyText", this->__buyGetFreeBuyText);
  node("DiamondDiscount/__buyGetFreeRoot/__buyGetFreeGetText", this->__buyGetFreeGetText);
  node("DiamondDiscount/InfoButton", this->InfoButton);
  node("__button", this->__button);
  // Bound directly, not through node, because this path has already had its hook call; the image
  // is a second component of the same node.
  Bind("__button", this->__buttonImage);
  node("__button/__nowPriceText", this->__nowPriceText);
  node("__button/__originalPriceNumber", this->__originalPriceNumber);
  node("__buyGetSpinButton", this->__buyGetSpinButton);
  node("__buyGetFreeButton", this->__buyGetFreeButton);
  node("__noads", this->__noads);
  node("__ReminderRoot", this->__ReminderRoot);
}

// A third Panel type needs its own line here, or its members stay undefined at link time.
template class StoreGemPackView<engine::GameObject>;
template class StoreGemPackView<engine::Animator>;

}  // namespace Corvane
