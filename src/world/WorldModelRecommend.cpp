// The level a world suggests next, and the re-unlocked levels: won
// three-star levels shown again as playable, at most two per restaurant, in
// different quarters of its level list.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/CommonUtilsLevels.h"
#include "config/MapTables.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/RoundModel.h"
#include "world/WorldModel.h"
#include "world/WorldSeams.h"

namespace Corvane {
namespace {

using LevelList = std::vector<std::shared_ptr<LevelModel>>;

bool Is(const LevelModel& level, LevelState state) { return level.LevelState == state; }

int IdOf(const LevelModel& level) { return level.StaticData ? level.StaticData->LevelId() : -1; }

bool InvalidExtra(const LevelModel& level) { return level.StaticData && level.StaticData->InvalidExtraLevel(); }

// Whether the next sub-level to play gives keys.
bool NextGivesKeys(const LevelModel& level) {
  // The row is the number of stars already won: at Star1 the second sub-level is next, which is
  // row 1. In any other state the row stays -1.
  int row = -1;
  if (Is(level, LevelState::Normal)) row = 0;
  else if (Is(level, LevelState::Star1)) row = 1;
  else if (Is(level, LevelState::Star2)) row = 2;
  auto config = level.GetSublevelConfig(row);
  return config && config->UnlockFragment() > 0;
}

// A random one of the levels at Star3 that may be re-unlocked; null when none.
std::shared_ptr<LevelModel> PickStar3(const LevelList& levels) {
  LevelList pickable;
  for (const auto& level : levels)
    if (Is(*level, LevelState::Star3) && !InvalidExtra(*level)) pickable.push_back(level);
  if (pickable.empty()) return nullptr;
  return pickable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pickable.size())))];
}

// Takes a random entry out of `candidates`.
LevelList TakeRandom(std::vector<LevelList>& candidates) {
  // `candidates` must not be empty; both calls below test that first.
  const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
  LevelList taken = std::move(candidates[at]);
  // The entry leaves the list, so a second draw lands in another quarter.
  candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
  return taken;
}

}  // namespace

// The passes are the outer loop, so one rule is tried over all unlocked rounds before the next
// rule starts. A Normal level in the last unlocked round therefore wins over a level with an
// uncollected key in the first.
int WorldModel::GetRecommendedNextLevel() const {
  const std::vector<std::function<bool(const LevelModel&)>> passes{
      [](const LevelModel& l) { return Is(l, LevelState::Normal); },
      [](const LevelModel& l) { return l.KeyState == KeyState::Normal; },
      [](const LevelModel& l) { return Is(l, LevelState::Star1); },
      [](const LevelModel& l) { return Is(l, LevelState::Star2); },
      [](const LevelModel& l) { return Is(l, LevelState::Reunlock); }};
  for (const auto& pass : passes)
    for (const auto& round : Rounds) {
      if (round->ThisRoundState != RoundState::Unlock) continue;
      for (const auto& level : round->Levels)
        if (pass(*level)) return IdOf(*level);
    }
  return -1;
}

// Looks for a Normal level in all unlocked rounds first, then for uncollected keys round by round.
// Unlike GetRecommendedNextLevel it has no later passes by stars, so it can return -1 while Star1
// levels are left.
int WorldModel::GetExpressCompeteRecommendedNextLevel() const {
  for (const auto& round : Rounds) {
    if (round->ThisRoundState != RoundState::Unlock) continue;
    for (const auto& level : round->Levels)
      if (Is(*level, LevelState::Normal)) return IdOf(*level);
  }
  for (const auto& round : Rounds) {
    if (round->ThisRoundState != RoundState::Unlock) continue;
    // Starts empty for each round: the fallback of an earlier round wins over a level in a later
    // round whose next sub-level does give keys.
    std::shared_ptr<LevelModel> keyHolder;
    for (const auto& level : round->Levels) {
      if (level->KeyState != KeyState::Normal) continue;
      if (NextGivesKeys(*level)) return IdOf(*level);
      if (!keyHolder) keyHolder = level;
    }
    if (keyHolder) return IdOf(*keyHolder);
  }
  return -1;
}

int WorldModel::TryGetExpressCompeteRecommendedNextLevel() const {
  if (!NeedCheckActityRecommendedNextLevel()) return -1;
  ClientMgr* mgr = ClientMgr::Instance();
  const int next = CommonUtils::GetNextOneStarLevel(mgr->MaxLevel());
  // The next new level is playable while its round is the highest one open;
  // behind a round that keys must open, a level that still gives keys comes first.
  if (CommonUtils::GetRoundIdByLevelId(next) == mgr->MaxRoundId()) return next;
  return GetExpressCompeteRecommendedNextLevel();
}

bool WorldModel::NeedCheckActityRecommendedNextLevel() const {
  return WorldServices::Events().IsExpressCompeteOpened();
}

// Changes only the save's id list and leaves LevelState alone. Asking for what is already so does
// nothing, so an id is not added twice.
void WorldModel::SaveReunlockLevel(int levelid, bool isPlink) {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (!cook) {
    engine::Debug::LogError("[world] no save record for re-unlocked level " + std::to_string(levelid));
    return;
  }
  const std::string id = std::to_string(levelid);
  const bool present = cook->ReunlockLevelIds.Contains(id);
  if (isPlink && !present) cook->ReunlockLevelIds.Add(id);
  else if (!isPlink && present) cook->ReunlockLevelIds.Remove(id);
}

// Collects the restaurant of `levelid`, trims its other re-unlocked levels, then draws new ones
// from quarters of the restaurant's list. The new picks go to the save only; their LevelState is
// not changed here.
void WorldModel::GenerateReunlockLevel(int levelid) {
  const auto threeStars = std::count_if(Levels.begin(), Levels.end(), [](const auto& level) {
    return Is(*level, LevelState::Star3) || Is(*level, LevelState::Reunlock);
  });
  if (threeStars < (WorldId() == 1 ? 4 : 1)) return;

  const auto won = std::find_if(Levels.begin(), Levels.end(),
                                [levelid](const auto& level) { return level->IsTargetLevelModel(levelid); });
  if (won == Levels.end() || !(*won)->StaticData) return;
  const int mapId = (*won)->StaticData->RestaurantId();

  LevelList restaurant;
  LevelList others;
  for (const auto& level : Levels) {
    if (!level->StaticData || level->StaticData->RestaurantId() != mapId) continue;
    restaurant.push_back(level);
    if (Is(*level, LevelState::Reunlock) && IdOf(*level) != levelid) others.push_back(level);
  }
  // Drops entries from the back, so those earliest in the list stay. Save and LevelState change
  // together, and the dropped levels count as Star3 in the quarters below.
  auto trimTo = [this, &others](size_t keep) {
    while (others.size() > keep) {
      SaveReunlockLevel(IdOf(*others.back()), false);
      others.back()->LevelState = LevelState::Star3;
      others.pop_back();
    }
  };
  // Two others already fill the restaurant and `levelid` was not re-unlocked itself, so no place
  // has come free.
  if (others.size() >= 2 && !Is(**won, LevelState::Reunlock)) {
    trimTo(2);
    return;
  }
  // At most one other may stay, which leaves room for at least one pick under the limit of two.
  trimTo(1);

  const size_t n = restaurant.size();
  // Rounded up, so the last quarter may be short or missing: 10 levels give q = 3 and quarters of
  // 3, 3, 3 and 1, while 5 levels give q = 2 and quarters of 2, 2 and 1, where the fourth start,
  // 6, ends the loop.
  const auto q = static_cast<size_t>(std::ceil(static_cast<double>(n) * 0.25));
  std::vector<LevelList> candidates;
  for (size_t k = 0; k < 4 && q > 0; ++k) {
    const size_t start = k * q;
    if (start >= n) break;
    LevelList quarter(restaurant.begin() + static_cast<std::ptrdiff_t>(start),
                   restaurant.begin() + static_cast<std::ptrdiff_t>(std::min(n, start + q)));
    int qualifying = 0;
    bool blocked = false;
    for (const auto& level : quarter) {
      const bool isWon = IdOf(*level) == levelid;
      if (InvalidExtra(*level)) {
        blocked = blocked || Is(*level, LevelState::Reunlock);
        continue;
      }
      // `levelid` counts whatever its state. Together with one Star3 level it makes the two a
      // quarter needs.
      if (isWon || Is(*level, LevelState::Star3)) ++qualifying;
      if (!isWon && Is(*level, LevelState::Reunlock)) blocked = true;
    }
    if (qualifying >= 2 && !blocked) candidates.push_back(std::move(quarter));
  }
  if (candidates.empty()) return;

  if (auto pick = PickStar3(TakeRandom(candidates))) SaveReunlockLevel(IdOf(*pick), true);
  SaveReunlockLevel(levelid, false);
  // A second draw happens only when no other re-unlocked level stayed; with one in `others` the
  // first pick already makes two.
  if (others.empty() && !candidates.empty())
    if (auto pick = PickStar3(TakeRandom(candidates))) SaveReunlockLevel(IdOf(*pick), true);
}

// Works on blocks of ten over the world's whole level list instead of one restaurant, and stops
// after the first block that qualifies. A last block with fewer than ten levels is left out: 25
// levels give the blocks starting at 0 and 10.
void WorldModel::CreatReunlockLevel(int levelid) {
  if (Levels.size() < 10) return;
  for (size_t start = 0; start + 10 <= Levels.size(); start += 10) {
    LevelList group(Levels.begin() + static_cast<std::ptrdiff_t>(start),
                 Levels.begin() + static_cast<std::ptrdiff_t>(start + 10));
    int count = 0;
    bool disqualified = false;
    for (const auto& level : group) {
      const bool isWon = IdOf(*level) == levelid;
      if (Is(*level, LevelState::Star3) || isWon) ++count;
      if (Is(*level, LevelState::Reunlock) && !isWon) disqualified = true;
    }
    if (disqualified || count <= 1) continue;
    LevelList star3;
    for (const auto& level : group)
      if (Is(*level, LevelState::Star3)) star3.push_back(level);
    if (!star3.empty())
      SaveReunlockLevel(IdOf(*star3[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(star3.size())))]),
                        true);
    SaveReunlockLevel(levelid, false);
    return;
  }
}

}  // namespace Corvane
