// Level helpers: area locks and levels, the level-node switches, combo
// rewards, the boost a failed level may offer, entry counts and boost use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelModelFixture.h"
#include "level/helpers/GameHelper.h"

namespace leveltest {
namespace {

// Drives GameHelper from two sources of state and compares its answers with fixed expectations.
// One source is the level that Level(id) builds from a sample map, whose config rows and levels a
// test then changes in place. The other is the saved data reached through Cook() and StoreUIModel,
// which some tests fill before they build a level. Boost use leaves through GameEventDispatcher,
// so a small listener records what is raised. Level ids carry their map in the thousands: 1021
// belongs to map 1 and 3012 to map 3.
struct BoostListener {
  std::vector<BoostTypeEnum> used;
  void OnUseBoost(BoostTypeEnum type) { used.push_back(type); }
};

class GameHelperTest : public LevelModelTest {
 protected:
  // Creates the children in the order given, which matters where the helper falls back to the last
  // level node it finds.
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
  // The rule takes level ids from 1005 to 1010, both ends included. Level 1004 fails although it
  // is past the rule's LevelId of 1003, because it lies below the range. The last case fails on
  // area level 0 alone.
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
  level->CurrentUnlockLevelId = 1002;
  EXPECT_FALSE(GameHelper::CheckRegionUnlockByAreaId(*level, 77, 1)) << "highest level below the rule's";
  level->CurrentUnlockLevelId = 1005;
  EXPECT_FALSE(GameHelper::CheckRegionUnlockByAreaId(*level, 77, 1))
      << "the current level does not count: the rule's level must be won";
  EXPECT_TRUE(GameHelper::CheckRegionUnlockByAreaId(*level, 78, 0)) << "no rule: open";
}

TEST_F(GameHelperTest, AnAreaIsLockedWhileItSuppliesNothingUnlocked) {
  // Sample map 1: area 11 grills patties (1011), 12 sells cola (1021).
  SaveUpgrade(1, 2, 1);  // the grill upgrade covers area 11
  Cook().MaxLevel = 1030;  // area 12's opening rule asks for 1013 won
  auto early = Level(1011);
  EXPECT_EQ(GameHelper::GetAreaLevel(*early, 11), 1);
  // -1 marks a locked area, 0 an open one without an upgrade. Cola unlocks at 1021, so area 12 is
  // locked in level 1011 and open at 0 in level 1021.
  EXPECT_EQ(GameHelper::GetAreaLevel(*early, 12), -1);
  auto later = Level(1021);
  EXPECT_EQ(GameHelper::GetAreaLevel(*later, 12), 0);

  ASSERT_TRUE(later->MapConfigSet.CookRegionConfigs);
  for (auto& row : *later->MapConfigSet.CookRegionConfigs)
    if (row->AreaId() == 11) row->IngredientsList.clear();
  // The saved upgrade still covers area 11, but the lock wins over the saved level.
  EXPECT_EQ(GameHelper::GetAreaLevel(*later, 11), -1) << "a cook area with no ingredients is locked";
}

TEST_F(GameHelperTest, LevelNodesShowTheChildOfTheLevel) {
  auto* node = NodeWith({"Level0", "Level1", "Level2", "Other"});
  EXPECT_EQ(GameHelper::GetCurrentLevelNodeByUpgradeLevel(node, 1, true)->Name(), "Level1");
  EXPECT_EQ(Shown(node), "Level1 Other");
  // With false the level's node is still found and returned, but left hidden. "Other" is not a
  // level node and keeps its state.
  EXPECT_EQ(GameHelper::GetCurrentLevelNodeByUpgradeLevel(node, 1, false)->Name(), "Level1");
  EXPECT_EQ(Shown(node), "Other");

  auto* partial = NodeWith({"Level0", "Level1"});
  // The fallback returns a node without showing it: Level1 comes back for level 2, yet both
  // children end up hidden. A caller that wants it visible has to activate it.
  EXPECT_EQ(GameHelper::GetCurrentLevelNodeByUpgradeLevel(partial, 2, true)->Name(), "Level1")
      << "no child of the level: the last one found";
  EXPECT_EQ(Shown(partial), "");
  EXPECT_EQ(GameHelper::GetCurrentLevelNodeByUpgradeLevel(NodeWith({"X"}), 0, true), nullptr);
  EXPECT_EQ(GameHelper::GetCurrentLevelNodeByUpgradeLevel(nullptr, 0, true), nullptr);

  auto* postfixed = NodeWith({"Level0_a", "Level1_a", "Level1", "Plate"});
  // The postfix is part of the match: with "_a", level 1 shows Level1_a and hides the plain
  // Level1, and the call without it does the reverse.
  GameHelper::RefreshByUpgradeLevel(postfixed, 1, true, "_a");
  EXPECT_EQ(Shown(postfixed), "Level1_a Plate");
  GameHelper::RefreshByUpgradeLevel(postfixed, 1, true);
  EXPECT_EQ(Shown(postfixed), "Level1 Plate");

  auto* linked = NodeWith({"Level1_x_0", "Level1_x_2", "Level2_x_2"});
  // The name is built from the node's own level, the postfix and the linked food's level: 1, "_x"
  // and 2 give Level1_x_2. Both numbers must match, so Level1_x_0 and Level2_x_2 are hidden.
  GameHelper::RefreshLinkFoodUpgradeLevel(linked, 1, 2, true, "_x");
  EXPECT_EQ(Shown(linked), "Level1_x_2");
  GameHelper::RefreshLinkFoodUpgradeLevel(linked, 1, 2, false, "_x");
  EXPECT_EQ(Shown(linked), "");
}

TEST_F(GameHelperTest, AComboPaysItsRowsScoreTimesTheMapsMultiplier) {
  auto level = Level(1011);  // map 1 multiplies by 2
  // A combo of 3 scores 15 in its row: 15 * 2 = 30 on map 1 and 15 * 3 = 45 on map 2.
  EXPECT_EQ(GameHelper::GetComboReward(*level, 3), 30);
  EXPECT_EQ(GameHelper::GetComboReward(*level, 0), 0);
  EXPECT_EQ(GameHelper::GetComboReward(*Level(2011), 3), 45) << "map 2 multiplies by 3";
}

TEST_F(GameHelperTest, AFailedLevelOffersTheBoostThatFitsHowItEnded) {
  // Boost unlock levels of the sample: add-customer 1023, add-time 1031, resurrection from its row.
  auto level = Level(1023);
  // Far above the sample's unlock levels, so that the next two checks turn on LevelFailType.
  level->CurrentUnlockLevelId = 9999;
  auto& result = *level->LevelResult;
  auto& row = *level->CopyConfig;

  result.TriggeredFailedType = GameFailedTypeEnum::E_Drop;
  row.LevelFailType = 0;
  EXPECT_FALSE(GameHelper::CheckIfCanUseBoostWhenFailed(*level)) << "a fail the row does not count";
  row.LevelFailType = 1;
  EXPECT_TRUE(GameHelper::CheckIfCanUseBoostWhenFailed(*level));

  // With no failure type set, TimeOut picks the boost: 120 leads to add-time, 0 to add-customer.
  // The unlock level of that boost then decides, so at 1023 the first is refused and the second
  // allowed.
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
  // The bus outlives this test and was given a pointer to a local listener, so the listener must
  // be removed before the function returns.
  bus->RemoveListener(GameEventConst::C_UseBoost, &listener, &BoostListener::OnUseBoost);
}

TEST_F(GameHelperTest, ADecorationsAreaNeedsAnUnlockedSupplyAndItsOpeningRule) {
  auto level = Level(1021);  // lettuce 107 unlocks at 1022, cola 106 at 1021
  auto& set = level->MapConfigSet;
  auto cook = [&](int area, std::vector<int> foods) {
    auto row = std::make_shared<Config::CookRegionConfig>();
    row->AreaId = area;
    row->IngredientsList = std::move(foods);
    set.CookRegionConfigs->insert(set.CookRegionConfigs->begin(), row);
  };
  auto spot = [&](int area, int food) {
    auto row = std::make_shared<Config::FoodRegionConfig>();
    row->AreaId = area;
    row->SupplyMaterial = food;
    set.FoodRegionConfigs->insert(set.FoodRegionConfigs->begin(), row);
  };
  ASSERT_TRUE(set.CookRegionConfigs && set.FoodRegionConfigs);
  cook(90, {107, 106});
  cook(91, {});
  spot(92, 107);
  cook(93, {106});
  spot(93, 107);  // the cook row passes, the food-spot row of the same area does not
  auto rule = std::make_shared<Config::UnlockRegionConfig>();
  rule->Level = 1;
  set.UnlockRegionConfigDic[94] = rule;  // area 94 opens at area level 1

  // Area 90 opens because one unlocked food is enough, even behind a locked one. Area 91 has a row
  // that supplies nothing, and 92 supplies a locked food. Area 94 has no supply rows but fails its
  // rule at area level 0. Area 95 has neither rows nor a rule, so nothing closes it.
  struct Case {
    int area;
    bool open;
  } cases[] = {{90, true}, {91, false}, {92, false}, {93, false}, {94, false}, {95, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameHelper::CheckAreaUnlockForDecoration(*level, c.area), c.open) << c.area;
    EXPECT_EQ(GameHelper::GetAreaLevel(*level, c.area) >= 0, c.open) << c.area;
  }
  level->AreaLevels[94] = 1;
  EXPECT_TRUE(GameHelper::CheckAreaUnlockForDecoration(*level, 94)) << "at its saved level";
  EXPECT_EQ(GameHelper::GetAreaLevel(*level, 94), 1);
}

TEST_F(GameHelperTest, BoostsAreCountedAndPricedPerBoostInsideALevel) {
  auto level = Level(1011);
  auto row = [](int id, int cost, int count) {
    auto r = std::make_shared<Config::BoostConfig>();
    r->Id = id;
    r->CostDiamond = cost;
    r->BuyCount = count;
    return r;
  };
  level->BoostConfigs = {row(1, 25, 2), row(2, 24, 2), row(3, 30, 0), row(5, 7, 1)};
  // The price is for a single boost: 25 for 2 is 12.5 and comes out as 13, where whole-number
  // division would give 12. Row 3 has a count of 0, so its full cost of 30 is used instead of a
  // division by zero. Type 8 has no row and gives -1.
  struct Case {
    int type, price;
  } cases[] = {{1, 13}, {2, 12}, {3, 30}, {5, 7}, {8, -1}};
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  for (const Case& c : cases)
    EXPECT_EQ(GameHelper::GetBoostPriceInGame(*level, static_cast<BoostTypeEnum>(c.type)), c.price) << c.type;
  EXPECT_TRUE(log->Contains("boost row 3 sells 0 at a time"));
  EXPECT_TRUE(log->Contains("has no boost row 8"));
  engine::Debug::SetHandler(nullptr);

  EXPECT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_AddTime), 0);
  StoreUIModel::Instance()->AddBoost(5, 3, GetWay::Free,
                                     RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  EXPECT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_AddTime), 3);
  EXPECT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_AddCustomer), 0);
}

TEST_F(GameHelperTest, EnteringALevelCountsInItsMapsRecordCreatedOnFirstEntry) {
  std::shared_ptr<CorvaneKit::Storage::StorageCookUpgradeData> record;
  // Map 3 must have no record yet, or the test would not show that the first entry creates it.
  ASSERT_FALSE(Cook().UpgradeData->MapUpgradeData.TryGetValue("3", record));
  GameHelper::AddLevelEnterTime(3012);
  EXPECT_EQ(GameHelper::GetLevelEnterTime(3012), 1);
  GameHelper::AddLevelEnterTime(3012);
  GameHelper::AddLevelEnterTime(3013);
  EXPECT_EQ(GameHelper::GetLevelEnterTime(3012), 2);
  EXPECT_EQ(GameHelper::GetLevelEnterTime(3013), 1);
  ASSERT_TRUE(Cook().UpgradeData->MapUpgradeData.TryGetValue("3", record));

  // A record that holds other data keeps it.
  SaveUpgrade(1, 2, 1);
  GameHelper::AddLevelEnterTime(1021);
  int upgrade = 0;
  EXPECT_TRUE(Cook().UpgradeData->MapData(1)->UpgradeLevels.TryGetValue("2", upgrade));
  EXPECT_EQ(upgrade, 1);
  EXPECT_EQ(GameHelper::GetLevelEnterTime(1021), 1);
}

TEST_F(GameHelperTest, AGuideGroupWithoutASavedFlagIsRecordedAsNotDone) {
  bool done = true;
  EXPECT_FALSE(Cook().GameGuideData.TryGetValue("7001", done));
  // The first read of an unknown group also writes: it stores false under the group's key, which
  // the next lookup finds. Calling this getter can therefore change the saved data.
  EXPECT_FALSE(GameHelper::GetGameGuideState(7001));
  ASSERT_TRUE(Cook().GameGuideData.TryGetValue("7001", done));
  EXPECT_FALSE(done);
  GameHelper::SaveGameGuide(7001, true);
  EXPECT_TRUE(GameHelper::GetGameGuideState(7001));
  GameHelper::SaveGameGuide(7002, false);
  EXPECT_TRUE(Cook().GameGuideData.TryGetValue("7002", done));
  EXPECT_FALSE(done);
}

}  // namespace
}  // namespace leveltest
