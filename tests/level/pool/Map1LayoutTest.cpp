// Map 1's desk layout holds every node its configuration rows and the desk
// name: device, spot and plate nodes with their views, tap areas, seats,
// entrances, decorations, the food hang points of the plates and the roots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "support/engine/WorldTest.h"

namespace map1_layout_test {

namespace {

using engine::GameObject;

// Both the layout and the tables are loaded again for each test, as gtest builds a new fixture
// object per test. The tests then look up paths taken from the rows in the node tree under desk.
class Map1Layout : public testsupport::WorldTest {
 protected:
  // The resource root has to be set before the layout is instantiated from it. The fatal asserts
  // also guard the test bodies: gtest skips a body when SetUp fails fatally, so the tests use desk
  // and these four tables without checking them again.
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    desk = engine::Resources::InstantiateLayout("UI/Map1/map1");
    ASSERT_NE(desk, nullptr);
    set.InitMinimumDemandConfigs(1);
    ASSERT_TRUE(set.CookRegionConfigs && set.FoodRegionConfigs && set.PlateRegionConfigs && set.FoodConfigs);
  }
  // The tap area a part binds: its node name (without "Ultra") + "Level" + n, else the name.
  bool HasTapArea(const std::string& nodePath) const {
    // Without a slash, find_last_of gives npos and adding 1 wraps to 0, so the whole path is the
    // name. For example, "Desk/GrillUltra" becomes "Grill", which matches "ResponseArea/Grill" or
    // "ResponseArea/GrillLevel0".
    std::string name = nodePath.substr(nodePath.find_last_of('/') + 1);
    for (auto at = name.find("Ultra"); at != std::string::npos; at = name.find("Ultra")) name.erase(at, 5);
    return desk->Find("ResponseArea/" + name) || desk->Find("ResponseArea/" + name + "Level0");
  }
  GameObject* desk = nullptr;
  Corvane::MapConfigSet set;
};

// The three tables feed one list of paths, and the tap areas are checked at the end. A missing
// node ends the test at its ASSERT, before that last loop, while missing views are all reported in
// one run.
TEST_F(Map1Layout, EveryRegionRowFindsItsNodeItsViewsAndItsTapArea) {
  std::vector<std::string> paths;
  for (const auto& row : *set.CookRegionConfigs) {
    const std::string path = row->HungNode.Get();
    paths.push_back(path);
    GameObject* device = desk->Find(path);
    ASSERT_NE(device, nullptr) << path;
    // Levels 0 to 2 each need seven parts under Normal and one Ultra node, so a device takes 24
    // lookups here.
    for (int lv = 0; lv <= 2; ++lv) {
      const std::string level = "Normal/Level" + std::to_string(lv);
      for (const char* part : {"Idle", "Work/Phase0/food", "Overcooked", "CookProgress/GreenBar/bar",
                               "CookProgress/YellowBar/bar", "CookProgress/RedBar/bar", "AnchorNode"})
        EXPECT_NE(device->Find(level + "/" + part), nullptr) << path << "/" << level << "/" << part;
      EXPECT_NE(device->Find("Ultra/Level" + std::to_string(lv)), nullptr) << path;
    }
    // The suffix joins the path itself, so the mask is a sibling of the device and not its child:
    // "A/B" needs "A/BMask".
    EXPECT_NE(desk->Find(path + "Mask"), nullptr) << path;
    // An animation node is optional, and its path starts at the desk, not at the device.
    if (!row->AnimNode.Get().empty()) {
      EXPECT_NE(desk->Find(row->AnimNode.Get()), nullptr) << row->AnimNode.Get();
    }
  }
  for (const auto& row : *set.FoodRegionConfigs) {
    paths.push_back(row->HungNode.Get());
    GameObject* spot = desk->Find(row->HungNode.Get());
    ASSERT_NE(spot, nullptr) << row->HungNode.Get();
    for (int lv = 0; lv <= 2; ++lv) EXPECT_NE(spot->Find("Level" + std::to_string(lv) + "/food"), nullptr);
  }
  for (const auto& row : *set.PlateRegionConfigs) {
    paths.push_back(row->HungNode.Get());
    GameObject* plate = desk->Find(row->HungNode.Get());
    ASSERT_NE(plate, nullptr) << row->HungNode.Get();
    for (int lv = 0; lv <= 2; ++lv) {
      const std::string level = "Level" + std::to_string(lv);
      EXPECT_NE(plate->Find(level + "/AnchorNode"), nullptr);
      // Every food that hangs on a dish has its node on the plate.
      for (const auto& food : *set.FoodConfigs)
        if (!food->FoodHungPoint.Get().empty()) {
          EXPECT_NE(plate->Find(level + "/Scale/" + food->FoodHungPoint.Get()), nullptr)
              << row->HungNode.Get() << " " << food->FoodHungPoint.Get();
        }
    }
  }
  for (const std::string& path : paths) EXPECT_TRUE(HasTapArea(path)) << path;
}

TEST_F(Map1Layout, TheDeskHasItsSeatsEntrancesRootsAndDecorations) {
  for (const char* path : {"NPC", "NPC/Seat1", "NPC/Seat2", "NPC/Seat3", "NPC/Seat4", "NPC/SeatMiddle",
                           "NPC/Entrance1", "NPC/Entrance2", "Dustbin", "EffectLandingPosition", "FlyFoodRoot",
                           "FlyCoinRoot", "ResponseArea"})
    EXPECT_NE(desk->Find(path), nullptr) << path;
  // A seat holds nothing: the order bubble becomes its first child.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(desk->Find("NPC/Seat" + std::to_string(i))->ChildCount(), 0);
  // SetUp does not check this table, so it is asserted here before the loop dereferences it.
  const auto& decorations = set.DecorationConfigs();
  ASSERT_TRUE(decorations);
  for (const auto& row : *decorations) {
    // HungNode may list several nodes separated by commas, and only the first is checked: "A,B"
    // gives "A". With no comma, find returns npos and substr keeps the whole text.
    const std::string first = row->HungNode.Get().substr(0, row->HungNode.Get().find(','));
    EXPECT_NE(desk->Find(first), nullptr) << first;
  }
}

TEST_F(Map1Layout, EveryOrderPictureOfTheMapExistsWithItsServedMark) {
  for (const auto& food : *set.FoodConfigs) {
    // A food without an order picture is valid and is skipped.
    if (food->OrderPrefab.Get().empty()) continue;
    GameObject* picture = engine::Resources::InstantiateLayout("UI/Map1/" + food->OrderPrefab.Get());
    ASSERT_NE(picture, nullptr) << food->OrderPrefab.Get();
    EXPECT_NE(picture->Find("Checked"), nullptr);
  }
  // The bubble comes from the common folder, so one check outside the food loop is enough.
  GameObject* bubble = engine::Resources::InstantiateLayout("UI/Common/OrderFrame");
  ASSERT_NE(bubble, nullptr);
  for (const char* path : {"FoodFrame", "ProgressBar/light", "ProgressBar/GreenBar", "ProgressBar/YellowBar",
                           "ProgressBar/RedBar", "praise", "smile", "FoodLinkNode"})
    EXPECT_NE(bubble->Find(path), nullptr) << path;
}

}  // namespace

}  // namespace map1_layout_test
