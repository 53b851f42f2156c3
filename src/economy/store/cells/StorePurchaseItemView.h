#pragma once
// Bindings of the older store window's diamond-pack cell "Common/StorePurchaseItem".
// Every node also binds its rect transform; the price texts are plain texts.
#include <deque>

#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/views/StoreGemPackView.h"

namespace Corvane {

class StorePurchaseItemView : public StoreGemPackView<engine::GameObject> {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/StorePurchaseItem";
  static constexpr const char* AssetPath4Component = "UI/Common/StorePurchaseItem";
  static constexpr const char* AssetPath = AssetPath4Component;
  engine::Ref<engine::Animator> __secondDiscountRootAnimator;  // "DiamondDiscount/__secondDiscountRoot"
  engine::Ref<engine::Animator> __buyGetSpinRootAnimator;  // "DiamondDiscount/__buyGetSpinRoot"
  engine::Ref<engine::Animator> __buyGetFreeRootAnimator;  // "DiamondDiscount/__buyGetFreeRoot"
  engine::Ref<engine::Image> __buyGetSpinButtonImage;  // "__buyGetSpinButton"
  engine::Ref<engine::Animator> __buyGetSpinButtonAnimator;  // "__buyGetSpinButton"
  engine::Ref<engine::Image> __buyGetFreeButtonImage;  // "__buyGetFreeButton"
  engine::Ref<engine::Animator> __buyGetFreeButtonAnimator;  // "__buyGetFreeButton"
  engine::Ref<LocalizeText> __moreText;  // "__moreText"

  StorePurchaseItemView();

 private:
  // Each bound node's rect transform, in binding order (a deque keeps the
  // bound fields in place as it grows).
  std::deque<engine::Ref<engine::RectTransform>> rects_;
};

}  // namespace Corvane
