#pragma once
// Opens the events' pendants on a level window (completed, retry) one after
// the other in the window's own order: each pendant that opens takes the
// current sorting order, which then goes down by one, and a frame passes
// before the next. Pendants the window does not list never open.
#include <functional>
#include <vector>

#include "economy/LevelUiSeams.h"
#include "engine/Routine.h"

namespace Corvane {

struct LevelWindowPendantOrder {
  // The pendants the window shows, in their order.
  std::vector<LevelWindowPendant> shown;
  // The last of them are exactly one of these (the first that opens), and it
  // ends the run with no frame after it; empty: every listed pendant opens.
  std::vector<LevelWindowPendant> oneOf;
};

// The pendants of the level-completed and retry windows.
const LevelWindowPendantOrder& CompletedWindowPendants();
const LevelWindowPendantOrder& RetryWindowPendants();

// Asks the events for their pendants and opens them as `order` says,
// starting at `sortingOrder`; `done` runs once the last one is over (at
// once when none opens). Run on the window, so the run ends with it. A
// pendant that drops its `done` unrun lets the run go on (logged).
engine::Routine OpenLevelWindowPendants(LevelWindowPendantCall call, const LevelWindowPendantOrder& order,
                                        int sortingOrder, std::function<void()> done);

}  // namespace Corvane
