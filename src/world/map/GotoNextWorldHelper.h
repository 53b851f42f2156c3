#pragma once
// The way to the next world, shared by the train and the next-world button:
// enter it when it is unlocked, otherwise offer it in the new-world window.
#include <string>

namespace Corvane {

class GotoNextWorldHelper {
 public:
  // The world after the current one is configured and its first map is
  // unlocked (ClientMgr::IsNextWorldUnlocked).
  static bool CanGotoNextWorld();
  // Enters the next world through its loading screen (analytics source
  // `bi`), or opens the new-world window for it while it is locked.
  static void GotoNextWorld(bool isGuide, const std::string& bi);
};

}  // namespace Corvane
