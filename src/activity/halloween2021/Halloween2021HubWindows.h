#pragma once
// The Halloween 2021 hub's pop-ups as the decoration scene's main window
// opens them (the battle pass, the sale and the help window), and the scene's
// entry as the lobby button and notices use it. Filled at install; an unset
// one opens nothing (one warning).
// Main thread only.
#include <functional>

namespace Corvane {

struct Halloween2021HubWindows {
  // The battle pass window (`isAuto`: opened by the scene, not by a tap).
  std::function<void(bool isAuto)> openBattlePass;
  std::function<void(bool isAuto)> openSale;
  std::function<void(bool isAuto)> openHelp;
  // Enters the decoration scene (`isAuto`: opened by the game, not by a tap);
  // filled by the scene.
  std::function<void(bool isAuto)> enterScene;

  static Halloween2021HubWindows& Instance() {
    static Halloween2021HubWindows windows;
    return windows;
  }
};

}  // namespace Corvane
