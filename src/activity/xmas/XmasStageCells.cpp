#include "activity/xmas/XmasStageCells.h"

#include <utility>

#include "activity/config/ActivityTableRecords.h"
#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasLobby.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {

void Show(engine::GameObject* go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}

}  // namespace

void XmasStageCells::Bind(const CellViews& cells, const std::vector<std::shared_ptr<ActivityStage>>& stages,
                          Phase phase) {
  cells_ = cells;
  phase_ = std::move(phase);
  stageIds_.clear();
  for (int i = 0; i < kCells && i < static_cast<int>(stages.size()); ++i) {
    const auto& stage = stages[static_cast<size_t>(i)];
    stageIds_.push_back(stage ? stage->Id() : -1);
    engine::GameObject* tip = Tip(i);
    if (!stage || !tip) continue;
    tip->GetOrAddComponent<XmasMainUITipRewardController>()->Init(cells_[static_cast<size_t>(i)]->XmasMainUITipRewardView,
                                                                  *stage);
  }
  CloseAllTips();
  for (int i = 0; i < kCells; ++i) Show(Cell(i), StageId(i) >= 0);
}

const XmasMainUIGiftCellView* XmasStageCells::ViewOf(int index) const {
  return index >= 0 && index < kCells ? cells_[static_cast<size_t>(index)] : nullptr;
}

engine::GameObject* XmasStageCells::Cell(int index) const {
  const XmasMainUIGiftCellView* v = ViewOf(index);
  return v ? v->gameObject.Get() : nullptr;
}

engine::GameObject* XmasStageCells::Tip(int index) const {
  const XmasMainUIGiftCellView* v = ViewOf(index);
  engine::Transform* tip = v ? v->XmasMainUITipRewardTransform.Get() : nullptr;
  return tip ? tip->gameObject() : nullptr;
}

engine::Animator* XmasStageCells::AnimatorOf(int index) const {
  const XmasMainUIGiftCellView* v = ViewOf(index);
  return v ? v->Animator.Get() : nullptr;
}

int XmasStageCells::StageId(int index) const {
  return index >= 0 && index < static_cast<int>(stageIds_.size()) ? stageIds_[static_cast<size_t>(index)] : -1;
}

void XmasStageCells::Play(int index, const char* state, bool restart) const {
  engine::Animator* animator = AnimatorOf(index);
  if (!animator || !animator->HasState(state)) return;
  if (restart)
    animator->Play(state, 0.0f);
  else
    animator->Play(state);
}

std::string XmasStageCells::StateOf(int index) const {
  engine::Animator* animator = AnimatorOf(index);
  return animator ? animator->CurrentState() : std::string();
}

void XmasStageCells::Refresh() {
  for (int i = 0; i < kCells; ++i) {
    const int id = StageId(i);
    engine::GameObject* cell = Cell(i);
    if (id < 0) {
      Show(cell, false);
      continue;
    }
    if (phase_.claimed && phase_.claimed(id)) {
      Show(cell, false);
      if (const XmasMainUIGiftCellView* v = ViewOf(i); v && v->Button) v->Button->interactable = false;
      Show(Tip(i), false);
    } else if (!phase_.claimable || !phase_.claimable(id)) {
      Play(i, kNormal, false);
    }
  }
}

bool XmasStageCells::TipShown(int index) const {
  engine::GameObject* tip = Tip(index);
  return tip && tip->ActiveSelf();
}

void XmasStageCells::CloseAllTips() {
  for (int i = 0; i < kCells; ++i) Show(Tip(i), false);
}

void XmasStageCells::OnClick(int index) {
  const int id = StageId(index);
  if (id < 0 || (phase_.claimed && phase_.claimed(id))) return;
  if (phase_.tipBi) phase_.tipBi(id);
  const bool wasShown = TipShown(index);
  if (!wasShown) Play(index, kClick, true);
  CloseAllTips();
  Show(Tip(index), !wasShown);
}

int XmasStageCells::FirstClaimable() const {
  for (int i = 0; i < static_cast<int>(stageIds_.size()); ++i)
    if (stageIds_[static_cast<size_t>(i)] >= 0 && phase_.claimable && phase_.claimable(stageIds_[static_cast<size_t>(i)]))
      return i;
  return -1;
}

void XmasStageCells::StartCheck(engine::Behaviour& owner, Timing timing) { owner.StartRoutine(Check(this, timing)); }

engine::Routine XmasStageCells::Check(XmasStageCells* cells, Timing timing) {
  for (int i = 0; i < timing.frames; ++i) co_await engine::EndOfFrame{};
  if (timing.before > 0) co_await engine::WaitForSeconds{timing.before};
  const int index = cells->FirstClaimable();
  if (index < 0) {
    if (!timing.hint) co_return;
    for (int i = 0; i < static_cast<int>(cells->stageIds_.size()); ++i) {
      const int id = cells->stageIds_[static_cast<size_t>(i)];
      if (id >= 0 && !(cells->phase_.claimed && cells->phase_.claimed(id))) {
        cells->Play(i, kClick, true);
        break;
      }
    }
    if (cells->phase_.afterHint) cells->phase_.afterHint();
    co_return;
  }
  const int id = cells->StageId(index);
  cells->Play(index, kComplete, false);
  if (timing.wait > 0)
    co_await engine::WaitForSeconds{timing.wait};
  else
    co_await engine::EndOfFrame{};
  // Claimed meanwhile (another check ran first): nothing more to open.
  if (cells->phase_.claimable && !cells->phase_.claimable(id)) co_return;
  XmasRewardController::Open(id, cells->phase_.bell);
}

}  // namespace Corvane
