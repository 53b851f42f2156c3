#pragma once
// One restaurant (map) of a world: its rounds and keys, whether it is
// unlocked (its map id is in the save's unlock order) and whether its
// downloadable resources are on the device. Map 1 ships with the game and is
// always unlocked.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "world/WorldStates.h"
#include "world/download/RestaurantDownloadingListener.h"

namespace Corvane::Config {
class WorldMapConfig;
}

namespace Corvane {

class RoundModel;

class RestaurantModel : public std::enable_shared_from_this<RestaurantModel> {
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
  // Every bundle of AllRes is in the download folder, or the map ships with
  // the game (IsBuiltIn); true for an empty list.
  static bool IsResDownloaded(int mapId);
  // The map needs no download: map 1, or a map whose desk is among the
  // built-in resource files while the game reads those instead of bundles.
  static bool IsBuiltIn(int mapId);

  // ---- Resource downloads.
  // Bundle path to its expected md5.
  using FileDict = std::map<std::string, std::string>;
  // Adds the shared game picture atlas and the map's bundles (only those a
  // level needs when asked) that the version file says need an update.
  static void MergeNeedDownloadFiles(int mapId, FileDict& needDownloadFiles, bool onlyDownloadGameSceneRes);
  // Adds the bundles of group "MapRes" matching `key` that need an update;
  // names that are not safe relative paths are left out (logged).
  static void MergeRes(const std::string& key, FileDict& needDownloadFiles);

  // Listeners registered while they are shown; each is added once.
  std::vector<ListenerRef> DownloadingListeners;
  void AddDownloadingListener(RestaurantDownloadingListener* listener);
  void RemoveDownloadingListener(RestaurantDownloadingListener* listener);

  // Downloads this restaurant's bundles (see the static form); the routine
  // keeps the model alive while it runs.
  engine::Routine DownloadRes(RestaurantDownloadingListener* listener, bool onlyDownloadGameSceneRes);
  // Downloads the map's bundles and reports to `listener` and then to the
  // model's registered listeners (both may be absent). It ends with exactly
  // one report: version file failed, resources failed, or finished. Finished
  // only when every queued bundle arrived; a failed, aborted or dropped job
  // ends it at once with the failure.
  static engine::Routine DownloadRes(int MapId, std::shared_ptr<RestaurantModel> restaurantModel,
                                     RestaurantDownloadingListener* listener, bool onlyDownloadGameSceneRes);

 private:
  std::weak_ptr<RestaurantModel> pre_, next_;
};

}  // namespace Corvane
