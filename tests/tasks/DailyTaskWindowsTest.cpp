// The daily task windows headless: a cell's figures, bar, buttons and place;
// a swap by video; the open window across local midnight; the lobby
// notifier's replay of progress; the achievements window's rows; and the
// windows' view bindings, which a child their layout lacks fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TasksFixture.h"
#include "app/GameEvents.h"
#include "config/CardConfig.h"
#include "config/LocalizationManager.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryAchievementRewardController.h"
#include "lobby/main/MainUIServices.h"
#include "support/engine/WindowBind.h"
#include "tasks/AchievementModel.h"
#include "tasks/TasksInstall.h"
#include "tasks/ui/AchievementWindows.h"
#include "tasks/ui/DailyTaskWindows.h"
#include "ui/UIManager.h"

namespace taskstest {
namespace {

using Pos = RewardedVideoPositionEnum;

// Opens the task, help, notice and achievement windows on a known set of tasks and checks what
// they display and how they react. SetUp installs the task feature, loads six tasks and fixes the
// three slots. Tests then write progress into the save or move the clock, open a window, click or
// step frames, and read the widgets back along with the model, the badge or the queued analytics.
// Progress written straight into the save announces nothing, so it is set before opening, or
// followed by an explicit call or event. The last tests check the bindings between layouts and
// views.
class DailyTaskWindowsTest : public TasksFixture {
 protected:
  void SetUp() override {
    TasksFixture::SetUp();
    InstallTasks();
    // Six tasks in six different categories leave three spare beside those in the slots. The
    // targets of 100 and 10 are the denominators of the figures checked in the tests.
    SetTasks({Row(1, "like", 1, 100), Row(2, "serve", 2, 100), Row(3, "pass", 3, 10), Row(4, "dish", 4, 10),
              Row(5, "combocoin", 5, 10), Row(6, "tipcoin", 6, 10)});
    M().CheckData();
    // Comes after CheckData, so that the fixed ids 1, 2 and 3 replace whatever tasks the day's
    // draw has put in the slots.
    Slots({1, 2, 3});
  }
  static DailyTaskController* Open() {
    auto* window = dynamic_cast<DailyTaskController*>(
        UIManager::Instance()->OpenWindow(DailyTaskController::kPath, UIWindowType::Normal));
    // EXPECT is used because the fatal ASSERT macros only compile in functions that return void. A
    // failed open therefore returns null, and the caller has to check before using the window.
    EXPECT_NE(window, nullptr);
    return window;
  }
  static DailyTaskCellController* Cell(DailyTaskController* window, int slot) {
    // Cells are indexed by slot, which stays fixed while sorting changes their place in the list;
    // the sibling index gives the place.
    return window->taskMain->taskCells[static_cast<size_t>(slot)].Get();
  }
  static std::string Text(engine::Text* t) { return t ? t->text() : "<none>"; }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
};

TEST_F(DailyTaskWindowsTest, ACellShowsItsShareOfTheTargetWithASliverForAStartedTask) {
  struct Case {
    int progress;
    const char* figure;
    float bar;
  };
  // A started task gets at least a visible sliver: 1 of 100 shows 0.07 instead of 0.01, while 0
  // stays empty. 30 of 100 is shown as it is, and 150 is capped to the target in both the figure
  // and the bar.
  for (const Case& c : {Case{1, "1/100", 0.07f}, Case{0, "0/100", 0.f}, Case{30, "30/100", 0.3f},
                        Case{150, "100/100", 1.f}}) {
    SCOPED_TRACE(c.figure);
    Cook().LastTaskCookingProgress.Set(0, c.progress);
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto* cell = Cell(window, 0);
    EXPECT_EQ(Text(cell->view.SliderNumber.Get()), c.figure);
    EXPECT_FLOAT_EQ(cell->view.Slider->Value(), c.bar);
    EXPECT_EQ(Text(cell->view.TitleText.Get()), "Happy Guests");
    UIManager::Instance()->CloseWindow(DailyTaskController::kPath, true);
    Step();
  }
}

TEST_F(DailyTaskWindowsTest, AClaimableCellLeadsTheListAndAClaimedOneClosesIt) {
  Cook().LastTaskCookingProgress.Set(1, 100);
  // The badge does not follow a direct write to the save, so it is recomputed here before being
  // read.
  M().SetRedPoint();
  auto* window = Open();
  auto* cell = Cell(window, 1);
  EXPECT_EQ(cell->transform()->GetSiblingIndex(), 0);
  EXPECT_TRUE(Shown(cell->view.GetRewardButton.Get()));
  EXPECT_FALSE(Shown(cell->view.GoToButton.Get()));
  EXPECT_EQ(RedPointCenter::Instance()->Get(DailyTaskModel::kRedPointKey), 1);

  cell->OnClickCollectButton();
  Step();
  EXPECT_TRUE(Shown(cell->view.MaskImage.Get()));
  EXPECT_FALSE(Shown(cell->view.GetRewardButton.Get()));
  // The list has three cells, so index 2 is the last place: claiming moved the cell from the front
  // to the end.
  EXPECT_EQ(cell->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(RedPointCenter::Instance()->Get(DailyTaskModel::kRedPointKey), 0);
  // The event carries the id of the claimed task, 2, and 20, which equals the default point value
  // of Row.
  EXPECT_EQ(GameEvents(226), (std::vector<std::string>{"2|20"}));
}

TEST_F(DailyTaskWindowsTest, TheSwapOffersAVideoForOrdinaryTasksOnlyAndRedrawsTheSlotOnceWatched) {
  // The video is made available before the window opens, since the swap button is offered for a
  // video that can be shown.
  levelUi->ads.available.insert(Pos::E_RefreshDailyTask);
  SetTasks({Row(1, "like", 1, 100, /*guide*/ 1), Row(2, "serve", 2, 100), Row(3, "pass", 3, 10),
            Row(4, "dish", 4, 10)});
  Slots({1, 2, 3});
  auto* window = Open();
  EXPECT_FALSE(Shown(Cell(window, 0)->view.RefreshButton.Get())) << "a guide task";
  EXPECT_TRUE(Shown(Cell(window, 0)->view.GoToButton.Get()));
  auto* cell = Cell(window, 1);
  EXPECT_TRUE(Shown(cell->view.RefreshButton.Get()));

  // An abandoned video must leave the task alone, so the slot still holds 2. The same swap is then
  // repeated with the video watched to the end.
  cell->RefreshTaskByAds();
  levelUi->ads.Finish(false);
  Step();
  EXPECT_EQ(M().GetTaskId(1), 2);
  cell->RefreshTaskByAds();
  levelUi->ads.Finish(true);
  Step();
  EXPECT_EQ(M().GetTaskId(1), 4);  // the one task left: no category taken, not its last one
  // The event names the old task and then the new one, and there is a single entry, so the
  // abandoned video queued nothing.
  EXPECT_EQ(GameEvents(224), (std::vector<std::string>{"2|4"}));
}

TEST_F(DailyTaskWindowsTest, AnOpenWindowTurnsTheTasksOverWithinASecondOfMidnight) {
  // The clock is the test's own variable and does not advance with the frames, so both sides of
  // midnight are set by hand.
  now = Local(2026, 12, 23, 23, 59, 59);
  M().CheckData();
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window->taskMain->view.TimeText.Get()), "00:00:01");
  now = Local(2026, 12, 24, 0, 0, 1);
  // 62 frames of 1/30 s are a little over two seconds, enough for a check that runs once a second
  // to have fired.
  Step(62, 1.0 / 30);
  EXPECT_FALSE(M().IsRefreshDayed);
  // The stored creation time is the midnight itself, not 00:00:01 when the renewal ran. The
  // countdown then runs to the next midnight, with 23:59:59 left.
  EXPECT_EQ(Cook().LastCreateDailyTaskTime(), Local(2026, 12, 24, 0, 0));
  EXPECT_EQ(Text(window->taskMain->view.TimeText.Get()), "23:59:59");
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(Cell(window, slot)->view.TitleText->text(),
              LocalizationManager::Instance().GetLocalizedString(M().GetOneTaskCfg(M().GetTaskId(slot))->Name()));
}

TEST_F(DailyTaskWindowsTest, ADestroyedWindowTakesItsPanelAndCellsAlongAndAReopenedOneBuildsThemAgain) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  // An engine Ref tests false once its object is destroyed, which a raw pointer cannot tell. Both
  // are taken before closing, because the window pointer must not be used afterwards.
  engine::Ref<DailyTaskItemController> panel = window->taskMain;
  engine::Ref<DailyTaskCellController> cell(Cell(window, 0));
  ASSERT_TRUE(panel && cell);
  UIManager::Instance()->CloseWindow(DailyTaskController::kPath, true);
  Step(2);
  EXPECT_FALSE(panel) << "the list panel goes with the window";
  EXPECT_FALSE(cell) << "and so do its cells";

  window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->taskMain->taskCells.size(), 3u);
  EXPECT_EQ(Cell(window, 0)->view.TitleText->text(),
            LocalizationManager::Instance().GetLocalizedString(M().GetOneTaskCfg(M().GetTaskId(0))->Name()));
}

TEST_F(DailyTaskWindowsTest, TheLobbyChecksOpenTheTaskWindowForADueClaimAndClaimAchievementCards) {
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckDailyTaskReward"));
  // Slot 2 holds task 3, whose target is 10, so this write makes its claim due.
  Cook().LastTaskCookingProgress.Set(2, 10);
  EXPECT_TRUE(LobbyFeatureChecks::Run("CheckDailyTaskReward"));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(DailyTaskController::kPath));

  AchievementModel::Instance()->Init();
  // The first stage of achievement 3 needs 50 and the next 300, so a progress of 60 makes exactly
  // one stage claimable. That is why the second call at the end finds nothing and returns false.
  AchievementModel::Instance()->Record("3")->AchievementProgress = 60;
  // The cards are granted and shown by the gallery's reward window.
  EXPECT_TRUE(LobbyFeatureChecks::Features().ClaimAchievementRewards());
  EXPECT_TRUE(GalleryModelManager::Instance()->IsMyCard(1030));
  EXPECT_EQ(AchievementModel::Instance()->Record("3")->CurrentStar(), 1);
  auto* reward = UIManager::Instance()->GetUIWindow<GalleryAchievementRewardController>(
      AchievementModel::kRewardWindowPath);
  ASSERT_TRUE(reward);
  ASSERT_TRUE(reward->Shown());
  EXPECT_EQ(reward->Shown()->CardId(), 1030);
  // Nothing left to claim: the check lets the queue go on.
  UIManager::Instance()->CloseWindow(AchievementModel::kRewardWindowPath, true);
  EXPECT_FALSE(LobbyFeatureChecks::Features().ClaimAchievementRewards());
}

// Uses the same reached stage as the notice test below, but goes through the lobby's task check.
// That check must neither open the notice nor use up the pending announcement.
TEST_F(DailyTaskWindowsTest, TheLobbysTaskTurnLeavesAReachedAchievementStageUnannounced) {
  AchievementModel::Instance()->Init();
  AchievementModel::Instance()->Record("3")->AchievementProgress = 60;
  ASSERT_FALSE(AchievementModel::Instance()->GetAllNeedNotifyList().empty());
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckDailyTaskReward")) << "no claim is due: the queue goes on";
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Notice1Controller::kPath));
  EXPECT_FALSE(AchievementModel::Instance()->GetAllNeedNotifyList().empty()) << "the stage is still to announce";
}

TEST_F(DailyTaskWindowsTest, TheAchievementNoticeAnnouncesAReachedStageOnceAndContinuesItsChain) {
  int continued = 0;
  AchievementModel::Instance()->Init();
  AchievementModel::Instance()->Record("3")->AchievementProgress = 60;
  // Returns true when a notice is opened. The callback is the rest of the caller's chain, and it
  // has to run exactly once, after the window has gone.
  EXPECT_TRUE(Notice1Controller::OpenIfDue([&] { ++continued; }));
  auto* notice = UIManager::Instance()->GetUIWindow<Notice1Controller>(Notice1Controller::kPath);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->AchievementId, "3");
  notice->gameObject()->Find("Notice1/ButtonLayout/Button")->GetComponent<engine::Button>()->onClick.Invoke();
  // Gives the notice enough frames to finish closing; the continuation is counted only after that.
  Step(90);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Notice1Controller::kPath));
  EXPECT_EQ(continued, 1) << "the chain goes on once the notice is gone";
  // Progress is still 60 and nothing was claimed, so this false comes from the stage being marked
  // as announced.
  EXPECT_FALSE(Notice1Controller::OpenIfDue([] {})) << "announced once";
}

// Adds the lobby notifier to the parent's task setup. The service attaches the controller to a
// bare holder object, and the panel it creates is looked up by name below that holder.
class TaskNotifierTest : public DailyTaskWindowsTest {
 protected:
  void SetUp() override {
    DailyTaskWindowsTest::SetUp();
    engine::GameObject* button = engine::GameObject::Create("TaskButton");
    engine::GameObject* holder = engine::GameObject::Create("__TaskProgress", button);
    MainUIServices::Features().AttachTaskProgress(holder->transform());
    notifier = holder->GetComponent<TaskProgressController>();
    ASSERT_NE(notifier, nullptr);
    panel = holder->Find("TaskProgress");
    ASSERT_NE(panel, nullptr);
    Step();
  }
  // Returns an empty string when the text is not bound, so a broken binding shows as a failed
  // comparison, not a crash.
  std::string Figure() const { return notifier->ProgresBarText ? notifier->ProgresBarText->GetText() : ""; }

  TaskProgressController* notifier = nullptr;
  engine::GameObject* panel = nullptr;
};

TEST_F(TaskNotifierTest, ProgressIsReplayedOneSlotAfterAnotherWithAFillOfTwoSecondsAndAPause) {
  EXPECT_FALSE(panel->ActiveSelf());
  // Replay starts from the last progress shown, not from 0, so slot 2 fills from 3 to 8. Slot 1 is
  // left without progress and must be skipped.
  M().LastNotifyProgress->at(2).LastProgress = 3;
  Cook().LastTaskCookingProgress.Set(2, 8);   // 3 -> 8 of 10
  Cook().LastTaskCookingProgress.Set(0, 250);  // 0 -> 100 of 100
  notifier->StartAnim();
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(notifier->TempSlot, 0);
  // The panel's texts go through its localized text components.
  ASSERT_TRUE(notifier->TitleText && notifier->DesText);
  EXPECT_EQ(notifier->TitleText->GetText(), LocalizationManager::Instance().GetLocalizedString("TASK_like_name"));
  EXPECT_EQ(notifier->DesText->GetText(),
            LocalizationManager::Instance().GetLocalizedStringWithFormat("TASK_like_desc", "100"));
  // 0.25 has an exact binary form, so the steps add up to whole seconds without rounding. Four
  // steps are one second, half of the two-second fill, hence 50 of 100; the stored 250 is capped
  // to the target.
  Step(4, 0.25);
  EXPECT_EQ(Figure(), "50/100");
  Step(4, 0.25);
  EXPECT_EQ(Figure(), "100/100");
  // Three steps are 0.75 s of a one-second pause, so slot 0 is still shown. The fourth step
  // completes the pause and moves on to slot 2.
  Step(3, 0.25);
  EXPECT_EQ(notifier->TempSlot, 0) << "the pause after a full fill";
  Step(1, 0.25);
  EXPECT_EQ(notifier->TempSlot, 2);
  Step(8, 0.25);
  EXPECT_EQ(Figure(), "8/10");
  EXPECT_FLOAT_EQ(notifier->ProgresBar->Value(), 0.8f);
  // The last slot gets the same one-second pause before the panel hides.
  Step(4, 0.25);
  EXPECT_FALSE(notifier->IsAnimationning);
  EXPECT_FALSE(panel->ActiveSelf());

  // A slot already shown to its target is not shown again.
  Cook().LastTaskCookingProgress.Set(0, 300);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<DailyTaskProgressEvent>());
  Step();
  EXPECT_FALSE(notifier->IsAnimationning);
}

TEST_F(DailyTaskWindowsTest, TheAchievementsWindowListsEveryAchievementAndOffersReachedStages) {
  AchievementModel::Instance()->Init();
  auto& records = Cook().AchievementProgress;
  ASSERT_GT(records.Count(), 0);
  AchievementModel::Instance()->Record("3")->AchievementProgress = 60;
  auto* window = UIManager::Instance()->OpenWindow("Common/AchievementsUI", UIWindowType::Normal);
  ASSERT_NE(window, nullptr);
  // Gives the window a few frames to build its rows before they are counted.
  Step(3);
  auto* ui = dynamic_cast<AchievementsUIController*>(window);
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->Content->ChildCount(), records.Count());
  ASSERT_TRUE(ui->FirstClamItem);
  auto* row = ui->FirstClamItem.Get();
  EXPECT_EQ(row->DataId, "3");
  EXPECT_EQ(Text(row->ProgresText.Get()), "60/50");
  EXPECT_EQ(Text(row->RewardText.Get()), "5");
  // Claiming updates the same row in place. Progress is kept while the target moves from 50 to 300
  // and the reward from 5 to 15, so 60 is no longer enough and the claim button disappears.
  row->OnClaimClick();
  EXPECT_TRUE(GalleryModelManager::Instance()->IsMyCard(1030));
  EXPECT_EQ(Text(row->ProgresText.Get()), "60/300");
  EXPECT_EQ(Text(row->RewardText.Get()), "15");
  EXPECT_FALSE(row->ClamButton->gameObject()->ActiveSelf());
}

TEST_F(DailyTaskWindowsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  using testsupport::WindowOn;
  // Each case holds a label, a way to build the window, the child to remove and the paths the view
  // must then report as missing.
  const std::vector<testsupport::WindowCase> cases = {
      {"DailyTaskRoot", WindowOn<DailyTaskController>("UI/Common/DailyTask"),
       "DailyTask/BG/ButtonGroup/ToggleGroup/ActivityToggle", {"DailyTask/BG/ButtonGroup/ToggleGroup/ActivityToggle"}},
      {"DailyTaskRewardRoot", WindowOn<DailyTaskRewardController>("UI/Common/DailyTaskReward"),
       "__GiftGroup/__GiftRewardCell3", {"__GiftGroup/__GiftRewardCell3"}},
      {"AchievementsUIRoot", WindowOn<AchievementsUIController>("UI/Common/AchievementsUI"), "AchievementsUI/close",
       {"AchievementsUI/close"}},
      {"Notice1Root", WindowOn<Notice1Controller>("UI/Common/Notice1"), "Notice1/ButtonLayout/Button2",
       {"Notice1/ButtonLayout/Button2"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

// A part made by its controller, the way the window builds it: what its view
// bound and missed.
template <class C, class V>
std::function<testsupport::WindowBind(const std::string&)> PartOn(std::string layout, V C::*view) {
  // The layout and the member pointer are captured by value, because the returned function runs
  // after this call has ended. The member pointer lets one template serve controllers whose views
  // have different types and names.
  return [layout, view](const std::string& removed) {
    return testsupport::BindLayout(layout, removed, false, [view](engine::GameObject* go, testsupport::WindowBind& out) {
      testsupport::Record(go->AddComponent<C>()->*view, out);
    });
  };
}

// Removing a node also removes its children, so cases such as BG/ScrollView expect the nested
// paths to be reported as well.
TEST_F(DailyTaskWindowsTest, TheListPanelTheCellTheHelpAndTheRewardItemBindThroughTheirViews) {
  const std::string item = DailyTaskHelpView::kItemPath;
  const std::string card = "GalleryCardCell/GalleryCardCell/";
  const std::vector<testsupport::WindowCase> cases = {
      {"DailyTaskItem", PartOn("UI/Common/DailyTaskItem", &DailyTaskItemController::view), "BG/ScrollView",
       {"BG/ScrollView", "BG/ScrollView/Viewport", "BG/ScrollView/Viewport/Content"}},
      {"DailyTaskCell", PartOn("UI/Common/DailyTaskCell", &DailyTaskCellController::view), "BG/ShowGroup/__MaskImage",
       {"BG/ShowGroup/__MaskImage"}},
      // The buttons' group is bound as a button itself and goes with the three.
      {"DailyTaskCell", PartOn("UI/Common/DailyTaskCell", &DailyTaskCellController::view), "BG/ShowGroup/BottomGroup",
       {"BG/ShowGroup/BottomGroup", "BG/ShowGroup/BottomGroup/GetRewardButton", "BG/ShowGroup/BottomGroup/GoToButton",
        "BG/ShowGroup/BottomGroup/RefreshButton"}},
      {"DailyTaskHelpRoot", testsupport::WindowOn<DailyTaskHelpController>("UI/Common/DailyTaskHelp"), item, {item}},
      {"DailyTaskRewardItem", PartOn("UI/Common/DailyTaskRewardItem", &DailyTaskRewardItemController::m_View),
       card + "__Stars/__StarImage3", {card + "__Stars/__StarImage3"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);

  // The list panel nested in the help binds where it stands; its own missing child is its own.
  testsupport::WindowBind nested = testsupport::BindLayout(
      "UI/Common/DailyTaskHelp", item + "/BG/TimeGroup/__TimeText", true,
      [](engine::GameObject* go, testsupport::WindowBind& out) {
        // The help's own view must report nothing missing although a child of its nested panel is
        // gone. Only the panel's view, passed to Record, reports the loss, with a path relative to
        // the panel and not to the help window.
        auto* help = go->AddComponent<DailyTaskHelpController>();
        help->SetUpWindow();
        testsupport::Record(help->view().Item, out);
        EXPECT_EQ(help->view().MissingPaths(), std::vector<std::string>{});
        EXPECT_TRUE(help->view().ROOT);
        EXPECT_TRUE(help->view().Animator);
      });
  // The whole list is compared, so the path has to be reported exactly twice; once or three times
  // would fail.
  EXPECT_EQ(nested.missing, (std::vector<std::string>{"BG/TimeGroup/__TimeText", "BG/TimeGroup/__TimeText"}));
  EXPECT_TRUE(nested.log->Contains("lacks \"BG/TimeGroup/__TimeText\""));
}

// The same button is clicked twice, and only m_CanClose differs: it is false while the opening
// clip plays, so the first tap does nothing, and true after it, so the second tap closes the help.
TEST_F(DailyTaskWindowsTest, TheHelpIgnoresTapsUntilItsOpeningAnimationHasEnded) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  window->OnHelpClick();
  auto* help = UIManager::Instance()->GetUIWindow<DailyTaskHelpController>(DailyTaskController::kHelpPath);
  ASSERT_NE(help, nullptr);
  Step();
  help->view().Button->onClick.Invoke();
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(DailyTaskController::kHelpPath)) << "the animation still runs";
  EXPECT_FALSE(help->m_CanClose);
  Step(30);  // past the 0.35 s clip
  EXPECT_TRUE(help->m_CanClose);
  help->view().Button->onClick.Invoke();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(DailyTaskController::kHelpPath));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(DailyTaskController::kPath)) << "the task window stays";
}

}  // namespace
}  // namespace taskstest
