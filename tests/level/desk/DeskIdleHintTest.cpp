// The idle hint's search over plates: an order food is looked for only in
// the devices, so a customer whose order food no device holds gives no hint;
// a plate that already holds a wanted dish is pointed at even though a tap
// there would not serve it, and names no part to tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../plate/DeskPartFixture.h"
#include "DeskTestSupport.h"
#include "config/MapConfig.h"
#include "level/customers/Customer.h"
#include "level/customers/CustomerManager.h"
#include "level/customers/OrderFrameController.h"
#include "level/desk/PlateComponent.h"

namespace desktest {
namespace {

class DeskIdleHintTest : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    auto bubble = root / "UI" / "Common" / "OrderFrame.json";
    std::filesystem::create_directories(bubble.parent_path());
    std::ofstream(bubble) << R"({"name": "OrderFrame", "children": [{"name": "FoodFrame"}]})";
    auto* npc = deskGo->transform()->Find("NPC")->gameObject();
    for (int i = 1; i <= 4; ++i) engine::GameObject::Create("Seat" + std::to_string(i), npc);
    plate_test::MakePlateNode("Plate1", deskGo)->transform()->SetPosition({400, 100, 0});
    AddArea("Plate1", 400, 100);
    MakeLevelFromText(plate_test::kMapJson);
    level->LevelId = plate_test::kLevelId;
    level->CopyConfig = level->MapConfigSet.GetCopyConfig(plate_test::kLevelId);
    level->AreaLevels = {{plate_test::kPlateArea, 0}};
    level->CustomerMgr = &manager;
    manager.LevelCollection = level.get();
    StartDesk();
  }
  Customer* Seat(int seat, float patience, std::vector<int> foods) {
    desk->SetFixedCustomerPositionIndex(seat);
    engine::Transform* node = desk->GetEmptySeat();
    desk->ReSetFixedCustomerPositionIndex();
    auto* bubble = node->GetChild(0)->gameObject()->GetComponent<OrderFrameController>();
    bubble->SetOrderFoods(foods);
    for (size_t i = 0; i < foods.size(); ++i) bubble->FoodsMap[i].Item1 = level->MapConfigSet.GetFoodConfigByFoodId(foods[i]);
    bubble->gameObject()->SetActive(true);
    Config::TimelineCustomerInfo entry;
    entry.Foods = foods;
    auto customer = std::make_unique<Customer>(seat, level.get(), entry);
    customer->State = CustomerStateEnum::E_WaitFinishing;
    customer->MaxPatientTime = 100;
    customer->PatientTime = 100 * patience;
    customer->CurrentProcess = patience;
    customer->OrderController = bubble;
    bubble->Customer = customer.get();
    manager.CustomerBornList.push_back(std::move(customer));
    return manager.CustomerBornList.back().get();
  }
  CustomerManager manager;
};

TEST_F(DeskIdleHintTest, APlateHoldingTheWantedDishIsPointedAtAfterTheLessPatientOrderGaveNoHint) {
  Seat(1, 0.3f, {plate_test::kBunPatty});  // an order food no device makes
  Customer* later = Seat(2, 0.8f, {plate_test::kBunDish});
  auto* plate = static_cast<PlateComponent*>(desk->GetAreaById(plate_test::kPlateArea));
  ASSERT_NE(plate, nullptr);
  BaseComponent* part = nullptr;
  Customer* hinted = nullptr;
  EXPECT_EQ(desk->GetCanProduceFoodToCustomer(&part, &hinted), nullptr);  // the plate is empty
  EXPECT_EQ(hinted, nullptr);

  ASSERT_TRUE(desk->AddChildFoodToPlate(plate_test::kBun, {}));
  ASSERT_EQ(plate->CurrentFoodId, plate_test::kBunDish);
  EXPECT_FALSE(plate->Precheck_OnBtnClick());  // the bun dish is no order food: a tap would not serve it
  EXPECT_EQ(desk->GetCanProduceFoodToCustomer(&part, &hinted), plate->transform());
  EXPECT_EQ(hinted, later);
  EXPECT_EQ(part, nullptr);
}

}  // namespace
}  // namespace desktest
