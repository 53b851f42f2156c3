#pragma once
// The stage reward window's small parts: one reward item, the stand-alone
// final box part and the golden coupon board, each a declared binding over
// its layout and a controller over the binding. A layout that lacks a bound
// child fails its bind with a logged error naming the layout and the path;
// the part then is not made.
#include "activity/roguelike/RogueLikeConfig.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "app/EventDispatcher.h"
#include "ui/CodeGenView.h"
#include "ui/views/BGeffectView.h"

#include <memory>
#include <optional>

namespace Corvane {

// "RogueLikeStageRewardItem": an icon and its amount.
class RogueLikeStageRewardItemView : public CodeGenView {
 public:
  static constexpr const char* kLayout = "RogueLikeStageRewardItem";
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  RogueLikeStageRewardItemView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "RogueLikeMainUIRearCell": the final box, its claim and its progress.
class RogueLikeMainUIRearCellView : public CodeGenView {
 public:
  static constexpr const char* kLayout = "RogueLikeMainUIRearCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Button> RewardButtonButton;
  engine::Ref<engine::RectTransform> __ConfirmGroupRectTransform;
  engine::Ref<engine::Button> ConfirmButtonButton;
  engine::Ref<engine::RectTransform> __LevelProgressGroupRectTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Text> __ExpTextTextMesh;
  RogueLikeMainUIRearCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "RogueLikeStageRewardDiamondKeyBoard": the raised energy cap behind the
// coupon's lock.
class RogueLikeStageRewardDiamondKeyBoardView : public CodeGenView {
 public:
  static constexpr const char* kLayout = "RogueLikeStageRewardDiamondKeyBoard";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Text> __TextTextMesh;
  engine::Ref<engine::Text> __DexcribeTextTextMesh;
  engine::Ref<engine::RectTransform> __LockMaskGroupRectTransform;
  engine::Ref<engine::Button> __LockMaskGroupButton;
  engine::Ref<engine::Image> __LockImageImage;
  engine::Ref<engine::Animator> __LockImageAnimator;
  RogueLikeStageRewardDiamondKeyBoardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "RogueLikeStageReward": the reward track, the current stage's badge and
// bar, the coupon offer, the final loop box and its caption.
class RogueLikeStageRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "RogueLike/RogueLikeStageReward";
  static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeStageReward";
  engine::Ref<engine::Button> CloseButton, BuyButton;
  engine::Ref<engine::RectTransform> ROOT;
  // The row headers of the free and the golden track; they take no taps.
  engine::Ref<engine::Button> FreeHeader, GoldHeader;
  engine::Ref<engine::GameObject> ButtonGroup;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<engine::Animator> TrackAnimator;
  engine::Ref<engine::GameObject> Track, TrackViewport, TrackContent;
  engine::Ref<engine::Text> ContentText;
  // The current stage: a tap on its badge shows the next stage's rewards.
  engine::Ref<engine::GameObject> LevelProgressGroup;
  engine::Ref<engine::Button> LevelBadge;
  engine::Ref<engine::Text> LevelText, LevelProgressText;
  engine::Ref<engine::Slider> LevelProgressBar;
  // The final loop box.
  engine::Ref<engine::Transform> BoxTransform;
  engine::Ref<engine::GameObject> BoxBG, BoxRewardGroup, BoxConfirmGroup, BoxProgressGroup, BoxGoldLock, BoxEffect;
  engine::Ref<engine::Button> BoxRewardButton, BoxConfirmButton;
  engine::Ref<engine::Animator> BoxAnimator, BoxLockAnimator;
  engine::Ref<engine::Slider> BoxProgressBar;
  engine::Ref<engine::Text> BoxExpText;
  RogueLikeStageRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "RogueLikeStageRewardCell": one stage column: the free part and the golden
// part (their items, states and the golden lock), the bar and the stage's number.
class RogueLikeStageRewardCellView : public CodeGenView {
 public:
  static constexpr const char* kLayout = "RogueLikeStageRewardCell";
  engine::Ref<engine::Button> FreeButton, GoldButton;
  engine::Ref<engine::GameObject> FreeCellGroup, FreeAvailable, FreeText, FreeClaimed;
  engine::Ref<engine::GameObject> GoldCellGroup, GoldAvailable, GoldText, GoldClaimed, GoldLock;
  engine::Ref<engine::Animator> GoldLockAnimator;
  engine::Ref<engine::Slider> Bar;
  engine::Ref<engine::GameObject> NoClaimImage, ReceivedImage;
  engine::Ref<engine::Text> NoClaimText, AvailableText;
  // The claimable glows of both parts.
  engine::Ref<engine::GameObject> FreeEffect, GoldEffect;
  BGeffectView FreeEffectView, GoldEffectView;
  RogueLikeStageRewardCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// "RogueLikeMainUIFixedRewardMiddleCell": the first column: its free reward,
// the raised energy cap, the bar and the stage's number.
class RogueLikeMainUIFixedRewardMiddleCellView : public CodeGenView {
 public:
  static constexpr const char* kLayout = "RogueLikeMainUIFixedRewardMiddleCell";
  engine::Ref<engine::Button> FreeButton;
  engine::Ref<engine::Image> FreeIcon;
  engine::Ref<engine::Text> FreeQuantityText;
  engine::Ref<engine::GameObject> FreeAvailable, FreeText, FreeEffect, FreeClaimed;
  engine::Ref<engine::Text> EnergyLimitText;
  engine::Ref<engine::GameObject> GoldAvailable, GoldLocked, GoldClaimed;
  engine::Ref<engine::Slider> Bar;
  engine::Ref<engine::Text> NoClaimText, AvailableText;
  BGeffectView FreeEffectView;
  RogueLikeMainUIFixedRewardMiddleCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// One reward of a stage column; the columns keep them in pools.
class RogueLikeStageRewardItemController : public engine::Behaviour {
 public:
  RogueLikeStageRewardItemController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeStageRewardItemController(const RogueLikeStageRewardItemController& o) : engine::Behaviour(o) {}
  // The item layout under `parent`; null when it does not load or bind.
  static RogueLikeStageRewardItemController* Create(engine::GameObject* parent);
  // The reward's large icon and amount; an id without a reward row leaves
  // the item as it was.
  void SetData(int rewardId, int rewardCount);
  const RogueLikeStageRewardItemView& View() const { return view_; }
  // Binds the view over the object's children; false when one is missing.
  bool BindView();

 private:
  RogueLikeStageRewardItemView view_;
  // Neither the part nor the row changes what an item draws: SetData gets
  // the reward itself. Kept empty.
  [[maybe_unused]] bool isFree_ = false;
  std::shared_ptr<Config::RogueLike::Rewards> rewardsConfig_;
};

// A final box part on its own: both its buttons open a box when the
// experience pays for one, and it redraws after each box.
class RogueLikeMainUIRearCellController : public engine::Behaviour {
 public:
  RogueLikeMainUIRearCellController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeMainUIRearCellController(const RogueLikeMainUIRearCellController& o) : engine::Behaviour(o) {}
  static RogueLikeMainUIRearCellController* Create();
  void UpdateUI();
  const RogueLikeMainUIRearCellView& View() const { return view_; }
  bool BindView();

 private:
  void OnClaimClick();
  RogueLikeMainUIRearCellView view_;
};

// A golden coupon board: the lock shakes on a tap while the coupon is
// missing and opens once it is delivered.
class RogueLikeStageRewardDiamondKeyBoardController : public engine::Behaviour {
 public:
  RogueLikeStageRewardDiamondKeyBoardController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeStageRewardDiamondKeyBoardController(const RogueLikeStageRewardDiamondKeyBoardController& o) : engine::Behaviour(o) {}
  static RogueLikeStageRewardDiamondKeyBoardController* Create(engine::GameObject* parent);
  void Start() override;
  void OnDestroy() override;
  void ResetStateUI();
  const RogueLikeStageRewardDiamondKeyBoardView& View() const { return view_; }
  bool BindView();

 private:
  void OnLockClick();
  engine::Routine UnlockThenRedraw();
  RogueLikeStageRewardDiamondKeyBoardView view_;
  std::optional<EventListenerToken> token_;
};

}  // namespace Corvane
