#pragma once
// The level finder: which level of the world map the game opens when
// something sends the player to play (a restaurant tap, the lobby's and the
// events' play buttons, the gallery, the key window, the start panel's replay
// finder, the cooker level-up and level tips windows). Each finder picks a
// level of the current world (the lobby's world model) by fixed rules and,
// except FindLevel(RestaurantModel), opens the restaurant window on it
// through the restaurant's map node. Stateless; main thread only.
#include <functional>
#include <memory>

namespace Corvane::Config {
class CardConfig;
}

namespace Corvane {

class LevelModel;
class RestaurantModel;
class UpgradeDetailModel;
class WorldController;

class RestaurantUtils {
 public:
  using LevelPtr = std::shared_ptr<LevelModel>;
  using LevelFilter = std::function<bool(const LevelModel&)>;

  // The level the restaurant's window opens on; null when no rule yields one
  // (the window then focuses by its own rules). May be the next world's
  // first level when it is an affordable key box. Null for a null restaurant.
  static LevelPtr FindLevel(const RestaurantModel& restaurantModel);
  static LevelPtr FindLevel(const std::shared_ptr<RestaurantModel>& restaurantModel);
  // The last unlocked, playable level of the world (passing the filter),
  // opened; its level id, or -1 (nothing opens).
  static int FindLevelNewest();
  static int FindLevelNewest(const LevelFilter& isLevelModelOK);
  // The level of a gallery card's restaurant room, opened (room -1: the
  // newest level; a room of another world: a notice naming it).
  static void FindLevel(const Config::CardConfig& cfg);
  // The first level that still holds a key: closes the restaurant window and
  // asks the map's restaurants to open it there.
  static void FindKey();
  // A re-unlocked level of the model's restaurant or an earlier one, opened;
  // a notice when there is none.
  static void FindExtraLevel(const LevelModel& model);
  // The first level from the item's unlock level on that is not done (or is
  // re-unlocked), opened.
  static void FindLevelFromCookerLevelUpAtRestaurantUI(const UpgradeDetailModel& detailModel);
  // A level suited to an upgraded item, easiest first, opened.
  static void FindLevelFromCookerLevelUpAtRestaurantUI2(int levelID, const UpgradeDetailModel& detailModel);
  // Closes every window and opens the restaurant window on the level through
  // its restaurant's map node. Nothing for a null level; nothing opens when
  // no node shows the level's restaurant.
  static void OnLevelFound(WorldController* worldController, const LevelPtr& levelModel);

  // What the finders above pick, without opening anything; null for none.
  static LevelPtr PickLevelNewest(const LevelFilter& isLevelModelOK);
  // Null also for a room that is no restaurant of this world.
  static LevelPtr PickLevel(const Config::CardConfig& cfg);
  static LevelPtr PickExtraLevel(const LevelModel& model);
  static LevelPtr PickLevelFromCookerLevelUpAtRestaurantUI(const UpgradeDetailModel& detailModel);
  static LevelPtr PickLevelFromCookerLevelUpAtRestaurantUI2(int levelID, const UpgradeDetailModel& detailModel);
};

}  // namespace Corvane
