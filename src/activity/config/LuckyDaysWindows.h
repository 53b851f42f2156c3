#pragma once
// The lucky-days windows of the level events: window i runs from opens[i]
// to opens[i] + lengths[i] seconds after the event's start, active when
// 1 <= elapsed - opens[i] < lengths[i]. The search starts at the window found
// last and never goes back; only as many windows as the shorter list holds
// are looked at.
#include <cstdint>
#include <optional>
#include <span>

namespace Corvane {

struct LuckyDaysWindow {
  int index = 0;
  uint64_t leftMs = 0;
};

std::optional<LuckyDaysWindow> FindLuckyDaysWindow(int64_t elapsedSeconds, std::span<const int> opens,
                                                   std::span<const int> lengths, int fromIndex);

}  // namespace Corvane
