#pragma once
// The stage gift window of the album hubs (Christmas 2020, Easter 2020,
// Halloween 2020): opening claims the stage; the window shows the gift box at
// the stage's position (none past the fourth) and up to six of its rewards,
// keeps its buttons off until the box-open animation's event, and closing
// after a successful claim lets the model finish it. An edition derives its
// controller from SeasonalGiftRewardWindow with its model and view, names its
// differences in a SeasonalGiftRewardEdition value (`kGift`) and sends its own
// analytics (`ReportOpen`). The steps are in SeasonalGiftRewardSteps.h, which
// the edition's source includes and instantiates once. Main thread only.
#include <array>

#include "activity/album/GalleryAlbumCells.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BoundView.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace Corvane {

// What the layout's box-open clip calls by name.
class BoxOpenAnimationEvent : public CodeGenAnimationEvent {
 public:
  virtual void OnAnimationFinished() = 0;
};

// One edition's gift window.
struct SeasonalGiftRewardEdition {
  const char* layout;        // opened as a pop-up in the model's folder
  const char* appear;        // the box-open state of the root's animator
  const char* noAppearLog;   // warned when the layout cannot play it
  bool rewardsPastTheBoxes;  // a stage after the fourth still lists its rewards
  bool clickWaitsForTheBox;  // OnClick itself does nothing before the box opened
};

// One reward cell of the Easter 2020 and Halloween 2020 layouts: "__Image" and "__Text".
class SeasonalGiftRewardCellView : public BoundPartView {
 public:
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> Text;
  SeasonalGiftRewardCellView();
  engine::Image* Icon() const { return Image.Get(); }
  engine::Text* Amount() const { return Text.Get(); }
};

// The Easter 2020 and Halloween 2020 layout: the root's button, image,
// animator and canvas, "ROOT" (the part that tweens out), six reward cells
// "MiddleGroup/RewardGroup/**Reward1" to 6 (each bound in place with its
// `Cell` view), the four gift boxes under "MiddleGroup/__GiftGroup" and
// "BottomGroup/ConfirmButton". An edition's view adds its layout paths.
template <class CellView>
class SeasonalGiftRewardView : public SeasonalLevelRoot<CodeGenView, seasonalroot::Button, seasonalroot::Image,
                                                        seasonalroot::Animator, seasonalroot::Canvas> {
 public:
  using Cell = CellView;
  static constexpr int kGifts = 4;
  static constexpr int kRewards = 6;
  engine::Ref<engine::Transform> ROOT;
  // Reward cell n and gift box n at index n - 1.
  std::array<engine::Ref<engine::Transform>, kRewards> Rewards;
  std::array<Cell, kRewards> RewardCells;
  engine::Ref<engine::Transform> GiftGroup;
  std::array<engine::Ref<engine::Button>, kGifts> GiftRewardCellButtons;
  std::array<engine::Ref<engine::Image>, kGifts> GiftRewardCellImages;
  engine::Ref<engine::Button> ConfirmButton;
  SeasonalGiftRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  // What the window reaches, as every edition's view names it.
  engine::Button* Confirm() const { return ConfirmButton.Get(); }
  engine::Transform* Panel() const { return ROOT.Get(); }
  engine::GameObject* GiftBox(int i) const;
  engine::GameObject* RewardObject(int j) const;
  Cell& RewardCell(int j) { return RewardCells[j]; }
};

// The window over the edition's controller `Derived`, its model and view.
// The view has kGifts, kRewards, Button (the whole window) and the accessors
// above; its `Cell` has gameObject, Icon() and Amount().
template <class Derived, class Model, class View>
class SeasonalGiftRewardWindow : public UIWindow, public BoxOpenAnimationEvent {
 public:
  using Cell = typename View::Cell;
  static constexpr int kRewardCells = View::kRewards;
  static constexpr int kGiftBoxes = View::kGifts;
  // The result of the last claim made by Open.
  static inline bool isStageReward = false;

  SeasonalGiftRewardWindow() = default;
  // A copy binds its own layout when it wakes.
  SeasonalGiftRewardWindow(const SeasonalGiftRewardWindow& other) : UIWindow(other), _stageID(other._stageID) {}

  // Claims the stage, then opens the window for it; null when it did not open.
  static Derived* Open(int stageID);
  void PrivateAwake() override;
  void Init(int stageID);
  // One reward cell: shown with its picture and amount when the reward is known.
  static void UpdateRewardCell(Cell& cell, int rewardId, int cnt);
  // The box-open animation's end: the rewards can be taken.
  void OnAnimationFinished() override;
  void OnClick();
  const View& view() const { return _view; }
  int StageId() const { return _stageID; }
  bool Claimed() const { return isStageReward; }

 protected:
  View _view;
  int _stageID = 0;
  bool finished_ = false;
  bool closing_ = false;
};

}  // namespace Corvane
