#pragma once
// A level with one customer type row and no desk, a recorder of the level
// bus, and customers made straight at their seat with a bubble of bare slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameTables.h"
#include "config/MapTables.h"
#include "economy/LevelEnums.h"
#include "engine/GameObject.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "support/engine/WorldTest.h"

namespace Corvane::testing_customers {

// The level events customers raise, in order.
class BusLog {
 public:
  void Listen() {
    auto* bus = GameEventDispatcher::Instance();
    bus->AddListener(GameEventConst::C_ProvideFood, this, &BusLog::OnProvideFood);
    bus->AddListener(RobotEventConst::C_ProvideFood, this, &BusLog::OnRobotProvideFood);
    bus->AddListener(GameEventConst::C_OrderFinish, this, &BusLog::OnOrderFinish);
    bus->AddListener(GameEventConst::C_OrderHalfDone, this, &BusLog::OnOrderHalfDone);
    bus->AddListener(GameEventConst::C_GameEnd, this, &BusLog::OnGameEnd);
    bus->AddListener(GameEventConst::C_UseBoost, this, &BusLog::OnUseBoost);
    bus->AddListener(RobotEventConst::C_CustomerOrder, this, &BusLog::OnCustomerOrder);
    bus->AddListener(RobotEventConst::C_CustomerLeave, this, &BusLog::OnCustomerLeave);
  }
  void OnProvideFood(int food, Customer*) { events.push_back("ProvideFood " + std::to_string(food)); }
  void OnRobotProvideFood(int food, Customer*) { events.push_back("Robot_ProvideFood " + std::to_string(food)); }
  void OnOrderFinish(Customer*) { events.push_back("OrderFinish"); }
  void OnOrderHalfDone(Customer*) { events.push_back("OrderHalfDone"); }
  void OnGameEnd() { events.push_back("GameEnd"); }
  void OnUseBoost(BoostTypeEnum type) { events.push_back("UseBoost " + std::to_string(static_cast<int>(type))); }
  // Built in place: GCC 12 at -O2 takes the move of a 19-character string for
  // a read past its 16-byte local buffer (a false -Wstringop-overread).
  void OnCustomerOrder(Customer*) { events.emplace_back("Robot_CustomerOrder"); }
  void OnCustomerLeave(Customer*) { events.emplace_back("Robot_CustomerLeave"); }

  std::vector<std::string> Take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

class CustomerLevelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    level = std::make_unique<LevelCollection>(1001, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              EActivityType{}, false);
    level->CopyConfig = std::make_shared<Config::CopyConfig>();
    level->CopyConfig->ShuffleTimeline = 1;  // keep the timeline's order
    level->CopyConfig->PatientTime = std::vector<int>{100};
    level->TimelineConfig = std::make_shared<Config::TimelineConfig>();
    type = std::make_shared<Config::CustomerTypeConfig>();
    type->CutomerId = 1;
    type->PatientSteps = std::vector<float>{0.2f, 0.5f, 0.8f};
    type->DecPatienceSpeed = std::vector<float>{3, 5, 7};
    type->ServingPatience = 10;
    type->CustomerWalkSpeed = 100;
    level->CustomerTypeConfigs = {type};
    bus.Listen();
  }

  static Config::TimelineCustomerInfo Entry(float time, std::vector<int> foods, int linked1 = -1, int linked2 = -1) {
    Config::TimelineCustomerInfo entry;
    entry.Time = time;
    entry.Foods = std::move(foods);
    entry.RelatedFoodIndex1 = linked1;
    entry.RelatedFoodIndex2 = linked2;
    return entry;
  }

  // A bubble of bare slots, one per food, all shown, none assigned.
  OrderFrameController* Bubble(Customer& customer) {
    auto* bubble = engine::GameObject::Create("OrderFrame")->AddComponent<OrderFrameController>();
    bubble->SetOrderFoods(customer.TimelineInfo.Foods());
    bubble->Customer = &customer;
    customer.OrderController = bubble;
    return bubble;
  }

  // Seats `customer` waiting with its order shown, at `ratio` of full patience.
  void Seat(Customer& customer, float ratio) {
    if (!customer.OrderController) Bubble(customer);
    customer.State = CustomerStateEnum::E_WaitFinishing;
    customer.PatientTime = customer.MaxPatientTime * ratio;
    customer.RefreshPatience();
  }

  std::unique_ptr<Customer> Waiting(std::vector<int> foods, float ratio = 1.0f, int index = 0) {
    auto customer = std::make_unique<Customer>(index, level.get(), Entry(0, std::move(foods)));
    Seat(*customer, ratio);
    return customer;
  }

  std::unique_ptr<LevelCollection> level;
  std::shared_ptr<Config::CustomerTypeConfig> type;
  BusLog bus;
};

}  // namespace Corvane::testing_customers
