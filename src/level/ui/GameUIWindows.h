#pragma once
// The windows the level HUD opens: the start targets window, the pause window
// and the big-food store. Kept apart so the HUD's other units do not include
// those windows' headers.
#include <functional>

namespace Corvane {

class LevelCollection;

struct GameUIWindows {
  // "Common/StartGameTargetUI" (Normal) with [the level row], then its Init
  // with `closed` and the level. When the window cannot open, `closed` runs at once.
  static void OpenStartTargets(LevelCollection* level, std::function<void()> closed);
  // "Common/Pause" (PopupTip), Init(level, false).
  static void OpenPause(LevelCollection* level);
  // "Common/BigMagicPuddingStore" (Normal), Init(level).
  static void OpenBigFoodStore(LevelCollection* level);
};

}  // namespace Corvane
