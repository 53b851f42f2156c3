// The daily tasks on a local clock the test sets: the first draw, the guide
// order, the category and repeat rules of a redraw, a draw with no candidate,
// the level's events counted by the kinds, claims, the daily renewal at local
// midnight and when the clock goes back, the weekly reset of the points, and
// the periodic check.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TasksFixture.h"
#include "app/GameEvents.h"
#include "economy/currency/CoinModel.h"
#include "lobby/hourly/HourlyBonusSeams.h"
#include "support/engine/WorldTest.h"
#include "tasks/DailyTask.h"

namespace taskstest {
namespace {

// The game event looked up to see a reset of the points. Its text begins with the points held
// before the reset: "0|" at the first check, "20|" after a claim worth 20.
constexpr int kPointsReset = 227;

// The cast gives null for a task of another class, and also for a null task. As a template, each
// instance is a plain function that the table of kinds can point to.
template <class K>
bool IsKind(const DailyTask* task) {
  return dynamic_cast<const K*>(task) != nullptr;
}

class DailyTaskModelTest : public TasksFixture {
 protected:
  // Rows of six categories, two each, no guide task.
  static std::vector<TaskRow> Plain() {
    // After the keyword come the category and the target: row 2 asks for 20 customers served and
    // is in category 1. Several tests rely on these ids, categories and targets.
    return {Row(1, "like", 1, 10),     Row(2, "serve", 1, 20), Row(3, "3star", 2, 3),     Row(4, "dish", 2, 15),
            Row(5, "combocoin", 3, 100), Row(6, "pass", 3, 3),  Row(7, "coin", 4, 500),  Row(8, "tipcoin", 4, 50),
            Row(12, "boost", 4, 2),    Row(9, "upgradefoodcoin", 5, 300), Row(10, "upgradecookercoin", 6, 300)};
  }
  // The row is dereferenced unchecked, so an empty slot's id 0 must not be passed.
  static int Category(int id) { return M().GetOneTaskCfg(id)->Category(); }
};

TEST_F(DailyTaskModelTest, TheFirstCheckDrawsThreeCategoriesStampsMidnightAndResetsThePointsOnce) {
  SetTasks(Plain());
  ASSERT_EQ(Cook().LastTaskCookingContent.Count(), 0);
  M().CheckData();
  const auto ids = SlotIds();
  ASSERT_EQ(ids.size(), 3u);
  // The set drops duplicates, so a size of 3 proves that the three categories differ.
  EXPECT_EQ((std::set<int>{Category(ids[0]), Category(ids[1]), Category(ids[2])}.size()), 3u);
  EXPECT_EQ(Cook().LastCreateDailyTaskTime(), Local(2026, 12, 23, 0, 0));
  EXPECT_EQ(Cook().LastRefreshActivationTime(), Local(2026, 12, 21, 0, 0));  // that week's Monday
  EXPECT_EQ(GameEvents(kPointsReset), (std::vector<std::string>{"0|"}));
  M().CheckData();  // the same day: nothing more
  EXPECT_EQ(SlotIds(), ids);
  EXPECT_EQ(GameEvents(kPointsReset).size(), 1u);

  // Every later daily draw keeps one task per category and never two equal ids.
  for (int day = 1; day <= 40; ++day) {
    // A full day passes each time, so every check finds the last draw outdated and draws again.
    now += kDayMs;
    M().CheckData();
    const auto drawn = SlotIds();
    // Different categories also mean different ids, since a row has just one category.
    ASSERT_EQ((std::set<int>{Category(drawn[0]), Category(drawn[1]), Category(drawn[2])}.size()), 3u) << day;
  }
}

TEST_F(DailyTaskModelTest, GuideTasksComeFirstInTheirOrderWhateverTheirValidAndCategory) {
  auto rows = Plain();
  // The guide numbers 3, 1 and 2 are given out of order, all three rows share category 1 and two
  // have valid 0. None of this may keep them from filling the slots as 110, 120, 30.
  rows.push_back(Row(30, "serve", 1, 5, /*guide*/ 3, /*valid*/ 0));
  rows.push_back(Row(10 + 100, "pass", 1, 1, 1, 0));
  rows.push_back(Row(20 + 100, "like", 1, 5, 2, 1));
  SetTasks(rows);
  M().CheckData();
  EXPECT_EQ(SlotIds(), (std::vector<int>{110, 120, 30}));

  // Reaching the target finishes a guide task before it is claimed; it is not offered again.
  Dispatch(std::make_shared<PassCheckPointEvent>(1011, 1));
  // Task 110 asks for one pass, so this single event completes it.
  Step();
  EXPECT_TRUE(Cook().FinishedGuideTaskIds.Contains(110));
  // Unclaimed but already listed as finished: the list follows the progress, not the claim.
  EXPECT_FALSE(Cook().LastTaskCookingRewardFetched[0]);
  now += kDayMs;
  M().CheckData();
  const auto next = SlotIds();
  // With 110 finished, 120 and 30 each move up one place and the third slot is left to the
  // ordinary rows.
  EXPECT_EQ(next[0], 120);
  EXPECT_EQ(next[1], 30);
  EXPECT_NE(next[2], 110);
}

TEST_F(DailyTaskModelTest, ARedrawSkipsTheOtherSlotsCategoriesAndTheSlotsOwnLastTask) {
  SetTasks(Plain());
  M().CheckData();
  std::map<int, int> drawn;
  // The pick varies from draw to draw, so many rounds are needed for a forbidden one to show up.
  for (int i = 0; i < 200; ++i) {
    // The slots are put back each round because the redraw replaces the middle one. Slots 0 and 2
    // bar categories 1 and 2, and the slot's own task 12 is barred by id.
    Slots({1, 12, 3});  // categories 1, 4, 2
    M().RefreshOneDailyTask(1);
    const int id = M().GetTaskId(1);
    ASSERT_NE(id, 12);
    ASSERT_NE(Category(id), 1);
    ASSERT_NE(Category(id), 2);
    ++drawn[Category(id)];
    EXPECT_EQ(Progress(1), 0);
  }
  // Row 12 is barred, so a draw from category 4 can only be row 7 or 8.
  EXPECT_GT(drawn[4], 0);  // another task of the slot's own category may come
}

TEST_F(DailyTaskModelTest, ADrawWithNoCandidateLeavesTheSlotEmptyAndNothingToClaim) {
  // Both rows are in category 1, so whichever is drawn first rules out the other for the remaining
  // slots.
  SetTasks({Row(1, "like", 1, 10), Row(2, "serve", 1, 20)});
  M().CheckData();
  const auto ids = SlotIds();
  EXPECT_NE(ids[0], 0);
  EXPECT_EQ(ids[1], 0);
  EXPECT_EQ(ids[2], 0);
  // An empty slot reads as ended, the same state as a claimed one, so it offers no claim and no
  // badge.
  EXPECT_EQ(M().GetDailiTaskState(1, false), EDailyTaskState::ENDED);
  EXPECT_EQ(M().GetRedPointState(), 0);
}

TEST_F(DailyTaskModelTest, TheLevelsEventsMoveTheKindsAsTheLevelResultRaisesThem) {
  SetTasks(Plain());
  struct Case {
    const char* name;
    std::vector<int> slots;
    int levelId;
    bool won;
    std::vector<int> progress;
  };
  // Served 12, dishes 3 + 2, combo coins 40, tips 15, one happy goal of 9 likes.
  const std::vector<Case> cases{
      {"a won level ending in 3", {6, 3, 2}, 1013, true, {1, 1, 12}},
      {"a won level ending in 2", {6, 3, 2}, 1012, true, {1, 0, 12}},
      {"a lost level still counts all but the pass", {6, 3, 4}, 1013, false, {0, 0, 5}},
      {"coins of combos and tips, likes", {5, 8, 1}, 1013, false, {40, 15, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting the slots also starts their progress at zero: the second case expects 1 pass, not 2.
    Slots(c.slots);
    // The pass event is raised for a won level only, which is why a loss leaves "pass" and "3star"
    // at 0. Its second argument is the last digit of the level id: 1013 gives 3 and moves "3star",
    // 1012 gives 2 and does not.
    if (c.won) Dispatch(std::make_shared<PassCheckPointEvent>(c.levelId, c.levelId % 10));
    // The events from here on are sent for lost levels too, and the daily kinds count them
    // whatever the flag says, unlike the achievements.
    Dispatch(std::make_shared<AddComboCoinEvent>(40, c.won));
    Dispatch(std::make_shared<ServeCustomerEvent>(12, c.won));
    Dispatch(std::make_shared<GetComboEvent>(std::map<int, int>{{3, 2}}, c.won));
    Dispatch(std::make_shared<DishSentEvent>(std::map<std::string, int>{{"Burger", 3}, {"Hotdog", 2}}, c.won));
    Dispatch(std::make_shared<AddTipCoinEvent>(15, c.won));
    // The like task adds the 9 likes alone, with nothing extra for the happy goal.
    Dispatch(std::make_shared<LikeReceivedEvent>(9, c.won));
    Step();
    EXPECT_EQ((std::vector<int>{Progress(0), Progress(1), Progress(2)}), c.progress);
  }
}

TEST_F(DailyTaskModelTest, CoinsCountOnlyRealGainsAndUpgradesTheirOwnCurrency) {
  SetTasks(Plain());
  Slots({7, 10, 9});  // coin, cooker upgrade, food upgrade
  // Of the three coin events only this one counts: a gain of 300 that is real. The next is a loss,
  // and the one after it is marked as display only.
  Dispatch(std::make_shared<CoinChangedEvent>(900, 300, true, true));
  Dispatch(std::make_shared<CoinChangedEvent>(600, -300, true, true));
  Dispatch(std::make_shared<CoinChangedEvent>(900, 300, true, false));  // display only
  // Only a cooker upgrade is raised, so slot 1 takes the 1500 spent and the food task in slot 2
  // stays at 0.
  Dispatch(std::make_shared<UpGradeCookerEvent>(ECurrencyType::WORLD1_COIN, 1500));
  Step();
  EXPECT_EQ((std::vector<int>{Progress(0), Progress(1), Progress(2)}), (std::vector<int>{300, 1500, 0}));
}

TEST_F(DailyTaskModelTest, EachKeywordMakesItsNamedKindOnItsEventAndAnUnknownOneAnIdleObject) {
  SetTasks(Plain());
  struct Case {
    const char* type;
    bool (*isKind)(const DailyTask*);
    const char* key;
  };
  const std::vector<Case> cases{
      {"boost", &IsKind<BoostDailyTask>, "USE_ITEM"},
      {"coin", &IsKind<CoinDailyTask>, "COIN_CHANGED"},
      {"combocoin", &IsKind<ComboCoinDailyTask>, "ADD_COMBOCOIN"},
      {"dish", &IsKind<DishDailyTask>, "DISH_SENT"},
      {"like", &IsKind<LikeDailyTask>, "LIKE_RECEIVED"},
      {"pass", &IsKind<PassDailyTask>, "PASS_CHECKPOINT"},
      {"serve", &IsKind<ServeDailyTask>, "SERVE_CUSTOMER"},
      {"3star", &IsKind<Star3DailyTask>, "PASS_CHECKPOINT"},
      {"tipcoin", &IsKind<TipCoinDailyTask>, "ADD_TIPCOIN"},
      {"upgradecookercoin", &IsKind<UpGradeCookerCoinDailyTask>, "UPGRADECOOKER"},
      {"upgradefoodcoin", &IsKind<UpGradeFoodCoinDailyTask>, "UPGRADEFOOD"},
  };
  // "pass" and "3star" listen to the same event, so the key alone cannot tell them apart and the
  // class is checked as well.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Id 7 is the "coin" row, yet it is used for every keyword: the keyword picks the class, and
    // the id only has to have a row for `Config` to be set.
    const std::unique_ptr<DailyTask> task = CreateDailyTask(c.type, 7);
    EXPECT_TRUE(c.isKind(task.get()));
    EXPECT_EQ(task->EventKey, c.key);
    EXPECT_TRUE(task->IsOnEvent);
    // Compares addresses: the task works on the live save, not on a copy.
    EXPECT_EQ(task->Data, &Cook());
    EXPECT_TRUE(task->Config);
  }
  // Keywords are matched with their case, so "3Star" is unknown although "3star" exists. The
  // result is still an object, not null.
  const std::unique_ptr<DailyTask> idle = CreateDailyTask("3Star", 7);
  EXPECT_EQ(idle->TaskId, 0);
  EXPECT_FALSE(idle->IsOnEvent);
  EXPECT_EQ(idle->Data, nullptr);
  // Id 0 marks an empty slot; even with a known keyword such a task does not listen.
  const std::unique_ptr<DailyTask> none = CreateDailyTask("pass", 0);
  EXPECT_FALSE(none->IsOnEvent);
}

TEST_F(DailyTaskModelTest, AClaimPaysOnceAddsThePointsAndClearsTheBadgeWhileProgressGoesOn) {
  SetTasks(Plain());
  M().CheckData();
  Slots({2, 3, 7});  // serve 20
  int heard = 0;
  EventDispatcher::Instance()->AddEventListener("DAILYTASK_PROGRESS", [&](BaseEvent&) { ++heard; });
  // 25 goes past the target of 20, and the stored progress is not cut back to it.
  Dispatch(std::make_shared<ServeCustomerEvent>(25, false));
  Step();
  EXPECT_EQ(Progress(0), 25);
  EXPECT_EQ(M().GetDailiTaskState(0, false), EDailyTaskState::CLAM);
  EXPECT_EQ(RedPointCenter::Instance()->Get(DailyTaskModel::kRedPointKey), 1);
  // Ten frames of 0.02 s make 0.2 s, enough for the delayed notice to arrive.
  Step(10, 0.02);  // the notice follows 0.1 s later
  EXPECT_EQ(heard, 1);

  // Kept from before the claim, so the test checks the 100 coins paid and not a fixed total.
  const int coins = CoinModel::Instance()->CoinNumber();
  M().ClaimDailyTaskReward(0);
  EXPECT_EQ(M().GetDailiTaskState(0, false), EDailyTaskState::ENDED);
  EXPECT_EQ(M().GetActivation(), 20);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + 100);
  Step();
  EXPECT_EQ(RedPointCenter::Instance()->Get(DailyTaskModel::kRedPointKey), 0);
  // Other events may be queued as well, so the loop looks for one match on both the reason and the
  // claimed task's id, which is sent as text.
  bool taskReason = false;
  for (const auto& message : testsupport::QueuedRm9Events())
    if (message.has_item_change() && message.item_change().reason() == 6)
      taskReason = taskReason || message.item_change().data1() == "2";
  EXPECT_TRUE(taskReason);

  // The claimed task goes on counting, 25 + 4 = 29, without becoming claimable again.
  Dispatch(std::make_shared<ServeCustomerEvent>(4, true));
  Step();
  EXPECT_EQ(Progress(0), 29);
  EXPECT_EQ(M().GetDailiTaskState(0, false), EDailyTaskState::ENDED);
}

TEST_F(DailyTaskModelTest, TasksRenewAtTheFirstCheckAfterLocalMidnightAndWhenTheClockGoesBack) {
  SetTasks(Plain());
  // One minute before midnight, so 60,000 ms are left.
  now = Local(2026, 12, 23, 23, 59);
  M().CheckData();
  EXPECT_EQ(M().GetRefreshTime(), 60'000);
  // Cleared by hand before each check, so that finding it true proves a renewal in that check.
  M().IsRefreshDayed = false;
  now += 59'999;
  M().CheckData();
  EXPECT_FALSE(M().IsRefreshDayed);
  // The last millisecond: midnight itself already belongs to the new day.
  now += 1;
  M().CheckData();
  EXPECT_TRUE(M().IsRefreshDayed);
  EXPECT_EQ(Cook().LastCreateDailyTaskTime(), Local(2026, 12, 24, 0, 0));

  M().IsRefreshDayed = false;
  // The stored stamp, 24 December, now lies in the future. The time left is given as 0 instead of
  // more than a day, and the next check renews at once.
  now = Local(2026, 12, 23, 12, 0);  // the clock set back a day
  EXPECT_EQ(M().GetRefreshTime(), 0);
  M().CheckData();
  EXPECT_TRUE(M().IsRefreshDayed);
  EXPECT_EQ(Cook().LastCreateDailyTaskTime(), Local(2026, 12, 23, 0, 0));
}

TEST_F(DailyTaskModelTest, ThePointsResetOnMondayAndWhenTheClockGoesBeforeTheStoredMonday) {
  SetTasks(Plain());
  now = Local(2026, 12, 27, 22, 0);  // a Sunday
  M().CheckData();
  Slots({2, 3, 7});
  // Equals the target of task 2, so the claim below pays its 20 points.
  Cook().LastTaskCookingProgress.Set(0, 20);
  M().ClaimDailyTaskReward(0);
  // A claimed stage is stored too, to show that the reset clears the stages along with the points.
  Cook().ClaimedActivationStage.Add(1);
  EXPECT_EQ(M().GetActivation(), 20);
  now = Local(2026, 12, 27, 23, 59, 59);
  M().CheckData();
  EXPECT_EQ(M().GetActivation(), 20);

  now = Local(2026, 12, 28, 0, 0);
  M().CheckData();
  EXPECT_EQ(M().GetActivation(), 0);
  EXPECT_EQ(Cook().ClaimedActivationStage.Count(), 0);
  EXPECT_EQ(Cook().LastRefreshActivationTime(), Local(2026, 12, 28, 0, 0));
  EXPECT_EQ(GameEvents(kPointsReset).back(), "20|");

  // Gives the points a value other than 0, so the second reset can be seen.
  M().AddActivation(5);
  // The Sunday before the stored Monday, 28 December: the clock is now in the earlier week, so the
  // points reset and the stamp goes back to the 21st.
  now = Local(2026, 12, 27, 12, 0);
  M().CheckData();
  EXPECT_EQ(M().GetActivation(), 0);
  EXPECT_EQ(Cook().LastRefreshActivationTime(), Local(2026, 12, 21, 0, 0));
}

// The debug tools' open-all switch unlocks the tasks here.
struct OpenAllSwitch : Corvane::IHourlyBonusDebug {
  // The service keeps a pointer to this object, so the destructor has to take it back before the
  // object goes.
  OpenAllSwitch() { Corvane::HourlyBonusServices::SetDebug(this); }
  ~OpenAllSwitch() override { Corvane::HourlyBonusServices::SetDebug(nullptr); }
  bool on = false;
  bool OpenAllModule() override { return on; }
};

TEST_F(DailyTaskModelTest, ThePeriodicCheckRunsOnTheNextFrameOnceUnlockedThenEverySixtySeconds) {
  SetTasks(Plain());
  M();
  OpenAllSwitch openAll;
  const auto& global = Configs().GlobalConfig;
  ASSERT_TRUE(global);
  Step(3);
  EXPECT_EQ(Cook().LastTaskCookingContent.Count(), 0) << "locked: no draw";

  // One frame is enough after unlocking, so while locked the model looks again without waiting out
  // the sixty seconds.
  openAll.on = true;
  Step();
  EXPECT_EQ(Cook().LastTaskCookingContent.Count(), 3);
  M().IsRefreshDayed = false;
  now += kDayMs;
  // The day has changed, but after 50 seconds the next check is not yet due; the 11 steps that
  // follow bring it to 61.
  Step(50, 1.0);
  EXPECT_FALSE(M().IsRefreshDayed);
  Step(11, 1.0);
  EXPECT_TRUE(M().IsRefreshDayed);

  M().IsRefreshDayed = false;
  now += kDayMs;
  // Zero makes the check due on the next frame, without waiting for the interval.
  M().checkTime = 0;  // the lobby built its menu
  Step();
  EXPECT_TRUE(M().IsRefreshDayed);
}

TEST_F(DailyTaskModelTest, ASaveWithShortListsReadsItsMissingSlotsAsClaimed) {
  SetTasks(Plain());
  M().CheckData();
  // The slot keeps its task id while its claim flag and progress are gone, so the three lists no
  // longer have the same length.
  Cook().LastTaskCookingRewardFetched.RemoveAt(2);
  Cook().LastTaskCookingProgress.RemoveAt(2);
  EXPECT_EQ(M().GetDailiTaskState(2, false), EDailyTaskState::ENDED);
  // An index below zero is answered in the same way as one past the end.
  EXPECT_EQ(M().GetDailiTaskState(-1, false), EDailyTaskState::ENDED);
  M().AddTaskProgress(M().GetTaskId(2), 5);  // ignored, no crash
  // A slot read as claimed for want of data is not counted as a finished task.
  EXPECT_EQ(M().GetFinishDailyTaskNum(), 0);
}

}  // namespace
}  // namespace taskstest
