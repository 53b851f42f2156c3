/*
 * Exposes the store window's parts: the money display, a breviary and a complete group for the
 * first menu, a scroll view for the second, and the window's buttons. The constructor records the
 * paths, and FindChildren fills the fields and then the two nested menu-button views, which find
 * their nodes through the transforms held here. Bind the window before touching either.
 */
#pragma once
// Bindings of the store window "Common/StoreUINew".
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/views/StoreUINewmenuButtonView.h"

namespace Corvane {

class LocalizeText;

class StoreUINewView : public CodeGenView {
 public:
  // Both strings name one layout; the second adds "UI/".
  static constexpr const char* AssetPath4UIWindow = "Common/StoreUINew";
  static constexpr const char* AssetPath4Component = "UI/Common/StoreUINew";
  engine::Ref<engine::RectTransform> RectTransform;  // ""
  engine::Ref<engine::Image> Image;  // ""
  engine::Ref<engine::Animator> Animator;  // ""
  engine::Ref<engine::Canvas> Canvas;  // ""
  engine::Ref<LocalizeText> __MoneyCountText;  // "Store/Mymoney/__MoneyCountText"
  engine::Ref<engine::Transform> CurrencyImage;  // "Store/Mymoney/CurrencyImage"
  engine::Ref<engine::RectTransform> __Menu1BreviaryGroup;  // "Store/__Menu1BreviaryGroup"
  // Breviary and Whole tell apart nodes that share the names __BundleGroup and __CommodityGroup
  // under different parents.
  engine::Ref<engine::RectTransform> __BreviaryBundleGroup;  // "Store/__Menu1BreviaryGroup/__BundleGroup"
  engine::Ref<engine::RectTransform> __BreviaryCommodityGroup;  // "Store/__Menu1BreviaryGroup/__CommodityGroup"
  engine::Ref<engine::RectTransform> __Menu1CompleteGroup;  // "Store/__Menu1CompleteGroup"
  engine::Ref<engine::RectTransform> __BankCompleteScrollView;  // "Store/__Menu1CompleteGroup/__BankCompleteScrollView"
  // Same node as the field above, held a second time for its ScrollRect.
  engine::Ref<engine::ScrollRect> __BankCompleteScrollViewScrollRect;  // "Store/__Menu1CompleteGroup/__BankCompleteScrollView"
  // The content node lies two levels below the scroll view, under Viewport.
  engine::Ref<engine::RectTransform> __BankGridContent;  // "Store/__Menu1CompleteGroup/__BankCompleteScrollView/Viewport/__GridLayoutGroupContent"
  engine::Ref<engine::RectTransform> __WholeBundleGroup;  // "Store/__Menu1CompleteGroup/__BankCompleteScrollView/Viewport/__GridLayoutGroupContent/__BundleGroup"
  engine::Ref<engine::RectTransform> __WholeCommodityGroup;  // "Store/__Menu1CompleteGroup/__BankCompleteScrollView/Viewport/__GridLayoutGroupContent/__CommodityGroup"
  engine::Ref<engine::RectTransform> __Menu2ScrollView;  // "Store/__Menu2ScrollView"
  engine::Ref<engine::ScrollRect> __Menu2ScrollViewScrollRect;  // "Store/__Menu2ScrollView"
  engine::Ref<engine::RectTransform> __BoostGridContent;  // "Store/__Menu2ScrollView/Viewport/__GridLayoutGroupContent"
  engine::Ref<engine::Image> __BoostGridContentImage;  // "Store/__Menu2ScrollView/Viewport/__GridLayoutGroupContent"
  engine::Ref<engine::Button> NextButtonButton;  // "Store/NextButton"
  engine::Ref<engine::Animator> NextButtonAnimator;  // "Store/NextButton"
  // Filled by BindAll, then used as the root of xxmenuButton1View.
  engine::Ref<engine::Transform> xxmenuButton1;  // "Store/**menuButton1"
  engine::Ref<engine::Transform> xxmenuButton2;  // "Store/**menuButton2"
  engine::Ref<engine::Button> closeButton;  // "close"
  // Bound by this view's FindChildren, as is the next one; callers need not bind them themselves.
  StoreUINewmenuButtonView xxmenuButton1View;
  StoreUINewmenuButtonView xxmenuButton2View;

  StoreUINewView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
