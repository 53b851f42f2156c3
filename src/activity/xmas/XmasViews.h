#pragma once
// View bindings of the Christmas event's windows: one declaration a bound
// child; a child the layout lacks fails the bind with a logged error naming
// the layout and the path, and its field stays empty. The snow and bell
// editions of one window share one binding; the bell edition's view only
// names its own layout.
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// "Xmas/UI/XmasPuzzleBuy": the sixteen pieces (the owned card under, the
// card for sale over), the mask, the price, share and album, the balance.
class XmasPuzzleBuyView : public CodeGenView {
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
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Xmas/UI/XmasPuzzleCompleteShow": back and the way to the album.
class XmasPuzzleCompleteShowView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasPuzzleCompleteShow";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasPuzzleCompleteShow";
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Button> BackButton;
  engine::Ref<engine::Button> SwitchToGalleryButton;
  XmasPuzzleCompleteShowView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Xmas/UI/XmasSceneCompleteShow2": the whole bell scene and close.
class XmasSceneCompleteShow2View : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasSceneCompleteShow2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasSceneCompleteShow2";
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Button> CloseButton;
  XmasSceneCompleteShow2View();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Xmas/UI/XmasHelp": the whole window as its close button, its appear clip
// and the panel.
class XmasHelpView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasHelp";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasHelp";
  engine::Ref<engine::Button> Anywhere;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> Panel;
  XmasHelpView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Xmas/UI/XmasLackOfResources" (snow card): the item, the price, the
// balance and the diamonds for the shortfall, buy and the play offer.
class XmasLackOfResourcesView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasLackOfResources";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasLackOfResources";
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<engine::Text> BalanceText;
  engine::Ref<engine::Text> DiamondsText;
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::GameObject> ToLevel;
  engine::Ref<engine::Button> LevelButton;
  XmasLackOfResourcesView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The bell decoration's edition of the same layout.
class XmasLackOfResources2View : public XmasLackOfResourcesView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasLackOfResources2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasLackOfResources2";
};

// "Xmas/UI/XmasDiscontinueWarning" (snow): the currency the level
// collected, leave and go back.
class XmasDiscontinueWarningView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasDiscontinueWarning";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasDiscontinueWarning";
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Text> TargetQuantityText;
  engine::Ref<engine::Button> ExitButton;
  engine::Ref<engine::Button> WarningButton;
  XmasDiscontinueWarningView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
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

// One boost slot of the start layout ("UsePropsGroup/PropsGroup/Prop1" to "Prop4").
struct XmasLevelBoostRefs {
  engine::Ref<engine::Transform> Node;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::GameObject> Boost, BoostLock, NumberImage, Checked, Recommend, UnlimitedState;
  engine::Ref<engine::Text> NumberText;
};

class XmasLevelStart2View : public CodeGenView {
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
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Xmas/UI/XmasLevelCompletedUI2": the level's title, close, next and the
// group the collected bells show in.
class XmasLevelCompletedUI2View : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasLevelCompletedUI2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasLevelCompletedUI2";
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> NextButton;
  engine::Ref<engine::GameObject> ActivityGroup;
  XmasLevelCompletedUI2View();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Xmas/UI/XmasReward": the whole window as a button, its box-opening clip,
// the four gift boxes, the six reward slots and confirm.
class XmasRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasReward";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasReward";
  static constexpr int kGifts = 4;
  static constexpr int kSlots = 6;
  engine::Ref<engine::Button> Anywhere;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> Panel;
  // Gift box n and reward slot n at index n - 1.
  std::array<engine::Ref<engine::GameObject>, kGifts> GiftRewardCells;
  std::array<engine::Ref<engine::Transform>, kSlots> Rewards;
  engine::Ref<engine::Button> ConfirmButton;
  XmasRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Common/Pause" under the bell level's own controller: the panel, the
// title, the four boost slots with their state marks, continue, exit and the
// cake button.
class XmasPauseView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/Pause";
  static constexpr const char* AssetPath = "UI/Common/Pause";
  static constexpr int kSlots = 4;
  // Slot "Pause/Boost/Boost"n at index n - 1.
  struct Slot {
    engine::Ref<engine::Transform> Node;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::GameObject> BoostLock, Number, Checked, Recommend, Mark, MarkChecked, UnlimitedState;
    engine::Ref<engine::Text> NumberText;
  };
  engine::Ref<engine::GameObject> Pause;
  engine::Ref<engine::Text> Title;
  std::array<Slot, kSlots> Slots;
  engine::Ref<engine::Button> ContinueButton;
  engine::Ref<engine::Button> ExitButton;
  engine::Ref<engine::GameObject> UsePropGroup;
  XmasPauseView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One stage gift box of the snow and the bell main windows ("GiftCell1" to
// "GiftCell4"): its node, button and animator, and its reward tip.
struct XmasGiftCell {
  engine::Ref<engine::GameObject> Cell;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::GameObject> Tip;
};

// The windows that hold the four gift boxes.
class XmasGiftCellsView : public CodeGenView {
 public:
  static constexpr int kGiftCells = 4;
  std::array<XmasGiftCell, kGiftCells> GiftCells;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }

 protected:
  // The boxes `cellPath` + 1 to 4, each with its "XmasMainUITipReward".
  void BindGiftCells(const std::string& cellPath);
};

// "Xmas/UI/XmasMainUI": the snow main window: the snowflake counter with its
// multiplier badge, the card list, the stage bar and boxes, the timer, help,
// the whole picture and play.
class XmasMainUIView : public XmasGiftCellsView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasMainUI";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasMainUI";
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Button> CloseButton, TipRewardCloseButton, HelpButton, WholeButton, PlayButton;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::ScrollRect> CardsList;
  engine::Ref<engine::Transform> Content;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::GameObject> Snowflake;
  engine::Ref<engine::Text> SnowText;
  engine::Ref<engine::GameObject> DoubleGroup;
  engine::Ref<engine::Text> DoubleText;
  XmasMainUIView();
};

// "Xmas/UI/XmasMainUI2": the bell main window: bells, energy and diamonds,
// the stage track, play, the build panel, the lobby's sale buttons and
// hourly bonus.
class XmasMainUI2View : public XmasGiftCellsView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasMainUI2";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasMainUI2";
  engine::Ref<engine::Button> BackButton, EnergyButton, PlayButton;
  engine::Ref<engine::Text> BellText, EnergyText, DiamondsText;
  engine::Ref<engine::GameObject> EnergyInfinite;
  engine::Ref<engine::GameObject> StageGroup;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::GameObject> BottomGroup;
  engine::Ref<engine::GameObject> BuildPanel;
  engine::Ref<engine::Text> BuildNameText, BuildPriceText;
  engine::Ref<engine::Button> ConfirmBuildButton, CancelBuildButton;
  engine::Ref<engine::GameObject> SaleButtons, HourlyBonus;
  engine::Ref<engine::Image> CakeIcon;
  engine::Ref<engine::Animator> Animator, EnergyAnimator, DiamondsAnimator;
  engine::Ref<engine::Slider> ProgressSlider;
  XmasMainUI2View();
};

// "Xmas/UI/XmasScene": the scene holding one node per decoration, named by
// the decoration table's image names.
class XmasSceneView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasScene";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasScene";
  engine::Ref<engine::Transform> Scene;
  engine::Ref<engine::Button> BackgroundButton;
  XmasSceneView() {
    Bind("ScrollView/Viewport/Content/Scene", Scene);
    Bind("ScrollView/Viewport/Content/Scene/Background", BackgroundButton);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

// One decoration of the scene: its build point and its built picture; the
// guide tree adds its magnifier and the finished tree with its fireworks.
class XmasDecorationView : public CodeGenView {
 public:
  engine::Ref<engine::Button> BuildPointButton;
  engine::Ref<engine::GameObject> BuildGroup;
  engine::Ref<engine::Animator> BuildingAnimator;
  engine::Ref<engine::Image> BuildImage;
  engine::Ref<engine::Button> ReadglassButton;
  engine::Ref<engine::GameObject> Christmastree, Fireworks;
  explicit XmasDecorationView(bool tree);
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// A gift box's reward tip ("XmasMainUITipReward"): the slots
// "Root/rewards/**Tip1" to "**Tip8", each an icon and a count.
class XmasMainUITipRewardView : public CodeGenView {
 public:
  static constexpr int kSlots = 8;
  std::array<engine::Ref<engine::GameObject>, kSlots> Slots;
  std::array<engine::Ref<engine::Image>, kSlots> SlotImages;
  std::array<engine::Ref<engine::Text>, kSlots> SlotTexts;
  XmasMainUITipRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// "Xmas/UI/XmasGameUI": the in-level snowflake counter: the icon the flying
// items land on and the count. "XmasGameUI2" is the bell counter, the same
// but for its "__Bell" icon.
class XmasGameUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasGameUI";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasGameUI";
  engine::Ref<engine::Image> TargetImage;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  XmasGameUIView() : XmasGameUIView("__Snowflake") {}
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }

 protected:
  explicit XmasGameUIView(const char* target) {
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
class XmasFloatingObjectView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Xmas/UI/XmasFloatingObject";
  static constexpr const char* AssetPath = "UI/Xmas/UI/XmasFloatingObject";
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::GameObject> Body;
  engine::Ref<engine::Button> TipButtonButton;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  engine::Ref<engine::GameObject> __DoubleGroup;
  engine::Ref<engine::Text> __DoubleTextTextMesh;
  XmasFloatingObjectView() : XmasFloatingObjectView("Image/__DoubleText") {}
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }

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
