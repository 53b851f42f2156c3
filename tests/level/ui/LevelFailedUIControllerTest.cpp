// The level failed window: what it shows of the lost level, the upgrade mark,
// the retry button's shake, and its three ways out.
#include <string>

#include "economy/GameStaticMemberManager.h"
#include "engine/tween/Tween.h"
#include "level/BattleStateModel.h"
#include "level/core/LevelResult.h"
#include "level/ui/LevelFailedRetryFixture.h"
#include "storage/StorageCook.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace levelendtest {
namespace {

// Ends in a slash, so node names are appended directly.
constexpr const char* kTarget = "LevelFailedUI/ui/MiddleBG/Target/";

class LevelFailedUITest : public LevelEndWindowTest {};

// Every row enters its level afresh, writes the scores and the trigger into the result, and only
// then opens the window, since Init draws from that result.
TEST_F(LevelFailedUITest, ShowsTheGoalsAndTheFailConditionOfEachLevelRow) {
  struct Case {
    int levelId;
    bool triggered;
    // Whether the fail condition's line is expected at all; it depends on the level, not on the
    // trigger, as the two rows of 1033 show.
    bool failShown;
    const char* icon;  // of the fail condition, nullptr for none
    bool secondGoal;
    const char* firstSprite;
  } cases[] = {
      {1011, false, false, nullptr, false, "icon_goal_coin"},               // no fail type
      {1013, false, false, nullptr, true, "levelstart_icon_goal_dish"},     // a second goal
      {1022, true, true, "Angry", false, "levelstart_icon_goal_praise"},    // angry, triggered
      {1023, false, true, "Throw", false, "icon_goal_coin"},                // throw, kept
      {1032, true, true, "Scorch", false, "levelstart_icon_goal_combocoins"},
      {1033, false, true, "Scorch", false, "icon_goal_coin"},               // scorch, kept
      {1033, true, true, "Scorch", false, "icon_goal_coin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.levelId) + (c.triggered ? " triggered" : ""));
    EnterWorldLevel(c.levelId);
    LevelResult& result = *Level()->LevelResult;
    result.CurrentScore = 17;
    result.SecondCurrentScore = 5;
    // All triggered rows use E_Leave, also those that expect the Scorch icon. The icon must
    // therefore come from the level's configuration, while this value only decides between lost
    // and kept.
    result.TriggeredFailedType = c.triggered ? GameFailedTypeEnum::E_Leave : GameFailedTypeEnum::E_None;
    auto* window = OpenFailed();
    ASSERT_NE(window, nullptr);
    const std::string t = kTarget;

    EXPECT_EQ(TextOf(window, "LevelFailedUI/ui/Title"), "Level " + Level()->CopyConfig->DisplayID());
    // Score and goal are two coloured runs in one text: with a score of 17 the first run is 17 and
    // the second is the slash with NeedScore.
    EXPECT_EQ(TextOf(window, t + "Target1/Text"), "<color=#9E4420>17</color><color=#9E4420>/" +
                                                      std::to_string(result.NeedScore) + "</color>");
    EXPECT_EQ(Node(window, t + "Target1/Coin")->GetComponent<engine::Image>()->SpriteName(), c.firstSprite);

    EXPECT_EQ(Shown(window, t + "Target2"), c.failShown);
    // Exactly one of the three icons may be active, so the loop also checks that the other two are
    // hidden. Lose and Checked exclude each other: a triggered condition shows Lose, a kept one
    // Checked.
    if (c.failShown) {
      for (const char* icon : {"Angry", "Scorch", "Throw"})
        EXPECT_EQ(Shown(window, t + "Target2/" + icon), c.icon && std::string(c.icon) == icon) << icon;
      EXPECT_EQ(Shown(window, t + "Target2/Lose"), c.triggered);
      EXPECT_EQ(Shown(window, t + "Target2/Checked"), !c.triggered);
    }

    EXPECT_EQ(Shown(window, t + "Target3"), c.secondGoal);
    if (c.secondGoal) {
      // Here the two runs differ in colour, unlike the first goal, and the total is read from the
      // level's row rather than from the result.
      EXPECT_EQ(TextOf(window, t + "Target3/Text"), "<color=#C30000>5</color><color=#347F0E>/" +
                                                        std::to_string(Level()->CopyConfig->SecondLevelPassValue()) +
                                                        "</color>");
      EXPECT_EQ(Node(window, t + "Target3/Coin")->GetComponent<engine::Image>()->SpriteName(), "icon_goal_coin");
    }
    // The window is closed and given a step before the Game state goes, so that the next row
    // starts with a new state and no window still holding the old level.
    UIManager::Instance()->CloseWindow(LevelFailedUIController::kPath, true);
    Step();
    state->Exit();
    state.reset();
  }
}

// Opening by path alone returns the base window type; the cast shows that the path really builds a
// LevelFailedUIController. A single Init must then count one failure, reset the streak once and
// leave a lost battle for this level.
TEST_F(LevelFailedUITest, EachFailureCountsOnceBreaksTheStreaksAndRecordsALostBattle) {
  EnterWorldLevel(1011);
  BattleStateModel::Instance()->OnEnterGame();
  // Opened by its path, as the level driver opens it.
  auto* window = dynamic_cast<LevelFailedUIController*>(
      UIManager::Instance()->OpenWindow(LevelFailedUIController::kPath, UIWindowType::Normal));
  ASSERT_NE(window, nullptr);
  window->Init(Level());
  EXPECT_EQ(Level()->LevelFailedTimes, 1);
  EXPECT_EQ(failedEvents.streakResets, 1);
  const auto& battle = BattleStateModel::Instance()->BattleStateData;
  EXPECT_EQ(battle.LevelId, Level()->CopyConfig->LevelId());
  EXPECT_FALSE(battle.IsSuccess);
}

TEST_F(LevelFailedUITest, AnItemThatCanLevelUpShowsOnlyTheUpgradeNotice) {
  const std::string retry = "LevelFailedUI/Button/RetryButton/";
  // The first level's three rows won: the shop recommends its first food for
  // 1013 played again, the red point.
  ClientMgr::Instance()->EnterWorld(1);
  ClientMgr::Instance()->DebugUnlockLevel(1021, 3);
  EnterWorldLevel(1013);
  auto* window = OpenFailed();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window, retry + "__RedPoint"));
  EXPECT_FALSE(Shown(window, retry + "__UpgradeNotice"));

  // The grill has the experience for its next level: the notice, never both.
  Cook().UpgradeData->MapData(1)->UpgradeLevels.Set("2", 1);
  Cook().UpgradeData->MapData(1)->CookerExps.Set("2", 100);
  // A second Init on the open window works the marks out again from the changed upgrade data, so
  // the red point gives way to the notice without reopening.
  window->Init(Level());
  EXPECT_TRUE(Shown(window, retry + "__UpgradeNotice"));
  EXPECT_FALSE(Shown(window, retry + "__RedPoint"));
}

// Both windows have to select the shop of their level's map by themselves, whatever shop was
// current before them.
TEST_F(LevelFailedUITest, TheFailedAndRetryWindowsMakeTheirLevelsMapTheCurrentUpgradeShop) {
  EnterWorldLevel(1013);  // map 1
  for (const bool retry : {false, true}) {
    // Repeated in each pass: without it the second pass would find map 1 left over from the first
    // and prove nothing about the retry window.
    ClientMgr::Instance()->EneterUpgradeShop(2);  // the restaurant window of another map came first
    if (retry) {
      ASSERT_NE(OpenRetry(), nullptr);
    } else {
      ASSERT_NE(OpenFailed(), nullptr);
    }
    ASSERT_NE(ClientMgr::Instance()->UpgradeShopModel(), nullptr);
    EXPECT_EQ(ClientMgr::Instance()->UpgradeShopModel()->MapId, 1) << (retry ? "retry" : "failed");
  }
}

TEST_F(LevelFailedUITest, TheRetryButtonShakesEveryTwoSecondsUntilTheWindowCloses) {
  EnterWorldLevel(1011);
  auto* window = OpenFailed();
  ASSERT_NE(window, nullptr);
  // Tweens are looked up by their target, so the transform of the button is what tells whether a
  // shake is running.
  engine::Transform* retry = window->RetryButtonTS.Get();
  // No shake may run after 1.0 s; with the next 1.2 s the window has been open for 2.2 s, just
  // past the first two-second mark, and the shake is caught while it still runs.
  Run(1.0f);
  EXPECT_FALSE(engine::Tweens::AnyFor(retry));
  Run(1.2f);
  EXPECT_TRUE(engine::Tweens::AnyFor(retry));
  Tap(window, "LevelFailedUI/ui/close");
  // Read right after the tap with no frame between, so the flag has to be cleared by the closing
  // itself.
  EXPECT_FALSE(window->DoesRetryBtnShake);
}

TEST_F(LevelFailedUITest, AfterTheWaitTheUpgradeGuideMayLeadToRetry) {
  EnterWorldLevel(1011);
  auto* window = OpenFailed();
  ASSERT_NE(window, nullptr);
  // Brackets the wait: at 1.0 s the guide has not been offered, at 1.6 s in total it has.
  Run(1.0f);
  EXPECT_FALSE(ui.guides.failedGuideTap);
  Run(0.6f);
  ASSERT_TRUE(ui.guides.failedGuideTap);
  // Calling the stored callback stands for the player's tap on the guide; it must do what the
  // retry button does, setting the flag and opening the retry window.
  ui.guides.failedGuideTap();
  EXPECT_TRUE(GameStaticMemberManager::Instance()->IsRetryUINow);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(LevelRetryController::kPath));
}

TEST_F(LevelFailedUITest, EachWayOutSendsTheLevelEndEventsOnce) {
  struct Case {
    const char* button;
  } cases[] = {{"LevelFailedUI/Button/RetryButton"}, {"LevelFailedUI/ui/close"},
               {"LevelFailedUI/Button/UpgradeButton"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    EnterWorldLevel(1011);
    // The counters belong to the fixture and not to the case, and the retry case leaves
    // IsRetryUINow set, so all three are put back before the next button is tried.
    levelResults = 0;
    loadingEntries.clear();
    GameStaticMemberManager::Instance()->IsRetryUINow = false;
    auto* window = OpenFailed();
    ASSERT_NE(window, nullptr);
    Tap(window, c.button);
    // A second way out (the guide's tap over the closing window) sends nothing more.
    window->OnClickRetry();
    // Both handlers are called straight after the tap, before any frame. The count of 1 below
    // holds only if the first way out blocks the later ones.
    window->OnClickClose();
    Run(0.2f);
    EXPECT_EQ(levelResults, 1);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(LevelFailedUIController::kPath));
    // The retry case leaves the retry window open, so closing just the failed window would carry
    // it into the next case.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
    state->Exit();
    state.reset();
  }
}

// Retry keeps the level that is already loaded: the retry window receives the same collection, and
// after 0.2 s the Loading state has still not been entered.
TEST_F(LevelFailedUITest, RetryOpensTheRetryWindowOverTheLoadedLevel) {
  EnterWorldLevel(1011);
  auto* window = OpenFailed();
  ASSERT_NE(window, nullptr);
  Tap(window, "LevelFailedUI/Button/RetryButton");
  EXPECT_TRUE(GameStaticMemberManager::Instance()->IsRetryUINow);
  auto* retry = UIManager::Instance()->GetUIWindow<LevelRetryController>(LevelRetryController::kPath);
  ASSERT_NE(retry, nullptr);
  EXPECT_EQ(retry->LevelCollection, Level());
  Run(0.2f);
  EXPECT_TRUE(loadingEntries.empty());
}

// Both buttons go to the World scene with different targets: close uses the current world, upgrade
// the world of the lost level.
TEST_F(LevelFailedUITest, CloseAndUpgradeLeaveForTheWorldMap) {
  EnterWorldLevel(1011);
  auto* window = OpenFailed();
  ASSERT_NE(window, nullptr);
  Tap(window, "LevelFailedUI/ui/close");
  Run(0.1f);
  ASSERT_EQ(WorldEntries().size(), 1u);
  EXPECT_EQ(WorldEntries()[0].WorldId, ClientMgr::Instance()->CurrWorldId);
  EXPECT_FALSE(WorldEntries()[0].RecommendLevel);
  EXPECT_TRUE(ui.ads.returnChooseSceneState);
  EXPECT_EQ(ui.guides.resets, 1);
  // Close also leaves the result behind for the map: a level has just been finished, and it was
  // not won.
  EXPECT_FALSE(ClientMgr::Instance()->IsLastLevelSuccess());
  EXPECT_TRUE(ClientMgr::Instance()->IsFinishLevelJustNow());

  // Emptied so that the size of 1 below counts the upgrade button's entry alone. The window can be
  // opened again here because the level is still loaded.
  loadingEntries.clear();
  window = OpenFailed();
  Tap(window, "LevelFailedUI/Button/UpgradeButton");
  Run(0.1f);
  ASSERT_EQ(WorldEntries().size(), 1u);
  EXPECT_EQ(WorldEntries()[0].WorldId, Level()->WorldId);
  // The upgrade button leads to the world without opening the food and cooker window; the retry
  // window's guide is the way that asks for it.
  EXPECT_FALSE(WorldEntries()[0].OpenFoodCookerWindow);
}

TEST_F(LevelFailedUITest, AnXmasBellLevelUsesTheEventsWaysOut) {
  EnterWorldLevel(1011);
  Level()->ActivityType = static_cast<CorvaneKit::Storage::EActivityType>(24);
  // The title follows the activity's own number, so level 1011 is shown as Level 7.
  Level()->ActivityLevelId = 7;
  auto* window = OpenFailed();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TextOf(window, "LevelFailedUI/ui/Title"), "Level 7");
  EXPECT_FALSE(Shown(window, "LevelFailedUI/Button/UpgradeButton"));
  EXPECT_FALSE(Shown(window, "LevelFailedUI/Button/RetryButton/__UpgradeNotice"));
  EXPECT_FALSE(Shown(window, "LevelFailedUI/Button/RetryButton/__RedPoint"));
  // Longer than the 1.6 s after which an ordinary level has its guide, so an unset callback means
  // that the guide is left out and not just late.
  Run(2.0f);
  EXPECT_FALSE(ui.guides.failedGuideTap);
  Tap(window, "LevelFailedUI/Button/RetryButton");
  EXPECT_EQ(failedEvents.xmasRetries, 1);
  EXPECT_FALSE(GameStaticMemberManager::Instance()->IsRetryUINow);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(LevelRetryController::kPath));

  // Opened anew because the retry tap was already a way out of the first window, and a window
  // takes one.
  window = OpenFailed();
  Tap(window, "LevelFailedUI/ui/close");
  EXPECT_EQ(failedEvents.bellScenes, 1);
  Run(0.1f);
  // The event's scene replaces the world map, so no World entry may follow the close.
  EXPECT_TRUE(WorldEntries().empty());
}

}  // namespace
}  // namespace levelendtest

namespace levelendtest {
namespace {

TEST_F(LevelFailedUITest, WithoutALevelTheWindowStaysEmptyAndItsButtonsDoNothing) {
  EnterWorldLevel(1011);
  // Opened directly, since OpenFailed would pass the loaded level to Init.
  auto* window = UIManager::Instance()->OpenWindow<LevelFailedUIController>(LevelFailedUIController::kPath);
  ASSERT_NE(window, nullptr);
  window->Init(nullptr);
  Tap(window, "LevelFailedUI/Button/RetryButton");
  Tap(window, "LevelFailedUI/ui/close");
  Run(0.2f);
  // Without a level both buttons must stop before they send the level-end event, change scene or
  // set the retry flag.
  EXPECT_EQ(levelResults, 0);
  EXPECT_TRUE(loadingEntries.empty());
  EXPECT_FALSE(GameStaticMemberManager::Instance()->IsRetryUINow);
}

}  // namespace
}  // namespace levelendtest
