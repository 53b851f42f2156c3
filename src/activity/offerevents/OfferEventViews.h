/*
 * Declares the typed handles through which the offer windows, their pages and their lobby buttons
 * reach the objects of a loaded layout. A view is constructed first, which registers its paths,
 * and its handles are filled once FindChildren has run on the layout root. Windows with repeated
 * cells keep two parallel arrays, the cell objects and the views bound under them, and override
 * FindChildren to fill both in order. Most layouts carry their asset path in two forms, where the
 * component form is the window form with "UI/" in front.
 */
#pragma once
// View bindings of the offer events' layouts: one declaration a bound child,
// found under the layout root. A child that the layout lacks fails the bind
// with a logged error naming the layout and the path.
#include <array>

#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/BoundView.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// Names are enough here because the views hold these types only through Ref; the source file
// includes the full headers.
class LocalizeText;
class PagingScrollRect;

// A lobby list button: the root's rect, button and image and its time-left text.
class OfferTimerButtonView : public BoundView {
 public:
  // The field has the same name as its type and hides it inside the class, so the engine::
  // qualifier has to stay on the types here and in derived views.
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> __TimerTextTextMesh;

 protected:
  // Protected, so a button view exists only as a derived class that supplies the path of its timer
  // text.
  explicit OfferTimerButtonView(const char* timerPath);
};

// Both five offers editions use this button binding.
class FiveOffersButtonView : public OfferTimerButtonView {
 public:
  static constexpr const char* AssetPath4UIWindow = "FiveOffers/FiveOffersButton";
  static constexpr const char* AssetPath4Component = "UI/FiveOffers/FiveOffersButton";
  FiveOffersButtonView() : OfferTimerButtonView("TimerBg/__TimerText") {}
};
using FiveOffers2022ButtonView = FiveOffersButtonView;

// One offer cell of the first edition. The buy button and the sold-out button are separate objects
// in the layout, each with its own handle.
class FiveOffersMainUIFiveOffersItemCellView : public BoundView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> ButtonButton, SoldOutButtonButton;
  FiveOffersMainUIFiveOffersItemCellView();
};

// The window with five offer cells. Its children come in two levels, which is why it overrides
// FindChildren instead of relying on one pass over its own paths.
class FiveOffersMainUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "FiveOffers/FiveOffersMainUI";
  static constexpr const char* AssetPath4Component = "UI/FiveOffers/FiveOffersMainUI";
  // Sizes both cell arrays and drives the path loop in the constructor, so raising it also
  // requires a layout with that many numbered cells.
  static constexpr int kCells = 5;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // Filled before Cells: entry k is the root under which Cells[k] looks up its own children.
  std::array<engine::Ref<engine::GameObject>, kCells> CellObjects;
  std::array<FiveOffersMainUIFiveOffersItemCellView, kCells> Cells;
  engine::Ref<engine::Button> CloseButtonButton;
  FiveOffersMainUIView();
  // Default arguments follow the static type of the call, not the override, so this default should
  // stay equal in the views that declare it. The nested cells are bound with an explicit false.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One package cell of the 2022 edition. In place of a second button it has a finish group and a
// mask group, and it adds a discount text, a title and an animator on its root.
class FiveOffers2022MainUIFiveOffersItemCellView : public BoundView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Text> __DiscountTextTextMesh, __TitleTextTextMesh;
  engine::Ref<engine::Button> ButtonButton;
  engine::Ref<engine::RectTransform> __FinishGroupRectTransform, __FinishTextRectTransform, __MaskGroupRectTransform;
  FiveOffers2022MainUIFiveOffersItemCellView();
};

// Works like the first edition's window but with three cells, an animator on the root and a layout
// in another folder. The lobby button is shared by both editions, so its path stays under
// FiveOffers.
class FiveOffers2022MainUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/FiveOffers2022/FiveOffersMainUI";
  static constexpr const char* AssetPath4Component = "UI/Activities/FiveOffers2022/FiveOffersMainUI";
  // Fewer cells than the first edition's five; code written for one window must take the count
  // from its own view.
  static constexpr int kCells = 3;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  std::array<engine::Ref<engine::GameObject>, kCells> CellObjects;
  std::array<FiveOffers2022MainUIFiveOffersItemCellView, kCells> Cells;
  engine::Ref<engine::Button> CloseButtonButton;
  FiveOffers2022MainUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class LimitOfferButtonView : public OfferTimerButtonView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LimitOffer/LimitOfferButton";
  static constexpr const char* AssetPath4Component = "UI/LimitOffer/LimitOfferButton";
  LimitOfferButtonView() : OfferTimerButtonView("TimerBg/__TimerText") {}
};

// Holds the scroll area and its two switch buttons but no cells, so the plain bind is enough and
// FindChildren is not overridden. The pages have a layout of their own, bound by
// LimitOfferItemView.
class LimitOfferMainUIView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LimitOffer/LimitOfferMainUI";
  static constexpr const char* AssetPath4Component = "UI/LimitOffer/LimitOfferMainUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  // Typed as the paging widget rather than a plain scroll rect, so the ScrollView object must
  // carry that component for the bind to succeed.
  engine::Ref<PagingScrollRect> ScrollViewScrollRect;
  engine::Ref<engine::RectTransform> ViewportRectTransform, ContentRectTransform;
  engine::Ref<engine::Button> LeftSwitchButtonButton, RightSwitchButtonButton, CloseButtonButton;
  LimitOfferMainUIView();
};

// One reward cell inside a limited offers page.
class LimitOfferItemLimitOfferItemCellView : public BoundView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  LimitOfferItemLimitOfferItemCellView();
};

// One page of the limited offers window: a number text, six reward cells, and separate price and
// sold-out buttons. Paths are relative to the page's root, so each page needs a view of its own.
class LimitOfferItemView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LimitOffer/LimitOfferItem";
  static constexpr const char* AssetPath4Component = "UI/LimitOffer/LimitOfferItem";
  // Slots 0 to 5 stand for LimitOfferItemCell1 to LimitOfferItemCell6.
  static constexpr int kCells = 6;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Text> __NumberTextTextMesh;
  std::array<engine::Ref<engine::GameObject>, kCells> CellObjects;
  std::array<LimitOfferItemLimitOfferItemCellView, kCells> Cells;
  engine::Ref<engine::Button> PriceButtonButton, SoldOutButtonButton;
  LimitOfferItemView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The standalone reward cell layout (the window builds its cells from the page layout).
class LimitOfferItemCellView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LimitOffer/LimitOfferItemCell";
  static constexpr const char* AssetPath4Component = "UI/LimitOffer/LimitOfferItemCell";
  engine::Ref<engine::RectTransform> RectTransform;
  LimitOfferItemCellView();
};

// The magic box window. All handles belong to one layout and are found in a single pass. Most
// texts are bound as LocalizeText, but the label of the buy button is plain engine text, so the
// two kinds are written through different types.
class MagicalSaleView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/MagicBox/MagicalSale";
  static constexpr const char* AssetPath4Component = "UI/Activities/MagicBox/MagicalSale";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<LocalizeText> __TitleTextTextMesh;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Slider> SliderSlider;
  engine::Ref<LocalizeText> __BarTextTextMesh;
  // The box group and the reward group each have their own animator, apart from the one on the
  // window's root.
  engine::Ref<engine::Animator> __BoxGroupAnimator;
  engine::Ref<engine::RectTransform> __magicboxRectTransform;
  engine::Ref<engine::Animator> __RewardGroupAnimator;
  engine::Ref<engine::RectTransform> __RewardRectTransform;
  engine::Ref<engine::Image> __DiamondIconImage;
  engine::Ref<LocalizeText> __PercentageTextTextMesh, __NumberTextTextMesh;
  engine::Ref<engine::RectTransform> __BottomGroupRectTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Text> __LabelText;  // the price
  engine::Ref<engine::Button> BuyOverButtonButton;
  // The label under BuyOverButton, not a second handle on the buy button's label.
  engine::Ref<LocalizeText> __LabelTextMesh;
  engine::Ref<LocalizeText> __TimerTextTextMesh, __ExplainTextTextMesh;
  MagicalSaleView();
};

// Extends the common timer button with the root's animator. The timer object is reachable twice,
// as plain text through the inherited __TimerTextTextMesh and as LocalizeText through __TimerText;
// both handles lead to the same object, so a write through one affects what the other shows.
class MagicalSaleButtonView : public OfferTimerButtonView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/MagicBox/MagicalSaleButton";
  static constexpr const char* AssetPath4Component = "UI/Activities/MagicBox/MagicalSaleButton";
  engine::Ref<engine::Animator> Animator;
  // The time left, written through its localized text.
  engine::Ref<LocalizeText> __TimerText;
  MagicalSaleButtonView();
};

// The food festival's lobby button: its time left.
class FoodFestivalButtonView : public BoundView {
 public:
  // Only the form with "UI/" is declared, unlike the other lobby buttons. The view also derives
  // straight from BoundView, so it has no rect or image handle.
  static constexpr const char* AssetPath = "UI/FoodFestival/FoodFestivalButton";
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Text> __TimerText;
  FoodFestivalButtonView();
};

// "FoodFestival/FoodFestivalMainUI": the time left, the close button and the
// two pack panels (each bound by its own FoodFestivalBundleView).
class FoodFestivalMainUIView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "FoodFestival/FoodFestivalMainUI";
  static constexpr const char* AssetPath = "UI/FoodFestival/FoodFestivalMainUI";
  // Also the highest pack id, since the constructor counts ids from 1 up to this value.
  static constexpr int kPacks = 2;
  engine::Ref<engine::Transform> Root;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Button> Close;
  // Pack id n is at index n - 1.
  std::array<engine::Ref<engine::GameObject>, kPacks> FoodFestivalBundle;  // packs 1..2
  FoodFestivalMainUIView();
};

// One pack panel of the food festival window, bound inside it without moving it.
class FoodFestivalBundleView : public BoundPartView {
 public:
  static constexpr int kRewardCells = 6;
  // A plain group of handles rather than a view: the enclosing panel registers the cell's object
  // and its image and text children, so a cell needs no bind call of its own.
  struct RewardCell {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Text> Text;
  };
  engine::Ref<engine::Text> DiscountText, DiamondAmount, ButtonText, DisableButtonText;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Button> Button, DisableButton;
  std::array<RewardCell, kRewardCells> FoodFestivalRewardCell;  // cells 1..6
  FoodFestivalBundleView();
};

// Reaches only the transform and the animator on the cell's root; anything deeper in this layout
// has no handle here.
class BottomRewardCellView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/MagicBox/BottomRewardCell";
  static constexpr const char* AssetPath4Component = "UI/Activities/MagicBox/BottomRewardCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  BottomRewardCellView();
};

}  // namespace Corvane
