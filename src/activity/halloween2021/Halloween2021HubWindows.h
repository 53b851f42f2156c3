#pragma once
// The Halloween 2021 hub's pop-ups as the decoration scene's main window
// opens them: the battle pass, its spin, the sale and the help window. Filled
// at install by the pop-ups' side; an unset one opens nothing (one warning).
// Main thread only.
#include <functional>
#include <optional>

#include "engine/Math.h"

namespace Corvane {

struct Halloween2021HubWindows {
  // The battle pass window (`isAuto`: opened by the scene, not by a tap).
  std::function<void(bool isAuto)> openBattlePass;
  std::function<void(bool isAuto)> openSale;
  std::function<void(bool isAuto)> openHelp;
  // Set by the main window: the world point a reward of that id flies to;
  // nothing when the window is closed or has no such target.
  std::function<std::optional<engine::Vector2>(int rewardId)> flyRewardTarget;
  // Enters the decoration scene (`isAuto`: opened by the game, not by a tap);
  // filled by the scene.
  std::function<void(bool isAuto)> enterScene;
  // Closes the spin window when it is open (the scene's exit).
  std::function<void()> closeSpin;
  // The end-of-event check when the event's state changes while the main window is open.
  std::function<void()> checkEndNotice;

  static Halloween2021HubWindows& Instance() {
    static Halloween2021HubWindows windows;
    return windows;
  }
};

}  // namespace Corvane
