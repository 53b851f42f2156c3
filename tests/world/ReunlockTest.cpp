#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Random.h"
#include "world/ProgressFixture.h"

namespace worldtest {
namespace {

// Map 1 with `levels` levels in one open round; level n has the rows
// 10n1 to 10n3.
class ReunlockTest : public ProgressFixture {
 protected:
  void Layout(int levels) {
    SetMapLevels(1, Levels(1, 1, levels));
    SetRounds({RoundRow(1, "[1011,1993]", 1)});
    Mgr().SetMaxRoundId(1);
  }
  static int Third(int level) { return 1000 + level * 10 + 3; }
  // Levels in `threeStars` at three stars, the others at two (their third
  // sub-level to play).
  static void Win(const std::set<int>& threeStars, int levels) {
    for (int level = 1; level <= levels; ++level)
      WinSubLevels(1000 + level * 10 + 1, threeStars.contains(level) ? 3 : 2);
  }
  static int LevelOf(const std::string& id) { return std::stoi(id) % 1000 / 10; }
};

TEST_F(ReunlockTest, AQuarterHoldingAnotherReunlockedLevelIsNeverChosen) {
  // Eight levels in quarters of two; level 2 (first quarter) is re-unlocked
  // and level 8 is won now.
  Layout(8);
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    Cook().UpgradeData->MapUpgradeData.Clear();
    Cook().ReunlockLevelIds.Clear();
    Win({1, 2, 3, 4, 5, 6, 7}, 8);
    Cook().ReunlockLevelIds.Add(std::to_string(Third(2)));
    auto world = Enter();

    world->GenerateReunlockLevel(Third(8));

    const auto ids = Reunlocked();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], std::to_string(Third(2)));
    const int placed = LevelOf(ids[1]);
    EXPECT_GE(placed, 3);  // not in the first quarter
    EXPECT_NE(placed, 8);  // the level just won stands at two stars
  }
}

TEST_F(ReunlockTest, TwoReunlockedLevelsStayAndNoneIsAddedForANormalWin) {
  Layout(8);
  Win({1, 2, 3, 4, 5, 6, 7}, 8);
  Cook().ReunlockLevelIds.Add(std::to_string(Third(1)));
  Cook().ReunlockLevelIds.Add(std::to_string(Third(5)));
  auto world = Enter();
  world->GenerateReunlockLevel(Third(8));
  EXPECT_EQ(Reunlocked(), (std::vector<std::string>{"1013", "1053"}));
}

TEST_F(ReunlockTest, MoreThanTwoAreTrimmedFromTheEnd) {
  Layout(8);
  Win({1, 2, 3, 4, 5, 6, 7}, 8);
  for (int level : {1, 3, 5}) Cook().ReunlockLevelIds.Add(std::to_string(Third(level)));
  auto world = Enter();
  world->GenerateReunlockLevel(Third(8));
  EXPECT_EQ(Reunlocked(), (std::vector<std::string>{"1013", "1033"}));
  EXPECT_EQ(world->GetLevelModel(Third(5))->LevelState, LevelState::Star3);
}

TEST_F(ReunlockTest, WorldOneNeedsFourThreeStarLevels) {
  for (int threeStars : {3, 4}) {
    SCOPED_TRACE(threeStars);
    Layout(8);
    Cook().UpgradeData->MapUpgradeData.Clear();
    Cook().ReunlockLevelIds.Clear();
    std::set<int> won;
    for (int level = 1; level <= threeStars; ++level) won.insert(level);
    Win(won, 8);
    auto world = Enter();
    world->GenerateReunlockLevel(Third(8));
    EXPECT_EQ(Reunlocked().empty(), threeStars == 3);
  }
}

// Three-star levels 1, 3, 5 and 7, one in each quarter of two, and the won
// level 8 re-unlocked itself: only the last quarter holds two qualifying
// levels (7 and the won one).
TEST_F(ReunlockTest, AMovedLevelGoesToTheOnlyQuarterThatQualifies) {
  for (bool sevenInvalid : {false, true}) {
    SCOPED_TRACE(sevenInvalid);
    Layout(8);
    Cook().UpgradeData->MapUpgradeData.Clear();
    Cook().ReunlockLevelIds.Clear();
    MapConfigManager::Instance()->GetMapConfigSet(1)->CopyConfigDic.at(Third(7))->InvalidExtraLevel = sevenInvalid;
    Win({1, 3, 5, 7}, 8);
    Cook().ReunlockLevelIds.Add(std::to_string(Third(8)));
    auto world = Enter();

    world->GenerateReunlockLevel(Third(8));

    // A level marked invalid never qualifies: then no quarter does, nothing
    // moves and the won level keeps its place.
    EXPECT_EQ(Reunlocked(), std::vector<std::string>{std::to_string(Third(sevenInvalid ? 8 : 7))});
  }
}

TEST_F(ReunlockTest, TheRecommendationTriesEveryOpenRoundPassByPass) {
  // Three rounds of one level: round 1 at one star, round 2 at three stars,
  // round 3 not played but current.
  SetMapLevels(1, Levels(1, 1, 3));
  SetRounds({RoundRow(1, "[1011,1013]", 1), RoundRow(2, "[1021,1023]", 1), RoundRow(3, "[1031,1033]", 1)});
  Mgr().SetMaxRoundId(3);
  WinSubLevels(1011, 1);
  WinSubLevels(1021, 3);
  Cook().MaxLevel = 1023;
  auto world = Enter();
  ASSERT_EQ(Mgr().CurrLevelId, 1031);
  EXPECT_EQ(world->GetRecommendedNextLevel(), 1031);  // Normal beats Star1 of an earlier round

  WinSubLevels(1031, 3);
  world->UpdateFromStorage();
  EXPECT_EQ(world->GetRecommendedNextLevel(), 1012);

  WinSubLevels(1011, 3);
  world->UpdateFromStorage();
  EXPECT_EQ(world->GetRecommendedNextLevel(), -1);  // everything at three stars
  Cook().ReunlockLevelIds.Add("1023");
  world->UpdateFromStorage();
  EXPECT_EQ(world->GetRecommendedNextLevel(), 1023);
}

class OpenEvents : public IWorldEvents {
 public:
  bool IsExpressCompeteOpened() override { return open; }
  bool open = true;
};

TEST_F(ReunlockTest, TheEventSuggestsTheNextNewLevelWhileItsRoundIsTheHighestOpen) {
  OpenEvents events;
  WorldServices::SetEvents(&events);
  WinSubLevels(1011, 1);  // level 1 at one star; its next sub-level gives no key
  Cook().MaxLevel = 1011;
  struct Case {
    bool open;
    int maxRound;
    int expected;
  } cases[] = {
      {true, 2, 1021},   // the next new level's round is open: play it
      {true, 1, 1012},   // it lies behind keys: the level whose key is still to get
      {false, 2, -1},    // no event
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    events.open = c.open;
    Mgr().SetMaxRoundId(c.maxRound);
    auto world = Enter();
    EXPECT_EQ(world->TryGetExpressCompeteRecommendedNextLevel(), c.expected);
  }
}

}  // namespace
}  // namespace worldtest
