/*
 * Drives the gift boxes of a main window from a stage's claimed and claimable state, which each
 * cell reads through the callbacks in its Phase. InitAll pairs boxes with stages and wires the
 * taps, Refresh brings a box in line with its stage, and CheckStages picks the box to announce and
 * opens the reward window. The cells point to each other through the window's vector so that one
 * tap can close the other tips. That vector must therefore stay in place, with its elements
 * unmoved, once the cells are initialised.
 */
#include "activity/xmas/XmasStageCells.h"

#include <utility>

#include "activity/config/ActivityTableRecords.h"
#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasLobby.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {

// Accepts null and skips a node that is already in the wanted state, so callers need no checks of
// their own.
void Show(engine::GameObject* go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}

}  // namespace

// RewardView points into the binding and copies nothing, so the view passed here has to outlive
// the cell.
XmasStageCell::XmasStageCell(const XmasMainUIGiftCellView& view, Phase phase)
    : transform(view.transform),
      RewardView(&view.XmasMainUITipRewardView),
      Button(view.Button),
      Animator(view.Animator),
      phase_(std::move(phase)),
      tip_(view.XmasMainUITipRewardTransform) {}

engine::GameObject* XmasStageCell::Tip() const { return tip_ ? tip_->gameObject() : nullptr; }

int XmasStageCell::StageId() const { return stage ? stage->Id() : -1; }

// A box without a stage, or a phase without this callback, counts as not claimed; CanBeClaimed
// treats its own callback the same way.
bool XmasStageCell::IsClaimed() const { return stage && phase_.claimed && phase_.claimed(stage->Id()); }

bool XmasStageCell::CanBeClaimed() const { return stage && phase_.claimable && phase_.claimable(stage->Id()); }

void XmasStageCell::Init(std::shared_ptr<ActivityStage> s, std::vector<XmasStageCell>* cells) {
  stage = std::move(s);
  cells_ = cells;
  HideTip();
  if (!stage) return;
  // A claimed stage returns before any tap is wired, so its hidden box never gets a listener here.
  if (IsClaimed()) {
    PlayStageClaimed();
    return;
  }
  if (engine::GameObject* tip = Tip())
    tip->GetOrAddComponent<XmasMainUITipRewardController>()->Init(*RewardView, *stage);
  if (engine::Button* button = Button.Get()) {
    // The listener holds only a weak pointer to this token, so a tap after the cell is gone does
    // nothing. A second Init replaces the token, which also silences the earlier listener;
    // otherwise one tap would toggle the tip twice. The token stores the cell's address, so the
    // cell must not move afterwards.
    self_ = std::make_shared<XmasStageCell*>(this);
    button->onClick.Add([cell = std::weak_ptr<XmasStageCell*>(self_)] {
      if (auto me = cell.lock()) (*me)->OnClick();
    });
  }
}

void XmasStageCell::InitAll(std::vector<XmasStageCell>& cells, const std::vector<std::shared_ptr<ActivityStage>>& stages) {
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i < stages.size() && stages[i]) {
      cells[i].Init(stages[i], &cells);
    } else {
      // With four boxes and three stages, the fourth lands here: it still gets the list, but no
      // stage and no listener, and is hidden.
      cells[i].cells_ = &cells;
      cells[i].HideTip();
      Show(cells[i].transform ? cells[i].transform->gameObject() : nullptr, false);
    }
  }
}

void XmasStageCell::Play(const char* state, bool restart) const {
  engine::Animator* animator = Animator.Get();
  if (!animator || !animator->HasState(state)) return;
  if (restart)
    animator->Play(state, 0.0f);
  else
    animator->Play(state);
}

void XmasStageCell::PlayNormal() { Play(kNormal, false); }
void XmasStageCell::PlayClick() { Play(kClick, true); }
void XmasStageCell::PlayCanStageBeClaimed() { Play(kComplete, false); }

void XmasStageCell::PlayStageClaimed() {
  Show(transform ? transform->gameObject() : nullptr, false);
  if (engine::Button* button = Button.Get()) button->interactable = false;
  HideTip();
}

std::string XmasStageCell::State() const {
  engine::Animator* animator = Animator.Get();
  return animator ? animator->CurrentState() : std::string();
}

// A claimable box is left alone because CheckStages plays its completion; resetting it to normal
// here would cut that short.
void XmasStageCell::Refresh() {
  if (!stage) {
    Show(transform ? transform->gameObject() : nullptr, false);
    return;
  }
  if (IsClaimed())
    PlayStageClaimed();
  else if (!CanBeClaimed())
    PlayNormal();
}

bool XmasStageCell::TipShown() const {
  engine::GameObject* tip = Tip();
  return tip && tip->ActiveSelf();
}

void XmasStageCell::HideTip() { Show(Tip(), false); }

void XmasStageCell::CloseAllTips(std::vector<XmasStageCell>& cells) {
  for (XmasStageCell& cell : cells) cell.HideTip();
}

bool XmasStageCell::TipShownAt(const std::vector<XmasStageCell>& cells, int index) {
  return index >= 0 && index < static_cast<int>(cells.size()) && cells[static_cast<size_t>(index)].TipShown();
}

void XmasStageCell::ClickAt(std::vector<XmasStageCell>& cells, int index) {
  if (index >= 0 && index < static_cast<int>(cells.size())) cells[static_cast<size_t>(index)].OnClick();
}

void XmasStageCell::OnClick() {
  if (!stage || IsClaimed()) return;
  if (phase_.tipBi) phase_.tipBi(stage->Id());
  // Read before anything changes, as it decides both the animation and the final toggle. With tip
  // 2 open, a tap on box 3 closes tip 2 and opens tip 3; a second tap on box 3 closes it without
  // the click animation.
  const bool wasShown = TipShown();
  if (!wasShown) PlayClick();
  if (cells_)
    for (XmasStageCell& other : *cells_)
      if (&other != this) other.HideTip();
  Show(Tip(), !wasShown);
}

int XmasStageCell::FirstClaimable(const std::vector<XmasStageCell>& cells) {
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].CanBeClaimed()) return static_cast<int>(i);
  return -1;
}

// The timing and the callback are taken by value and so live in the routine across its waits, but
// the cells are only pointed to and must outlast it.
engine::Routine XmasStageCell::CheckStages(std::vector<XmasStageCell>* cells, Timing timing,
                                           std::function<void()> afterHint) {
  for (int i = 0; i < timing.frames; ++i) co_await engine::EndOfFrame{};
  if (timing.before > 0) co_await engine::WaitForSeconds{timing.before};
  // Looked up after the waits, so a stage claimed or made claimable during them is taken into
  // account.
  const int index = FirstClaimable(*cells);
  if (index < 0) {
    if (!timing.hint) co_return;
    for (XmasStageCell& cell : *cells)
      if (cell.stage && !cell.IsClaimed()) {
        cell.PlayClick();
        break;
      }
    // Runs even when every stage is claimed and no box played the click.
    if (afterHint) afterHint();
    co_return;
  }
  XmasStageCell& cell = (*cells)[static_cast<size_t>(index)];
  // Id and phase are read before the wait, so the window opens for the stage whose completion was
  // played and not for whichever is first by then.
  const int id = cell.StageId();
  const bool bell = cell.phase_.bell;
  cell.PlayCanStageBeClaimed();
  if (timing.wait > 0)
    co_await engine::WaitForSeconds{timing.wait};
  else
    co_await engine::EndOfFrame{};
  // Claimed meanwhile (another check ran first): nothing more to open.
  if (!(*cells)[static_cast<size_t>(index)].CanBeClaimed()) co_return;
  XmasRewardController::Open(id, bell);
}

}  // namespace Corvane
