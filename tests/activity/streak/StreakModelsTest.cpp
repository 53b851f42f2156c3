// The three streak events' models: the count kept across a level (saved 0
// and held in memory while it is played), the plain streak's free boosts,
// the timed edition's tiers and buffs, and the mystery box's weighted draw.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "StreakBoostTable.h"
#include "activity/streak/MysteryBoxActivityModel.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "activity/streak/WinStreakTimeBuffActivityModel.h"
#include "config/ConfigSources.h"
#include "level/robot/BoostBuffModel.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageStreakPassRecords.h"
#include "support/game/QueuedAnalytics.h"
#include "config/WorldConfig.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/WorldModel.h"

namespace Corvane {
namespace {

using activitytest::EntryFields;
using activitytest::Reply;
using CorvaneKit::Storage::FindActivityRecord;
using CorvaneKit::Storage::StorageCookMysteryBoxActivity;
using CorvaneKit::Storage::StorageCookWinStreakActivity;

// Exercises the three streak models directly against activity storage. The plain and timed streaks
// share one activity type, so IsSubType routes entries: it is true when "has the timed sub type"
// equals the flag, which leaves every other sub type to the plain model. A level is
// SaveCurrentWinCount, which saves 0 and holds the count, then RecoveryWinCount for a win or
// ResetSaveWinCount for a loss. Tests compare the saved record with what the model reports,
// because the two differ while a level is being played.
bool IsSubType(const ActivityReceiver::Entry& e, bool timeBuff) {
  return (e.activity_sub_type() == WinStreakTimeBuffActivityModel::kSubType) == timeBuff;
}

class StreakModelsTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    RegisterModel<WinStreakActivityModel>(WinStreakActivityModel::kType, {},
                                          [](const ActivityReceiver::Entry& e) { return IsSubType(e, false); });
    RegisterModel<WinStreakTimeBuffActivityModel>(WinStreakTimeBuffActivityModel::kType, {},
                                                  [](const ActivityReceiver::Entry& e) { return IsSubType(e, true); });
    RegisterModel<MysteryBoxActivityModel>(MysteryBoxActivityModel::kType);
    // Levels 1011 and 1012 lie on the highest map and 2011 does not, which the timed streak's
    // target tests rely on.
    ClientMgr::Instance()->SetMaxLevel(1012);
    // Row 4 unlocks at level 5011 while the installed check accepts levels up to 1012; the other
    // rows unlock at 1011.
    streaktest::UseBoostTable(4);  // boost 4 stays locked
  }
  void TearDown() override {
    // The check is set globally in Config and would outlive this fixture, so it is cleared for the
    // tests that follow.
    Config::SetLevelUnlockedCheck({});
    ActivityListFixture::TearDown();
  }
  void List(const std::vector<EntryFields>& entries) { Model().ParseActivityServerData(Reply(entries)); }
  static WinStreakActivityModel* WS() { return WinStreakActivityModel::Instance(); }
  static WinStreakTimeBuffActivityModel* TB() { return WinStreakTimeBuffActivityModel::Instance(); }
  static MysteryBoxActivityModel* MB() { return MysteryBoxActivityModel::Instance(); }
  // Reads the stored record and ignores the count held in memory. A missing record and a saved 0
  // both read as 0, so tests about the record's existence look it up themselves.
  uint32_t SavedStreak(const std::string& id) {
    auto r = FindActivityRecord<StorageCookWinStreakActivity>(Cook().ActivityDataNew.Get(), id);
    return r ? r->WinLevelContinuousAmount.Get() : 0u;
  }
  // Plays one won level. Only the timed model takes the level id, because the level decides
  // whether its count rises; if constexpr drops the call that would not compile for the other
  // model.
  template <class M>
  static void Win(M* m, int level = 1011) {
    m->SaveCurrentWinCount();
    if constexpr (std::is_same_v<M, WinStreakTimeBuffActivityModel>) m->RecoveryWinCount(level);
    else m->RecoveryWinCount();
  }
};

constexpr const char* kPlain = R"({"activityconfig": [{"Id": 1, "MinWinLevelAmout": 3, "BuffReward": [1, 2]}]})";

TEST_F(StreakModelsTest, ThreeWinsMakeTheBoostsFreeAndALossOrAQuitEndsTheStreak) {
  List({{.id = "ws-1", .type = "12", .config = kPlain}});
  ASSERT_TRUE(WS()->IsActivityOpened());
  // The percent is the count over the streak length of 3, capped at 1, so the fourth win still
  // shows 1.
  const float percents[] = {1.f / 3, 2.f / 3, 1.f, 1.f};
  for (int win = 0; win < 4; ++win) {
    // The boosts are checked before each win: counts 0, 1 and 2 list nothing, and count 3 lists
    // them for the fourth level.
    EXPECT_EQ(WS()->GetActivedBuffs().empty(), win < 3) << "before win " << win + 1;
    Win(WS());
    EXPECT_FLOAT_EQ(WS()->GetActivedPercent(), percents[win]) << "after win " << win + 1;
  }
  EXPECT_EQ(WS()->GetActivedBuffs(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(WS()->IsHaveBuff(2));
  EXPECT_FALSE(WS()->IsHaveBuff(3));

  // Entering a level: 0 saved, 4 held; the boosts stay free in that level.
  WS()->SaveCurrentWinCount();
  // The record already says 0 while the model still answers 4. That gap is what makes a killed app
  // lose the streak without any code running at that moment.
  EXPECT_EQ(SavedStreak("ws-1"), 0u);
  EXPECT_EQ(WS()->GetWinLevelContinuousAmount(), 4u);
  EXPECT_TRUE(WS()->IsHaveBuff(1));
  // The failed window forgets the count held: the streak is gone.
  WS()->ResetSaveWinCount();
  EXPECT_EQ(WS()->GetWinLevelContinuousAmount(), 0u);
  EXPECT_TRUE(WS()->GetActivedBuffs().empty());
  // A quit (or a killed app) leaves the 0 saved at entry.
  Win(WS());
  // The win before this saved 1; entry replaces it with 0, and the reset below drops the held 1
  // just as a restart would.
  WS()->SaveCurrentWinCount();
  WS()->ResetSaveWinCount();
  EXPECT_EQ(SavedStreak("ws-1"), 0u);
}

TEST_F(StreakModelsTest, AWinWhoseEntryKeptNoCountStoresOne) {
  List({{.id = "ws-1", .type = "12", .config = kPlain}});
  Win(WS());
  Win(WS());
  // A level whose entry did not bank (another event's level) holds 0: its win stores 1.
  WS()->RecoveryWinCount();
  // The saved 2 is overwritten, not raised. RecoveryWinCount stores the held count plus one, and
  // the win before it left 0 held, so 0 + 1 = 1.
  EXPECT_EQ(SavedStreak("ws-1"), 1u);
  Win(WS());
  EXPECT_EQ(SavedStreak("ws-1"), 2u);
  // A level started before the event opened counts as well.
  WS()->SaveCurrentWinCount();
  // After this loss both the saved and the held count are 0, so the recovery below has no entry of
  // its own to build on.
  WS()->ResetSaveWinCount();
  WS()->RecoveryWinCount();
  EXPECT_EQ(SavedStreak("ws-1"), 1u) << "a retry after a loss starts from 0 and its win counts one";
}

TEST_F(StreakModelsTest, AStreakLengthOfZeroOrLessGrantsTheBoostsAtOnce) {
  for (const char* length : {"0", "-2"}) {
    // Each length gets its own activity id, so the second round does not find the first one's
    // record.
    List({{.id = std::string("ws-") + length, .type = "12", .config = std::string(R"({"activityconfig": [{"Id": 1,
      "MinWinLevelAmout": )") + length + R"(, "BuffReward": [1, 9]}]})"}});
    ASSERT_TRUE(WS()->IsActivityOpened()) << length;
    // No win has been played: a count of 0 already reaches a length of 0 or -2.
    EXPECT_EQ(WS()->GetActivedBuffs(), (std::vector<int>{1, 9})) << length;
    // A length of 0 must give a full bar and not a division by zero, and a negative one must not
    // give a negative percent.
    EXPECT_FLOAT_EQ(WS()->GetActivedPercent(), 1.f) << length;
    // The configured length is kept as it came, not clamped to 0 or 1.
    EXPECT_EQ(WS()->MAX_LEVEL_MARK, std::stoi(length));
  }
}

TEST_F(StreakModelsTest, ReadingTheCountMakesThePlayerAParticipant) {
  // Open only below level 2000.
  List({{.id = "ws-1", .type = "12", .config = R"({"activityconfig": [{"Id": 7, "OpenType": [5],
    "OpenTypeParam": [2000], "MinWinLevelAmout": 2, "BuffReward": [3]}]})"},
        {.id = "mb-1", .type = "26", .config = R"({"activityconfig": [{"Id": 7, "OpenType": [5],
    "OpenTypeParam": [2000], "MinWinLevelAmout": 2, "RandomConfigId": 5}], "randomconfig": []})"},
        {.id = "tb-1", .type = "12", .subType = "TimeLimitedBoosters", .config = R"({"activityconfig": [{"Id": 7,
    "OpenType": [5], "OpenTypeParam": [2000], "MinWinLevelAmout": [3], "BuffReward": [11]}], "rewardsconfig": []})"}});
  // The bound holds at 1011, so all three events are open when their counts are read.
  ClientMgr::Instance()->CurrLevelId = 1011;
  // The returned 0 is not the point: the read itself creates the record that keeps the event open
  // later.
  EXPECT_EQ(WS()->GetWinLevelContinuousAmount(), 0u);
  EXPECT_EQ(MB()->GetWinLevelContinuousAmount(), 0u);
  EXPECT_EQ(TB()->GetWinLevelContinuousAmount(), 0u);
  // The plain and timed streaks store the same record type under different ids; the mystery box
  // has a type of its own.
  for (const char* id : {"ws-1", "tb-1"})
    EXPECT_TRUE(FindActivityRecord<StorageCookWinStreakActivity>(Cook().ActivityDataNew.Get(), id)) << id;
  EXPECT_TRUE(FindActivityRecord<StorageCookMysteryBoxActivity>(Cook().ActivityDataNew.Get(), "mb-1"));
  // Level 2011 fails the bound of 2000, so from here on only the records can keep the events open.
  ClientMgr::Instance()->CurrLevelId = 2011;
  EXPECT_TRUE(WS()->IsActivityOpened()) << "a player who saw the count keeps the event";
  EXPECT_TRUE(MB()->IsActivityOpened());
  EXPECT_TRUE(TB()->IsActivityOpened());
}

TEST_F(StreakModelsTest, EntriesThatMustNotOpenThePlainStreak) {
  struct Case {
    const char* what;
    EntryFields entry;
  } cases[] = {
      {"the timed edition's sub type", {.id = "a", .type = "12", .subType = "TimeLimitedBoosters", .config = kPlain}},
      {"a sub type that would leave its resource folder", {.id = "b", .type = "12", .subType = "../x", .config = kPlain}},
      {"no settings row", {.id = "d", .type = "12", .config = R"({"activityconfig": []})"}},
  };
  for (const Case& c : cases) {
    // Calling the model directly skips the list's sub type routing, so the refusal has to come
    // from the model itself.
    WinStreakActivityModel::Instance()->InitFromServerData(c.entry.id, "12", 1000, 2000, 3000, false, c.entry.config,
                                                           c.entry.subType);
    EXPECT_FALSE(WS()->IsActivityOpened()) << c.what;
    EXPECT_TRUE(WS()->GetActivedBuffs().empty()) << c.what;
    // A refused entry must also read as empty to callers that ask for its boosts or level limit
    // without checking IsActivityOpened first.
    EXPECT_EQ(WS()->GetLevelCountLimitWithReward(), 0) << c.what;
  }
  EXPECT_EQ(WS()->GetResFolder().find('.'), std::string::npos);
}

TEST_F(StreakModelsTest, APlayerWhoTookPartKeepsTheEventWhenItsOpenConditionStopsHolding) {
  // Open only below level 2000 (the level being played).
  List({{.id = "ws-1", .type = "12", .config = R"({"activityconfig": [{"Id": 7, "OpenType": [5],
    "OpenTypeParam": [2000], "MinWinLevelAmout": 2, "BuffReward": [3]}]})"}});
  ClientMgr::Instance()->CurrLevelId = 1011;
  ASSERT_TRUE(WS()->IsActivityOpened());
  ClientMgr::Instance()->CurrLevelId = 2011;
  // The IsActivityOpened call at level 1011 left no record behind. Asking whether the event is
  // open does not make the player a participant, unlike reading the count.
  EXPECT_FALSE(WS()->IsActivityOpened()) << "a new player past the bound";
  ClientMgr::Instance()->CurrLevelId = 1011;
  // The win writes the record, and that alone turns the same question at level 2011 from false to
  // true.
  Win(WS());
  ClientMgr::Instance()->CurrLevelId = 2011;
  EXPECT_TRUE(WS()->IsActivityOpened()) << "a player with a record";
}

TEST(StreakOpenCheckLabel, NamesTheEventAndTheRowId) {
  // The row id follows the event's name with no separator.
  EXPECT_EQ(WinStreakActivityModel::OpenCheckLabel(7), "连续通关7");
  EXPECT_EQ(MysteryBoxActivityModel::OpenCheckLabel(12), "随机连赢12");
}

TEST_F(StreakModelsTest, TheNoticePopsOncePerRun) {
  List({{.id = "ws-1", .type = "12", .config = kPlain}});
  EXPECT_TRUE(WS()->CheckActivityNoticePop({}));
  EXPECT_FALSE(WS()->CheckActivityNoticePop({}));
  // Counts what was queued, not just the return values: the refused second call must not report
  // another pop.
  int pops = 0;
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_ops_event() && m.ops_event().event_type() == 10 && m.ops_event().event_action() == 15) ++pops;
  EXPECT_EQ(pops, 1);
}

// Thresholds and rewards pair up by position: 3 wins give reward 11, 6 give 12 and 10 give 13.
// Each reward id then names a rewardsconfig row with its boost types and duration.
constexpr const char* kTimeBuff = R"({"activityconfig": [{"Id": 1, "MinWinLevelAmout": [3, 6, 10],
  "BuffReward": [11, 12, 13]}], "rewardsconfig": [{"Id": 11, "ItemType": [1, 2], "ItemTime": 30},
  {"Id": 12, "ItemType": [3], "ItemTime": 40}, {"Id": 13, "ItemType": [9, 1], "ItemTime": 60}]})";

TEST_F(StreakModelsTest, TheTimedStreakGrantsTheLastTierAtOrBelowTheCountAsDormantBuffs) {
  List({{.id = "tb-1", .type = "12", .subType = "TimeLimitedBoosters", .config = kTimeBuff}});
  ASSERT_TRUE(TB()->IsActivityOpened());
  EXPECT_FALSE(WS()->IsActivityOpened());
  // The last threshold not above the count decides: 5 lies between 3 and 6 and keeps reward 11,
  // while 11 is past the end and keeps 13. Below the first threshold the answer is -1.
  const std::map<uint32_t, int> tiers = {{0, -1}, {2, -1}, {3, 11}, {5, 11}, {6, 12}, {9, 12}, {10, 13}, {11, 13}};
  for (const auto& [count, reward] : tiers) EXPECT_EQ(TB()->TierRewardId(count), reward) << "count " << count;

  auto* buffs = BoostBuffModel::Instance();
  // Three wins reach the first tier, reward 11, which brings boosts 1 and 2 for 30 each.
  for (int i = 0; i < 3; ++i) Win(TB());
  TB()->ChcekBoostBuff();
  ASSERT_EQ(buffs->Buffs().size(), 2u);
  for (const auto& [id, buff] : buffs->Buffs()) {
    EXPECT_FLOAT_EQ(buff.timer, 30.f);
    EXPECT_FALSE(buff.isStart) << "dormant until the intro starts them";
  }
  EXPECT_TRUE(TB()->IsHaveBuff());
  // A boost the player brought replaces its buff.
  buffs->CheckSelectBoost(std::vector<int>{2});
  EXPECT_FALSE(buffs->HasBoostBuff(BoostTypeEnum::E_DoubleProfit));
  EXPECT_TRUE(buffs->HasBoostBuff(BoostTypeEnum::E_SupperCook));
  // The level's end clears them.
  TB()->SaveCurrentWinCount();
  // The held 3 becomes a saved 4, and the same call removes the remaining buff.
  TB()->RecoveryWinCount(1011);
  EXPECT_FALSE(buffs->HasAnyBoostBuff());
  EXPECT_EQ(SavedStreak("tb-1"), 4u);
}

TEST_F(StreakModelsTest, TheTimedStreakSendsItsRewardEventOnlyAtAnExactThresholdAndStopsAtTheCap) {
  List({{.id = "tb-1", .type = "12", .subType = "TimeLimitedBoosters", .config = kTimeBuff}});
  // Collects the reward ids in the order they were sent. The queue is never emptied here, so the
  // list only grows and is compared whole.
  auto rewardEvents = [] {
    std::vector<std::string> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == 10 && m.ops_event().event_action() == 4)
        out.push_back(m.ops_event().data1());
    return out;
  };
  std::vector<std::string> expected;
  for (uint32_t count = 0; count <= 11; ++count) {
    // Asked before the win, so the model sees the count as it stands at the level's start.
    TB()->ChcekBoostBuff();
    // Counts 4 and 5 still have tier 11 but send nothing, since only an exact threshold does. At
    // 10 and 11 the saved count is 10 both times because of the cap, so reward 13 is sent at each
    // of those starts.
    if (count == 3 || count == 6 || count >= 10) expected.push_back(count == 3 ? "11" : count == 6 ? "12" : "13");
    EXPECT_EQ(rewardEvents(), expected) << "level start at count " << count;
    Win(TB());
  }
  // The win at 10 would make 11 but stores 10 again, and so does the one after it.
  EXPECT_EQ(SavedStreak("tb-1"), 10u) << "capped at the last threshold";
}

TEST_F(StreakModelsTest, OnlyTargetLevelsRaiseTheTimedStreakAndALossDropsIt) {
  List({{.id = "tb-1", .type = "12", .subType = "TimeLimitedBoosters", .config = kTimeBuff}});
  Win(TB(), 1011);
  // Every level has its stars (no world is loaded): only the highest map counts.
  Win(TB(), 2011);
  // The win on 2011 stored the held 1 without adding to it: a level that is no target keeps the
  // streak but does not extend it.
  EXPECT_EQ(SavedStreak("tb-1"), 1u);
  Win(TB(), 1012);
  EXPECT_EQ(SavedStreak("tb-1"), 2u);
  TB()->SaveCurrentWinCount();
  EXPECT_EQ(TB()->GetWinLevelContinuousAmount(), 2u) << "the carried count during the level";
  TB()->ResetSaveWinCount();
  EXPECT_EQ(SavedStreak("tb-1"), 0u);
  // A win in a level whose entry kept nothing restarts the streak at 1.
  Win(TB());
  Win(TB());
  // No entry came before this, so 0 is held, and the 2 saved by the wins above is replaced by 0 +
  // 1.
  TB()->RecoveryWinCount(1011);
  EXPECT_EQ(SavedStreak("tb-1"), 1u);
  // ... and on a level that is no target it stores the 0 it holds.
  Win(TB());
  // Nothing is held and 2011 adds nothing, so the saved 2 becomes 0. A missed entry thus costs the
  // whole streak on such a level.
  TB()->RecoveryWinCount(2011);
  EXPECT_EQ(SavedStreak("tb-1"), 0u);
}

// While some level lacks its three stars every level raises the timed streak
// but a re-unlocked one, whose win keeps the count as it was.
TEST_F(StreakModelsTest, WhileALevelLacksItsStarsAReunlockedLevelsWinKeepsTheTimedStreak) {
  List({{.id = "tb-1", .type = "12", .subType = "TimeLimitedBoosters", .config = kTimeBuff}});
  auto row = std::make_shared<Config::WorldConfig>();
  row->WorldId = 1;
  auto& worlds = *WorldConfigManager::Instance();
  // The table belongs to a singleton shared with other tests, so the original rows are kept to be
  // put back.
  const auto kept = worlds.WorldConfigs;
  worlds.WorldConfigs = Config::Rows<Config::WorldConfig>{row};
  // The one-row table is in place only for this call, which builds the world model from it.
  ClientMgr::Instance()->EnterWorld(1);
  // Restored before the assertion below, because a failing ASSERT leaves the test at once and
  // would skip it.
  worlds.WorldConfigs = kept;
  auto world = ClientMgr::Instance()->GetWorldModel(1);
  ASSERT_TRUE(world);
  auto level = std::make_shared<LevelModel>(2);
  // Two stars, one short of three, is enough to make the world count as having stars to earn.
  level->LevelState = LevelState::Star2;
  world->Levels.push_back(level);
  Cook().ReunlockLevelIds.Add("1011");
  // True means some level still lacks stars. Without this the target rule would fall back to the
  // highest map and the 2011 win below would not count.
  ASSERT_TRUE(TB()->IsHasStarInLevels());
  Win(TB(), 2011);
  EXPECT_EQ(SavedStreak("tb-1"), 1u) << "another map counts while stars are missing";
  // Entry saves 0 and holds 1; the win stores that 1 back unchanged. The level is not ignored, or
  // the saved count would stay at 0.
  Win(TB(), 1011);
  EXPECT_EQ(SavedStreak("tb-1"), 1u) << "a re-unlocked level keeps the count";
  Win(TB(), 1012);
  EXPECT_EQ(SavedStreak("tb-1"), 2u);
}

// Types and weights pair up by position, and RandomConfigId picks the randomconfig row with the
// same Id.
constexpr const char* kBox = R"({"activityconfig": [{"Id": 1, "MinWinLevelAmout": 3, "RandomConfigId": 5}],
  "randomconfig": [{"Id": 5, "ItemType": [2, 4, 3, 9], "ItemWeight": [50, 70, 30, 20]}]})";

TEST_F(StreakModelsTest, TheMysteryBoxDrawsOverTheUnlockedBoostsRunningWeights) {
  List({{.id = "mb-1", .type = "26", .config = kBox}});
  // Each pair holds a boost and the running total up to it: 50, then 50 + 30 = 80, then 80 + 20 =
  // 100. Boost 4's weight of 70 is left out of the sums too, or boost 3 would be far too likely.
  const auto candidates = MB()->DrawCandidates();
  // Boost 4 is locked: skipped, its weight adds nothing.
  EXPECT_EQ(candidates, (std::vector<std::pair<int, int>>{{2, 50}, {3, 80}, {9, 100}}));
  std::map<int, int> histogram;
  // The first total that reaches r wins: 1 to 50 pick boost 2, 51 to 80 pick boost 3 and 81 to 99
  // pick boost 9. The loop stops at 99, hence 19 picks for a weight of 20.
  for (int r = 1; r <= 99; ++r) ++histogram[MysteryBoxActivityModel::PickCandidate(candidates, r)];
  EXPECT_EQ(histogram, (std::map<int, int>{{2, 50}, {3, 30}, {9, 19}}));
  EXPECT_EQ(MysteryBoxActivityModel::PickCandidate({{7, 1}}, 1), 7);
  // A result of 0 means nothing was picked, so 0 cannot serve as a boost id here.
  EXPECT_EQ(MysteryBoxActivityModel::PickCandidate({{7, 0}}, 1), 0) << "no total reaches r";
}

TEST_F(StreakModelsTest, TheCompletingWinDrawsOnceAndAskingOnACompleteStreakWithNothingDrawnDrawsAgain) {
  List({{.id = "mb-1", .type = "26", .config = R"({"activityconfig": [{"Id": 1, "MinWinLevelAmout": 3,
    "RandomConfigId": 5}], "randomconfig": [{"Id": 5, "ItemType": [4, 9], "ItemWeight": [10, 1]}]})"}});
  // Reads the saved draw directly, so that checking it cannot trigger one. A missing record gives
  // -1, apart from the 0 that stands for nothing drawn.
  auto drawn = [] {
    auto r = FindActivityRecord<StorageCookMysteryBoxActivity>(Cook().ActivityDataNew.Get(), "mb-1");
    return r ? r->ActivedBoostId.Get() : -1;
  };
  Win(MB());
  Win(MB());
  EXPECT_FALSE(MB()->IsHaveBuff(9)) << "an incomplete streak neither grants nor draws";
  EXPECT_EQ(drawn(), 0);
  // The third win reaches the length of 3, and RecoveryWinCount draws within the same call.
  Win(MB());
  EXPECT_EQ(drawn(), 9) << "the only unlocked boost, r = 1";
  EXPECT_EQ(MB()->GetActivedBuffs(), std::vector<int>{9});
  EXPECT_TRUE(MB()->IsHaveBuff(9));
  EXPECT_FALSE(MB()->IsHaveBuff(0));

  // A complete streak whose draw found nothing: the level entry does not draw,
  // the first question with a type other than 0 does.
  FindActivityRecord<StorageCookMysteryBoxActivity>(Cook().ActivityDataNew.Get(), "mb-1")->ActivedBoostId.Set(0);
  EXPECT_EQ(MB()->GetActivedBuffs(), std::vector<int>{0}) << "the complete streak lists the 0 drawn";
  // The held 3 still counts as complete during the level, so the questions below may draw although
  // the record's count is 0.
  MB()->SaveCurrentWinCount();
  EXPECT_EQ(drawn(), 0);
  EXPECT_FALSE(MB()->IsHaveBuff(0));
  EXPECT_EQ(drawn(), 0) << "type 0 never draws";
  // With 0 saved, this question draws first and then compares. Boost 9 is the sole candidate, so
  // the answer is certain.
  EXPECT_TRUE(MB()->IsHaveBuff(9));
  EXPECT_EQ(drawn(), 9);
  // Dropping the held count makes the streak incomplete, and that hides the boost even though 9
  // remains in the record.
  MB()->ResetSaveWinCount();
  EXPECT_TRUE(MB()->GetActivedBuffs().empty()) << "the lost streak keeps its boost saved but grants it not";
}

TEST_F(StreakModelsTest, AskingDrawsABoostUnlockedAfterTheCompletingWin) {
  List({{.id = "mb-1", .type = "26", .config = R"({"activityconfig": [{"Id": 1, "MinWinLevelAmout": 2,
    "RandomConfigId": 5}], "randomconfig": [{"Id": 5, "ItemType": [4], "ItemWeight": [10]}]})"}});
  Win(MB());
  Win(MB());
  EXPECT_EQ(MB()->GetActivedBuffs(), std::vector<int>{0}) << "boost 4 was locked at the draw";
  // No row has the id 0, so none is given the late unlock level and boost 4 becomes a candidate.
  streaktest::UseBoostTable(0);  // boost 4 unlocks
  // The completing win saved 0, which counts as not drawn yet, so asking draws again and now finds
  // boost 4.
  EXPECT_TRUE(MB()->IsHaveBuff(4));
  EXPECT_EQ(MB()->GetActivedBuffs(), std::vector<int>{4});
}

TEST_F(StreakModelsTest, AMysteryBoxWithoutItsWeightTableDrawsNothing) {
  List({{.id = "mb-1", .type = "26", .config = R"({"activityconfig": [{"Id": 1, "MinWinLevelAmout": 1,
    "RandomConfigId": 6}], "randomconfig": []})"}});
  // A length of 1 makes this win complete the streak, but no row has the Id 6 and the draw finds
  // no candidates.
  Win(MB());
  EXPECT_EQ(MB()->GetActivedBuffs(), std::vector<int>{0});
  // Each type other than 0 sets off another draw that finds nothing. Type 0 must be refused even
  // though the list above contains 0.
  for (int type : {0, 1, 2, 3, 9}) EXPECT_FALSE(MB()->IsHaveBuff(type)) << type;
}

}  // namespace
}  // namespace Corvane
