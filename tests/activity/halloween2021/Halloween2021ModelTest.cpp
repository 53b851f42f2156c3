// The Halloween 2021 event model: lucky days by server time, tokens by play
// count and multipliers, saving a won level, the next level, buildings.
#include <gtest/gtest.h>

#include "Halloween2021Fixture.h"
#include "support/game/QueuedAnalytics.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "config/CommonUtilsTime.h"
#include "level/core/LevelCollection.h"
#include "storage/StorageCook.h"

namespace halloween2021test {
namespace {

// Works on the model directly and runs no frames. Time passes only through At, which has to
// refresh the lucky-days state by hand, and the results are read from the model and its saved
// records.
class Halloween2021ModelTest : public Halloween2021Fixture {
 protected:
  // Takes whole seconds from the event's start, while now is in milliseconds. Moving the clock
  // alone is not enough: the refresh is what switches the state. Time may also go backwards
  // between calls.
  void At(uint64_t secondsAfterStart) {
    now = kStart + secondsAfterStart * 1000;
    M().UpdateLuckyDaysState();
  }
  // Saves a win the way a finished level would. The first argument follows the numbering of the
  // designed levels, so level 1 gives 97011 and level 4 gives 97041.
  void Win(int activityLevelId) {
    LevelCollection lc(97001 + 10 * activityLevelId, {}, {}, activityLevelId, M().ActivityType, false);
    M().SaveResult(lc);
  }
};

// Covers the edges of the windows and the order in which they are searched, including a clock that
// goes back.
TEST_F(Halloween2021ModelTest, LuckyDaysFollowTheServerClock) {
  struct Case {
    uint64_t seconds;
    bool active;
    uint64_t leftMs;
  };
  // The window from 3600 s lasts 7200 s. Exactly at 3600 it is not open yet, at 3601 it has 10800
  // - 3601 = 7199 s left, and exactly at 10800 it is over. The window from 90000 s gives the same
  // 7199 s at 90001.
  for (const Case& c : {Case{3600, false, 0}, Case{3601, true, 7199'000}, Case{10800, false, 0},
                        Case{90001, true, 7199'000}}) {
    At(c.seconds);
    EXPECT_EQ(M().luckyDaysActived(), c.active) << c.seconds;
    EXPECT_EQ(M().luckyDaysLastTime(), c.leftMs) << c.seconds;
    // The period ends before the event: its time left, or none while off.
    EXPECT_EQ(M().GetLuckyDaysLastTimeString(), CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(c.leftMs)))
        << c.seconds;
  }
  // Window 1 was found: window 0 is not looked at again until the next load.
  At(3601);
  EXPECT_FALSE(M().luckyDaysActived());
  Reload();
  At(3601);
  EXPECT_TRUE(M().luckyDaysActived());
}

// With the later window in the first row, the rows are needed in the order 1, then 0. A search
// that only moves forward through the rows as written would miss the second one.
TEST_F(Halloween2021ModelTest, AnUnsortedLuckyDaysTableFindsEveryWindow) {
  Json config = EventConfig();
  config["activityconfig"][0]["luckyDaysOpenTime"] = {90000, 3600};
  // Paired with the opening times by index, so both lists must have the same length.
  config["activityconfig"][0]["luckyDaysTime"] = {7200, 7200};
  Reload(config);
  At(3601);
  EXPECT_TRUE(M().luckyDaysActived());
  At(90001);
  EXPECT_TRUE(M().luckyDaysActived());
}

TEST_F(Halloween2021ModelTest, TokensAreFixedByPlayCountAndMultipliedWhenRead) {
  struct Case {
    int plays;
    int score;
    int next;
  };
  // The first play is worth 10, the second 8 and the later ones 5, and the last value repeats.
  // GetPlayerNextScore looks one play ahead, except that before any play both methods return 0.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 10, 8}, Case{2, 8, 5}, Case{5, 5, 5}}) {
    // Plays add up in the saved record, so each case has to start from an empty one.
    Record().LevelRecord.Clear();
    for (int i = 0; i < c.plays; ++i) M().AddEnterGameTimes(1);
    EXPECT_EQ(M().GetPlayerScore(1), c.score) << c.plays;
    EXPECT_EQ(M().GetPlayerNextScore(1), c.next) << c.plays;
  }
  M().ResetCurLvRewardNum();
  M().AddCurLvRewardNum(30);
  // Well before the first lucky window at 3600 s, so the 30 tokens are first read without any
  // bonus.
  At(100);
  EXPECT_EQ(M().CurLvRewardNumWithAddition(), 30);
  M().BoughtDoubleProp(true);
  EXPECT_EQ(M().CurLvRewardNumWithAddition(), 60);
  // The lucky-days bonus counts when read, not when the level started: x (1 + 1 + 2).
  At(3700);
  EXPECT_EQ(M().CurLvRewardNumWithAddition(), 120);
}

// A rate of 2 adds twice the tokens in the test above, but a rate of 1 adds nothing rather than
// one more share. No double is bought here, so 30 has to stay 30.
TEST_F(Halloween2021ModelTest, LuckyDaysRateBelowTwoAddsNothing) {
  for (int rate : {0, 1}) {
    Json config = EventConfig();
    config["activityconfig"][0]["luckyDaysRewardsRate"] = rate;
    Reload(config);
    At(3700);
    // Without this the result would also be 30 if the lucky days were simply off.
    ASSERT_TRUE(M().luckyDaysActived());
    M().ResetCurLvRewardNum();
    M().AddCurLvRewardNum(30);
    EXPECT_EQ(M().CurLvRewardNumWithAddition(), 30) << rate;
  }
}

// Follows the tokens through one win: the first play is worth 10, they are counted for the level,
// and SaveResult writes them to the record and passes them to the battle pass.
TEST_F(Halloween2021ModelTest, AWonLevelBecomesPassExperience) {
  M().AddEnterGameTimes(1);
  M().ResetCurLvRewardNum();
  M().AddCurLvRewardNum(M().GetPlayerScore(1));
  Win(1);
  EXPECT_EQ(Value(Record().LevelState, 1), 10);
  // Ten experience are exactly the cost of the first pass level, so nothing is left over and that
  // level's reward can be claimed.
  EXPECT_EQ(PassRecord().Level(), 1);
  EXPECT_EQ(PassRecord().Exp(), 0);
  EXPECT_EQ(M().GetCurrentLevelId(), 2);
  EXPECT_EQ(CellState(1, false), CommonBattlePassActivityModel::CANGET);
}

// No event number: no result is stored, the replay on offer is dropped, the tokens still count.
TEST_F(Halloween2021ModelTest, SavingBelowLevelOneStoresNoResultButCreditsTheTokens) {
  // A replay is put on offer first, so that its removal can be seen.
  Record().LevelRandomIndex = 97021;
  M().AddCurLvRewardNum(10);
  Win(0);
  EXPECT_EQ(Record().LevelResult.Count(), 0);
  EXPECT_EQ(Record().LevelRandomIndex(), 0);
  // LevelState gets an entry under 0 although LevelResult gets none. The two maps do not always
  // hold the same levels.
  EXPECT_EQ(Value(Record().LevelState, 0), 10);
  EXPECT_EQ(PassRecord().Level(), 1);
  EXPECT_EQ(M().GetCurrentLevelId(), 1);
}

TEST_F(Halloween2021ModelTest, CompletedCountReadsTheSaveWithoutWritingIt) {
  struct Case {
    std::vector<std::pair<int, int>> results;
    int count;
  };
  // An entry counts when its level is at least 1 and its value is 0. So {2, 3} and {0, 0} are left
  // out, while the gap between 1 and 3 does not end the count.
  for (const Case& c : {Case{{}, 0}, Case{{{1, 0}, {2, 0}}, 2}, Case{{{1, 0}, {2, 3}}, 1}, Case{{{0, 0}, {1, 0}}, 1},
                        Case{{{1, 0}, {3, 0}}, 2}}) {
    Record().LevelResult.Clear();
    for (auto [level, value] : c.results) Record().LevelResult.Set(level, value);
    const int before = Record().LevelResult.Count();
    EXPECT_EQ(M().GetLevelCompletedCount(), c.count);
    // Looking up a missing level, such as 2 in the last case, must not add an entry to the save.
    EXPECT_EQ(Record().LevelResult.Count(), before);
  }
}

// Each pass of the loop depends on the one before it, because the win at its end makes the next
// level number current.
TEST_F(Halloween2021ModelTest, DesignedLevelsThenReplayLevelsStableUntilAWin) {
  auto first = M().GetLevel();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ActivityLevelId(), 1);
  ASSERT_TRUE(first->Halloween2020LevelConfig);
  EXPECT_EQ(first->Halloween2020LevelConfig->LevelId(), 97011);
  // A failure keeps the level on offer.
  M().SetLevelFailTimes(1);
  EXPECT_EQ(M().GetLevel()->ActivityLevelId(), 1);

  // Marks levels 1 to 20 as completed, so the next level is 21, the first one served by a replay.
  for (int n = 1; n <= 20; ++n) Record().LevelResult.Set(n, 0);
  // Level 21 uses replay step 0 (difficulty 1: 97021), 22 step 1 (97041), 23 step 0 again.
  for (auto [level, mapLevel] : {std::pair{21, 97021}, {22, 97041}, {23, 97021}}) {
    auto replay = M().GetLevel();
    ASSERT_TRUE(replay) << level;
    EXPECT_EQ(replay->ActivityLevelId(), level);
    EXPECT_EQ(replay->RmLevelId(), mapLevel);
    ASSERT_TRUE(replay->AcLevelConfig);
    EXPECT_EQ(replay->AcLevelConfig->LevelId(), mapLevel);
    // The choice is kept in the save, which is why a second GetLevel returns the same map. The win
    // sets it to 0 and so allows a new choice.
    EXPECT_EQ(Record().LevelRandomIndex(), mapLevel);
    EXPECT_EQ(M().GetLevel()->RmLevelId(), mapLevel) << "offered again until a win";
    Win(level);
    EXPECT_EQ(Record().LevelRandomIndex(), 0);
  }
}

TEST_F(Halloween2021ModelTest, LevelNumbersPairWithMapLevels) {
  EXPECT_TRUE(M().IsLevelInConfig(1));  // 97011
  EXPECT_TRUE(M().IsLevelInConfig(4));  // 97041
  // By the numbering of the other two this would be map level 97051, which is not among the
  // configured ones.
  EXPECT_FALSE(M().IsLevelInConfig(5));
}

TEST_F(Halloween2021ModelTest, BuildingSpendsOneCardAndLeadsTheGuide) {
  auto building = Halloween2021ConfigManager::Instance().DecorationConfigList.at(0);
  // Without the card the build is refused, and nothing may be written to the record.
  EXPECT_FALSE(M().TryBuild(*building));
  EXPECT_FALSE(Record().GotBuildingDict.ContainsKey(1));
  M().GotDecorationCard(501, 1);
  EXPECT_TRUE(M().TryBuild(*building));
  EXPECT_TRUE(Record().GotBuildingDict.ContainsKey(1));
  // The one card received has been used up by the build.
  EXPECT_FALSE(M().HasDecorationCard(501));
  EXPECT_TRUE(M().IsFinishedGuide(6));
  EXPECT_TRUE(M().IsBuildingUnlocked(*Halloween2021ConfigManager::Instance().DecorationConfigList.at(1)));
}

// GetStorage has side effects on the general save only when it creates a record. The first call
// with a new key clears the guides, and the second finds the record and leaves them alone.
TEST_F(Halloween2021ModelTest, ANewRecordStartsWithFreeCoinsAndClearsTheInLevelGuides) {
  auto& cook = Cook();
  cook.GameGuideData.Set("101", true);
  cook.GuiderStepArray.Add(600002);
  auto fresh = M().GetStorage("hw21-next");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->DecorationCoin(), 7);
  EXPECT_FALSE(cook.GameGuideData.ContainsKey("101"));
  EXPECT_FALSE(cook.GuiderStepArray.Contains(600002));
  // Put back after the first call, so that a second clearing would be noticed.
  cook.GuiderStepArray.Add(600002);
  M().GetStorage("hw21-next");
  EXPECT_TRUE(cook.GuiderStepArray.Contains(600002));
}

TEST_F(Halloween2021ModelTest, BundleGrantsItsRewardsAndPassExperience) {
  using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;
  auto shop = GameConfigManager::Instance()->GetShopConfig(9103);
  // The queue may already hold events, so only those added after this point are examined.
  const std::size_t before = testsupport::QueuedRm9Events().size();
  EXPECT_TRUE(M().OnBuyBundle(*shop, "t-1"));
  // Each granted item carries the pass-point reason and the transaction in data2.
  const auto queued = testsupport::QueuedRm9Events();
  int changes = 0;
  for (std::size_t i = before; i < queued.size(); ++i) {
    if (!queued[i].has_item_change() || queued[i].item_change().reason() != static_cast<Bi::ItemChangeReason>(54))
      continue;
    ++changes;
    EXPECT_EQ(queued[i].item_change().data1(), "");
    EXPECT_EQ(queued[i].item_change().data2(), "t-1");
  }
  // The checks in the loop run only for matching events, so without this an empty result would
  // pass.
  EXPECT_GT(changes, 0);
  // 40 experience pass 10 and 20 and complete the three-level track.
  EXPECT_EQ(PassRecord().Level(), 3);
  // 40 less 10 and 20 leaves 10, which stays in the record even though the track is complete.
  EXPECT_EQ(PassRecord().Exp(), 10);
  EXPECT_FALSE(M().OnBuyBundle(*GameConfigManager::Instance()->GetShopConfig(9101), "t-2"));
}

}  // namespace
}  // namespace halloween2021test
