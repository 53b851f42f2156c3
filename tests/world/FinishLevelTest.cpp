#include <gtest/gtest.h>

#include "config/CommonUtilsLevels.h"
#include "world/ProgressFixture.h"

namespace worldtest {
namespace {

class FinishLevelTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    Mgr().SetMaxRoundId(6);  // every round of the sample world is open
  }
};

TEST_F(FinishLevelTest, AWinIsRecordedMaxLevelRisesAndTheCurrentLevelIsTheNextOneStarLevel) {
  struct Case {
    int maxLevelBefore;
    int won;
    int maxLevelAfter;
    int currLevelAfter;
  } cases[] = {
      {0, 1011, 1011, 1021},     // a first win points at the next level
      {1011, 1012, 1012, 1021},  // a second star keeps the same next level
      {2021, 1013, 2021, 2031},  // a level below MaxLevel keeps MaxLevel
      {2032, 2033, 2033, 3011},  // the last level of world 1: the next world's first follows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won);
    Cook().MaxLevel = c.maxLevelBefore;
    Mgr().FinishLevel(c.won);
    EXPECT_TRUE(CommonUtils::IsPassedLevel(c.won));
    EXPECT_EQ(Mgr().MaxLevel(), c.maxLevelAfter);
    EXPECT_EQ(Mgr().CurrLevelId, c.currLevelAfter);
  }
}

TEST_F(FinishLevelTest, WithoutACallbackTheWorldModelShowsTheWin) {
  auto world = Enter();
  auto level = Mgr().GetLevelModel(1011);
  ASSERT_TRUE(level);
  ASSERT_EQ(level->LevelState, LevelState::Normal);

  Mgr().FinishLevel(1011);

  EXPECT_EQ(level->LevelState, LevelState::Star1);
  EXPECT_EQ(level->StaticData->LevelId(), 1012);
  // The next level became the current one.
  EXPECT_EQ(Mgr().GetLevelModel(1021)->LevelState, LevelState::Normal);
}

TEST_F(FinishLevelTest, TheCallbackRunsBeforeFinishLevelReturnsAndTheModelIsLeftAsItWas) {
  auto world = Enter();
  auto level = Mgr().GetLevelModel(1011);
  int calls = 0;
  Mgr().FinishLevel(1011, [&] {
    ++calls;
    // The save and the progress fields are already written when it runs.
    EXPECT_TRUE(CommonUtils::IsPassedLevel(1011));
    EXPECT_EQ(Mgr().MaxLevel(), 1011);
    EXPECT_EQ(Mgr().CurrLevelId, 1021);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(level->LevelState, LevelState::Normal);
  EXPECT_EQ(level->StaticData->LevelId(), 1011);
}

TEST_F(FinishLevelTest, WithoutAWorldModelTheWinIsStillRecorded) {
  ASSERT_FALSE(Mgr().WorldModel());
  Mgr().FinishLevel(1013);
  EXPECT_TRUE(CommonUtils::IsPassedLevel(1013));
  EXPECT_EQ(Mgr().MaxLevel(), 1013);
}

TEST_F(FinishLevelTest, TheDebugShortcutOpensTheRoundsAndWinsTheStarsBelowALevel) {
  Mgr().SetMaxRoundId(0);
  auto world = Enter();
  Mgr().DebugUnlockLevel(2011, 2);

  EXPECT_EQ(Mgr().MaxRoundId(), 4);  // the last round starting at or below 2011
  EXPECT_TRUE(Cook().UpgradeData->MapUnlockOrder.Contains(2));
  for (int id : {1011, 1012, 1021, 1022, 1031, 1032}) EXPECT_TRUE(CommonUtils::IsPassedLevel(id)) << id;
  for (int id : {1013, 1033, 2011}) EXPECT_FALSE(CommonUtils::IsPassedLevel(id)) << id;
  EXPECT_EQ(Mgr().MaxLevel(), 1032);
  EXPECT_EQ(Mgr().CurrLevelId, 2011);
  EXPECT_EQ(world->Levels[2]->LevelState, LevelState::Star2);
  EXPECT_EQ(world->Levels[3]->LevelState, LevelState::Normal);
}

// Map 1 with eight levels in one round; the re-unlock rule of world 1 needs
// four levels at three stars before it places anything.
class FinishThirdSubLevelTest : public FinishLevelTest {
 protected:
  void SetUp() override {
    FinishLevelTest::SetUp();
    SetMapLevels(1, Levels(1, 1, 8));
    SetRounds({RoundRow(1, "[1011,1083]", 1)});
    Mgr().SetMaxRoundId(1);
  }
  // Levels 1 to `threeStars` won with three stars, the next one with two.
  void WinLevels(int threeStars) {
    for (int level = 1; level <= threeStars; ++level) WinSubLevels(1000 + level * 10 + 1, 3);
    WinSubLevels(1000 + (threeStars + 1) * 10 + 1, 2);
    Cook().MaxLevel = 1000 + (threeStars + 1) * 10 + 2;
  }
};

TEST_F(FinishThirdSubLevelTest, TheRuleSeesTheWorldAsItStoodBeforeTheWin) {
  // Three levels at three stars before the win: after it there are four, but
  // the rule runs first and still counts three.
  WinLevels(3);
  Enter();
  Mgr().FinishLevel(1043);
  EXPECT_TRUE(Reunlocked().empty());
  EXPECT_EQ(Mgr().GetLevelModel(1043)->LevelState, LevelState::Star3);

  // With four before the win the rule places two re-unlocked levels.
  WinLevels(4);
  Enter();
  Mgr().FinishLevel(1053);
  EXPECT_EQ(Reunlocked().size(), 2u);
}

TEST_F(FinishThirdSubLevelTest, OnlyAThirdSubLevelRunsTheRule) {
  WinLevels(6);
  SetResult(1072, false);  // level 7 stands at one star
  Cook().ReunlockLevelIds.Clear();
  Enter();
  Mgr().FinishLevel(1072);
  Mgr().FinishLevel(1081);
  EXPECT_TRUE(Reunlocked().empty());
  Mgr().FinishLevel(1073);
  EXPECT_EQ(Reunlocked().size(), 2u);
}

TEST_F(FinishThirdSubLevelTest, WinningAReunlockedLevelMovesIt) {
  WinLevels(7);
  WinSubLevels(1081, 3);  // all eight at three stars
  Cook().ReunlockLevelIds.Add("1013");
  auto world = Enter();
  ASSERT_EQ(Mgr().GetLevelModel(1013)->LevelState, LevelState::Reunlock);

  Mgr().FinishLevel(1013);

  const auto ids = Reunlocked();
  EXPECT_EQ(ids.size(), 2u);
  for (const auto& id : ids) EXPECT_NE(id, "1013");
  EXPECT_EQ(Mgr().GetLevelModel(1013)->LevelState, LevelState::Star3);
}

}  // namespace
}  // namespace worldtest
