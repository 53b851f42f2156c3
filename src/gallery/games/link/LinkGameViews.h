/*
 * Gives each link-tiles layout a class of typed refs, so that controllers reach a text, picture or
 * button as a member instead of searching by path. Construction only registers which path belongs
 * to which member; FindChildren then looks the nodes up under a live root. The pop-up controllers
 * hold their view as a private member and make that call in PrivateAwake, or in Create for items
 * built at run time. The views keep no game state and handle no taps. A new node needs a member
 * here and its path in the matching constructor.
 */
#pragma once
// The view bindings of the link-tiles windows and cells: the game window, a
// tile, the continue, reward, tips and help windows, a reward item and a tip
// cell (the flying box's binding is the UI framework's `FlyBoxView`). Each controller binds its view when its object
// is created; a child the layout lacks fails the binding with a logged error
// naming the layout and the path.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// The game window's nodes: level and timer texts, the countdown, the board containers and the
// buttons. Member names are the node's name followed by the component's type, so __LevelText gives
// __LevelTextRectTransform and __LevelTextText.
class GallerySameConnectionUIView : public CodeGenView {
 public:
  // Each view names its layout twice. This form has no UI/ in front and matches the kPath strings
  // that the pop-up controllers open windows with.
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/GallerySameConnectionUI";
  // The same layout with UI/ in front, the form that the item and cell controllers use as kLayout
  // to instantiate a layout under a parent.
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/GallerySameConnectionUI";
  // Inside the class the plain name now means this member, so the type has to be written as
  // engine::RectTransform. The same goes for Animator, Canvas, Button and Image.
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> __LevelTextRectTransform;
  engine::Ref<engine::Text> __LevelTextText;
  engine::Ref<engine::Button> InfotmationButtonButton;
  engine::Ref<engine::Button> HelpButtonButton;
  engine::Ref<engine::RectTransform> __TextRectTransform;
  engine::Ref<engine::Text> __TextText;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextText;
  engine::Ref<engine::RectTransform> __CountDownClockImageRectTransform;
  engine::Ref<engine::Image> __CountDownClockImageImage;
  // Prefixed with its parent's name because the timer group already has a __Text; without the
  // prefix the two members would clash.
  engine::Ref<engine::RectTransform> CountDownBGLeft__TextRectTransform;
  engine::Ref<engine::Text> CountDownBGLeft__TextText;
  engine::Ref<engine::RectTransform> __LastTextRectTransform;
  engine::Ref<engine::Text> __LastTextText;
  engine::Ref<engine::RectTransform> __CountDownImageRectTransform;
  engine::Ref<engine::Image> __CountDownImageImage;
  // The three board containers are separate nodes, so whoever builds a board has to choose one of
  // them as the parent for its tiles.
  engine::Ref<engine::RectTransform> __ThreeContentRectTransform;
  engine::Ref<engine::RectTransform> __FiveContentRectTransform;
  engine::Ref<engine::RectTransform> __SevenContentRectTransform;
  engine::Ref<engine::RectTransform> __BuyMoreButtonRectTransform;
  engine::Ref<engine::Button> __BuyMoreButtonButton;
  engine::Ref<engine::Image> __BuyMoreButtonImage;
  // The buy button also exposes its animator, besides the rectangle, button and image that the
  // close and suspend buttons have.
  engine::Ref<engine::Animator> __BuyMoreButtonAnimator;
  engine::Ref<engine::RectTransform> __PriceTextRectTransform;
  engine::Ref<engine::Text> __PriceTextText;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  engine::Ref<engine::Image> __CloseButtonImage;
  engine::Ref<engine::RectTransform> __SuspendButtonRectTransform;
  engine::Ref<engine::Button> __SuspendButtonButton;
  engine::Ref<engine::Image> __SuspendButtonImage;
  // Registers the paths only, so creating a view needs no layout and the refs stay empty until
  // FindChildren.
  GallerySameConnectionUIView();
  // The default for resetPosition is taken from the type the call is made through, so a call
  // through the base class uses the base's default and not this one.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One tile of the board. The three group rectangles let its owner switch between the tile's looks
// as a whole, without touching the pictures inside them.
class GallerySameConnectionCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/GallerySameConnectionCell";
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/GallerySameConnectionCell";
  engine::Ref<engine::RectTransform> RectTransform;
  // The tile has two buttons: this one, and SelectButton inside the normal group.
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::RectTransform> __NormalGroupRectTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  // Lies inside the normal group, so this mark belongs to a picture tile and not to the box.
  engine::Ref<engine::RectTransform> __LinkGroupRectTransform;
  engine::Ref<engine::Button> SelectButtonButton;
  engine::Ref<engine::RectTransform> __SpecialGroupRectTransform;
  engine::Ref<engine::RectTransform> __BoxImageRectTransform;
  engine::Ref<engine::Image> __BoxImageImage;
  engine::Ref<engine::RectTransform> __NullGroupRectTransform;
  GallerySameConnectionCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The time-out window's nodes. The controller fills the price once in PrivateAwake and the
// description in Init.
class GallerySameConnectionContinueUIView : public CodeGenView {
 public:
  // The continue controller's kPath holds the same string, so a moved layout has to be changed in
  // both places.
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/GallerySameConnectionContinueUI";
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/GallerySameConnectionContinueUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Button> HelpButtonButton;
  engine::Ref<engine::Button> CloseButtonButton;
  // Shown by default and hidden while the revive guide is unfinished, when FreeButtonButton takes
  // its place.
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::RectTransform> __PriceTextRectTransform;
  engine::Ref<engine::Text> __PriceTextText;
  engine::Ref<engine::Button> FreeButtonButton;
  engine::Ref<engine::RectTransform> __DescribeTextRectTransform;
  engine::Ref<engine::Text> __DescribeTextText;
  GallerySameConnectionContinueUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The chest's reward window: title and level texts, the closing button and the node that holds the
// reward items.
class GallerySameConnectionRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/GallerySameConnectionReward";
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/GallerySameConnectionReward";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<engine::Text> __TitleTextText;
  engine::Ref<engine::RectTransform> __LevelTextRectTransform;
  engine::Ref<engine::Text> __LevelTextText;
  engine::Ref<engine::Button> ButtonButton;
  // Parent of the reward items. SetData destroys whatever children the layout brings before adding
  // its own, so nothing lasting can be placed under this node.
  engine::Ref<engine::Transform> ContentTransform;
  GallerySameConnectionRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One reward in the chest window. Its controller is added after the layout is instantiated and
// binds this view at once, before Init writes the text and the picture.
class GallerySameConnectionRewardItemView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/GallerySameConnectionRewardItem";
  // The item controller's kLayout repeats this string.
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/GallerySameConnectionRewardItem";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Text> TextText;
  engine::Ref<engine::Image> IconImageImage;
  GallerySameConnectionRewardItemView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The nodes of the window that lists the possible rewards.
class GallerySameConnectionTipsUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/GallerySameConnectionTipsUI";
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/GallerySameConnectionTipsUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Button> CloseButtonButton;
  // The controller returns this rectangle for the touch check, so its size in the layout decides
  // which area counts as the panel.
  engine::Ref<engine::RectTransform> BackgroundImageRectTransform;
  // Parent of the tip cells, one for each pair from ChestPairs. Without it the window opens with
  // no list.
  engine::Ref<engine::Transform> PropGroupTransform;
  GallerySameConnectionTipsUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One listed reward. Nothing updates it after Init, so a cell shows the same picture and amount
// for as long as it lives.
class GallerySameConnectionTipCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/GallerySameConnectionTipCell";
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/GallerySameConnectionTipCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextText;
  GallerySameConnectionTipCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The help window takes no data: its controller uses the view only to wire the closing tap.
class GallerySameConnectionHelpView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/GallerySameConnectionHelp";
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/GallerySameConnectionHelp";
  engine::Ref<engine::RectTransform> RectTransform;
  // The only way the controller offers to close this window, so it must stay bound.
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> __TapToContinueStateRectTransform;
  GallerySameConnectionHelpView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
