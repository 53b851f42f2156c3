// The streak events as the level flow and the lobby reach them once
// installed: the level driver's streak calls, the failed window, the HUD's
// and the level object's questions, and the lobby's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/combomaster/ComboMasterActivityModel.h"
#include "activity/combomaster/ComboMasterInstall.h"
#include "activity/streak/MysteryBoxActivityModel.h"
#include "activity/streak/StreakInstall.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "activity/streak/WinStreakTimeBuffActivityModel.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "level/LevelStreakListener.h"
#include "level/core/ComboMasterSeam.h"
#include "level/robot/BoostBuffModel.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/LevelFailedUIController.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"

namespace Corvane {
namespace {

using activitytest::Reply;

// Drives the installed streak and combo master events through the seams the game itself uses:
// level listeners, failed window, HUD and lobby checks. One server reply opens a plain streak, a
// timed streak and a combo master, so a level played with Enter and Win moves both streaks
// together. Enter saves 0 and holds the count in memory, RecoveryWinCount stores the held count
// plus one, and ResetSaveWinCount drops whatever is still held. Reset therefore closes a won level
// harmlessly but ends the streak when no recovery came before it.
class StreakInstallTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    // Installed before the reply is parsed, since this fixture registers no models of its own.
    InstallStreakEvents();
    InstallComboMaster();
    // Level 1012 puts 1011 on the highest map, so a win there raises the timed streak as well as
    // the plain one.
    ClientMgr::Instance()->SetMaxLevel(1012);
    Model().ParseActivityServerData(Reply({
        {.id = "ws-1", .type = "12", .config = R"({"activityconfig": [{"Id": 1, "MinWinLevelAmout": 3,
          "BuffReward": [1, 2]}]})"},
        {.id = "tb-1", .type = "12", .subType = "TimeLimitedBoosters", .config = R"({"activityconfig": [{"Id": 1,
          "MinWinLevelAmout": [3, 6, 10], "BuffReward": [11, 12, 13]}], "rewardsconfig": [{"Id": 11,
          "ItemType": [1, 3], "ItemTime": 30}, {"Id": 12, "ItemType": [2], "ItemTime": 30},
          {"Id": 13, "ItemType": [9], "ItemTime": 30}]})"},
        {.id = "cm-1", .type = "17", .config = R"({"map1config": [{"LevelId": 1011, "ComboCount": [10, -1, 12]}],
          "chestconfig": [{"Id": 5, "SpoonTarget": 3}, {"Id": 6, "SpoonTarget": 8}, {"Id": 7, "SpoonTarget": 15}]})"},
    }));
  }
  void TearDown() override {
    UninstallComboMaster();
    UninstallStreakEvents();
    ActivityListFixture::TearDown();
  }
  // A plain level played through the level driver's calls.
  static void Enter(const std::vector<BoostTypeEnum>& chosen = {}) {
    EnterGameParm p;
    p.LevelID = 1011;
    p.BoostIds = chosen;
    // The timed buffs are handed out first, while the count is still saved; the next call moves it
    // from the record into memory.
    LevelStreakListeners::CheckBoostBuff(p);
    LevelStreakListeners::SaveCurrentWinCount(1011, false);
  }
  static void Win() {
    Enter();
    // With 2 saved, Enter saves 0 and holds 2, this call stores 3, and the reset after it finds
    // nothing left to lose.
    LevelStreakListeners::RecoveryWinCount(1011);
    LevelStreakListeners::ResetSaveWinCount();
  }
  static std::vector<BoostTypeEnum> FreeBoosts() { return LevelUiServices::Events().WinStreakActivedBuffs(); }
};

TEST_F(StreakInstallTest, ThreeWinsMakeTheNextLevelsBoostsFreeAndTheFailedWindowOrLeavingEndsTheStreak) {
  for (int i = 0; i < 3; ++i) Win();
  // The plain streak's BuffReward [1, 2] comes back as these two enum values.
  EXPECT_EQ(FreeBoosts(), (std::vector<BoostTypeEnum>{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit}));
  EXPECT_TRUE(LevelUiServices::Events().WinStreakHasBuff(BoostTypeEnum::E_DoubleProfit));
  EXPECT_TRUE(HudEventWidgets::Get().IsStreakOpened(IHudEventWidgets::Streak::WinStreak));

  Enter();
  EXPECT_EQ(FreeBoosts().size(), 2u) << "free during the level";
  // The failed window already drops the held 3; the listener's reset that follows must cope with
  // nothing being held.
  ILevelFailedEvents::Get().ResetSaveWinCounts();
  LevelStreakListeners::ResetSaveWinCount();
  EXPECT_TRUE(FreeBoosts().empty());
  EXPECT_EQ(WinStreakActivityModel::Instance()->GetWinLevelContinuousAmount(), 0u);

  // One win saves 1. The next Enter saves 0 and holds 1, and leaving without a recovery throws
  // that 1 away.
  Win();
  Enter();
  LevelStreakListeners::ResetSaveWinCount();  // the scene is left mid-level
  EXPECT_EQ(WinStreakActivityModel::Instance()->GetWinLevelContinuousAmount(), 0u);
}

TEST_F(StreakInstallTest, TheTimedBuffsComeBeforeTheCountIsBankedAndYieldToTheBoostsBrought) {
  for (int i = 0; i < 3; ++i) Win();
  auto* buffs = BoostBuffModel::Instance();
  EXPECT_FALSE(buffs->HasAnyBoostBuff()) << "a level's end clears its buffs";
  // The first entry that starts with 3 saved, so tier 11 applies with types 1 and 3. The boost
  // brought along takes the place of type 3 and only type 1 remains.
  Enter({BoostTypeEnum::E_InstantCook});
  EXPECT_TRUE(buffs->HasBoostBuff(BoostTypeEnum::E_SupperCook));
  EXPECT_FALSE(buffs->HasBoostBuff(BoostTypeEnum::E_InstantCook)) << "the player brought it";
  EXPECT_EQ(HudEventWidgets::Get().TimeBuffWinCount(), 3) << "the count carried through the level";
  EXPECT_TRUE(HudEventWidgets::Get().TimeBuffHasBuff());
  // For the timed streak this call ends both the count and the buffs already running in the level.
  ILevelFailedEvents::Get().ResetSaveWinCounts();
  EXPECT_FALSE(buffs->HasAnyBoostBuff());
  EXPECT_EQ(HudEventWidgets::Get().TimeBuffWinCount(), 0);
}

TEST_F(StreakInstallTest, TheComboMasterCountsThroughTheLevelSeamAndOpensTheChestOfTheWin) {
  // With two spoons stored, the next one is the third and meets the first chest's SpoonTarget of
  // 3.
  ComboMasterActivityModel::Instance()->GetStorageActivityData().SpoonCount.Set(2);
  const auto start = ComboMasterSeam::OnLevelStart(1011);
  EXPECT_TRUE(start.counts);
  EXPECT_EQ(start.stage, 5);
  EXPECT_TRUE(HudEventWidgets::Get().ComboMasterApplies(1011));
  // The level's first ComboCount is 10 and the bound is inclusive: 9 misses it, 10 meets it.
  EXPECT_FALSE(HudEventWidgets::Get().ComboMasterTargetMet(1011, 9));
  EXPECT_TRUE(HudEventWidgets::Get().ComboMasterTargetMet(1011, 10));
  EXPECT_EQ(ComboMasterSeam::SaveSpoonCount(1011, 10), 1) << "the spoon and its chest (the first) in one call";
  EXPECT_TRUE(ComboMasterActivityModel::Instance()->GotNewSpoon);
  // Stage 1: the level sits out.
  EXPECT_FALSE(ComboMasterSeam::OnLevelStart(1011).counts);
  EXPECT_FALSE(ComboMasterActivityModel::Instance()->GotNewSpoon) << "cleared at the level start";
  // The level's second ComboCount is -1, so no combo, not even 50, earns a spoon at this stage.
  EXPECT_EQ(ComboMasterSeam::SaveSpoonCount(1011, 50), 0);
}

TEST_F(StreakInstallTest, AChestWithTheIdZeroIsToldApartFromNoChest) {
  // Both stages ask for 10 combos, so each save below earns one spoon: totals 1, 2 and 3 against
  // targets 1 and 3.
  Model().ParseActivityServerData(Reply({{.id = "cm-2", .type = "17", .config = R"({"map1config": [{"LevelId": 1011,
    "ComboCount": [10, 10]}], "chestconfig": [{"Id": 0, "SpoonTarget": 1}, {"Id": 9, "SpoonTarget": 3}]})"}}));
  ASSERT_TRUE(HudEventWidgets::Get().ComboMasterApplies(1011));
  // The result is the chest's position counted from 1, not its id. Returning the id would make
  // chest 0 look like no chest at all.
  EXPECT_NE(ComboMasterSeam::SaveSpoonCount(1011, 10), 0) << "the first spoon opens the chest of id 0";
  EXPECT_EQ(ComboMasterSeam::SaveSpoonCount(1011, 10), 0) << "the second spoon opens nothing";
  EXPECT_EQ(ComboMasterSeam::SaveSpoonCount(1011, 10), 2) << "the third opens the second chest";
}

TEST_F(StreakInstallTest, TheLobbyChecksPopEachNoticeOnce) {
  for (const char* check : {"CheckWinStreak", "CheckComboMaster"}) {
    // The first run pops the notice and reports true; the second finds it already shown, which
    // lets the lobby move on.
    EXPECT_TRUE(LobbyFeatureChecks::Run(check)) << check;
    EXPECT_FALSE(LobbyFeatureChecks::Run(check)) << check;
  }
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckMysteryBox")) << "no mystery box runs";
}

}  // namespace
}  // namespace Corvane
