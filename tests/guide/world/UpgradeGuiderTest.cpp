// The upgrade guides' conditions and their ends: which completed level starts
// the forced guide, the last-failed level that stops both, the save when the
// restaurant window closes, and the failed-level guide on the failed and
// retry windows (through the level windows' seam).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/world/FCUpgradeGuider.h"
#include "guide/world/GuideFixture.h"
#include "world/ClientMgr.h"

namespace upgrade_guider_test {
using namespace Corvane;

namespace {

constexpr int kForce = StepId(GuideStepEnum::E_UpgradeCookerOrFood);
constexpr int kFailed = StepId(GuideStepEnum::E_UpgradeCookerOrFoodAfterFailed);

// Sets up the smallest state in which both upgrade guides may start: level 1011 passed, one cooker
// that can be upgraded once, and two switched-off tabs to point at. The tests then take away or
// change one condition at a time. The forced guide is driven through the guider itself, the
// failed-level guide mostly through LevelUiServices.
class UpgradeGuiderTest : public guidetest::GuideFixture {
 protected:
  void SetUp() override {
    GuideFixture::SetUp();
    auto global = GameConfigManager::Instance()->GlobalConfig;
    ASSERT_TRUE(global);
    // These two limits decide the cases below: completing 1011 or 1021 starts the forced guide,
    // and passing 1031 ends both guides.
    global->UpgradeForceStartPassLevel = 1011;
    global->UpgradeLastFailedLevel = 1031;
    CommonUtils::LevelPassed(1011);
    // Map 1 sells one cooker; the save holds enough experience for it.
    Config::Rows<Config::UpgradeConfig> rows;
    // One cooker, id 11, at levels 0, 1 and 2 with costs 25, 25 and 0. The 30 experience set below
    // covers the first upgrade but not both, which would take 50.
    for (int level = 0; level < 3; ++level) {
      auto row = std::make_shared<Config::UpgradeConfig>();
      row->Id = 11;
      row->Level = level;
      row->Type = 1;
      row->UnlockLevelId = 1011;
      row->CookerExp = level < 2 ? 25 : 0;
      rows.push_back(row);
    }
    MapConfigManager::Instance()->GetMapConfigSet(1)->UpgradeConfigs = rows;
    // Comes after the rows are in place, because SetExp also enters map 1's shop.
    SetExp(30);
    levelTab = AddToggle("LevelTab", {-300, 800});
    cookerTab = AddToggle("CookerTab", {300, 800});
  }
  static FCUpgradeGuider& Guider() { return *FCUpgradeGuider::Instance(); }
  // Writes the experience under the cooker's row id as a string key, then enters the shop again so
  // the guides' conditions are judged on the new amount.
  static void SetExp(int exp) {
    Cook().UpgradeData->MapData(1)->CookerExps.Set("11", exp);
    ClientMgr::Instance()->EneterUpgradeShop(1);
  }
  engine::Toggle* AddToggle(const std::string& name, engine::Vector2 at) {
    engine::GameObject* go = AddButton(name, at, {200, 80});
    auto* toggle = go->AddComponent<engine::Toggle>();
    // Starts the tab switched off without telling listeners, so a later IsOn can only come from
    // the test's own actions.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
  }
  // The tabs must be handed over before the routine starts, since without them the guide is not
  // offered. The two frames let the routine reach its first step.
  void StartForce(int completedLevelId) {
    Guider().OnLevelPropertyOpen(levelTab, cookerTab);
    Guider().StartRoutine(Guider().StartGuiderForce(completedLevelId));
    Step(2);
  }
  engine::Toggle* levelTab = nullptr;
  engine::Toggle* cookerTab = nullptr;
};

TEST_F(UpgradeGuiderTest, TheForcedGuideStartsAfterItsLevelOrTheLevelTenAbove) {
  struct Case {
    int completed;
    // 1021 is the start level 1011 plus ten. 1031 is not marked as passed here, so its refusal
    // comes from the completed level given to the routine.
    bool starts;
  } cases[] = {{1011, true}, {1021, true}, {1031, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completed);
    // Clears what the previous case left: a step still showing would make the manager refuse the
    // next one. Save resets the guider without finishing the guide, as no guided upgrade was made.
    Wgm().HideGuide();
    Guider().Save();
    StartForce(c.completed);
    EXPECT_EQ(Wgm().IsRunning, c.starts);
    if (!c.starts) continue;
    EXPECT_EQ(Wgm().CurrentStep, kForce);
    EXPECT_EQ(Wgm().CurrentTarget(), cookerTab->gameObject()->rectTransform());
    // A touch on the tab switches it on, the sub-step is not saved.
    Tap({300, 800});
    EXPECT_TRUE(cookerTab->IsOn());
    EXPECT_FALSE(Wgm().IsFinished(kForce));
  }
}

TEST_F(UpgradeGuiderTest, WithoutTheWindowsTabsTheForcedGuideIsNotOffered) {
  Guider().StartRoutine(Guider().StartGuiderForce(1011));
  Step(2);
  EXPECT_FALSE(Wgm().IsRunning);
}

TEST_F(UpgradeGuiderTest, OnceTheLastFailedLevelIsPassedNeitherGuideIsOffered) {
  EXPECT_TRUE(Guider().CanStartForceGuide());
  EXPECT_TRUE(Guider().CanStartFailedGuide());
  EXPECT_TRUE(Guider().HasAnything2Upgrade());
  // The limit includes the level itself: passing exactly 1031 is enough. The checks above show
  // that something was there to upgrade, so the refusals below are due to the level.
  CommonUtils::LevelPassed(1031);
  EXPECT_FALSE(Guider().CanStartForceGuide());
  EXPECT_FALSE(Guider().CanStartFailedGuide());
  StartForce(1011);
  EXPECT_FALSE(Wgm().IsRunning);
}

TEST_F(UpgradeGuiderTest, ClosingTheWindowSavesTheForcedGuideOnlyAfterAGuidedUpgrade) {
  StartForce(1011);
  ASSERT_TRUE(Wgm().IsRunning);
  Wgm().HideGuide();
  Guider().Save();  // the window closes before any guided upgrade
  EXPECT_FALSE(Wgm().IsFinished(kForce));
  // Closing the window resets the guider's step even when nothing is saved, so the same guide can
  // start afresh below.
  EXPECT_EQ(Guider()._step, -1);
  StartForce(1011);
  ASSERT_TRUE(Wgm().IsRunning);
  // Set by hand in place of walking through the cooker list; a count above zero is what lets Save
  // finish the guide.
  Guider()._upgradeItemCount = 1;  // one upgrade pressed through the guide
  Wgm().HideGuide();
  Guider().Save();
  EXPECT_TRUE(Wgm().IsFinished(kForce));
  EXPECT_FALSE(Guider()._cookerUpgradeToggle);
}

TEST_F(UpgradeGuiderTest, TheFailedWindowsGuideExplainsThenPointsAtItsRetryButton) {
  engine::GameObject* retry = AddButton("Retry", {0, -400});
  bool ended = false;
  int retried = 0;
  LevelUiServices::Guides().StartGuiderOnLevelFailedUI(retry, [&] { ++retried; }, [&] { ended = true; });
  // The end callback does not run inside the call but within the next two frames, by which time
  // the first sub-step is showing.
  EXPECT_FALSE(ended);
  Step(2);
  EXPECT_TRUE(ended);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().SubStep, 0);
  // The first sub-step only explains, so no arrow is shown and a touch anywhere moves on.
  EXPECT_FALSE(Wgm().GuideArrowComponent->gameObject()->ActiveSelf());
  Tap({-400, 600});  // anywhere
  // The mask stays up between the sub-steps, then the retry button's shows.
  EXPECT_TRUE(Wgm().GuideMaskComponent->gameObject()->ActiveSelf());
  Step(2);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().SubStep, 1);
  EXPECT_EQ(Wgm().CurrentTarget(), retry->rectTransform());
  Tap({0, -400});
  EXPECT_EQ(retried, 1);
  // Pressing retry leaves the failed guide unfinished, so that it can go on in the retry window,
  // where its step is saved.
  EXPECT_FALSE(Wgm().IsFinished(kFailed));
}

TEST_F(UpgradeGuiderTest, WhenTheRetryButtonIsGoneTheMaskKeptBetweenSubStepsIsTakenDown) {
  engine::GameObject* retry = AddButton("Retry", {0, -400});
  LevelUiServices::Guides().StartGuiderOnLevelFailedUI(retry, [] {}, [] {});
  Step(2);
  ASSERT_TRUE(Wgm().IsRunning);
  engine::Destroy(retry);  // the failed window closed meanwhile
  Tap({-400, 600});
  Step(2);
  // The second sub-step cannot show without its button, so the mask that was held over for it has
  // to be taken down separately.
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_FALSE(Wgm().GuideMaskComponent->gameObject()->ActiveSelf());
  // Any mask left up without a step goes after a few seconds.
  Wgm().GuideMaskComponent->Show();
  // 240 frames, four seconds at 60 frames a second.
  Step(4 * 60);
  EXPECT_FALSE(Wgm().GuideMaskComponent->gameObject()->ActiveSelf());
}

TEST_F(UpgradeGuiderTest, WithNothingToUpgradeTheFailedGuideStepsAsideForTheRetryWindowsOwnRoutine) {
  SetExp(0);
  EXPECT_FALSE(LevelUiServices::Guides().HasAnything2Upgrade());
  bool ended = false;
  LevelUiServices::Guides().StartGuiderOnLevelFailedUI(AddButton("Retry", {0, -400}), [] {}, [&] { ended = true; });
  // Checked without a frame in between: with nothing to upgrade the end callback runs within the
  // call itself, so the failed window is not kept waiting.
  EXPECT_TRUE(ended);
  int winStreak = 0;
  LevelUiServices::Guides().StartGuiderOnLevelRetryUI([&] { ++winStreak; }, AddButton("Upgrade", {0, -600}), [] {},
                                                      1021);
  Step(2);
  EXPECT_EQ(winStreak, 1);
  EXPECT_FALSE(Wgm().IsRunning);
}

TEST_F(UpgradeGuiderTest, TheRetryWindowsStepTouchedOutsideSavesAndHidesWithoutGoingToTheShop) {
  int toShop = 0, winStreak = 0;
  // Puts the guider in the failed guide's state directly, without showing the failed window first.
  Guider()._step = kFailed;
  LevelUiServices::Guides().StartGuiderOnLevelRetryUI([&] { ++winStreak; }, AddButton("Upgrade", {0, -600}),
                                                      [&] { ++toShop; }, 1021);
  Step(2);
  ASSERT_TRUE(Wgm().IsRunning);
  // Far from the upgrade button at (0, -600). The touch finishes the guide, yet neither the shop
  // action nor the win-streak action runs.
  Tap({400, 700});
  EXPECT_TRUE(Wgm().IsFinished(kFailed));
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_EQ(toShop, 0);
  EXPECT_EQ(winStreak, 0);
  EXPECT_FALSE(LevelUiServices::Guides().CanStartFailedGuide());
}

}  // namespace

}  // namespace upgrade_guider_test
