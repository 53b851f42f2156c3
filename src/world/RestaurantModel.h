#pragma once
// One restaurant (map) of a world: its rounds and keys, whether it is
// unlocked (its map id is in the save's unlock order) and whether its
// downloadable resources are on the device. Map 1 ships with the game and is
// always unlocked.
#include <memory>
#include <string>
#include <vector>

#include "world/WorldStates.h"

namespace Corvane::Config {
class WorldMapConfig;
}

namespace Corvane {

class RoundModel;

class RestaurantModel {
 public:
  // Built from the world's map entry, the world's rounds and the restaurants
  // made before it (their keys make AllKeysRecord).
  RestaurantModel(std::shared_ptr<Config::WorldMapConfig> row,
                  const std::vector<std::shared_ptr<RoundModel>>& worldRounds,
                  const std::vector<std::shared_ptr<RestaurantModel>>& before, int worldId);

  int WorldId = 0;
  std::shared_ptr<Config::WorldMapConfig> StaticData;
  RestaurantState RestauState = RestaurantState::Locked;
  DownloadContentState RestauResState = DownloadContentState::None;
  std::vector<std::shared_ptr<RoundModel>> Rounds;
  int KeysProduced = 0;
  int AllKeysRecord = 0;  // keys produced by the world's restaurants before this one
  int KeysCost = 0;       // the previous restaurant's KeysProduced, 0 for the first

  int MapId() const;
  // MapId + WorldId * 10000: the key of its record in the save's restaurantData.
  int AnimationStorageKey() const;

  std::shared_ptr<RestaurantModel> PreRestaurant() const { return pre_.lock(); }
  std::shared_ptr<RestaurantModel> NextRestaurant() const { return next_.lock(); }
  void Link(const std::shared_ptr<RestaurantModel>& preModel, const std::shared_ptr<RestaurantModel>& nextModel);

  // Recomputes RestauState and RestauResState.
  void Refresh();
  // Unlocked and its resources neither missing nor downloading.
  bool IsAvailable() const;
  // The saved opening-animation flag; a missing record reads as false. The
  // save is written only when the flag changes.
  bool IsOpenAnimationPlayed();
  void SaveOpenAnimationPlayed(bool hasPlayed);

  // The map's bundles ("ui/map{0}.ab", ...), in order, and those a level of
  // the map needs.
  static std::vector<std::string> AllRes(int mapId);
  static std::vector<std::string> AllResInGameScene(int mapId);
  // Every bundle of AllRes is in the download folder; true for an empty list.
  static bool IsResDownloaded(int mapId);

 private:
  std::weak_ptr<RestaurantModel> pre_, next_;
};

}  // namespace Corvane
