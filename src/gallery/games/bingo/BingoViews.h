/*
 * Gives the bingo layouts typed reference slots, together with the paths the layouts are loaded
 * by. A controller calls FindChildren with the root of its layout and then works through the
 * slots; a slot whose child was not found gives null from Get(), so it is tested before use. Small
 * structs such as BingoNumberText group the components of one object, which lets helper functions
 * take a whole part at once. The views hold no game state: what is shown, and when, is up to the
 * controllers.
 */
#pragma once
// The view bindings of the gold-coin bingo: the window, its number cell and
// drawn-ball cell, the line and completion effects, and the new-card, reward
// tip and help pop-ups. A child the layout lacks fails the binding with a
// logged error naming the layout and the path; the controllers then leave
// that part alone.
#include <array>

#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// One number text: its object and its localized text.
struct BingoNumberText {
  engine::Ref<engine::Transform> Transform;
  engine::Ref<engine::RectTransform> RectTransform;
  // The type is written with its namespace because the member has the same name. An unqualified
  // LocalizeText would change its meaning within the struct, which C++ does not allow.
  engine::Ref<Corvane::LocalizeText> LocalizeText;
};

// The faces are bound together and the controller switches them on and off. The hat is shown on
// the centre cell, where the box is hidden, and hidden on the others.
class GalleryGoldCoinGameUICellView : public CodeGenView {
 public:
  // Two paths to one layout: the window manager opens a window by the short form, while a layout
  // instantiated directly uses the form starting with "UI/". The pair repeats in the classes
  // below.
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/GalleryGoldCoinGameUICell";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/GalleryGoldCoinGameUICell";
  // One face of the cell ("__Unlit", "__Lit", "__Box") with its number.
  struct Face {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
    // Each face has its own text, so the number is written to all three and a change of face needs
    // no rewrite.
    BingoNumberText __NumberText;
  };
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> ConfirmButtonTransform;
  // The controller's tap handler goes on this child's button; the Button slot above is the root's
  // own.
  engine::Ref<engine::Button> ConfirmButtonButton;
  Face __Unlit, __Lit, __Box;
  engine::Ref<engine::Transform> __LogoHatTransform;
  engine::Ref<engine::RectTransform> __LogoHatRectTransform;
  GalleryGoldCoinGameUICellView();
  // Returns false when a child is missing. The cell, ball and window controllers ignore the result
  // and test the single slots instead, so one missing part does not stop the rest.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 private:
  void BindFace(const std::string& path, Face& face);
};

// Both pictures are bound at once and the controller's ShowNewest swaps them, so a ball that stops
// being the newest keeps its cell.
class GalleryGoldCoinGameTeeingCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/GalleryGoldCoinGameTeeingCell";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/GalleryGoldCoinGameTeeingCell";
  // The newest ball's picture ("__BallStartImage") or an older one's ("__BallAfterImage").
  struct Ball {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Image> Image;
    BingoNumberText __NumberText;
  };
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  Ball __BallStartImage, __BallAfterImage;
  GalleryGoldCoinGameTeeingCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 private:
  void BindBall(const std::string& path, Ball& ball);
};

// Only the root is bound: the controller ends this effect by a delay, not by an animation event.
class BINGO_completionView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/BINGO_completion";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/BINGO_completion";
  engine::Ref<engine::RectTransform> RectTransform;
  BINGO_completionView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The four line effects share one binding: the root's rectangle and animator.
class BingoLineEffectView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  // BingoEffectController looks the animator up on its own object when it starts, not through this
  // slot.
  engine::Ref<engine::Animator> Animator;
  BingoLineEffectView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// Used for line positions 0 to Grid - 1, as chosen by BingoEffectController::LayoutOf.
class Effect_thwartwiseView : public BingoLineEffectView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/Effect_thwartwise";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/Effect_thwartwise";
};

// Used for line positions Grid to 2 * Grid - 1.
class Effect_verticalView : public BingoLineEffectView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/Effect_vertical";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/Effect_vertical";
};

// Used for line position 2 * Grid, which is 10 on a grid of 5.
class Effect_sideling_LView : public BingoLineEffectView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/Effect_sideling_L";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/Effect_sideling_L";
};

// LayoutOf falls back to this one for positions outside the other three cases.
class Effect_sideling_RView : public BingoLineEffectView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/Effect_sideling_R";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/Effect_sideling_R";
};

class GalleryGoldCoinGameUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/GalleryGoldCoinGameUI";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/GalleryGoldCoinGameUI";
  // For objects that serve as parents or anchors, with no further component to bind.
  struct Node {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
  };
  // A button whose picture is bound too. The window shows or hides the whole object through
  // RectTransform.
  struct ImageButton {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> Image;
  };
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> InfotmationButtonTransform;
  engine::Ref<engine::Button> InfotmationButtonButton;
  // The ball row.
  engine::Ref<engine::Transform> __TeeingScrollViewTransform;
  engine::Ref<engine::RectTransform> __TeeingScrollViewRectTransform;
  engine::Ref<engine::ScrollRect> __TeeingScrollViewScrollRect;
  engine::Ref<engine::Transform> __TeeingScrollViewScrollRectViewport;
  engine::Ref<engine::Transform> __TeeingScrollViewScrollRectContent;
  Node __Content;  // the ball cells' parent
  BingoNumberText __QuantityText;
  // The row's previous and next buttons, in that order; the window hands them to its
  // ScrollViewExtension.
  ImageButton __TopButton, __DownButton;
  BingoNumberText __Text, __TimerText;
  // The card.
  Node __BallGroup;
  Node __Content1;  // the number cells' parent
  // Anchors for the lines off the middle, indexed 0 to 3. As the middle line has no entry, line
  // position 3 uses __EffectHorizontal[2], not [3].
  std::array<Node, 4> __EffectVertical, __EffectHorizontal;
  // Shared by the lines that cross the centre: positions 2, 7, 10 and 11 in the window's AnchorOf.
  Node __EffectCenter;
  ImageButton __BuyMoreButton;
  engine::Ref<engine::Animator> __BuyMoreButtonAnimator;
  BingoNumberText __PriceText;
  // The first is hidden as the window opens. The second takes the place of __BuyMoreButton once
  // the card has its line.
  ImageButton __BuyMoreDisableButton, __NewRoundButton;
  engine::Ref<engine::Transform> HelpButtonTransform;
  engine::Ref<engine::Button> HelpButtonButton;
  ImageButton __CloseButton;
  GalleryGoldCoinGameUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 private:
  void BindNode(const std::string& path, Node& node);
  void BindImageButton(const std::string& path, ImageButton& button);
  void BindText(const std::string& path, BingoNumberText& text);
};

class GalleryGoldCoinGameBuyBingoCardUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/GalleryGoldCoinGameBuyBingoCardUI";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/GalleryGoldCoinGameBuyBingoCardUI";
  // Sizes the icon array and drives the path loop in the constructor, and the controller takes its
  // kIconCount from it, so a change needs the matching children in the layout.
  static constexpr int kIcons = 7;
  struct Icon {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Image> Image;
    BingoNumberText __QuantityText;
  };
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  BingoNumberText __TitleText;
  engine::Ref<engine::Transform> __CloseButtonTransform;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  BingoNumberText __TimerText;
  std::array<Icon, kIcons> __Icon;  // "__Icon1" to "__Icon7"
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  BingoNumberText __PriceText;
  GalleryGoldCoinGameBuyBingoCardUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One icon of the reward tip, bound where it lies.
class GalleryGoldCoinGameTipBoxUIIconImageView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  BingoNumberText __QuantityText;
  GalleryGoldCoinGameTipBoxUIIconImageView();
  // False by default, unlike in the other views, since an icon is bound inside its window and
  // keeps its place there. Default arguments follow the static type of the call, so a call through
  // the base class does not use this one; pass the value where it matters.
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

class GalleryGoldCoinGameTipBoxUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/GalleryGoldCoinGameTipBoxUI";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/GalleryGoldCoinGameTipBoxUI";
  static constexpr int kIcons = 8;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  std::array<engine::Ref<engine::Transform>, kIcons> IconImageTransform;  // "**IconImage1" to "**IconImage8"
  // Entry i is bound with IconImageTransform[i] as its root; where that transform is missing, the
  // entry stays unbound.
  std::array<GalleryGoldCoinGameTipBoxUIIconImageView, kIcons> IconImage;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  GalleryGoldCoinGameTipBoxUIView();
  // Binds the window, then each icon in place; false when anything is missing.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryGoldCoinGameHelpUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/GalleryGoldCoinGameHelpUI";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/GalleryGoldCoinGameHelpUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ScrollViewTransform;
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  engine::Ref<engine::Transform> ScrollViewScrollRectViewport;
  engine::Ref<engine::Transform> ScrollViewScrollRectContent;
  // The pagination toggles have named slots, not an array, so a further toggle needs its own
  // members and a Bind in the constructor.
  engine::Ref<engine::Transform> PaginationButton1Transform;
  engine::Ref<engine::Toggle> PaginationButton1Toggle;
  engine::Ref<engine::Transform> PaginationButton2Transform;
  engine::Ref<engine::Toggle> PaginationButton2Toggle;
  engine::Ref<engine::Transform> LeftSwitchButtonTransform;
  engine::Ref<engine::Button> LeftSwitchButtonButton;
  engine::Ref<engine::Transform> RightSwitchButtonTransform;
  engine::Ref<engine::Button> RightSwitchButtonButton;
  GalleryGoldCoinGameHelpUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
