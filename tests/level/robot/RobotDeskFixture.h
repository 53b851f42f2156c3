#pragma once
// A small burger kitchen for the robot's tests: a raw-patty spot, a grill
// that cooks the patty (and burns it), a bun spot, a lettuce spot and two
// plates that start a bun dish; the burger is bun + patty, the lettuce burger
// adds lettuce. The desk is built from nodes with touch areas (no camera:
// screen and world points coincide) and ticked from the engine's frame step;
// the customers are made here, sit "on the floor" of a small manager that
// matches served food to them, and raise the robot's events as the real
// customers do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../plate/DeskPartFixture.h"
#include "config/MapTables.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/BoxCollider2D.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Customer.h"
#include "level/desk/CookComponent.h"
#include "level/desk/DeskController.h"
#include "level/desk/FoodComponent.h"
#include "level/desk/PlateComponent.h"
#include "level/robot/RobotController.h"
#include "support/engine/WorldTest.h"
#include "support/game/QuietCustomers.h"

namespace robottest {

using namespace Corvane;

enum Food : int {
  kBun = 1,
  kPatty = 2,
  kBurnt = 3,
  kRawPatty = 4,
  kBurger = 5,
  kLettuce = 6,
  kLettuceBurger = 7,
  kBunDish = 9,
};
enum Area : int { kGrill = 11, kPlate1 = 21, kPlate2 = 22, kBunSpot = 31, kLettuceSpot = 32, kRawSpot = 34 };

// Dish formulas come before their parts, so a food's preparation is the one that cooks.
inline const char* kKitchenJson = R"({
 "level": [{"LevelId": 1001, "LevelFailType": 0, "TimeOut": 90}],
 "food": [
  {"Id": 1, "Type": "c", "FoodHungPoint": "bun"},
  {"Id": 2, "Type": "c", "FoodHungPoint": "patty", "FormulaId": 1},
  {"Id": 3, "Type": "d", "FormulaId": 2},
  {"Id": 4, "Type": "b"},
  {"Id": 5, "Type": "cef", "Servable": 1, "Ingredients": [1, 2], "FormulaId": 3},
  {"Id": 6, "Type": "c", "FoodHungPoint": "lettuce"},
  {"Id": 7, "Type": "ef", "Servable": 1, "Ingredients": [1, 2, 6], "FormulaId": 5},
  {"Id": 9, "Type": "c", "Ingredients": [1]}
 ],
 "formula": [
  {"Id": 3, "OutPut": 5, "Ingredients": [1, 2], "Priority": [2, 1]},
  {"Id": 1, "OutPut": 2, "Ingredients": [4], "Priority": [0]},
  {"Id": 2, "OutPut": 3, "Ingredients": [2], "Priority": [0]},
  {"Id": 5, "OutPut": 7, "Ingredients": [1, 2, 6], "Priority": [2, 1, 0]}
 ],
 "cookareaconfigs": [
  {"Id": 1, "AreaId": 11, "SupplyMaterial": 4, "AutoStart": 1, "AutoGatherCount": 1, "HungNode": "Grill",
   "PhaseFormulaId1": 1, "PhaseTime1": [2, 2, 2], "PhaseFormulaId2": 2, "PhaseTime2": [3, 3, 3]}
 ],
 "trayareaconfigs": [
  {"Id": 1, "AreaId": 21, "SupplyMaterials": [9, 1], "HungNode": "Plate1"},
  {"Id": 2, "AreaId": 22, "SupplyMaterials": [9, 1], "HungNode": "Plate2"}
 ],
 "dishareaconfigs": [
  {"Id": 1, "AreaId": 31, "SupplyMaterial": 1, "Limit": -1, "HungNode": "Bun"},
  {"Id": 2, "AreaId": 32, "SupplyMaterial": 6, "Limit": -1, "HungNode": "Lettuce"},
  {"Id": 3, "AreaId": 34, "SupplyMaterial": 4, "Limit": -1, "HungNode": "RawPatty"}
 ],
 "decorationbindconfigs": [],
 "timeline": []
})";

// Customers on the floor, each with one order; a served food goes to the
// least patient customer whose order still lacks it, and on landing the
// customer raises "Robot_ProvideFood" as a real one does.
class KitchenCustomers : public testsupport::QuietCustomers {
 public:
  LevelCollection* level = nullptr;  // the customers' level
  std::vector<Customer*> GetCustomersOnFloor() const override {
    std::vector<Customer*> floor;
    for (const auto& seated : seated_) floor.push_back(seated.customer.get());
    return floor;
  }
  FoodOrderMatch GetMatchOrderByFoodId(int foodId) override {
    Seated* best = nullptr;
    for (auto& seated : seated_)
      if (std::find(seated.open.begin(), seated.open.end(), foodId) != seated.open.end() &&
          (!best || seated.customer->CurrentProcess < best->customer->CurrentProcess))
        best = &seated;
    if (!best) return {};
    return {best->customer.get(), 0, slotNode};
  }
  void ReserveOrderSlot(const FoodOrderMatch&) override {}
  void ProvideFoodToMatch(const FoodOrderMatch& match, int foodId) override {
    Seated* seated = Find(match.customer);
    if (!seated) return;
    auto slot = std::find(seated->open.begin(), seated->open.end(), foodId);
    if (slot != seated->open.end()) *slot = 0;
    served.push_back(foodId);
    GameEventDispatcher::Instance()->Dispatch(RobotEventConst::C_ProvideFood, foodId, match.customer);
  }

  // A customer sits down with its order shown.
  Customer* Seat(int index, std::vector<int> foods, float patience = 1) {
    Config::TimelineCustomerInfo entry;
    entry.Foods = foods;
    seated_.push_back({std::make_unique<Customer>(index, nullptr, entry), foods});
    Customer* customer = seated_.back().customer.get();
    customer->LevelCollection = level;  // the robot keeps its own level's orders only
    customer->CurrentProcess = patience;
    GameEventDispatcher::Instance()->Dispatch(RobotEventConst::C_CustomerOrder, customer);
    return customer;
  }
  // The customer walks out.
  void Leave(Customer* customer) {
    GameEventDispatcher::Instance()->Dispatch(RobotEventConst::C_CustomerLeave, customer);
    seated_.erase(std::remove_if(seated_.begin(), seated_.end(),
                                 [customer](const Seated& s) { return s.customer.get() == customer; }),
                  seated_.end());
  }

  // A restart: the floor empties without leave events.
  void ClearFloor() { seated_.clear(); }

  engine::Transform* slotNode = nullptr;
  std::vector<int> served;

 private:
  struct Seated {
    std::unique_ptr<Customer> customer;
    std::vector<int> open;
  };
  Seated* Find(const Customer* customer) {
    for (auto& seated : seated_)
      if (seated.customer.get() == customer) return &seated;
    return nullptr;
  }
  std::vector<Seated> seated_;
};

// What the level driver does each frame: the desk, then the robot.
class KitchenDriver : public engine::Behaviour {
 public:
  DeskController* desk = nullptr;
  RobotController* robot = nullptr;
  void Update() override {
    const float dt = engine::Time::DeltaTime();
    if (desk) desk->Tick(dt);
    if (robot) robot->Tick(dt);
  }
};

class RobotKitchenTest : public testsupport::WorldTest {
 protected:
  static constexpr double kFrame = 0.05;

  void SetUp() override {
    WorldTest::SetUp();
    root = engine::Application::PersistentDataPath() / "robot_kitchen";
    auto file = root / "Configs" / "RobotTest" / "map.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << kKitchenJson;
    engine::Resources::SetBuiltInRoot(root / "none");
    engine::Resources::SetDownloadedRoot(root);

    scene = engine::GameObject::Create("Scene");
    deskGo = engine::GameObject::Create("Desk", scene);
    areas = engine::GameObject::Create("ResponseArea", deskGo);
    for (const char* name : {"Dustbin", "FlyFoodRoot", "FlyCoinRoot", "NPC"}) engine::GameObject::Create(name, deskGo);
    Part(plate_test::MakeSpotNode("RawPatty", deskGo), 100, 100);
    Part(plate_test::MakeSpotNode("Bun", deskGo), 200, 100);
    Part(plate_test::MakeSpotNode("Lettuce", deskGo), 300, 100);
    Part(plate_test::MakePlateNode("Plate1", deskGo), 100, 300);
    Part(plate_test::MakePlateNode("Plate2", deskGo), 200, 300);
    engine::GameObject* grill = engine::GameObject::Create("Grill", deskGo);
    engine::GameObject::Create("Level0", engine::GameObject::Create("Normal", grill));
    Part(grill, 400, 300);

    level = std::make_unique<LevelCollection>(1001, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              Corvane::EActivityType{}, false);
    level->MapConfigSet = MapConfigSet();
    level->MapConfigSet.InitConfigs(1, "Configs/RobotTest/map");
    level->CopyConfig = level->MapConfigSet.GetCopyConfig(1001);
    level->AreaLevels = {{kPlate1, 0}, {kPlate2, 0}, {kGrill, 0}};
    level->CustomerMgr = &customers;
    customers.level = level.get();
    customers.slotNode = engine::GameObject::Create("Slot", scene)->transform();
    customers.slotNode->SetPosition({500, 800, 0});

    desk = deskGo->AddComponent<DeskController>();
    level->DeskCtr = desk;
    desk->Init(level.get());
    robot = std::make_unique<RobotController>();
    robot->Init(level.get());
    driver = scene->AddComponent<KitchenDriver>();
    driver->desk = desk;
    driver->robot = robot.get();
    Step();
  }

  void TearDown() override {
    driver->robot = nullptr;
    robot.reset();
    level.reset();
    WorldTest::TearDown();
  }

  // A node at (x, y) with a touch area of its name.
  void Part(engine::GameObject* node, float x, float y) {
    node->transform()->SetPosition({x, y, 0});
    engine::GameObject* area = engine::GameObject::Create(node->Name(), areas);
    area->transform()->SetPosition({x, y, 0});
    area->AddComponent<engine::BoxCollider2D>()->size = {60, 60};
  }

  void Seconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

  static GameEventDispatcher* Bus() { return GameEventDispatcher::Instance(); }
  BaseComponent* AreaPart(int areaId) const { return desk->GetAreaById(areaId); }
  PlateComponent* Plate(int areaId) const { return static_cast<PlateComponent*>(AreaPart(areaId)); }
  CookComponent* Grill() const { return static_cast<CookComponent*>(AreaPart(kGrill)); }
  // The parts the queued taps go to, oldest first.
  std::vector<int> QueuedAreas() const {
    std::vector<int> queued;
    for (const auto& action : robot->actions) queued.push_back(action->component ? action->component->BaseAreaId : 0);
    return queued;
  }

  std::filesystem::path root;
  engine::GameObject* scene = nullptr;
  engine::GameObject* deskGo = nullptr;
  engine::GameObject* areas = nullptr;
  DeskController* desk = nullptr;
  KitchenDriver* driver = nullptr;
  std::unique_ptr<LevelCollection> level;
  std::unique_ptr<RobotController> robot;
  KitchenCustomers customers;
};

}  // namespace robottest
