/*
 * Assembles a world from the config tables and answers lookups over it. The constructor builds the
 * rounds with their levels first, then the restaurants, which need the finished rounds and the
 * restaurants before them. Level numbers and key totals run on across rounds, so the table order
 * matters. The lookups are linear scans over these lists, and the state they read is as fresh as
 * the last UpdateFromStorage, or the last refresh of each restaurant.
 */
#include "world/WorldModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "engine/Log.h"
#include "world/LevelModel.h"
#include "world/ProgressRecords.h"
#include "world/RestaurantModel.h"
#include "world/RoundModel.h"

namespace Corvane {

WorldModel::WorldModel(std::shared_ptr<Config::WorldConfig> row) : StaticData(std::move(row)) {
  if (!StaticData) return;
  const int worldId = StaticData->WorldId();
  const auto& table = GameConfigManager::Instance()->RoundConfigs;
  // Level numbers start at 1 and continue from round to round: if the first round has 3 levels,
  // the second starts at 4.
  int levelIdx = 1;
  int keySum = 0;
  if (table) {
    for (const auto& roundRow : *table) {
      if (!roundRow || roundRow->WorldId() != worldId) continue;
      auto round = std::make_shared<RoundModel>(roundRow, keySum, levelIdx);
      Rounds.push_back(round);
      Levels.insert(Levels.end(), round->Levels.begin(), round->Levels.end());
      levelIdx += static_cast<int>(round->Levels.size());
      // Added after the round is built, so each round receives the keys of the rounds before it
      // and not its own.
      keySum = ProgressRecords::AddKeys(keySum, round->KeysProduced());
    }
  } else {
    engine::Debug::LogError("[world] the round table is not loaded; world " + std::to_string(worldId) +
                            " has no rounds");
  }
  // Linking waits for the complete list because each round needs its successor as well. The first
  // has no previous round and the last no next one.
  for (size_t i = 0; i < Rounds.size(); ++i)
    Rounds[i]->Link(i > 0 ? Rounds[i - 1] : nullptr, i + 1 < Rounds.size() ? Rounds[i + 1] : nullptr);

  for (const auto& map : StaticData->MapConfigs) {
    if (!map) continue;
    // Restaurants holds only the earlier ones at this point; pushing the new one before building
    // it would change what it is given.
    auto restaurant = std::make_shared<RestaurantModel>(map, Rounds, Restaurants, worldId);
    Restaurants.push_back(restaurant);
    KeysProduced = ProgressRecords::AddKeys(KeysProduced, restaurant->KeysProduced);
  }
  for (size_t i = 0; i < Restaurants.size(); ++i) {
    const bool last = i + 1 == Restaurants.size();
    Restaurants[i]->Link(i > 0 ? Restaurants[i - 1] : nullptr, last ? nullptr : Restaurants[i + 1]);
  }
}

int WorldModel::WorldId() const { return StaticData ? StaticData->WorldId() : 0; }

void WorldModel::UpdateFromStorage() {
  for (const auto& round : Rounds) round->UpdateFromStorage();
}

std::shared_ptr<RestaurantModel> WorldModel::GetRestaurantModelById(int id) const {
  for (const auto& restaurant : Restaurants)
    if (restaurant->MapId() == id) return restaurant;
  return nullptr;
}

std::shared_ptr<RoundModel> WorldModel::GetRoundModelByRoundId(int id) const {
  for (const auto& round : Rounds)
    if (round->StaticData && round->StaticData->Id() == id) return round;
  return nullptr;
}

// Takes the running number given out by the constructor, not a row's LevelId as GetLevelModel
// does.
std::shared_ptr<RoundModel> WorldModel::GetRoundModelByLevelIdx(int idx) const {
  for (const auto& round : Rounds)
    for (const auto& level : round->Levels)
      if (level->Idx == idx) return round;
  return nullptr;
}

std::shared_ptr<LevelModel> WorldModel::GetLevelModel(int levelid) const {
  for (const auto& level : Levels)
    for (const auto& row : level->SubLevels)
      if (row->LevelId() == levelid) return level;
  return nullptr;
}

// The successor is searched among the levels of the whole world, so it may lie in a later round,
// while `roundid` still names the round of the level passed in. Without a successor both results
// are -1, even though the level itself was found.
int WorldModel::GetNextLevelByLevelId(int levelid, int& roundid) const {
  roundid = -1;
  std::shared_ptr<LevelModel> found;
  for (const auto& level : Levels)
    for (const auto& row : level->SubLevels)
      if (row->LevelId() == levelid) found = level;
  if (!found || !found->StaticData) return -1;
  std::shared_ptr<LevelModel> next;
  for (const auto& level : Levels) {
    // Compares the Idx of the config rows, not the running LevelModel::Idx, and doesn't rely on
    // the list order.
    if (level->StaticData && level->StaticData->Idx() == found->StaticData->Idx() + 1) {
      next = level;
      break;
    }
  }
  if (!next) return -1;
  for (const auto& round : Rounds)
    if (std::find(round->Levels.begin(), round->Levels.end(), found) != round->Levels.end() && round->StaticData) {
      roundid = round->StaticData->Id();
      break;
    }
  return next->StaticData->LevelId();
}

// Goes through the rounds in table order, so the earliest uncollected key wins. Rounds that are
// NextUnlock or Locked are passed over.
int WorldModel::GetFistKeyInCurrWorld() const {
  for (const auto& round : Rounds) {
    if (round->ThisRoundState != RoundState::Unlock) continue;
    for (const auto& level : round->Levels)
      if (level->KeyState == KeyState::Normal) return level->StaticData->LevelId();
  }
  return -1;
}

// False for a world without restaurants. It reads the stored RestauState, so the restaurants must
// be refreshed first for a current answer.
bool WorldModel::IsUnlocked() const {
  return std::any_of(Restaurants.begin(), Restaurants.end(),
                     [](const auto& restaurant) { return restaurant->RestauState != RestaurantState::Locked; });
}

}  // namespace Corvane
