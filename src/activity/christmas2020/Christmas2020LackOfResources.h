#pragma once

// The album card shortage pop-up of the Christmas 2020 hub.

#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/seasonal/SeasonalLevelViews.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

namespace Corvane {

// "Christmas2020/Christmas2020LackOfResources": the card's name and picture,
// the three amounts (price, balance, diamonds) with their "LackOf" texts
// (left as the layout has them), close, buy, and the play group.
class Christmas2020LackOfResourcesView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas>,
      public SeasonalLayoutPaths<"Christmas2020", "Christmas2020LackOfResources"> {
 public:
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::Image> ROOTImage;
  engine::Ref<engine::Transform> __closeTransform;
  engine::Ref<engine::RectTransform> __closeRectTransform;
  engine::Ref<engine::Button> __closeButton;
  engine::Ref<engine::Transform> __TitleTransform;
  engine::Ref<engine::RectTransform> __TitleRectTransform;
  engine::Ref<engine::Text> __TitleTextMesh;
  engine::Ref<engine::Transform> ButtonBuyTransform;
  engine::Ref<engine::Button> ButtonBuyButton;
  engine::Ref<engine::Transform> __cardTransform;
  engine::Ref<engine::RectTransform> __cardRectTransform;
  engine::Ref<engine::Image> __cardImage;
  engine::Ref<engine::Transform> __QuantityText1Transform, __QuantityText2Transform, __QuantityText3Transform;
  engine::Ref<engine::RectTransform> __QuantityText1RectTransform, __QuantityText2RectTransform,
      __QuantityText3RectTransform;
  engine::Ref<engine::Text> __QuantityText1TextMesh, __QuantityText2TextMesh, __QuantityText3TextMesh;
  engine::Ref<engine::Transform> __LackOfQuantityText1Transform, __LackOfQuantityText2Transform,
      __LackOfQuantityText3Transform;
  engine::Ref<engine::RectTransform> __LackOfQuantityText1RectTransform, __LackOfQuantityText2RectTransform,
      __LackOfQuantityText3RectTransform;
  engine::Ref<engine::Text> __LackOfQuantityText1TextMesh, __LackOfQuantityText2TextMesh,
      __LackOfQuantityText3TextMesh;
  engine::Ref<engine::Transform> __ToLevelTransform;
  engine::Ref<engine::RectTransform> __ToLevelRectTransform;
  engine::Ref<engine::Transform> ButtonLevelTransform;
  engine::Ref<engine::Button> ButtonLevelButton;
  Christmas2020LackOfResourcesView();
};

// Buys one album card when the leaves fall short: the difference in
// diamonds (the store when those are short too), or an event level.
class Christmas2020LackOfResourcesController : public UIWindow {
 public:
  static constexpr const char* kLayout = Christmas2020LackOfResourcesView::AssetPath4UIWindow;
  using View = Christmas2020LackOfResourcesView;
  const View& view() const { return _view; }
  static Christmas2020LackOfResourcesController* Open(int cardId);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseClick();
  void OnBuyClick();
  void OnPlayClick();
  int Price() const { return price_; }
  int Balance() const { return balance_; }
  int Diamonds() const { return diamonds_; }

 private:
  void Fill(int cardId);
  View _view;
  int cardId_ = 0;
  int price_ = 0;
  int balance_ = 0;
  int diamonds_ = 0;
  bool buying_ = false;
};

}  // namespace Corvane
