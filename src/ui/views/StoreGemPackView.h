#pragma once
// The diamond-pack cell's children that both store windows' pack layouts
// ("Common/StorePurchaseItem" and "Common/StorePurchaseItemNew") bind under
// the same paths, declared and bound once. `Panel` is how a layout binds the
// promotion panels' roots (a node in the older layout, an animator in the
// newer); an edition binds what else its layout has from the hook of
// BindGemPack, so every child keeps its place in the layout's order.
#include <functional>
#include <string>

#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class LocalizeText;

template <class Panel>
struct StoreGemPackFields {
  engine::Ref<engine::Image> __purchaseIcon;  // "__purchaseIcon"
  engine::Ref<engine::GameObject> __mostAndBest;  // "__mostAndBest"
  engine::Ref<engine::Image> __mostAndBestBg;  // "__mostAndBest/__mostAndBestBg"
  engine::Ref<engine::GameObject> __mostAndBestMose;  // "__mostAndBest/__mostAndBestMose"
  engine::Ref<engine::GameObject> __mostAndBestBest;  // "__mostAndBest/__mostAndBestBest"
  engine::Ref<engine::GameObject> __PriceGroup;  // "__PriceGroup"
  engine::Ref<LocalizeText> __nowGemNumber;  // "__PriceGroup/__nowGemNumber"
  engine::Ref<LocalizeText> __originalGemNumber;  // "__PriceGroup/__originalGemNumber"
  engine::Ref<engine::Image> __handselMultiplesRoot;  // "DiamondDiscount/__handselMultiplesRoot"
  engine::Ref<LocalizeText> __handselMultiplesNum;  // ".../__handselMultiplesRoot/__handselMultiplesNum"
  engine::Ref<Panel> __secondDiscountRoot;  // "DiamondDiscount/__secondDiscountRoot"
  engine::Ref<engine::Image> __ProgressBar;  // ".../__secondDiscountRoot/__ProgressBar"
  engine::Ref<LocalizeText> __ProgressText;  // ".../__secondDiscountRoot/__ProgressBar/__ProgressText"
  engine::Ref<LocalizeText> __secondDiscountBuyText;  // ".../__secondDiscountRoot/__secondDiscountBuyText"
  engine::Ref<LocalizeText> __secondDiscountGetText;  // ".../__secondDiscountRoot/__secondDiscountGetText"
  engine::Ref<LocalizeText> __secondDiscountNum;  // ".../__secondDiscountRoot/__secondDiscountNum"
  engine::Ref<Panel> __buyGetSpinRoot;  // "DiamondDiscount/__buyGetSpinRoot"
  engine::Ref<engine::Image> __buyGetSpinProgressBar;  // ".../__buyGetSpinRoot/__buyGetSpinProgressBar"
  engine::Ref<LocalizeText> __buyGetSpinProgressText;  // ".../__buyGetSpinProgressBar/__buyGetSpinProgressText"
  engine::Ref<LocalizeText> __buyGetSpinBuyText;  // ".../__buyGetSpinRoot/__buyGetSpinBuyText"
  engine::Ref<LocalizeText> __buyGetSpinGetText;  // ".../__buyGetSpinRoot/__buyGetSpinGetText"
  engine::Ref<Panel> __buyGetFreeRoot;  // "DiamondDiscount/__buyGetFreeRoot"
  engine::Ref<engine::Image> __buyGetFreeProgressBar;  // ".../__buyGetFreeRoot/__buyGetFreeProgressBar"
  engine::Ref<LocalizeText> __buyGetFreeProgressText;  // ".../__buyGetFreeProgressBar/__buyGetFreeProgressText"
  engine::Ref<LocalizeText> __buyGetFreeBuyText;  // ".../__buyGetFreeRoot/__buyGetFreeBuyText"
  engine::Ref<LocalizeText> __buyGetFreeGetText;  // ".../__buyGetFreeRoot/__buyGetFreeGetText"
  engine::Ref<engine::Button> InfoButton;  // "DiamondDiscount/InfoButton"
  engine::Ref<engine::Button> __button;  // "__button"
  engine::Ref<engine::Image> __buttonImage;  // "__button"
  engine::Ref<engine::Text> __nowPriceText;  // "__button/__nowPriceText"
  engine::Ref<engine::Text> __originalPriceNumber;  // "__button/__originalPriceNumber"
  engine::Ref<engine::Button> __buyGetSpinButton;  // "__buyGetSpinButton"
  engine::Ref<engine::Button> __buyGetFreeButton;  // "__buyGetFreeButton"
  engine::Ref<engine::Image> __noads;  // "__noads"
  engine::Ref<engine::Transform> __ReminderRoot;  // "__ReminderRoot"
};

template <class Panel>
class StoreGemPackView : public CodeGenView, public StoreGemPackFields<Panel> {
 public:
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 protected:
  // Runs once per node, right after the first component bound there, with
  // the node's path and that component's field.
  using Also = std::function<void(const std::string& path, const void* field)>;
  // Binds the shared children in the layout's order.
  void BindGemPack(const Also& also);
};

extern template class StoreGemPackView<engine::GameObject>;
extern template class StoreGemPackView<engine::Animator>;

}  // namespace Corvane
