#pragma once
// The world models' reads and writes of the progress save (StorageCook):
// level results, the unlocked maps and the re-unlocked levels. Reads never
// create records; writes change the save only when its value changes.
// Without a loaded save every read answers "nothing" and writes are logged.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvane::ProgressRecords {

// Key counts add up from the tables; a malformed table saturates, never overflows.
inline int AddKeys(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

enum class LevelResult { None, Lost, Won };

// The level's result in its map's saved record; None when the map has no record.
LevelResult ResultOf(int levelId);
bool IsMapUnlocked(int mapId);
// Appends the map to the unlock order when absent.
void UnlockMap(int mapId);
bool IsReunlockLevel(int levelId);
int MaxUnlockRoundId();
// A new save has opened no round: the first round of world 1 is open from the
// start, so a new player meets level 1-1 rather than a key box. Run once the
// round table is loaded; a save at that round or a later one is left as it is
// (nothing written), and without a round table nothing changes.
void OpenFirstRoundOfNewSave();

}  // namespace Corvane::ProgressRecords
