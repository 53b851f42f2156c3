#pragma once
// Further in-level pieces of the Christmas 2020 event family:
// - the warning-time tip: a bubble under a level's countdown with a hide
//   button; once the level has a sub-level result it tells that the surprise
//   guest came;
// - the curtain between a level and its sub-level, played by the animator of
//   its own object.
// Main thread only.
#include "activity/christmas2020/Christmas2020Views.h"
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "activity/level/LevelLoadingController.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class Christmas2020WarningTimeTipsController : public Halloween2020WarningTimeTipsController {
 public:
  static constexpr const char* kLayout = "UI/Map97/Christmas2020WarningTimeTips";
  static constexpr const char* kSubLevelText = "&key.UI_Christmas_2020_Ghost_2020_GhostChest_msg";
  // A copy of the tip under `parent`; null (logged) when the layout does not load.
  static Christmas2020WarningTimeTipsController* Create(engine::GameObject* parent);
  void Awake() override;
  void UpdateInfo() override;
  Christmas2020WarningTimeTipsView _view;
};

class Christmas2020LevelLoadingController : public LevelLoadingController {
 public:
  static constexpr const char* kLayout = "UI/Christmas2020/Christmas2020LevelLoading";
  void Awake() override;
};

}  // namespace Corvane
