#pragma once
// Test tools around the world map (used by `game --world`, `--restaurant`
// and the robot's run of levels): the restaurant window opened on a map and
// tab as the restaurant on the map opens it, and the texts a window shows.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "app/GameEvents.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class LevelModel;
class LevelPropertyController;

namespace WorldTools {

// The lobby's main window over the world map.
inline constexpr const char* kLobbyWindow = "Common/MainUI";

// Opens the restaurant window of `mapId` of the current world on `tab`
// (Level or Upgrade), selecting `level` or, without one, the level its own
// rules pick. Null (logged) when the world map is not entered, the map is no
// restaurant of the current world or the window does not open.
LevelPropertyController* OpenRestaurantWindow(int mapId, OpenLevelUIEvent::Tab tab,
                                              std::shared_ptr<LevelModel> level = nullptr);

// The texts shown under `root`: every text in the active hierarchy with
// something to show, in hierarchy order.
std::vector<std::string> ShownTexts(const engine::GameObject* root);

}  // namespace WorldTools
}  // namespace Corvane
