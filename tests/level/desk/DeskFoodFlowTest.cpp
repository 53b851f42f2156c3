// Food moving through the desk between real spots, devices and plates: a raw
// food tapped at its spot starts a grill, the grill's food goes onto a plate,
// a fryer's output fills a limited spot, and a drink machine refills its spot
// by itself only while the spot is empty.
#include <gtest/gtest.h>

#include <string>

#include "../plate/DeskPartFixture.h"
#include "DeskTestSupport.h"
#include "level/desk/FoodComponent.h"
#include "level/desk/PlateComponent.h"

namespace desktest {
namespace {

using plate_test::kBun;
using plate_test::kBunDish;

// Extra formulas for the devices: raw patty (40) to bun (1); no input to drink (30).
constexpr const char* kDeviceFormulas =
    R"({"Id": 91, "OutPut": 1, "Ingredients": [40], "Priority": [1]}, {"Id": 92, "OutPut": 30},)";

class DeskFoodFlowTest : public DeskTest {
 protected:
  // The burger map with these cook rows; the spots and plates of the map stand
  // at fixed places (raw patty 100, fries 200, drink 300, plate 400).
  void Build(const std::string& cookRows) {
    std::string map = plate_test::kMapJson;
    map.replace(map.find(R"("formula": [)"), 12, std::string(R"("formula": [)") + kDeviceFormulas);
    map.insert(map.rfind('}'), R"(, "cookareaconfigs": [)" + cookRows + "]");
    Spot("RawPatty", deskGo, 100);
    Spot("Fries", deskGo, 200);
    Spot("Drink", engine::GameObject::Create("Bar", deskGo), 300);
    engine::GameObject* plate = plate_test::MakePlateNode("Plate1", deskGo);
    plate->transform()->SetPosition({400, 100, 0});
    AddArea("Plate1", 400, 100);
    MakeLevelFromText(map);
    level->LevelId = plate_test::kLevelId;
    level->CopyConfig = level->MapConfigSet.GetCopyConfig(plate_test::kLevelId);
    level->AreaLevels = {{plate_test::kPlateArea, 0}};
    StartDesk();
  }
  void Spot(const std::string& name, engine::GameObject* parent, float x) {
    engine::GameObject* spot = plate_test::MakeSpotNode(name, parent);
    spot->transform()->SetPosition({x, 100, 0});
    AddArea(name, x, 100);
  }
  FoodComponent* SpotOf(int areaId) const { return static_cast<FoodComponent*>(desk->GetAreaById(areaId)); }
  PlateComponent* PlateOf(int areaId) const { return static_cast<PlateComponent*>(desk->GetAreaById(areaId)); }
};

TEST_F(DeskFoodFlowTest, ARawFoodTappedAtItsSpotCooksAndATapPutsItOnAPlate) {
  AddPart("Grill", 600, 100);
  Build(R"({"Id": 1, "AreaId": 301, "SupplyMaterial": 40, "AutoStart": 1, "HungNode": "Grill",
            "PhaseFormulaId1": 91, "PhaseTime1": [2, 2, 2]})");
  CookComponent* grill = Cook(0);
  ASSERT_EQ(grill->CookType, CookComponentTypeEnum::E_ProcessRawMachine_PlateArea);
  PlateComponent* plate = PlateOf(plate_test::kPlateArea);
  ASSERT_NE(plate, nullptr);

  Tap(100, 100);  // the raw patty spot
  EXPECT_EQ(grill->PhaseIndex, 0);
  Step(22, 0.1);
  EXPECT_EQ(grill->PhaseIndex, 1);  // done; it waits for a tap
  EXPECT_TRUE(grill->Precheck_OnBtnClick());
  Tap(600, 100);
  EXPECT_TRUE(grill->IsIdle());
  EXPECT_EQ(plate->CurrentFoodId, kBunDish);
  EXPECT_FALSE(grill->Precheck_OnBtnClick());
}

TEST_F(DeskFoodFlowTest, AFryersTapFillsItsLimitedSpotAndIsRefusedWhileTheSpotIsFull) {
  AddPart("Fryer", 600, 100);
  Build(R"({"Id": 1, "AreaId": 302, "SupplyMaterial": 40, "AutoStart": 1, "AutoGatherCount": 1, "HungNode": "Fryer",
            "PhaseFormulaId1": 90, "PhaseTime1": [2, 2, 2]})");
  CookComponent* fryer = Cook(0);
  ASSERT_EQ(fryer->CookType, CookComponentTypeEnum::E_ProcessRawMachine_FoodArea);
  FoodComponent* fries = SpotOf(102);
  ASSERT_NE(fries, nullptr);
  ASSERT_FALSE(fries->IsStocked());

  ASSERT_TRUE(desk->AddAndShowRawFood(40));
  Step(22, 0.1);
  ASSERT_TRUE(fryer->Precheck_OnBtnClick());
  EXPECT_TRUE(fryer->OnBtnClick(false));
  EXPECT_TRUE(fryer->IsIdle());
  Step(20, 0.1);  // the fries fly in
  EXPECT_TRUE(fries->IsStocked());

  desk->AddAndShowRawFood(40);
  Step(22, 0.1);
  EXPECT_FALSE(fryer->Precheck_OnBtnClick());  // the spot is full
  EXPECT_FALSE(fryer->OnBtnClick(false));
  EXPECT_EQ(fryer->PhaseIndex, 1);
}

TEST_F(DeskFoodFlowTest, AnAutoStartingDrinkMachineRunsOnlyWhileItsSpotIsEmpty) {
  AddPart("Tap", 600, 100);
  Build(R"({"Id": 1, "AreaId": 303, "SupplyMaterial": 30, "AutoStart": 1, "AutoGatherCount": 1, "HungNode": "Tap",
            "PhaseFormulaId1": 92, "PhaseTime1": [1, 1, 1]})");
  CookComponent* machine = Cook(0);
  ASSERT_EQ(machine->CookType, CookComponentTypeEnum::E_NoInputMachine_FoodArea);
  FoodComponent* drink = SpotOf(103);
  ASSERT_NE(drink, nullptr);

  Step(1, 0.1);
  EXPECT_EQ(machine->PhaseIndex, 0);  // started by itself
  Step(30, 0.1);
  EXPECT_TRUE(drink->IsStocked());
  EXPECT_TRUE(machine->IsIdle());
  Step(30, 0.1);
  EXPECT_TRUE(machine->IsIdle());  // a full spot: no new run
  EXPECT_FALSE(machine->Precheck_OnBtnClick());
}

}  // namespace
}  // namespace desktest
