// The league main window's task page: the cells' looks by task state and
// their order, a claimed task of league points flying to the player's row
// and raising the rank, a pass-league task finished while the page is open,
// and the stage gift boxes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LeagueFixture.h"
#include "activity/league/LeagueInstall.h"
#include "activity/league/LeagueTaskPage.h"
#include "activity/league/LeagueWindows.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace leaguetaskpagetest {
namespace {

using namespace Corvane;
using namespace leaguetest;

// Adds the interface to the league save: localized texts, the installed league windows and a
// league already joined. It also counts the events that announce a changed reward state.
class LeagueTaskPageTest : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    Config::LocaleConfigManager::Instance()->InitConfigs();
    // Texts starting with "&key" are looked up, and others are shown unchanged.
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
    UIRoot::Instance();
    InstallLeague();
    ASSERT_TRUE(League().CanJoinGame());
    token_ = EventDispatcher::Instance()->AddEventListener("LEADERBOARD_TASK_REWARDSTATE_CHANGE",
                                                           [this](BaseEvent&) { ++stateChanges; });
  }
  void TearDown() override {
    // The listener holds a pointer to this fixture, so it has to leave the bus before the fixture
    // is destroyed.
    EventDispatcher::Instance()->RemoveEventListener("LEADERBOARD_TASK_REWARDSTATE_CHANGE", token_);
    UIRoot::SetTextLocalizer(nullptr);
    LeagueTest::TearDown();
  }
  // Runs frames of a thirtieth of a second until the condition holds, by default 600 of them,
  // which is 20 seconds of world time. The condition is asked once more at the end, so one met in
  // the last frame still counts.
  static bool StepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) Step(1, 1.0 / 30);
    return done();
  }
  // Opens the main window as the lobby's button does and waits for its opening sequence.
  static UILeaderboardMainController* OpenMain() {
    Record().LastShowNoticeTime = kNow;
    LeadBoardGameController::OpenMainWindow(false);
    auto* window = UIManager::Instance()->GetUIWindow<UILeaderboardMainController>();
    // A fatal check returns without a value and cannot be used in a function that returns one, so
    // the callers test the pointer themselves.
    EXPECT_NE(window, nullptr);
    if (window) {
      EXPECT_TRUE(StepUntil([&] { return window->SequenceDone(); }));
    }
    return window;
  }
  static engine::Transform* Page(UILeaderboardMainController* window) {
    engine::GameObject* go = window->gameObject()->Find("Root/TaskGroup/ScrollView/Viewport/Content");
    return go ? go->transform() : nullptr;
  }
  // Cells are found by their object name, "task_" and the task id; null when the page has no such
  // cell.
  static UILeaderboardTaskCellController* Cell(UILeaderboardMainController* window, int id) {
    engine::GameObject* go = Page(window)->gameObject()->Find("task_" + std::to_string(id));
    return go ? go->GetComponent<UILeaderboardTaskCellController>() : nullptr;
  }
  // The page's task ids, top to bottom.
  static std::vector<int> Order(UILeaderboardMainController* window) {
    // Reads the children in the order they are laid out and skips those that carry no task cell.
    std::vector<int> ids;
    engine::Transform* page = Page(window);
    for (int i = 0; i < page->ChildCount(); ++i)
      if (auto* cell = page->GetChild(i)->gameObject()->GetComponent<UILeaderboardTaskCellController>())
        ids.push_back(cell->TaskID());
    return ids;
  }
  static bool Shown(const engine::GameObject* go) { return go && go->ActiveSelf(); }
  // Counted from 1 at the top; 0 means that the player has no row.
  static int PlayerRank(UILeaderboardMainController* window) {
    const auto players = window->ShownPlayers();
    for (std::size_t i = 0; i < players.size(); ++i)
      if (players[i].IsMySelf) return static_cast<int>(i) + 1;
    return 0;
  }
  // A gain of 500 coins fills task 11, which asks for 500, in one go.
  static void CompleteCoinTask() { Raise<CoinChangedEvent>(0, 500, true, true); }
  // Two lost levels fill task 12, which counts level results. Task 13 counts passed levels and
  // stays at 0, and the league score does not move.
  static void CompleteChallengeTask() { PlayLevel(false, 0), PlayLevel(false, 0); }

  int stateChanges = 0;

 private:
  EventListenerToken token_ = 0;
};

TEST_F(LeagueTaskPageTest, CellsShowTheirTasksStateClaimableFirstThenRunningThenClaimed) {
  CompleteCoinTask();
  ASSERT_TRUE(League().TryGetTaskReward(11, nullptr));  // claimed
  CompleteChallengeTask();                               // 12 claimable; 13 runs (no level won)
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  // The table order is 11, 12, 13. The claimable task comes to the front and the claimed one goes
  // to the end.
  EXPECT_EQ(Order(window), (std::vector<int>{12, 13, 11}));

  // The receive button, the go button and the OK mark exclude each other. The gift and the running
  // animator stay until the task is claimed.
  const struct {
    int id;
    bool ok, receive, go, gift, animating;
    const char* bar;
  } cases[] = {
      {12, false, true, false, true, true, "2/2"},
      {13, false, false, true, true, true, "0/2"},
      {11, true, false, false, false, false, "500/500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    UILeaderboardTaskCellController* cell = Cell(window, c.id);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->_view.MissingPaths().empty());
    EXPECT_EQ(Shown(cell->_view.OKGroupObject.Get()), c.ok);
    if (c.ok) {
      // A task claimed before the page was opened shows its mark without the "play" child.
      EXPECT_FALSE(Shown(cell->_view.OKGroupObject->Find("play")));
    }
    EXPECT_EQ(Shown(cell->_view.ReceiveButtonObject.Get()), c.receive);
    EXPECT_EQ(Shown(cell->_view.GoToButtonObject.Get()), c.go);
    EXPECT_EQ(Shown(cell->_view.GiftButtonObject.Get()), c.gift);
    EXPECT_EQ(cell->_view.Animator->Enabled(), c.animating);
    EXPECT_EQ(cell->_view.SliderTextTextMesh->GetText(), c.bar);
  }
  EXPECT_EQ(Cell(window, 12)->_view.NumberTextTextMesh->GetText(), "x1");
  EXPECT_FLOAT_EQ(Cell(window, 13)->_view.SliderSlider->Value(), 0.f);
  EXPECT_FLOAT_EQ(Cell(window, 12)->_view.SliderSlider->Value(), 1.f);
}

TEST_F(LeagueTaskPageTest, ClaimingLeaguePointsFliesThemToThePlayersRowAndTheRowClimbs) {
  CompleteCoinTask();  // 20 league points
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(PlayerRank(window), 4);  // 0 below 50/30/10
  UILeaderboardTaskCellController* cell = Cell(window, 11);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(Shown(cell->_view.ReceiveButtonObject.Get()));

  // The click pays into the record at once, but the shown rank waits for the points to arrive.
  // Input is blocked in between, so the window cannot be used while its rows are out of step with
  // the save.
  cell->_view.ReceiveButtonButton->onClick.Invoke();
  EXPECT_FALSE(cell->_view.ReceiveButtonButton->interactable);
  EXPECT_EQ(Record().Score(), 20);
  EXPECT_TRUE(window->InputBlocked());
  EXPECT_FALSE(cell->_view.Animator->IsInState("finish")) << "the cell finishes when the points land";
  ASSERT_TRUE(StepUntil([&] { return cell->_view.Animator->IsInState("finish"); }));
  ASSERT_TRUE(StepUntil([&] { return window->SequenceDone(); }));
  EXPECT_FALSE(window->InputBlocked());
  // The shown scores are now 50, 30, 20 and 10.
  EXPECT_EQ(PlayerRank(window), 3);  // 20 passes 10
  // A lower bound, as the number of announcements during the flight is not part of what is tested.
  EXPECT_GE(stateChanges, 1);
  EXPECT_EQ(Order(window), (std::vector<int>{11, 12, 13})) << "the page keeps its order after a claim";

  // A second tap is refused: the points are paid once.
  cell->_view.ReceiveButtonButton->onClick.Invoke();
  Step();
  EXPECT_EQ(Record().Score(), 20);
}

// Task 12 pays an item instead of league points, so nothing flies and no rank can change: the cell
// finishes inside the click and input stays free.
TEST_F(LeagueTaskPageTest, ClaimingAnItemFinishesTheCellAtOnceWithoutTheRankCheck) {
  CompleteChallengeTask();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UILeaderboardTaskCellController* cell = Cell(window, 12);
  ASSERT_NE(cell, nullptr);
  // Taken after opening, so that events raised earlier do not count.
  const int changes = stateChanges;
  cell->_view.ReceiveButtonButton->onClick.Invoke();
  EXPECT_TRUE(cell->_view.Animator->IsInState("finish"));
  EXPECT_FALSE(window->InputBlocked());
  Step();  // the bus delivers in the next frame
  EXPECT_EQ(stateChanges, changes + 1);
  EXPECT_EQ(cell->TaskState(), LeaderBoardTask::kTaken);
}

TEST_F(LeagueTaskPageTest, APassLeagueTaskFinishedWhileTheWindowIsOpenMovesAheadOfTheRunningTasks) {
  SetServerTime(kNow + 2 * kDay + kHour);  // day 3 offers the pass-league task
  // Moving the clock alone offers nothing new; this call takes up the tasks of the new day.
  League().CheckData();
  // The task wants three events whose value matches its param of 1. Two are raised before the
  // window opens, so the third completes it in view.
  Raise<LeaderBoardPassLeagueEvent>(1);
  Raise<LeaderBoardPassLeagueEvent>(1);
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(Cell(window, 31), nullptr);
  // Nothing is claimable yet, so the table order holds and 31 stands last.
  EXPECT_EQ(Order(window).back(), 31);
  const int changes = stateChanges;

  Raise<LeaderBoardPassLeagueEvent>(1);
  UILeaderboardTaskCellController* cell = Cell(window, 31);
  EXPECT_EQ(cell->TaskState(), LeaderBoardTask::kComplete);
  EXPECT_EQ(Order(window).front(), 31);
  EXPECT_TRUE(Shown(cell->_view.ReceiveButtonObject.Get()));
  EXPECT_FALSE(Shown(cell->_view.GoToButtonObject.Get()));
  EXPECT_EQ(cell->_view.SliderTextTextMesh->GetText(), "3/3");
  EXPECT_EQ(stateChanges, changes + 1) << "the lobby's league icon hears it";

  // Once the window is gone the task no longer calls into its cell.
  window->CloseWindowWithinUIMgr(true);
  Step(2);
  ASSERT_NE(TaskOf(31), nullptr);
  // The task outlives the cell, since the controller owns it. A callback left behind would call
  // into a destroyed object at the next progress.
  EXPECT_FALSE(TaskOf(31)->OnValueChangeAction);
}

TEST_F(LeagueTaskPageTest, StageGiftsShowTheirPointsOpenWhenReachedAndShowTheirRewardsOtherwise) {
  Record().TaskStageRewardScore = 4;  // boxes at 3, 6 and 10
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  UILeaderboardTaskProccessRewardController* boxes = window->TaskProccessRewardController.Get();
  ASSERT_NE(boxes, nullptr);
  const char* points[] = {"3", "6", "10"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(boxes->GiftBox(i).text);
    EXPECT_EQ(boxes->GiftBox(i).text->GetText(), points[i]);
    // With 4 points the box at 3 is reached, and those at 6 and 10 are not.
    EXPECT_EQ(boxes->GiftAnimator(i)->IsInState("CanReceive"), i == 0) << i;
  }
  engine::GameObject* bar = window->gameObject()->Find("Root/TaskGroup/TopGroup/Slider");
  // The bar is measured against the last box: 4 of 10.
  EXPECT_FLOAT_EQ(bar->GetComponent<engine::Slider>()->Value(), 0.4f);

  // Short of its points: the bubble lists the box's rewards 10 above it.
  boxes->GiftBox(1).button->onClick.Invoke();
  auto* tip = UIManager::Instance()->GetUIWindow<LeaderboardTipsRewardController>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->CellCount(), 1);
  // Measured in the gift's own space, so the result does not depend on where the box stands on the
  // screen or how the window is scaled.
  const engine::Vector3 at =
      boxes->GiftBox(1).gift->transform()->InverseTransformPoint(tip->view.RewardGroupRectTransform->Position());
  EXPECT_NEAR(at.x, 0, 0.01);
  EXPECT_NEAR(at.y, 10, 0.01);
  // Closed here so that a bubble found at the end of the test must come from the last click.
  tip->CloseWindowWithinUIMgr(true);
  Step();

  // Reached: the reward window; its close opens the box.
  const int changes = stateChanges;
  boxes->GiftBox(0).button->onClick.Invoke();
  auto* reward = UIManager::Instance()->GetUIWindow<CommonGetRewardController>();
  ASSERT_NE(reward, nullptr);
  Step();
  EXPECT_EQ(stateChanges, changes + 1);
  // The box is recorded as received when it is clicked, not when the reward window closes. Its
  // picture alone waits for the close.
  EXPECT_TRUE(Record().TaskStageRewardReceivedIDs.Contains(1));
  EXPECT_TRUE(Shown(boxes->GiftBox(0).close.Get())) << "the box opens once the reward window closes";
  reward->view.Button->onClick.Invoke();
  // Closing plays over several frames, so the box is checked after the window is really gone.
  ASSERT_TRUE(StepUntil([] { return !UIManager::Instance()->GetUIWindow<CommonGetRewardController>(); }));
  EXPECT_FALSE(Shown(boxes->GiftBox(0).close.Get()));
  EXPECT_TRUE(Shown(boxes->GiftBox(0).open.Get()));

  // Taken: the bubble again, and nothing is paid twice.
  boxes->GiftBox(0).button->onClick.Invoke();
  EXPECT_NE(UIManager::Instance()->GetUIWindow<LeaderboardTipsRewardController>(), nullptr);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<CommonGetRewardController>(), nullptr);
}

TEST_F(LeagueTaskPageTest, AGoButtonOfAKindWithoutAPlaceDoesNothing) {
  Json tables = Tables();
  // Types 0 and 11 are the kinds without a place to go. Both rows belong to set 1, so they are
  // offered on the first day.
  tables["task"].push_back(Task(15, 1, 0, 2, "COIN_CHANGED"));
  tables["task"].push_back(Task(16, 1, 11, 2, "COIN_CHANGED"));
  LeaderBoardConfigManager::Instance()->InitFromJson(tables);
  // The league was joined in SetUp() with the earlier tables, so the offered tasks have to be
  // rebuilt before the new rows get cells.
  League().RefreshTask();
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  for (int id : {15, 16}) {
    SCOPED_TRACE(id);
    UILeaderboardTaskCellController* cell = Cell(window, id);
    ASSERT_NE(cell, nullptr);
    const int before = OpsEvents(97);
    cell->_view.GoToButtonButton->onClick.Invoke();
    Step();
    // A button that leads nowhere must not be reported as used, and the league window has to stay
    // open.
    EXPECT_EQ(OpsEvents(97), before);
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<UILeaderboardMainController>(), window);
  }
}

}  // namespace
}  // namespace leaguetaskpagetest
