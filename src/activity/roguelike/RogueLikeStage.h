#pragma once
// The stage reward window: the event's reward track as a sideways recycling
// list of columns (a free part on top, a golden part that the coupon opens,
// a bar towards the next column), the current stage and its progress, the
// coupon offer and the final loop box. On its start it scrolls to the last
// animated stage and then fills the bar of every stage reached since, one
// column after the other (0.5 s per passed column, 0.4 s for the current
// one), once: the animation level is recorded at the end.
#include <memory>
#include <optional>
#include <vector>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeStageViews.h"
#include "app/EventDispatcher.h"
#include "engine/Routine.h"
#include "ui/UIWindow.h"
#include "ui/effects/TableGridView.h"

namespace Corvane {

class RogueLikeStageRewardCellBaseController : public ui::TableGridCell {
 public:
  // Seconds the experience animation waits after this column; -1 ends it.
  virtual float PlayAnimationForLevelUpAndAddExp() { return 0; }
  virtual void PlayAnimationForBoughtGolden() {}
};

// The first column: the first free reward and the raised energy cap.
class RogueLikeMainUIFixedRewardMiddleCellController : public RogueLikeStageRewardCellBaseController {
 public:
  RogueLikeMainUIFixedRewardMiddleCellController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeMainUIFixedRewardMiddleCellController(const RogueLikeMainUIFixedRewardMiddleCellController& o) : RogueLikeStageRewardCellBaseController(o) {}
  static constexpr const char* kLayout = "RogueLikeMainUIFixedRewardMiddleCell";
  void OnCellCreated() override;
  void RefreshCell(int index) override;
  void PlayAnimationForBoughtGolden() override { ResetState(); }
  const RogueLikeMainUIFixedRewardMiddleCellView& view() const { return view_; }

 private:
  void ResetState();
  void OnFreeClick();
  RogueLikeMainUIFixedRewardMiddleCellView view_;
  std::shared_ptr<RogueLikeActivityModel::Rewards> row_;
};

class RogueLikeStageRewardController;
class RogueLikeStageRewardItemController;

class RogueLikeStageRewardCellController : public RogueLikeStageRewardCellBaseController {
 public:
  RogueLikeStageRewardCellController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeStageRewardCellController(const RogueLikeStageRewardCellController& o) : RogueLikeStageRewardCellBaseController(o) {}
  static constexpr const char* kLayout = "RogueLikeStageRewardCell";
  // Keeps the owning window and the row (the refresh hook sets the row too).
  void SetData(RogueLikeStageRewardController* window, std::shared_ptr<RogueLikeActivityModel::Rewards> row);
  RogueLikeStageRewardController* Window() const;
  // The item pools of the free and the golden part; they only grow.
  const std::vector<engine::Ref<RogueLikeStageRewardItemController>>& FreeItems() const { return freeItems_; }
  const std::vector<engine::Ref<RogueLikeStageRewardItemController>>& PurchaseItems() const { return purchaseItems_; }
  void OnCellCreated() override;
  void RefreshCell(int index) override;
  float PlayAnimationForLevelUpAndAddExp() override;
  void PlayAnimationForBoughtGolden() override;
  void ResetState();
  RogueLikeActivityModel::StageRewardState FreeState() const { return free_; }
  RogueLikeActivityModel::StageRewardState GoldState() const { return gold_; }
  float BarValue() const;
  const RogueLikeStageRewardCellView& view() const { return view_; }

 private:
  void Redraw(bool animateBar);
  void OnFreeClick();
  void OnGoldClick();
  void MoveBar(float from, float to, float seconds);
  engine::Routine UnlockThenRedraw();
  RogueLikeStageRewardCellView view_;
  std::shared_ptr<RogueLikeActivityModel::Rewards> row_;
  engine::Ref<RogueLikeStageRewardController> window_;
  std::vector<engine::Ref<RogueLikeStageRewardItemController>> freeItems_, purchaseItems_;
  // A column offers no energy bundle; the slot stays empty.
  std::shared_ptr<Config::RogueLike::EnergyBundle> energyBundleConfig_;
  RogueLikeActivityModel::StageRewardState free_ = RogueLikeActivityModel::StageRewardState::LevelLock;
  RogueLikeActivityModel::StageRewardState gold_ = RogueLikeActivityModel::StageRewardState::GoldLock;
};

class RogueLikeStageRewardController : public UIWindow,
                                       public ui::ITableGridDataSource,
                                       public ui::ITableGridDelegate {
 public:
  RogueLikeStageRewardController() = default;
  // A copy binds its own layout when it wakes.
  RogueLikeStageRewardController(const RogueLikeStageRewardController& o) : UIWindow(o) {}
  static constexpr const char* kLayout = "/RogueLikeStageReward";
  static RogueLikeStageRewardController* Open();
  static RogueLikeStageRewardController* GetWindow();

  void PrivateAwake() override;
  void Start() override;
  void OnDestroy() override;

  int NumberOfCells(ui::TableGridView& view) override;
  float CellSize(ui::TableGridView& view, int index) override;
  ui::TableGridCell* CellForIndex(ui::TableGridView& view, int index) override;
  void CellWillAppear(ui::TableGridView& view, ui::TableGridCell& cell, int index) override;

  void OnCloseClick();
  void OnBuyClick();
  void OnBoxClick();
  void OnBoxClaimClick();
  void OnLevelBadgeClick();
  void UpdateStageTopUI();
  void UpdateRewardBox();
  ui::TableGridView* Track() const { return track_.Get(); }
  // True while the experience animation runs.
  bool Animating() const { return animating_; }
  const RogueLikeStageRewardView& view() const { return view_; }

 private:
  void ResetStateUI();
  // The loop box's caption.
  void ShowCaption(bool shown);
  void OnCouponBought();
  void DrawBoxProgress();
  engine::Routine ScrollSequence();
  engine::Routine ExperienceAnimation();
  engine::Routine BoxLookLater();
  engine::GameObject* Template(const char* layout);
  RogueLikeStageRewardView view_;
  engine::Ref<ui::TableGridView> track_;
  engine::Ref<engine::GameObject> firstTmpl_, cellTmpl_;
  float cellWidth1_ = 0, cellWidth3_ = 0;
  // The track has no column of a second width; kept unmeasured.
  [[maybe_unused]] float cellWidth2_ = 0;
  bool animating_ = false;
  std::optional<EventListenerToken> token_;
};

}  // namespace Corvane
