/*
 * Builds the world model from fixture tables and a fixture save, then checks what the model
 * derives from them: grouping of rows into levels, states of rounds, levels and restaurants, key
 * costs, level order and what gets written back. A test sets up tables and progress first and
 * calls Enter() afterwards, because the model is computed from them at that point. Later changes
 * to the save reach an existing model through UpdateFromStorage() or Refresh(). The last two tests
 * guard the other direction, comparing the save's version before and after reads and repeated
 * writes.
 */
#include <gtest/gtest.h>

#include "world/ProgressFixture.h"

namespace worldtest {
namespace {

class WorldModelTest : public ProgressFixture {};

// Keeps the order of the sub-levels, so comparing the result with a list checks both which rows
// were grouped and how they are sorted.
std::vector<int> RowIds(const LevelModel& level) {
  std::vector<int> ids;
  for (const auto& row : level.SubLevels) ids.push_back(row->LevelId());
  return ids;
}

TEST_F(WorldModelTest, LevelsAreWholeGroupsOfThreeRowsNumberedAcrossRounds) {
  // Round 1 holds seven rows (two levels, the seventh row left out), round 2
  // two rows (no level), round 3 three rows.
  SetMapLevels(1, Levels(1, 1, 4));
  // Rows can be given as an inclusive range in brackets or as a plain list. "[1011,1031]" covers
  // 1011 to 1013, 1021 to 1023 and 1031, which makes two groups of three with one row over.
  SetRounds({RoundRow(1, "[1011,1031]", 1), RoundRow(2, "1032,1033", 1), RoundRow(3, "[1041,1043]", 1)});
  Mgr().SetMaxRoundId(3);
  auto world = Enter();

  ASSERT_EQ(world->Rounds.size(), 3u);
  ASSERT_EQ(world->Rounds[0]->Levels.size(), 2u);
  EXPECT_TRUE(world->Rounds[1]->Levels.empty());
  ASSERT_EQ(world->Rounds[2]->Levels.size(), 1u);
  // Two levels from round 1, none from round 2 and one from round 3. The left-over 1031 is not
  // joined with 1032 and 1033, although together they would make three rows, because grouping
  // stops at the round's edge.
  ASSERT_EQ(world->Levels.size(), 3u);

  EXPECT_EQ(RowIds(*world->Levels[0]), (std::vector<int>{1011, 1012, 1013}));
  EXPECT_EQ(RowIds(*world->Levels[1]), (std::vector<int>{1021, 1022, 1023}));
  EXPECT_EQ(RowIds(*world->Levels[2]), (std::vector<int>{1041, 1042, 1043}));
  EXPECT_EQ(world->Levels[1]->Idx, 2);
  EXPECT_EQ(world->Levels[2]->Idx, 3);  // follows round 1 directly
  EXPECT_EQ(world->Levels[1]->FirstLevelIdInThisRound, 1011);
  EXPECT_EQ(world->Levels[2]->FirstLevelIdInThisRound, 1041);
  // The index counts from zero, so 2 is the third row, and an index past the end gives an empty
  // result.
  EXPECT_EQ(world->Levels[0]->GetSublevelConfig(2)->LevelId(), 1013);
  EXPECT_FALSE(world->Levels[0]->GetSublevelConfig(3));
  // The lookup accepts the id of a middle row too and returns the level that holds it.
  EXPECT_EQ(Mgr().GetLevelModel(1042), world->Levels[2]);
}

TEST_F(WorldModelTest, RoundStatesFollowTheHighestOpenRound) {
  // With 4 as the highest open round, rounds 1 to 4 are open, 5 is the next to open and 6 is
  // locked.
  Mgr().SetMaxRoundId(4);
  auto world = Enter();
  const RoundState expected[] = {RoundState::Unlock, RoundState::Unlock, RoundState::Unlock,
                                 RoundState::Unlock, RoundState::NextUnlock, RoundState::Locked};
  ASSERT_EQ(world->Rounds.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(world->Rounds[i]->ThisRoundState, expected[i]) << "round " << i + 1;
}

// One level (rows 1011, 1012, 1013) in each case, read from the save.
TEST_F(WorldModelTest, ALevelsStateAndKeyComeFromItsSubLevelsResults) {
  struct Case {
    const char* what;
    int maxRound;         // round 1 holds the level
    // A row with a 1 carries a key. The key counts as won once that row is among the won
    // sub-levels, so {0, 1, 0} needs two wins.
    int keys[3];          // UnlockFragment of the three rows
    int results;          // sub-levels won, in order
    bool firstLost;       // the first sub-level was played and lost
    bool current;         // the level is ClientMgr.CurrLevelId
    bool reunlocked;      // 1013 is in the re-unlocked list
    LevelState state;
    KeyState key;
    // Id of the row the level presents: the first one not yet won, staying on 1013 when all three
    // are won. One win gives 1012. In the locked round it is 1011 in spite of three wins.
    int staticData;
  } cases[] = {
      {"the current level, unplayed", 1, {0, 0, 1}, 0, false, true, false, LevelState::Normal, KeyState::Normal, 1011},
      {"another level, unplayed", 1, {0, 0, 1}, 0, false, false, false, LevelState::Locked, KeyState::Hide, 1011},
      {"played and lost", 1, {0, 0, 1}, 0, true, false, false, LevelState::Normal, KeyState::Normal, 1011},
      {"one star, no key on it", 1, {0, 0, 1}, 1, false, false, false, LevelState::Star1, KeyState::Normal, 1012},
      {"one star with its key", 1, {1, 0, 0}, 1, false, false, false, LevelState::Star1, KeyState::Get, 1012},
      {"two stars, key on the second", 1, {0, 1, 0}, 2, false, false, false, LevelState::Star2, KeyState::Get, 1013},
      {"two stars, key still to get", 1, {0, 0, 1}, 2, false, false, false, LevelState::Star2, KeyState::Normal, 1013},
      {"three stars without keys", 1, {0, 0, 0}, 3, false, false, false, LevelState::Star3, KeyState::Get, 1013},
      {"three stars, re-unlocked", 1, {0, 0, 1}, 3, false, false, true, LevelState::Reunlock, KeyState::Get, 1013},
      {"its round opens next: the key box", 0, {0, 0, 1}, 0, false, true, false, LevelState::KeyBox, KeyState::Hide, 1011},
      {"a locked round", -1, {0, 0, 1}, 3, false, false, false, LevelState::Hide, KeyState::Hide, 1011},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The save outlives each pass of the loop, so wins and re-unlocked ids of the case before have
    // to be removed.
    Cook().UpgradeData->MapUpgradeData.Clear();
    Cook().ReunlockLevelIds.Clear();
    // The second level supplies 1021, the current level for the cases in which the tested level
    // must not be current.
    auto rows = Levels(1, 1, 2);
    for (int i = 0; i < 3; ++i) rows[static_cast<size_t>(i)]->UnlockFragment = c.keys[i];
    SetMapLevels(1, rows);
    SetRounds({RoundRow(1, "[1011,1023]", 1)});
    // The round's state follows from this number: 1 opens round 1, 0 makes it the next to open,
    // and -1 puts it one further away, so it is locked.
    Mgr().SetMaxRoundId(c.maxRound);
    WinSubLevels(1011, c.results);
    if (c.firstLost) SetResult(1011, false);
    if (c.reunlocked) Cook().ReunlockLevelIds.Add("1013");
    auto world = Enter();
    Mgr().CurrLevelId = c.current ? 1011 : 1021;
    // CurrLevelId was set after the build, so the states have to be worked out again before they
    // can reflect it.
    world->UpdateFromStorage();

    const auto& level = *world->Levels[0];
    EXPECT_EQ(level.LevelState, c.state);
    EXPECT_EQ(level.KeyState, c.key);
    EXPECT_EQ(level.StaticData->LevelId(), c.staticData);
  }
}

TEST_F(WorldModelTest, InARoundThatOpensNextOnlyItsFirstLevelShowsTheKeyBox) {
  SetMapLevels(1, Levels(1, 1, 2));
  SetRounds({RoundRow(1, "[1011,1023]", 1)});
  Mgr().SetMaxRoundId(0);
  auto world = Enter();
  EXPECT_EQ(world->Levels[0]->LevelState, LevelState::KeyBox);
  // Both levels sit in the same round, yet the second stays hidden, so the round shows a single
  // key box.
  EXPECT_EQ(world->Levels[1]->LevelState, LevelState::Hide);
}

TEST_F(WorldModelTest, KeysCostWhatTheRoundOrRestaurantBeforeProduces) {
  Mgr().SetMaxRoundId(1);
  auto world = Enter();
  ASSERT_EQ(world->Restaurants.size(), 2u);
  EXPECT_EQ(world->Rounds[0]->KeysCost(), 0);
  // The cost is what the round directly before yields, one key here, while AllKeysRecord adds up
  // the three rounds before it. The first round has nothing before it and costs 0.
  EXPECT_EQ(world->Rounds[3]->KeysCost(), 1);
  EXPECT_EQ(world->Rounds[3]->AllKeysRecord, 3);
  EXPECT_EQ(world->Levels[3]->KeysCost(), 1);
  EXPECT_EQ(world->Levels[3]->AllKeysRecord(), 3);
  EXPECT_EQ(world->Restaurants[0]->KeysCost, 0);
  // A restaurant is priced by the whole restaurant before it: three keys, half of the six produced
  // in total.
  EXPECT_EQ(world->Restaurants[1]->KeysCost, 3);
  EXPECT_EQ(world->Restaurants[1]->AllKeysRecord, 3);
  EXPECT_EQ(world->KeysProduced, 6);
  EXPECT_EQ(world->Restaurants[1]->PreRestaurant(), world->Restaurants[0]);
  EXPECT_FALSE(world->Restaurants[1]->NextRestaurant());
}

TEST_F(WorldModelTest, TheNextLevelFollowsTheRowsNumbering) {
  Mgr().SetMaxRoundId(6);
  auto world = Enter();
  // Output argument: the lookup overwrites it, and an unknown id such as 4242 leaves -1 in it.
  int round = 0;
  // The answer is the first row of the next level, not the next sub-level, so 1012 leads to 1021
  // and not to 1013. From 1033 it crosses into the second restaurant.
  EXPECT_EQ(world->GetNextLevelByLevelId(1012, round), 1021);
  EXPECT_EQ(round, 1);
  EXPECT_EQ(world->GetNextLevelByLevelId(1033, round), 2011);
  EXPECT_EQ(round, 3);
  EXPECT_EQ(world->GetNextLevelByLevelId(2033, round), -1);  // the last level
  EXPECT_EQ(world->GetNextLevelByLevelId(4242, round), -1);
  EXPECT_EQ(round, -1);
}

TEST_F(WorldModelTest, MapOneIsOpenAndInstalledEvenOnAFreshSave) {
  // Proves that the entry found later was added by the build and did not come with the fixture.
  ASSERT_EQ(Cook().UpgradeData->MapUnlockOrder.Count(), 0);
  auto world = Enter();
  Enter();  // a second build does not append it again
  EXPECT_EQ(Cook().UpgradeData->MapUnlockOrder.Count(), 1);
  EXPECT_TRUE(Cook().UpgradeData->MapUnlockOrder.Contains(1));

  auto first = world->Restaurants[0];
  EXPECT_EQ(first->RestauState, RestaurantState::Unlocked);
  EXPECT_EQ(first->RestauResState, DownloadContentState::Downloaded);
  EXPECT_TRUE(first->IsAvailable());
  EXPECT_TRUE(first->IsOpenAnimationPlayed());

  // Map 2 is locked and its bundles are not on the device.
  auto second = world->Restaurants[1];
  EXPECT_EQ(second->RestauState, RestaurantState::Locked);
  EXPECT_EQ(second->RestauResState, DownloadContentState::NeedDownload);
  EXPECT_FALSE(second->IsAvailable());
  EXPECT_EQ(second->AnimationStorageKey(), 10002);
  Cook().UpgradeData->MapUnlockOrder.Add(2);
  // The restaurant keeps the state it worked out earlier, so the new entry in the unlock order
  // shows after a refresh.
  second->Refresh();
  EXPECT_EQ(second->RestauState, RestaurantState::Unlocked);
  EXPECT_FALSE(second->IsAvailable());  // still to download
  EXPECT_TRUE(world->IsUnlocked());
}

// A restaurant without an opening-animation record gets one on the first
// read, flag false, as part of the save data: the save's text carries it, but
// adding it is no change of its own, so the version stays.
TEST_F(WorldModelTest, AMissingOpeningRecordIsAddedOnReadWithoutRaisingTheVersion) {
  Mgr().SetMaxRoundId(2);
  auto world = Enter();
  auto second = world->Restaurants[1];
  const int key = second->AnimationStorageKey();
  // Removed after the build, so the read below is what has to create the record.
  Cook().RestaurantData.Remove(key);
  ASSERT_FALSE(Cook().RestaurantData.ContainsKey(key));
  // Taken after the removal, so that the removal itself cannot disturb the comparison.
  const uint64_t before = Version();

  EXPECT_FALSE(second->IsOpenAnimationPlayed());
  std::shared_ptr<CorvaneKit::Storage::StorageRestaurantData> record;
  ASSERT_TRUE(Cook().RestaurantData.TryGetValue(key, record)) << "the read stored the record";
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->IsOpenAnimationPlayed());
  EXPECT_EQ(Version(), before) << "a read is no change";
  const std::string saved = StorageManager::Instance()->ToJson();
  const std::string entry = "\"" + std::to_string(key) + "\":{";
  // The search for the entry starts at this section, since the same number could be a key
  // elsewhere in the save's text.
  const size_t section = saved.find("\"restaurantData\":{");
  ASSERT_NE(section, std::string::npos);
  EXPECT_NE(saved.find(entry, section), std::string::npos) << "the save's text holds the record";

  // The next read finds it; a later real change is written with it.
  EXPECT_FALSE(second->IsOpenAnimationPlayed());
  EXPECT_EQ(Version(), before);
  second->SaveOpenAnimationPlayed(true);
  EXPECT_EQ(Version(), before + 1);
  // The pointer fetched earlier sees the new flag, so the write changed the stored record in place
  // and did not replace it.
  EXPECT_TRUE(record->IsOpenAnimationPlayed());
}

// Reading the models must not count as a change of the save: only a value
// that really changes raises the save's version.
TEST_F(WorldModelTest, ReadingTheModelsLeavesTheSaveVersionAlone) {
  Mgr().SetMaxRoundId(2);
  WinSubLevels(1011, 3);
  auto world = Enter();
  // Taken after the first build, which may write to a fresh save, for example by adding map 1 to
  // the unlock order.
  const uint64_t built = Version();

  for (int i = 0; i < 3; ++i) {
    Enter();
    world = Mgr().WorldModel();
    world->UpdateFromStorage();
    for (const auto& restaurant : world->Restaurants) {
      restaurant->Refresh();
      restaurant->IsOpenAnimationPlayed();
    }
    // These three writes store what the save already holds: map 1 counts as played, map 2 as not
    // played, and 1023 is not in the re-unlocked list. Equal values must leave the version as it
    // is.
    world->Restaurants[0]->SaveOpenAnimationPlayed(true);
    world->Restaurants[1]->SaveOpenAnimationPlayed(false);
    world->SaveReunlockLevel(1023, false);
  }
  EXPECT_EQ(Version(), built);

  // A real change is written, once.
  world->Restaurants[1]->SaveOpenAnimationPlayed(true);
  const uint64_t played = Version();
  EXPECT_GT(played, built);
  world->Restaurants[1]->SaveOpenAnimationPlayed(true);
  // Refreshing is not a pure read here: a locked restaurant whose flag is true has it reset, and
  // that change raises the version.
  world->Restaurants[1]->Refresh();  // locked: the flag goes back to false
  EXPECT_FALSE(world->Restaurants[1]->IsOpenAnimationPlayed());
  const uint64_t reset = Version();
  EXPECT_GT(reset, played);
  world->SaveReunlockLevel(1013, true);
  world->SaveReunlockLevel(1013, true);
  // Two identical calls raise the version by one, since the second finds 1013 already listed.
  EXPECT_EQ(Version(), reset + 1);
  EXPECT_EQ(Reunlocked(), std::vector<std::string>{"1013"});
}

}  // namespace
}  // namespace worldtest
