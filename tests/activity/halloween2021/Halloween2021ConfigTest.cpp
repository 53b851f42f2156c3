// The Halloween 2021 and battle pass tables: derived progress sums, the
// positional lookups, reloads, and server names that become resource paths.
#include <gtest/gtest.h>

#include "Halloween2021Fixture.h"
#include "activity/halloween2021/Halloween2021Buildings.h"
#include "activity/halloween2021/Halloween2021ConfigManager.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "config/MapTables.h"

namespace halloween2021test {
namespace {

// The two managers are singletons shared by the whole test program; a test changes their tables by
// editing a copy of the fixture's config and calling Reload.
class Halloween2021ConfigTest : public Halloween2021Fixture {
 protected:
  static Halloween2021ConfigManager& Tables() { return Halloween2021ConfigManager::Instance(); }
  static Halloween2021LevelConfigManager& Levels() { return Halloween2021LevelConfigManager::Instance(); }
  // Each row's "101" value is its id times 100, so the value a lookup returns tells which row it
  // picked.
  static Json Upgrades(const std::vector<int>& ids) {
    Json rows = Json::array();
    for (int id : ids) rows.push_back({{"activityLevelId", id}, {"101", id * 100}});
    return rows;
  }
};

// Progress 10, 20, 30 adds up to 10, 30, 60 and the display values 1, 2, 3 to 1, 3, 6. The totals
// 60 and 6 are written on each row, not just the last.
TEST_F(Halloween2021ConfigTest, ProgressRowsGetRunningSumsAndTotals) {
  std::vector<std::tuple<int, int, int, int>> got;
  for (const auto& row : Tables().ProgressRewardList)
    got.emplace_back(row->CumulativeProgress, row->CumulativeValue, row->MaxProgress, row->MaxValue);
  EXPECT_EQ(got, (std::vector<std::tuple<int, int, int, int>>{{10, 1, 60, 6}, {30, 3, 60, 6}, {60, 6, 60, 6}}));
  EXPECT_EQ(Tables().GlobalConfig->FreeDecorationCoin(), 7);
  // The event row's PassShopId is 9102, one of the shop rows the fixture puts in place before the
  // event is listed.
  ASSERT_TRUE(Tables().doubleProp());
  EXPECT_EQ(Tables().doubleProp()->Id(), 9102);
}

// Level 7 is looked for in the seventh row first. If that row has another id, the row whose id is
// 7 wins (700). If no row has it, the lookup settles for the row standing there, id 9 (900). A
// table of five gives its last row (500), and an empty table gives none.
TEST_F(Halloween2021ConfigTest, UpgradeRowsAreFoundByPositionThenById) {
  struct Case {
    std::vector<int> ids;
    int expected;  // the "101" value of the row given for level 7; 0: none
  };
  std::vector<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<int> seventhSays9 = ten;
  // Index 6 is the seventh row. It now says 9 while index 3 says 7, so trusting the position alone
  // would return 900.
  seventhSays9[6] = 9;
  seventhSays9[3] = 7;
  std::vector<int> noSeven = ten;
  noSeven[6] = 9;
  for (const Case& c : {Case{{1, 2, 3, 4, 5}, 500}, Case{ten, 700}, Case{seventhSays9, 700}, Case{noSeven, 900},
                        Case{{}, 0}}) {
    Json config = EventConfig();
    config["activityupgrade"] = Upgrades(c.ids);
    Reload(config);
    auto row = Levels().GetUpgradeConfigByActivityLevelId(7);
    EXPECT_EQ(row ? row->at("101") : 0, c.expected);
  }
}

// The designed levels are the event's own rows: the common columns and the
// bonus mark, which a text without it leaves at 0.
TEST_F(Halloween2021ConfigTest, DesignedLevelsCarryTheirBonusMarkBesideTheCommonColumns) {
  Json config = EventConfig();
  // Index 1 is the level with ActivityLevelId 2; index 0 keeps no mark, to show the default.
  config["level"][1]["IsBonus"] = 1;
  config["level"][2]["IsBonus"] = "yes";  // not a number: the default, reported
  Reload(config);
  bool reported = false;
  // Looks for the column's name inside the message, so the rest of the wording is free to change.
  for (const auto& issue : Config::ConfigIssues::Take()) reported = reported || issue.message.find("IsBonus") != std::string::npos;
  EXPECT_TRUE(reported) << "the wrong value is reported by column";
  const auto& rows = Levels().ActivityLevelConfigs();
  // Stops the test if the list is short, since the lines below index into it.
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0]->IsBonus(), 0);
  EXPECT_EQ(rows[1]->IsBonus(), 1);
  EXPECT_EQ(rows[2]->IsBonus(), 0);
  EXPECT_EQ(rows[1]->ActivityLevelId(), 2);
  EXPECT_EQ(rows[1]->RmLevelId(), 97021);
  EXPECT_EQ(rows[1]->Timeout(), 90);
  EXPECT_EQ(rows[1]->MapId(), "97");
  // Compares pointers: the lookup returns the list's own row, not an equal one. The id is 97001 +
  // 10 * 2 = 97021.
  EXPECT_EQ(Levels().GetLevelConfigForLevelId(97021), rows[1]);
  // A copy keeps both parts.
  const Halloween2021ActivityLevelConfig copy = *rows[1];
  EXPECT_EQ(copy.IsBonus(), 1);
  EXPECT_EQ(copy.LevelPassValue(), 100);

  // A text that is not an object keeps the rows.
  Halloween2021LevelConfigManager::Instance().InitConfigs(Json::array());
  EXPECT_EQ(Levels().ActivityLevelConfigs().size(), 20u);
}

// Rows 1 and 3 stand at positions 0 and 1. Level 3 points past the end and is found by its id;
// level 2 has no row and gets the one at its position, id 3. Levels 9 and 0 match neither way and
// give null. Unlike the upgrade table, a level past the end doesn't fall back to the last row.
TEST_F(Halloween2021ConfigTest, TimelinesAndMilestonesNeverReadPastTheirLists) {
  Json config = EventConfig();
  config["timeline"] = {{{"LevelId", 1}}, {{"LevelId", 3}}};
  config["milestones"] = {{{"Id", 1}, {"RewardBox", 4}}};
  Reload(config);
  ASSERT_TRUE(Levels().GetTimeLineConfigByActivityLevelId(1));
  EXPECT_EQ(Levels().GetTimeLineConfigByActivityLevelId(3)->LevelId(), 3);
  EXPECT_EQ(Levels().GetTimeLineConfigByActivityLevelId(2)->LevelId(), 3) << "the row at position 1";
  EXPECT_FALSE(Levels().GetTimeLineConfigByActivityLevelId(9));
  EXPECT_FALSE(Levels().GetTimeLineConfigByActivityLevelId(0));
  EXPECT_EQ(Levels().GetMilestoneConfigByMilestoneId(1)->RewardBox(), 4);
  EXPECT_FALSE(Levels().GetMilestoneConfigByMilestoneId(5));
}

// The managers keep the event row of the earlier load, so a text without that section leaves them
// initialised and LevelCount at 20.
TEST_F(Halloween2021ConfigTest, ALoadWithoutAnEventRowKeepsTheLastOne) {
  Json config = EventConfig();
  config.erase("activityconfig");
  Reload(config);
  ASSERT_TRUE(Tables().actConfig());
  EXPECT_EQ(Tables().actConfig()->LevelCount(), 20);
  EXPECT_TRUE(Levels().IsInit());
  EXPECT_TRUE(Levels().GetMapConfigSet());
}

// A plain name gets the event's folder put in front. The fixture's second decoration has a prefab
// and a sound name that are not plain tokens, and both come out as empty strings instead of paths.
TEST_F(Halloween2021ConfigTest, ServerNamesBecomePathsOnlyAsPlainTokens) {
  const auto& rows = Tables().DecorationConfigList;
  EXPECT_EQ(rows.at(0)->PrefabPath(), "UI/Activities/Halloween2021/Building_1");
  EXPECT_EQ(rows.at(0)->SafeSfxName(), "sfx_build");
  EXPECT_EQ(rows.at(1)->PrefabPath(), "");
  EXPECT_EQ(rows.at(1)->SafeSfxName(), "");
  struct Case {
    const char* name;
    bool folders;
    bool ok;
  };
  // The folders flag allows slashes between parts, but no part may be empty, which rules out a
  // slash at the start, at the end or doubled. Dots, a hyphen and an empty name are refused even
  // with the flag.
  for (const Case& c : {Case{"UIHalloween2021Atlas/UIHalloween2021Atlas", true, true}, Case{"a/b", false, false},
                        Case{"/abs", true, false}, Case{"a//b", true, false}, Case{"a/", true, false},
                        Case{"..", true, false}, Case{"", true, false}, Case{"x-y", true, false}})
    EXPECT_EQ(Halloween2021Define::IsResourceName(c.name, c.folders), c.ok) << c.name;
  EXPECT_EQ(Pass().Config().GetActivityConfig()->AtlasPath(), "UIHalloween2021Atlas/UIHalloween2021Atlas");
}

// The whole node name is the key, including what follows the bracket: the same figure ends in
// nothing, 1 or 2 for three different pairs. A 3 there is unknown and gives "appear" and "idle",
// not the pair of the shorter name.
TEST_F(Halloween2021ConfigTest, SkeletonNodesGiveTheirAppearAndIdleAnimationsAndOthersTheDefaults) {
  struct Case {
    const char* node;
    const char* appear;
    const char* idle;
  };
  const Case cases[] = {
      {"SkeletonGraphic (HallowmasUI_01_table)", "appear", "idle"},
      {"SkeletonGraphic (HallowmasUI_03_Fountain)", "appear", "idle"},
      {"SkeletonGraphic (HallowmasUI_05_tree)", "appear", "idle"},
      {"SkeletonGraphic (HallowmasUI_01_06)2", "appear_Dancing", "idle_Dancing"},
      {"SkeletonGraphic (HallowmasUI_01_06)1", "appear_Pumpkin", "idle_Pumpkin"},
      {"SkeletonGraphic (HallowmasUI_01_06)", "appear_Chomper", "idle_Chomper"},
      {"SkeletonGraphic (HallowmasUI_01_07)", "appear_kulou", "idle_kulou"},
      {"SkeletonGraphic (HallowmasUI_08_pumpkin)", "appear1", "idle1"},
      {"SkeletonGraphic (HallowmasUI_08_pumpkin)1", "appear2", "idle2"},
      {"SkeletonGraphic (HallowmasUI_09_cart)", "appear", "idle"},
      {"SkeletonGraphic (HallowmasUI_01_06)3", "appear", "idle"},
      {"Spine", "appear", "idle"},
  };
  EXPECT_EQ(Halloween2021Define::BUILDING_ANIS_APPEAR().size(), 10u);
  EXPECT_EQ(Halloween2021Define::BUILDING_ANIS_IDLE().size(), 10u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    EXPECT_EQ(BuildingView::GetSkeletonAppearName(c.node), c.appear);
    EXPECT_EQ(BuildingView::GetSkeletonIdleName(c.node), c.idle);
  }
}

// The group list stays empty even when the text brings rows for it, and the extra section doesn't
// stop the other tables from loading.
TEST_F(Halloween2021ConfigTest, NoSectionFillsTheGroupTable) {
  Json config = EventConfig();
  config["decorationgroup"] = {{{"Id", 1}, {"PointId", 4}, {"Prefab", "Halloween2021BuildingGroup1"}}};
  Reload(config);
  EXPECT_TRUE(Halloween2021ConfigManager::Instance().DecorationGroupConfigList.empty());
  EXPECT_FALSE(Halloween2021ConfigManager::Instance().DecorationConfigList.empty()) << "the rest still loads";
}

// A section missing from the new text empties its table here, where the event's own tables keep
// their last event row. Code that holds a row across a load must not expect the table to still
// list it.
TEST_F(Halloween2021ConfigTest, PassTablesAreReplacedByEachLoad) {
  auto& pass = Pass().Config();
  EXPECT_EQ(pass.GetSpinDic().size(), 3u);
  EXPECT_EQ(pass.GetRewardImage().size(), 1u);
  Json minimal{{"activityconfig", {{{"Id", 2}}}},
               {"rewardline", {{{"Level", 0}, {"Coins", 10}}}}};
  pass.InitConfigs(minimal.dump());
  EXPECT_EQ(pass.GetActivityConfig()->Id(), 2);
  EXPECT_TRUE(pass.GetSpinDic().empty());
  EXPECT_TRUE(pass.GetRewardImage().empty());
  EXPECT_TRUE(pass.GetSpinWeightList().empty());
  EXPECT_TRUE(pass.GetGuidConfigList().empty());
  // An empty list removes the activity row, and without it the pass counts as closed although the
  // clock is still between its start and end.
  pass.InitConfigs(Json{{"activityconfig", Json::array()}}.dump());
  EXPECT_FALSE(pass.GetActivityConfig());
  EXPECT_FALSE(Pass().IsActivityOpened());
}

}  // namespace
}  // namespace halloween2021test
