// The lobby pop-up queue walking tables of stand-in checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckFixture.h"
#include "support/engine/WorldTest.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace checktest {
namespace {

using Names = std::vector<std::string>;

class WorldCheckQueueTest : public CheckFixture {
 protected:
  void SetUp() override {
    CheckFixture::SetUp();
    UseStandIns();
    EnterWorldScene();
  }
};

TEST_F(WorldCheckQueueTest, AWalkRunsRowsInSortOrderUntilOneShowsSomething) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    std::map<std::string, bool> answers;
    int maxLevel;
    Names ran;
    // A position in the sorted table, not in the order the rows were given. A walk that runs off
    // the end leaves it at the row count, so three rows that show nothing give 3.
    int index;  // where the walk stopped
    bool broken;
  };
  const Case cases[] = {
      {"nothing shows: every row runs, in the frame",
       {MakeRow("A", 1), MakeRow("B", 2), MakeRow("C", 3)}, {}, 1010, {"A", "B", "C"}, 3, false},
      {"sort order 3, 1, 2 runs 1, 2, 3",
       {MakeRow("C", 3), MakeRow("A", 1), MakeRow("B", 2)}, {}, 1010, {"A", "B", "C"}, 3, false},
      {"the first true result stops the walk at its row",
       {MakeRow("A", 1), MakeRow("B", 2), MakeRow("C", 3)}, {{"B", true}}, 1010, {"A", "B"}, 1, false},
      {"a true result of a breaking row marks the walk broken",
       {MakeRow("A", 1, false, true), MakeRow("B", 2)}, {{"A", true}}, 1010, {"A"}, 0, true},
      {"a breaking row that shows nothing breaks nothing",
       {MakeRow("A", 1, false, true), MakeRow("B", 2)}, {}, 1010, {"A", "B"}, 2, false},
      {"a row above the finished level is skipped; 0 and the level itself run",
       {MakeRow("A", 1, false, false, 0), MakeRow("B", 2, false, false, 1011), MakeRow("C", 3, false, false, 1010)},
       {}, 1010, {"A", "C"}, 3, false},
      {"a misspelled name is skipped and the next row runs in the same frame",
       {MakeRow("A", 1), MakeRow("Bee", 2), MakeRow("C", 3)}, {{"C", true}}, 1010, {"A", "C"}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The model and both containers live on from case to case. Init has to clear the previous
    // outcome: the fourth case ends broken, yet the fifth expects the unforced rows A and B to
    // run.
    ran.clear();
    answers = c.answers;
    Mgr().SetMaxLevel(c.maxLevel);
    SetTable(c.rows);
    model->Init(EnterWorldParm{});
    EXPECT_TRUE(ran.empty()) << "the walk waits for the end of the frame";
    Step();
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(model->CurrentCheckIndex(), c.index);
    EXPECT_EQ(model->IsBroken(), c.broken);
  }
}

TEST_F(WorldCheckQueueTest, ABrokenWalkRunsOnlyForcedRowsUntilRecovered) {
  // Only C is forced and only A breaks. The walk stops at A (index 0), passes over B to stop at C
  // (index 2), and after the recovery runs D and E and ends at 5, the row count.
  SetTable({MakeRow("A", 1, false, true), MakeRow("B", 2), MakeRow("C", 3, true), MakeRow("D", 4), MakeRow("E", 5)});
  answers = {{"A", true}, {"C", true}};
  model->Init(EnterWorldParm{});
  Step();
  ASSERT_EQ(ran, (Names{"A"}));
  ASSERT_TRUE(model->IsBroken());

  model->ContinueCheck();
  Step();
  EXPECT_EQ(ran, (Names{"A", "C"})) << "B is not forced and is passed over";
  EXPECT_EQ(model->CurrentCheckIndex(), 2);

  // Must come before ContinueCheck: D and E are not forced, so a walk that is still broken would
  // pass over both.
  model->RecoveryContinue();
  model->ContinueCheck();
  Step();
  EXPECT_EQ(ran, (Names{"A", "C", "D", "E"}));
  EXPECT_EQ(model->CurrentCheckIndex(), 5);

  // The walk is over until the next arrival, which starts from the top unbroken.
  model->ContinueCheck();
  Step();
  EXPECT_EQ(ran.size(), 4u);
  ran.clear();
  // Set on purpose just before the arrival. If Init kept the flag, the unforced A would be passed
  // over and C would run instead.
  model->BreakCheck();
  model->Init(EnterWorldParm{});
  Step();
  EXPECT_EQ(ran, (Names{"A"}));
}

// After an event level the lobby's list guide shows first and breaks the
// walk (a shown world guide does): the Halloween 2021 scene still reopens.
TEST_F(WorldCheckQueueTest, TheShippedTableReopensTheHalloweenSceneAfterALobbyGuideBrokeTheWalk) {
  Config::WorldCheck::WorldCheckConfigManager::Instance()->InitConfig();
  ASSERT_TRUE(Config::WorldCheck::WorldCheckConfigManager::Instance()->WorldCheckList.has_value());
  stand.Add("CheckActivityButtonListController", [this](WorldCheckModel& m) {
    ran.push_back("guide");
    m.BreakCheck();
    return true;
  });
  stand.Add("CheckAutoOpenActivityScene", [this](WorldCheckModel&) {
    ran.push_back("scene");
    return true;
  });
  Mgr().SetMaxLevel(1031);
  model->Init(EnterWorldParm{});
  Step();
  ASSERT_EQ(ran, (Names{"guide"}));
  ASSERT_TRUE(model->IsBroken());
  model->ContinueCheck();  // the guide step is done
  Step();
  EXPECT_EQ(ran, (Names{"guide", "scene"}));
}

TEST_F(WorldCheckQueueTest, WindowClosesContinueOrBreakTheWalkThroughTheFrameworksHooks) {
  SetTable({MakeRow("A", 1), MakeRow("B", 2), MakeRow("C", 3)});
  answers = {{"A", true}, {"B", true}};
  model->Init(EnterWorldParm{});
  Step();
  ASSERT_EQ(ran, (Names{"A"}));

  UIManager::ContinueWorldCheck();  // a queue window closed with the flag set
  Step();
  EXPECT_EQ(ran, (Names{"A", "B"}));

  // The break takes effect at once, without a frame. The continue after it is still accepted, but
  // finds no forced row left to run.
  UIManager::BreakWorldCheck();  // another window closed with it clear
  EXPECT_TRUE(model->IsBroken());
  UIManager::ContinueWorldCheck();
  Step();
  EXPECT_EQ(ran, (Names{"A", "B"})) << "C is not forced";
}

TEST_F(WorldCheckQueueTest, AContinueIsRefusedWhileAnotherWindowIsOpen) {
  SetTable({MakeRow("A", 1), MakeRow("B", 2)});
  answers = {{"A", true}};
  model->Init(EnterWorldParm{});
  Step();
  ASSERT_EQ(ran, (Names{"A"}));

  NoticeUIData data;
  data.DescString = "a window of the player's own";
  NoticeController::OpenCommonConfirmWindow(std::move(data));
  // Makes sure the notice counts as a foreign window. The model's normal windows are excluded from
  // the question, and without this assertion the refusal below could have another cause.
  ASSERT_TRUE(UIManager::Instance()->IsWindowOpenExcept(model->_normalWindows));
  model->ContinueCheck();
  Step();
  EXPECT_EQ(ran, (Names{"A"})) << "refused with a window open";

  // Only the normal windows left (the map window stays open): it resumes.
  UIManager::Instance()->CloseWindow("Common/Notice", true, false);
  // B is not forced, so the walk must be unbroken to reach it, whatever closing the notice did to
  // the flag.
  model->RecoveryContinue();
  model->ContinueCheck();
  Step();
  EXPECT_EQ(ran, (Names{"A", "B"}));
}

TEST_F(WorldCheckQueueTest, AContinueIsRefusedOutsideTheWorldScene) {
  SetTable({MakeRow("A", 1), MakeRow("B", 2)});
  answers = {{"A", true}};
  model->Init(EnterWorldParm{});
  Step();
  SceneFsm::mInstance->ChangeScene(SceneType::Game, {SceneType::Game});
  // The scene change needs frames to complete. The assertion after it keeps the continue from
  // being tried while the world scene is still current.
  Step(3);
  ASSERT_EQ(SceneFsm::mInstance->GetCurrSceneType(), SceneType::Game);
  model->ContinueCheck();
  Step();
  EXPECT_EQ(ran, (Names{"A"}));
}

TEST_F(WorldCheckQueueTest, TwoContinuesInOneFrameStartOneWalk) {
  SetTable({MakeRow("A", 1), MakeRow("B", 2), MakeRow("C", 3), MakeRow("D", 4)});
  answers = {{"A", true}, {"B", true}};
  model->Init(EnterWorldParm{});
  model->ContinueCheck();  // before the first walk ran: absorbed by it
  Step();
  ASSERT_EQ(ran, (Names{"A"}));

  // Were each call to start its own walk, the first would stop at B and the second would go on to
  // C. One walk leaves the index at 1.
  model->ContinueCheck();
  model->ContinueCheck();
  Step();
  EXPECT_EQ(ran, (Names{"A", "B"})) << "B ran once and C was not reached by a second walk";
  EXPECT_EQ(model->CurrentCheckIndex(), 1);
  // Further frames would expose a second walk that had merely been put off.
  Step(3);
  EXPECT_EQ(ran, (Names{"A", "B"}));
}

TEST_F(WorldCheckQueueTest, AContinueFromInsideARunningCheckGoesOnAfterIt) {
  // A check whose window is closed again (with the continue flag) before the
  // check returns.
  stand.Add("Closes", [this](WorldCheckModel& m) {
    ran.push_back("Closes");
    // The request arrives while the walk is still inside this row. The true result alone would
    // stop it at index 0; with the request pending, B runs within the same Step and stops it at
    // index 1.
    m.ContinueCheck();
    return true;
  });
  SetTable({MakeRow("Closes", 1), MakeRow("B", 2), MakeRow("C", 3)});
  answers = {{"B", true}};
  model->Init(EnterWorldParm{});
  Step();
  EXPECT_EQ(ran, (Names{"Closes", "B"}));
  EXPECT_EQ(model->CurrentCheckIndex(), 1);
}

TEST_F(WorldCheckQueueTest, WithoutATableEveryWalkEndsAtOnce) {
  model->Init(EnterWorldParm{});
  Step();
  model->ContinueCheck();
  Step();
  EXPECT_TRUE(ran.empty());
  // With no table set, the index stays at -1, which tells this state from a walk that stopped at
  // its first row, index 0.
  EXPECT_EQ(model->CurrentCheckIndex(), -1);
}

TEST_F(WorldCheckQueueTest, TheTableIsCopiedOnArrival) {
  SetTable({MakeRow("B", 2), MakeRow("A", 1)});
  model->Init(EnterWorldParm{});
  // A reference to the manager's own list, so the row added below changes the configuration after
  // Init but before the walk runs. C missing from `ran` proves that the walk uses its copy.
  auto& list = *Config::WorldCheck::WorldCheckConfigManager::Instance()->WorldCheckList;
  EXPECT_EQ(list[0].FunctionName, "B") << "sorting the copy leaves the configuration as loaded";
  list.push_back(MakeRow("C", 3));
  Step();
  EXPECT_EQ(ran, (Names{"A", "B"}));
}

TEST_F(WorldCheckQueueTest, AnArrivalStartsTheBackgroundWorkWithTheReturnBonusAfterTheBundlePull) {
  // Both hooks write to the same list as the built-in steps, so one comparison covers the order of
  // all six. They are static and capture this fixture, so they must be cleared before the test
  // ends.
  WorldCheckModel::SetActivityResourcePull([this] { features.Open("pull"); });
  WorldCheckModel::SetReturnBonusCheck([this] { features.Open("returnBonus"); });
  model->Init(EnterWorldParm{});
  EXPECT_EQ(features.opened,
            (Names{"pull", "bundleRes", "returnBonus", "storeTest", "mail", "promotionConfig"}));
  WorldCheckModel::SetActivityResourcePull(nullptr);
  WorldCheckModel::SetReturnBonusCheck(nullptr);
  features.opened.clear();
  model->Init(EnterWorldParm{});
  EXPECT_EQ(features.opened, (Names{"bundleRes", "storeTest", "mail", "promotionConfig"}))
      << "without their owners both steps are skipped";
}

TEST_F(WorldCheckQueueTest, TheConfigurationHubResyncsAtGrowingIntervals) {
  constexpr int64_t kMin = 60'000;
  model->Init(EnterWorldParm{});
  EXPECT_EQ(hubSyncs, 1) << "the first arrival of the run";
  EXPECT_EQ(model->ConfigHubIntervalTime, 3 * kMin);
  // An arrival that is too early must not move the last sync time. If it did, the arrival one
  // minute later would count one minute instead of three and would not sync.
  nowMs += 2 * kMin;
  model->Init(EnterWorldParm{});
  EXPECT_EQ(hubSyncs, 1) << "within 3 minutes";
  // Reaching the interval exactly is enough. Syncs fall at 0, 3 and 9 minutes, and each adds 3
  // minutes to the next wait: 3, 6, then 9.
  nowMs += kMin;  // 3 minutes after the first sync
  model->Init(EnterWorldParm{});
  EXPECT_EQ(hubSyncs, 2);
  EXPECT_EQ(model->ConfigHubIntervalTime, 6 * kMin);
  nowMs += 5 * kMin;
  model->Init(EnterWorldParm{});
  EXPECT_EQ(hubSyncs, 2) << "within 6 minutes";
  nowMs += kMin;
  model->Init(EnterWorldParm{});
  EXPECT_EQ(hubSyncs, 3);
  EXPECT_EQ(model->ConfigHubIntervalTime, 9 * kMin);
  EXPECT_EQ(model->ConfigHubLastCheckTime, nowMs);
}

}  // namespace
}  // namespace checktest
