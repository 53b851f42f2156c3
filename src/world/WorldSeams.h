#pragma once
// What the world progress asks of parts of the world map that are built
// later: the lobby controller (its restaurant nodes and the event's
// recommended level), the restaurants' upgrade state and the express
// compete event. Each is a narrow interface; WorldServices hands out the
// installed provider, or a default that answers as a game without it (no
// lobby shown, no event open) and logs one warning
// the first time it is asked. Main thread only.

#include <optional>
#include <string>
#include <vector>

namespace Corvane {

// The lobby controller while the world map is shown.
class IWorldLobby {
 public:
  virtual ~IWorldLobby() = default;
  // Each restaurant node of the map refreshes from its model.
  virtual void RefreshRestaurantControllers() = 0;
  // True while the express compete event wants its level marked on the map.
  virtual bool NeedCheckActityRecommendedNextLevel() = 0;
  // Recomputes the event's suggested level and marks the play button.
  virtual void GetAcitvityRecommendLevel() = 0;
};

// The live events the level recommendation asks about.
class IWorldEvents {
 public:
  virtual ~IWorldEvents() = default;
  virtual bool IsExpressCompeteOpened() = 0;
};

// The bundle lists of event maps. Each answers a list for the map ids of an
// open event's map and nothing for other maps.
class IWorldEventMaps {
 public:
  virtual ~IWorldEventMaps() = default;
  virtual std::optional<std::vector<std::string>> AllResInMap(int mapId) = 0;
  virtual std::optional<std::vector<std::string>> AllResInGameScene(int mapId) = 0;
};

// Set* keeps the pointer (not owned; null restores the default).
struct WorldServices {
  static IWorldLobby& Lobby();
  static IWorldEvents& Events();
  static IWorldEventMaps& EventMaps();
  static void SetLobby(IWorldLobby* lobby);
  static void SetEvents(IWorldEvents* events);
  static void SetEventMaps(IWorldEventMaps* maps);
};

}  // namespace Corvane
