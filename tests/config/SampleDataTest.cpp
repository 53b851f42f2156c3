// The shipped sample game data, loaded as the game loads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/BuildPaths.h"
#include "ConfigTestSupport.h"
#include "config/CardConfig.h"
#include "config/ConfigLoader.h"
#include "config/ConfigSources.h"
#include "config/ConfigText.h"
#include "config/ConflictDialogManager.h"
#include "config/GameConfig.h"
#include "config/MapConfig.h"
#include "config/ReplaceLocalConfigManager.h"
#include "config/WorldConfig.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/Resources.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace configtest {
namespace {

using namespace Corvane;
using namespace Corvane::Config;

// Loads the shipped files through ConfigLoader before each test, so the tests can read the config
// managers directly. World 1 is current at the start; a test that needs another world loads it
// itself.
class SampleDataTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    // The root has to be set before Load, which reads its files from there.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    ConfigLoader::Load(1);
  }
};

// Keys of a table's rows that the record class does not declare.
template <class R>
std::vector<std::string> UnknownKeys(const Json& rows) {
  R probe;  // the first record registers the class's columns
  std::vector<std::string> unknown;
  // Looks at the key names of a row and not at its values. A key is listed once for each row that
  // carries it, so an undeclared column in ten rows gives ten entries.
  for (const Json& row : rows)
    for (auto it = row.begin(); it != row.end(); ++it)
      if (!R::Schema().Find(it.key(), false)) unknown.push_back(it.key());
  return unknown;
}

// Works in both directions: a listed table must exist and hold nothing but declared keys, and a
// table found in one of these files must be listed. Adding a column or a table to the data
// therefore needs a change to the record class or to this list.
TEST_F(SampleDataTest, EveryRowOfEveryFileIsValidAgainstItsRecordClass) {
  // Taken before this test parses anything itself, so it reports on the loading done up to the end
  // of SetUp.
  EXPECT_TRUE(ConfigIssues::Take().empty());

  using Check = std::function<std::vector<std::string>(const Json&)>;
  // The function type hides the record class, which lets instantiations of UnknownKeys for
  // different classes share one list.
  struct Table {
    std::string file;
    std::string table;
    Check check;
  };
  // Paths are given without a file extension, as LoadConfigResource takes them. world1 and world2
  // are separate tables with the same row class, so a further world needs an entry of its own.
  std::vector<Table> tables = {
      {"Configs/CommonConfig/game", "shop", UnknownKeys<ShopConfig>},
      {"Configs/CommonConfig/game", "global", UnknownKeys<GlobalConfig>},
      {"Configs/CommonConfig/game", "rewards", UnknownKeys<RewardsConfig>},
      {"Configs/CommonConfig/game", "recommendedlevel", UnknownKeys<RecommendedLevelConfig>},
      {"Configs/CommonConfig/game", "removeadbundle", UnknownKeys<RemoveAdBundleConfig>},
      {"Configs/CommonConfig/game", "dailybonus", UnknownKeys<DailyBonusConfig>},
      {"Configs/CommonConfig/game", "hourlybonus", UnknownKeys<HourlyBonusConfig>},
      {"Configs/CommonConfig/game", "hourlybonusprice", UnknownKeys<HourlyBonusPriceConfig>},
      {"Configs/CommonConfig/game", "newchef", UnknownKeys<NewChefConfig>},
      {"Configs/CommonConfig/game", "boosts", UnknownKeys<BoostConfig>},
      {"Configs/CommonConfig/game", "rounds", UnknownKeys<RoundConfig>},
      {"Configs/CommonConfig/game", "tutorial", UnknownKeys<TutorialConfig>},
      {"Configs/CommonConfig/game", "configad", UnknownKeys<AdConfig>},
      {"Configs/CommonConfig/game", "configsettingads", UnknownKeys<AdSettingConfig>},
      {"Configs/CommonConfig/game", "comboconfig", UnknownKeys<ComboConfig>},
      {"Configs/CommonConfig/game", "customer", UnknownKeys<CustomerTypeConfig>},
      {"Configs/CommonConfig/game", "pushnotification_new", UnknownKeys<NotificationConfig>},
      {"Configs/CommonConfig/game", "task", UnknownKeys<TaskConfig>},
      {"Configs/CommonConfig/game", "blazepoint", UnknownKeys<BlazePointConfig>},
      {"Configs/CommonConfig/game", "taskbonus", UnknownKeys<TaskBonusConfig>},
      {"Configs/CommonConfig/game", "bundle", UnknownKeys<BundleConfig>},
      {"Configs/CommonConfig/game", "returnbonus", UnknownKeys<ReturnBonusConfig>},
      {"Configs/CommonConfig/game", "autocandyconfig", UnknownKeys<AutoCandyConfig>},
      {"Configs/SpecialOfferConfig/specialoffer", "specialofferconfig", UnknownKeys<SpecialOfferConfig>},
      {"Configs/SpecialOfferConfig/specialoffer", "iapusergroup", UnknownKeys<IAPUserGroup>},
      {"Configs/WorldConfig/world", "worlds", UnknownKeys<WorldConfig>},
      {"Configs/WorldConfig/world", "world1", UnknownKeys<WorldMapConfig>},
      {"Configs/WorldConfig/world", "world2", UnknownKeys<WorldMapConfig>},
      {"Configs/CommonConfig/conflict", "order", UnknownKeys<OrderConfig>},
      {"Configs/GalleryConfig/gallery", "achievement", UnknownKeys<AchievementConfig>},
      {"Configs/GalleryConfig/gallery", "control", UnknownKeys<ControlConfig>},
      {"Configs/GalleryConfig/gallery", "picturetype", UnknownKeys<PictureTypeConfig>},
      {"Configs/GalleryConfig/gallery", "activity", UnknownKeys<PuzzleConfig>},
      {"Configs/GalleryConfig/gallery", "card", UnknownKeys<CardConfig>},
      {"Configs/GalleryConfig/gallery", "cardbag", UnknownKeys<CardBagConfig>},
      {"Configs/GalleryConfig/gallery", "reward", UnknownKeys<RewardConfig>},
      {"Configs/GalleryConfig/gallery", "probabilitycontrol", UnknownKeys<ProbabilityControlConfig>},
      {"Configs/GalleryConfig/gallery", "starcontrol", UnknownKeys<StarControlConfig>},
      {"Configs/GalleryConfig/gallery", "bagshop", UnknownKeys<BagShopConfig>},
      {"Configs/GalleryConfig/gallery", "rotarytable", UnknownKeys<RotaryTableConfig>},
      {"Configs/GalleryConfig/gallery", "pictureworldtype", UnknownKeys<PictureWorldTypeConfig>},
      {"Configs/GalleryConfig/gallery", "bingocontrol", UnknownKeys<BingoControlConfig>},
      {"Configs/GalleryConfig/gallery", "bingoreward", UnknownKeys<BingoRewardConfig>},
      {"Configs/GalleryConfig/gallery", "linkgamecontrol", UnknownKeys<LinkGameControlConfig>},
      {"Configs/GalleryActivityConfig/galleryactivity", "activityconfig", UnknownKeys<GalleryActivityConfig>},
      {"Configs/GalleryActivityConfig/galleryactivity", "cardconfig", UnknownKeys<GalleryActivityCardConfig>},
      {"Configs/MapConfigHub/levelgroupconfig", "maplevelgroupconfig", UnknownKeys<MapLevelGroupConfig>},
  };
  // The tables of a map are split over two files, and the three maps have the same layout.
  for (int map : {1, 2, 3}) {
    const std::string min = MapConfigSet::MinimumDemandPath(map), other = MapConfigSet::OtherPath(map);
    tables.push_back({min, "level", UnknownKeys<CopyConfig>});
    tables.push_back({min, "food", UnknownKeys<FoodConfig>});
    tables.push_back({min, "trayareaconfigs", UnknownKeys<PlateRegionConfig>});
    tables.push_back({min, "dishareaconfigs", UnknownKeys<FoodRegionConfig>});
    tables.push_back({min, "regionunlock", UnknownKeys<UnlockRegionConfig>});
    tables.push_back({min, "upgrade", UnknownKeys<UpgradeConfig>});
    tables.push_back({min, "cookareaconfigs", UnknownKeys<CookRegionConfig>});
    tables.push_back({other, "decorationbindconfigs", UnknownKeys<DecorationConfig>});
    tables.push_back({other, "foodgroup", UnknownKeys<FoodGroupConfig>});
    tables.push_back({other, "timeline", UnknownKeys<TimelineConfig>});
    tables.push_back({other, "formula", UnknownKeys<FormulaConfig>});
  }
  // Listed for map 1 alone. In the file of another map this table would be reported as unlisted.
  // Its rows have the same class as those of "level".
  tables.push_back({MapConfigSet::OtherPath(1), "level_easy", UnknownKeys<CopyConfig>});

  std::set<std::string> files;
  for (const Table& t : tables) {
    SCOPED_TRACE(t.file + " " + t.table);
    auto text = LoadConfigResource(t.file);
    // Fatal, because the text is dereferenced on the next line.
    ASSERT_TRUE(text);
    Json file = Json::parse(*text);
    ASSERT_TRUE(file.contains(t.table));
    // Compared with an empty vector instead of testing empty(), so that a failure prints the
    // offending key names.
    EXPECT_EQ(t.check(file[t.table]), std::vector<std::string>{});
    files.insert(t.file);
    // Every table of a file is checked here.
    for (auto it = file.begin(); it != file.end(); ++it) {
      bool listed = false;
      // File and table must both match, since the name alone is ambiguous: "level" occurs in the
      // files of three maps.
      for (const Table& u : tables) listed |= u.file == t.file && u.table == it.key();
      EXPECT_TRUE(listed) << it.key();
    }
  }
  // Timelines nest their customers.
  for (int map : {1, 2, 3}) {
    // UnknownKeys looks at the top level of a row, so the check of "timeline" above saw the key
    // Infos but not the keys of the customers inside it.
    auto other = Json::parse(*LoadConfigResource(MapConfigSet::OtherPath(map)));
    for (const Json& level : other["timeline"])
      EXPECT_EQ(UnknownKeys<TimelineCustomerInfo>(level["Infos"]), std::vector<std::string>{}) << map;
  }
  // The NPC file holds avatars, each a list of actions.
  auto npc = Json::parse(*LoadConfigResource(NPCConfigManager::kPath));
  // The top-level keys are avatars and not fixed table names, so this file cannot go into the list
  // above. Each value is itself the array of rows to check.
  for (auto it = npc.begin(); it != npc.end(); ++it) EXPECT_EQ(UnknownKeys<ActionConfig>(*it), std::vector<std::string>{});
  EXPECT_TRUE(ConfigIssues::Take().empty());
}

TEST_F(SampleDataTest, TwoWorldsOfTimedLevelsInRoundsOfThree) {
  // World 1: two restaurants of nine levels in three rounds; world 2: one
  // restaurant of one round. A world's maps load when it is the current one.
  struct Case {
    int world;
    // Levels and rounds are counted per map, not per world: {1, 2, 9, 3} means two maps with nine
    // levels and three rounds each.
    std::size_t maps, levels, rounds;
  } cases[] = {{1, 2, 9, 3}, {2, 1, 3, 1}};
  auto& worlds = WorldConfigManager::Instance()->WorldConfigs;
  ASSERT_TRUE(worlds);
  ASSERT_EQ(worlds->size(), 2u);
  for (const Case& c : cases) {
    SCOPED_TRACE("world " + std::to_string(c.world));
    // SetUp has loaded world 1, so the world of the case must be made current before its
    // MapConfigs are read.
    ConfigLoader::Load(c.world);
    auto world = WorldConfigManager::Instance()->GetWorldConfig(c.world);
    ASSERT_TRUE(world);
    ASSERT_EQ(world->MapConfigs.size(), c.maps);
    for (const auto& map : world->MapConfigs) {
      auto set = MapConfigManager::Instance()->GetMapConfigSet(map->MapId());
      ASSERT_TRUE(set && set->CopyConfigs) << map->MapId();
      ASSERT_EQ(set->CopyConfigs->size(), c.levels);
      std::set<int> rounds;
      for (const auto& level : *set->CopyConfigs) {
        EXPECT_GT(level->TimeOut(), 0) << level->LevelId();
        EXPECT_EQ(level->RestaurantId(), map->MapId());
        // The thousands of a level id are the map: 1011 / 1000 is 1 and 2011 / 1000 is 2.
        EXPECT_EQ(level->LevelId() / 1000, map->MapId());
        // The set drops repeats, so nine levels in rounds of three leave three numbers. The
        // numbers need not start at 1: the second map of world 1 has rounds 4 to 6, which still
        // count as three.
        rounds.insert(level->Idx());
        EXPECT_TRUE(set->GetTimeLineConfigByLvId(level->LevelId())) << level->LevelId();
      }
      EXPECT_EQ(rounds.size(), c.rounds);
    }
  }
}

// Every node a map's tables hang a device, plate, food spot or decoration on
// is in its desk layout, with a tap area for each part, and every order
// picture the foods name is shipped beside the desk: a missing one leaves a
// part without a view or a tap, or an order without its picture.
TEST_F(SampleDataTest, EveryMapsDeskHoldsTheNodesItsTablesName) {
  // Compares raw JSON with raw JSON: the paths of the desk layout are collected first, then the
  // tables are checked against them. The config managers take no part, so it does not matter which
  // world is loaded.
  for (int map : {1, 2, 3}) {
    SCOPED_TRACE("map " + std::to_string(map));
    const std::string folder = "UI/Map" + std::to_string(map) + "/";
    auto desk = engine::Resources::LoadJson(folder + "map" + std::to_string(map));
    ASSERT_TRUE(desk);
    std::set<std::string> paths;
    // Held in a std::function because the lambda calls itself, which a plain auto variable would
    // not allow. It fills paths with a node before going down into its children.
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& node, const std::string& at) {
      for (const Json& child : node.value("children", Json::array())) {
        // The walk starts with an empty path, so the name of the root node is left out and its
        // direct children start a path. A child "b" below "a" is stored as "a/b", the form the
        // HungNode columns use.
        const std::string path = at.empty() ? child.value("name", "") : at + "/" + child.value("name", "");
        paths.insert(path);
        walk(child, path);
      }
    };
    walk(*desk, "");
    const Json min = Json::parse(*LoadConfigResource(MapConfigSet::MinimumDemandPath(map)));
    const Json other = Json::parse(*LoadConfigResource(MapConfigSet::OtherPath(map)));
    std::vector<std::pair<std::string, bool>> parts;  // node, needs a tap area
    for (const char* table : {"cookareaconfigs", "trayareaconfigs", "dishareaconfigs"})
      for (const Json& row : min[table]) parts.emplace_back(row["HungNode"].get<std::string>(), true);
    // Decorations need their node but are not tapped, hence the false.
    for (const Json& row : other["decorationbindconfigs"]) parts.emplace_back(row["HungNode"].get<std::string>(), false);
    // Without a single part the loop below would pass without checking anything.
    ASSERT_FALSE(parts.empty());
    for (const auto& [node, tapped] : parts) {
      EXPECT_TRUE(paths.count(node)) << node;
      if (tapped) {
        // The tap area has the path of the node with its first segment replaced by "ResponseArea":
        // "A/B" is looked up as "ResponseArea/B". For a node without a slash, find gives npos,
        // npos + 1 wraps to 0, and the whole name is appended.
        EXPECT_TRUE(paths.count("ResponseArea/" + node.substr(node.find('/') + 1))) << node;
      }
    }
    for (const Json& food : min["food"]) {
      // An empty OrderPrefab is allowed and means that no picture is looked for.
      const std::string prefab = food["OrderPrefab"].get<std::string>();
      if (!prefab.empty()) {
        EXPECT_TRUE(engine::Resources::Exists(folder + prefab)) << prefab;
      }
      // A food laid on a plate shows on the plate's hang point of its name.
      const std::string hung = food["FoodHungPoint"].get<std::string>();
      // A food that names no hang point has nothing more to check.
      if (hung.empty()) continue;
      bool onAPlate = false;
      // One plate with the hang point is enough, and it is looked for below the plate's Level0
      // node.
      for (const Json& plate : min["trayareaconfigs"])
        onAPlate |= paths.count(plate["HungNode"].get<std::string>() + "/Level0/Scale/" + hung) > 0;
      bool onASpot = false;
      // The other way to pass: a dish area supplies this very food, so it needs no hang point on a
      // plate.
      for (const Json& spot : min["dishareaconfigs"]) onASpot |= spot["SupplyMaterial"] == food["Id"];
      EXPECT_TRUE(onAPlate || onASpot) << hung;
    }
  }
}

// Round numbers run on from one map to the next. Level 2023 is in the second round of map 2, and
// the three rounds of map 1 come before it, so it is in round 5 and is displayed as "5-3".
TEST_F(SampleDataTest, RoundsAreNumberedAcrossTheWorldsMaps) {
  auto* maps = MapConfigManager::Instance();
  struct Case {
    int map, level, round;
    const char* display;
  } cases[] = {{1, 1011, 1, "1-1"}, {1, 1013, 1, "1-3"}, {1, 1021, 2, "2-1"}, {1, 1033, 3, "3-3"},
               {2, 2011, 4, "4-1"}, {2, 2023, 5, "5-3"}, {2, 2033, 6, "6-3"}};
  for (const Case& c : cases) {
    auto level = maps->GetMapConfigSet(c.map)->GetCopyConfig(c.level);
    ASSERT_TRUE(level) << c.level;
    EXPECT_EQ(level->Idx(), c.round) << c.level;
    EXPECT_EQ(level->GlobalIdx(), c.round) << c.level;
    EXPECT_EQ(level->DisplayID(), c.display);
  }
  // The rounds table covers the same levels.
  const auto& rounds = GameConfigManager::Instance()->RoundConfigs;
  ASSERT_TRUE(rounds);
  // The pair holds the first and the last level id, both included: 1011 to 1013 is the first
  // round. The second row is written differently in the data and must parse to the same form.
  EXPECT_EQ((*rounds)[0]->LevelRange(), std::make_pair(1011, 1013));
  EXPECT_EQ((*rounds)[1]->LevelRange(), std::make_pair(1021, 1023)) << "without brackets";
}

TEST_F(SampleDataTest, EachGrillAndTheColaMachineIsOneDeviceOfItsOwnArea) {
  // The patty and the sausage have a grill each (merging rows of one area is
  // covered by the loader's own rules).
  auto set = MapConfigManager::Instance()->GetMapConfigSet(1);
  struct Case {
    int area, supply;
    // The first entry of PhaseTime1, which is the time at the lowest upgrade level.
    float firstPhase;
  } cases[] = {{11, 102, 5}, {12, 106, 4}, {13, 109, 6}};
  for (const Case& c : cases) {
    // A device is looked up by area and comes back as a list, because an area can have several
    // rows. Here one row is expected, and so one supplied food and no combined device.
    auto device = set->GetAreaConfigs(c.area);
    ASSERT_EQ(device.size(), 1u) << c.area;
    EXPECT_FALSE(device[0]->IsCombinedFoodCook) << c.area;
    EXPECT_EQ(device[0]->SupplyMaterialList, (std::vector<int>{c.supply})) << c.area;
    EXPECT_FLOAT_EQ(device[0]->PhaseTime1().front(), c.firstPhase) << c.area;
  }
  // As many rows as there are cases above, so map 1 has no device that was left unchecked.
  EXPECT_EQ(set->CookRegionConfigs->size(), 3u);

  // The food chain: raw patty -> grill -> patty, bun + patty on a plate -> burger.
  auto burger = set->GetFoodConfigByFoodId(105);
  ASSERT_TRUE(burger);
  auto recipe = set->GetFormulaConfigById(burger->FormulaId());
  ASSERT_TRUE(recipe);
  // The link must hold both ways: food 105 names its formula, and that formula puts out food 105
  // again. Its ingredient 103 is in turn the output of formula 1.
  EXPECT_EQ(recipe->OutPut(), 105);
  EXPECT_EQ(recipe->Ingredients(), (std::vector<int>{101, 103}));
  EXPECT_EQ(set->GetFormulaConfigById(1)->OutPut(), 103);
  EXPECT_EQ(set->GetParentFoodConfigsByChildId(103).size(), 2u);  // burger and lettuce burger
  EXPECT_EQ(set->GetUpgradeConfigs(2).size(), 3u) << "three upgrade levels";
}

// Follows the references between the tables of one map at a time; an id that exists in another map
// does not count. Zero or negative ids stand for "none" in several columns and are skipped there.
TEST_F(SampleDataTest, EveryIdAMapsTablesNameExistsInThatMap) {
  // A food, formula or area that a row names but the map lacks is found here,
  // not as a customer who orders nothing or a device that cooks nothing.
  for (int map : {1, 2, 3}) {
    SCOPED_TRACE("map " + std::to_string(map));
    auto set = MapConfigManager::Instance()->GetMapConfigSet(map);
    ASSERT_TRUE(set && set->FoodConfigs && set->CookRegionConfigs && set->PlateRegionConfigs && set->FoodRegionConfigs &&
                set->UpgradeConfigs && set->CopyConfigs);
    // Devices, plates and food spots go into one set, so a reference to an area is accepted
    // whichever of the three tables holds it.
    std::set<int> areas;
    for (const auto& row : *set->CookRegionConfigs) areas.insert(row->AreaId());
    for (const auto& row : *set->PlateRegionConfigs) areas.insert(row->AreaId());
    for (const auto& row : *set->FoodRegionConfigs) areas.insert(row->AreaId());
    // These helpers use EXPECT, so one run reports the missing ids together, with the row that
    // names them. Checks whose result is dereferenced afterwards use ASSERT.
    auto food = [&](int id, const std::string& where) { EXPECT_TRUE(set->GetFoodConfigByFoodId(id)) << where << " food " << id; };
    auto formula = [&](int id, const std::string& where) {
      EXPECT_TRUE(set->GetFormulaConfigById(id)) << where << " formula " << id;
    };
    auto area = [&](int id, const std::string& where) { EXPECT_TRUE(areas.count(id)) << where << " area " << id; };

    for (const auto& row : *set->FoodConfigs) {
      const std::string where = "food " + std::to_string(row->Id());
      for (int id : row->Ingredients()) food(id, where);
      for (int id : row->MutexFoodId()) food(id, where);
      for (int id : row->BindExtraFoodIds()) food(id, where);
      if (row->MatchLevelFoodId() != 0) food(row->MatchLevelFoodId(), where);
      // A food without a formula has an id of 0 or below here.
      if (row->FormulaId() > 0) formula(row->FormulaId(), where);
    }
    ASSERT_TRUE(set->FormulaConfigs());
    for (const auto& row : *set->FormulaConfigs()) {
      const std::string where = "formula " + std::to_string(row->Id());
      food(row->OutPut(), where);
      for (int id : row->Ingredients()) food(id, where);
      // Both lists run parallel to the ingredients. They may be left empty, but a recipe of {101,
      // 103} with one priority or three would have entries that fit no ingredient.
      for (const auto* list : {&row->Priority(), &row->PriceWeights()})
        if (!list->empty()) {
          EXPECT_EQ(list->size(), row->Ingredients().size()) << where << ": one entry an ingredient";
        }
    }
    for (const auto& row : *set->CookRegionConfigs) {
      const std::string where = "device " + std::to_string(row->AreaId());
      for (int id : row->SupplyMaterialList) food(id, where);
      // The phase lists may hold ids below 1 as entries without a formula, so the test is made for
      // each entry and not for the list.
      for (const auto* ids : {&row->PhaseFormulaId1_List, &row->PhaseFormulaId2_List, &row->PhaseFormulaId3_List})
        for (int id : *ids)
          if (id >= 1) formula(id, where);
      if (row->OutputAreaId() != 0) area(row->OutputAreaId(), where);
      if (row->TriggerCooker() != 0) area(row->TriggerCooker(), where);
      for (int id : row->FoodUnlock()) food(id, where);
      for (const auto* times : {&row->PhaseTime1(), &row->PhaseTime2(), &row->PhaseTime3()})
        if (!times->empty()) {
          EXPECT_EQ(times->size(), 3u) << where << ": one time an upgrade level";
        }
    }
    for (const auto& row : *set->PlateRegionConfigs) {
      for (int id : row->SupplyMaterials()) food(id, "plate " + std::to_string(row->AreaId()));
      // The list is optional; an absent one is treated as empty and checks nothing.
      for (int id : row->DependOnFoodList().value_or(std::vector<int>{})) food(id, "plate " + std::to_string(row->AreaId()));
    }
    for (const auto& row : *set->FoodRegionConfigs) food(row->SupplyMaterial(), "spot " + std::to_string(row->AreaId()));
    // The key of the dictionary is itself the id of the area, so the row is not looked at.
    for (const auto& [id, row] : set->UnlockRegionConfigDic) area(id, "unlock record");
    for (const auto& row : *set->UpgradeConfigs) {
      const std::string where = "upgrade " + std::to_string(row->Id());
      for (int id : row->FoodIds()) food(id, where);
      for (int id : row->AreaIds()) area(id, where);
    }
    // A food without prices is allowed, but a list that is present must have all three entries.
    for (const auto& row : *set->FoodConfigs)
      if (!row->Price().empty()) {
        EXPECT_EQ(row->Price().size(), 3u) << "food " << row->Id() << ": one price a level";
      }
    ASSERT_TRUE(set->DecorationConfigs());
    for (const auto& row : *set->DecorationConfigs()) {
      const std::string where = "decoration " + std::to_string(row->DecorationId());
      // A decoration has two binding slots, and the type decides what the value refers to: {1,
      // 105} is looked up as food 105, {3, 11} as area 11. Types outside 1 to 4 are not checked.
      for (auto [type, value] : {std::pair{row->UnlockBindType1(), row->UnlockBindValue1()},
                                 std::pair{row->UnlockBindType2(), row->UnlockBindValue2()}}) {
        if (type == 1 || type == 2) food(value, where);
        if (type == 3 || type == 4) area(value, where);
      }
    }
    // Every level has its timeline, whose customers order dishes a customer can be served.
    for (const auto& level : *set->CopyConfigs) {
      const std::string where = "level " + std::to_string(level->LevelId());
      EXPECT_EQ(level->RestaurantId(), level->LevelId() / 1000) << where;
      auto timeline = set->GetTimeLineConfigByLvId(level->LevelId());
      ASSERT_TRUE(timeline) << where;
      for (const auto& customer : timeline->Infos())
        for (int id : customer.Foods()) {
          auto dish = set->GetFoodConfigByFoodId(id);
          // Fatal, because Type() is read from the dish next.
          ASSERT_TRUE(dish) << where << " orders food " << id;
          // Type is a string of letters, and one "e" or "f" anywhere in it is enough: "ae" would
          // pass, "ab" would not.
          EXPECT_NE(dish->Type().find_first_of("ef"), std::string::npos) << where << " orders food " << id;
        }
    }
  }
}

TEST_F(SampleDataTest, ConflictRulesOfTheShippedWindows) {
  auto* conflicts = ConflictDialogManager::Instance();
  auto friends = conflicts->GetFrinends("World/LevelStart");
  ASSERT_EQ(friends.size(), 7u);
  // First and last entry are checked by name, so the order of the list matters here as well as its
  // length.
  EXPECT_EQ(friends.front(), "Common/Pause");
  EXPECT_EQ(friends.back(), "World/Restaurant");
  // Six names come back although the row lists none, so the result is not taken from the row
  // alone.
  EXPECT_EQ(conflicts->GetFrinends("Common/Notice").size(), 6u) << "a row without friends";
  // The cases below use "Store/Store"; in lower case the window is unknown, and -1 stands for no
  // rank.
  EXPECT_EQ(conflicts->GetWindowOrder("store/store"), -1) << "names compare exactly";

  struct Case {
    std::string opening;
    bool conflict;
  } cases[] = {{"World/Restaurant", false},  // a friend of the open store
               {"Common/Setting", true},     // lower rank, not a friend
               {"Common/Unknown", false}};   // no rank
  // The second argument maps a window to whether it is open. The three cases differ in the window
  // being opened, against the same open store.
  for (const Case& c : cases)
    EXPECT_EQ(conflicts->CheckConflict(c.opening, {{"Store/Store", true}}), c.conflict) << c.opening;
  EXPECT_FALSE(conflicts->CheckConflict("Common/Setting", {{"Store/Store", false}})) << "closed windows do not count";
}

// The cases sit on the edges of the price steps. 999 ms is less than a full second and costs
// nothing, while 1000 ms already costs 6. One hour costs 35 and 61 minutes 36. Four hours still
// has a price, 71; one second more is past the last row and gives the largest int.
TEST_F(SampleDataTest, HourlyBonusPricesFollowTheRemainingTime) {
  const auto& rows = *GameConfigManager::Instance()->HourlyBonusPriceConfigs;
  struct Case {
    int64_t remainingMs;
    int price;
  } cases[] = {{999, 0},       {1000, 6},          {3'600'000, 35},
               {3'660'000, 36}, {14'400'000, 71}, {14'401'000, std::numeric_limits<int>::max()}};
  for (const Case& c : cases) EXPECT_EQ(HourlyBonusPriceConfig::PriceForRemaining(rows, c.remainingMs), c.price) << c.remainingMs;
  EXPECT_FALSE(rows[0]->IsInterval(0));
}

TEST_F(SampleDataTest, RewardAmountsAreShownByRewardType) {
  // Stands in for the translated texts: the minute key gives " min" and other keys give " h". The
  // lookup must be set before the first amount is formatted.
  SetTextLookup([](const std::string& key) { return key == "UI_common_time_m" ? " min" : " h"; });
  struct Case {
    int rewardId;
    // For timed rewards the amount is in seconds. 7200 is two full hours and shows as "2 h"; 5400
    // is not a whole number of hours and shows as 5400 / 60 = "90 min". Counted rewards show the
    // bare number, and an unknown id gives an empty text.
    uint32_t amount;
    std::string text;
  } cases[] = {{1, 50, "50"}, {2, 100, "100"}, {4, 5400, "90 min"}, {4, 7200, "2 h"}, {22, 1800, "30 min"},
               {24, 3, "3"}, {999, 5, ""}};
  for (const Case& c : cases) EXPECT_EQ(RewardsConfig::ParseRewardNumTextByRewardId(c.rewardId, c.amount), c.text);
  const int count = static_cast<int>(GameConfigManager::Instance()->RewardsConfigs->size());
  // This overload takes the position in the table and not the reward id, so count is one past the
  // last row and must give an empty text. Position 0 is valid.
  EXPECT_EQ(RewardsConfig::ParseRewardNumText(count, 5), "");
  EXPECT_EQ(RewardsConfig::ParseRewardNumText(0, 5), "5");

  std::set<int> types;
  for (const auto& reward : *GameConfigManager::Instance()->RewardsConfigs) types.insert(reward->Type());
  // The whole set is compared, so a reward type added to or removed from the data fails here until
  // this list is changed.
  EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 9, 3001})) << "every reward type";
  EXPECT_TRUE(RewardsConfig::IsType(4, RewardType::InfinityEnergy));
  // An id without a row is of no type, so the answer is false and not an error.
  EXPECT_FALSE(RewardsConfig::IsType(999, RewardType::Gem));
}

TEST_F(SampleDataTest, CustomersBoostsShopAndTasksAreComplete) {
  auto* game = GameConfigManager::Instance();
  const auto& customer = *game->CustomerTypeConfigs->front();
  // The mood falls with the value: 0.6 is still Normal, while 0.5 already counts as Upset.
  EXPECT_EQ(customer.MoodAt(0.9f), CustomerMood::Happy);
  EXPECT_EQ(customer.MoodAt(0.6f), CustomerMood::Normal);
  EXPECT_EQ(customer.MoodAt(0.5f), CustomerMood::Upset);
  EXPECT_EQ(customer.MoodAt(0.1f), CustomerMood::Angry);
  EXPECT_EQ(game->BoostConfigDic.size(), 9u);
  // With the largest int as its order, boost 8 comes last in an ascending sort.
  EXPECT_EQ(game->BoostConfigDic.at(8)->Order(), std::numeric_limits<int>::max());
  EXPECT_EQ(game->GetShopConfig(3)->Badge(), 1);
  EXPECT_EQ(game->GetShopConfig(4)->Badge(), 0) << "0.5 truncates to no badge";
  EXPECT_EQ(game->GetShopConfig(999), nullptr) << "an absent shop id gives nothing";
  ASSERT_TRUE(game->TaskConfigs);
  std::set<std::string> kinds;
  for (const auto& task : *game->TaskConfigs) {
    EXPECT_TRUE(task->IsKnownKind()) << task->Type();
    kinds.insert(task->Type());
  }
  // The loop has shown that each task is of a known kind, so an equal count means that no known
  // kind is without a task.
  EXPECT_EQ(kinds.size(), TaskConfig::Kinds().size());
  EXPECT_EQ(game->DailyBonusConfigs->size(), 7u);
  // The threshold depends on the level and on the last argument. For level 1011, 90 gives 40 and 0
  // gives 30, while -1 has a result of its own, 50, instead of being treated like 0. Level 1101
  // gives 65 for the same 90.
  EXPECT_EQ(AutoCandyConfig::ThresholdFor(*game->AutoCandyConfigs, 1011, 0, 90), 40);
  EXPECT_EQ(AutoCandyConfig::ThresholdFor(*game->AutoCandyConfigs, 1011, 0, 0), 30);
  EXPECT_EQ(AutoCandyConfig::ThresholdFor(*game->AutoCandyConfigs, 1011, 0, -1), 50);
  EXPECT_EQ(AutoCandyConfig::ThresholdFor(*game->AutoCandyConfigs, 1101, 0, 90), 65);
  EXPECT_FALSE(AchievementConfigTable::Instance()->ConfiguredIds().empty());
}

TEST_F(SampleDataTest, SaveRecordsTakeTheirConfigurationValues) {
  using namespace CorvaneKit::Storage;
  // The records must be registered before GetStorage is called below.
  StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  auto values = GameConfigManager::Instance()->FirstStartValues(1234);
  EXPECT_EQ(values.gemInitialAmount, 50);
  EXPECT_EQ(values.coinInitialAmount, 200);
  EXPECT_EQ(values.maxUserEnergy, 5);
  ASSERT_EQ(values.boostInitAmounts.size(), 9u);
  // The entries are pairs, and their position is not the first member: index 5 holds 6 together
  // with 3.
  EXPECT_EQ(values.boostInitAmounts[5], std::make_pair(6, 3));

  auto& cook = StorageManager::Instance()->GetStorage<StorageCook>();
  // The record was created a few lines above, so its seven progress entries come from this call
  // with the configured ids.
  cook.SyncAchievements(AchievementConfigTable::Instance()->ConfiguredIds());
  EXPECT_EQ(cook.AchievementProgress.Count(), 7);
}

TEST_F(SampleDataTest, LaterRunsReloadOnlyTheMapSets) {
  // Taken before the second load, so the checks below can compare pointers. Equal pointers mean
  // the same objects, where equal contents could also come from a fresh parse.
  auto set = MapConfigManager::Instance()->GetMapConfigSet(1);
  auto shop = GameConfigManager::Instance()->ShopConfigs;
  ConfigLoader::Load(1);
  EXPECT_EQ(MapConfigManager::Instance()->GetMapConfigSet(1), set) << "no set is made again";
  EXPECT_EQ(GameConfigManager::Instance()->ShopConfigs->front(), shop->front()) << "the game file is not read again";
  // Rounds are numbered across maps, so a numbering that ran on from the first load would show
  // here as a number above 1.
  EXPECT_EQ(set->GetCopyConfig(1011)->Idx(), 1);
  EXPECT_EQ(MapConfigManager::Instance()->MapConfigSets().size(), 3u) << "the maps of both worlds";
  EXPECT_GT(ConfigLoader::LoadedTableCount(), 40u);
}

}  // namespace
}  // namespace configtest
