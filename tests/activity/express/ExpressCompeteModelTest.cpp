// The express race: its tables, the racers made on the first read, the
// rivals' schedules and catch-up, the player's points, the rewards, the
// standings and the daily notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/express/ExpressCompeteModel.h"
#include "activity/express/ExpressCompeteInstall.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityUtils.h"
#include "config/MapTables.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelEventSeams.h"
#include "world/restaurant/LevelStart2PlaySeams.h"
#include "config/GameConfig.h"
#include "config/OpponentNames.h"
#include "economy/currency/DiamondModel.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCompetitionRecords.h"

namespace activitytest {
namespace {

using EcJson = nlohmann::json;
// Milliseconds, like the other times here: the slot lengths and the server-day checks below are
// plain divisions and multiples of it.
constexpr uint64_t kEcDay = 86'400'000ULL;
constexpr uint64_t kEcStart = 20000ULL * kEcDay;  // a midnight, UTC
// SetUp remembers this as the recommended level. It is the one level whose wins score, so tests
// take a neighbour such as kEcLevel + 1 as the level that earns nothing.
constexpr int kEcLevel = 1015;

// The margin goes into the row in seconds, while the schedule works in milliseconds: 600 here
// shows up as 600'000 in the moments. The random part runs from lo up to but without hi, so 5 and
// 10 give 5 to 9, and equal bounds give a fixed gain.
EcJson EcRival(int npc, int perDay, int marginSeconds, int lo, int hi, float factor = 0.0f) {
  return {{"Npc_id", npc},
          {"Change_times", perDay},
          {"Change_intervals", marginSeconds},
          {"Independent_variable", {lo, hi}},
          {"Dependent_variable", factor}};
}

// RewardLevel means a place for type 1 and a points threshold for type 2. Ids and counts pair up
// by index: {1, 3} with {30, 2} is 30 of item 1 and 2 of item 3.
EcJson EcReward(int id, int type, int level, std::vector<int> ids, std::vector<int> counts) {
  return {{"Id", id}, {"RewardType", type}, {"RewardLevel", level}, {"RewardIdList", ids}, {"RewardCountList", counts}};
}

// The rows leave gaps that tests rely on: rank rows exist for places 1 and 3 only, and score rows
// ask for 50, 80 and 200 points under the ids 2, 3 and 4. The attenuation list holds the points
// for the first, second and later starts.
EcJson EcConfig(std::vector<int> attenuation = {30, 20, 10}, int perDay = 4, int lo = 5, int hi = 10) {
  EcJson rivals = EcJson::array();
  for (int npc = 1; npc <= 4; ++npc) rivals.push_back(EcRival(npc, perDay, 600, lo, hi));
  return {{"activityconfig", {{{"Id", 1}, {"OpenType", EcJson::array()}, {"OpenTypeParam", EcJson::array()},
                               {"Attenuation", attenuation}}}},
          {"npcconfig", rivals},
          {"rewardconfig",
           {EcReward(1, 1, 1, {1}, {100}), EcReward(6, 1, 3, {1, 3}, {30, 2}), EcReward(2, 2, 50, {1}, {5}),
            EcReward(3, 2, 80, {1}, {7}), EcReward(4, 2, 200, {1}, {9})}},
          {"guide", {{{"Id", 1}, {"MaskNodeName", "A"}}, {{"Id", 2}, {"MaskNodeName", "B"}}}}};
}

class ExpressCompeteModelTest : public ActivityListFixture {
 protected:
  // The recommended level is set last, on top of the base set-up. Without it GetPlayerScore
  // answers 0 for every level, and the points tests would see no gain.
  void SetUp() override {
    ActivityListFixture::SetUp();
    Corvane::GameConfigManager::Instance()->InitConfigs();
    ActivityUtils::SetActivtiyRecommendLevelID(kEcLevel);
  }
  ExpressCompete2021ActivityModel& M() { return *ExpressCompete2021ActivityModel::Instance(); }
  // The defaults give a two-day race with one more day for rewards. Calling it again with the same
  // id reloads the tables, while another id begins a separate record with newly drawn rivals.
  void Start(const EcJson& config = EcConfig(), uint64_t days = 2, const std::string& id = "race-1") {
    // The clock moves before the entry is applied, so the race is one second old when its record
    // is first read.
    now = kEcStart + 1000;
    // The downloaded mark is kept per id, so each id a test starts needs its own.
    Model().m_ActivityResDownloadedDict[id] = true;
    M().InitFromServerData(id, "OPS_EVENT_TYPE_EXPRESSCOMPETE2021", kEcStart, kEcStart + days * kEcDay,
                           kEcStart + (days + 1) * kEcDay, false, config.dump(), "");
  }
  // Index 0 is the player, and indexes 1 to 4 are the rivals by number. The racers are shared
  // pointers into the record, so a list taken before a pass shows the scores after it. Reading
  // also makes the racers if the record has none.
  std::vector<std::shared_ptr<CorvaneKit::Storage::StorageCookExpressCompete2021PlayerData>> Racers() {
    return M().GetPlayersdata();
  }
  // The start is counted before the points are read, because the number of starts picks the entry
  // of the attenuation list: the first win reads 30, the second 20.
  void Win(int level = kEcLevel) {
    M().AddEnterGameTimes(level);
    M().AddPlayerScore(M().GetPlayerScore(level));  // what SaveResult adds for a won level
  }
};

// The play button hands the lobby's recommended level to the level hooks:
// only then does a won recommended level score.
TEST_F(ExpressCompeteModelTest, TheStartedRecommendedLevelIsRememberedSoItsWinScores) {
  // Installing the hooks connects the level start and level exit seams to ActivityUtils. The two
  // calls through those seams below would otherwise not reach the remembered level.
  ActivityLevelHooks::Install();
  Start();
  ASSERT_TRUE(M().IsActivityOpened());
  // Undoes the level that SetUp remembered, so that only the seam can put it back.
  ActivityUtils::SetActivtiyRecommendLevelID(-1);
  // This start counts although no level is remembered: once the level is set further down, the
  // same single start is worth 30.
  M().AddEnterGameTimes(kEcLevel);
  EXPECT_EQ(M().GetPlayerScore(kEcLevel), 0u) << "no level remembered";

  LevelStartServices::Get().SetActivityRecommendLevelID(kEcLevel);  // what the play button does
  EXPECT_EQ(ActivityUtils::GetActivityRecommendLevelID(), kEcLevel);
  EXPECT_EQ(M().GetPlayerScore(kEcLevel), 30u) << "the first start's points";
  EXPECT_EQ(M().GetPlayerScore(kEcLevel + 1), 0u) << "another level";
  M().AddPlayerScore(M().GetPlayerScore(kEcLevel));
  EXPECT_EQ(M().GetCurrTurnTotalScore(), 30u);

  // The Game state's exit forgets it again.
  LevelEvents::Get().SetActivityRecommendLevelID(-1);
  EXPECT_EQ(ActivityUtils::GetActivityRecommendLevelID(), -1);
}

// The race's configuration is also its level configuration: the generic rows
// of the same text give its currency rows, and its levels pick customers.
TEST_F(ExpressCompeteModelTest, TheRaceAnswersTheLevelHooksFromTheGenericRowsOfItsText) {
  EcJson config = EcConfig();
  // The range 0 to -1 takes in level 1011, which the row lookup below depends on.
  config["levelprobability"] = {{{"Id", 1}, {"LevelRange", {0, -1}}, {"Probability", 0.2}, {"TimeCoefficient", 10}}};
  config["npclist"] = {{{"NpcNameList", "courier"}, {"ActivityConfigId", 1}}};
  Start(config);
  ASSERT_TRUE(M().IsActivityOpened());
  auto& tables = ExpressCompete2021ActivityConfigManager::instance();
  // The same singleton seen through the level hooks' interface, so whatever Start loads into the
  // tables is also what the hooks answer from.
  ActivityConfigManagerInterface& hooks = tables;
  EXPECT_EQ(hooks.CurrencyType(), ActivityCurrencyType::FreeToken);
  EXPECT_EQ(hooks.NPCNames().size(), 1u);
  ASSERT_TRUE(tables.GetActivityConfig()) << "the generic record of the same row";
  ASSERT_TRUE(tables.GlobalConfig);

  InstallExpressCompete();
  // A local guard, because a failing ASSERT returns from the test at once and the installed race
  // would then leak into later tests.
  struct Uninstall {
    ~Uninstall() { UninstallExpressCompete(); }
  } uninstall;
  IActivityLevelEvent* event = ActivityUtils::GetLevelEvent(ActivityLevelSlot::ExpressCompete2021);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->ConfigManager(), &hooks);

  // Level 1011 is not the recommended 1015: picking customers depends on the probability row, not
  // on the level that scores.
  LevelCollection lc(1011, {}, {}, 0, ActivityTypes::NONE, false);
  auto timeline = std::make_shared<Config::TimelineConfig>();
  // Ten customers without data are enough to pick from, and they set the upper bound checked
  // below.
  timeline->Infos = std::vector<Config::TimelineCustomerInfo>(10);
  lc.TimelineConfig = timeline;
  if (lc.CopyConfig) lc.CopyConfig->TimeOut = 0;
  ASSERT_TRUE(hooks.GetActivityLevelProbabilityConfig(lc));
  ASSERT_TRUE(ActivityUtils::PrepareActivity(&lc));
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_EXPRESSCOMPETE2021");
  const auto& picked = lc.ShapeShiftingCustomers["OPS_EVENT_TYPE_EXPRESSCOMPETE2021"];
  EXPECT_GE(picked.size(), 1u) << "the race's probability row picks customers";
  EXPECT_LE(picked.size(), 10u);

  // Without a row for the level nothing is picked, and the race still joins.
  config.erase("levelprobability");
  Start(config);
  EXPECT_FALSE(hooks.GetActivityLevelProbabilityConfig(lc));
  // The same level object is prepared again. Its earlier picks must be gone afterwards, so a pass
  // without a row has to replace them and not merely add nothing.
  ASSERT_TRUE(ActivityUtils::PrepareActivity(&lc));
  EXPECT_TRUE(lc.ShapeShiftingCustomers["OPS_EVENT_TYPE_EXPRESSCOMPETE2021"].empty());
}

TEST_F(ExpressCompeteModelTest, TablesReadEverySectionFirstRivalRowWinsAndABrokenTextKeepsThem) {
  EcJson config = EcConfig();
  // A second row for rival 2 with 9 changes a day. The lookup must go on answering 4 from the
  // first one.
  config["npcconfig"].push_back(EcRival(2, 9, 0, 1, 2));
  auto& tables = ExpressCompete2021ActivityConfigManager::instance();
  tables.InitConfigs(config.dump());
  ASSERT_NE(tables.GlobalConfig, nullptr);
  EXPECT_EQ(tables.GlobalConfig->Attenuation(), (std::vector<int>{30, 20, 10}));
  EXPECT_EQ(tables.RewardListConfigs.size(), 5u);
  EXPECT_EQ(tables.GuideConfigs.size(), 2u);
  ASSERT_NE(tables.GetNPCConfigByNPCID(2), nullptr);
  EXPECT_EQ(tables.GetNPCConfigByNPCID(2)->Change_times(), 4) << "the first row of a number wins";
  EXPECT_EQ(tables.GetNPCConfigByNPCID(5), nullptr);

  // The last text is valid JSON but an array, so parsing alone is not the test: the top level must
  // be an object before any table is touched.
  for (const std::string text : {"", "not json", "[1]"}) {
    tables.InitConfigs(text);
    EXPECT_EQ(tables.GuideConfigs.size(), 2u) << "'" << text << "' keeps the tables";
  }
  // A readable object replaces everything even when it holds a single section. The sections it
  // lacks become empty and do not keep their former rows.
  tables.InitConfigs(EcJson{{"activityconfig", {{{"Id", 1}}}}}.dump());
  EXPECT_TRUE(tables.GuideConfigs.empty()) << "a new entry replaces every table, the guide too";
  EXPECT_TRUE(tables.ExpressComplete2021NPCConfigs.empty());
}

TEST_F(ExpressCompeteModelTest, FirstReadMakesThePlayerAndFourRivalsWithDrawnNamesAndSchedules) {
  Common().FacebookName = "Me Myself";
  // Read before the race starts, since making the record takes four names out of the pool.
  const size_t poolBefore = OpponentNames::Players().size();
  Start(EcConfig({30}, 4), 2);
  EXPECT_TRUE(M().IsActivityOpened()) << "the availability check reads (and so makes) the record";
  const auto racers = Racers();
  ASSERT_EQ(racers.size(), 5u);
  EXPECT_TRUE(racers[0]->Isme());
  EXPECT_EQ(racers[0]->PlayerName(), "Me Myself");
  std::set<std::string> names;
  for (int npc = 1; npc <= 4; ++npc) {
    const auto& rival = racers[static_cast<size_t>(npc)];
    EXPECT_FALSE(rival->Isme());
    EXPECT_EQ(rival->NpcID(), npc);
    names.insert(rival->PlayerName());
    // Two days of 21,600,000 ms slots: 8 slots + 1 candidate, the last beyond the end.
    const auto& moments = rival->AddScoreTimes.Items();
    // Two days hold exactly eight slots of six hours. The ninth candidate would start at the
    // race's end and fall at least 600,000 ms after it, so it is dropped.
    EXPECT_EQ(moments.size(), 8u);
    for (size_t i = 0; i < moments.size(); ++i) {
      const uint64_t slotStart = kEcStart + i * 21'600'000ULL;
      EXPECT_GE(moments[i], slotStart + 600'000) << "margin kept at the slot's start";
      EXPECT_LT(moments[i], slotStart + 21'600'000ULL - 600'000) << "and before its end";
    }
  }
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(OpponentNames::Players().size(), poolBefore - 4) << "drawn names leave the shared pool";
  for (const auto& entry : OpponentNames::Players())
    EXPECT_FALSE(names.contains(OpponentNames::DisplayName(entry))) << entry;

  // A new id makes a new record, which draws four more names from the pool that the first record
  // has already shortened.
  Start(EcConfig({30}, 4), 2, "race-2");
  for (int npc = 1; npc <= 4; ++npc)
    EXPECT_FALSE(names.contains(Racers()[static_cast<size_t>(npc)]->PlayerName())) << "a second record draws others";
}

TEST_F(ExpressCompeteModelTest, AnExhaustedPoolOrAMissingRivalRowStillMakesFourRivals) {
  auto saved = OpponentNames::Players();
  // Two names for four rivals, so at least two of them need a name from somewhere else.
  OpponentNames::Players().resize(2);
  EcJson config = EcConfig();
  config["npcconfig"].erase(3);  // no row for rival 4
  Start(config);
  const auto racers = Racers();
  // The pool is shared by the whole process. It is put back before the first ASSERT, which could
  // leave the test early with only two names in it.
  OpponentNames::Players() = saved;
  ASSERT_EQ(racers.size(), 5u);
  for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(racers[i]->PlayerName().empty()) << i;
}

TEST_F(ExpressCompeteModelTest, CatchUpAtSpeedZeroAddsOnlyTheRandomPartAndConsumesPassedMoments) {
  Start(EcConfig({30}, 4, 5, 10), 2);
  const auto racers = Racers();
  const size_t pending = racers[1]->AddScoreTimes.Count();
  now = kEcStart + kEcDay;  // four slots have passed
  // Counted before the pass, because the pass removes the moments it has applied and they could
  // not be counted afterwards.
  std::vector<uint64_t> due;
  for (int npc = 1; npc <= 4; ++npc) {
    const auto& moments = racers[static_cast<size_t>(npc)]->AddScoreTimes.Items();
    due.push_back(static_cast<uint64_t>(std::count_if(moments.begin(), moments.end(),
                                                      [&](uint64_t m) { return m <= now; })));
  }
  M().AllNPCTryGetScore();
  for (int npc = 1; npc <= 4; ++npc) {
    const auto& rival = racers[static_cast<size_t>(npc)];
    const uint64_t n = due[static_cast<size_t>(npc - 1)];
    EXPECT_EQ(n, 4u);
    // With four moments each, a rival ends between 20 and 36 points.
    EXPECT_GE(rival->Score(), 5 * n) << "player at 0 points: speed 0, so 5..9 per moment";
    EXPECT_LE(rival->Score(), 9 * n);
    EXPECT_EQ(static_cast<uint64_t>(rival->AddScoreTimes.Count()), pending - n);
  }
  const uint64_t before = racers[1]->Score();
  M().AllNPCTryGetScore();
  EXPECT_EQ(racers[1]->Score(), before) << "no moment passed since";

  now = kEcStart + 10 * kEcDay;  // long after the end: only moments up to the end apply
  // The claim comes before the pass on purpose: it is the taken rank reward that stops the second
  // day's moments from being added.
  M().GetRankReward(1);
  M().AllNPCTryGetScore();
  EXPECT_EQ(racers[1]->Score(), before) << "frozen once the rank reward is taken";
}

TEST_F(ExpressCompeteModelTest, AMissingRivalRowEndsThePassThereAndKeepsEarlierUpdates) {
  // Equal bounds make each gain exactly 3, so four passed moments give rival 1 its 12 points.
  Start(EcConfig({30}, 4, 3, 3), 2);
  EcJson config = EcConfig({30}, 4, 3, 3);
  // Index 1 of the array is rival 2. Rivals 3 and 4 still have their rows, which shows that the
  // pass stops at the gap and does not skip over it.
  config["npcconfig"].erase(1);  // rival 2 loses its row after the record was made
  ExpressCompete2021ActivityConfigManager::instance().InitConfigs(config.dump());
  now = kEcStart + kEcDay;
  M().AllNPCTryGetScore();
  const auto racers = Racers();
  EXPECT_EQ(racers[1]->Score(), 12u) << "rival 1 took its four moments";
  EXPECT_EQ(racers[2]->Score(), 0u);
  EXPECT_EQ(racers[3]->Score(), 0u) << "the pass ended at rival 2";
}

// The increment is the random part plus speed times factor, rounded as a sum and then held at 0.
// The third row tells where the rounding happens: 1 + 2 x 0.25 = 1.5 gives 2, while rounding the
// 0.5 alone would give 1. The two negative rows come to -4 and -7 and both end at 0.
TEST_F(ExpressCompeteModelTest, AnIncrementRoundsHalfToEvenAndNeverGoesBelowZero) {
  struct Case {
    int lo, hi;
    float speed, factor;
    uint64_t expected;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 1.0f, 2.5f, 2},
                                         {0, 0, 1.0f, 3.5f, 4},
                                         {1, 1, 2.0f, 0.25f, 2},
                                         {0, 0, 2.0f, 0.75f, 2},
                                         {-5, -5, 1.0f, 1.0f, 0},
                                         {3, 3, 10.0f, -1.0f, 0},
                                         {7, 7, 0.0f, 0.0f, 7}})
    EXPECT_EQ(ExpressCompete2021ActivityModel::NPCAddScore(c.lo, c.hi, c.speed, c.factor), c.expected)
        << c.lo << " " << c.speed << "x" << c.factor;
}

TEST_F(ExpressCompeteModelTest, CatchUpSpeedIsThePlayersPointsPerHour) {
  // With 24 changes a day the slots are an hour long, and a random part of 0 leaves speed times
  // factor as the whole gain.
  EcJson config = EcConfig({100}, 24, 0, 0);
  for (auto& row : config["npcconfig"]) row["Dependent_variable"] = 1.0f;
  Start(config, 1);
  Win();  // 100 points
  // The speed counts from the start of the race: 100 points over 10 hours. Ten hourly moments have
  // passed, since the eleventh slot only begins now and keeps a margin of ten minutes, so each
  // rival gains 10 x 10 points.
  now = kEcStart + 10 * 3'600'000ULL;  // 10 hours: 10 points per hour
  const auto racers = Racers();
  const uint64_t due = static_cast<uint64_t>(std::count_if(racers[1]->AddScoreTimes.begin(),
                                                           racers[1]->AddScoreTimes.end(),
                                                           [&](uint64_t m) { return m <= now; }));
  M().AllNPCTryGetScore();
  EXPECT_EQ(racers[1]->Score(), 10 * due);
}

TEST_F(ExpressCompeteModelTest, PointsFallWithEveryStartOfTheRecommendedLevelOnly) {
  Start();
  std::vector<uint64_t> earned;
  for (int i = 0; i < 4; ++i) {
    const uint64_t before = M().GetCurrTurnTotalScore();
    Win();
    earned.push_back(M().GetCurrTurnTotalScore() - before);
  }
  // The fourth start finds no fourth entry and stays on the last one, 10.
  EXPECT_EQ(earned, (std::vector<uint64_t>{30, 20, 10, 10}));
  EXPECT_EQ(Racers()[0]->Score(), 70u) << "the player's racer follows the total";
  EXPECT_EQ(M().GetPlayerScoreNext(kEcLevel), 10u);
  Win(kEcLevel + 1);
  EXPECT_EQ(M().GetCurrTurnTotalScore(), 70u) << "another level earns nothing";

  // One start of a level that is not the recommended one still gives 20 for the next.
  // GetPlayerScoreNext goes by the start count alone, without the level check that GetPlayerScore
  // makes.
  M().AddEnterGameTimes(kEcLevel + 2);
  EXPECT_EQ(M().GetPlayerScoreNext(kEcLevel + 2), 20u) << "next: what the next start would give";
}

TEST_F(ExpressCompeteModelTest, TheTotalStaysSixtyFourBit) {
  Start();
  // The first amount no longer fits a signed 32-bit number and the second not even an unsigned
  // one, so narrowing anywhere on the way to the racer's score would change the sum.
  M().AddPlayerScore(2'147'483'648ULL);
  EXPECT_EQ(M().GetCurrTurnTotalScore(), 2'147'483'648ULL);
  M().AddPlayerScore(4'294'967'296ULL);
  EXPECT_EQ(M().GetCurrTurnTotalScore(), 6'442'450'944ULL);
  EXPECT_EQ(Racers()[0]->Score(), 6'442'450'944ULL);
}

TEST_F(ExpressCompeteModelTest, ScoreRewardsTryTheLatestReachedAndClaimEveryReachedOnceInOrder) {
  Start();
  EXPECT_EQ(M().TryGetScoreRewardID(), -1);
  M().AddPlayerScore(90);
  EXPECT_EQ(M().TryGetScoreRewardID(), 3) << "the later of two reached rows";
  const int gems = DiamondModel::Instance()->DiamondNumber();
  // Claiming reward 3 also pays reward 2, which was reached but not yet taken: 5 + 7 = 12 gems.
  M().GetScoreReward(3);
  EXPECT_EQ(M().GetScoreRewardIDs(), (std::vector<int>{2, 3}));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber() - gems, 12);
  M().GetScoreReward(3);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber() - gems, 12) << "a second call claims nothing";
  EXPECT_EQ(M().TryGetScoreRewardID(), -1);
  // The highest threshold of the score rows, whether reached or not.
  EXPECT_EQ(M().GetMaxScoreReward(), 200u);
}

TEST_F(ExpressCompeteModelTest, TheRankRewardPaysItsPlaceOnceAndTipsListTheRowsItems) {
  Start();
  EXPECT_TRUE(M().CanGetRankReward(3));
  EXPECT_FALSE(M().CanGetRankReward(2));
  const auto tips = M().GetRankingTipsList(3);
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[1].m_RewardId, 3);
  EXPECT_EQ(tips[1].m_RewardAmount, 2);
  EXPECT_TRUE(M().GetRankingTipsList(2).empty());
  // Score tips are looked up by the row's id, here 4, while the ranking tips above are looked up
  // by place.
  EXPECT_EQ(M().GetScoreTipsList(4).front().m_RewardAmount, 9);

  const int gems = DiamondModel::Instance()->DiamondNumber();
  // A place without a row neither pays nor marks the reward as taken. Otherwise the claim for
  // place 1 that follows would be lost.
  M().GetRankReward(2);
  EXPECT_FALSE(M().HaveGetRankReward()) << "no row for place 2";
  M().GetRankReward(1);
  EXPECT_TRUE(M().HaveGetRankReward());
  M().GetRankReward(1);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber() - gems, 100);
}

TEST_F(ExpressCompeteModelTest, EqualPointsShareTheBetterPlaceAndRunnersStandInProportionToTheLeader) {
  const std::vector<uint64_t> points{50, 80, 80, 20, 0};
  // A place is one more than the number of racers with more points. 50 has the two 80s ahead and
  // is third, and no one is second.
  EXPECT_EQ(ExpressCompete2021ActivityModel::RanksOf(points), (std::vector<int>{3, 1, 1, 4, 5}));
  // The lane runs from -180 to 300, and a runner stands at its share of the leader's points: 50 of
  // 80 gives -180 + 480 x 0.625 = 120.
  EXPECT_FLOAT_EQ(ExpressCompete2021ActivityModel::RunnerX(80, 80, 0), 300.0f);
  EXPECT_FLOAT_EQ(ExpressCompete2021ActivityModel::RunnerX(50, 80, 0), 120.0f);
  EXPECT_FLOAT_EQ(ExpressCompete2021ActivityModel::RunnerX(0, 80, 0), -180.0f);
  EXPECT_EQ(ExpressCompete2021ActivityModel::RanksOf({0, 0, 0, 0, 0}), (std::vector<int>(5, 1)));
  EXPECT_FLOAT_EQ(ExpressCompete2021ActivityModel::RunnerX(0, 0, 0), -180.0f) << "all at 0: no division";
}

TEST_F(ExpressCompeteModelTest, TheNoticePopsOncePerServerDayAndAgainAfterAReset) {
  Start();
  // The race starts at midnight UTC, so the three readings fall at 5:00, 15:00 and 1:00 of the
  // next day. The last is only ten hours after the second: the calendar day counts, not the time
  // passed.
  now = kEcStart + 5 * 3'600'000ULL;
  EXPECT_TRUE(M().ShouldPopNoticeUI()) << "a new record has never popped";
  M().SaveLastPopTimestamp();
  now += 10 * 3'600'000ULL;
  EXPECT_FALSE(M().ShouldPopNoticeUI()) << "same day";
  now += 10 * 3'600'000ULL;
  EXPECT_TRUE(M().ShouldPopNoticeUI()) << "next day";
  M().SaveLastPopTimestamp();
  M().ResetLastPopTimestamp();
  EXPECT_TRUE(M().ShouldPopNoticeUI());
}

TEST_F(ExpressCompeteModelTest, JoiningKeepsTheRaceShownAndNamesAreCutAtSixteenCharacters) {
  Start();
  EXPECT_FALSE(M().GetInvolvedActivity());
  M().SetInvolvedActivity();
  EXPECT_TRUE(M().GetInvolvedActivity());
  // Exactly sixteen characters stay whole. The seventeenth in the next case cuts the name to
  // fifteen and a dot, sixteen in all.
  Common().FacebookName = "Abcdefghijklmnop";
  EXPECT_EQ(M().GetSubFacebookName(), "Abcdefghijklmnop");
  Common().FacebookName = "Abcdefghijklmnopq";
  EXPECT_EQ(M().GetSubFacebookName(), "Abcdefghijklmno.");
  Common().FacebookName = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                          "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";  // 17 characters
  // Each character takes two bytes, so fifteen of them and the dot make 31. A cut by bytes would
  // come out shorter or split a character.
  EXPECT_EQ(M().GetSubFacebookName().size(), 15u * 2 + 1) << "whole characters are kept";
}

TEST_F(ExpressCompeteModelTest, ASchedulePutsOneMomentInEachDaySlotInsideItsMargins) {
  struct Case {
    const char* what;
    uint64_t begin, end, perDay, margin;
    size_t moments;
  };
  // Each case ends one millisecond before a slot boundary, except the last, whose end lies before
  // its start. In the third case the slot is 12 hours and the margin 6, which leaves no room for a
  // random part.
  const std::vector<Case> cases{
      {"0 a day counts as 1", 0, 3 * kEcDay - 1, 0, 1000, 3},
      {"4 a day: slots of 21,600,000 ms", kEcStart, kEcStart + kEcDay - 1, 4, 60'000, 4},
      {"a slot no longer than twice its margin: every moment at the margin", 0, kEcDay - 1, 2, kEcDay / 4, 2},
      {"an end before the start: none", 10, 5, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto moments = ExpressCompete2021ActivityModel::CulAddTime(c.begin, c.end, c.perDay, c.margin);
    ASSERT_EQ(moments.size(), c.moments);
    // Mirrors the rule that 0 changes a day count as one, and avoids dividing by 0.
    const uint64_t slot = kEcDay / std::max<uint64_t>(c.perDay, 1);
    for (size_t i = 0; i < moments.size(); ++i) {
      const uint64_t slotStart = c.begin + i * slot;
      EXPECT_GE(moments[i], slotStart + c.margin);
      if (2 * c.margin >= slot) {
        EXPECT_EQ(moments[i], slotStart + c.margin);
      } else {
        EXPECT_LT(moments[i], slotStart + slot - c.margin);
      }
      EXPECT_LE(moments[i], c.end);
    }
  }
  // One day and 1 ms give two candidates; the second lies past its margin, beyond the end.
  EXPECT_EQ(ExpressCompete2021ActivityModel::CulAddTime(0, kEcDay, 1, 1000).size(), 1u);
}

TEST_F(ExpressCompeteModelTest, ARecordEmptiedOfItsRacersGetsThemAgainAndEntriesAlwaysOpenTheStore) {
  Start();
  ASSERT_EQ(Racers().size(), 5u);
  auto record = M().GetExpressCompete2021Storage();
  ASSERT_TRUE(record);
  // Empties the stored list behind the model's back, as a record saved without racers would look
  // when read.
  record->PlayerList.Clear();
  EXPECT_EQ(Racers().size(), 5u) << "the next read makes the racers again";
  EXPECT_EQ(M().CurrEnterTimesState(), Corvane::EnterTimesState::OpenStore);
  // Compares addresses: the accessor must hand out the one shared table object and not a copy.
  EXPECT_EQ(&M().m_ActivityConfigManager(), &Corvane::ExpressCompete2021ActivityConfigManager::instance());
}

}  // namespace
}  // namespace activitytest
