/*
 * Finds the first lucky-days window, from a given index on, that is active at an elapsed time, and
 * reports its index and the milliseconds left.
 */
#include "activity/config/LuckyDaysWindows.h"

#include <algorithm>

namespace Corvane {

std::optional<LuckyDaysWindow> FindLuckyDaysWindow(int64_t elapsedSeconds, std::span<const int> opens,
                                                   std::span<const int> lengths, int fromIndex) {
  const size_t n = std::min(opens.size(), lengths.size());
  for (size_t i = static_cast<size_t>(std::max(fromIndex, 0)); i < n; ++i) {
    // With opens 100 and length 60, elapsed 130 gives b = 30 and 30000 ms left; elapsed 100 gives
    // b = 0, which is not active yet.
    const int64_t b = elapsedSeconds - opens[i];
    if (b >= 1 && b < lengths[i])
      return LuckyDaysWindow{static_cast<int>(i), static_cast<uint64_t>(lengths[i] - b) * 1000};
  }
  return std::nullopt;
}

}  // namespace Corvane
