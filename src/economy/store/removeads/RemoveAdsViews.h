#pragma once
// Bindings of the remove-ads layouts: the offer "RemoveAds/RemoveAdsNotice",
// its extra-item cell "UI/RemoveAds/ExtraRewardCell" and the lobby button
// "RemoveAds/RemoveAdsButton". Each "__" child also keeps its rect transform.
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class LocalizeText;

class RemoveAdsNoticeView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "RemoveAds/RemoveAdsNotice";
  static constexpr const char* AssetPath4Component = "UI/RemoveAds/RemoveAdsNotice";
  static constexpr const char* AssetPath = AssetPath4Component;

  // One offer cell's bottom group: its buy button, prices and sale tag.
  struct Cell {
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Text> __CurrentPriceText, __OriginalPriceText;
    engine::Ref<LocalizeText> __SaleText;
    engine::Ref<engine::RectTransform> __CurrentPriceTextRectTransform, __OriginalPriceTextRectTransform,
        __SaleTextRectTransform;
  };

  engine::Ref<engine::RectTransform> RectTransform;  // ""
  engine::Ref<engine::Image> Image;  // ""
  engine::Ref<engine::Animator> Animator;  // ""
  engine::Ref<engine::Canvas> Canvas;  // ""
  engine::Ref<engine::Transform> Root;  // "Root": the open and close tweens move it
  engine::Ref<engine::Button> CloseButton;  // "Root/TopGroup/CloseButton"
  Cell RemoveAdsCell;  // "Root/CommodityGroup/RemoveAdsCell/BottomGroup/...": the plain item
  Cell RemoveAdsPackageCell;  // "Root/CommodityGroup/RemoveAdsPackageCell/BottomGroup/...": the package
  engine::Ref<engine::Image> __RemoveRewardIcon;  // ".../RemoveAdsPackageCell/UpperGroup/RemoveRewardCell/__Icon"
  engine::Ref<engine::RectTransform> __RemoveRewardIconRectTransform;
  engine::Ref<engine::Image> __ExtraIcon;  // ".../RemoveAdsPackageCell/UpperGroup/ExtraRewardCell/__Icon"
  engine::Ref<engine::RectTransform> __ExtraIconRectTransform;
  engine::Ref<LocalizeText> __ExtraQuantityText;  // ".../UpperGroup/ExtraRewardCell/__QuantityText"
  engine::Ref<engine::RectTransform> __ExtraQuantityTextRectTransform;
  engine::Ref<engine::Transform> __LowerGroup;  // ".../RemoveAdsPackageCell/__LowerGroup"
  engine::Ref<engine::RectTransform> __LowerGroupRectTransform;

  RemoveAdsNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The package's further extra items, one cell each.
class RemoveAdsExtraRewardCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4Component = "UI/RemoveAds/ExtraRewardCell";
  static constexpr const char* AssetPath = AssetPath4Component;
  engine::Ref<engine::Image> __Icon;  // "__Icon"
  engine::Ref<engine::RectTransform> __IconRectTransform;  // "__Icon"
  engine::Ref<LocalizeText> __QuantityText;  // "__QuantityText"
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;  // "__QuantityText"

  RemoveAdsExtraRewardCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class RemoveAdsButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "RemoveAds/RemoveAdsButton";
  static constexpr const char* AssetPath4Component = "UI/RemoveAds/RemoveAdsButton";
  static constexpr const char* AssetPath = AssetPath4Component;
  engine::Ref<engine::RectTransform> RectTransform;  // ""
  engine::Ref<engine::Button> Button;  // ""
  engine::Ref<engine::Animator> Animator;  // ""

  RemoveAdsButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
