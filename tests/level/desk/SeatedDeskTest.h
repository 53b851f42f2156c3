#pragma once
// A desk with four seats, a bubble template and the real customer manager;
// Seat() puts a waiting customer at a seat with a given patience and order.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DeskTestSupport.h"
#include "config/MapConfig.h"
#include "level/customers/Customer.h"
#include "level/customers/CustomerManager.h"
#include "level/customers/OrderFrameController.h"

namespace desktest {

class SeatedDeskTest : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    auto bubble = root / "UI" / "Common" / "OrderFrame.json";
    std::filesystem::create_directories(bubble.parent_path());
    std::ofstream(bubble) << R"({"name": "OrderFrame", "children": [{"name": "FoodFrame"}]})";
    auto* npc = deskGo->transform()->Find("NPC")->gameObject();
    for (int i = 1; i <= 4; ++i) engine::GameObject::Create("Seat" + std::to_string(i), npc);
  }
  // Hands the level to the real customer manager, then binds the desk.
  void StartSeatedDesk() {
    level->CustomerMgr = &manager;
    manager.LevelCollection = level.get();
    StartDesk();
  }
  // A customer waiting at seat `seat` (1-based) with this patience ratio and order.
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

}  // namespace desktest
