#pragma once
// Shared fixture of the desk tests: a level on a small map file the test
// writes, a desk built from nodes (touch areas with box colliders, device,
// plate and spot nodes), a driver behaviour that ticks the desk from the
// engine's frame step as the level driver does, and recording stand-ins for
// the customers and the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/MapTables.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider2D.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Customer.h"
#include "level/desk/CookComponent.h"
#include "level/desk/DeskController.h"
#include "support/engine/WorldTest.h"
#include "support/game/QuietCustomers.h"

namespace desktest {

using namespace Corvane;

// What the level driver does for the desk each frame.
class DeskDriver : public engine::Behaviour {
 public:
  DeskController* desk = nullptr;
  void Update() override {
    if (desk) desk->Tick(engine::Time::DeltaTime());
  }
};

// Customers: one waiting order per entry of `wanted`; records what lands.
class RecordingCustomers : public testsupport::QuietCustomers {
 public:

  FoodOrderMatch GetMatchOrderByFoodId(int foodId) override {
    for (size_t i = 0; i < wanted.size(); ++i)
      if (wanted[i] == foodId && !reserved[i])
        return {customer, static_cast<int>(i), slotNode};
    return {};
  }
  void ReserveOrderSlot(const FoodOrderMatch& match) override { reserved[static_cast<size_t>(match.slot)] = true; }
  void ProvideFoodToMatch(const FoodOrderMatch& match, int foodId) override {
    landed.push_back({match.slot, foodId});
  }
  void Want(std::vector<int> foods) {
    wanted = std::move(foods);
    reserved.assign(wanted.size(), false);
  }

  std::vector<int> wanted;
  std::vector<bool> reserved;
  std::vector<std::pair<int, int>> landed;  // slot, food
  engine::Transform* slotNode = nullptr;
  Customer* customer = nullptr;  // the one waiting customer
};

// The tutorial: blocks listed areas, counts failures.
class RecordingGuide : public ILevelGuide {
 public:
  bool IsAreaIdInBlackList(int areaId) override {
    return std::find(blocked.begin(), blocked.end(), areaId) != blocked.end();
  }
  bool CheckIfCanProvideFood(int, int) override { return allowServe; }
  void OnLevelFailed(int param, int foodId, int areaId) override { failures.push_back({param, foodId, areaId}); }
  void ResetIdleTime() override { ++idleResets; }
  void CheckIdleGuide(BaseComponent*, BaseComponent*, int) override {}
  BaseComponent* IdleGuideComponent() override { return nullptr; }
  void ResetIdleGuideComponent() override {}
  int ThrowFoodGuideGroupId() override { return throwGroup; }
  int GameGuideActionType() override { return mode; }

  std::vector<int> blocked;
  int throwGroup = 9;
  int mode = 0;
  bool allowServe = true;
  std::vector<std::array<int, 3>> failures;
  int idleResets = 0;
};

class DeskTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = engine::Application::PersistentDataPath() / "desk_fixture";
    std::filesystem::create_directories(root);
    engine::Resources::SetBuiltInRoot(root / "none");
    engine::Resources::SetDownloadedRoot(root);
    scene = engine::GameObject::Create("Scene");
    deskGo = engine::GameObject::Create("Desk", scene);
    areas = engine::GameObject::Create("ResponseArea", deskGo);
    engine::GameObject::Create("Dustbin", deskGo);
    engine::GameObject::Create("FlyFoodRoot", deskGo);
    engine::GameObject::Create("FlyCoinRoot", deskGo);
    engine::GameObject::Create("NPC", deskGo);
  }
  void TearDown() override {
    DeskController::LevelGuide = nullptr;
    level.reset();
    WorldTest::TearDown();
  }

  // Writes the map file (tables by name) and makes the level on it.
  void MakeLevel(const std::string& tables, int failType = 0) {
    std::string text = "{" + tables;
    for (const char* table : {"decorationbindconfigs", "timeline", "level"})
      if (tables.find(std::string("\"") + table + "\"") == std::string::npos) text += std::string(", \"") + table + "\": []";
    MakeLevelFromText(text + "}", failType);
  }
  void MakeLevelFromText(const std::string& text, int failType = 0) {
    auto file = root / "Configs" / "DeskTest" / "map.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    engine::Resources::Reset();
    engine::Resources::SetBuiltInRoot(root / "none");
    engine::Resources::SetDownloadedRoot(root);
    level = std::make_unique<LevelCollection>(1001, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              Corvane::EActivityType{}, false);
    level->MapConfigSet = MapConfigSet();
    level->MapConfigSet.InitConfigs(1, "Configs/DeskTest/map");
    level->CopyConfig = std::make_shared<Config::CopyConfig>();
    level->CopyConfig->LevelFailType = failType;
    level->CustomerMgr = &customers;
    customers.customer = guest.get();
    customers.slotNode = engine::GameObject::Create("Slot", scene)->transform();
    customers.slotNode->SetPosition({500, 500, 0});
  }

  // A device, plate or spot node with a touch area of the same name at (x, y).
  engine::GameObject* AddPart(const std::string& name, float x, float y, float size = 40) {
    auto* node = engine::GameObject::Create(name, deskGo);
    node->transform()->SetPosition({x, y, 0});
    engine::GameObject::Create("Level0", engine::GameObject::Create("Normal", node));
    AddArea(name, x, y, size);
    return node;
  }
  engine::GameObject* AddArea(const std::string& name, float x, float y, float size = 40) {
    auto* area = engine::GameObject::Create(name, areas);
    area->transform()->SetPosition({x, y, 0});
    area->AddComponent<engine::BoxCollider2D>()->size = {size, size};
    return area;
  }

  // Binds the desk and lets the engine tick it every frame.
  void StartDesk() {
    desk = deskGo->AddComponent<DeskController>();
    level->DeskCtr = desk;
    desk->Init(level.get());
    auto* driver = scene->AddComponent<DeskDriver>();
    driver->desk = desk;
  }

  // A tap at a screen point (no camera: screen and world coincide), read by the next frame.
  void Tap(float x, float y, double seconds = 0.02) {
    engine::Input::InjectTap({x, y});
    Step(1, seconds);
  }

  CookComponent* Cook(size_t i) const { return desk->CookComponents.at(i); }

  std::filesystem::path root;
  engine::GameObject* scene = nullptr;
  engine::GameObject* deskGo = nullptr;
  engine::GameObject* areas = nullptr;
  DeskController* desk = nullptr;
  std::unique_ptr<LevelCollection> level;
  RecordingCustomers customers;
  std::unique_ptr<Customer> guest = std::make_unique<Customer>(0, nullptr, Config::TimelineCustomerInfo{});
};

}  // namespace desktest
