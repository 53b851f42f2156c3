// League tasks: offered by league day, counted from the bus and capped,
// rewards paid in score or items, the stage bar and its boxes.
#include <gtest/gtest.h>

#include <map>
#include <typeinfo>

#include "LeagueFixture.h"
#include "activity/league/LeaderBoardModel.h"

namespace leaguetest {
namespace {

// The tests read both ids back through OpsEvents. Two tasks are completed but only one is paid in
// the reward test, and the count there is 1, so this event follows the claim and not the
// completion.
constexpr int kLeagueTaskFinish = 98;
constexpr int kCumulativeReward = 82;

// Every test here starts with the league joined, so the first day's tasks are already on offer.
// Tasks are then moved by raising the events they listen to or by playing levels, and the clock is
// moved by hand. A changed clock shows in the offer only after CheckData has run.
class LeagueTaskTest : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a league
    // that was not joined.
    ASSERT_TRUE(League().CanJoinGame());
  }
  // Brings a task to its target through its own event.
  static void Complete(int id) {
    // Tasks share events, so the choice of level matters. Lost levels bring 12 to its target of
    // two and leave 13 at zero, while the wins for 13 also count for 12. A test that needs 12
    // alone must therefore complete it here and not through 13.
    switch (id) {
      case 11:
        Raise<CoinChangedEvent>(0, 500, true, true);
        break;
      case 12:
        PlayLevel(false, 0), PlayLevel(false, 0);
        break;
      case 13:
        PlayLevel(true, 0), PlayLevel(true, 0);
        break;
      case 21:
        PlayLevel(true, 10);
        break;
      default:
        // FAIL returns from this helper only; the calling test is marked failed but runs on.
        FAIL() << id;
    }
  }
};

TEST_F(LeagueTaskTest, OfferedByLeagueDay) {
  EXPECT_EQ(OfferedIds(), (std::vector<int>{11, 12, 13}));
  Complete(12);
  // Claiming 12 on day 1 sets up both halves of the rule: a taken task stays listed for the rest
  // of its day and leaves at the next one. 11 and 13, never claimed, are carried over.
  ASSERT_TRUE(League().TryGetTaskReward(12, nullptr));
  SetServerTime(kNow + kDay - kHour);  // still day 1
  League().CheckData();
  EXPECT_EQ(OfferedIds(), (std::vector<int>{11, 12, 13}));
  SetServerTime(kNow + kDay + kHour);
  League().CheckData();
  EXPECT_EQ(OfferedIds(), (std::vector<int>{11, 13, 21}));  // the taken day-1 task left
  EXPECT_EQ(TaskOf(12), nullptr);
  SetServerTime(kNow + 2 * kDay + kHour);
  League().CheckData();
  EXPECT_EQ(OfferedIds(), (std::vector<int>{11, 13, 21, 31}));
  Complete(21);
  ASSERT_TRUE(League().TryGetTaskReward(21, nullptr));
  SetServerTime(kNow + 3 * kDay + kHour);  // past the third day nothing changes
  League().CheckData();
  EXPECT_EQ(OfferedIds(), (std::vector<int>{11, 13, 21, 31}));
  // 12 left the list after its claim, but 21 was claimed on the third day, after which the offer
  // stands still, so it stays as taken.
  EXPECT_EQ(TaskOf(21)->State, LeaderBoardTask::kTaken);
}

TEST_F(LeagueTaskTest, KindsCountTheirEventsAndProgressIsCapped) {
  // Spending is ignored and does not subtract: progress stays at 0 here and 800 earned later is
  // held at the target of 500.
  Raise<CoinChangedEvent>(0, -200, true, true);
  Raise<CoinChangedEvent>(0, 300, true, false);  // not really changed
  EXPECT_EQ(League().GetTaskProccess(11), 0);
  Raise<CoinChangedEvent>(0, 800, true, true);
  EXPECT_EQ(League().GetTaskProccess(11), 500);
  EXPECT_EQ(TaskOf(11)->State, LeaderBoardTask::kComplete);
  EXPECT_FALSE(TaskOf(11)->IsOnEvent);  // a complete task stops counting
  PlayLevel(false, 3);
  EXPECT_EQ(League().GetTaskProccess(12), 1);  // a lost level is a challenged level
  EXPECT_EQ(League().GetTaskProccess(13), 0);  // but no finished one
  PlayLevel(true, 3);
  EXPECT_EQ(League().GetTaskProccess(12), 2);
  EXPECT_EQ(League().GetTaskProccess(13), 1);
}

TEST_F(LeagueTaskTest, RewardsPayScoreOnceAndTheListSortsByState) {
  Complete(11);
  Complete(12);
  // A score other than zero shows that the reward is added to it: 7 + 20 = 27, and the refused
  // claims below leave it at 27.
  Record().Score = 7;
  std::pair<int, int> paid;
  EXPECT_TRUE(League().TryGetTaskReward(11, [&](int id, int amount) { paid = {id, amount}; }));
  EXPECT_EQ(paid, std::make_pair(8001, 20));
  EXPECT_EQ(Record().Score(), 27);
  EXPECT_FALSE(League().TryGetTaskReward(11, nullptr));
  // No task has this id, so the claim is refused like a repeated one.
  EXPECT_FALSE(League().TryGetTaskReward(99, nullptr));
  EXPECT_EQ(Record().Score(), 27);
  EXPECT_EQ(OpsEvents(kLeagueTaskFinish), 1);
  std::vector<int> order;
  for (auto* task : League().SortedTasks()) order.push_back(task->TaskId);
  EXPECT_EQ(order, (std::vector<int>{12, 13, 11}));  // complete, running, taken
}

TEST_F(LeagueTaskTest, StageBarAndBoxes) {
  Complete(11);
  Complete(12);
  Complete(13);
  ASSERT_TRUE(League().TryGetTaskReward(11, nullptr));
  Record().TaskFinishedIDs.Add(99);  // a task of an earlier day, taken
  // Four tasks count: 11 and 99 as taken, 12 and 13 as complete but unclaimed. Four points fill
  // 0.4 of the bar, so a full bar stands for ten.
  EXPECT_FLOAT_EQ(League().GetTaskProccessRewardProccess(), 0.4f);
  EXPECT_EQ(Record().TaskStageRewardScore(), 4);
  EXPECT_TRUE(League().HasAnyTaskReward());
  std::map<int, int> got;
  // The boxes are numbered 0 to 2, so these two indices fall just outside on either side.
  EXPECT_FALSE(League().TryGetTaskProccessReward(-1, nullptr));
  EXPECT_FALSE(League().TryGetTaskProccessReward(3, nullptr));
  EXPECT_FALSE(League().TryGetTaskProccessReward(1, nullptr));  // 6 points not reached
  EXPECT_TRUE(League().TryGetTaskProccessReward(0, [&](const std::map<int, int>& r) { got = r; }));
  EXPECT_EQ(got, (std::map<int, int>{{302, 1}}));
  EXPECT_FALSE(League().TryGetTaskProccessReward(0, nullptr));
  EXPECT_EQ(OpsEvents(kCumulativeReward), 1);
  // The bar never goes back, even when the completed count does.
  Record().TaskFinishedIDs.Clear();
  // With 99 gone at most three tasks still count, which would give 0.3 or less; the stored stage
  // score of 4 holds the bar.
  EXPECT_FLOAT_EQ(League().GetTaskProccessRewardProccess(), 0.4f);
}

TEST_F(LeagueTaskTest, LobbyPopsTheMainWindowOnceForNewTaskRewards) {
  // With the notice marked as shown just now, the calls below turn on task rewards alone.
  Record().LastShowNoticeTime = kNow;
  int mains = 0;
  LeadBoardGameController::GetWindows().openMain = [&] { ++mains; };
  EXPECT_FALSE(League().TryOpenNotice());
  Complete(12);
  League().HasTopTaskReward = true;  // the main window was opened before
  // Task 12 is waiting to be claimed, yet the flag alone keeps the window from popping up again.
  EXPECT_FALSE(League().TryOpenNotice());
  Complete(13);  // a new completion clears it
  EXPECT_TRUE(League().TryOpenNotice());
  EXPECT_EQ(mains, 1);
}

TEST_F(LeagueTaskTest, ALeftPhaseCountsAtEveryTaskRefreshUntilTheTaskIsComplete) {
  SetServerTime(kNow + 2 * kDay + kHour);
  League().SetFinishedPhase(1);
  League().CheckData();
  EXPECT_EQ(League().GetTaskProccess(31), 1) << "the refresh that offers it";
  League().CheckData();
  EXPECT_EQ(League().GetTaskProccess(31), 2) << "one more a minute later";
  // Two refreshes have counted 2; five more would make 7 without the cap.
  for (int minute = 0; minute < 5; ++minute) League().CheckData();
  EXPECT_EQ(League().GetTaskProccess(31), 3) << "held at its target of 3";
  EXPECT_EQ(League().GetCurrentTask().at(31)->State, 1);
}

TEST_F(LeagueTaskTest, ModelChecksEveryMinuteOnceJoined) {
  auto* model = Corvane::LeaderBoardModel::Instance();
  SetServerTime(kNow + kDay + kHour);
  // 59 seconds pass without a check, although the clock already stands on day 2. The next two
  // steps cross the minute and the new task appears.
  Step(59, 1.0);
  EXPECT_EQ(OfferedIds(), (std::vector<int>{11, 12, 13}));
  Step(2, 1.0);
  EXPECT_EQ(OfferedIds(), (std::vector<int>{11, 12, 13, 21}));
  // The timer runs down, so shortly after a check it is close to a full minute again.
  EXPECT_GT(model->checkTime, 50.f);
}

// Runs on the base fixture because it needs the tables and the factory but no joined league. The
// task table is replaced by one row per type with the id 100 + type, and each row must build its
// own class.
TEST_F(LeagueTest, EachTaskTypeMakesItsNamedKind) {
  using namespace Corvane;
  Json tables = Tables();
  tables["task"] = Json::array();
  for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99}) tables["task"].push_back(Task(100 + type, 1, type, 5, ""));
  LeaderBoardConfigManager::Instance()->InitFromJson(tables);
  using Check = bool (*)(LeaderBoardTask*);
  // Type 99 stands for a type without a class of its own and must give the plain base task. That
  // case compares typeid, since a dynamic_cast to the base would also accept every subclass.
  const std::pair<int, Check> cases[] = {
      {1, [](LeaderBoardTask* t) { return dynamic_cast<LeaderBoardGetKeyTask*>(t) != nullptr; }},
      {2, [](LeaderBoardTask* t) { return dynamic_cast<LeaderBoardCoinTask*>(t) != nullptr; }},
      {3, [](LeaderBoardTask* t) { return dynamic_cast<LeaderBoardGetLotteryCardTask*>(t) != nullptr; }},
      {4, [](LeaderBoardTask* t) { return dynamic_cast<LeaderBoardPassLeagueTask*>(t) != nullptr; }},
      {5, [](LeaderBoardTask* t) { return dynamic_cast<LeaderBoardFinishedFoodTask*>(t) != nullptr; }},
      {6, [](LeaderBoardTask* t) { return dynamic_cast<LeaderBoardChallengeLevelTask*>(t) != nullptr; }},
      {7, [](LeaderBoardTask* t) { return dynamic_cast<LeaderBoardOneStartPassLevelTask*>(t) != nullptr; }},
      {8, [](LeaderBoardTask* t) { return dynamic_cast<LeaderBoardFinishedLevelTask*>(t) != nullptr; }},
      {9, [](LeaderBoardTask* t) { return dynamic_cast<LeaderBoardFinishedOrderTask*>(t) != nullptr; }},
      {10, [](LeaderBoardTask* t) { return dynamic_cast<LeaderBoardGetTipCoinTask*>(t) != nullptr; }},
      {99, [](LeaderBoardTask* t) { return typeid(*t) == typeid(LeaderBoardTask); }},
  };
  for (const auto& [type, check] : cases) {
    auto row = LeaderBoardConfigManager::Instance()->GetTaskConfigByTaskID(100 + type);
    ASSERT_NE(row, nullptr) << type;
    auto task = CreateLeaderBoardTask(row, 0);
    ASSERT_NE(task, nullptr) << type;
    EXPECT_TRUE(check(task.get())) << "type " << type;
    EXPECT_EQ(task->TaskId, 100 + type);
  }
}

}  // namespace
}  // namespace leaguetest
