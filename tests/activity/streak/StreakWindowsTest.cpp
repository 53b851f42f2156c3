// The streak events' windows and widgets on their shipped layouts: what the
// level marks, the progress widget, the timed intro and warning, and the
// lobby button's reminder show for a given streak.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "../list/ActivityListFixture.h"
#include "StreakBoostTable.h"
#include "activity/streak/MysteryBoxActivityModel.h"
#include "activity/streak/StreakInstall.h"
#include "activity/streak/StreakUi.h"
#include "activity/streak/StreakWindows.h"
#include "activity/streak/TimeBuffWindows.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "activity/streak/WinStreakTimeBuffActivityModel.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "sdk/AudioManager.h"
#include "sdk/DeviceHelper.h"
#include "config/ConfigSources.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "level/LevelStreakListener.h"
#include "level/robot/BoostBuffModel.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "support/engine/WindowBind.h"
#include "support/game/LevelWindowPendantRun.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace Corvane {
namespace {

using activitytest::Reply;
namespace sui = StreakUi;

// Fixture for the tests below. It serves three streak events at once: a win streak of length 3, a
// timed booster streak with thresholds 3, 6 and 10, and a mystery box of length 3. The expected
// fills, tiers and durations in the tests follow from these numbers, so a change to the configs
// here has to be carried through to them.
class StreakWindowsTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    InstallStreakEvents();
    // The maximum level sits one above level 1011, the level the tests win and lose, and it also
    // decides which map the timed main window names in the last test.
    ClientMgr::Instance()->SetMaxLevel(1012);
    // The win streak and the timed streak share type 12 and are told apart by the subType; the box
    // has type 26. In the timed event the thresholds and the reward ids pair up by position: 3
    // wins give row 11 (boosts 1 and 2, 30 s), 6 wins row 12 (boost 3, 40 s), 10 wins row 13
    // (boost 9, 50 s).
    Model().ParseActivityServerData(Reply({
        {.id = "ws-1", .type = "12", .config = R"({"activityconfig": [{"Id": 1, "MinWinLevelAmout": 3,
          "BuffReward": [1, 2]}]})"},
        {.id = "tb-1", .type = "12", .subType = "TimeLimitedBoosters", .config = R"({"activityconfig": [{"Id": 1,
          "MinWinLevelAmout": [3, 6, 10], "BuffReward": [11, 12, 13]}], "rewardsconfig": [{"Id": 11,
          "ItemType": [1, 2], "ItemTime": 30}, {"Id": 12, "ItemType": [3], "ItemTime": 40},
          {"Id": 13, "ItemType": [9], "ItemTime": 50}]})"},
        {.id = "mb-1", .type = "26", .config = R"({"activityconfig": [{"Id": 1, "MinWinLevelAmout": 3,
          "RandomConfigId": 5}], "randomconfig": [{"Id": 5, "ItemType": [1, 2, 3, 9],
          "ItemWeight": [10, 10, 10, 10]}]})"},
    }));
  }
  // Undoes SetUp in reverse, taking the streak events out before the base fixture tears down.
  void TearDown() override {
    UninstallStreakEvents();
    ActivityListFixture::TearDown();
  }
  // Plays n won levels through the shared listeners, so the win streak and the mystery box both
  // advance. The recovery in the middle is what makes a round a win: saving and resetting without
  // it leaves the streak lost, as the progress widget test does for its retry part. The wins add
  // to whatever count is already there.
  static void Wins(int n) {
    for (int i = 0; i < n; ++i) {
      LevelStreakListeners::SaveCurrentWinCount(1011, false);
      LevelStreakListeners::RecoveryWinCount(1011);
      LevelStreakListeners::ResetSaveWinCount();
    }
  }
  // Reads the state of Level_1 to Level_3 under the group as words. The checks run in the order
  // current, won, locked, so a mark showing two states reports the earlier one, and a mark that is
  // absent or shows none of them gives "none".
  static std::vector<std::string> MarkStates(engine::Transform* root, const std::string& group) {
    std::vector<std::string> out;
    for (int i = 1; i <= 3; ++i) {
      const std::string m = group + "/Level_" + std::to_string(i);
      out.push_back(sui::Shown(root, m + "/LevelCurrentState")  ? "current"
                    : sui::Shown(root, m + "/LevelWinState")    ? "won"
                    : sui::Shown(root, m + "/LevelLockState")   ? "locked"
                                                                 : "none");
    }
    return out;
  }
  // Reads the bar's fill, from 0 to 1, off the image itself, so the tests see what a player sees
  // and not the model's count. The path is looked up unchecked, so the widget has to be one built
  // on a layout with this schedule root.
  static float FillOf(engine::GameObject* widget) {
    engine::Transform* t = widget->transform()->Find("WinStreakStartUiSchedule/ScheduleButton/ScheduleFillArea");
    return t->gameObject()->GetComponent<engine::Image>()->FillAmount();
  }
};

// Opens the win streak's description at 0, 2 and 3 wins. The mark after the last won one is
// current and later ones are locked: 2 wins give won, won, current. At 3 of 3 no mark is current
// and the reward's flag appears.
TEST_F(StreakWindowsTest, TheDescriptionMarksTheStreaksLevelsAndItsRewardOnceComplete) {
  const std::string group = "WinStreakActivityDescription/ShowGroup/LevelGroup";
  struct Case {
    int wins;
    std::vector<std::string> marks;
    bool reward;
  } cases[] = {{0, {"current", "locked", "locked"}, false},
               {2, {"won", "won", "current"}, false},
               {3, {"won", "won", "won"}, true}};
  for (const Case& c : cases) {
    // The case's wins are played on top of a count of zero, which the reset at the end of the loop
    // body restores.
    Wins(c.wins);
    auto* window = StreakDescriptionController::Open(StreakKind::WinStreak);
    ASSERT_NE(window, nullptr);
    engine::Transform* root = window->transform();
    EXPECT_EQ(MarkStates(root, group), c.marks) << c.wins << " wins";
    EXPECT_EQ(sui::Shown(root, group + "/RewardUltraCooker/ChiefFlagGroup"), c.reward) << c.wins << " wins";
    // The window is closed and a frame stepped before the next case, so that each case reads a
    // window opened with its own count.
    UIManager::Instance()->CloseWindow("WinStreak/WinStreakActivityDescription", true);
    Step();
    // Without this reset the third case would start from the second one's 2 wins and no longer
    // stand for a streak of exactly 3.
    WinStreakActivityModel::Instance()->SetWinLevelContinuousAmount(0);
  }
}

// Covers a layout with fewer marks than the streak's length. The count runs over the positions of
// the marks found, not over the numbers in their names: with Level_2 removed and 1 win, Level_1 is
// won and Level_3, now second, is current.
TEST_F(StreakWindowsTest, ALayoutWithoutALevelMarkCountsTheStreakOverTheMarksItHas) {
  const std::string group = "WinStreakActivityDescription/ShowGroup/LevelGroup";
  Wins(1);
  // Level_2 is taken out of the layout before the callback gets it, so the controller collects its
  // marks from the reduced tree.
  testsupport::BindLayout("UI/WinStreak/WinStreakActivityDescription", group + "/Level_2", true,
                          [&](engine::GameObject* go, testsupport::WindowBind&) {
                            auto* window = go->AddComponent<WinStreakActivityDescriptionController>();
                            // The component is added by hand and not opened through UIManager, so
                            // the test makes the two opening calls itself, set-up first and then
                            // opening, before it reads the view.
                            window->SetUpWindow();
                            window->OnOpenWindow({});
                            EXPECT_EQ(window->view().LevelMarks.size(), 2u) << "a length of 3 without Level_2";
                            engine::Transform* root = go->transform();
                            // Position 0 (Level_1) is won, position 1 (Level_3) is the current one.
                            EXPECT_TRUE(sui::Shown(root, group + "/Level_1/LevelWinState"));
                            EXPECT_FALSE(sui::Shown(root, group + "/Level_1/LevelCurrentState"));
                            EXPECT_TRUE(sui::Shown(root, group + "/Level_3/LevelCurrentState"));
                            EXPECT_TRUE(sui::Shown(root, group + "/Level_3/ChiefFlagGroup"));
                            EXPECT_FALSE(sui::Shown(root, group + "/Level_3/LevelLockState"));
                          });
}

// Follows the bar over time after a completed level. With 3 wins of 3 it starts at 2/3, the share
// before the last win, and takes 1.4 s to reach 1; the enabled state comes later, with the
// exchange animation. A second widget then covers the case after a loss.
TEST_F(StreakWindowsTest, TheProgressWidgetRunsFromBeforeTheWinToNowAndTurnsEnabledAtTheEnd) {
  Wins(3);
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  engine::GameObject* widget =
      StreakStartUiScheduleController::Open(StreakKind::WinStreak, group, 1011, true, 10);
  ASSERT_NE(widget, nullptr);
  Step();
  // One frame has already run, so the fill may have moved a little past 2/3; the tolerance leaves
  // room for that.
  EXPECT_NEAR(FillOf(widget), 2.f / 3, 0.02f);
  EXPECT_FALSE(sui::Shown(widget->transform(), "WinStreakStartUiSchedule/ChiefStateGroup/EnabledState"));
  // 42 frames at 1/60 s are half of the 1.4 s run, so half of the last third is added: 0.667 +
  // 0.167 = 0.833.
  Step(42, 1.0 / 60);  // 0.7 s: half way
  EXPECT_NEAR(FillOf(widget), 2.f / 3 + (1.f / 3) / 2, 0.03f);
  // 42 + 48 frames make 1.5 s, just past the end of the run. The fill is complete, but the state
  // has to be seen unchanged here to show that the bar does not switch it.
  Step(48, 1.0 / 60);  // past 1.4 s: full, and the exchange animation plays
  EXPECT_FLOAT_EQ(FillOf(widget), 1.f);
  EXPECT_FALSE(sui::Shown(widget->transform(), "WinStreakStartUiSchedule/ChiefStateGroup/EnabledState"))
      << "the state changes with the exchange animation's event";
  // Another 0.6 s is enough for the exchange animation to reach its event, which turns the enabled
  // state on.
  Step(36, 1.0 / 60);
  EXPECT_TRUE(sui::Shown(widget->transform(), "WinStreakStartUiSchedule/ChiefStateGroup/EnabledState"));

  // The retry window after a loss: empty, disabled, nothing moves.
  LevelStreakListeners::SaveCurrentWinCount(1011, false);
  // Saving and then resetting with no recovery between them is a lost level: the 3 wins are gone,
  // so the next widget has nothing to run from.
  LevelStreakListeners::ResetSaveWinCount();
  // The fourth argument is false here because the level was not completed; the widget above was
  // opened with true.
  engine::GameObject* retry = StreakStartUiScheduleController::Open(StreakKind::WinStreak, group, 1011, false, 10);
  // Ten frames give a running bar time to move, so a fill of exactly 0 shows that none was
  // started.
  Step(10);
  EXPECT_FLOAT_EQ(FillOf(retry), 0.f);
  EXPECT_TRUE(sui::Shown(retry->transform(), "WinStreakStartUiSchedule/ChiefStateGroup/DisabledState"));
}

// The retry window asks for its pendants as the completed window does for
// the streak: its bar runs from before the last win to now.
TEST_F(StreakWindowsTest, TheRetryWindowRunsTheStreakBarAsAfterACompletedLevel) {
  // Two wins of 3 put the bar's start at 1/3 and its end at 2/3, so the two ends can be told apart
  // from an empty and a full bar.
  Wins(2);
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  testsupport::RunLevelWindowPendants(group, 1011, false, 10);
  // Three frames are 0.05 s of the 1.4 s run, long enough for the widget to be there and short
  // enough for the bar to be still near 1/3.
  Step(3);
  auto* widget = group->GetComponentInChildren<StreakStartUiScheduleController>();
  ASSERT_NE(widget, nullptr);
  EXPECT_NEAR(FillOf(widget->gameObject()), 1.f / 3, 0.03f) << "from before the last win";
  // 90 frames are 1.5 s, past the end of the run, so the bar rests at its final share.
  Step(90);
  EXPECT_NEAR(FillOf(widget->gameObject()), 2.f / 3, 0.02f);
}

// The retry window hands the mystery box's widget no next step: its run goes
// on a frame after the widget opened, while the completed window waits for
// the box's progress to have run.
TEST_F(StreakWindowsTest, OnlyTheCompletedWindowWaitsForTheMysteryBoxsProgressRun) {
  Wins(3);  // the box completes and plays its exchange
  // Both kinds of window run on the same finished streak; only the completed flag differs, so a
  // difference in timing comes from that flag.
  for (const bool completed : {false, true}) {
    SCOPED_TRACE(completed);
    engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
    bool done = false;
    // The callback runs once the pendants are through, and the time at which it sets the flag is
    // what the test measures.
    testsupport::RunLevelWindowPendants(group, 1011, completed, 10, [&] { done = true; });
    // Six frames, 0.1 s, are enough to open both widgets and to end the retry run, but far too few
    // for the box's progress to have run.
    Step(6);
    EXPECT_EQ(group->GetComponentsInChildren<StreakStartUiScheduleController>(true).size(), 2u)
        << "the streak's and the box's widgets opened";
    // At this point the retry run has finished and the completed one is still waiting.
    EXPECT_EQ(done, !completed);
    // The wait is capped at 600 frames, so a run that does not end fails the check below and does
    // not hang the test.
    for (int i = 0; i < 600 && !done; ++i) Step(1);
    EXPECT_TRUE(done);
    // The group takes its widgets with it, and the step lets that happen before the next pass
    // counts the widgets in its own group.
    engine::Destroy(group);
    Step(1);
  }
}

// Three wins reach the first timed tier, so the intro lists boosts 1 and 2 with 30 s each and
// leaves the third slot hidden. The boosts stay unstarted while the intro is on screen and start
// as it goes, so the intro takes nothing from their time.
TEST_F(StreakWindowsTest, TheTimedIntroShowsTheBuffsAndStartsThemWhenItGoes) {
  Wins(0);
  auto* tb = WinStreakTimeBuffActivityModel::Instance();
  // The wins are played on the timed model directly, without the shared listeners. The third
  // reaches the threshold of 3, and the check after the loop then has a tier to hand out.
  for (int i = 0; i < 3; ++i) {
    tb->SaveCurrentWinCount();
    tb->RecoveryWinCount(1011);
  }
  tb->ChcekBoostBuff();
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  engine::GameObject* intro = WinStreakTimeBuffGameUIController::Create(hud);
  ASSERT_NE(intro, nullptr);
  engine::Transform* root = intro->transform();
  // The slot names carry the boost's type at the end: types 1 and 2 come from reward row 11, while
  // type 3 belongs to the tier at 6 wins.
  EXPECT_TRUE(sui::Shown(root, "BuffGroup/Buff_1WinStreak1"));
  EXPECT_TRUE(sui::Shown(root, "BuffGroup/Buff_2WinStreak2"));
  EXPECT_FALSE(sui::Shown(root, "BuffGroup/Buff_3WinStreak3"));
  auto* time = root->Find("BuffGroup/Buff_1WinStreak1/TimeText")->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(time->text(), "30s");
  // 1.8 s and then 2.0 s bracket the 1.9 s the intro lasts, so the start is shown to happen at its
  // end and not when it opens.
  Step(108, 1.0 / 60);  // 1.8 s
  for (const auto& [id, buff] : BoostBuffModel::Instance()->Buffs()) EXPECT_FALSE(buff.isStart) << id;
  Step(12, 1.0 / 60);  // past 1.9 s
  EXPECT_FALSE(intro->ActiveSelf());
  for (const auto& [id, buff] : BoostBuffModel::Instance()->Buffs()) EXPECT_TRUE(buff.isStart) << id;
}

// Checks the geometry of the warning shown on leaving. The bar's size is the streak over the last
// threshold, and each level label sits at its own threshold's share of the sliding area's width.
TEST_F(StreakWindowsTest, TheTimedWarningsBarPlacesEachThresholdAlongItsSlidingArea) {
  auto* tb = WinStreakTimeBuffActivityModel::Instance();
  // The count is set directly to 4, between the first two thresholds; over the last threshold of
  // 10 that makes a bar size of 0.4.
  tb->SetWinLevelContinuousAmount(4);
  bool stayed = false, left = false;
  auto* w = WinStreakTimeBuffConfirmExitUIController::Open([&] { stayed = true; }, [&] { left = true; });
  ASSERT_NE(w, nullptr);
  engine::Transform* root = w->transform();
  auto* bar = root->Find("ROOT/ShowGroup/ScrollbarGroup/Scrollbar")->gameObject()->GetComponent<engine::Scrollbar>();
  EXPECT_FLOAT_EQ(bar->Size(), 0.4f);
  // The width belongs to the rect transform, so the plain transform that Find returns is cast, and
  // the null check below guards the reading.
  auto* area = dynamic_cast<engine::RectTransform*>(root->Find("ROOT/ShowGroup/ScrollbarGroup/Scrollbar/SlidingArea"));
  ASSERT_NE(area, nullptr);
  const float width = area->Size().x;
  // The thresholds 3, 6 and 10 divided by the last one, 10. The labels are therefore spaced by
  // wins and not evenly.
  const float shares[] = {0.3f, 0.6f, 1.f};
  for (int i = 1; i <= 3; ++i) {
    auto* label = dynamic_cast<engine::RectTransform*>(root->Find("ROOT/ShowGroup/ScrollbarGroup/LevelImage" + std::to_string(i)));
    EXPECT_NEAR(label->anchoredPosition.x, width * shares[i - 1], 0.01f) << i;
  }
  // Continue keeps the streak and goes back.
  root->Find("ROOT/BottomGroup/__WarningButton")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  // Exactly one of the two callbacks may run: the button that keeps the streak must not also
  // report leaving. No frame is stepped, so the callback has to run within the click itself.
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(left);
}

// The reminder compares UTC days, not elapsed time. Last seen at 23:59, it is still hidden 30 s
// later on the same day and back at midnight, one minute after it was seen.
TEST_F(StreakWindowsTest, TheTimedButtonsReminderComesBackEachUtcDay) {
  const int64_t day = 86400000;
  const int64_t lastMinute = 20 * day + day - 60000;  // 23:59 UTC
  struct Case {
    int64_t now;
    // The last case sets the clock back to day 0: another day brings the reminder back even when
    // it is an earlier one.
    bool reminder;
  } cases[] = {{lastMinute + 30000, false}, {21 * day, true}, {21 * day + 1, true}, {0, true}};
  for (const Case& c : cases)
    EXPECT_EQ(WinStreakTimeBuffButtonController::ShowsReminder(static_cast<uint64_t>(lastMinute), c.now), c.reminder)
        << c.now;
}

// Covers the tick shared by the list buttons. While the event is open it reports once a second
// that the time text is due; once the event is closed it reports nothing and an active button
// sends an event asking for its removal.
TEST_F(StreakWindowsTest, AListButtonLeavesTheListWhileItsEventIsClosedElseItsTimeIsDueOnceASecond) {
  std::vector<int> removed;
  // The listener writes into a local vector, so it has to be removed by its token before the test
  // returns.
  const auto token = EventDispatcher::Instance()->AddEventListener(
      RemoveButtonFromCommonListEvent::kName,
      [&](BaseEvent& e) { removed.push_back(static_cast<RemoveButtonFromCommonListEvent&>(e).ButtonType); });
  engine::GameObject* button = engine::GameObject::Create("Button");
  Step(1, 0.4);  // each tick below counts this frame's 0.4 s
  float tick = 0;
  std::vector<bool> due;
  // The five calls share one frame and each adds its 0.4 s to the tick: 0.4, 0.8, then 1.2, which
  // passes a second and is due. The two calls after it stay below the next one.
  for (int i = 0; i < 5; ++i) due.push_back(sui::ListButtonTick(button, true, 215, tick));
  EXPECT_EQ(due, (std::vector<bool>{false, false, true, false, false}));
  // Events are delivered in a frame step, so the list can only be judged empty once a frame has
  // run.
  Step();
  EXPECT_TRUE(removed.empty()) << "an open event keeps its button";
  EXPECT_FALSE(sui::ListButtonTick(button, false, 215, tick));
  // The first closed tick came from an active button and the next comes from an inactive one. A
  // single 215 in the result shows that only the first of them sent the event.
  button->SetActive(false);
  EXPECT_FALSE(sui::ListButtonTick(button, false, 215, tick));
  Step();  // the bus delivers in its frame step
  EXPECT_EQ(removed, std::vector<int>{215}) << "only an active button asks to go";
  EventDispatcher::Instance()->RemoveEventListener(RemoveButtonFromCommonListEvent::kName, token);
  engine::Destroy(button);
  Step();
}

// Takes the second tier's tip through its life: a press on the tier opens it, a press on its
// bubble keeps it, and a press elsewhere closes it. The text is filled with the tier's own
// duration, 40 s from reward row 12.
TEST_F(StreakWindowsTest, ATimedTiersTipNamesItsDurationStaysUnderAPressOnItAndGoesWithAPressElsewhere) {
  auto* window = WinStreakTimeBuffMainUIController::Open();
  ASSERT_NE(window, nullptr);
  Step();
  engine::Transform* tier = window->transform()->Find("ROOT/ShowGroup/LevelGroup/Level2");
  ASSERT_NE(tier, nullptr);
  tier->gameObject()->GetComponent<engine::Button>()->Press();
  auto* tips = UIManager::Instance()->GetUIWindow<WinStreakTimeBuffTipsController>(WinStreakTimeBuffTipsController::kPath);
  ASSERT_NE(tips, nullptr);
  ASSERT_TRUE(tips->mIsOpen);
  ASSERT_TRUE(tips->MsgText && tips->Back && tips->TextBack);
  EXPECT_EQ(tips->MsgText->text(), sui::Format("&key.UI_newlevelrush_tips", "40s")) << "tier 2 lasts 40 s";
  // The offset goes through the tier's transform, so the expected point follows any scaling of the
  // window; adding 50 to the world position would match only at a scale of 1.
  const engine::Vector3 expected = tier->TransformPoint({0, 50, 0});
  EXPECT_NEAR(tips->Back->Position().x, expected.x, 0.01f);
  EXPECT_NEAR(tips->Back->Position().y, expected.y, 0.01f) << "50 units above the tier, in its own units";
  EXPECT_FLOAT_EQ(tips->Back->LocalScale().x, 1.f);

  // A press on the bubble stays on it.
  engine::RectTransform* box = tips->TextBack.Get();
  // Input works in screen points, so the bubble's centre is converted from its local rect first.
  const engine::Vector2 onBox = engine::LocalToScreenPoint(box, box->GetRect().center());
  // Press and release are injected in separate frames, so the window sees both and a close on
  // either one would be caught.
  engine::Input::InjectPointerDown(0, onBox);
  Step();
  engine::Input::InjectPointerUp(0, onBox);
  Step();
  EXPECT_TRUE(tips->mIsOpen);
  // A press anywhere else closes it at the end of that frame.
  engine::Input::InjectPointerDown(0, {2, 2});
  // The point lies in the corner of the screen, away from the bubble.
  Step();
  engine::Input::InjectPointerUp(0, {2, 2});
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(WinStreakTimeBuffTipsController::kPath));
}

// Covers the box's tip in both of its states. Of the configured boosts 1, 2, 3 and 9 only the
// unlocked 2, 3 and 9 are listed, so three of the four rows show. The last cell stands for the
// boost already drawn and opens no tip.
TEST_F(StreakWindowsTest, AMysteryBoxCellsTipListsTheUnlockedBoostsInTheTablesOrder) {
  streaktest::UseBoostTable(1);  // 2, 3 and 9 are open

  auto* window = StreakDescriptionController::Open(StreakKind::MysteryBox);
  ASSERT_NE(window, nullptr);
  engine::Transform* root = window->transform();
  const std::string cells = "Root/ShowGroup/MainGroup/ProgressGroup/LevelGroup/**LevelCell";
  // The lambda holds root by reference, so after root is pointed at the second window below, the
  // same helper presses the cells of that one.
  auto press = [&](int k) {
    root->Find(cells + std::to_string(k) + "/__BoxBubble/Root")->gameObject()->GetComponent<engine::Button>()->Press();
  };
  // With no win yet the first cell's bubble is the one shown.
  const std::string tip = cells + "0/__BoxBubble/__BuffsTip";
  EXPECT_FALSE(sui::Shown(root, tip));
  press(0);
  ASSERT_TRUE(sui::Shown(root, tip));
  const int listed[] = {2, 3, 9};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const std::string row = tip + "/Root/__BuffCell_" + std::to_string(j + 1);
    // Rows are numbered from 1 and the list from 0: rows 1 to 3 hold boosts 2, 3 and 9, and row 4
    // has to be hidden.
    EXPECT_EQ(sui::Shown(root, row), j < 3);
    if (j >= 3) continue;
    EXPECT_EQ(root->Find(row + "/BuffIconImage")->gameObject()->GetComponent<engine::Image>()->SpriteName(),
              MysteryBoxActivityModel::BoostIconName(listed[j]));
    // Descriptions show for boosts 2 and 3 but not for 9, the last one listed.
    EXPECT_EQ(sui::Shown(root, row + "/__DescriptionText"), j < 2) << "the last listed boost has no description";
  }
  press(0);
  EXPECT_FALSE(sui::Shown(root, tip)) << "a second tap hides it";
  // The first window was opened with no wins, so it is closed and a fresh one opened after the
  // wins to read the finished state.
  UIManager::Instance()->CloseWindow(window->mWindowName, true);
  Step();

  // A complete streak shows the last cell, the drawn boost, which has no tip.
  Wins(3);
  window = StreakDescriptionController::Open(StreakKind::MysteryBox);
  ASSERT_NE(window, nullptr);
  root = window->transform();
  ASSERT_TRUE(sui::Shown(root, cells + "3/__BoxBubble"));
  press(3);
  EXPECT_FALSE(sui::Shown(root, cells + "3/__BoxBubble/__BuffsTip"));
  // The level check is static state and would outlive this test, so it is cleared here.
  Config::SetLevelUnlockedCheck({});
}

// The streak windows converted to views reach their children through them:
// each binds its whole layout with the root moved to its local zero; a child
// the layout lacks fails the bind naming the layout and the path.
TEST_F(StreakWindowsTest, TheBoundWindowsBindTheirLayoutsThroughTheirViewsAndAMissingChildFailsTheBind) {
  using testsupport::WindowOn;
  const std::string tier2 = "ROOT/ShowGroup/LevelGroup/Level2";
  const std::string reward = "WinStreakActivityDescription/ShowGroup/LevelGroup/RewardUltraCooker/ChiefFlagGroup";
  const std::string cells = "Root/ShowGroup/MainGroup/ProgressGroup/LevelGroup/**LevelCell";
  const std::string cell0 = cells + "0", cell3 = cells + "3";
  // Each case gives a layout, a way to set its window up, the child to remove and the paths whose
  // binding must then fail. Removing a node takes its children along, so bound children are listed
  // too, and a node bound as several things appears once for each of them.
  const std::vector<testsupport::WindowCase> cases = {
      // The tier is bound as a node and as its button, its duration and icons under it.
      {"WinStreakTimeBuffMainUI",
       WindowOn<WinStreakTimeBuffMainUIController>("UI/WinStreakTimeBuff/WinStreakTimeBuffMainUI"), tier2,
       {tier2, tier2, tier2 + "/__TimeText", tier2 + "/RewardIconGroup/__RewardIconImage1",
        tier2 + "/RewardIconGroup/__RewardIconImage2"}},
      {"WinStreakMainTips", WindowOn<WinStreakTimeBuffTipsController>("UI/WinStreakTimeBuff/WinStreakMainTips"),
       "Input/Image/Text", {"Input/Image/Text"}},
      {"WinStreakConfirmExit",
       WindowOn<WinStreakTimeBuffConfirmExitUIController>("UI/WinStreakTimeBuff/WinStreakConfirmExit"),
       "ROOT/BottomGroup/__WarningButton", {"ROOT/BottomGroup/__WarningButton"}},
      // Both notices bind the one notice binding; the panel goes with its buttons.
      {"WinStreakNotice", WindowOn<WinStreakNoticeController>("UI/WinStreak/WinStreakNotice"),
       "WinStreakNotice/UI_BOTTOM/PlayButton", {"WinStreakNotice/UI_BOTTOM/PlayButton"}},
      {"MysteryBoxNotice", WindowOn<MysteryBoxNoticeController>("UI/MysteryBox/MysteryBoxNotice"), "WinStreakNotice",
       {"WinStreakNotice", "WinStreakNotice/UI_TOP/close", "WinStreakNotice/UI_BOTTOM/PlayButton"}},
      {"MysteryBoxGetBuffReward",
       WindowOn<MysteryBoxGetBuffRewardController>("UI/MysteryBox/MysteryBoxGetBuffReward"), "Root/ConfirmButton",
       {"Root/ConfirmButton"}},
      // The level marks are found, not bound (a missing level is skipped); the reward's flag is bound.
      {"WinStreakActivityDescription",
       WindowOn<WinStreakActivityDescriptionController>("UI/WinStreak/WinStreakActivityDescription"), reward,
       {reward}},
      // The last box cell carries the drawn boost; the others their boosts tips.
      {"MysteryBoxActivityDescription",
       WindowOn<MysteryBoxActivityDescriptionController>("UI/MysteryBox/MysteryBoxActivityDescription"), cell3,
       {cell3, cell3 + "/LevelStateGroup/__NormalState", cell3 + "/LevelStateGroup/__NormalState/NumberText",
        cell3 + "/LevelStateGroup/__FinishedState", cell3 + "/LevelStateGroup/__FinishedState/NumberText",
        cell3 + "/__BoxBubble", cell3 + "/__BoxBubble/Root/__OpenedState",
        cell3 + "/__BoxBubble/Root/__OpenedState/__TargetBuffIconImage", cell3 + "/__BoxBubble/Root/__ClosedState"}},
      {"MysteryBoxActivityDescription",
       WindowOn<MysteryBoxActivityDescriptionController>("UI/MysteryBox/MysteryBoxActivityDescription"),
       cell0 + "/__BoxBubble/__BuffsTip/Root/__BuffCell_4",
       {cell0 + "/__BoxBubble/__BuffsTip/Root/__BuffCell_4",
        cell0 + "/__BoxBubble/__BuffsTip/Root/__BuffCell_4/BuffIconImage",
        cell0 + "/__BoxBubble/__BuffsTip/Root/__BuffCell_4/__DescriptionText"}},
      // The four warnings share one binding, each edition on its own paths.
      {"WinStreakDisabledWarning",
       WindowOn<WinStreakDisabledWarningController>("UI/WinStreak/WinStreakDisabledWarning"),
       "WinStreakDisabledWarning/BottomGroup/ContinueButton", {"WinStreakDisabledWarning/BottomGroup/ContinueButton"}},
      {"WinStreakEnabledWarning", WindowOn<WinStreakEnabledWarningController>("UI/WinStreak/WinStreakEnabledWarning"),
       "WinStreakEnabledNotice/TitleGroup/close", {"WinStreakEnabledNotice/TitleGroup/close"}},
      {"MysteryBoxDisabledWarning",
       WindowOn<MysteryBoxDisabledWarningController>("UI/MysteryBox/MysteryBoxDisabledWarning"),
       "Root/TextGroup/DescriptionText", {"Root/TextGroup/DescriptionText"}},
      {"MysteryBoxEnabledWarning",
       WindowOn<MysteryBoxEnabledWarningController>("UI/MysteryBox/MysteryBoxEnabledWarning"),
       "Root/MainGroup/EnabledState/__IconImage", {"Root/MainGroup/EnabledState/__IconImage"}},
  };
  // Each case is tried with the full layout and with its child removed, so a bind that passes
  // regardless of the layout is caught as well.
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
  // The box's rules bind their root's button only; the timed ones also the panel they close with.
  const testsupport::WindowBind timed = testsupport::BindWindow<WinStreakHelpController>("UI/WinStreakTimeBuff/WinStreakHelp");
  EXPECT_EQ(timed.bound, (std::vector<std::string>{"", "ROOT"}));
  const testsupport::WindowBind box = testsupport::BindWindow<MysteryBoxHelpController>("UI/MysteryBox/MysteryBoxHelp");
  EXPECT_EQ(box.bound, std::vector<std::string>{""});
  // Both rules windows must also find all they bind and have their root moved to its local zero.
  for (const testsupport::WindowBind* help : {&timed, &box}) {
    EXPECT_EQ(help->missing, std::vector<std::string>{});
    EXPECT_TRUE(help->atZero);
  }
}

// A lobby button, a hat or a widget set up on a fresh copy of its layout.
template <class Set>
std::function<testsupport::WindowBind(const std::string&)> PartOn(std::string layout, Set set) {
  // The layout's name and the set-up function are captured by value, because the returned function
  // is stored in a case and called after PartOn has returned.
  return [layout, set](const std::string& removed) {
    return testsupport::BindLayout(layout, removed, false, set);
  };
}
// Sets a part up through its controller. The view is read right after the component is added, so
// it has to be bound by then; these controllers hand it out as a pointer.
template <class C>
void ByController(engine::GameObject* go, testsupport::WindowBind& out) {
  testsupport::Record(*go->AddComponent<C>()->view(), out);
}
// The same for controllers whose view is handed out directly and not as a pointer.
template <class C>
void ByTimedController(engine::GameObject* go, testsupport::WindowBind& out) {
  testsupport::Record(go->AddComponent<C>()->view(), out);
}
// Binds a view with no controller at all, for the hats and progress widgets, so the result depends
// on the layout alone.
template <class V>
void ByView(engine::GameObject* go, testsupport::WindowBind& out) {
  V view;
  view.FindChildren(go->transform(), true);
  testsupport::Record(view, out);
}

// Gives the smaller parts the same check as the windows, each on a copy of its layout, through its
// controller or its bare view.
TEST_F(StreakWindowsTest, TheLobbyButtonsHatsAndProgressWidgetsBindTheirLayoutsAndAMissingChildFailsTheBind) {
  // Paths must match the layouts character by character: the timer text's name below ends in a
  // space, and the box's hat and schedule layouts use the win streak's node names.
  const std::string ws = "__WinStreakButton", sched = "WinStreakStartUiSchedule/";
  const std::vector<testsupport::WindowCase> cases = {
      // The button is bound as its node, its button and its image.
      {"WinStreakButton", PartOn("UI/WinStreak/WinStreakButton", &ByController<WinStreakButtonController>), ws,
       {ws, ws, ws, ws + "/StateGroup/__NormalGroup", ws + "/StateGroup/__EnabledGroup",
        ws + "/TimerGroup/__TimerText "}},
      {"WinStreakButton", PartOn("UI/WinStreak/WinStreakButton", &ByController<WinStreakButtonController>),
       ws + "/StateGroup/__EnabledGroup", {ws + "/StateGroup/__EnabledGroup"}},
      {"MysteryBoxButton", PartOn("UI/MysteryBox/MysteryBoxButton", &ByController<MysteryBoxButtonController>),
       "Root/StateGroup/__EnabledGroup", {"Root/StateGroup/__EnabledGroup", "Root/StateGroup/__EnabledGroup/__IconImage"}},
      // The box's button node is bound as its node and its button only.
      {"MysteryBoxButton", PartOn("UI/MysteryBox/MysteryBoxButton", &ByController<MysteryBoxButtonController>), "Root",
       {"Root", "Root", "Root/StateGroup/__NormalGroup", "Root/StateGroup/__EnabledGroup",
        "Root/StateGroup/__EnabledGroup/__IconImage", "Root/TimerGroup/__TimerText "}},
      {"WinStreakLevelHat", PartOn("UI/WinStreak/WinStreakLevelHat", &ByView<WinStreakLevelHatView>),
       "__WinStreakLevelHatLv2", {"__WinStreakLevelHatLv2", "__WinStreakLevelHatLv2"}},
      {"MysteryBoxLevelHat", PartOn("UI/MysteryBox/MysteryBoxLevelHat", &ByView<MysteryBoxLevelHatView>),
       "__WinStreakLevelHatLv3", {"__WinStreakLevelHatLv3", "__WinStreakLevelHatLv3"}},
      {"WinStreakStartUiSchedule",
       PartOn("UI/WinStreak/WinStreakStartUiSchedule", &ByView<StreakStartUiScheduleView>),
       sched + "ChiefStateGroup/DisabledState", {sched + "ChiefStateGroup/DisabledState"}},
      {"MysteryBoxStartUiSchedule",
       PartOn("UI/MysteryBox/MysteryBoxStartUiSchedule", &ByView<MysteryBoxStartUiScheduleView>),
       sched + "ChiefStateGroup/EnabledState",
       {sched + "ChiefStateGroup/EnabledState", sched + "ChiefStateGroup/EnabledState/__IconImage"}},
      {"WinStreakTimeBuffButton",
       PartOn("UI/WinStreakTimeBuff/WinStreakTimeBuffButton", &ByTimedController<WinStreakTimeBuffButtonController>),
       "__ReminderGroup", {"__ReminderGroup"}},
  };
  // A removed state group is expected to report the icon bound under it as well, as in the mystery
  // box cases.
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

// Creates a hat for each count from 0 to 4 and reads which of its three objects is active. At most
// one shows; from 3 wins on it is the third, so a count above 3 does not run past the hats there
// are.
TEST_F(StreakWindowsTest, TheLevelHatShowsOneHatForOneTwoAndThreeOrMoreWins) {
  engine::GameObject* panel = engine::GameObject::Create("StartPanel");
  // The row's index is the number of wins: row 0 shows no hat, and rows 3 and 4 are alike.
  const std::vector<std::vector<bool>> shown = {{false, false, false}, {true, false, false}, {false, true, false},
                                                {false, false, true}, {false, false, true}};
  for (size_t wins = 0; wins < shown.size(); ++wins) {
    // The count is set before the hat is created, and a new hat is made for each count, so no pass
    // depends on a hat refreshing itself.
    WinStreakActivityModel::Instance()->SetWinLevelContinuousAmount(static_cast<uint32_t>(wins));
    engine::GameObject* hat = StreakLevelHatController::Create(StreakKind::WinStreak, panel->transform());
    ASSERT_NE(hat, nullptr);
    const StreakLevelHatView* view = hat->GetComponent<StreakLevelHatController>()->view();
    ASSERT_NE(view, nullptr);
    std::vector<bool> seen;
    // A hat that was not bound counts as not shown, so a missing one fails the comparison and is
    // not dereferenced.
    for (const auto& h : view->Hats) seen.push_back(h && h->ActiveSelf());
    EXPECT_EQ(seen, shown[wins]) << wins << " wins";
    engine::Destroy(hat);
  }
  engine::Destroy(panel);
}

// Opens the box's reward window and checks that its sound starts at 1.15 s, not on opening, and
// that the text names the boost that was drawn.
TEST_F(StreakWindowsTest, TheRewardWindowRestartsTheBoxAndSoundsItAfterOnePointFifteenSeconds) {
  // The clip is loaded from the sounds folder, so the root has to be set before the window asks
  // for it; it is cleared again at the end of the test.
  engine::AudioClip::SetSoundsRoot(build_paths::SoundsDir());
  // Three wins complete the box, so there is a drawn boost for the window to name.
  Wins(3);
  // Sounds started earlier are stopped, so the checks below hear only what this window plays.
  CorvaneKit::Audio::AudioManager::StopAllSounds();
  auto* window = UIManager::Instance()->OpenWindow<MysteryBoxGetBuffRewardController>(
      MysteryBoxActivityModel::Instance()->GetResFolder() + "/MysteryBoxGetBuffReward", UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->view().Box);
  // Tells whether the clip has a sound playing now. A clip that does not load also gives false, so
  // it is the later positive check that shows the clip can be found.
  auto playing = [] {
    auto clip = AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_mysterybox_get");
    return clip && CorvaneKit::Audio::AudioManager::GetSoundAudio(clip) != nullptr;
  };
  // 66 frames are 1.1 s and the 6 after them make 1.2 s, which places the start within a tenth of
  // a second around 1.15 s.
  Step(66);  // 1.1 s
  EXPECT_FALSE(playing());
  Step(6);  // 1.2 s
  EXPECT_TRUE(playing());
  EXPECT_EQ(window->view().DescriptionText->text(),
            sui::Format("&key.UI_mysterybox_get", MysteryBoxActivityModel::Instance()->GetActivedBoostName()));
  engine::AudioClip::SetSoundsRoot({});
}

// Compares the small food button on a 16:9 and a 4:3 screen with an untouched copy of the same
// layout. Only on the 4:3 one is it scaled to 0.7 and raised by 25.
TEST_F(StreakWindowsTest, OnAWideScreenTheSmallFoodButtonIsSmallerAndHigher) {
  // The resolution is global to the run, so the starting one is kept here and put back at the end.
  const int width = engine::Screen::Width(), height = engine::Screen::Height();
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide);
    // 2048 / 1536 is 1.33, under the limit of 1.5, while 1920 / 1080 is 1.78, over it. The
    // resolution is set before the button is created, so the button is laid out for it.
    if (wide) engine::Screen::SetResolution(2048, 1536);  // 4:3, at most 1.5
    else engine::Screen::SetResolution(1920, 1080);
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    engine::GameObject* cake = StreakGameUICakeController::Create(StreakKind::WinStreak, hud);
    ASSERT_NE(cake, nullptr);
    // This copy gets no controller from the test, so its values are the layout's own and the test
    // need not repeat them as numbers.
    engine::GameObject* plain = engine::Resources::InstantiateLayout("UI/WinStreak/WinStreakGameUI_cake", hud);
    engine::Transform* button = cake->transform()->Find("CakeButton");
    engine::Transform* laidOut = plain->transform()->Find("CakeButton");
    ASSERT_TRUE(button && laidOut);
    // The scale is replaced by 0.7 whatever the layout says, while the height below is an offset
    // added to the layout's own.
    EXPECT_FLOAT_EQ(button->LocalScale().x, wide ? 0.7f : laidOut->LocalScale().x);
    EXPECT_FLOAT_EQ(button->LocalScale().y, wide ? 0.7f : laidOut->LocalScale().y);
    EXPECT_FLOAT_EQ(button->LocalPosition().y, laidOut->LocalPosition().y + (wide ? 25.f : 0.f));
    // Both copies hang under the hud and go with it before the next resolution is tried.
    engine::Destroy(hud);
    Step();
  }
  engine::Screen::SetResolution(width, height);
}

// Counts the orientation events sent after the badge appears: one on a notched iPhone, none
// elsewhere. The event comes 0.1 s after the first frame's end, and it must not repeat.
TEST_F(StreakWindowsTest, OnANotchedIPhoneTheBadgeLaysTheHudOutOnceAfterItsFirstFrame) {
  for (bool notched : {false, true}) {
    SCOPED_TRACE(notched);
    // The flag is set before the badge is created, so the controller meets it from its first
    // frame.
    CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(notched);
    int layouts = 0;
    const auto token =
        EventDispatcher::Instance()->AddEventListener("SCREEN_ORIENTATION_CHANGED", [&](BaseEvent&) { ++layouts; });
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    engine::GameObject* badge = engine::Resources::InstantiateLayout("UI/WinStreak/WinStreakGameUI", hud);
    ASSERT_NE(badge, nullptr);
    badge->AddComponent<StreakGameUIController>();
    // Three frames are 0.05 s, still inside the 0.1 s delay, so even the notched pass must have
    // counted nothing.
    Step(3);
    EXPECT_EQ(layouts, 0) << "not before the end of the frame plus 0.1 s";
    // 15 frames in all are 0.25 s, past the delay, so the event has been delivered by now.
    Step(12);
    EXPECT_EQ(layouts, notched ? 1 : 0);
    // A further second shows that the event is sent once and not on a timer.
    Step(60);
    EXPECT_EQ(layouts, notched ? 1 : 0);
    // The handler holds this pass's counter by reference, so it has to go before the counter does.
    EventDispatcher::Instance()->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", token);
    engine::Destroy(hud);
    Step();
  }
  // The device flag is static, so it is put back for the tests that follow.
  CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(false);
}

// Both windows stay open for a moment after the click and close once their tween has run. The
// rules window also ignores taps in its first 1.5 s.
TEST_F(StreakWindowsTest, TheTimedMainWindowAndItsRulesCloseWithTheTweenOnTheirPanel) {
  const std::string main = WinStreakTimeBuffMainUIController::kPath, help = WinStreakHelpController::kPath;
  auto* window = WinStreakTimeBuffMainUIController::Open();
  ASSERT_NE(window, nullptr);
  // Half a second passes before the click, so the close is not asked for in the window's first
  // frames.
  Step(30);
  // The click is followed by one frame, in which the window must still be open, and then by a
  // second, by which the tween is over.
  window->view().CloseButton->onClick.Invoke();
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(main)) << "the close tween runs first";
  Step(60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(main));

  auto* rules = WinStreakHelpController::Open();
  ASSERT_NE(rules, nullptr);
  Step(60);  // 1.0 s
  rules->view().RootButton->onClick.Invoke();
  // This brings the window to 2.0 s, past the 1.5 s limit. That it is still open shows the early
  // tap was dropped and not kept for later.
  Step(60);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(help)) << "taps in the first 1.5 s do nothing";
  rules->view().RootButton->onClick.Invoke();  // 2.0 s
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(help)) << "the close tween runs first";
  Step(60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(help));
}

// When no level lacks a star, the timed main window changes its description to a message naming
// the map of the player's highest level.
TEST_F(StreakWindowsTest, WithEveryLevelAtThreeStarsTheTimedMainWindowNamesTheHighestMap) {
  // No world is loaded: no level lacks a star.
  ASSERT_FALSE(WinStreakTimeBuffActivityModel::Instance()->IsHasStarInLevels());
  auto* window = WinStreakTimeBuffMainUIController::Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->view().DescribeText);
  std::string mapName;
  // The map is worked out from the maximum level the fixture sets, 1012.
  const int mapId = CommonUtils::GetMapIdByLevelId(ClientMgr::Instance()->MaxLevel());
  // When there is no config for the map the name stays empty, and the expected text is then
  // formatted with that empty name.
  if (auto map = WorldConfigManager::Instance()->GetWorldMapConfig(mapId))
    mapName = LocalizationManager::Instance().GetLocalizedString(map->MapName());
  const std::string told =
      LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_dessertrush_notice_msg3", mapName);
  // Makes sure the two messages differ in the loaded texts; were they equal, the comparison below
  // would pass with the usual description too.
  EXPECT_NE(told, LocalizationManager::Instance().GetLocalizedString("&key.UI_winstreaktimebuff_desc"));
  EXPECT_EQ(window->view().DescribeText->text(),
            LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_dessertrush_notice_msg3", mapName));
}

}  // namespace
}  // namespace Corvane
