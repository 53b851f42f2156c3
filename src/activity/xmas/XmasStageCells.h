#pragma once
// The stage gift boxes of the snow and the bell main windows: one
// `XmasStageCell` a box (the bell window's `XmasBellStageCell` is the same
// cell on the bell model). Stage i of the phase (counting from 0) has box
// i+1; later stages have none and a box without a stage stays hidden. A box
// plays its animator's states (normal, a click when its tip opens, the
// completion when its stage can be claimed), shows its stage's reward tip,
// and is hidden once the stage is claimed. The stage check plays the first
// claimable box's completion before that stage's reward window opens.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/xmas/XmasViews.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Fwd.h"

namespace Corvane {

class ActivityStage;

// When the stage check runs: `frames` ends of frame, then `before` seconds;
// the completion shows `wait` seconds (0: to the end of the frame) before the
// reward window opens; `hint`: without a claimable stage the first unclaimed
// box plays the click.
struct XmasStageCheckTiming {
  int frames = 0;
  double before = 0;
  double wait = 0;
  bool hint = false;
};

class XmasStageCell {
 public:
  static constexpr const char* kNormal = "GiftCell1_normal";
  static constexpr const char* kClick = "GiftCell1_click";
  static constexpr const char* kComplete = "GiftCell1_Complete";

  // The phase model the cell reads.
  struct Phase {
    std::function<bool(int)> claimed;    // by stage id
    std::function<bool(int)> claimable;  // by stage id
    std::function<void(int)> tipBi;      // a tip opened, by stage id
    bool bell = false;                   // the reward window's phase
  };

  // The box's node, button, tip and animator from its binding.
  XmasStageCell(const XmasMainUIGiftCellView& view, Phase phase);

  std::shared_ptr<ActivityStage> stage;
  engine::Ref<engine::Transform> transform;
  const XmasMainUITipRewardView* RewardView = nullptr;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Animator> Animator;

  // Keeps the stage and hides the tip; a claimed stage's box is hidden and
  // gets nothing more; otherwise the tip lists the stage's rewards and the
  // box's button taps it. `cells` is the window's list, whose other tips a
  // tap closes.
  void Init(std::shared_ptr<ActivityStage> s, std::vector<XmasStageCell>* cells);
  // Claimed: hidden; not claimable: normal; claimable: unchanged.
  void Refresh();
  void PlayNormal();
  void PlayClick();
  void PlayCanStageBeClaimed();
  // Hides the box, disables its button and hides its tip.
  void PlayStageClaimed();
  // The tap: nothing for a claimed stage or a box without one; else a
  // hidden tip plays the click, this tip toggles and every other tip closes.
  void OnClick();
  bool TipShown() const;
  void HideTip();
  // The stage's id, -1 for a box without a stage.
  int StageId() const;
  bool IsClaimed() const;
  bool CanBeClaimed() const;
  // The current animator state ("" without an animator).
  std::string State() const;

  // The window's four boxes: box i takes stage i while there is one (Init),
  // a box without a stage is hidden.
  static void InitAll(std::vector<XmasStageCell>& cells, const std::vector<std::shared_ptr<ActivityStage>>& stages);
  static void CloseAllTips(std::vector<XmasStageCell>& cells);
  // The tip of box `index` shows; false for an index out of range.
  static bool TipShownAt(const std::vector<XmasStageCell>& cells, int index);
  // A tap on box `index`; nothing for an index out of range.
  static void ClickAt(std::vector<XmasStageCell>& cells, int index);
  // The first box, in the order 1 to 4, whose stage can be claimed; -1 for none.
  static int FirstClaimable(const std::vector<XmasStageCell>& cells);

  using Timing = XmasStageCheckTiming;
  // As a window is made or the bell window returns to level mode.
  static constexpr Timing kOnOpen{.frames = 2, .hint = true};
  // After a card got in the buy window: the bar's move, then the completion.
  static constexpr Timing kAfterCard{.before = 1.0 / 6, .wait = 1.0 / 6};
  // The stage check, a routine of the window that owns `cells`: the first
  // claimable box plays its completion, then that stage's reward window
  // opens (which claims it); without one (and `timing.hint`) the first
  // unclaimed box plays the click and `afterHint` runs.
  static engine::Routine CheckStages(std::vector<XmasStageCell>* cells, Timing timing,
                                     std::function<void()> afterHint = {});

 private:
  void Play(const char* state, bool restart) const;
  engine::GameObject* Tip() const;
  Phase phase_;
  engine::Ref<engine::Transform> tip_;
  std::vector<XmasStageCell>* cells_ = nullptr;
  // What the button's tap reaches: gone with the cell.
  std::shared_ptr<XmasStageCell*> self_;
};

// The bell main window's gift box: the same cell, on the bell model.
using XmasBellStageCell = XmasStageCell;

}  // namespace Corvane
