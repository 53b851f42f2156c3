/*
 * Declares the typed slots through which the game's window code reaches its layouts. A controller
 * calls FindChildren on its view with its own transform before it uses a slot, and tests what
 * Get() returns, since a child may be missing. A slot's name joins the child's name and the
 * component's type, so one child can appear under several names. Repeated parts are held as two
 * parallel arrays, the transforms found in the window and the views bound beneath them.
 */
#pragma once
// The view bindings of the dig-site layouts: the main window, its four reward
// cells and a board cell; the board purchase window and its twelve icons, the
// rewards window and its twelve items, the bonus box and the help; and the
// reward window, reward item and tip cell layouts that no window opens. A
// child the layout lacks fails the binding with a logged error naming the
// layout and the path. A window binds with its position reset; a part of a
// window (reward cell, icon, item) keeps its own.
#include <array>
#include <memory>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// One of the four reward cells above the board (no asset of its own).
class ExcavateMainUIRewardExchangeCellView : public CodeGenView {
 public:
  // The member has the same name as its type, so types in these classes must keep their engine::
  // qualifier.
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::RectTransform> __RewardIconImageRectTransform;
  engine::Ref<engine::Image> __RewardIconImageImage;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  // UpdateRewardsIcon puts the large picture of the reward drawn for this cell's picture here.
  engine::Ref<engine::Image> __IconImageImage;
  ExcavateMainUIRewardExchangeCellView();
  // A default argument on a virtual method comes from the static type of the call, not from the
  // object. BindParts passes false outright and so does not depend on this default.
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// The main window's slots. BuyMoreButton, MoreButton and DisableButton are alternatives: Refresh
// shows one of them and hides the other two, according to the state of the board.
class ExcavateMainUIView : public CodeGenView {
 public:
  // This constant and the next name the same layout, the second with UI/ in front; change them
  // together.
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateMainUI";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateMainUI";
  // Sizes both arrays below and bounds the constructor's loop, so the layout must have cells
  // numbered 1 to 4. UpdateRewardsIcon has its own limit of 4, which has to follow a change here.
  static constexpr int kRewardCells = 4;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  // Entry k holds the child whose name ends in k + 1 and is the root of RewardExchangeCell[k].
  std::array<engine::Ref<engine::Transform>, kRewardCells> RewardExchangeCellTransform;
  // Held by value in a fixed array, so the elements do not move. The controller relies on that: it
  // keeps raw pointers to them, valid for as long as the view lives.
  std::array<ExcavateMainUIRewardExchangeCellView, kRewardCells> RewardExchangeCell;
  engine::Ref<engine::Button> InfotmationButtonButton;
  // Parent of the 36 board cells; the window also looks for the GridLayoutGroup on this object.
  engine::Ref<engine::Transform> __ContentTransform;
  engine::Ref<engine::RectTransform> __ContentRectTransform;
  engine::Ref<engine::RectTransform> __TextRectTransform;
  engine::Ref<engine::Text> __TextText;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  // The countdown to the next daily layout, rewritten about once a second.
  engine::Ref<engine::Text> __TimerTextText;
  engine::Ref<engine::Button> HelpButtonButton;
  // Opens the board purchase window, as MoreButton does.
  engine::Ref<engine::Button> ResetButtonButton;
  // Shown when no steps are left and some reward is still unclaimed.
  engine::Ref<engine::Button> BuyMoreButtonButton;
  engine::Ref<engine::RectTransform> BuyMoreButton__PriceTextRectTransform;
  // Price of the next steps purchase, or 0 when there is no further purchase row.
  engine::Ref<engine::Text> BuyMoreButton__PriceTextText;
  engine::Ref<engine::RectTransform> BuyMoreButton__DisabledTextRectTransform;
  engine::Ref<engine::Text> BuyMoreButton__DisabledTextText;
  // Shown once all rewards of the board are claimed, whether or not steps remain.
  engine::Ref<engine::Button> MoreButtonButton;
  engine::Ref<engine::RectTransform> MoreButton__PriceTextRectTransform;
  engine::Ref<engine::Text> MoreButton__PriceTextText;
  engine::Ref<engine::RectTransform> MoreButton__DisabledTextRectTransform;
  engine::Ref<engine::Text> MoreButton__DisabledTextText;
  // Shown while steps remain on an unfinished board. Its text carries the number of steps left,
  // and the window attaches no tap handler to it.
  engine::Ref<engine::Button> DisableButtonButton;
  engine::Ref<engine::RectTransform> DisableButton__DisabledTextRectTransform;
  engine::Ref<engine::Text> DisableButton__DisabledTextText;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  engine::Ref<engine::Image> __CloseButtonImage;
  ExcavateMainUIView();
  // Binds the window and then its reward cells; false when anything is missing.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// A dig-site box layout: the board's cell and the special box share these children.
class ExcavateBoxView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  // Parent of the icon and both background buttons; hiding this object would hide those three with
  // it.
  engine::Ref<engine::RectTransform> __NormalGroupRectTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  // On a board cell this takes the sprite of one piece of a picture. The cell hides the object
  // when its board value is below 1.
  engine::Ref<engine::Image> __IconImageImage;
  // Part of the cover: a board cell shows both backgrounds and __NullGroup while it is closed and
  // hides them once it is open.
  engine::Ref<engine::RectTransform> __BGButton1RectTransform;
  engine::Ref<engine::Button> __BGButton1Button;
  engine::Ref<engine::Image> __BGButton1Image;
  engine::Ref<engine::RectTransform> __BGButton2RectTransform;
  engine::Ref<engine::Button> __BGButton2Button;
  engine::Ref<engine::Image> __BGButton2Image;
  // A board cell switches this group and __Effect off at each refresh of its state.
  engine::Ref<engine::RectTransform> __SpecialGroupRectTransform;
  engine::Ref<engine::RectTransform> __NullGroupRectTransform;
  engine::Ref<engine::RectTransform> __EffectRectTransform;
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 protected:
  // Protected, so a box view can only be made as one of the derived views, which bring the asset
  // paths.
  ExcavateBoxView();
};

class ExcavateCellView : public ExcavateBoxView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateCell";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateCell";
  // Lies beneath __SpecialGroup and is therefore hidden whenever that group is.
  engine::Ref<engine::Transform> vfx_Up_Light_001Transform;
  ExcavateCellView();
};

// One of the purchase window's twelve reward icons (no asset of its own).
class ExcavateBuyCardUIIconView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  // The reward's picture, on the icon's own root.
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextText;
  ExcavateBuyCardUIIconView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

class ExcavateBuyCardUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateBuyCardUI";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateBuyCardUI";
  // Twelve slots are filled from the distinct reward options; with 9 options the last three are
  // hidden.
  static constexpr int kIcons = 12;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<engine::Text> __TitleTextText;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextText;
  std::array<engine::Ref<engine::Transform>, kIcons> IconTransform;
  // The controller stores pointers into this array, so the view must outlive that list.
  std::array<ExcavateBuyCardUIIconView, kIcons> Icon;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::RectTransform> BuyButton__PriceTextRectTransform;
  // Written once when the window opens, unlike the timer text.
  engine::Ref<engine::Text> BuyButton__PriceTextText;
  ExcavateBuyCardUIView();
  // Binds the window and then its icons; false when anything is missing.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// One of the rewards window's twelve items (no asset of its own).
class ExcavateTipsUIItemView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  // The reward's picture. FillRewardList reaches it through a picker passed by the window, because
  // the purchase window keeps its picture in another slot.
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextText;
  ExcavateTipsUIItemView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

class ExcavateTipsUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateTipsUI";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateTipsUI";
  // Must match the numbered children of the layout: a missing one makes FindChildren return false.
  static constexpr int kItems = 12;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  std::array<engine::Ref<engine::Transform>, kItems> ItemTransform;
  std::array<ExcavateTipsUIItemView, kItems> Item;
  // The button that closes the rewards window.
  engine::Ref<engine::Button> CloseButtonButton;
  ExcavateTipsUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The bonus box adds no slots of its own. Its controller uses the inherited Animator to play the
// opening animation.
class ExcavateSpecialBoxView : public ExcavateBoxView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateSpecialBox";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateSpecialBox";
  // Public here although the base constructor is protected, which is what allows this view to be
  // created.
  ExcavateSpecialBoxView() = default;
};

class ExcavateHelpUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateHelpUI";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateHelpUI";
  engine::Ref<engine::RectTransform> RectTransform;
  // Sits on the window's root and is wired to close the help.
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> __TapToContinueStateRectTransform;
  ExcavateHelpUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The layouts below have bindings but no window of the game opens them.
class ExcavateRewardUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateRewardUI";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateRewardUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<engine::Text> __TitleTextText;
  engine::Ref<engine::RectTransform> __LevelTextRectTransform;
  engine::Ref<engine::Text> __LevelTextText;
  engine::Ref<engine::Button> ButtonButton;
  ExcavateRewardUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class ExcavateRewardItemUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateRewardItemUI";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateRewardItemUI";
  // The one slot of this view; the layout's other children, if it has them, are not reached
  // through it.
  engine::Ref<engine::RectTransform> RectTransform;
  ExcavateRewardItemUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// Has the same icon and quantity children as the rewards window's item, but with asset paths of
// its own and a position reset by default.
class ExcavateTipCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Excavate/ExcavateTipCell";
  static constexpr const char* AssetPath4Component = "UI/Excavate/ExcavateTipCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextText;
  ExcavateTipCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
