#pragma once
// One update of a level event's lucky-days state, shared by the track hubs
// and the Halloween 2021 hub. Each keeps its own fields and window lists (the
// Halloween 2021 hub sorts its windows by start, the track hubs read the
// settings row as listed) and its own reaction to a change.
#include <cstdint>
#include <span>

#include "activity/config/LuckyDaysWindows.h"

namespace Corvane {

// Inactive with no time left, unless `running` and a window holds
// `elapsedSeconds` (searched from `index`, which moves to it); true when
// `active` changed.
inline bool UpdateLuckyDays(bool running, int64_t elapsedSeconds, std::span<const int> opens,
                            std::span<const int> lengths, int& index, bool& active, uint64_t& lastMs) {
  const bool was = active;
  active = false;
  lastMs = 0;
  if (running) {
    if (auto window = FindLuckyDaysWindow(elapsedSeconds, opens, lengths, index)) {
      index = window->index;
      lastMs = window->leftMs;
      active = true;
    }
  }
  return was != active;
}

}  // namespace Corvane
