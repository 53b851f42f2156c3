#pragma once
// The Halloween 2021 token sale: a pop-up with the event's first two bundles
// (bundle 1 in "Commodity1", bundle 2 in "Commodity2"): the tokens (the
// first reward) as a count, the store price, the discount twice (as it is and
// in the localized label) and the other rewards as item cells. A buy press
// starts the store purchase while the event runs (else the activity-over
// notice); the store delivers to the event model, the window grants nothing.
// Fewer than two bundles is a configuration error: the missing commodity is
// hidden and logged. It closes itself within a second once the event stops.
// Main thread only.
#include <array>
#include <string>

#include "activity/halloween2021/Halloween2021NoticeViews.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

namespace Corvane {

class Halloween2021ConfigManager;
class Halloween2021Model;

class Halloween2021BundleConfig;

// The sale designs' shared shape (this window's and the second design's,
// Halloween2021CakesPackView): two commodities, each with its tokens' text,
// its count, a buy button with its price and the button shown when it cannot
// be bought. The commodity whose generated fields carry no suffix is declared
// here; a design declares the other one and binds both with BindCommodity.
class Halloween2021SaleDesignView : public Halloween2021TimedPopupView {
 public:
  engine::Ref<engine::Transform> __NumberTextTransform;
  engine::Ref<engine::RectTransform> __NumberTextRectTransform;
  engine::Ref<engine::Text> __NumberTextTextMesh;
  engine::Ref<engine::Transform> __CountTextTransform;
  engine::Ref<engine::RectTransform> __CountTextRectTransform;
  engine::Ref<engine::Text> __CountTextTextMesh;
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Transform> __PriceTextTransform;
  engine::Ref<engine::RectTransform> __PriceTextRectTransform;
  engine::Ref<engine::Text> __PriceTextText;
  engine::Ref<engine::Transform> CanNotBuyButtonTransform;
  engine::Ref<engine::Button> CanNotBuyButtonButton;

 protected:
  // One commodity's fields, in the order they are bound; `vfx` is the
  // background effect of a design that has one (else null).
  struct CommodityFields {
    engine::Ref<engine::Transform>* vfx;
    engine::Ref<engine::Transform>& numberTransform;
    engine::Ref<engine::RectTransform>& numberRect;
    engine::Ref<engine::Text>& number;
    engine::Ref<engine::Transform>& countTransform;
    engine::Ref<engine::RectTransform>& countRect;
    engine::Ref<engine::Text>& count;
    engine::Ref<engine::Transform>& buyTransform;
    engine::Ref<engine::Button>& buy;
    engine::Ref<engine::Transform>& priceTransform;
    engine::Ref<engine::RectTransform>& priceRect;
    engine::Ref<engine::Text>& price;
    engine::Ref<engine::Transform>& canNotBuyTransform;
    engine::Ref<engine::Button>& canNotBuy;
  };
  // The commodity declared here, with the design's background effect or none.
  CommodityFields Unsuffixed(engine::Ref<engine::Transform>* vfx);
  // Binds a commodity under `at` (ending in "/"); its count text is at `countPath` below it.
  void BindCommodity(const std::string& at, const char* countPath, const CommodityFields& fields);
};

// The names of the second commodity's fields carry the suffixes of the layout's generated binding.
class Halloween2021SaleView
    : public Halloween2021SaleDesignView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021Sale"> {
 public:
  engine::Ref<engine::Transform> __NumberTextTransform_ad2fd30e;
  engine::Ref<engine::RectTransform> __NumberTextRectTransform_ad2fd30e;
  engine::Ref<engine::Text> __NumberTextTextMesh_ad2fd30e;
  engine::Ref<engine::Transform> __CountTextTransform_03746a14;
  engine::Ref<engine::RectTransform> __CountTextRectTransform_03746a14;
  engine::Ref<engine::Text> __CountTextTextMesh_03746a14;
  engine::Ref<engine::Transform> BuyButtonTransform_8982ac98;
  engine::Ref<engine::Button> BuyButtonButton_8982ac98;
  engine::Ref<engine::Transform> __PriceTextTransform_b9dcdd31;
  engine::Ref<engine::RectTransform> __PriceTextRectTransform_b9dcdd31;
  engine::Ref<engine::Text> __PriceTextText_b9dcdd31;
  engine::Ref<engine::Transform> CanNotBuyButtonTransform_35323b4f;
  engine::Ref<engine::Button> CanNotBuyButtonButton_35323b4f;
  // Per commodity (index 0 "Commodity1", 1 "Commodity2"): its node, the
  // discount label "SaleBG/Lable" and the item cells' group "PackItemGroup".
  std::array<engine::Ref<engine::Transform>, 2> CommodityTransform;
  std::array<engine::Ref<engine::Text>, 2> LableTextMesh;
  std::array<engine::Ref<engine::Transform>, 2> PackItemGroupTransform;
  Halloween2021SaleView();
};

class Halloween2021SaleCellView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021SaleCell"> {
 public:
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Transform> __NumTextTransform;
  engine::Ref<engine::RectTransform> __NumTextRectTransform;
  engine::Ref<engine::Text> __NumTextTextMesh;
  Halloween2021SaleCellView();
};

class Halloween2021SaleController : public UIWindow {
 public:
  static constexpr const char* kLayout = Halloween2021SaleView::AssetPath4UIWindow;
  static constexpr int kBundles = 2;
  static Halloween2021SaleController* Open(bool isAuto);
  void PrivateAwake() override;
  void Update() override;
  void OnCloseClick();
  void OnSale01BtnClick() { Buy(0); }
  void OnSale02BtnClick() { Buy(1); }
  const Halloween2021SaleView& View() const { return _view; }

 private:
  Halloween2021SaleView _view;
  // The event's model and configuration, taken when the window is made.
  Halloween2021Model* _activityModel = nullptr;
  Halloween2021ConfigManager* _configManager = nullptr;
  void Fill(int index);
  void Buy(int index);
  float time = 0;
};

// After a bundle's delivery, while the event's main window is open: the
// bundle's rewards in the common reward window, flying to the main window's
// targets (energy 301, unlimited energy 302, gems 101, tokens 7001, boosts
// to the target of the bundle's third reward).
void ShowHalloween2021BundleRewards(const Halloween2021BundleConfig& bundle);

}  // namespace Corvane
