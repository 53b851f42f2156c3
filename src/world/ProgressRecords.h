#pragma once
// The world models' reads and writes of the progress save (StorageCook):
// level results, the unlocked maps and the re-unlocked levels. Reads never
// create records; writes change the save only when its value changes.
// Without a loaded save every read answers "nothing" and writes are logged.

namespace Corvane::ProgressRecords {

enum class LevelResult { None, Lost, Won };

// The level's result in its map's saved record; None when the map has no record.
LevelResult ResultOf(int levelId);
bool IsMapUnlocked(int mapId);
// Appends the map to the unlock order when absent.
void UnlockMap(int mapId);
bool IsReunlockLevel(int levelId);
int MaxUnlockRoundId();

}  // namespace Corvane::ProgressRecords
