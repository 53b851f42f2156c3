#pragma once

// The album card shortage pop-up of the Christmas 2020 hub.

#include "activity/seasonal/SeasonalHubViews.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/seasonal/SeasonalLevelViews.h"
#include "activity/seasonal/SeasonalShortageWindow.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/BoundView.h"

namespace Corvane {

class Christmas2020ActivityBI;
class Christmas2020ActivityModel;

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
  SeasonalShortageParts Parts() const;
};

// Buys one album card when the leaves fall short: the difference in
// diamonds (the store when those are short too), or an event level.
class Christmas2020LackOfResourcesController
    : public SeasonalShortageWindow<Christmas2020LackOfResourcesController, Christmas2020ActivityModel,
                                    Christmas2020LackOfResourcesView, Christmas2020ActivityBI> {
 public:
  static constexpr const char* kLayout = Christmas2020LackOfResourcesView::AssetPath4UIWindow;
  using View = Christmas2020LackOfResourcesView;
  static const SeasonalShortageEdition kShortage;
};

// Made once, in the window's source.
extern template class SeasonalShortageWindow<Christmas2020LackOfResourcesController, Christmas2020ActivityModel,
                                             Christmas2020LackOfResourcesView, Christmas2020ActivityBI>;

}  // namespace Corvane
