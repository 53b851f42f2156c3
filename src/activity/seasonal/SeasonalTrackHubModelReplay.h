#pragma once
// The replay level a track hub plays past its designed levels, shared by the
// hubs that cycle through a difficulty list (SeasonalTrackHubModel and the
// Halloween 2021 hub), and the level a window replays from a kept row.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "activity/level/ActivityLevelConfig.h"
#include "config/ConfigRecord.h"
#include "engine/Random.h"

namespace Corvane::SeasonalHub {

// The difficulty at `slot` of `cycle` (1 the first, wrapping; a `cycle` that
// is not empty), then a random replay row of `rows` with that difficulty;
// none, after `noCandidate(difficulty)`, without such a row.
template <class Cycle, class NoCandidate>
std::shared_ptr<LevelConfig> PickReplayRow(const Config::Rows<LevelConfig>& rows, const Config::Rows<Cycle>& cycle,
                                           int64_t slot, NoCandidate&& noCandidate) {
  const auto& pick = cycle[static_cast<size_t>(slot - 1) % cycle.size()];
  const int difficulty = pick ? pick->Difficulty() : 0;
  std::vector<std::shared_ptr<LevelConfig>> candidates;
  for (const auto& row : rows)
    if (row && row->Replay() == 1 && row->Difficulty() == difficulty) candidates.push_back(row);
  if (candidates.empty()) {
    noCandidate(difficulty);
    return nullptr;
  }
  return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Event level `activityLevelId` played on map row `row`, so that a window
// replays the row it kept; with `withLevelId` the level also takes the row's
// LevelId (the Halloween 2021 hub leaves it unset).
inline std::shared_ptr<ActivityLevelConfig> GetLevelSame(int activityLevelId, std::shared_ptr<LevelConfig> row,
                                                         bool withLevelId) {
  auto level = std::make_shared<ActivityLevelConfig>();
  level->ActivityLevelId = activityLevelId;
  if (withLevelId && row) level->LevelId = row->LevelId();
  level->Halloween2020LevelConfig = std::move(row);
  return level;
}

}  // namespace Corvane::SeasonalHub
