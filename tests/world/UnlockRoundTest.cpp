#include <gtest/gtest.h>

#include "economy/currency/KeyModel.h"
#include "world/ProgressFixture.h"
#include "world/ProgressRecords.h"

namespace worldtest {
namespace {

class UnlockRoundTest : public ProgressFixture {
 protected:
  static void SetKeys(int keys) {
    Cook().FragmentCount = keys;
    Cook().TotalFragmentCount = keys;
  }
  static bool MapUnlocked(int mapId) { return Cook().UpgradeData->MapUnlockOrder.Contains(mapId); }
};

TEST_F(UnlockRoundTest, KeysOpenTheNextRoundAndTheModelFollows) {
  Mgr().SetMaxRoundId(1);
  SetKeys(5);
  auto world = Enter();
  ASSERT_EQ(world->GetRoundModelByRoundId(2)->ThisRoundState, RoundState::NextUnlock);

  // Round 2 is map 1's second round: no new restaurant.
  EXPECT_EQ(Mgr().UnlockRoundByLevelId(1021, 1, true), -1);

  EXPECT_EQ(KeyModel::PlayerKeys(), 4);
  EXPECT_EQ(Mgr().MaxRoundId(), 2);
  EXPECT_EQ(world->GetRoundModelByRoundId(2)->ThisRoundState, RoundState::Unlock);
  EXPECT_EQ(world->GetRoundModelByRoundId(3)->ThisRoundState, RoundState::NextUnlock);
  EXPECT_EQ(StorageManager::Instance()->LastSavedLocalVersion(), Version());
  EXPECT_EQ(lobby.refreshes, 0);
}

TEST_F(UnlockRoundTest, TheFirstRoundOfARestaurantOpensIt) {
  Mgr().SetMaxRoundId(3);
  SetKeys(1);
  Enter();
  ASSERT_FALSE(MapUnlocked(2));

  EXPECT_EQ(Mgr().UnlockRoundByLevelId(2011, 1, true), 2);

  EXPECT_TRUE(MapUnlocked(2));
  EXPECT_EQ(lobby.refreshes, 1);
  EXPECT_EQ(KeyModel::PlayerKeys(), 0);
}

TEST_F(UnlockRoundTest, NothingIsSpentOrSavedWhenTheRoundIsOpenOrTheKeysAreTooFew) {
  struct Case {
    const char* what;
    int maxRound;
    int keys;
    int levelId;
    int keycount;
  } cases[] = {
      {"the round already open", 2, 5, 1021, 1},
      {"a round below the highest open", 4, 5, 1021, 1},
      {"too few keys", 1, 1, 1021, 2},
      {"a level in no round", 1, 5, 9011, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mgr().SetMaxRoundId(c.maxRound);
    SetKeys(c.keys);
    Enter();
    const uint64_t before = Version();
    EXPECT_EQ(Mgr().UnlockRoundByLevelId(c.levelId, c.keycount, true), -1);
    EXPECT_EQ(KeyModel::PlayerKeys(), c.keys);
    EXPECT_EQ(Mgr().MaxRoundId(), c.maxRound);
    EXPECT_EQ(Version(), before);
  }
}

TEST_F(UnlockRoundTest, ZeroKeysOpenARoundThatCostsNothing) {
  Mgr().SetMaxRoundId(1);
  SetKeys(0);
  Enter();
  EXPECT_EQ(Mgr().UnlockRoundByLevelId(1021, 0, false), -1);
  EXPECT_EQ(Mgr().MaxRoundId(), 2);
  EXPECT_EQ(KeyModel::PlayerKeys(), 0);
}

// A new save stores no round; the first round of world 1 opens once the
// tables are in, and only a save below it changes (and is written).
TEST_F(UnlockRoundTest, ANewSaveOpensTheFirstWorldsFirstRound) {
  struct Case {
    const char* what;
    int firstRound;  // world 1's lowest round id in the table
    int saved;
    int expected;
  } cases[] = {
      {"a new save", 1, 0, 1},
      {"a table whose world starts at round 4", 4, 0, 4},
      {"a damaged negative round", 1, -7, 1},
      {"a save that opened later rounds", 1, 3, 3},
      {"a save at the first round", 4, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The table's first row and lowest id belong to world 2, not to world 1.
    SetRounds({RoundRow(c.firstRound - 1, "[3011,3013]", 3, 2), RoundRow(c.firstRound + 1, "[1021,1023]", 1),
               RoundRow(c.firstRound, "[1011,1013]", 1)});
    Mgr().SetMaxRoundId(c.saved);
    const uint64_t before = Version();
    ProgressRecords::OpenFirstRoundOfNewSave();
    EXPECT_EQ(Mgr().MaxRoundId(), c.expected);
    if (c.saved == c.expected) {
      EXPECT_EQ(Version(), before);
    } else {
      EXPECT_EQ(StorageManager::Instance()->LastSavedLocalVersion(), Version());
    }
  }
  // Without a round table (not loaded yet) nothing opens.
  SetRounds({});
  Mgr().SetMaxRoundId(0);
  ProgressRecords::OpenFirstRoundOfNewSave();
  EXPECT_EQ(Mgr().MaxRoundId(), 0);
}

TEST_F(UnlockRoundTest, TheLobbyRecomputesTheEventLevelWhenItAsks) {
  Mgr().SetMaxRoundId(1);
  SetKeys(2);
  Enter();
  lobby.needCheck = true;
  Mgr().UnlockRoundByLevelId(1021, 1, false);
  EXPECT_EQ(lobby.recommendations, 1);
}

TEST_F(UnlockRoundTest, ASecondRoundStillMakesSureItsRestaurantIsOpen) {
  ASSERT_FALSE(MapUnlocked(2));
  EXPECT_EQ(Mgr().CheckNewRestaurant(5), -1);
  EXPECT_TRUE(MapUnlocked(2));
  EXPECT_EQ(lobby.refreshes, 0);
  EXPECT_EQ(Mgr().CheckNewRestaurant(99), -1);  // no such round
}

// World 2: map 3, whose first round is round 7 (ids 3011 to 3013).
class UnlockNewWorldTest : public UnlockRoundTest {
 protected:
  void SetUp() override {
    UnlockRoundTest::SetUp();
    AddWorld(2, {3});
    auto rounds = *GameConfigManager::Instance()->RoundConfigs;
    rounds.push_back(RoundRow(8, "[3021,3023]", 3, 2));
    rounds.push_back(RoundRow(7, "[3011,3013]", 3, 2));
    SetRounds(rounds);
    Mgr().SetMaxRoundId(6);
  }
};

// The world is opened by the save's records alone (its first map and round);
// the keys still held pay for its first round, so they are all spent.
TEST_F(UnlockNewWorldTest, OpeningAWorldSpendsEveryKeyHeldAndOpensItsFirstRound) {
  for (int keys : {5, 0}) {
    SCOPED_TRACE(keys);
    Mgr().SetMaxRoundId(6);
    Cook().UpgradeData->MapUnlockOrder.Clear();
    SetKeys(keys);
    Enter();
    ASSERT_FALSE(Mgr().IsNextWorldUnlocked());

    Mgr().UnlockNewWorld(2);

    EXPECT_EQ(KeyModel::PlayerKeys(), 0);
    EXPECT_EQ(KeyModel::PlayerKeysRecord(), keys);
    EXPECT_EQ(Mgr().MaxRoundId(), 7);
    EXPECT_EQ(Mgr().WorldIdMax(), 2);
    EXPECT_TRUE(Mgr().IsNextWorldUnlocked());
    EXPECT_TRUE(Mgr().IsWorldUnlocked(2));
    EXPECT_TRUE(Mgr().GetWorldModel(2)->Restaurants.front()->IsOpenAnimationPlayed());
    EXPECT_EQ(StorageManager::Instance()->LastSavedLocalVersion(), Version());
  }
}

TEST_F(UnlockNewWorldTest, AWorldThatIsNotConfiguredChangesNothing) {
  SetKeys(5);
  Enter();
  const uint64_t before = Version();
  Mgr().UnlockNewWorld(9);
  EXPECT_EQ(KeyModel::PlayerKeys(), 5);
  EXPECT_EQ(Mgr().WorldIdMax(), 1);
  EXPECT_EQ(Version(), before);
  EXPECT_FALSE(Mgr().IsWorldUnlocked(9));
}

}  // namespace
}  // namespace worldtest
