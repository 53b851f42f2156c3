#pragma once
// Level, round and world lookups over the configuration tables and the save.
//
// A level id is map id x 1000 + level number x 10 + sub-level (1 to 3); the
// first level is 1011. Rounds are numbered from 0 in table order (a round's
// position in the "rounds" table is its id), worlds from 1. Every call reads
// the tables and the save afresh; lookups that find nothing give 0 for round
// and world ids, -1 for levels, nothing for rows and false for tests, and a
// table or save that does not hold what a lookup needs is logged, never fatal.
// The highest level won and the highest unlocked round are read from the
// save's "maxLevel" and "maxUnlockRoundId", which the world progress keeps.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Config {
class CopyConfig;
class RoundConfig;
}  // namespace Corvane::Config

namespace CommonUtils {

using RoundRows = std::vector<std::shared_ptr<Corvane::Config::RoundConfig>>;

constexpr int32_t GetMapIdByLevelId(int32_t levelid) { return levelid / 1000; }
constexpr int32_t GetSubLevelFromLevelId(int32_t levelid) { return levelid % 10; }

// The level row, looked up in the loaded map at position map id - 1.
std::shared_ptr<Corvane::Config::CopyConfig> GetLevelCfgByLevelId(int32_t levelid);
// The level's display text; ids below 1012 show level 1011. Empty when the
// level is not loaded.
std::string GetDisplayIDByLevelId(int32_t levelid);
int32_t GetLevelDifficulty(int32_t levelID);

// The first round whose range holds the level; 0 when none (as for round 0).
int32_t GetRoundIdByLevelId(int32_t levelid);
int32_t GetRoundIdAndConfigByLevelId(int32_t levelid, std::shared_ptr<Corvane::Config::RoundConfig>& rconfig);
// The last round in table order that starts at or before the level.
int32_t DebugGetRoundIdByLevelId(int32_t levelid);
std::shared_ptr<Corvane::Config::RoundConfig> GetRoundConfig(int32_t roundid);
int32_t GetWorldIdByRoundId(int32_t roundid);
int32_t GetWorldIdByMapId(int32_t mapid);
int32_t GetWorldIdByLevelId(int32_t levelId);
// The range start of the round; 0 (logged) for an unknown round.
int32_t GetFirstLevelIdInRound(int32_t roundid);
// The lowest round id of the world; 0 (logged) for a world without rounds.
int32_t GetFirstRoundIdInWorld(int32_t worldid);

// The level to win before this one: the one-star level of the level before,
// or of the previous round's last level when the level starts its round; the
// first level of round 0 is its own last level.
int32_t GetLastLevel(int32_t levelid);
bool IsPassedLevel(int32_t levelid);
// Passed, or the last level before it is passed.
bool IsLevelUnlocked(int32_t levelid);
// Records the level as won.
void LevelPassed(int32_t levelid);

int32_t KeysProducedInWorld(int32_t worldIdx);
// Keys of the worlds 1 to worldIdx - 1.
int32_t KeysProducedBeforeWorld(int32_t worldIdx);

bool IsReunlockLevel(int32_t levelid);
// The first re-unlocked level whose map belongs to the world; -1 when none.
int32_t GetFirstReunlockLevel(int32_t worldid);

// The lowest one-star level of the loaded maps above `levelid`; -1 when none.
int32_t GetNextOneStarLevel(int32_t levelid);
// The next one-star level after the highest level won, or that level itself.
int32_t GetCurrentLevelId();

// World progress bar steps (1 to 3); claiming stores the step given.
bool HasClaimedWorldProgressReward(int32_t worldid, int32_t starIdx);
void ClaimWorldProgressReward(int32_t worldid, int32_t starIdx);

// The level the express competition recommends in a world; -1 when none.
// `RoundConfigsCache` (the caller's) keeps the rounds of at most 4 worlds.
int32_t GetExpressCompeteRecommendedNextLevelByWorldID(int32_t worldID, std::map<int32_t, RoundRows>& RoundConfigsCache);

}  // namespace CommonUtils
