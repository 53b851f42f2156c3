// The level model: its rows and private copies, upgrade levels, the automatic
// small-food threshold, combo row lookup, retries, and levels whose map or
// world is missing. What the live events answer for a level is tested with
// the events' framework.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LevelModelFixture.h"
#include "level/robot/BoostBuffModel.h"
#include "level/core/GameConsts.h"
#include "level/helpers/GameHelper.h"
#include "world/ClientMgr.h"

namespace leveltest {
namespace {

// Builds level collections from the config tables and checks what each takes from them, what a
// retry keeps and how a level runs when rows are missing. The constructor does the lookups, so a
// case edits shared rows, saved progress or the world's current level first and calls Level
// afterwards. ResetByGame swaps in a new LevelResult but leaves the rows, upgrade levels and break
// and failure counts. Tick advances the running time and the buffs of the BoostBuffModel
// singleton, which can outlast the collection.
class LevelCollectionTest : public LevelModelTest {
 protected:
  static std::shared_ptr<Config::UpgradeConfig> UpgradeRow(int id, int level, std::vector<int> foods,
                                                           std::vector<int> areas) {
    auto row = std::make_shared<Config::UpgradeConfig>();
    row->Id = id;
    row->Level = level;
    row->FoodIds = std::move(foods);
    row->AreaIds = std::move(areas);
    return row;
  }
};

TEST_F(LevelCollectionTest, ANormalLevelTakesItsRowsMapAndWorld) {
  auto level = Level(1022);
  ASSERT_TRUE(level->CopyConfig);
  EXPECT_EQ(level->CopyConfig->LevelId(), 1022);
  EXPECT_EQ(level->MapId, 1);
  EXPECT_EQ(level->WorldId, 1);
  ASSERT_TRUE(level->WorldConfig);
  ASSERT_TRUE(level->WorldMapConfig);
  EXPECT_EQ(level->WorldMapConfig->MapId(), 1);
  EXPECT_EQ(level->AutomaticGetSmallFoodPatientThreshold(), 55) << "happy goal, timed: the first such row";
  ASSERT_TRUE(level->LevelResult);
  EXPECT_EQ(level->LevelResult->PassType, GamePassTypeEnum::E_Happy);

  // Private copies: changing the level's rows leaves the shared tables alone.
  auto shared = SharedMap(1);
  ASSERT_NE(level->CopyConfig, shared->GetCopyConfig(1022));
  level->CopyConfig->LevelPassValue = 999;
  EXPECT_EQ(shared->GetCopyConfig(1022)->LevelPassValue(), 8);
  const auto& gameCombos = *GameConfigManager::Instance()->ComboConfigs;
  ASSERT_EQ(level->ComboConfigs.size(), gameCombos.size());
  // Equal in number but different objects, because the combo rows are copied one by one. The boost
  // rows below are the very same objects, so a change made to one through a level would reach the
  // shared table.
  EXPECT_NE(level->ComboConfigs.front(), gameCombos.front());
  EXPECT_EQ(level->BoostConfigs.front(), GameConfigManager::Instance()->BoostConfigs->front()) << "shared";
}

TEST_F(LevelCollectionTest, AnOrdinaryLevelTakesTheSavedHighestLevelAndTheWorldsCurrentLevel) {
  // The current level is the world progress's (the next level to earn a star
  // in), not the saved highest level; a level played beyond the progress
  // (the world's last round, where the progress stays at the highest won
  // level) still counts as reached.
  struct Case {
    int played, savedMax, worldCurrent, current;
  };
  // The current level is the larger of the played one and the world's: 1011 against 1021 gives
  // 1021, and 1031 against 1012 gives 1031. In the first case the saved 1033 exceeds both and
  // still has no say in it.
  for (const Case& c : {Case{1011, 1033, 1021, 1021}, Case{1031, 1031, 1012, 1031}, Case{1022, 1011, 1012, 1022},
                        Case{1012, 1011, 1013, 1013}}) {
    Cook().MaxLevel = c.savedMax;
    // Both values are read while the level is built, so they are set before Level is called.
    ClientMgr::Instance()->CurrLevelId = c.worldCurrent;
    auto level = Level(c.played);
    EXPECT_EQ(level->MaxLevelId, c.savedMax) << c.played;
    EXPECT_EQ(level->CurrentUnlockLevelId, c.current) << c.played;
  }
}

TEST_F(LevelCollectionTest, UpgradeLevelsComeFromTheFirstRowOfEachGroupOfThree) {
  auto shared = SharedMap(1);
  // Groups are formed by position, three rows at a time, and only the first row of a group names
  // the foods and areas. So 201 to 204 and areas 21 and 22 never appear, and the seventh row,
  // alone in its group, is dropped with food 105 and area 12.
  shared->UpgradeConfigs = Config::Rows<Config::UpgradeConfig>{
      UpgradeRow(1, 0, {101, 102}, {}), UpgradeRow(1, 1, {201}, {}),     UpgradeRow(1, 2, {202}, {}),
      UpgradeRow(2, 0, {103}, {11}),    UpgradeRow(2, 1, {203}, {21}),   UpgradeRow(2, 2, {204}, {22}),
      UpgradeRow(3, 0, {105}, {12}),
  };
  // Saves level 2 for upgrade 1 of map 1, which gives foods 101 and 102 level 2. Upgrade 2 has
  // nothing saved, so food 103 and area 11 read 0.
  SaveUpgrade(1, 1, 2);
  // Has no effect on the maps, because upgrade 3 lacks its full group of three rows.
  SaveUpgrade(1, 3, 1);
  auto level = Level(1011);
  EXPECT_EQ(level->FoodLevels, (std::map<int, int>{{101, 2}, {102, 2}, {103, 0}}));
  EXPECT_EQ(level->AreaLevels, (std::map<int, int>{{11, 0}}));

  shared->UpgradeConfigs = Config::Rows<Config::UpgradeConfig>{UpgradeRow(1, 0, {101}, {}), UpgradeRow(1, 1, {}, {})};
  EXPECT_TRUE(Level(1011)->FoodLevels.empty()) << "fewer than three rows: nothing";
}

TEST_F(LevelCollectionTest, TheSmallFoodThresholdComesFromTheFirstFittingAutoCandyRow) {
  // A time-out above zero looks for a row with IsTimeout 1, and exactly zero for one with 0: for
  // pass type 0, 90 gives 40 and 0 gives 30. When no row fits, the threshold is 50.
  struct Case {
    int passType, timeOut, threshold;
  } cases[] = {
      {0, 90, 40},  // timed coin level: IsTimeout 1
      {0, 0, 30},   // customer-count coin level: IsTimeout 0
      {1, 0, 50},   // dish, untimed: no row fits
      {0, -5, 50},  // a negative time-out fits no row
      {3, 1, 35},
  };
  for (const Case& c : cases) {
    // This is the shared row itself, not a copy. Each pass overwrites both fields and then builds
    // a new level, which reads them.
    auto row = SharedMap(1)->GetCopyConfig(1011);
    row->LevelPassType = c.passType;
    row->TimeOut = c.timeOut;
    EXPECT_EQ(Level(1011)->AutomaticGetSmallFoodPatientThreshold(), c.threshold)
        << "pass type " << c.passType << ", time-out " << c.timeOut;
  }
}

TEST_F(LevelCollectionTest, Level1101HasThreshold65AndOneFreeSmallFoodPerSave) {
  auto shared = SharedMap(1);
  // A copy of level 1011's row under a new id, so 1011 keeps its own row for the last check.
  auto row = std::make_shared<Config::CopyConfig>(*shared->GetCopyConfig(1011));
  row->LevelId = 1101;
  shared->CopyConfigs->push_back(row);

  auto first = Level(1101);
  EXPECT_EQ(first->AutomaticGetSmallFoodPatientThreshold(), 65) << "although the row of 40 fits";
  EXPECT_TRUE(first->FreeSmallCake);
  // Building the collection is what spends the gift: the save is marked at once, so the second
  // level 1101 below gets none.
  EXPECT_TRUE(Cook().FreeSmallCakeUsed());
  first->ResetByGame({}, {});
  EXPECT_FALSE(first->FreeSmallCake) << "a retry does not give it again";
  EXPECT_FALSE(Level(1101)->FreeSmallCake);
  EXPECT_FALSE(Level(1011)->FreeSmallCake);
}

TEST_F(LevelCollectionTest, ComboRowsAreFoundByIdOrTheLastRowBeyondItsCount) {
  auto level = Level(1011);
  level->ComboConfigs.clear();
  for (int id = 1; id <= 10; ++id) {
    auto row = std::make_shared<Config::ComboConfig>();
    row->Id = id;
    row->ComboCount = id;
    level->ComboConfigs.push_back(row);
  }
  // 12 is beyond the last row's count of 10, so the last row answers. An id of 0 is neither found
  // nor beyond the end and gives null.
  EXPECT_EQ(level->GetComboConfig(12), level->ComboConfigs.back());
  EXPECT_EQ(level->GetComboConfig(0), nullptr);
  EXPECT_EQ(level->GetComboConfig(10), level->ComboConfigs.back());
  EXPECT_EQ(level->GetComboConfig(4)->Id(), 4);
  EXPECT_EQ(level->GetLastComboConfig()->Id(), 10);
  // With no rows left there is no last row to fall back on, so both lookups give null.
  level->ComboConfigs.clear();
  EXPECT_EQ(level->GetComboConfig(3), nullptr);
  EXPECT_EQ(level->GetLastComboConfig(), nullptr);
}

TEST_F(LevelCollectionTest, ARetryReplacesTheResultAndKeepsTheLevelsState) {
  SaveUpgrade(1, 1, 1);
  auto level = Level(1011, {}, {BoostTypeEnum::E_SupperCook});
  level->Tick(2.5f);
  // These fields get values other than their defaults, so that the checks after the retry can tell
  // a cleared field from a kept one.
  level->ComboBreakTimes = 3;
  level->LevelFailedTimes = 1;
  level->SubLevelContinueLifeCost = 40;
  level->SubLevelResult = LevelCollection::SubLevelState::Win;
  level->LevelResult->CurrentScore = 44;
  const auto foods = level->FoodLevels;
  const auto row = level->CopyConfig;
  // Serves only for the pointer comparison after the retry. The level owns its result and replaces
  // it there, so this pointer must not be dereferenced later.
  const LevelResult* before = level->LevelResult.get();

  // The boost lists are replaced, not merged: super cooking was in the second list when the level
  // was built, and the empty list here takes it away.
  level->ResetByGame({BoostTypeEnum::E_AddComboTime}, {});
  EXPECT_NE(level->LevelResult.get(), before);
  EXPECT_EQ(level->LevelResult->CurrentScore, 0);
  EXPECT_EQ(level->RunningTime(), 0);
  EXPECT_EQ(level->SubLevelContinueLifeCost, 0);
  EXPECT_EQ(level->SubLevelResult, LevelCollection::SubLevelState::None);
  EXPECT_FALSE(level->IsHaveFreeBoost(BoostTypeEnum::E_SupperCook));
  EXPECT_EQ(level->ComboBreakTimes, 3u);
  EXPECT_EQ(level->LevelFailedTimes, 1);
  EXPECT_EQ(level->FoodLevels, foods);
  EXPECT_EQ(level->CopyConfig, row);
}

TEST_F(LevelCollectionTest, TheTickCountsTimeAndRunsTheBoostBuffs) {
  RecordingHud hud;
  auto* buffs = BoostBuffModel::Instance();
  buffs->CreateBoostBuff(static_cast<int>(BoostTypeEnum::E_AddComboTime), 1.0f);
  buffs->BuffsBeginning();
  auto level = Level(1011);
  level->GameUICtr = &hud;
  level->Tick(0.6f);
  // 0.6 + 0.6 passes the buff's 1.0 second, so it ends in this tick. The HUD still gets an update
  // for the tick in which the buff ends, and the end itself once.
  level->Tick(0.6f);
  EXPECT_FLOAT_EQ(level->RunningTime(), 1.2f);
  EXPECT_EQ(hud.buffUpdates, (std::vector<float>{0.6f, 0.6f}));
  EXPECT_EQ(hud.buffEnds, 1) << "the combo-time buff's end reaches the HUD";
  EXPECT_FALSE(buffs->HasBoostBuff(BoostTypeEnum::E_AddComboTime));
}

TEST_F(LevelCollectionTest, ABuffEndingAfterItsCollectionIsGoneDoesNothing) {
  RecordingHud hud;
  auto* buffs = BoostBuffModel::Instance();
  buffs->CreateBoostBuff(static_cast<int>(BoostTypeEnum::E_AddComboTime), 1.0f);
  buffs->CreateBoostBuff(static_cast<int>(BoostTypeEnum::E_SupperCook), 1.0f);
  buffs->BuffsBeginning();
  int deskEnds = 0;
  LevelCollection::SetDeskBuffEndHook([&](DeskController*) { ++deskEnds; });
  {
    auto sub = std::make_unique<LevelCollection>(1011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                                 static_cast<Corvane::EActivityType>(0), true);
    // Both pointers are set so that a buff end arriving through the destroyed collection would
    // show up in the HUD's count or the hook's.
    sub->GameUICtr = &hud;
    sub->DeskCtr = reinterpret_cast<DeskController*>(&hud);  // only handed to the hook
  }
  // The model is ticked directly, as no level is left to do it. Two seconds outlast both buffs.
  buffs->Tick(2);
  EXPECT_FALSE(buffs->HasAnyBoostBuff());
  EXPECT_EQ(hud.buffEnds, 0);
  EXPECT_EQ(deskEnds, 0);

  // A buff of length zero ends at the next tick, even one of 0 seconds. It is created before the
  // level, which still handles its end.
  buffs->CreateBoostBuff(static_cast<int>(BoostTypeEnum::E_SupperCook), 0.0f);
  auto level = Level(1011);
  level->DeskCtr = reinterpret_cast<DeskController*>(&hud);
  buffs->Tick(0);
  EXPECT_EQ(deskEnds, 1) << "a live collection ends super cooking through the desk";
  // The hook is static and captures the local deskEnds by reference, so it must be cleared before
  // the case returns.
  LevelCollection::SetDeskBuffEndHook(nullptr);
}

TEST_F(LevelCollectionTest, ALevelOutsideEveryRoundOrWithoutAMapSetPlaysWithoutThoseRows) {
  // 1099: map 1, but no round holds it, so its world is 0.
  auto shared = SharedMap(1);
  auto row = std::make_shared<Config::CopyConfig>(*shared->GetCopyConfig(1011));
  row->LevelId = 1099;
  shared->CopyConfigs->push_back(row);
  auto orphan = Level(1099);
  EXPECT_EQ(orphan->WorldId, 0);
  EXPECT_FALSE(orphan->WorldConfig);
  EXPECT_FALSE(orphan->WorldMapConfig);
  // Without a world row the combo reward is 0, which is why OnCombo below adds no coins.
  EXPECT_EQ(GameHelper::GetComboReward(*orphan, 2), 0);
  orphan->LevelResult->OnCombo(2);
  EXPECT_EQ(orphan->LevelResult->ComboCoin, 0);
  orphan->Tick(1);

  // Map 9 has no set at all.
  auto lost = Level(9011);
  EXPECT_EQ(lost->MapId, 9);
  EXPECT_FALSE(lost->CopyConfig);
  EXPECT_TRUE(lost->FoodLevels.empty());
  // The result object exists even without a level row; it just has no pass type. The calls that
  // follow have no value to check and need only return.
  EXPECT_EQ(lost->LevelResult->PassType, GamePassTypeEnum::E_None);
  lost->LevelResult->OnProvideFood(105);
  lost->LevelResult->OnGameEnd();
  lost->Tick(1);

  // A world table shorter than the level's world.
  WorldConfigManager::Instance()->WorldConfigs->clear();
  auto noWorlds = Level(1011);
  EXPECT_EQ(noWorlds->WorldId, 1);
  EXPECT_FALSE(noWorlds->WorldConfig);
}

}  // namespace
}  // namespace leveltest
