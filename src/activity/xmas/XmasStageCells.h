#pragma once
// The four stage gift boxes of the snow and the bell main windows. Stage i of
// the phase (counting from 0) has box i+1; later stages have none and a box
// without a stage stays hidden. A box plays its animator's states (normal, a
// click when its tip opens, the completion when its stage can be claimed),
// shows its stage's reward tip, and is hidden once the stage is claimed. The
// stage check plays the first claimable box's completion before that stage's
// reward window opens. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/xmas/XmasViews.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Behaviour;
class GameObject;
}  // namespace engine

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

class XmasStageCells {
 public:
  static constexpr int kCells = 4;
  static constexpr const char* kNormal = "GiftCell1_normal";
  static constexpr const char* kClick = "GiftCell1_click";
  static constexpr const char* kComplete = "GiftCell1_Complete";

  struct Phase {
    std::function<bool(int)> claimed;    // by stage id
    std::function<bool(int)> claimable;  // by stage id
    std::function<void(int)> tipBi;      // a tip opened, by stage id
    bool bell = false;                   // the reward window's phase
    std::function<void()> afterHint;     // after the hint's click (a window's own step)
  };

  // The boxes as the window bound them; each tip is filled once.
  using CellViews = std::array<const XmasMainUIGiftCellView*, kCells>;
  void Bind(const CellViews& cells, const std::vector<std::shared_ptr<ActivityStage>>& stages, Phase phase);
  engine::GameObject* Cell(int index) const;
  // The stage id of a box, -1 for a box without a stage.
  int StageId(int index) const;
  // A claimed stage's box is hidden with its button off and its tip closed; a
  // stage that cannot be claimed plays normal; a claimable one keeps its state.
  void Refresh();
  // A tap: nothing for a claimed stage or a box without one; else a closed
  // tip plays the click, this tip toggles and every other tip closes.
  void OnClick(int index);
  void CloseAllTips();
  bool TipShown(int index) const;
  int FirstClaimable() const;
  // The current animator state of a box ("" without an animator).
  std::string StateOf(int index) const;

  using Timing = XmasStageCheckTiming;
  // As a window opens or the bell window returns to level mode.
  static constexpr Timing kOnOpen{.frames = 2, .hint = true};
  // After a card got in the buy window: the bar's move, then the completion.
  static constexpr Timing kAfterCard{.before = 1.0 / 6, .wait = 1.0 / 6};

  // The stage check, run on `owner` (the window that holds these cells): the
  // first claimable box plays its completion, then that stage's reward window
  // opens (which claims it).
  void StartCheck(engine::Behaviour& owner, Timing timing);

 private:
  // Ends with its host, the window that owns these cells.
  static engine::Routine Check(XmasStageCells* cells, Timing timing);
  void Play(int index, const char* state, bool restart) const;
  const XmasMainUIGiftCellView* ViewOf(int index) const;
  engine::GameObject* Tip(int index) const;
  engine::Animator* AnimatorOf(int index) const;
  // The window's bindings of its boxes, box n at index n - 1.
  CellViews cells_{};
  std::vector<int> stageIds_;
  Phase phase_;
};

}  // namespace Corvane
