#pragma once
// View bindings of Easter 2020 layouts: one declaration a bound child; a
// child the layout lacks fails the bind with a logged error naming the
// layout and the path.
#include "activity/seasonal/SeasonalHubPuzzleView.h"
#include "activity/seasonal/SeasonalHubViews.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "config/LocalizedText.h"
#include "engine/Fwd.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// "Easter2020/Easter2020LackOfResources": the card, its price, the bells
// owned and the diamonds for the shortfall, the buy and the play offer.
class Easter2020LackOfResourcesView : public SeasonalLackOfResourcesView,
                                      public SeasonalLayoutPaths<"Easter2020", "Easter2020LackOfResources"> {};

// The bell counter ("Easter2020/Easter2020Currency", and in the main and
// puzzle buy windows): the amount and the multiplier badge.
class Easter2020CurrencyView : public CodeGenView, public SeasonalLayoutPaths<"Easter2020", "Easter2020Currency"> {
 public:
  engine::Ref<engine::Text> QuantityText;
  engine::Ref<engine::GameObject> DoubleGroup;
  engine::Ref<engine::Text> DoubleText;
  Easter2020CurrencyView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One stage gift box of the main window: its button, picture, animator and
// the anchor its reward tip hangs under.
class Easter2020MainUIGiftCellView
    : public SeasonalLevelRoot<CodeGenView, seasonalroot::Button, seasonalroot::Image, seasonalroot::Animator> {
 public:
  engine::Ref<engine::Transform> Tip;
  Easter2020MainUIGiftCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One reward slot of a stage's reward tip.
class Easter2020MainUITipRewardTipView : public CodeGenView {
 public:
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Text> QuantityText;
  engine::Ref<engine::GameObject> MultipleState;
  engine::Ref<engine::Text> MultipleText;
  Easter2020MainUITipRewardTipView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Easter2020/Easter2020MainUITipReward": a stage's rewards, three slots.
class Easter2020MainUITipRewardView : public CodeGenView,
                                      public SeasonalLayoutPaths<"Easter2020", "Easter2020MainUITipReward"> {
 public:
  static constexpr int kSlots = 3;
  engine::Ref<engine::GameObject> Tip[kSlots];
  Easter2020MainUITipRewardTipView Tips[kSlots];
  Easter2020MainUITipRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Easter2020/Easter2020MainUI": the event's hub window.
class Easter2020MainUIView : public CodeGenView, public SeasonalLayoutPaths<"Easter2020", "Easter2020MainUI"> {
 public:
  static constexpr int kGiftCells = 4;
  static constexpr const char* kLevelProgressGroup = "ROOT/BackgroundImage/LevelProgressRewardGroup/LevelProgressGroup";
  engine::Ref<engine::Button> TipRewardCloseButton;
  engine::Ref<engine::Transform> ROOT;
  engine::Ref<engine::Button> InformationButton, ReadingGlassButton, CloseButton;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::GameObject> GiftCell[kGiftCells];
  Easter2020MainUIGiftCellView Gift[kGiftCells];
  engine::Ref<engine::ScrollRect> CardsGroup;
  engine::Ref<engine::GameObject> CardsContent;
  engine::Ref<engine::Button> GoToActiveButton, AlreadyActivatedButton;
  engine::Ref<engine::Text> DecriptionText;
  engine::Ref<engine::GameObject> EggGroup, LevelProgressGroup;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Button> PlayButton;
  engine::Ref<engine::GameObject> SnowflakeView;
  Easter2020CurrencyView Snowflake;
  Easter2020MainUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "UI/Easter2020/Easter2020MainUICell": one album card of the main window's list.
class Easter2020MainUICellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/Easter2020/Easter2020MainUICell";
  engine::Ref<engine::Image> GoldenPropIconImage;
  engine::Ref<engine::Text> GoldenPropQuantityText;
  engine::Ref<engine::Button> NotAvailableState;
  engine::Ref<engine::GameObject> lockIcon;
  engine::Ref<engine::Button> PickableButNotRechargedState, RechargedAndAvailableState;
  engine::Ref<engine::GameObject> ClaimedState;
  engine::Ref<engine::Button> Card;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::GameObject> NormalState;
  engine::Ref<engine::Text> QuantityText;
  engine::Ref<engine::GameObject> FinishState;
  engine::Ref<engine::GameObject> anim;
  Easter2020MainUICellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "UI/Easter2020/Easter2020MainUICellAnim": the new-card overlay of a cell.
class Easter2020MainUICellAnimView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/Easter2020/Easter2020MainUICellAnim";
  engine::Ref<engine::GameObject> NotAvailableState, FinishState;
  Easter2020MainUICellAnimView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Easter2020/Easter2020PuzzleBuy": the album as a puzzle, one missing card bought with bells.
// The puzzle buy window's shared children at kPaths (18 pieces "GalleryCell"
// n) and the bell counter.
class Easter2020PuzzleBuyView : public SeasonalHubPuzzleView,
                                public SeasonalLayoutPaths<"Easter2020", "Easter2020PuzzleBuy"> {
 public:
  static constexpr SeasonalHubPuzzlePaths kPaths = kSeasonalPuzzlePaths.WithPieces("GalleryCell", 18);
  engine::Ref<engine::GameObject> SnowflakeView;
  Easter2020CurrencyView Snowflake;
  Easter2020PuzzleBuyView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
