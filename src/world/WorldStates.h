#pragma once
// The states the world map shows of levels, keys, rounds, restaurants and a
// restaurant's downloadable resources. The numbers are part of the game's
// vocabulary (analytics, layouts) and stay as they are.

namespace Corvane {

enum class LevelState : int {
  Hide = 0,
  Locked = 1,
  KeyBox = 2,
  Normal = 3,
  Star1 = 4,
  Star2 = 5,
  Star3 = 6,
  Reunlock = 7
};

// Normal: the level's key is still to be collected; Get: collected.
enum class KeyState : int { Hide = 0, Normal = 1, Get = 2 };

enum class RoundState : int { Locked = 0, NextUnlock = 1, Unlock = 2 };

enum class RestaurantState : int { Locked = 0, Unlocked = 1, HasNewUnlockItem = 2, All3Star = 3 };

enum class DownloadContentState : int { None = -1, NeedDownload = 0, Downloading = 1, Downloaded = 2 };

}  // namespace Corvane
