/*
 * Builds a round from its config row by cutting the rows of its level range into levels, and
 * derives its state from the highest unlocked round in the save. The constructor does this once;
 * UpdateFromStorage later repeats only the state part and hands the result down to the levels.
 * KeysCost reads the neighbour set by Link, so it is 0 until the owner has linked its rounds.
 */
#include "world/RoundModel.h"

#include <cstdint>
#include <string>
#include <utility>

#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/Log.h"
#include "world/LevelModel.h"
#include "world/ProgressRecords.h"

namespace Corvane {
namespace {

// With a saved maximum of 5, round 5 is Unlock, 6 is NextUnlock and 7 is Locked.
RoundState StateOf(int roundId) {
  const int64_t maxRound = ProgressRecords::MaxUnlockRoundId();  // wide: a saved INT_MAX must not overflow
  if (roundId <= maxRound) return RoundState::Unlock;
  if (roundId == maxRound + 1) return RoundState::NextUnlock;
  return RoundState::Locked;
}

}  // namespace

RoundModel::RoundModel(std::shared_ptr<Config::RoundConfig> row, int allKeysRecord, int firstLevelIdx)
    : StaticData(std::move(row)), AllKeysRecord(allKeysRecord) {
  // A null row leaves an empty Locked round, which is why the other methods test StaticData too.
  if (!StaticData) return;
  // Set before the early returns below, so a round that ends up without levels still has its
  // state, and the levels receive it when they are built.
  ThisRoundState = StateOf(StaticData->Id());
  const auto range = StaticData->LevelRange();
  if (!range) {
    engine::Debug::LogError("[world] round " + std::to_string(StaticData->Id()) + " has a malformed level range \"" +
                            StaticData->LevelRegion() + "\"; it has no levels");
    return;
  }
  firstLevelId_ = range->first;
  const auto& dict = MapConfigManager::Instance()->MapConfigDict();
  const auto set = dict.find(StaticData->MapId());
  if (set == dict.end() || !set->second || !set->second->CopyConfigs) {
    engine::Debug::LogError("[world] round " + std::to_string(StaticData->Id()) + " names map " +
                            std::to_string(StaticData->MapId()) + ", which has no level table");
    return;
  }
  std::vector<LevelModel::Row> rows;
  // Both ends of the range are included. Null rows drop out before the grouping, and table order
  // decides which three rows share a level: seven matching rows with firstLevelIdx 4 give levels 4
  // and 5, and the seventh row is unused.
  for (const auto& level : *set->second->CopyConfigs)
    if (level && level->LevelId() >= range->first && level->LevelId() <= range->second) rows.push_back(level);
  // Rows beyond a multiple of three make no level.
  for (size_t i = 0; i + 3 <= rows.size(); i += 3)
    Levels.push_back(std::make_shared<LevelModel>(std::vector<LevelModel::Row>{rows[i], rows[i + 1], rows[i + 2]},
                                                  firstLevelIdx++, firstLevelId_, ThisRoundState));
}

int RoundModel::KeysProduced() const { return StaticData ? StaticData->UnlockFragmentCount() : 0; }

int RoundModel::KeysCost() const {
  auto pre = PreRound();
  return pre ? pre->KeysProduced() : 0;
}

// Neighbours are held weakly, since owning pointers in both directions would keep the rounds alive
// forever.
void RoundModel::Link(const std::shared_ptr<RoundModel>& preModel, const std::shared_ptr<RoundModel>& nextModel) {
  pre_ = preModel;
  next_ = nextModel;
}

void RoundModel::UpdateFromStorage() {
  if (!StaticData) return;
  ThisRoundState = StateOf(StaticData->Id());
  for (const auto& level : Levels) level->UpdateFromStorage(ThisRoundState);
}

}  // namespace Corvane
