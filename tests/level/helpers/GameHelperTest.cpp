// Level helpers: area locks and levels, the level-node switches, combo
// rewards, the boost a failed level may offer, entry counts and boost use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelModelFixture.h"
#include "level/helpers/GameHelper.h"

namespace leveltest {
namespace {

struct BoostListener {
  std::vector<BoostTypeEnum> used;
  void OnUseBoost(BoostTypeEnum type) { used.push_back(type); }
};

class GameHelperTest : public LevelModelTest {
 protected:
  static engine::GameObject* NodeWith(const std::vector<std::string>& children) {
    auto* node = engine::GameObject::Create("Node");
    for (const auto& name : children) engine::GameObject::Create(name, node);
    return node;
  }
  static std::string Shown(engine::GameObject* node) {
    std::string shown;
    for (int i = 0; i < node->ChildCount(); ++i)
      if (node->GetChild(i)->ActiveSelf()) shown += (shown.empty() ? "" : " ") + node->GetChild(i)->Name();
    return shown;
  }
};

TEST_F(GameHelperTest, AnOpeningRuleChecksTheAreaLevelTheHighestLevelAndTheRange) {
  auto level = Level(1011);
  auto rule = std::make_shared<Config::UnlockRegionConfig>();
  rule->Id = 77;
  rule->Level = 1;
  rule->LevelId = 1003;
  rule->LevelRange = std::vector<int>{1005, 1010};
  level->MapConfigSet.UnlockRegionConfigDic[77] = rule;
  level->MaxLevelId = 1003;
  struct Case {
    int levelId, areaLevel;
    bool open;
  } cases[] = {{1005, 1, true}, {1010, 1, true}, {1011, 1, false}, {1004, 1, false}, {1005, 0, false}};
  for (const Case& c : cases) {
    level->LevelId = c.levelId;
    EXPECT_EQ(GameHelper::CheckRegionUnlockByAreaId(*level, 77, c.areaLevel), c.open) << c.levelId;
  }
  level->LevelId = 1005;
  level->MaxLevelId = 1002;
  EXPECT_FALSE(GameHelper::CheckRegionUnlockByAreaId(*level, 77, 1)) << "highest level below the rule's";
  EXPECT_TRUE(GameHelper::CheckRegionUnlockByAreaId(*level, 78, 0)) << "no rule: open";
}

TEST_F(GameHelperTest, AnAreaIsLockedWhileItSuppliesNothingUnlocked) {
  // Sample map 1: area 11 grills patties (1011), 12 sells cola (1021).
  SaveUpgrade(1, 2, 1);  // the grill upgrade covers area 11
  Cook().MaxLevel = 1030;  // area 12's opening rule asks for 1021
  auto early = Level(1011);
  EXPECT_EQ(GameHelper::GetAreaLevel(*early, 11), 1);
  EXPECT_EQ(GameHelper::GetAreaLevel(*early, 12), -1);
  auto later = Level(1021);
  EXPECT_EQ(GameHelper::GetAreaLevel(*later, 12), 0);

  ASSERT_TRUE(later->MapConfigSet.CookRegionConfigs);
  for (auto& row : *later->MapConfigSet.CookRegionConfigs)
    if (row->AreaId() == 11) row->IngredientsList.clear();
  EXPECT_EQ(GameHelper::GetAreaLevel(*later, 11), -1) << "a cook area with no ingredients is locked";
}

TEST_F(GameHelperTest, LevelNodesShowTheChildOfTheLevel) {
  auto* node = NodeWith({"Level0", "Level1", "Level2", "Other"});
  EXPECT_EQ(GameHelper::GetCurrentLevelNodeByUpgradeLevel(node, 1, true)->Name(), "Level1");
  EXPECT_EQ(Shown(node), "Level1 Other");
  EXPECT_EQ(GameHelper::GetCurrentLevelNodeByUpgradeLevel(node, 1, false)->Name(), "Level1");
  EXPECT_EQ(Shown(node), "Other");

  auto* partial = NodeWith({"Level0", "Level1"});
  EXPECT_EQ(GameHelper::GetCurrentLevelNodeByUpgradeLevel(partial, 2, true)->Name(), "Level1")
      << "no child of the level: the last one found";
  EXPECT_EQ(Shown(partial), "");
  EXPECT_EQ(GameHelper::GetCurrentLevelNodeByUpgradeLevel(NodeWith({"X"}), 0, true), nullptr);
  EXPECT_EQ(GameHelper::GetCurrentLevelNodeByUpgradeLevel(nullptr, 0, true), nullptr);

  auto* postfixed = NodeWith({"Level0_a", "Level1_a", "Level1", "Plate"});
  GameHelper::RefreshByUpgradeLevel(postfixed, 1, true, "_a");
  EXPECT_EQ(Shown(postfixed), "Level1_a Plate");
  GameHelper::RefreshByUpgradeLevel(postfixed, 1, true);
  EXPECT_EQ(Shown(postfixed), "Level1 Plate");

  auto* linked = NodeWith({"Level1_x_0", "Level1_x_2", "Level2_x_2"});
  GameHelper::RefreshLinkFoodUpgradeLevel(linked, 1, 2, true, "_x");
  EXPECT_EQ(Shown(linked), "Level1_x_2");
  GameHelper::RefreshLinkFoodUpgradeLevel(linked, 1, 2, false, "_x");
  EXPECT_EQ(Shown(linked), "");
}

TEST_F(GameHelperTest, AComboPaysItsRowsScoreTimesTheMapsMultiplier) {
  auto level = Level(1011);  // map 1 multiplies by 2
  EXPECT_EQ(GameHelper::GetComboReward(*level, 3), 30);
  EXPECT_EQ(GameHelper::GetComboReward(*level, 0), 0);
  EXPECT_EQ(GameHelper::GetComboReward(*Level(2011), 3), 45) << "map 2 multiplies by 3";
}

TEST_F(GameHelperTest, AFailedLevelOffersTheBoostThatFitsHowItEnded) {
  // Boost unlock levels of the sample: add-customer 1023, add-time 1031, resurrection from its row.
  auto level = Level(1023);
  level->CurrentUnlockLevelId = 9999;
  auto& result = *level->LevelResult;
  auto& row = *level->CopyConfig;

  result.TriggeredFailedType = GameFailedTypeEnum::E_Drop;
  row.LevelFailType = 0;
  EXPECT_FALSE(GameHelper::CheckIfCanUseBoostWhenFailed(*level)) << "a fail the row does not count";
  row.LevelFailType = 1;
  EXPECT_TRUE(GameHelper::CheckIfCanUseBoostWhenFailed(*level));

  result.TriggeredFailedType = GameFailedTypeEnum::E_None;
  row.TimeOut = 120;
  level->CurrentUnlockLevelId = 1023;
  EXPECT_FALSE(GameHelper::CheckIfCanUseBoostWhenFailed(*level)) << "add-time opens at 1031";
  row.TimeOut = 0;
  EXPECT_TRUE(GameHelper::CheckIfCanUseBoostWhenFailed(*level)) << "untimed: add-customer, open at 1023";
  level->CurrentUnlockLevelId = 1031;
  row.TimeOut = 120;
  EXPECT_TRUE(GameHelper::CheckIfCanUseBoostWhenFailed(*level));

  // A boost bought with real money counts as unlocked before its level.
  level->CurrentUnlockLevelId = 1011;
  EXPECT_FALSE(GameHelper::CheckIsBoostUnlock(*level, BoostTypeEnum::E_AddTime));
  Cook().BoostsFromIAPData.Set("5", 1);
  EXPECT_TRUE(GameHelper::CheckIsBoostUnlock(*level, BoostTypeEnum::E_AddTime));
}

TEST_F(GameHelperTest, EntryCountsComeFromTheMapsSavedRecord) {
  EXPECT_EQ(GameHelper::GetLevelEnterTime(1021), 0);
  Cook().UpgradeData->MapData(1)->LevelEnterTime.Set("1021", 4);
  EXPECT_EQ(GameHelper::GetLevelEnterTime(1021), 4);
  EXPECT_EQ(GameHelper::GetLevelEnterTime(1022), 0);
  EXPECT_EQ(GameHelper::GetLevelEnterTime(2021), 0);
}

TEST_F(GameHelperTest, UsingABoostRaisesItOnlyWhenOneIsHeld) {
  BoostListener listener;
  auto* bus = GameEventDispatcher::Instance();
  bus->AddListener(GameEventConst::C_UseBoost, &listener, &BoostListener::OnUseBoost);
  EXPECT_FALSE(GameHelper::UseBoost(BoostTypeEnum::E_AddTime));
  EXPECT_TRUE(listener.used.empty());
  StoreUIModel::Instance()->AddBoost(5, 1, GetWay::Free,
                                     RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  EXPECT_TRUE(GameHelper::UseBoost(BoostTypeEnum::E_AddTime));
  EXPECT_EQ(listener.used, (std::vector<BoostTypeEnum>{BoostTypeEnum::E_AddTime}));
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(5), 1) << "the level's handler spends it, not the helper";
  bus->RemoveListener(GameEventConst::C_UseBoost, &listener, &BoostListener::OnUseBoost);
}

}  // namespace
}  // namespace leveltest
