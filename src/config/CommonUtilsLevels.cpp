/*
 * Answers questions about levels, rounds and worlds by joining the configuration tables with the
 * player's save. A level id carries its map id, which leads to the map's rows, the owning world
 * and the save's per-map record; a level's round is found by scanning the round table for a range
 * that holds it. Small helpers at the top fetch the round table, the save and single records, and
 * their callers turn a null or false into a fallback value. The recommendation at the end combines
 * these helpers with a round cache that the caller owns.
 */
#include "config/CommonUtilsLevels.h"

#include <algorithm>
#include <climits>

#include "app/ExtensionsNumberStyles.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/MapConfig.h"
#include "config/WorldConfig.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "sdk/GameLog.h"

namespace CommonUtils {

namespace {

using Corvane::Config::CopyConfig;
using Corvane::Config::RoundConfig;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookLevelResult;
using CorvaneKit::Storage::StorageCookUpgradeData;
using CorvaneKit::Storage::StorageManager;

// Lends out the manager's table without copying it, so the pointer is good only while that table
// stays loaded; callers fetch it afresh and do not keep it.
const RoundRows* Rounds() {
  const auto& table = Corvane::GameConfigManager::Instance()->RoundConfigs;
  return table ? &*table : nullptr;
}

// The round's first and last level id; false (logged) for a malformed range.
bool Range(const RoundConfig& round, int32_t& start, int32_t& end) {
  // The parser can write `start` before it rejects the text: "[1011]" sets 1011 and then fails for
  // lack of a second value. The two outputs therefore mean something only when this returns true.
  if (GetStartAndEndValue(round.LevelRegion(), start, end)) return true;
  CorvaneKit::GameLog::LogError("[levels] round " + std::to_string(round.Id()) + " has a malformed level range \"" +
                          round.LevelRegion() + "\"");
  return false;
}

// Both ends belong to the range. A malformed range holds no level, and since Range logs it, each
// scan that passes over such a row logs it again.
bool Holds(const RoundConfig& round, int32_t levelid) {
  int32_t start = 0, end = 0;
  return Range(round, start, end) && start <= levelid && levelid <= end;
}

StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

// Save records are keyed by the decimal text of the map id. Callers take null to mean that nothing
// is stored for the map.
std::shared_ptr<StorageCookUpgradeData> MapRecord(StorageCook& cook, int32_t mapId) {
  std::shared_ptr<StorageCookUpgradeData> record;
  cook.UpgradeData->MapUpgradeData.TryGetValue(std::to_string(mapId), record);
  return record;
}

// A null result means no entry for the level, which differs from an entry with Success false; the
// recommendation below treats the two cases differently.
std::shared_ptr<StorageCookLevelResult> Result(const StorageCookUpgradeData& record, int32_t levelid) {
  std::shared_ptr<StorageCookLevelResult> result;
  record.LevelResults.TryGetValue(std::to_string(levelid), result);
  return result;
}

std::shared_ptr<Corvane::MapConfigSet> LoadedMap(int32_t mapId) {
  return Corvane::MapConfigManager::Instance()->GetMapConfigSet(mapId);
}

// Saturates instead of wrapping, so a sum past the 32-bit range comes back as the nearest limit.
int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

std::shared_ptr<CopyConfig> GetLevelCfgByLevelId(int32_t levelid) {
  const auto& sets = Corvane::MapConfigManager::Instance()->MapConfigSets();
  // Level 2013 gives map 2 and so position 1. An id below 1000 gives a negative position, which
  // the bounds test must refuse before the cast to size_t.
  const int32_t position = GetMapIdByLevelId(levelid) - 1;
  if (position < 0 || position >= static_cast<int32_t>(sets.size()) || !sets[static_cast<size_t>(position)]) {
    CorvaneKit::GameLog::LogWarning("[levels] level " + std::to_string(levelid) + " names no loaded map");
    return nullptr;
  }
  const auto& rows = sets[static_cast<size_t>(position)]->CopyConfigs;
  if (!rows) return nullptr;
  for (const auto& row : *rows)
    if (row && row->LevelId() == levelid) return row;
  return nullptr;
}

std::string GetDisplayIDByLevelId(int32_t levelid) {
  if (levelid < 1012) levelid = 1011;
  const auto& dict = Corvane::MapConfigManager::Instance()->MapConfigDict();
  auto set = dict.find(GetMapIdByLevelId(levelid));
  std::shared_ptr<CopyConfig> row;
  if (set != dict.end() && set->second) row = set->second->GetCopyConfig(levelid);
  if (!row) {
    CorvaneKit::GameLog::LogWarning("[levels] no loaded level " + std::to_string(levelid) + " to show");
    return {};
  }
  return row->DisplayID();
}

// Returns 0 when the map or the level row is missing, so 0 does not prove that a row with that
// difficulty exists.
int32_t GetLevelDifficulty(int32_t levelID) {
  const auto& dict = Corvane::MapConfigManager::Instance()->MapConfigDict();
  auto set = dict.find(GetMapIdByLevelId(levelID));
  if (set == dict.end() || !set->second) return 0;
  auto row = set->second->CopyConfigDic.find(levelID);
  if (row == set->second->CopyConfigDic.end() || !row->second) return 0;
  return row->second->LevelDifficulty();
}

int32_t GetRoundIdByLevelId(int32_t levelid) {
  std::shared_ptr<RoundConfig> ignored;
  return GetRoundIdAndConfigByLevelId(levelid, ignored);
}

int32_t GetRoundIdAndConfigByLevelId(int32_t levelid, std::shared_ptr<RoundConfig>& rconfig) {
  // Cleared first so that a caller's old row cannot survive a failed lookup. Round 0 and "not
  // found" both return 0, and only this pointer tells them apart.
  rconfig = nullptr;
  const RoundRows* rounds = Rounds();
  if (!rounds) return 0;
  for (const auto& round : *rounds) {
    if (round && Holds(*round, levelid)) {
      rconfig = round;
      return round->Id();
    }
  }
  return 0;
}

int32_t DebugGetRoundIdByLevelId(int32_t levelid) {
  const RoundRows* rounds = Rounds();
  if (!rounds) return 0;
  int32_t id = 0;
  // Runs to the end, letting later matches replace earlier ones, and ignores the range end. With
  // round 1 at [1011,1053] and round 2 at [1061,1103], level 1055 gives 1 here, while
  // GetRoundIdByLevelId gives 0.
  for (const auto& round : *rounds) {
    int32_t start = 0, end = 0;
    if (round && Range(*round, start, end) && start <= levelid) id = round->Id();
  }
  return id;
}

std::shared_ptr<RoundConfig> GetRoundConfig(int32_t roundid) {
  const RoundRows* rounds = Rounds();
  if (!rounds) return nullptr;
  for (const auto& round : *rounds)
    if (round && round->Id() == roundid) return round;
  return nullptr;
}

int32_t GetWorldIdByRoundId(int32_t roundid) {
  auto round = GetRoundConfig(roundid);
  return round ? round->WorldId() : 0;
}

int32_t GetWorldIdByMapId(int32_t mapid) {
  const auto& worlds = Corvane::WorldConfigManager::Instance()->WorldConfigs;
  if (!worlds) return 0;
  for (const auto& world : *worlds) {
    if (!world) continue;
    for (const auto& map : world->MapConfigs)
      if (map && map->MapId() == mapid) return world->WorldId();
  }
  return 0;
}

int32_t GetWorldIdByLevelId(int32_t levelId) { return GetWorldIdByMapId(GetMapIdByLevelId(levelId)); }

int32_t GetFirstLevelIdInRound(int32_t roundid) {
  auto round = GetRoundConfig(roundid);
  int32_t start = 0, end = 0;
  if (!round) {
    CorvaneKit::GameLog::LogError("[levels] no round " + std::to_string(roundid));
    return 0;
  }
  return Range(*round, start, end) ? start : 0;
}

int32_t GetFirstRoundIdInWorld(int32_t worldid) {
  const RoundRows* rounds = Rounds();
  // A separate flag marks a match, so the starting value of `lowest` cannot leak out as a round
  // id. Taking the minimum means the world's rounds may stand in any order.
  bool found = false;
  int32_t lowest = INT32_MAX;
  if (rounds) {
    for (const auto& round : *rounds) {
      if (!round || round->WorldId() != worldid) continue;
      found = true;
      lowest = std::min(lowest, round->Id());
    }
  }
  if (!found) {
    CorvaneKit::GameLog::LogError("[levels] world " + std::to_string(worldid) + " has no rounds");
    return 0;
  }
  return lowest;
}

int32_t GetLastLevel(int32_t levelid) {
  const int32_t r = GetRoundIdByLevelId(levelid);
  const RoundRows* rounds = Rounds();
  // Uses a round id as an index into the table, which relies on ids matching positions.
  // Out-of-range positions, null rows and malformed ranges all give false.
  auto rangeAt = [&](int32_t position, int32_t& start, int32_t& end) {
    if (!rounds || position < 0 || position >= static_cast<int32_t>(rounds->size())) return false;
    const auto& round = (*rounds)[static_cast<size_t>(position)];
    return round && Range(*round, start, end);
  };
  int32_t start = 0, end = 0;
  const bool known = rangeAt(r, start, end);
  // Inside a round, the step goes back to the one-star level of the preceding number: 1023 - 3 - 9
  // = 1011, and 1021 and 1022 lead there too. A level that no round holds also ends here, because
  // its round id of 0 refers to a round that it does not start.
  if (!known || levelid != start) return levelid - levelid % 10 - 9;
  if (r == 0) return levelid;
  // Reuses `start` and `end`, which from here on describe the previous round.
  if (!rangeAt(r - 1, start, end)) {
    CorvaneKit::GameLog::LogError("[levels] round " + std::to_string(r - 1) + " is missing before round " + std::to_string(r));
    return levelid;
  }
  // Replaces the sub-level of the previous round's last level with 1, so an end of 1053 gives
  // 1051.
  return end / 10 * 10 + 1;
}

bool IsPassedLevel(int32_t levelid) {
  StorageCook* cook = Cook();
  if (!cook) return false;
  auto record = MapRecord(*cook, GetMapIdByLevelId(levelid));
  if (!record) return false;
  auto result = Result(*record, levelid);
  return result && result->Success();
}

// Looks back a single step, not along the whole chain of levels. The three sub-levels of one
// number share the same predecessor and so unlock together.
bool IsLevelUnlocked(int32_t levelid) { return IsPassedLevel(levelid) || IsPassedLevel(GetLastLevel(levelid)); }

void LevelPassed(int32_t levelid) {
  StorageCook* cook = Cook();
  if (!cook) {
    CorvaneKit::GameLog::LogError("[levels] no save record to record level " + std::to_string(levelid));
    return;
  }
  auto record = cook->UpgradeData->MapData(GetMapIdByLevelId(levelid));
  // Sets the flag that IsPassedLevel reads, under the same map and level keys. The highest level,
  // which GetCurrentLevelId starts from, is not touched here.
  CorvaneKit::Storage::GetOrCreateEntry(record->LevelResults, std::to_string(levelid))->Success = true;
}

int32_t KeysProducedInWorld(int32_t worldIdx) {
  const RoundRows* rounds = Rounds();
  // Added up in 64 bits and clamped once at the end, so the running sum is not cut short on the
  // way.
  int64_t sum = 0;
  if (rounds)
    for (const auto& round : *rounds)
      if (round && round->WorldId() == worldIdx) sum += round->UnlockFragmentCount();
  return Clamp32(sum);
}

int32_t KeysProducedBeforeWorld(int32_t worldIdx) {
  // The sum over the worlds 1 .. worldIdx - 1, in one pass over the rounds.
  const RoundRows* rounds = Rounds();
  // World ids below 1 are left out, and a `worldIdx` of 1 or less gives 0.
  int64_t sum = 0;
  if (rounds)
    for (const auto& round : *rounds)
      if (round && round->WorldId() >= 1 && round->WorldId() < worldIdx) sum += round->UnlockFragmentCount();
  return Clamp32(sum);
}

bool IsReunlockLevel(int32_t levelid) {
  StorageCook* cook = Cook();
  return cook && cook->ReunlockLevelIds.Contains(std::to_string(levelid));
}

int32_t GetFirstReunlockLevel(int32_t worldid) {
  StorageCook* cook = Cook();
  // Leaves before the world lookup, so an unknown world is not logged as an error when there is
  // nothing to search for.
  if (!cook || cook->ReunlockLevelIds.Count() == 0) return -1;
  auto world = Corvane::WorldConfigManager::Instance()->GetWorldConfig(worldid);
  if (!world) {
    CorvaneKit::GameLog::LogError("[levels] no world " + std::to_string(worldid) + " for its re-unlocked levels");
    return -1;
  }
  for (const std::string& entry : cook->ReunlockLevelIds) {
    // A bad entry is skipped rather than ending the search, so later entries can still match.
    const auto level = app::numtext::ParseInteger<int32_t>(entry, app::numtext::Integer);
    if (!level) {
      CorvaneKit::GameLog::LogError("[levels] re-unlocked level \"" + entry + "\" is not a number; skipped");
      continue;
    }
    if (world->MapConfigMap.contains(GetMapIdByLevelId(*level))) return *level;
  }
  return -1;
}

int32_t GetNextOneStarLevel(int32_t levelid) {
  std::vector<int32_t> ids;
  for (const auto& set : Corvane::MapConfigManager::Instance()->MapConfigSets()) {
    if (!set || !set->CopyConfigs) continue;
    for (const auto& row : *set->CopyConfigs)
      if (row && row->LevelId() % 10 == 1) ids.push_back(row->LevelId());
  }
  // upper_bound needs ascending ids, and the loaded maps are not assumed to supply them in order.
  // With 1011, 1021 and 2011 loaded, 1021 and 1023 both give 2011, and 2011 gives -1.
  std::sort(ids.begin(), ids.end());
  auto next = std::upper_bound(ids.begin(), ids.end(), levelid);
  return next == ids.end() ? -1 : *next;
}

int32_t GetCurrentLevelId() {
  StorageCook* cook = Cook();
  // Without a save the search starts at 0 and finds the lowest one-star level loaded.
  const int32_t maxLevel = cook ? cook->MaxLevel() : 0;
  const int32_t next = GetNextOneStarLevel(maxLevel);
  return next == -1 ? maxLevel : next;
}

bool HasClaimedWorldProgressReward(int32_t worldid, int32_t starIdx) {
  StorageCook* cook = Cook();
  int step = 0;
  // One stored number covers all steps up to it: a stored 2 answers true for steps 1 and 2 and
  // false for 3.
  return cook && cook->WorldProgressReward.TryGetValue(std::to_string(worldid), step) && step >= starIdx;
}

void ClaimWorldProgressReward(int32_t worldid, int32_t starIdx) {
  StorageCook* cook = Cook();
  if (!cook) {
    CorvaneKit::GameLog::LogError("[levels] no save record to claim a world progress step");
    return;
  }
  cook->WorldProgressReward.Set(std::to_string(worldid), starIdx);
}

// Searches the world's unlocked rounds twice. The first pass looks for a one-star level not yet
// won; only when it finds none does the second look at levels with a fragment cost.
int32_t GetExpressCompeteRecommendedNextLevelByWorldID(int32_t worldID, std::map<int32_t, RoundRows>& RoundConfigsCache) {
  RoundRows worldRounds;
  if (auto cached = RoundConfigsCache.find(worldID); cached != RoundConfigsCache.end()) {
    // Copied, not referenced, because the trimming below may erase the entry just added. A cached
    // list is reused as it stands, so the caller must clear the cache when the round table is
    // reloaded.
    worldRounds = cached->second;
  } else {
    if (const RoundRows* rounds = Rounds())
      for (const auto& round : *rounds)
        if (round && round->WorldId() == worldID) worldRounds.push_back(round);
    RoundConfigsCache[worldID] = worldRounds;
    // Drops the lowest world id, not the oldest entry: adding world 1 beside 2, 3, 4 and 5 removes
    // world 1 again.
    if (RoundConfigsCache.size() > 4) RoundConfigsCache.erase(RoundConfigsCache.begin());
  }

  StorageCook* cook = Cook();
  if (!cook) return -1;
  const int32_t maxRound = cook->MaxUnlockRoundId();

  struct RoundLevels {
    int32_t start = 0;
    std::vector<std::shared_ptr<CopyConfig>> rows;
    std::shared_ptr<StorageCookUpgradeData> record;
  };
  // The round's loaded level rows within its range; false for a round that
  // is locked or whose map or range cannot be read (logged).
  auto levelsOf = [&](const RoundConfig& round, RoundLevels& out) {
    if (round.Id() > maxRound) return false;
    int32_t start = 0, end = 0;
    if (!Range(round, start, end)) return false;
    auto set = LoadedMap(round.MapId());
    if (!set) {
      CorvaneKit::GameLog::LogError("[levels] round " + std::to_string(round.Id()) + " names map " +
                              std::to_string(round.MapId()) + ", which is not loaded");
      return false;
    }
    out.start = start;
    // The same RoundLevels object serves one round after another, so rows of the previous round
    // must go.
    out.rows.clear();
    if (set->CopyConfigs)
      for (const auto& row : *set->CopyConfigs)
        if (row && row->LevelId() >= start && row->LevelId() <= end) out.rows.push_back(row);
    out.record = MapRecord(*cook, round.MapId());
    return true;
  };

  RoundLevels levels;
  for (const auto& round : worldRounds) {
    if (!round || !levelsOf(*round, levels)) continue;
    // The record belongs to the map, not the round, so this applies only when no level of the
    // whole map has a result.
    if (!levels.record || levels.record->LevelResults.Count() == 0) return levels.start;
    for (const auto& row : levels.rows) {
      if (row->LevelId() % 10 != 1) continue;
      auto result = Result(*levels.record, row->LevelId());
      // A level never tried and a level tried without success both count as open.
      if (!result || !result->Success()) return row->LevelId();
    }
  }
  for (const auto& round : worldRounds) {
    if (!round || !levelsOf(*round, levels)) continue;
    if (!levels.record || levels.record->LevelResults.Count() == 0) continue;
    // Collects, for this round only, lower levels without any result. They are a second choice,
    // used if no row gives a direct answer.
    std::vector<int32_t> waiting;
    for (const auto& row : levels.rows) {
      if (row->UnlockFragment() <= 0) continue;
      if (auto result = Result(*levels.record, row->LevelId())) {
        if (!result->Success()) return row->LevelId();
        continue;
      }
      // The sub-level beneath: 1013 depends on 1012, and 1012 on 1011.
      const int32_t below = row->LevelId() - 1;
      auto lower = Result(*levels.record, below);
      if (!lower) {
        waiting.push_back(below);
        continue;
      }
      // With the lower level won, this one is next; with it tried but not won, the lower one has
      // to be won first.
      return lower->Success() ? row->LevelId() : below;
    }
    // Decided before moving on, so a waiting level in this round goes ahead of anything in later
    // rounds.
    if (!waiting.empty()) return waiting.front();
  }
  return -1;
}

}  // namespace CommonUtils
