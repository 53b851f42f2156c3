// Loader rules over small fixture files placed in the downloaded resource
// root (searched before the built-in one).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <vector>

#include "ConfigTestSupport.h"
#include "config/ConfigLoader.h"
#include "config/ConfigText.h"
#include "config/ConflictDialogManager.h"
#include "config/GameConfig.h"
#include "config/LeaderBoardConfig.h"
#include "config/MapConfig.h"
#include "config/ReplaceLocalConfigManager.h"
#include "config/WorldConfig.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Routine.h"

namespace configtest {
namespace {

using namespace Corvane;
using namespace Corvane::Config;

// Fixture whose lookups can only find what a test has written: the downloaded root is its own
// directory, and the built-in root names a subdirectory that no test creates.
class LoaderRulesTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    root = engine::Application::PersistentDataPath() / "fixture";
    std::filesystem::create_directories(root);
    engine::Resources::SetBuiltInRoot(root / "none");
    engine::Resources::SetDownloadedRoot(root);
  }
  // Takes a path below the root without its extension, as the loaders name their files, and
  // replaces an existing file of that name. Call it before the load that should see the text; sets
  // already loaded are not touched by it.
  void Write(const std::string& path, const std::string& text) {
    auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the cached texts are dropped and the file can be read.
    std::ofstream(file) << text;
    engine::Resources::Reset();  // drop cached texts
    // Both roots are given again after the reset, so the next lookup goes to the fixture whatever
    // the reset did to them.
    engine::Resources::SetBuiltInRoot(root / "none");
    engine::Resources::SetDownloadedRoot(root);
  }
  std::filesystem::path root;
};

// The duplicated ids differ in their Name, so a lookup shows which of the two rows it took.
// "newchef" and "task" are present but empty, which has to stay distinguishable from a table that
// is not there.
constexpr const char* kLoaderRulesGame = R"({
  "shop": [{"Id": 1, "Name": "first"}, {"Id": 1, "Name": "second"}],
  "global": [{"MaxUserEnergy": 5}],
  "rewards": [{"Id": 7, "Type": 1, "Name": "first"}, {"Id": 7, "Type": 2, "Name": "second"}],
  "boosts": [{"Id": 5, "Name": "first"}, {"Id": 5, "Name": "second"}],
  "newchef": [],
  "configad": [{"ShowAds": 1}],
  "task": []
})";

TEST_F(LoaderRulesTest, AbsentTablesAreNoneEmptyTablesAreEmptyAndDuplicatesFollowEachLookup) {
  Write("Configs/CommonConfig/game", kLoaderRulesGame);
  auto* game = GameConfigManager::Instance();
  game->InitConfigs();
  EXPECT_FALSE(game->ComboConfigs) << "absent: none";
  // Stops the test here on failure, because the next line dereferences the table.
  ASSERT_TRUE(game->TaskConfigs);
  EXPECT_TRUE(game->TaskConfigs->empty()) << "an empty table is an empty list";
  EXPECT_EQ(game->GetRewardConfig(7)->Name(), "first") << "the first reward of an id";
  EXPECT_EQ(game->GetAllRewardsConfig().at(7)->Name(), "first");
  EXPECT_EQ(game->GetShopConfig(1)->Name(), "first");
  EXPECT_EQ(game->BoostConfigDic.at(5)->Name(), "second") << "boosts: the last row wins";
  // The list keeps both rows with id 5; only the dictionary built from them reduces the pair to
  // one.
  EXPECT_EQ(game->BoostConfigs->size(), 2u);
  EXPECT_EQ(game->GetRewardConfig(8), nullptr);
  EXPECT_FALSE(game->IsNewShop());
  EXPECT_FALSE(game->SpecialOfferConfigs) << "no special-offer file";
}

// The loads run on the same manager one after another, so each checks both what the new text
// brings and what is left from the load before.
TEST_F(LoaderRulesTest, RemoteGameTextReplacesEveryTableAndKeepsAdsWhenItHasNone) {
  Write("Configs/CommonConfig/game", kLoaderRulesGame);
  Write("Configs/SpecialOfferConfig/specialoffer", R"({"specialofferconfig": [{"Id": 1}]})");
  auto* game = GameConfigManager::Instance();
  game->InitConfigs();
  // Held from the local load, to be compared after a load whose text has no such table.
  auto ads = game->AdConfig;
  // This text names three tables only, so a boost table still present afterwards would mean that
  // local and remote texts had been merged. The blanks and capitals in " TRUE " check that the
  // flag is read regardless of both.
  UseRemoteValues({{"game", R"({"shop": [{"Id": 9}], "global": [{"MaxUserEnergy": 9}], "rewards": []})"},
                   {"NewShop", " TRUE "},
                   {"NewSpecialOffer", "true"}});
  game->InitConfigs();
  EXPECT_EQ(game->GlobalConfig->MaxUserEnergy(), 9);
  EXPECT_TRUE(game->GetShopConfig(9));
  EXPECT_FALSE(game->BoostConfigs) << "the whole text is replaced";
  EXPECT_EQ(game->AdConfig, ads) << "no \"configad\" table keeps the previous row";
  EXPECT_TRUE(game->IsNewShop());
  EXPECT_TRUE(game->IsNewSpecialOffer());
  EXPECT_EQ(game->SpecialOfferConfigs->front()->Id(), 1) << "offers always come from the local file";

  // An empty remote value keeps the local text; a broken one is reported and the local text is used.
  UseRemoteValues({{"game", ""}});
  game->InitConfigs();
  EXPECT_EQ(game->BoostConfigs->size(), 2u);
  UseRemoteValues({{"game", "{\"shop\": ["}});
  // Discards what earlier loads reported, so that the first issue taken below belongs to the
  // broken text.
  ConfigIssues::Take();
  game->InitConfigs();
  EXPECT_EQ(game->BoostConfigs->size(), 2u);
  auto issues = ConfigIssues::Take();
  ASSERT_FALSE(issues.empty());
  EXPECT_EQ(issues[0].source, "game");
}

TEST_F(LoaderRulesTest, MalformedOrMissingFilesKeepTheTablesAndTheLoadGoesOn) {
  Write("Configs/CommonConfig/conflict", R"({"order": [{"OrderId": 5, "DialogName": "A", "Friends": ["B"]}]})");
  auto* conflicts = ConflictDialogManager::Instance();
  conflicts->InitConfigs();
  // The text breaks off inside the first row, so it cannot be parsed at all. Rank 5 can then only
  // come from the load before, which means a failed parse must not clear the table first.
  Write("Configs/CommonConfig/conflict", R"({"order": [{"OrderId": 5, )");
  conflicts->InitConfigs();
  EXPECT_EQ(conflicts->GetWindowOrder("A"), 5) << "the previous table stays";
  auto issues = ConfigIssues::Take();
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].source, "Configs/CommonConfig/conflict");

  // Nothing else exists: every manager logs, nothing crashes, the step ends.
  ConfigLoader::Load(1);
  // With no file to read, tables stay null instead of becoming empty lists, so the lookups below
  // must check the table before they search it and answer null themselves.
  EXPECT_FALSE(GameConfigManager::Instance()->ShopConfigs);
  EXPECT_FALSE(WorldConfigManager::Instance()->WorldConfigs);
  EXPECT_TRUE(MapConfigManager::Instance()->MapConfigSets().empty());
  EXPECT_EQ(GameConfigManager::Instance()->GetShopConfig(1), nullptr);
  EXPECT_EQ(WorldConfigManager::Instance()->GetWorldMapConfig(1), nullptr);
}

TEST_F(LoaderRulesTest, AFullRunAfterAResetReadsTheFilesAndSetsTheHubUpAgain) {
  // A copy of the hooks, put back at the end: the counting hook refers to a local variable of this
  // test and must not be called after it returns.
  const ConfigLoader::Hooks saved = ConfigLoader::GetHooks();
  int hubRuns = 0;
  ConfigLoader::GetHooks().configHub = [&hubRuns] { ++hubRuns; };
  Write("Configs/WorldConfig/world", R"({"worlds": [{"WorldId": 1}], "world1": [{"MapId": 10}]})");
  ConfigLoader::Load(1);
  EXPECT_EQ(hubRuns, 1);
  ASSERT_TRUE(WorldConfigManager::Instance()->GetWorldConfig(1));
  EXPECT_FALSE(WorldConfigManager::Instance()->GetWorldConfig(2));

  // World 2 is added on disk only. The next plain load must not notice it, while the load with the
  // reset flag must, which tells a cached run from a full one.
  Write("Configs/WorldConfig/world", R"({"worlds": [{"WorldId": 1}, {"WorldId": 2}], "world1": [{"MapId": 10}],
    "world2": [{"MapId": 20}]})");
  ConfigLoader::Load(1);
  EXPECT_EQ(hubRuns, 1) << "a later run loads the map sets only";
  EXPECT_FALSE(WorldConfigManager::Instance()->GetWorldConfig(2));

  // The empty braces stand for the step callback, which is not needed here; the last argument asks
  // for the full run.
  ConfigLoader::Load(1, {}, true);  // the loading after the client was reset
  EXPECT_EQ(hubRuns, 2);
  EXPECT_TRUE(WorldConfigManager::Instance()->GetWorldConfig(2));
  ConfigLoader::GetHooks() = saved;
}

// The callback looks into the managers while the load is still running, which is the only way to
// see what is already loaded at a given step.
TEST_F(LoaderRulesTest, AFullRunHearsTheFeatureTablesBetweenTheGameFileAndTheLeaderboard) {
  Write("Configs/CommonConfig/game", R"({"shop": [{"Id": 1, "Name": "first"}]})");
  Write("Configs/LeaderBoardConfig/leaderboard", R"({"listconfig": [{"Id": 7}]})");
  std::vector<ConfigLoader::StepName> steps;
  // Both flags start with the opposite of the expected value, so the test also fails if the
  // GameTables step is never announced.
  bool gameInAtTables = false;
  bool leaderboardInAtTables = true;
  ConfigLoader::Load(1, [&](ConfigLoader::StepName step) {
    steps.push_back(step);
    if (step == ConfigLoader::StepName::GameTables) {
      gameInAtTables = GameConfigManager::Instance()->GetShopConfig(1) != nullptr;
      leaderboardInAtTables = LeaderBoardConfigManager::Instance()->GetListConfig(7) != nullptr;
    }
  }, true);
  using S = ConfigLoader::StepName;
  // Comparing the whole list fixes the order and also rules out a repeated or additional step.
  EXPECT_EQ(steps, (std::vector<S>{S::HotPatches, S::GameTables, S::GameFiles, S::ConfigHub, S::World, S::NPC, S::Maps,
                                   S::Conflict, S::Gallery}));
  EXPECT_TRUE(gameInAtTables) << "the pushed bundles, idle guide, level rush and lobby checks follow the game file";
  EXPECT_FALSE(leaderboardInAtTables) << "and come before the leaderboard";
  // The same lookup that failed during the GameTables step succeeds once the load is over, so the
  // row was merely not loaded yet at that point.
  EXPECT_NE(LeaderBoardConfigManager::Instance()->GetListConfig(7), nullptr);
}

TEST_F(LoaderRulesTest, WorldMapsMatchByPositionAndMissingMapFilesNumberNothing) {
  // The world rows are deliberately out of order: world 2 comes first and so receives maps 10 and
  // 11 from "world1", while world 1 receives map 20 from "world2". Matching by WorldId would swap
  // them.
  Write("Configs/WorldConfig/world", R"({
    "worlds": [{"WorldId": 2}, {"WorldId": 1}],
    "world1": [{"MapId": 10}, {"MapId": 11}],
    "world2": [{"MapId": 20}]})");
  auto* worlds = WorldConfigManager::Instance();
  worlds->InitConfigs();
  EXPECT_EQ(worlds->GetWorldConfig(2)->MapConfigs.size(), 2u) << "the first row takes \"world1\"";
  EXPECT_EQ(worlds->GetWorldMapConfig(20)->MapId(), 20);
  EXPECT_EQ(worlds->GetWorldConfig(0), nullptr);

  // Map 10: 4 levels, map 11: 5 levels, map 20: no file at all.
  auto levels = [](int map, int count) {
    // Level ids count up from map * 1000 + 11, so map 10 with four levels gets 10011 to 10014. The
    // comma goes before each row except the first, which keeps the array valid JSON.
    std::string rows;
    for (int i = 0; i < count; ++i) rows += (i ? "," : "") + std::string("{\"LevelId\": ") + std::to_string(map * 1000 + 11 + i) + "}";
    return "{\"level\": [" + rows + "], \"food\": [], \"cookareaconfigs\": []}";
  };
  Write(MapConfigSet::MinimumDemandPath(10), levels(10, 4));
  Write(MapConfigSet::MinimumDemandPath(11), levels(11, 5));
  auto* maps = MapConfigManager::Instance();
  maps->InitConfigs(2, true);
  std::vector<int> rounds;
  // Collects the round of each level in map order, since the numbering runs on from one map of a
  // world to the next.
  for (int map : {10, 11})
    for (const auto& level : *maps->GetMapConfigSet(map)->CopyConfigs) rounds.push_back(level->Idx());
  // The nine levels are numbered in threes across both maps: map 10 holds 1, 1, 1, 2 and map 11
  // goes on with 2, 2, 3, 3, 3. Starting anew for each map would give map 11 the rounds 1, 1, 1,
  // 2, 2.
  EXPECT_EQ(rounds, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3}));
  ASSERT_TRUE(maps->GetMapConfigSet(20));
  EXPECT_FALSE(maps->GetMapConfigSet(20)->CopyConfigs) << "a missing map file leaves an empty set";

  // A second load without clearing must neither add sets beside the three existing ones nor go on
  // counting rounds from where the first load ended.
  maps->InitConfigs(2, false);
  EXPECT_EQ(maps->MapConfigSets().size(), 3u);
  EXPECT_EQ(maps->GetMapConfigSet(11)->CopyConfigs->back()->Idx(), 3) << "nothing renumbered";
}

TEST_F(LoaderRulesTest, MapSetLookupsAndTheOnDemandHalf) {
  // Level 3011 and region 4 each appear twice, and each area is spread over two rows, so the
  // lookups have to choose or merge. Food 103 has no ingredients, and 404 is not in the food
  // table.
  Write(MapConfigSet::MinimumDemandPath(3), R"({
    "level": [{"LevelId": 3011, "TimeOut": 1}, {"LevelId": 3011, "TimeOut": 2}],
    "food": [{"Id": 101, "Ingredients": [5, 6]}, {"Id": 102, "Ingredients": [6, 7]}, {"Id": 103}],
    "regionunlock": [{"Id": 4, "Level": 1}, {"Id": 4, "Level": 2}],
    "cookareaconfigs": [{"AreaId": 1, "SupplyMaterial": 101, "PhaseTime1": [1, 2, 3]},
                        {"AreaId": 1, "SupplyMaterial": 102, "PhaseTime1": [9, 9, 9]},
                        {"AreaId": 2, "SupplyMaterial": 103}, {"AreaId": 2, "SupplyMaterial": 404}]})");
  Write(MapConfigSet::OtherPath(3), R"({"formula": [{"Id": 1, "OutPut": 101}]})");
  MapConfigSet set;
  set.InitMinimumDemandConfigs(3);
  EXPECT_EQ(set.GetCopyConfig(3011)->TimeOut(), 1) << "the list lookup takes the first row";
  EXPECT_EQ(set.CopyConfigDic.at(3011)->TimeOut(), 2) << "the dictionary keeps the last";
  // Regions follow the dictionary rule, not the list rule: the second row for id 4, with Level 2,
  // is the one found.
  EXPECT_EQ(set.GetUnlockRegionConfigByAreaId(4)->Level(), 2);
  auto device = set.GetAreaConfigs(1);
  ASSERT_EQ(device.size(), 1u);
  // The two rows of area 1 become one device. Food 101 brings 5 and 6, food 102 brings 6 and 7,
  // and the shared 6 is kept once. The phase times are not merged but come from the first row.
  EXPECT_EQ(device[0]->IngredientsList, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(device[0]->PhaseTime1(), (std::vector<float>{1, 2, 3}));
  // Food 103 has no ingredients of its own, so it is listed as its own ingredient.
  EXPECT_EQ(set.GetAreaConfigs(2)[0]->IngredientsList, (std::vector<int>{103})) << "unknown food 404 is skipped";

  EXPECT_TRUE(set.FormulaConfigs()) << "loaded on first read";
  EXPECT_FALSE(set.TimelineConfigs()) << "a table the file lacks stays none";
  // The set has already read this file for its formulas, yet the timeline added now must be found:
  // a table that came out as none is not remembered as missing.
  Write(MapConfigSet::OtherPath(3), R"({"formula": [], "timeline": [{"LevelId": 3011}]})");
  EXPECT_TRUE(set.TimelineConfigs()) << "a missing table is looked for again on every read";

  // A level plays on a deep copy.
  MapConfigSet copy = set.DeepCopy();
  // Changes the first row for level 3011 in the copy. The original keeps 1, so the rows themselves
  // were copied and not just the pointers to them.
  copy.GetCopyConfig(3011)->TimeOut = 99;
  copy.CookRegionConfigs->front()->SupplyMaterialList.push_back(1);
  EXPECT_EQ(set.GetCopyConfig(3011)->TimeOut(), 1);
  EXPECT_EQ(set.GetAreaConfigs(1)[0]->SupplyMaterialList.size(), 2u);
  // The copy's dictionary still leads to the second row for 3011, which the change above did not
  // touch, so a duplicate id resolves in the copy as it does in the original.
  EXPECT_EQ(copy.CopyConfigDic.at(3011)->TimeOut(), 2);
}

TEST_F(LoaderRulesTest, FullMapFileReadsPricesByFoodIdAndAlternativeLevelTables) {
  // Prices are keyed by food id in the same object as LevelId, so the columns are not fixed and
  // the row needs its own reader.
  Write("Configs/Map5ActivityConfig/mapconfigs", R"({"level": [{"LevelId": 5011}],
    "upgradeexpectation": [{"LevelId": 3, "101": 2.5, "7": 1}]})");
  MapConfigSet event;
  event.InitConfigs(5, "Configs/Map5ActivityConfig/mapconfigs");
  EXPECT_EQ(event.MapId(), 0) << "a full load does not set the map id";
  ASSERT_TRUE(event.UpgradeExpectationConfigs);
  ASSERT_EQ(event.UpgradeExpectationConfigs->size(), 1u);
  EXPECT_EQ(event.UpgradeExpectationConfigs->front().LevelId, 3);
  EXPECT_FLOAT_EQ(event.UpgradeExpectationConfigs->front().FoodPriceDic.at(101), 2.5f);

  // The strings under "level" name tables in the map's other file, and their order here decides
  // the index: "a" becomes tables[0] and "b" tables[1].
  Write("Configs/MapConfigHub/levelgroupconfig", R"({"maplevelgroupconfig": [{"MapId": 6, "level": ["a", "b"]}]})");
  Write("Configs/WorldConfig/world", R"({"worlds": [{"WorldId": 1}], "world1": [{"MapId": 6}]})");
  Write(MapConfigSet::MinimumDemandPath(6), R"({"level": [{"LevelId": 6011}]})");
  Write(MapConfigSet::OtherPath(6), R"({"a": [{"LevelId": 6011, "TimeOut": 10}], "b": [{"LevelId": 6011, "TimeOut": 20}]})");
  // The override carries TimeOut 99 for the same level, so a 99 below would show that the level
  // groups had been read from the remote text.
  UseRemoteValues({{"map6otherconfigs", R"({"a": [{"LevelId": 6011, "TimeOut": 99}]})"}});
  // The worlds must be loaded first, because the map load takes its map ids from them.
  WorldConfigManager::Instance()->InitConfigs();
  MapConfigManager::Instance()->InitConfigs(1, true);
  const auto& tables = MapConfigManager::Instance()->MapLevelGroupConfigDic.at(6);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0][0]->TimeOut(), 10) << "alternative tables come from the local file";
  EXPECT_EQ(tables[1][0]->TimeOut(), 20);
}

// A map's other file, parsed at the load for its level groups, serves the
// first read of its other tables; a file changed since, an override, or a
// new world's file is read anew.
TEST_F(LoaderRulesTest, TheOtherFileParsedAtTheLoadServesTheFirstReadOnlyWhileItsTextStands) {
  // Only the timeline's level differs between two texts, so the number read back tells which text
  // served the read.
  auto other = [](int level) {
    return R"({"a": [{"LevelId": 7011}], "timeline": [{"LevelId": )" + std::to_string(level) + "}]}";
  };
  // Writes the four files and loads them, but leaves the timeline unread, so each case can change
  // something between the load and the first read.
  auto load = [&](int level) {
    Write("Configs/MapConfigHub/levelgroupconfig", R"({"maplevelgroupconfig": [{"MapId": 7, "level": ["a"]}]})");
    Write("Configs/WorldConfig/world", R"({"worlds": [{"WorldId": 1}], "world1": [{"MapId": 7}]})");
    Write(MapConfigSet::MinimumDemandPath(7), R"({"level": [{"LevelId": 7011}]})");
    Write(MapConfigSet::OtherPath(7), other(level));
    WorldConfigManager::Instance()->InitConfigs();
    MapConfigManager::Instance()->InitConfigs(1, true);
    // Confirms that the other file was parsed during the load; without that there would be no
    // early parse for the cases below to check.
    EXPECT_EQ(MapConfigManager::Instance()->MapLevelGroupConfigDic.count(7), 1u);
    return MapConfigManager::Instance()->GetMapConfigSet(7);
  };
  // Answers -1 for a missing or empty table, so a case fails on the comparison instead of
  // dereferencing null.
  auto timelineLevel = [](MapConfigSet& set) {
    const auto& rows = set.TimelineConfigs();
    return rows && !rows->empty() ? rows->front()->LevelId() : -1;
  };
  {
    SCOPED_TRACE("as loaded, twice");
    auto set = load(1);
    ASSERT_TRUE(set);
    EXPECT_EQ(timelineLevel(*set), 1);
    // The second load must serve its own first read again, although the early parse of the load
    // before has already been used.
    set = load(1);
    ASSERT_TRUE(set);
    EXPECT_EQ(timelineLevel(*set), 1);
  }
  {
    SCOPED_TRACE("the file changed after the load");
    auto set = load(1);
    ASSERT_TRUE(set);
    // The parse from the load still holds level 1 at this point. Reading 2 shows that the current
    // text is compared before that parse is used.
    Write(MapConfigSet::OtherPath(7), other(2));
    EXPECT_EQ(timelineLevel(*set), 2);
  }
  {
    SCOPED_TRACE("a new world with another file");
    ASSERT_TRUE(load(1));
    // The world before it had loaded level 1 from the same path, so the 3 expected below shows
    // that no parse is carried across the reset.
    engine::World::Reset();
    RemoteConfig::SetBackend(backend);
    auto set = load(3);
    ASSERT_TRUE(set);
    EXPECT_EQ(timelineLevel(*set), 3);
  }
  {
    SCOPED_TRACE("an override of the file");
    auto set = load(1);
    ASSERT_TRUE(set);
    // The override arrives after the load, while the file on disk still says 1, so the remote
    // value has to be looked up at the time of the read.
    UseRemoteValues({{"map7otherconfigs", other(4)}});
    EXPECT_EQ(timelineLevel(*set), 4);
  }
}

TEST_F(LoaderRulesTest, TheStepWiseMapLoadTakesAWorldAFrameFromItsOwnLevelGroups) {
  Write("Configs/WorldConfig/world", R"({
    "worlds": [{"WorldId": 1}, {"WorldId": 2}],
    "world1": [{"MapId": 10}, {"MapId": 11}],
    "world2": [{"MapId": 20}]})");
  auto levels = [](int map, int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += (i ? "," : "") + std::string("{\"LevelId\": ") + std::to_string(map * 1000 + 11 + i) + "}";
    return "{\"level\": [" + rows + "]}";
  };
  Write(MapConfigSet::MinimumDemandPath(10), levels(10, 2));
  Write(MapConfigSet::MinimumDemandPath(11), levels(11, 2));
  Write(MapConfigSet::MinimumDemandPath(20), levels(20, 1));
  WorldConfigManager::Instance()->InitConfigs();
  auto* maps = MapConfigManager::Instance();

  // Without its level-group file the routine loads no set (the one-call load's file does not stand in).
  Write("Configs/MapConfigHub/levelgroupconfig", R"({"maplevelgroupconfig": [{"MapId": 10, "level": ["a"]}]})");
  maps->StartRoutine(ConfigLoader::E_ReadMapJson(1, true));
  Step(3);
  EXPECT_TRUE(maps->MapConfigSets().empty());
  EXPECT_TRUE(maps->MapLevelGroupConfigNamesDic.empty());

  Write("Configs/levelgroupconfig", R"({"maplevelgroupconfig": [{"MapId": 11, "level": ["b"]}]})");
  // Starting the routine already runs it up to its first wait, so the maps of world 1 are there
  // without a step.
  engine::RoutineHandle run = maps->StartRoutine(ConfigLoader::E_ReadMapJson(1, true));
  // The first world in the starting frame, the second in the next.
  EXPECT_EQ(maps->MapConfigSets().size(), 2u);
  EXPECT_FALSE(maps->GetMapConfigSet(20));
  Step();
  ASSERT_TRUE(maps->GetMapConfigSet(20));
  // World 1 has two maps with two levels each, so the last level of map 11 is the fourth of its
  // world and opens round 2.
  EXPECT_EQ(maps->GetMapConfigSet(11)->CopyConfigs->back()->Idx(), 2) << "rounds of three across the world's maps";
  Step(2);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_EQ(maps->MapConfigSets().size(), 3u);
  EXPECT_EQ(maps->MapLevelGroupConfigNamesDic.count(11), 1u) << "its own level groups";
  EXPECT_FALSE(maps->loadedMapLevelGroup) << "the one-call load's flag is left alone";

  // Not clearing keeps the loaded sets.
  auto kept = maps->GetMapConfigSet(10);
  maps->StartRoutine(ConfigLoader::E_ReadMapJson(1, false));
  Step(3);
  EXPECT_EQ(maps->GetMapConfigSet(10), kept);
  EXPECT_EQ(maps->MapConfigSets().size(), 3u);
}

TEST_F(LoaderRulesTest, WorldIdsOutsideOneToNFindNothingInsteadOfFailing) {
  // Tables are matched by position, so the row with WorldId 0 takes map 1 and the row with WorldId
  // 1 takes map 2.
  Write("Configs/WorldConfig/world", R"({"worlds": [{"WorldId": 0}, {"WorldId": 1}],
    "world1": [{"MapId": 1}], "world2": [{"MapId": 2}]})");
  auto* worlds = WorldConfigManager::Instance();
  worlds->InitConfigs();
  EXPECT_EQ(worlds->GetWorldMapConfig(2)->MapId(), 2);
  EXPECT_EQ(worlds->GetWorldMapConfig(1), nullptr) << "world 0 lies outside the ids searched";
  MapConfigManager::Instance()->InitConfigs(0, true);
  // The map load goes through both world rows, so map 1 gets its set too, although the lookup by
  // map id above does not reach its world.
  EXPECT_EQ(MapConfigManager::Instance()->MapConfigSets().size(), 2u);
}

TEST_F(LoaderRulesTest, EditorLayoutsReadTheirNestedRecords) {
  Write("Configs/MapEditor/map1", R"({"supplyAreas": [{"AreaId": 3, "AnchorTile": {"CoordX": 1, "CoordY": 2},
    "ResponseRegions": [{"x": 0, "y": 0, "x1": 4, "y1": 4}]}], "customerEntrances": [{"CoordX": 5}]})");
  GameEditorConfigManager::Instance()->InitConfigs();
  const auto& sets = GameEditorConfigManager::Instance()->GameEditorConfigSets();
  // Four sets exist although only map 1 has a file; a set without a file keeps its tables null.
  ASSERT_EQ(sets.size(), 4u);
  ASSERT_TRUE(sets[0]->SupplyAreas);
  const auto& area = *sets[0]->SupplyAreas->front();
  EXPECT_FLOAT_EQ(area.AnchorTile().CoordY(), 2);
  EXPECT_TRUE(area.ResponseRegions()[0].Contains(2, 2));
  EXPECT_FLOAT_EQ(sets[0]->CustomerEntrances->front()->CoordX(), 5);
  EXPECT_FALSE(sets[0]->Decorations);
  EXPECT_FALSE(sets[1]->SupplyAreas) << "no file for map 2";
}

TEST_F(LoaderRulesTest, NpcFileSkipsBrokenAvatars) {
  Write("Configs/NPCConfig/npc", R"({"Girl": [{"AnimationId": "idle", "Loop": true}], "Broken": 5, "Boy": []})");
  NPCConfigManager::Instance()->InitConfigs();
  const auto& npc = NPCConfigManager::Instance()->NPCActionConfigsMap();
  // "Boy" counts with its empty list, while "Broken" holds a number where a list belongs and is
  // left out without stopping the rest.
  EXPECT_EQ(npc.size(), 2u);
  EXPECT_TRUE(npc.at("Girl")[0].Loop());
  EXPECT_FALSE(npc.count("Broken"));
}

// An open window blocks another one when its OrderId is higher and the other is not among its
// Friends. With A open at 5, B at 3 passes as a friend, C at 3 is blocked, D at 7 ranks higher and
// passes, and the unlisted E passes.
TEST(ConfigRulesTest, ConflictRanksAndFriends) {
  ConflictDialogManager manager;
  Json file = Json::parse(R"({"order": [{"OrderId": 5, "DialogName": "A", "Friends": ["B"]},
    {"OrderId": 3, "DialogName": "B"}, {"OrderId": 3, "DialogName": "C"}, {"OrderId": 7, "DialogName": "D"},
    {"OrderId": 9, "DialogName": "A", "Friends": ["C"]}]})");
  manager.OrderConfigs = ReadSharedTable<OrderConfig>(file, "order");
  const std::map<std::string, bool> open{{"A", true}};
  EXPECT_FALSE(manager.CheckConflict("B", open));
  // The second row of A has rank 9 and the friend C. If it counted, C would pass here and D, at 7,
  // would be blocked below.
  EXPECT_TRUE(manager.CheckConflict("C", open)) << "only the first row of A counts";
  EXPECT_FALSE(manager.CheckConflict("D", open));
  EXPECT_FALSE(manager.CheckConflict("E", open));
  EXPECT_EQ(manager.GetWindowOrder("A"), 5);
  // B is A's friend but not D's: the higher open window D still conflicts.
  EXPECT_TRUE(manager.CheckConflict("B", {{"A", true}, {"D", true}}));
  EXPECT_FALSE(manager.CheckConflict("B", {{"A", true}, {"D", false}})) << "a closed window does not count";
}

TEST(ConfigRulesTest, TaskBonusDrawGivesEachKindItsWeightAndClampsTheAmount) {
  Json file = Json::parse(R"({"taskbonus": [{"Id": 1, "Probability": 0}, {"Id": 2, "Probability": 2},
    {"Id": 3, "Probability": 3, "Average": 10, "Difference": 4, "Min": 5, "Max": 12}]})");
  auto rows = *ReadSharedTable<TaskBonusConfig>(file, "taskbonus");
  ASSERT_EQ(TaskBonusConfig::TotalWeight(rows), 5);
  std::vector<int> picked(3, 0);
  // The walk subtracts each weight from r in turn. With weights 0, 2 and 3, r = 1 goes 1, -1 and
  // picks the second; r = 3 goes 3, 1, -2 and picks the third.
  for (int r = 0; r < 5; ++r) ++picked[*TaskBonusConfig::PickIndex(rows, r)];
  EXPECT_EQ(picked, (std::vector<int>{1, 2, 2})) << "the walk stops where r reaches 0 or less: r = 0 stops at the first";
  // The subtraction goes 6, 4, 1 and never reaches 0, so there is no index; callers must check the
  // result before using it.
  EXPECT_FALSE(TaskBonusConfig::PickIndex(rows, 6)) << "a draw past the last record picks nothing";

  // The amount is Average plus the draw times Difference, rounded: a draw of 1.0 gives 14, which
  // exceeds Max 12, and -2.0 gives 2, which is below Min 5.
  const TaskBonusConfig& bonus = *rows[2];
  EXPECT_EQ(bonus.AmountFor(0), 10);
  EXPECT_EQ(bonus.AmountFor(1.0), 5) << "above Max is Min, as the daily-task model draws it";
  EXPECT_EQ(bonus.AmountFor(0.5), 12) << "exactly Max stays";
  EXPECT_EQ(bonus.AmountFor(-2.0), 5) << "below Min is Min";
  EXPECT_EQ(bonus.AmountFor(0.125), 10) << "10.5 rounds half to even";
  EXPECT_EQ(bonus.AmountFor(0.375), 12) << "11.5 rounds half to even";
}

TEST(ConfigRulesTest, HourlyPriceRowsThatDoNotParseAreSkipped) {
  Json file = Json::parse(R"({"p": [{"Id": 1, "TimeMin": "x", "TimeMax": "60", "PriceArgu": "1", "Price": "1"},
    {"Id": 2, "TimeMin": "0", "TimeMax": "60", "PriceArgu": "0.5", "Price": "5"}]})");
  auto rows = *ReadSharedTable<HourlyBonusPriceConfig>(file, "p");
  ConfigIssues::Take();
  EXPECT_EQ(HourlyBonusPriceConfig::PriceForRemaining(rows, 1000), 6);
  EXPECT_EQ(ConfigIssues::Take().size(), 1u);
  // Asked directly, the broken row gives no value at all instead of a price of 0, which a caller
  // could take for free.
  EXPECT_FALSE(rows[0]->GetPrice(10));
}

TEST(ConfigRulesTest, NumbersBeyondTheirRangeGiveAFallbackInsteadOfOverflowing) {
  // A badge value far outside the int range still shows (or hides) the badge.
  struct BadgeCase {
    // Values outside the int range are held at its ends, because converting such a float to int is
    // undefined in C++. Values inside it are cut towards zero, so 2.9 gives 2 and -0.5 gives 0.
    float bestDeal;
    int badge;
  } badges[] = {{1e20f, std::numeric_limits<int>::max()}, {-1e20f, std::numeric_limits<int>::min()},
                {2.9f, 2}, {-0.5f, 0}, {0.5f, 0}};
  for (const BadgeCase& c : badges) {
    ShopConfig shop;
    shop.Best_Deal = c.bestDeal;
    EXPECT_EQ(shop.Badge(), c.badge) << c.bestDeal;
  }

  // Minutes whose seconds do not fit, and prices beyond the int range.
  Json file = Json::parse(R"({"p": [
    {"Id": 1, "TimeMin": "200000000000000000", "TimeMax": "200000000000000001", "PriceArgu": "1", "Price": "1"},
    {"Id": 2, "TimeMin": "-100000000000000000", "TimeMax": "0", "PriceArgu": "0", "Price": "1"},
    {"Id": 3, "TimeMin": "0", "TimeMax": "60", "PriceArgu": "0", "Price": "1e12"},
    {"Id": 4, "TimeMin": "60", "TimeMax": "120", "PriceArgu": "0", "Price": "-1e12"}]})");
  auto rows = *ReadSharedTable<HourlyBonusPriceConfig>(file, "p");
  // 200000000000000000 x 60 is 1.2e19, while a signed 64-bit integer ends at about 9.2e18.
  EXPECT_FALSE(rows[0]->SecondsMin()) << "minutes x 60 beyond a 64-bit integer";
  EXPECT_FALSE(rows[0]->IsInterval(10));
  // The seconds of this row do fit, at -6e18, so it passes the first check. Only subtracting the
  // negative TimeMin from the largest 64-bit value goes out of range.
  EXPECT_FALSE(rows[1]->GetPrice(std::numeric_limits<int64_t>::max())) << "the minutes beyond TimeMin overflow";
  EXPECT_EQ(rows[2]->GetPrice(30), std::numeric_limits<int>::max());
  EXPECT_EQ(rows[3]->GetPrice(90), std::numeric_limits<int>::min());
  ConfigIssues::Take();
  EXPECT_EQ(HourlyBonusPriceConfig::PriceForRemaining(rows, 30'000), std::numeric_limits<int>::max());
  // The second row is not reported: its limits are valid and it merely does not contain the time
  // asked for.
  EXPECT_EQ(ConfigIssues::Take().size(), 1u) << "the row whose minutes do not fit is reported";
}

TEST(ConfigRulesTest, ExpectedPricesReadIntegerKeysAsFoodsAndAnyOtherAsTheLevel) {
  UpgradeExpectationConfig row;
  EXPECT_TRUE(row.FromJson(Json::parse(R"({"LevelId": 1011, "201": 12.5, "+202": 3, "203": null})")));
  EXPECT_EQ(row.LevelId, 1011);
  // "+202" is read as 202, so a leading sign is accepted in a key. The null for 203 leaves no
  // entry, and the row still counts as read without error.
  EXPECT_EQ(row.FoodPriceDic, (std::map<int, float>{{201, 12.5f}, {202, 3.0f}})) << "a null value is no price";

  UpgradeExpectationConfig broken;
  // The false result means that something in the row was wrong, not that the row is unusable: food
  // 204 is still filled in.
  EXPECT_FALSE(broken.FromJson(Json::parse(R"({"LevelId": "1011", "201": "cheap", "204": 4})")));
  EXPECT_EQ(broken.LevelId, 0) << "a level id that is no integer is not taken";
  EXPECT_EQ(broken.FoodPriceDic, (std::map<int, float>{{204, 4.0f}})) << "the rest of the row is still read";
  // A row that is not a JSON object is refused as a whole.
  EXPECT_FALSE(UpgradeExpectationConfig().FromJson(Json::array()));
}

TEST(ConfigRulesTest, FoodWeightFixChangesGroupsAndFoods) {
  Json file = Json::parse(R"({"g": [{"GroupName": "gMeat", "GroupWeight": 10, "Name": "Burger", "Weight": 5},
    {"GroupName": "gMeat", "GroupWeight": 10, "Name": "Hotdog", "Weight": 5}]})");
  auto rows = *ReadRecords<FoodGroupConfig>(Member(file, "g"), "g");
  // Entries are separated by # and hold a name and an amount to add. "gMeat,5" raises GroupWeight
  // from 10 to 15 in both rows of the group, and "Burger,-2" lowers that food's Weight from 5 to
  // 3. "Burger" without an amount and "Hotdog,x" change nothing.
  ApplyFoodWeightFix("gMeat,5#Burger,-2#Burger#Hotdog,x", rows);
  EXPECT_EQ(rows[0].GroupWeight(), 15);
  EXPECT_EQ(rows[1].GroupWeight(), 15);
  EXPECT_EQ(rows[0].Weight(), 3);
  EXPECT_EQ(rows[1].Weight(), 5);
}

TEST(ConfigRulesTest, MapGeometry) {
  MapRegion region;
  // The x corners are given in reverse, 10 before 2, so minimum, maximum and size have to sort
  // them first.
  region.x = 10;
  region.x1 = 2;
  region.y = 0;
  region.y1 = 4;
  EXPECT_EQ(region.GetMin(), (Vector2f{2, 0}));
  EXPECT_EQ(region.GetMax(), (Vector2f{10, 4}));
  EXPECT_EQ(region.getSize(), (Vector2f{8, 4}));
  EXPECT_EQ(region.GetCenter(), (Vector2f{6, 2}));
  // The far corner itself belongs to the region; only a point beyond it, such as x = 10.5, lies
  // outside.
  EXPECT_TRUE(region.Contains(10, 4));
  EXPECT_FALSE(region.Contains(10.5f, 4));
  MapCoord coord;
  coord.CoordX = 1.5f;
  coord.CoordY = 2;
  EXPECT_EQ(coord.ToString(), "x:1.5 y:2");
  WorldConfig world;
  world.WorldBGM = "world2";
  // The key comes from WorldBGM when that is set; the argument 7 does not show in it.
  EXPECT_EQ(world.GetBGMKey(7), "audios/bgm/world2.ab");
  CopyConfig level;
  level.LevelId = 1015;
  level.SetIdx(2, 2);
  // The 2 comes from SetIdx and the 5 from the level id, as 1015 is the fifth when counting from
  // 1011.
  EXPECT_EQ(level.DisplayID(), "2-5");
}

TEST_F(ConfigTest, EventTextsAreFiledByLanguageAndLaterNonEmptyColumnsWin) {
  Json first = Json::parse(R"([{"Key": "EV_title", "En": "Title", "De": "Titel"}])");
  Json second = Json::parse(R"([{"Key": "EV_title", "De": "Neu", "Fr": ""}])");
  auto& store = ReplaceLocalConfigManager::Instance();
  // An empty batch creates no language maps, whereas the first batch with a row creates one for
  // each known language, including those without a text.
  store.AddedI18nConfigs({});
  EXPECT_TRUE(store.GetLocaleConfigs().empty());
  store.AddedI18nConfigs(*ReadRecords<AddedI18nConfig>(&first, "i18n"));
  EXPECT_EQ(store.GetLocaleConfigs().size(), GameLanguageCodes().size()) << "every language gets its map";
  EXPECT_TRUE(store.GetLocaleConfigs().at("fr").empty());
  store.AddedI18nConfigs(*ReadRecords<AddedI18nConfig>(&second, "i18n"));
  EXPECT_EQ(store.GetLocaleConfigs().at("en").at("EV_title"), "Title");
  // The second batch replaces only what it fills: "De" becomes "Neu", the missing "En" leaves
  // "Title" in place, and the empty "Fr" adds no entry, so a lookup there finds no key instead of
  // an empty text.
  EXPECT_EQ(store.GetLocaleConfigs().at("de").at("EV_title"), "Neu");
  EXPECT_FALSE(store.GetLocaleConfigs().at("fr").count("EV_title"));
}

}  // namespace
}  // namespace configtest
