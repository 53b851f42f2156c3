#pragma once
// View bindings of the Christmas event's windows: one declaration a bound
// child; a child the layout lacks fails the bind with a logged error naming
// the layout and the path, and its field stays empty. The snow and bell
// editions of one window share one binding; the bell edition's view only
// names its own layout.
#include <array>
#include <cstddef>
#include <string>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "activity/album/GalleryAlbumViews.h"
#include "config/LocalizedText.h"
#include "ui/BoundView.h"
#include "ui/widgets/RMScrollView.h"

namespace Corvane {

// "Xmas/UI/XmasPuzzleBuy": the sixteen pieces (the owned card under, the
// card for sale over), the mask, the price, share and album, the balance.
class XmasPuzzleBuyView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasPuzzleBuy";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasPuzzleBuy";
  static constexpr int kPieces = 16;
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::GameObject> PuzzleContentGroup1;
  // Piece n at index n - 1.
  std::array<engine::Ref<engine::GameObject>, kPieces> BaseNormal, BaseDisabled, Overlays;
  engine::Ref<engine::GameObject> Mask;
  engine::Ref<engine::Animator> MaskAnimator;
  engine::Ref<engine::Button> CostButton;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<engine::Button> ShareButton;
  engine::Ref<engine::Button> CheckButton;
  engine::Ref<engine::Button> ReturnButton;
  engine::Ref<engine::GameObject> Snowflake;
  engine::Ref<engine::Text> SnowflakeText;
  XmasPuzzleBuyView();
};

// "Xmas/UI/XmasPuzzleCompleteShow": back and the way to the album.
class XmasPuzzleCompleteShowView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasPuzzleCompleteShow";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasPuzzleCompleteShow";
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Button> BackButton;
  engine::Ref<engine::Button> SwitchToGalleryButton;
  XmasPuzzleCompleteShowView();
};

// "Xmas/UI/XmasSceneCompleteShow2": the whole bell scene and close.
class XmasSceneCompleteShow2View : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasSceneCompleteShow2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasSceneCompleteShow2";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  XmasSceneCompleteShow2View();
};

// "Xmas/UI/XmasHelp": the whole window as its close button, its appear clip
// and the panel.
class XmasHelpView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasHelp";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasHelp";
  engine::Ref<engine::Button> Anywhere;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> Panel;
  XmasHelpView();
};

// The frame most of the event's windows share: the root's rectangle, picture
// and canvas and the "ROOT" panel the open and close tweens move. An edition
// binds its further components of the root and of the panel in the same two
// rows (BindFrame), before its own children.
class XmasWindowFrameView : public BoundView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;

 protected:
  template <class... Root, class... Panel>
  void BindFrame(std::tuple<engine::Ref<Root>&...> root, std::tuple<engine::Ref<Panel>&...> panel) {
    std::apply([this](auto&... more) { Bind("", RectTransform, Image, Canvas, more...); }, root);
    std::apply([this](auto&... more) { Bind("ROOT", ROOTTransform, ROOTRectTransform, more...); }, panel);
  }
};

// "Xmas/UI/XmasLackOfResources" (snow card): the item, the price, the
// balance and the diamonds for the shortfall, buy and the play offer. The
// texts 1 of the quantity row, 2 and 3 of the lack row are the layout's own.
class XmasLackOfResourcesView : public XmasWindowFrameView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasLackOfResources";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasLackOfResources";
  engine::Ref<engine::Image> ROOTImage;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> __TitleTextTransform;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<engine::Text> __TitleTextTextMesh;
  engine::Ref<engine::Transform> ButtonBuyTransform;
  engine::Ref<engine::Button> ButtonBuyButton;
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Transform> __QuantityText1Transform;
  engine::Ref<engine::RectTransform> __QuantityText1RectTransform;
  engine::Ref<engine::Text> __QuantityText1TextMesh;
  // The price.
  engine::Ref<engine::Transform> __LackOfQuantityText1Transform;
  engine::Ref<engine::RectTransform> __LackOfQuantityText1RectTransform;
  engine::Ref<engine::Text> __LackOfQuantityText1TextMesh;
  // The balance.
  engine::Ref<engine::Transform> __QuantityText2Transform;
  engine::Ref<engine::RectTransform> __QuantityText2RectTransform;
  engine::Ref<engine::Text> __QuantityText2TextMesh;
  engine::Ref<engine::Transform> __LackOfQuantityText2Transform;
  engine::Ref<engine::RectTransform> __LackOfQuantityText2RectTransform;
  engine::Ref<engine::Text> __LackOfQuantityText2TextMesh;
  // The diamonds needed.
  engine::Ref<engine::Transform> __QuantityText3Transform;
  engine::Ref<engine::RectTransform> __QuantityText3RectTransform;
  engine::Ref<engine::Text> __QuantityText3TextMesh;
  engine::Ref<engine::Transform> __LackOfQuantityText3Transform;
  engine::Ref<engine::RectTransform> __LackOfQuantityText3RectTransform;
  engine::Ref<engine::Text> __LackOfQuantityText3TextMesh;
  // The play offer.
  engine::Ref<engine::Transform> __ToLevelTransform;
  engine::Ref<engine::RectTransform> __ToLevelRectTransform;
  engine::Ref<engine::Transform> ButtonLevelTransform;
  engine::Ref<engine::Button> ButtonLevelButton;
  XmasLackOfResourcesView();
};

// The bell decoration's edition of the same layout.
class XmasLackOfResources2View : public XmasLackOfResourcesView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasLackOfResources2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasLackOfResources2";
};

// "Xmas/UI/XmasDiscontinueWarning" (snow): the currency the level
// collected, leave and go back; the other texts are the layout's own.
class XmasDiscontinueWarningView : public XmasWindowFrameView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasDiscontinueWarning";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasDiscontinueWarning";
  engine::Ref<engine::Image> ROOTImage;
  engine::Ref<engine::Transform> __TargetQuantityTextTransform;
  engine::Ref<engine::RectTransform> __TargetQuantityTextRectTransform;
  engine::Ref<engine::Text> __TargetQuantityTextTextMesh;
  engine::Ref<engine::Transform> __DescriptionTextTransform;
  engine::Ref<engine::RectTransform> __DescriptionTextRectTransform;
  engine::Ref<engine::Text> __DescriptionTextTextMesh;
  engine::Ref<engine::Transform> ExitButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::Transform> __ExitTextTransform;
  engine::Ref<engine::RectTransform> __ExitTextRectTransform;
  engine::Ref<engine::Text> __ExitTextTextMesh;
  engine::Ref<engine::Transform> WarningButtonTransform;
  engine::Ref<engine::Button> WarningButtonButton;
  engine::Ref<engine::Transform> __WarningTextTransform;
  engine::Ref<engine::RectTransform> __WarningTextRectTransform;
  engine::Ref<engine::Text> __WarningTextTextMesh;
  XmasDiscontinueWarningView();
};

// The bell phase's edition of the same layout.
class XmasDiscontinueWarning2View : public XmasDiscontinueWarningView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasDiscontinueWarning2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasDiscontinueWarning2";
};

// "Xmas/UI/XmasLevelStart2" (the bell level's start and its retry): the
// title, the targets and boosts panels, close and play.
// The targets panel of the start layout ("GameModeGroup/Targets"): the goal
// (its value and its four kinds), the fail rule (three kinds) and the limit.
struct XmasLevelTargetRefs {
  std::array<engine::Ref<engine::Transform>, 3> Targets;
  std::array<engine::Ref<engine::Button>, 3> Buttons;
  engine::Ref<engine::Text> GoalText;
  engine::Ref<engine::GameObject> Dish, Like;
  engine::Ref<engine::Image> Coin, ComboCoins;
  engine::Ref<engine::GameObject> Angry, Scorch, Throw;
  engine::Ref<engine::GameObject> Time, People;
};

// What a boost slot of the start layout's props and of the pause layout's
// boosts both hold: the slot's node and button, its lock, its count's text,
// the chosen and recommended marks and the unlimited state.
struct XmasBoostSlotRefs {
  engine::Ref<engine::Transform> Node;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::GameObject> BoostLock, Checked, Recommend, UnlimitedState;
  engine::Ref<engine::Text> NumberText;
};

// One child of a layout's boost slot: its path below the slot and its field,
// a node or (the count's) a text.
template <class Slot>
struct XmasBoostSlotChild {
  const char* path;
  engine::Ref<engine::GameObject> Slot::*node = nullptr;
  engine::Ref<engine::Text> Slot::*text = nullptr;
};

// The base of the two layouts with boost slots: a slot binds its node and
// button, then its layout's children in the layout's order.
class XmasBoostSlotsView : public BoundView {
 protected:
  template <class Slot, std::size_t N>
  void BindBoostSlot(const std::string& at, Slot& slot, const XmasBoostSlotChild<Slot> (&children)[N]) {
    Bind(at, slot.Node, slot.Button);
    for (const XmasBoostSlotChild<Slot>& child : children) {
      if (child.node) Bind(at + child.path, slot.*child.node);
      else Bind(at + child.path, slot.*child.text);
    }
  }
};

// One boost slot of the start layout ("UsePropsGroup/PropsGroup/Prop1" to "Prop4").
struct XmasLevelBoostRefs : XmasBoostSlotRefs {
  engine::Ref<engine::GameObject> Boost, NumberImage;
};

class XmasLevelStart2View : public XmasBoostSlotsView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasLevelStart2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasLevelStart2";
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Transform> GameModeGroup;
  XmasLevelTargetRefs Targets;
  engine::Ref<engine::Transform> UsePropsGroup;
  std::array<XmasLevelBoostRefs, 4> Boosts;
  engine::Ref<engine::Button> PlayButton;
  XmasLevelStart2View();
};

// "Xmas/UI/XmasLevelCompletedUI2": the level's title, close, next and the
// group the collected bells show in.
class XmasLevelCompletedUI2View : public XmasWindowFrameView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasLevelCompletedUI2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasLevelCompletedUI2";
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> closeTransform;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Transform> NextButtonTransform;
  engine::Ref<engine::Button> NextButtonButton;
  // The children the window reaches by name: the title and the bell panel's holder.
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::GameObject> ActivityGroup;
  XmasLevelCompletedUI2View();
};

// A picture and its count: one reward slot of the stage reward window, or of
// a gift box's reward tip.
class XmasImageTextSlotView : public BoundPartView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __TextTransform;
  engine::Ref<engine::RectTransform> __TextRectTransform;
  engine::Ref<LocalizeText> __TextTextMesh;
  XmasImageTextSlotView();
};

// One reward slot of the stage reward window ("**Reward1" to "**Reward6").
class XmasRewardRewardView : public XmasImageTextSlotView {};

// The frame of a window that a tap anywhere closes: the root is its button,
// with its picture, clip and canvas; "ROOT" is the panel its close tween moves.
class XmasTapWindowFrameView : public XmasWindowFrameView {
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Animator> Animator;

 protected:
  XmasTapWindowFrameView() { BindFrame(std::tie(Button, Animator), std::tie()); }
};

// "Xmas/UI/XmasReward": the whole window as a button, its box-opening clip,
// the four gift boxes, the six reward slots (each its own binding) and confirm.
class XmasRewardView : public XmasTapWindowFrameView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasReward";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasReward";
  static constexpr int kGifts = 4;
  static constexpr int kSlots = 6;
  engine::Ref<engine::Transform> xxReward1Transform, xxReward2Transform, xxReward3Transform, xxReward4Transform,
      xxReward5Transform, xxReward6Transform;
  XmasRewardRewardView xxReward1View, xxReward2View, xxReward3View, xxReward4View, xxReward5View, xxReward6View;
  engine::Ref<engine::Transform> __GiftGroupTransform;
  engine::Ref<engine::RectTransform> __GiftGroupRectTransform;
  // One gift box: "__GiftRewardCell"n.
  struct GiftBox {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> Image;
  };
  GiftBox __GiftRewardCell1, __GiftRewardCell2, __GiftRewardCell3, __GiftRewardCell4;
  engine::Ref<engine::Transform> ConfirmButtonTransform;
  engine::Ref<engine::Button> ConfirmButtonButton;
  XmasRewardView();
  // Reward slot n and gift box n at index n - 1.
  std::array<const XmasRewardRewardView*, kSlots> Rewards() const {
    return {&xxReward1View, &xxReward2View, &xxReward3View, &xxReward4View, &xxReward5View, &xxReward6View};
  }
  std::array<const GiftBox*, kGifts> GiftBoxes() const {
    return {&__GiftRewardCell1, &__GiftRewardCell2, &__GiftRewardCell3, &__GiftRewardCell4};
  }
};

// "Common/Pause" under the bell level's own controller: the panel, the
// title, the four boost slots with their state marks, continue, exit and the
// cake button.
class XmasPauseView : public XmasBoostSlotsView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/Pause";
  static constexpr const char* AssetPath = "UI/Common/Pause";
  static constexpr int kSlots = 4;
  // Slot "Pause/Boost/Boost"n at index n - 1: its count's node and the used marks too.
  struct Slot : XmasBoostSlotRefs {
    engine::Ref<engine::GameObject> Number, Mark, MarkChecked;
  };
  engine::Ref<engine::GameObject> Pause;
  engine::Ref<engine::Text> Title;
  std::array<Slot, kSlots> Slots;
  engine::Ref<engine::Button> ContinueButton;
  engine::Ref<engine::Button> ExitButton;
  engine::Ref<engine::GameObject> UsePropGroup;
  XmasPauseView();
};

// One slot of a gift box's reward tip ("**Tip1" to "**Tip8").
class XmasMainUITipRewardTipView : public XmasImageTextSlotView {};

// A gift box's reward tip ("XmasMainUITipReward"): the slots
// "Root/rewards/**Tip1" to "**Tip8", each its own binding.
class XmasMainUITipRewardView : public BoundPartView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasMainUITipReward";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasMainUITipReward";
  static constexpr int kSlots = 8;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> xxTip1Transform, xxTip2Transform, xxTip3Transform, xxTip4Transform, xxTip5Transform,
      xxTip6Transform, xxTip7Transform, xxTip8Transform;
  XmasMainUITipRewardTipView xxTip1View, xxTip2View, xxTip3View, xxTip4View, xxTip5View, xxTip6View, xxTip7View,
      xxTip8View;
  XmasMainUITipRewardView();
  // Slot n at index n - 1.
  std::array<const XmasMainUITipRewardTipView*, kSlots> Tips() const {
    return {&xxTip1View, &xxTip2View, &xxTip3View, &xxTip4View, &xxTip5View, &xxTip6View, &xxTip7View, &xxTip8View};
  }
};

// One stage gift box of the snow main window: its button and clips, and its
// reward tip.
class XmasMainUIGiftCellView : public BoundPartView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> XmasMainUITipRewardTransform;
  Corvane::XmasMainUITipRewardView XmasMainUITipRewardView;
  XmasMainUIGiftCellView();
};

// The bell main window's gift box: the same children.
class XmasMainUI2GiftCellView : public XmasMainUIGiftCellView {};

// The windows that hold the four gift boxes "**GiftCell1" to "**GiftCell4"
// (bound 4, 3, 2, 1); `Cell` is the box's binding.
template <class Cell>
class XmasGiftCellsView : public BoundView {
 public:
  static constexpr int kGiftCells = 4;
  engine::Ref<engine::Transform> xxGiftCell4Transform, xxGiftCell3Transform, xxGiftCell2Transform, xxGiftCell1Transform;
  Cell xxGiftCell4View, xxGiftCell3View, xxGiftCell2View, xxGiftCell1View;
  // Box n at index n - 1.
  std::array<const XmasMainUIGiftCellView*, kGiftCells> GiftCellViews() const {
    return {&xxGiftCell1View, &xxGiftCell2View, &xxGiftCell3View, &xxGiftCell4View};
  }
  const XmasMainUIGiftCellView& GiftCell(int n) const { return *GiftCellViews()[static_cast<size_t>(n - 1)]; }

 protected:
  // The boxes under `group` ("" + "/**GiftCell"n).
  void BindGiftCells(const std::string& group) {
    BindNested(group + "/**GiftCell4", xxGiftCell4Transform, xxGiftCell4View);
    BindNested(group + "/**GiftCell3", xxGiftCell3Transform, xxGiftCell3View);
    BindNested(group + "/**GiftCell2", xxGiftCell2Transform, xxGiftCell2View);
    BindNested(group + "/**GiftCell1", xxGiftCell1Transform, xxGiftCell1View);
  }
};

// "Xmas/UI/XmasMainUI": the snow main window: the snowflake counter with its
// multiplier badge, the card list, the stage bar and boxes, the timer, help,
// the whole picture and play.
class XmasMainUIView : public XmasGiftCellsView<XmasMainUIGiftCellView> {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasMainUI";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasMainUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> TipRewardCloseButtonTransform;
  engine::Ref<engine::Button> TipRewardCloseButtonButton;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> InformationButtonTransform;
  engine::Ref<engine::Button> InformationButtonButton;
  engine::Ref<engine::Transform> ReadingGlassButtonTransform;
  engine::Ref<engine::Button> ReadingGlassButtonButton;
  engine::Ref<engine::Transform> ProgressSliderTransform;
  engine::Ref<engine::Slider> ProgressSliderSlider;
  engine::Ref<engine::Transform> __GiftGroupTransform;
  engine::Ref<engine::RectTransform> __GiftGroupRectTransform;
  engine::Ref<engine::Transform> CardsGroupTransform;
  engine::Ref<engine::ScrollRect> CardsGroupScrollRect;
  engine::Ref<engine::Transform> CardsGroupScrollRectViewport;
  engine::Ref<engine::Transform> CardsGroupScrollRectContent;
  engine::Ref<engine::Transform> __PlayButtonTransform;
  engine::Ref<engine::RectTransform> __PlayButtonRectTransform;
  engine::Ref<engine::Button> __PlayButtonButton;
  engine::Ref<engine::Transform> __PlayTextTransform;
  engine::Ref<engine::RectTransform> __PlayTextRectTransform;
  engine::Ref<LocalizeText> __PlayTextTextMesh;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<LocalizeText> __TimerTextTextMesh;
  engine::Ref<engine::Transform> SnowflakeTransform;
  Corvane::SnowflakeView SnowflakeView;
  XmasMainUIView();
};

// "Xmas/UI/XmasMainUI2": the bell main window: the top bar (bells, energy,
// coins, diamonds), the shop and hourly-bonus buttons, the build panel and
// the level group (back, play, the stage track).
class XmasMainUI2View : public XmasGiftCellsView<XmasMainUI2GiftCellView> {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasMainUI2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasMainUI2";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> __TopBellUITransform;
  engine::Ref<engine::RectTransform> __TopBellUIRectTransform;
  engine::Ref<engine::Button> __TopBellUIButton;
  engine::Ref<engine::Animator> __TopBellUIAnimator;
  engine::Ref<engine::Transform> __TopEnergyUITransform;
  engine::Ref<engine::RectTransform> __TopEnergyUIRectTransform;
  engine::Ref<engine::Animator> __TopEnergyUIAnimator;
  engine::Ref<engine::Transform> TopEnergyBTTransform;
  engine::Ref<engine::Button> TopEnergyBTButton;
  engine::Ref<engine::Transform> __TopCoinUITransform;
  engine::Ref<engine::RectTransform> __TopCoinUIRectTransform;
  engine::Ref<engine::Button> __TopCoinUIButton;
  engine::Ref<engine::Animator> __TopCoinUIAnimator;
  engine::Ref<engine::Transform> __TopDiamondsUITransform;
  engine::Ref<engine::RectTransform> __TopDiamondsUIRectTransform;
  engine::Ref<engine::Animator> __TopDiamondsUIAnimator;
  engine::Ref<engine::Transform> TopDiamondsBTTransform;
  engine::Ref<engine::Button> TopDiamondsBTButton;
  engine::Ref<engine::Transform> ShopButtonTransform;
  engine::Ref<engine::Button> ShopButtonButton;
  engine::Ref<engine::Transform> CakeBgTransform;
  engine::Ref<engine::Button> CakeBgButton;
  engine::Ref<engine::Transform> __BuildGroupTransform;
  engine::Ref<engine::RectTransform> __BuildGroupRectTransform;
  engine::Ref<engine::Transform> CancelButtonTransform;
  engine::Ref<engine::Button> CancelButtonButton;
  engine::Ref<engine::Transform> ConfirmButtonTransform;
  engine::Ref<engine::Button> ConfirmButtonButton;
  engine::Ref<engine::Transform> __NameTextTransform;
  engine::Ref<engine::RectTransform> __NameTextRectTransform;
  engine::Ref<engine::Text> __NameTextTextMesh;
  engine::Ref<engine::Transform> __BellTextTransform;
  engine::Ref<engine::RectTransform> __BellTextRectTransform;
  engine::Ref<engine::Text> __BellTextTextMesh;
  engine::Ref<engine::Transform> __LevelGroupTransform;
  engine::Ref<engine::RectTransform> __LevelGroupRectTransform;
  engine::Ref<engine::Transform> BackButtonTransform;
  engine::Ref<engine::Button> BackButtonButton;
  engine::Ref<engine::Transform> PlayButtonTransform;
  engine::Ref<engine::Button> PlayButtonButton;
  engine::Ref<engine::Transform> ProgressSliderTransform;
  engine::Ref<engine::Slider> ProgressSliderSlider;
  XmasMainUI2View();
};

// "Xmas/UI/XmasScene": the scrolling scene holding one node per decoration,
// named by the decoration table's image names, and its background.
class XmasSceneView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasScene";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasScene";
  static constexpr const char* kScene = "ScrollView/Viewport/Content/Scene";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> ScrollViewTransform;
  engine::Ref<RMScrollView> ScrollViewRMScrollView;
  engine::Ref<engine::Transform> ScrollViewRMScrollViewViewport;
  engine::Ref<engine::Transform> ScrollViewRMScrollViewContent;
  engine::Ref<engine::Transform> BackgroundTransform;
  engine::Ref<engine::Button> BackgroundButton;
  // The build points of the decorations by their node's name; the guide
  // tree's magnifier.
  engine::Ref<engine::Transform> BuildPointButtonTransform, BuildPointButtonTransform_1747093c,
      BuildPointButtonTransform_4289b2bc, BuildPointButtonTransform_85daa3c7, BuildPointButtonTransform_2e0e9b17,
      BuildPointButtonTransform_74001755, BuildPointButtonTransform_4fdc3a65, BuildPointButtonTransform_4d9ab519,
      BuildPointButtonTransform_b07c0b0f, BuildPointButtonTransform_7c692da1, BuildPointButtonTransform_8715ada7,
      BuildPointButtonTransform_253c08c1, BuildPointButtonTransform_ab07c541, BuildPointButtonTransform_bc465cff,
      BuildPointButtonTransform_e74bc3e6, BuildPointButtonTransform_bc724544, BuildPointButtonTransform_a6279b62,
      BuildPointButtonTransform_fd6c901f, BuildPointButtonTransform_d2ad2431;
  engine::Ref<engine::Button> BuildPointButtonButton, BuildPointButtonButton_1747093c, BuildPointButtonButton_4289b2bc,
      BuildPointButtonButton_85daa3c7, BuildPointButtonButton_2e0e9b17, BuildPointButtonButton_74001755,
      BuildPointButtonButton_4fdc3a65, BuildPointButtonButton_4d9ab519, BuildPointButtonButton_b07c0b0f,
      BuildPointButtonButton_7c692da1, BuildPointButtonButton_8715ada7, BuildPointButtonButton_253c08c1,
      BuildPointButtonButton_ab07c541, BuildPointButtonButton_bc465cff, BuildPointButtonButton_e74bc3e6,
      BuildPointButtonButton_bc724544, BuildPointButtonButton_a6279b62, BuildPointButtonButton_fd6c901f,
      BuildPointButtonButton_d2ad2431;
  engine::Ref<engine::Transform> ReadglassButtonTransform;
  engine::Ref<engine::Button> ReadglassButtonButton;
  XmasSceneView();
};

// "Xmas/UI/XmasFlyBell": the flying bell the in-level bell counter copies
// by path (its layout only: nothing binds it).
class XmasFlyBellView : public BoundPartView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasFlyBell";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasFlyBell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  XmasFlyBellView() {
    Bind("", RectTransform, Image);
  }
};

// "Xmas/UI/XmasHelp2": the bell phase's help layout, the frame alone; no
// window opens it.
class XmasHelp2View : public XmasTapWindowFrameView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasHelp2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasHelp2";
};

// "Xmas/UI/XmasLoading2": a loading layout of the bell phase; no window
// opens it (the phase's loading screen is its model's loading layout).
class XmasLoading2View : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasLoading2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasLoading2";
  engine::Ref<engine::RectTransform> RectTransform;
  XmasLoading2View() { Bind("", RectTransform); }
};

// "Xmas/UI/XmasGameUI": the in-level snowflake counter: the icon the flying
// items land on and the count. "XmasGameUI2" is the bell counter, the same
// but for its "__Bell" icon.
class XmasGameUIView : public BoundPartView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasGameUI";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasGameUI";
  engine::Ref<engine::RectTransform> RectTransform;
  // Plays the counter's appear clip as it is made.
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Image> TargetImage;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  XmasGameUIView() : XmasGameUIView("__Snowflake") {}

 protected:
  explicit XmasGameUIView(const char* target) {
    Bind("", RectTransform, Animator);
    Bind(target, TargetImage);
    Bind("__QuantityText", __QuantityTextTextMesh);
  }
};

class XmasGameUI2View : public XmasGameUIView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasGameUI2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasGameUI2";
  XmasGameUI2View() : XmasGameUIView("__Bell") {}
};

// "Xmas/UI/XmasFloatingObject": a level result's snowflake panel: its tip
// button, the count and the multiplier badge. "XmasFloatingObject2" is the
// bell panel, whose badge text sits directly under the badge.
class XmasFloatingObjectView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasFloatingObject";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasFloatingObject";
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::GameObject> Body;
  engine::Ref<engine::Button> TipButtonButton;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  engine::Ref<engine::GameObject> __DoubleGroup;
  // The snowflake badge's own clip; the bell panel's badge has none.
  engine::Ref<engine::Animator> __DoubleGroupAnimator;
  engine::Ref<engine::Text> __DoubleTextTextMesh;
  XmasFloatingObjectView() : XmasFloatingObjectView("Image/__DoubleText") {
    Bind("XmasFloatingObject/__DoubleGroup", __DoubleGroupAnimator);
  }

 protected:
  explicit XmasFloatingObjectView(const char* doubleText) {
    Bind("", Canvas);
    Bind("XmasFloatingObject", Body);
    Bind("XmasFloatingObject/TipButton", TipButtonButton);
    Bind("XmasFloatingObject/QuantityGroup/__QuantityText", __QuantityTextTextMesh);
    Bind("XmasFloatingObject/__DoubleGroup", __DoubleGroup);
    Bind(std::string("XmasFloatingObject/__DoubleGroup/") + doubleText, __DoubleTextTextMesh);
  }
};

class XmasFloatingObject2View : public XmasFloatingObjectView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasFloatingObject2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasFloatingObject2";
  XmasFloatingObject2View() : XmasFloatingObjectView("__DoubleText") {}
};

}  // namespace Corvane
