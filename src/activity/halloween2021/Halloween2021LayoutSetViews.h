#pragma once
// The generated bindings of the Halloween 2021 layout set's parts that no
// window of the event opens: the main window's gift cell and card button,
// the stage box reward and its cell, the double-prop catch-up tag, a second
// sale design with its button, and the double-token offer with its button and
// reward window. Each names its bound children after the child and the
// component kept; a path the layout lacks is logged and its field stays empty.
#include "activity/halloween2021/Halloween2021NoticeViews.h"
#include "activity/halloween2021/Halloween2021Sale.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/BoundView.h"

namespace Corvane {

class Halloween2021MainUIGiftCellView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Button, seasonalroot::Image,
                               seasonalroot::Animator>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021MainUIGiftCell"> {
 public:
  engine::Ref<engine::Transform> __BottomTransform;
  engine::Ref<engine::RectTransform> __BottomRectTransform;
  engine::Ref<engine::Image> __BottomImage;
  engine::Ref<engine::Transform> __TopTransform;
  engine::Ref<engine::RectTransform> __TopRectTransform;
  engine::Ref<engine::Image> __TopImage;
  engine::Ref<engine::Transform> __CheckImageTransform;
  engine::Ref<engine::RectTransform> __CheckImageRectTransform;
  engine::Ref<engine::Image> __CheckImageImage;
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  Halloween2021MainUIGiftCellView();
};

class Halloween2021MainCardButtonView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Animator>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021MainCardButton"> {
 public:
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  Halloween2021MainCardButtonView();
};

class Halloween2021StageBoxRewardView
    : public SeasonalTappedWindowRoot<BoundView>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021StageBoxReward"> {
 public:
  engine::Ref<engine::Transform> __RewardGroupTransform;
  engine::Ref<engine::RectTransform> __RewardGroupRectTransform;
  engine::Ref<engine::Transform> __ConfirmButtonTransform;
  engine::Ref<engine::RectTransform> __ConfirmButtonRectTransform;
  engine::Ref<engine::Button> __ConfirmButtonButton;
  engine::Ref<engine::Image> __ConfirmButtonImage;
  // Declared by the layout set, bound to nothing: it stays empty.
  engine::Ref<engine::Transform> xxGiftRewardCell1Transform;
  Halloween2021StageBoxRewardView();
};

class Halloween2021StageBoxRewardCellView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Animator>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021StageBoxRewardCell"> {
 public:
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __TextTransform;
  engine::Ref<engine::RectTransform> __TextRectTransform;
  engine::Ref<engine::Text> __TextTextMesh;
  Halloween2021StageBoxRewardCellView();
};

class Halloween2021DoubleCatchUpTagView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Animator>,
      public SeasonalLayoutPaths<"Activities/BattlePass/Halloween2021", "Halloween2021DoubleCatchUpTag"> {
 public:
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  Halloween2021DoubleCatchUpTagView();
};

// The second sale design: two commodities, the first one's fields suffixed
// (the same child names under both).
class Halloween2021CakesPackView
    : public Halloween2021SaleDesignView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021CakesPack"> {
 public:
  // "Root/Commodity1"
  engine::Ref<engine::Transform> Halloween2021_vfx_Background_002Transform_10f16886;
  engine::Ref<engine::Transform> __NumberTextTransform_27b6acd0;
  engine::Ref<engine::RectTransform> __NumberTextRectTransform_27b6acd0;
  engine::Ref<engine::Text> __NumberTextTextMesh_27b6acd0;
  engine::Ref<engine::Transform> __CountTextTransform_3fd5ae86;
  engine::Ref<engine::RectTransform> __CountTextRectTransform_3fd5ae86;
  engine::Ref<engine::Text> __CountTextTextMesh_3fd5ae86;
  engine::Ref<engine::Transform> BuyButtonTransform_bc7a8e3a;
  engine::Ref<engine::Button> BuyButtonButton_bc7a8e3a;
  engine::Ref<engine::Transform> __PriceTextTransform_3e992376;
  engine::Ref<engine::RectTransform> __PriceTextRectTransform_3e992376;
  engine::Ref<engine::Text> __PriceTextText_3e992376;
  engine::Ref<engine::Transform> CanNotBuyButtonTransform_dd684d88;
  engine::Ref<engine::Button> CanNotBuyButtonButton_dd684d88;
  // "Root/Commodity2": the unsuffixed commodity and its background effect
  engine::Ref<engine::Transform> Halloween2021_vfx_Background_002Transform;
  Halloween2021CakesPackView();
};

class Halloween2021CakesPackButtonView
    : public Halloween2021TimerButtonView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021CakesPackButton"> {};

class Halloween2021DoubleTokenBuyButtonView
    : public Halloween2021TimerButtonView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021DoubleTokenBuyButton"> {};

class Halloween2021DoubleTokenBuyView
    : public Halloween2021BuyPopupView,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021DoubleTokenBuy"> {
 public:
  engine::Ref<engine::Transform> CanNotBuyButtonTransform;
  engine::Ref<engine::Button> CanNotBuyButtonButton;
  Halloween2021DoubleTokenBuyView();
};

class Halloween2021DoubleTokenRewardView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas>,
      public SeasonalLayoutPaths<"Activities/Halloween2021", "Halloween2021DoubleTokenReward"> {
 public:
  engine::Ref<engine::Transform> ConfirmButtonTransform;
  engine::Ref<engine::Button> ConfirmButtonButton;
  Halloween2021DoubleTokenRewardView();
};

}  // namespace Corvane
