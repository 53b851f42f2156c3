#pragma once
// The game's outside-tracking table: the 30 event names that the analytics
// manager forwards to the outside analytics and attribution services, each
// with its attribution event token. It is registered once, when the game's
// event schema is set up as the analytics manager starts, so it is in place
// before the first game event.
#include <cstddef>

namespace CorvaneKit {

class BIManager;

inline constexpr std::size_t kGameTrackingRowCount = 30;

// Builds the game-event schema and files every row with `manager` (a row
// filed before stays as it was).
void RegisterGameTrackingTable(BIManager& manager);

}  // namespace CorvaneKit
