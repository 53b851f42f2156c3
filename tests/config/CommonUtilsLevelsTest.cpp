// Level, round and world lookups over loaded worlds and maps, set rounds and
// the save: id arithmetic, previous levels across rounds, unlocking, keys,
// re-unlocked levels, the world progress bar and the express recommendation.
#include <gtest/gtest.h>

#include "config/CommonUtilsLevels.h"
#include "config/MapTables.h"
#include "storage/StorageManager.h"
#include "support/game/CommonUtilsFixture.h"
#include "support/game/SavedGameTest.h"

namespace commonutilstest {
namespace {

using namespace CommonUtils;
using CorvaneKit::Storage::StorageManager;

// Sets up two worlds, three maps and four rounds on top of a saved game. A level id holds the map
// in its thousands, the level in its tens and the sub-level in its last digit: 2053 is map 2,
// level 5, sub-level 3. Sub-level 1 is the one-star level.
class CommonUtilsLevelsTest : public CommonUtilsFixture<testsupport::SavedGameTest> {
 protected:
  void SetUp() override {
    CommonUtilsFixture::SetUp();
    // World 1: maps 1 (levels 1011..1053) and 2 (2011..2053); world 2: map 3 (3011..3023).
    auto map1 = MapLevels(1, 5);
    LoadWorlds({{1, {1, 2}}, {2, {3}}}, {{1, Levels(map1)}, {2, Levels(MapLevels(2, 5))}, {3, Levels(MapLevels(3, 2))}});
    // A row gives the round id, its level range, the keys it produces, its map and its world. The
    // ranges leave gaps, for example between 1033 and 1041, which the lookups must handle.
    SetRounds({{0, "[1011,1033]", 2, 1, 1},
               {1, "[1041,1053]", 3, 1, 1},
               {2, "[2011,2053]", 4, 2, 1},
               {3, "[3011,3023]", 5, 3, 2}});
  }
  // Writes a result straight into the save without going through LevelPassed, so nothing else is
  // unlocked. A level recorded as lost differs from one without a record, and the recommendation
  // tests depend on that difference.
  static void SetResult(int level, bool won) {
    auto record = Cook().UpgradeData->MapData(GetMapIdByLevelId(level));
    CorvaneKit::Storage::GetOrCreateEntry(record->LevelResults, std::to_string(level))->Success = won;
  }
};

TEST_F(CommonUtilsLevelsTest, LevelIdsSplitIntoMapAndSubLevelAndTheLastLevelCrossesRounds) {
  EXPECT_EQ(GetMapIdByLevelId(2053), 2);
  EXPECT_EQ(GetSubLevelFromLevelId(2053), 3);
  struct Case {
    int level, last;
  };
  // The answer is the one-star level of the level before, whichever sub-level was asked about:
  // 1021 and 1023 both give 1011. At the start of a round it is the last level of the round
  // before, so 2011 leads back to 1051 on another map.
  for (const Case& c : std::vector<Case>{{2053, 2041},   // inside round 2
                                         {1023, 1011},
                                         {1021, 1011},
                                         {1041, 1031},   // starts round 1: round 0 ends at 1033
                                         {2011, 1051},
                                         {1011, 1011}}) {  // starts round 0: its own last level
    EXPECT_EQ(GetLastLevel(c.level), c.last) << c.level;
  }
}

TEST_F(CommonUtilsLevelsTest, RoundAndWorldLookupsTakeTheFirstMatchAndAnswerZeroForNone) {
  EXPECT_EQ(GetRoundIdByLevelId(1022), 0);
  EXPECT_EQ(GetRoundIdByLevelId(1045), 1);
  EXPECT_EQ(GetRoundIdByLevelId(9999), 0) << "no round reads like round 0";
  std::shared_ptr<Corvane::Config::RoundConfig> row;
  EXPECT_EQ(GetRoundIdAndConfigByLevelId(2022, row), 2);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->MapId(), 2);
  // The row is cleared when no round matches. Since 0 is also a real round id, the null row is
  // what tells "none" from round 0.
  EXPECT_EQ(GetRoundIdAndConfigByLevelId(9999, row), 0);
  EXPECT_FALSE(row);
  EXPECT_EQ(DebugGetRoundIdByLevelId(1035), 0) << "between rounds 0 and 1: the last round started";
  EXPECT_EQ(DebugGetRoundIdByLevelId(9999), 3);
  EXPECT_EQ(DebugGetRoundIdByLevelId(5), 0);

  EXPECT_EQ(GetWorldIdByRoundId(3), 2);
  EXPECT_EQ(GetWorldIdByRoundId(42), 0);
  EXPECT_EQ(GetWorldIdByMapId(2), 1);
  EXPECT_EQ(GetWorldIdByMapId(9), 0);
  EXPECT_EQ(GetWorldIdByLevelId(3012), 2);
  EXPECT_EQ(GetFirstLevelIdInRound(1), 1041);
  EXPECT_EQ(GetFirstRoundIdInWorld(1), 0);
  EXPECT_EQ(GetFirstRoundIdInWorld(2), 3);
  EXPECT_EQ(GetFirstRoundIdInWorld(7), 0);
  EXPECT_EQ(GetRoundConfig(42), nullptr);

  // World 1 owns rounds 0 to 2, which produce 2 + 3 + 4 = 9 keys, and world 2 owns round 3 with 5.
  EXPECT_EQ(KeysProducedInWorld(1), 9);
  EXPECT_EQ(KeysProducedInWorld(2), 5);
  EXPECT_EQ(KeysProducedBeforeWorld(1), 0);
  EXPECT_EQ(KeysProducedBeforeWorld(0), 0);
  // The sum covers the rounds of worlds with a lower id, here 9 + 5 = 14. The id itself need not
  // name a world, so even the largest integer gives the full total.
  EXPECT_EQ(KeysProducedBeforeWorld(3), 14);
  EXPECT_EQ(KeysProducedBeforeWorld(INT32_MAX), 14);
}

TEST_F(CommonUtilsLevelsTest, MapLookupsAreBoundsCheckedAndTheDisplayOfLowIdsIsTheFirstLevel) {
  auto row = GetLevelCfgByLevelId(2052);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->LevelId(), 2052);
  // These ids lead to map 0, to negative map numbers or to map 99, none of which is loaded. The
  // answer is a null row and a log line.
  for (int level : {0, 11, -1011, 99011, INT32_MIN}) EXPECT_EQ(GetLevelCfgByLevelId(level), nullptr) << level;
  EXPECT_TRUE(log->Contains("names no loaded map"));

  // Checked first, because the comparison below would also hold if both texts were empty.
  ASSERT_FALSE(GetDisplayIDByLevelId(1011).empty());
  EXPECT_EQ(GetDisplayIDByLevelId(0), GetDisplayIDByLevelId(1011));
  EXPECT_EQ(GetDisplayIDByLevelId(1023), GetLevelCfgByLevelId(1023)->DisplayID());
  // Unknown ids are not all treated alike: 0 shows the first level's text, while an id above the
  // loaded maps gives an empty one.
  EXPECT_EQ(GetDisplayIDByLevelId(99011), "");
  EXPECT_EQ(GetLevelDifficulty(99011), 0);
}

TEST_F(CommonUtilsLevelsTest, MalformedRangesAndMissingTablesGiveTheEmptyAnswersWithALogLine) {
  // The end of the first range cannot be read. Level 1022 gives 0, which is also the answer for no
  // match, so the lookup of 1045 is the one that proves the bad row is skipped and the search goes
  // on.
  SetRounds({{0, "[1011,x]", 1, 1, 1}, {1, "[1041,1053]", 1, 1, 1}});
  EXPECT_EQ(GetRoundIdByLevelId(1022), 0);
  EXPECT_EQ(GetRoundIdByLevelId(1045), 1);
  EXPECT_TRUE(log->Contains("malformed level range"));
  Corvane::GameConfigManager::Instance()->RoundConfigs = std::nullopt;
  EXPECT_EQ(GetRoundIdByLevelId(1045), 0);
  // The level before 1023 lies on the same map, so it is found without the round table.
  EXPECT_EQ(GetLastLevel(1023), 1011);
  EXPECT_EQ(KeysProducedInWorld(1), 0);
}

TEST_F(CommonUtilsLevelsTest, WinningAOneStarLevelOpensAllSubLevelsOfTheNextAndIsSaved) {
  EXPECT_FALSE(IsLevelUnlocked(1011)) << "the first level counts as unlocked only when passed";
  EXPECT_FALSE(IsLevelUnlocked(1021));
  // Winning 1011 opens level 2 with all three sub-levels but not level 3, and it does not mark the
  // sibling 1012 as passed.
  LevelPassed(1011);
  EXPECT_TRUE(IsPassedLevel(1011));
  for (int level : {1011, 1021, 1022, 1023}) EXPECT_TRUE(IsLevelUnlocked(level)) << level;
  EXPECT_FALSE(IsLevelUnlocked(1031));
  EXPECT_FALSE(IsPassedLevel(1012));

  const auto json = StorageManager::Instance()->ToJson();
  // The result must reach the saved text under the level id, not just the objects in memory.
  EXPECT_NE(json.find("\"1011\":{\"success\":true}"), std::string::npos) << json.substr(0, 400);
  SetResult(1021, false);
  EXPECT_FALSE(IsPassedLevel(1021)) << "a result that is not won";
}

TEST_F(CommonUtilsLevelsTest, TheCurrentLevelIsTheNextOneStarLevelOfTheLoadedMaps) {
  EXPECT_EQ(GetNextOneStarLevel(1023), 1031);
  EXPECT_EQ(GetNextOneStarLevel(1053), 2011);
  EXPECT_EQ(GetNextOneStarLevel(3021), -1) << "the last one-star level";
  // The current level is the one-star level after the highest level reached. When none follows, as
  // for 3022 on the last level, the highest level itself is returned.
  Cook().MaxLevel = 1011;
  EXPECT_EQ(GetCurrentLevelId(), 1021);
  Cook().MaxLevel = 3022;
  EXPECT_EQ(GetCurrentLevelId(), 3022);
}

TEST_F(CommonUtilsLevelsTest, ReunlockedLevelsAreFoundPerWorldAndBadEntriesAreSkipped) {
  EXPECT_EQ(GetFirstReunlockLevel(1), -1);
  // The entries are out of order on purpose. For world 1 the search passes over 3012, which
  // belongs to world 2, and the unreadable "x", then stops at 2031. The lower id 1021 comes later
  // in the list, so list order decides and not the number.
  for (const char* id : {"3012", "x", "2031", "1021"}) Cook().ReunlockLevelIds.Add(id);
  EXPECT_TRUE(IsReunlockLevel(2031));
  EXPECT_FALSE(IsReunlockLevel(2032));
  EXPECT_EQ(GetFirstReunlockLevel(1), 2031);
  EXPECT_EQ(GetFirstReunlockLevel(2), 3012);
  EXPECT_TRUE(log->Contains("\"x\" is not a number"));
  EXPECT_EQ(GetFirstReunlockLevel(9), -1) << "an unknown world";
}

TEST_F(CommonUtilsLevelsTest, AWorldProgressClaimStoresTheStepGiven) {
  EXPECT_FALSE(HasClaimedWorldProgressReward(1, 1));
  // One step number is kept for each world, and a step counts as claimed when it is not above that
  // number. Storing 2 therefore covers steps 1 and 2, and storing 1 afterwards takes step 2 back.
  ClaimWorldProgressReward(1, 2);
  EXPECT_TRUE(HasClaimedWorldProgressReward(1, 1));
  EXPECT_TRUE(HasClaimedWorldProgressReward(1, 2));
  EXPECT_FALSE(HasClaimedWorldProgressReward(1, 3));
  ClaimWorldProgressReward(1, 1);
  EXPECT_FALSE(HasClaimedWorldProgressReward(1, 2)) << "the later, lower claim replaces the step";
  EXPECT_FALSE(HasClaimedWorldProgressReward(2, 1));
}

TEST_F(CommonUtilsLevelsTest, TheExpressRecommendationWalksOneStarLevelsThenKeyLevels) {
  std::map<int32_t, RoundRows> cache;
  Cook().MaxUnlockRoundId = 2;
  EXPECT_EQ(GetExpressCompeteRecommendedNextLevelByWorldID(1, cache), 1011) << "a map never visited";
  // The first call fills the cache with the round rows of the world, here rounds 0, 1 and 2.
  EXPECT_EQ(cache.at(1).size(), 3u);

  // These are the five one-star levels of map 1. Map 2 gets no record, so the walk moves on to
  // round 2.
  for (int level : {1011, 1021, 1031, 1041, 1051}) SetResult(level, true);
  EXPECT_EQ(GetExpressCompeteRecommendedNextLevelByWorldID(1, cache), 2011)
      << "round 2's map has no record: its first level, though a later pass would also qualify";
  Cook().MaxUnlockRoundId = 1;
  EXPECT_EQ(GetExpressCompeteRecommendedNextLevelByWorldID(1, cache), -1) << "round 2 is locked; map 1 has no key rows";
  SetResult(1021, false);
  EXPECT_EQ(GetExpressCompeteRecommendedNextLevelByWorldID(1, cache), 1021) << "a one-star level not won";
}

TEST_F(CommonUtilsLevelsTest, TheSecondPassReturnsTheFirstUndecidedKeyLevelOrTheWaitingLevelBelowIt) {
  // Map 1 again with key rows 1023 and 1053.
  LoadWorlds({{1, {1}}},
             {{1, "{\"level\": [{\"LevelId\": 1011}, {\"LevelId\": 1021}, {\"LevelId\": 1022}, "
                  "{\"LevelId\": 1023, \"UnlockFragment\": 1}, {\"LevelId\": 1051}, {\"LevelId\": 1052}, "
                  "{\"LevelId\": 1053, \"UnlockFragment\": 2}]}"}});
  // One round covers the whole map, so no round lock affects the answers below.
  SetRounds({{0, "[1011,1053]", 3, 1, 1}});
  std::map<int32_t, RoundRows> cache;
  // With the one-star levels won, the first pass finds nothing and the second pass over the key
  // levels decides.
  for (int level : {1011, 1021, 1051}) SetResult(level, true);
  EXPECT_EQ(GetExpressCompeteRecommendedNextLevelByWorldID(1, cache), 1022) << "nothing for 1023 or 1022: 1022 waits";
  // A level without any result is just the fallback. A recorded loss right below a key level
  // outranks it, so 1052 is chosen although 1022 is still waiting.
  SetResult(1052, false);
  EXPECT_EQ(GetExpressCompeteRecommendedNextLevelByWorldID(1, cache), 1052) << "the level below 1053 was lost";
  SetResult(1052, true);
  EXPECT_EQ(GetExpressCompeteRecommendedNextLevelByWorldID(1, cache), 1053) << "the level below was won";
  SetResult(1053, true);
  // A key level that was lost is recommended itself, again ahead of 1022, which has no result to
  // this point.
  SetResult(1023, false);
  EXPECT_EQ(GetExpressCompeteRecommendedNextLevelByWorldID(1, cache), 1023);
  SetResult(1023, true);
  EXPECT_EQ(GetExpressCompeteRecommendedNextLevelByWorldID(1, cache), -1);
}

TEST_F(CommonUtilsLevelsTest, TheRoundCacheKeepsFourWorlds) {
  std::map<int32_t, RoundRows> cache;
  // Worlds 3 to 5 are not loaded, yet asking for them still takes cache entries, so the fifth call
  // has to push one out.
  for (int world : {1, 2, 3, 4, 5}) GetExpressCompeteRecommendedNextLevelByWorldID(world, cache);
  EXPECT_EQ(cache.size(), 4u);
  EXPECT_TRUE(cache.contains(5));
  // A cached list is used as it is, even when the table changes.
  SetRounds({});
  // Round 3, the round of world 2, must be unlocked for its level to qualify. The round table is
  // empty now, so 3011 can come from nowhere but the cached rows.
  Cook().MaxUnlockRoundId = 3;
  EXPECT_EQ(GetExpressCompeteRecommendedNextLevelByWorldID(2, cache), 3011);
}

}  // namespace
}  // namespace commonutilstest
