// The collection-rank event: its tables, the robots' hourly steps on a UTC
// clock, the stage ladder, the rank rewards and the ranking.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/collectrank/CollectionRankActivityModel.h"
#include "activity/collectrank/CollectionRankConfig.h"
#include "engine/Log.h"
#include "storage/StorageCompetitionRecords.h"
#include "storage/StorageCookActivity.h"
#include "support/engine/WorldTest.h"

namespace activitytest {
namespace {

using CrJson = nlohmann::json;
using CorvaneKit::Storage::StorageCookCollectionRankActivityRobot;

// Milliseconds in an hour, the unit of every timestamp in these tests.
constexpr uint64_t kCrHour = 3'600'000;
// 20000 whole days is a multiple of 24 hours, so hour h of any CrAt day is also hour h on the UTC
// clock the robots step on.
constexpr uint64_t kCrDay0 = 20000ULL * 24 * kCrHour;  // a midnight, UTC

// Days and hours count from kCrDay0 and may pass the event's end: CrAt(1, 5, 1) is 29 hours and
// one minute after it, 05:01 on the second day.
uint64_t CrAt(int day, int hour, int minute = 0) {
  return kCrDay0 + static_cast<uint64_t>(day) * 24 * kCrHour + static_cast<uint64_t>(hour) * kCrHour +
         static_cast<uint64_t>(minute) * 60'000;
}

// Ids run from 1 to `count` without gaps; the draw tests depend on that when they check the range
// of the ids the robots took. The names are lower case so that the capitals DisplayName adds can
// be seen.
CrJson CrNames(int count) {
  CrJson rows = CrJson::array();
  for (int i = 1; i <= count; ++i)
    rows.push_back({{"Id", i}, {"Firstname", "first" + std::to_string(i)}, {"Lastname", "last" + std::to_string(i)}});
  return rows;
}

// One behaviour row: every hour column `perHour`, the daily cap `max`.
CrJson CrBehaviour(int id, int number, int max, const std::string& perHour, const std::string& start = "0,0") {
  // `start` is a "low,high" range for the opening score, written like the hourly ranges. Equal
  // bounds such as "5,5" fix the draw, which lets a test expect an exact score.
  CrJson row = {{"Id", id}, {"Number", number}, {"Max", max}, {"Default", start}};
  for (int h = 0; h < 24; ++h) row["Time" + std::to_string(h)] = perHour;
  return row;
}

// Two stages, split by '#' in the targets (10, then 20) and by ';' in the rewards. CollectionParam
// is left out, so the ratio falls back to 0.5 unless a test adds it. RankReward11 is the reward
// for places 4 to 10.
CrJson CrSettings() {
  return {{"CollectionType", 1},
          {"QuestNum", "10#20"},
          {"QuestBox", "1#2"},
          {"QuestReward", "1,5;2,7"},
          {"RankReward1", "1,100"},
          {"RankReward2", "1,50"},
          {"RankReward3", "1,30"},
          {"RankReward11", "1,10"}};
}

// Drives the model by hand: Start feeds it one event, a test moves `now` forward, and
// BuildRankList then applies the robots' steps that have fallen due. Nothing here advances on its
// own, so a changed clock shows in the scores only after a rebuild.
class CollectionRankModelTest : public ActivityListFixture {
 protected:
  CollectionRankActivityModel& M() { return *CollectionRankActivityModel::Instance(); }

  // The clock is set before the model is initialised because a robot's last-step time begins at
  // that moment. The reward period lasts 24 hours after `end`. A second call with another `id`
  // adds a record beside the first.
  void Start(const CrJson& config, uint64_t start, uint64_t end, const std::string& id = "cr1") {
    now = start;
    Model().m_ActivityResDownloadedDict[id] = true;
    M().InitFromServerData(id, "OPS_EVENT_TYPE_COLLECTION_RANK", start, end, end + 24 * kCrHour, false, config.dump(),
                           "");
  }
  CrJson Config(CrJson behaviours, int names = 20, CrJson settings = CrSettings()) {
    return {{"activityconfig", CrJson::array({settings})}, {"robot", CrNames(names)}, {"robotbehavior", behaviours}};
  }
  // The pointers are shared with the storage, so a robot fetched once shows the scores of later
  // rebuilds.
  std::vector<std::shared_ptr<StorageCookCollectionRankActivityRobot>> Robots() {
    return M().GetStorageActivityData()->Robots.Values();
  }
  // ASSERT macros cannot be used in a function that returns a value, so a wrong count is recorded
  // with EXPECT and an empty list gives null. Callers assert the pointer before they use it.
  std::shared_ptr<StorageCookCollectionRankActivityRobot> Only() {
    auto robots = Robots();
    EXPECT_EQ(robots.size(), 1u);
    return robots.empty() ? nullptr : robots.front();
  }
};

TEST_F(CollectionRankModelTest, TablesLoadWithTheSmileRatioAndEmptyOrBrokenTextKeepsThem) {
  CrJson settings = CrSettings();
  auto& config = CollectionRankActivityConfigManager::instance();
  config.InitConfigs(Config(CrJson::array({CrBehaviour(1, 2, 10, "1,1")}), 3, settings).dump());
  ASSERT_NE(config.GetCollectionRankConfig(), nullptr);
  EXPECT_FLOAT_EQ(config.GetCollectionRankConfig()->CollectionSmileRatio, 0.5f) << "CollectionParam missing";
  EXPECT_EQ(config.CollectionRankRobotConfigs.size(), 3u);
  // The list is indexed from 0, so entry 1 is the row with Id 2.
  EXPECT_EQ(config.CollectionRankRobotConfigs[1]->DisplayName(), "First2 Last2");

  settings["CollectionParam"] = "0.75";
  config.InitConfigs(Config(CrJson::array({CrBehaviour(1, 2, 10, "1,1")}), 4, settings).dump());
  EXPECT_FLOAT_EQ(config.GetCollectionRankConfig()->CollectionSmileRatio, 0.75f);

  // The last text is valid JSON but an array, not an object, and is refused like the others. The
  // four rows come from the load just above, which replaced the earlier three.
  for (const std::string text : {"", "not json", "[1,2]"}) {
    config.InitConfigs(text);
    EXPECT_EQ(config.CollectionRankRobotConfigs.size(), 4u) << "'" << text << "' keeps the tables";
    EXPECT_NE(config.FirstConfig(), nullptr);
  }
  config.InitConfigs("{}");
  EXPECT_EQ(config.GetCollectionRankConfig(), nullptr) << "an object without tables empties them";
}

TEST_F(CollectionRankModelTest, HourlyGainReadsHoursZeroToTwentyTwoBothBoundsAndMalformedGivesZero) {
  RobotBehaviorConfig row;
  struct Case {
    std::string text;
    int lo, hi;
  };
  // Each pair of bounds is equal or unusable, so the result is exact despite the random draw. A
  // missing comma or a part that is no number gives 0, spaces are ignored, and a third part is not
  // read.
  for (const Case& c : std::vector<Case>{{"", 0, 0},
                                         {"5", 0, 0},
                                         {"a,3", 0, 0},
                                         {"3,b", 0, 0},
                                         {"4,4", 4, 4},
                                         {" 2 , 2 ", 2, 2},
                                         {"6,6,9", 6, 6}}) {
    row.Time7 = c.text;
    const int gain = CollectionRankActivityModel::ParseIncreaseNum(row, 7);
    EXPECT_GE(gain, c.lo) << c.text;
    EXPECT_LE(gain, c.hi) << c.text;
  }
  row.Time3 = "1,2";
  std::set<int> seen;
  // With two equally likely values, the chance that 200 draws miss one of them is negligible, so
  // the exact comparison does not make the test flaky.
  for (int i = 0; i < 200; ++i) seen.insert(CollectionRankActivityModel::ParseIncreaseNum(row, 3));
  EXPECT_EQ(seen, (std::set<int>{1, 2})) << "both bounds are drawn";
  // Both hours hold the same text, so the different results come from the hour alone and not from
  // the parsing.
  row.Time22 = "9,9";
  row.Time23 = "9,9";
  EXPECT_EQ(CollectionRankActivityModel::ParseIncreaseNum(row, 22), 9);
  EXPECT_EQ(CollectionRankActivityModel::ParseIncreaseNum(row, 23), 0) << "the 23:00 step gains nothing";
}

TEST_F(CollectionRankModelTest, RobotsGainOncePerWholeUtcHourFromTheFirstFullHourAfterTheStart) {
  // Starting at 10:20 leaves a part hour that earns nothing; the first step is the one at 11:00.
  // The range "5,5" fixes the opening score at 5.
  Start(Config(CrJson::array({CrBehaviour(1, 1, 1000, "3,3", "5,5")})), CrAt(0, 10, 20), CrAt(10, 0));
  auto robot = Only();
  ASSERT_TRUE(robot);
  EXPECT_EQ(robot->Score(), 5);
  EXPECT_EQ(robot->LastAddScoreTimeStamp(), CrAt(0, 10, 20));

  // The comparison is strict: a step is due only once the clock is past its hour, so one
  // millisecond decides between 5 and 8.
  now = CrAt(0, 11, 0);
  M().BuildRankList();
  EXPECT_EQ(robot->Score(), 5) << "the 11:00 step waits until 11:00 has passed";
  now = CrAt(0, 11, 0) + 1;
  M().BuildRankList();
  EXPECT_EQ(robot->Score(), 8);
  EXPECT_EQ(robot->LastAddScoreTimeStamp(), CrAt(0, 11));
  M().BuildRankList();
  EXPECT_EQ(robot->Score(), 8) << "a rebuild in the same hour adds nothing";
  // Three steps of 3 take the score from 8 to 17. The stored time is the hour of the last step,
  // 14:00, not the 14:30 of the rebuild; otherwise later steps would drift off the full hours.
  now = CrAt(0, 14, 30);
  M().BuildRankList();
  EXPECT_EQ(robot->Score(), 17) << "12, 13 and 14 o'clock";
  EXPECT_EQ(robot->LastAddScoreTimeStamp(), CrAt(0, 14));
}

TEST_F(CollectionRankModelTest, TheDailyCapHoldsUntilTheResetAfterHourTwentyThree) {
  // Start 21:30: steps at 22 (+4), 23 (0 and reset), 0 (+4), ...
  Start(Config(CrJson::array({CrBehaviour(1, 1, 10, "4,4")})), CrAt(0, 21, 30), CrAt(10, 0));
  auto robot = Only();
  ASSERT_TRUE(robot);
  now = CrAt(0, 22, 1);
  M().BuildRankList();
  EXPECT_EQ(robot->Score(), 4);
  EXPECT_EQ(robot->AddScoreOneDay(), 4);
  now = CrAt(1, 0, 1);
  M().BuildRankList();
  EXPECT_EQ(robot->Score(), 8) << "23:00 gains nothing, 00:00 draws again after the reset";
  EXPECT_EQ(robot->AddScoreOneDay(), 4);
  // The day's total stands at 4 after 00:00, reaches 8 at 1:00, and at 2:00 only 2 of the 4 drawn
  // still fit under 10. The score therefore goes 8, 12, 14 and stays there for the remaining
  // hours.
  now = CrAt(1, 5, 1);
  M().BuildRankList();
  EXPECT_EQ(robot->Score(), 14) << "1:00 +4, 2:00 +2 up to Max 10, then nothing";
  EXPECT_EQ(robot->AddScoreOneDay(), 10);
  now = CrAt(1, 23, 30);
  M().BuildRankList();
  EXPECT_EQ(robot->Score(), 14);
  EXPECT_EQ(robot->LastAddScoreTimeStamp(), CrAt(1, 23)) << "the last step was at hour 23";
  // A rebuild that finds the last step at hour 23 also restarts the day.
  robot->AddScoreOneDay = 10;
  // The daily total was just put back to its cap by hand. Without a fresh reset the 00:00 step
  // would add nothing and the score would stay 14; with it the step adds 4.
  now = CrAt(2, 0, 1);
  M().BuildRankList();
  EXPECT_EQ(robot->Score(), 18);
}

// One rebuild applies a limited number of steps, so a long absence is caught up over several. The
// stored step time carries the position from one rebuild to the next, and no step is lost or
// counted twice.
TEST_F(CollectionRankModelTest, FortyDaysOfflineApply721StepsThenTheRestAtTheNextBuild) {
  const uint64_t start = CrAt(0, 0, 0);
  Start(Config(CrJson::array({CrBehaviour(1, 1, 100000, "1,1")})), start, CrAt(60, 0));
  auto robot = Only();
  ASSERT_TRUE(robot);
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // The handler in place is kept and put back after the second rebuild, so later tests do not log
  // into this one's capture.
  auto saved = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  // 40 days make 960 due steps, the last at midnight, 30 minutes ago. The first rebuild stops
  // after 721 of them, at 01:00 on day 30.
  now = CrAt(40, 0, 30);
  M().BuildRankList();
  EXPECT_EQ(robot->LastAddScoreTimeStamp(), start + 721 * kCrHour);
  // The warning asks whether the event has really lasted more than a month; it is logged when the
  // limit cuts the catch-up short.
  EXPECT_TRUE(log->Contains("活动时间是否真的超过了一个月"));
  // 239 steps are left, fewer than the limit, so this rebuild reaches the present.
  M().BuildRankList();
  engine::Debug::SetHandler(saved);
  EXPECT_EQ(robot->LastAddScoreTimeStamp(), CrAt(40, 0)) << "the rest at the next rebuild";
  // Every day of 24 steps gains 23 (hour 23 gains nothing).
  EXPECT_EQ(robot->Score(), 40 * 23);
}

TEST_F(CollectionRankModelTest, NoStepAtOrAfterTheEndEvenDuringTheRewardPeriod) {
  Start(Config(CrJson::array({CrBehaviour(1, 1, 1000, "2,2")})), CrAt(0, 8, 0), CrAt(0, 12, 0));
  auto robot = Only();
  ASSERT_TRUE(robot);
  // Eight hours past the end but inside the reward period. The catch-up is bounded by the event's
  // end and not by the clock, so the three steps of 2 give 6 however late the rebuild comes.
  now = CrAt(0, 20, 0);
  M().BuildRankList();
  EXPECT_EQ(robot->LastAddScoreTimeStamp(), CrAt(0, 11)) << "9, 10 and 11 o'clock; 12:00 is the end";
  EXPECT_EQ(robot->Score(), 6);
}

TEST_F(CollectionRankModelTest, RobotsTakeDistinctNameRowsAndTooManyAreRefusedBeforeAnyDraw) {
  // 12 and 8 robots use up the 20 name rows exactly, the largest number that is still accepted.
  Start(Config(CrJson::array({CrBehaviour(1, 12, 10, "1,1", "5,10"), CrBehaviour(2, 8, 10, "1,1", "7")}), 20),
        CrAt(0, 10), CrAt(5, 0));
  auto robots = Robots();
  ASSERT_EQ(robots.size(), 20u);
  std::set<int> ids;
  std::map<int, int> perBehaviour;
  for (auto& r : robots) {
    ids.insert(r->UserId());
    perBehaviour[r->BehaviorId()] += 1;
    if (r->BehaviorId() == 1) {
      EXPECT_GE(r->Score(), 5);
      EXPECT_LE(r->Score(), 10);
    } else {
      EXPECT_EQ(r->Score(), 0) << "a Default without a comma starts at 0";
    }
  }
  // Twenty different ids with 1 as the lowest and 20 as the highest can only be the full set of
  // rows.
  EXPECT_EQ(ids.size(), 20u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 20) << "every name row is used once";
  EXPECT_EQ(perBehaviour, (std::map<int, int>{{1, 12}, {2, 8}}));

  // 21 robots on 20 name rows: no robots, logged; the player ranks alone.
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto saved = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  // The new id gives this event its own record. One robot more than there are names is enough to
  // refuse them all; no partial set is drawn.
  Start(Config(CrJson::array({CrBehaviour(1, 21, 10, "1,1")}), 20), CrAt(0, 10), CrAt(5, 0), "cr2");
  engine::Debug::SetHandler(saved);
  EXPECT_TRUE(log->Contains("CollectionRankActivity config is error !"));
  // The robots are read from the current instance, cr2. The 20 of cr1 remain in their own record.
  EXPECT_EQ(Robots().size(), 0u);
  EXPECT_EQ(M().GetNumberOfRank(), 1);
  EXPECT_EQ(M().GetMyRank(), 1);
  EXPECT_EQ(Cook().ActivityDataNew->ActivityCollectionRank.Count(), 2) << "the earlier instance's record stays";
}

TEST_F(CollectionRankModelTest, TooManyRobotsDoNotStopTheListsDispatch) {
  // The other tests hand their data straight to the model; this one goes through the activity
  // list, which needs the model registered for its type.
  RegisterModel<CollectionRankActivityModel>(CollectionRankActivityModel::kType);
  RecordingReceiver other;
  Register(Type(12), other.Make("other"));
  now = CrAt(0, 10);
  const std::string config = Config(CrJson::array({CrBehaviour(1, 30, 10, "1,1")}), 20).dump();
  // The refused event comes first in the reply, so the second entry arrives only if the failure
  // stays inside the first one's handling.
  Model().ParseActivityServerData(Reply({{.id = "cr", .type = "OPS_EVENT_TYPE_COLLECTION_RANK", .start = CrAt(0, 9),
                                          .end = CrAt(3, 0), .rewardEnd = CrAt(4, 0), .config = config},
                                         {.id = "o1", .type = "OPS_EVENT_TYPE_WIN_STREAK", .start = CrAt(0, 9),
                                          .end = CrAt(3, 0), .rewardEnd = CrAt(4, 0)}}));
  EXPECT_EQ(M().ActivityId, "cr");
  EXPECT_EQ(other.received, std::vector<std::string>{"o1"});
  EXPECT_EQ(Robots().size(), 0u);
}

TEST_F(CollectionRankModelTest, AddScoreAndStageClaimsFollowTheLadder) {
  Start(Config(CrJson::array({CrBehaviour(1, 1, 10, "0,0")})), CrAt(0, 10), CrAt(5, 0));
  now = CrAt(0, 11);
  ASSERT_TRUE(M().IsActivityOpened());
  // One action followed by everything the model should report after it. The steps build on each
  // other, so a row's numbers hold only in this order.
  struct Step {
    int add;        // AddScore(add), 0: none
    int claim;      // ClameTaskReward(claim), 0: none
    bool claimed;   // its result
    int score, progress, taskId;
    CollectionRankTaskState state;
  };
  using S = CollectionRankTaskState;
  // Progress stops at the stage's target: 13 points show as 10. A claim works only for the current
  // stage once its target is met, and it restarts progress at 0, so the 6 points above the first
  // target do not count toward the second. The total score is never reduced, a negative amount is
  // ignored, and after the last stage the task id is 99 while points still add to the score.
  const std::vector<Step> steps = {
      {8, 0, false, 8, 8, 1, S::NoComplete},   {0, 1, false, 8, 8, 1, S::NoComplete},
      {5, 0, false, 13, 10, 1, S::CanClame},   {3, 0, false, 16, 10, 1, S::CanClame},
      {0, 2, false, 16, 10, 1, S::CanClame},   {0, 1, true, 16, 0, 2, S::NoComplete},
      {-4, 0, false, 16, 0, 2, S::NoComplete}, {25, 0, false, 41, 20, 2, S::CanClame},
      {0, 2, true, 41, 0, 99, S::ClamedAll},   {0, 3, false, 41, 0, 99, S::ClamedAll},
      {7, 0, false, 48, 0, 99, S::ClamedAll},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    if (s.add) M().AddScore(s.add);
    if (s.claim) {
      EXPECT_EQ(M().ClameTaskReward(s.claim), s.claimed) << "step " << i;
    }
    EXPECT_EQ(M().GetScore(), s.score) << "step " << i;
    EXPECT_EQ(M().GetCurrentTaskProgress(), s.progress) << "step " << i;
    EXPECT_EQ(M().GetCurrentTaskId(), s.taskId) << "step " << i;
    EXPECT_EQ(M().GetTaskState(), s.state) << "step " << i;
  }
  EXPECT_EQ(M().GetTaskRewardString(2), "2,7");
  // Stages are numbered from 1 and there are two, so 3 is past the end and gives an empty text
  // instead of an error.
  EXPECT_EQ(M().GetTaskRewardString(3), "");
  EXPECT_EQ(M().GetTaskBoxImageName(2), "CollectChallenge_PromptImage_2");
  EXPECT_EQ(M().GetTaskRewardBoxUpImageName(1), "CollectChallenge_RewardBox_1_Up");
  EXPECT_EQ(M().GetTaskBoxImageName(3), "");

  now = CrAt(5, 1);  // the reward period: nothing more is counted
  M().AddScore(5);
  EXPECT_EQ(M().GetScore(), 48);
}

TEST_F(CollectionRankModelTest, AZeroOrMalformedStageTargetNeverDividesByZero) {
  CrJson settings = CrSettings();
  // The first target is a real zero, the second is no number at all; both must act as 0.
  settings["QuestNum"] = "0#x";
  Start(Config(CrJson::array({CrBehaviour(1, 1, 10, "0,0")}), 20, settings), CrAt(0, 10), CrAt(5, 0));
  now = CrAt(0, 11);
  EXPECT_EQ(M().GetTaskCollectionNumber(1), 0);
  EXPECT_EQ(M().GetTaskState(), CollectionRankTaskState::CanClame) << "a target of 0 is reached at once";
  // Progress over target would be 0 / 0 here, which is not a usable ratio; a target of 0 counts as
  // full instead.
  EXPECT_FLOAT_EQ(M().GetCurrentTaskRatio(), 1.0f);
  EXPECT_TRUE(M().ClameTaskReward(1));
  EXPECT_EQ(M().GetTaskCollectionNumber(2), 0) << "a malformed target counts as 0";
  EXPECT_FLOAT_EQ(M().GetCurrentTaskRatio(), 1.0f);
}

TEST_F(CollectionRankModelTest, RankRewardsByPlaceAndClaimedOnce) {
  Start(Config(CrJson::array({CrBehaviour(1, 1, 10, "0,0")})), CrAt(0, 10), CrAt(5, 0));
  // The edges are the cases to watch: 3 has its own reward, 4 and 10 share one, and 0 and 11 get
  // none.
  const std::vector<std::pair<int, std::string>> cases = {{0, ""},        {1, "1,100"}, {2, "1,50"}, {3, "1,30"},
                                                          {4, "1,10"},    {10, "1,10"}, {11, ""},    {999, ""}};
  for (const auto& [rank, text] : cases) {
    EXPECT_EQ(M().GetRankRewardString(rank), text) << rank;
  }
  // The box skin has no empty answer: place 11, which earns no reward, gets Box_1.
  // GetRankRewardBoxImageName below does return an empty text for that place.
  const std::vector<std::pair<int, std::string>> boxes = {{1, "Box_1"}, {2, "Box_2"}, {3, "Box_3"},
                                                          {4, "Box_4"}, {10, "Box_4"}, {11, "Box_1"}};
  for (const auto& [rank, skin] : boxes) {
    EXPECT_EQ(CollectionRankActivityModel::GetRankRewardBoxName(rank), skin);
  }
  EXPECT_EQ(CollectionRankActivityModel::GetRankImageName(3), "CollectChallenge_Icon_Ranking_3");
  EXPECT_EQ(CollectionRankActivityModel::GetRankImageName(4), "");
  EXPECT_EQ(CollectionRankActivityModel::GetRankRewardBoxImageName(7), "CollectChallenge_Button_TableBox_4");
  EXPECT_EQ(CollectionRankActivityModel::GetRankRewardBoxImageName(11), "");
  // Head ids change atlas between 100 and 101, and the image number starts again at 1 in the
  // second atlas. 201 lies past both and gives no atlas.
  EXPECT_EQ(CollectionRankActivityModel::GetRobotHeadImageName(100).first, "MenAvatarAtlas/MenAvatarAtlas");
  EXPECT_EQ(CollectionRankActivityModel::GetRobotHeadImageName(101),
            std::make_pair(std::string("WomenAvatarAtlas/WomenAvatarAtlas"), std::string("1")));
  EXPECT_EQ(CollectionRankActivityModel::GetRobotHeadImageName(201).first, "");

  // The player alone with one robot at 0: a score above it is rank 1.
  now = CrAt(0, 11);
  // The robot's range is "0,0", so it stays at 0 and the 3 points put the player ahead of it.
  M().AddScore(3);
  EXPECT_EQ(M().GetMyRank(), 1);
  EXPECT_TRUE(M().IsHaveRankReward());
  EXPECT_TRUE(M().ClameRankReward());
  EXPECT_FALSE(M().ClameRankReward()) << "claimed once";
  EXPECT_FALSE(M().IsHaveRankReward());
}

TEST_F(CollectionRankModelTest, TheRankPopUpNeedsAScoreAndTheRewardPeriod) {
  Start(Config(CrJson::array({CrBehaviour(1, 1, 10, "0,0")})), CrAt(0, 10), CrAt(1, 0));
  // One hour into the reward period, so the score of 0 is the only thing that keeps the window
  // shut.
  now = CrAt(1, 1);
  EXPECT_FALSE(M().TryPopClameRankReward()) << "score 0 opens nothing";
  // Written straight to the storage because AddScore counts nothing once the event has ended.
  M().GetStorageActivityData()->CollectionNumber = 4;
  // The clock goes back into the event with the score already set, which singles out the time
  // condition.
  now = CrAt(0, 12);
  EXPECT_FALSE(M().TryPopClameRankReward()) << "still running";
  now = CrAt(1, 1);
  EXPECT_TRUE(M().TryPopClameRankReward());
  EXPECT_TRUE(M().GetStorageActivityData()->ShowedEndTip());
  EXPECT_TRUE(M().TryPopClameRankReward()) << "asked again until the reward is claimed";
  EXPECT_TRUE(M().ClameRankReward());
  EXPECT_FALSE(M().TryPopClameRankReward());
}

TEST_F(CollectionRankModelTest, WithoutAConfigurationRowTheRowReadsSaySoAndGiveNothing) {
  Start(Config(CrJson::array({CrBehaviour(1, 2, 10, "1,1")}), 3), CrAt(0, 1), CrAt(3, 0));
  // Shows that the reward can be read while the row exists, so the empty text further down comes
  // from the emptied tables.
  ASSERT_FALSE(M().GetRankRewardString(1).empty());
  CollectionRankActivityConfigManager::instance().InitConfigs("{}");  // an object without tables empties them
  auto logs = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(logs);
  // Both reads run while the capture is in place and are checked after it is removed.
  const std::string reward = M().GetRankRewardString(1);
  const int stages = M().GetTaskNumber();
  engine::Debug::SetHandler(nullptr);
  EXPECT_TRUE(reward.empty());
  EXPECT_EQ(stages, 0);
  EXPECT_TRUE(logs->Contains("CollectionRankActivityConfigs do not hava config !"));
}


TEST_F(CollectionRankModelTest, RobotRowNumbersAreDistinctRowsOfTheNameTable) {
  Start(Config(CrJson::array({CrBehaviour(1, 5, 10, "1,1")}), 30), CrAt(0, 10), CrAt(5, 0));
  ASSERT_NE(M().GetStorageActivityData(), nullptr);
  auto source = CorvaneKit::Storage::ActivityRecordSources::Instance().collectionRankRivals;
  ASSERT_TRUE(source);
  // The source looks up an event instance by its id and hands back a function that draws robot ids
  // from that instance's name table.
  auto rivals = source("cr1");
  ASSERT_TRUE(rivals && rivals->drawUserIds);
  // Five of thirty rows leave room for repeats, so the set comparison does test that the draw is
  // without replacement.
  const std::vector<int> first = rivals->drawUserIds(5);
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 5u);
  for (int id : first) {
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 30);
  }
  // The draw is all or nothing: 31 ids from 30 rows give an empty list, not the 30 that exist.
  EXPECT_TRUE(rivals->drawUserIds(31).empty()) << "more robots than rows draw nothing";
}


}  // namespace
}  // namespace activitytest
