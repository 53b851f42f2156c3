/*
 * Opens a level window's event pendants one at a time, as a coroutine. The events fill a list of
 * steps, the window's order decides which of them open and when, and each opened step gets a
 * callback that marks its shared state as over. The coroutine waits on that state before it goes
 * on, and a guard inside the callback ends the wait when the callback is thrown away unrun.
 */
#include "level/ui/LevelWindowPendants.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace Corvane {

namespace {

using P = LevelWindowPendant;

// Whether a pendant's sequence is over; a pendant that lets go of its `done`
// without running it ends it too, so the window never waits for nothing.
struct PendantState {
  bool over = false;
  bool dropped = false;
};
struct DoneGuard {
  explicit DoneGuard(std::shared_ptr<PendantState> s) : state(std::move(s)) {}
  DoneGuard(const DoneGuard&) = delete;
  DoneGuard& operator=(const DoneGuard&) = delete;
  std::shared_ptr<PendantState> state;
  ~DoneGuard() {
    if (state->over) return;
    state->over = true;
    state->dropped = true;
  }
};
// Copies of the returned function share one guard, so ~DoneGuard runs only when the last copy is
// gone. If none was called by then, the pendant counts as dropped.
std::function<void()> DoneOf(const std::shared_ptr<PendantState>& state) {
  auto guard = std::make_shared<DoneGuard>(state);
  return [guard] { guard->state->over = true; };
}

}  // namespace

const LevelWindowPendantOrder& CompletedWindowPendants() {
  static const LevelWindowPendantOrder order{
      {P::Leaderboard, P::MagicBox, P::DessertRush, P::HamburgerRush, P::ColorRush, P::ComboMaster, P::WinStreak,
       P::TimedWinStreak, P::HalloweenCandy},
      {P::MysteryBox, P::ExpressCompete}};
  return order;
}

const LevelWindowPendantOrder& RetryWindowPendants() {
  static const LevelWindowPendantOrder order{
      {P::ComboMaster, P::WinStreak, P::TimedWinStreak, P::MysteryBox, P::ExpressCompete}, {}};
  return order;
}

engine::Routine OpenLevelWindowPendants(LevelWindowPendantCall call, const LevelWindowPendantOrder& order,
                                        int sortingOrder, std::function<void()> done) {
  std::vector<LevelWindowPendantStep> steps;
  LevelUiServices::Events().AddLevelWindowPendants(call, steps);
  // Copied before the first co_await, so nothing after a suspension reads through the order
  // reference.
  const std::vector<P> shown = order.shown, oneOf = order.oneOf;
  std::vector<std::pair<P, bool>> places;  // the pendant and whether it is one of the last
  for (P p : shown) places.emplace_back(p, false);
  for (P p : oneOf) places.emplace_back(p, true);
  bool ended = false;
  for (const auto& [slot, last] : places) {
    for (LevelWindowPendantStep& step : steps) {
      if (step.slot != slot || !step.open) continue;
      auto state = std::make_shared<PendantState>();
      if (!step.open(sortingOrder, DoneOf(state))) continue;
      // Only a pendant that opened uses up an order: starting at 10, an opened, a refused and an
      // opened step get 10, 9 and 9.
      --sortingOrder;
      // A named local, not a temporary in the co_await (see engine/Routine.h).
      auto over = [state] { return state->over; };
      if (!state->over) co_await engine::WaitUntil{over};
      if (state->dropped)
        engine::Debug::LogWarning("level window: pendant " + std::to_string(static_cast<int>(slot)) +
                                  " went without ending its sequence; the next one opens");
      if (last) {
        // The break leaves only the loop over steps; ended also stops the loop over places.
        ended = true;
        break;
      }
      co_await engine::EndOfFrame{};
    }
    if (ended) break;
  }
  if (done) done();
}

}  // namespace Corvane
