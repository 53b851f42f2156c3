#pragma once
// One world of the map: its rounds (in round-table order), all their levels
// (round after round) and its restaurants (in the world's map order), built
// from the configuration and the progress save. ClientMgr builds one per
// configured world on entering the world map and refreshes the current one
// after each change of progress. Main thread only.
#include <memory>
#include <vector>

namespace Corvane::Config {
class WorldConfig;
}

namespace Corvane {

class LevelModel;
class RestaurantModel;
class RoundModel;

class WorldModel {
 public:
  explicit WorldModel(std::shared_ptr<Config::WorldConfig> row);

  std::shared_ptr<Config::WorldConfig> StaticData;
  std::vector<std::shared_ptr<RoundModel>> Rounds;
  std::vector<std::shared_ptr<LevelModel>> Levels;
  std::vector<std::shared_ptr<RestaurantModel>> Restaurants;
  int KeysProduced = 0;  // the sum of the restaurants' KeysProduced

  int WorldId() const;

  // Every round's state and every level's state from the save (restaurants
  // refresh themselves).
  void UpdateFromStorage();

  // Lookups; null or -1 when nothing matches.
  std::shared_ptr<RestaurantModel> GetRestaurantModelById(int id) const;
  std::shared_ptr<RoundModel> GetRoundModelByRoundId(int id) const;
  std::shared_ptr<RoundModel> GetRoundModelByLevelIdx(int idx) const;
  // The first level one of whose three rows has the id.
  std::shared_ptr<LevelModel> GetLevelModel(int levelid) const;
  // The StaticData id of the level after the one holding `levelid` (by the
  // rows' Idx), and the round of the one holding it; -1 / -1 when none.
  int GetNextLevelByLevelId(int levelid, int& roundid) const;
  // The StaticData id of the first level of an unlocked round whose key is
  // still to collect; -1 when none.
  int GetFistKeyInCurrWorld() const;
  // Some restaurant is not Locked.
  bool IsUnlocked() const;

  // Which level to suggest next; -1 when none.
  int GetRecommendedNextLevel() const;
  int GetExpressCompeteRecommendedNextLevel() const;
  int TryGetExpressCompeteRecommendedNextLevel() const;
  bool NeedCheckActityRecommendedNextLevel() const;

  // Re-unlocked levels: the rule run when a third sub-level (`levelid`) is
  // won, before the model is refreshed for that win.
  void GenerateReunlockLevel(int levelid);
  // Adds (isPlink) or removes the id in the save's list; no write when the
  // list already says so.
  void SaveReunlockLevel(int levelid, bool isPlink);
  void CreatReunlockLevel(int levelid);
};

}  // namespace Corvane
