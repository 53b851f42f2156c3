#pragma once
// A level event's lucky-days state: its update, its reward rate and the text
// of its time left, shared by the track hubs and the Halloween 2021 hub. Each
// keeps its own fields and window lists (the Halloween 2021 hub sorts its
// windows by start, the track hubs read the settings row as listed), its own
// elapsed time and its own reaction to a change.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "activity/config/LuckyDaysWindows.h"
#include "config/CommonUtilsTime.h"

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

// The reward rate of a settings row (a pointer to a row with
// luckyDaysRewardsRate()): the row's, 1 without a row or below 2.
template <class RowPtr>
int LuckyDaysRate(const RowPtr& row) {
  const int rate = row ? row->luckyDaysRewardsRate() : 1;
  return rate < 2 ? 1 : rate;
}

// The time left of a lucky period as text: the sooner of the state's end and
// the period's end, or none while no period is active.
inline std::string LuckyDaysLeftText(bool active, uint64_t stateLeftMs, uint64_t leftMs) {
  if (!active) return CommonUtils::FormatLongToTimeStr(0);
  return CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(std::min(stateLeftMs, leftMs)));
}

}  // namespace Corvane
