#pragma once
// Fixture of the level model tests: a fresh world with the save set up, the
// analytics sender, the shipped sample tables (game, world, the two maps of
// world 1) loaded as the game loads them, and recording stand-ins for the
// customers and the HUD.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Threads.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Customer.h"
#include "platform/RemoteConfig.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/QuietCustomers.h"

namespace leveltest {

using namespace Corvane;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// Values are appended in the order they are reported, so a test can check the sequence as well as
// the last value. The calls with empty bodies leave no trace.
class RecordingHud : public IGameUIController {
 public:
  void Init(LevelCollection*) override {}
  void Tick(float) override {}
  void Pause() override {}
  void Resume() override {}
  void ResetByGame() override {}
  void OnPrivideFood(Customer*) override {}
  void OnOrderFinish(Customer*, bool) override {}
  void OnCombo(Customer*, int) override {}
  void SetComboCount(int count) override { counts.push_back(count); }
  void SetComboProgressValue(float fraction) override { progress.push_back(fraction); }
  void RefreshFoodBoostUI() override {}
  void UpdateBoostBuff(float dt) override { buffUpdates.push_back(dt); }
  void BoostBuffEnd() override { ++buffEnds; }
  void DoBoostAnim() override {}
  bool IsGameEnd() const override { return false; }
  // Null until a test supplies a node, which the HUD only points to and does not own.
  engine::Transform* Node() override { return node ? node->transform() : nullptr; }

  engine::GameObject* node = nullptr;  // the HUD's node, when a test gives it one
  std::vector<int> counts;
  std::vector<float> progress;
  std::vector<float> buffUpdates;
  int buffEnds = 0;
};

// The count is whatever the test sets; MakeCustomer does not raise it.
class RecordingCustomers : public testsupport::QuietCustomers {
 public:
  int CreatedCustomerCount() const override { return created; }

  int created = 0;
};

class LevelModelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::MainThreadDispatcher::MarkMainThread();
    CorvaneKit::RemoteConfig::SetBackend(std::make_shared<CorvaneKit::StaticRemoteConfigBackend>());
    // The session state is stored before the analytics sender is first asked for below, with the
    // current time in both fields, so no older session is left in the preferences.
    const std::uint64_t now = CorvaneKit::DeviceHelper::CurrentTimeMillis();
    engine::Preferences::SetString(CorvaneKit::BIManager::SESSION_STATE_KEY,
                                   CorvaneKit::BIManager::SessionState{now, now}.ToJson());
    // A component lives in its world, and each test starts with a new one, so the object has to be
    // created again every time.
    engine::GameObject::Create("Analytics")->AddComponent<RMBI>();
    CorvaneKit::BIManager::Instance();
    // Cook() finds its storage by type among the objects registered here, so it must not be called
    // earlier. New objects are handed over for each test.
    StorageManager::Instance()->Init(
        {std::make_shared<CorvaneKit::Storage::StorageCommon>(), std::make_shared<StorageCook>()});
    // The tables below are read from this root, so it has to be set before the first InitConfigs.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    GameConfigManager::Instance()->InitConfigs();
    WorldConfigManager::Instance()->InitConfigs();
    MapConfigManager::Instance()->InitConfigs(1, true);
  }

  // A reference into the live save: what a test writes through it is what the level reads.
  static StorageCook& Cook() { return StorageManager::Instance()->GetStorage<StorageCook>(); }
  static std::shared_ptr<MapConfigSet> SharedMap(int mapId) {
    return MapConfigManager::Instance()->GetMapConfigSet(mapId);
  }

  // A normal level with the given boosts.
  static std::unique_ptr<LevelCollection> Level(int levelId, std::vector<BoostTypeEnum> boosts = {},
                                                std::vector<BoostTypeEnum> freeBoosts = {}) {
    // Activity level 0, activity type 0 and false for the sub-level flag make the level a normal
    // one. Tests that need an event level or a sub level construct LevelCollection themselves.
    return std::make_unique<LevelCollection>(levelId, std::move(boosts), std::move(freeBoosts), 0,
                                             static_cast<Corvane::EActivityType>(0), false);
  }

  // Saved upgrade level of one upgrade id of a map.
  static void SaveUpgrade(int mapId, int upgradeId, int level) {
    Cook().UpgradeData->MapData(mapId)->UpgradeLevels.Set(std::to_string(upgradeId), level);
  }

  // A customer with an order; `served` slots (from the first) are assigned.
  Customer* MakeCustomer(LevelCollection& level, std::vector<int> foods, size_t served, float patience) {
    // `patience` is a fraction from 0 to 1, and `served` should not exceed the number of foods.
    // The customer keeps a plain pointer to the level, so the level has to be alive whenever the
    // customer is used.
    auto* go = engine::GameObject::Create("Customer");
    madeCustomers_.push_back(std::make_unique<Customer>(0, nullptr, Config::TimelineCustomerInfo{}));
    Customer* customer = madeCustomers_.back().get();
    customer->OrderController = go->AddComponent<OrderFrameController>();
    // The order comes before the assignments, since the slots to assign are those of its foods.
    customer->OrderController->SetOrderFoods(std::move(foods));
    for (size_t i = 0; i < served; ++i) customer->OrderController->AssignSlot(static_cast<int>(i));
    customer->LevelCollection = &level;
    customer->CustomerTypeConfig = level.CustomerTypeConfigs.empty() ? nullptr : level.CustomerTypeConfigs.front();
    // Both forms of patience are set so that they agree: 0.5 gives a PatientTime of 50 out of 100
    // and a CurrentProcess of 0.5.
    customer->MaxPatientTime = 100;
    customer->PatientTime = patience * 100;
    customer->CurrentProcess = patience;
    return customer;
  }

  // A food row of a fixed price (all levels), unlocked from level 1.
  static std::shared_ptr<Config::FoodConfig> AddFood(MapConfigSet& set, int id, std::vector<int> price,
                                                     std::string type = "ef", int servable = 1) {
    auto row = std::make_shared<Config::FoodConfig>();
    row->Id = id;
    // The name is the key under which served foods are counted, for example "Food901".
    row->Name = "Food" + std::to_string(id);
    row->Type = std::move(type);
    row->Servable = servable;
    row->UnlockLevel = 1;
    row->Price = std::move(price);
    if (!set.FoodConfigs) set.FoodConfigs.emplace();
    // The row goes in front of the shipped ones, which shifts their positions in the list. The set
    // and the caller share the same row object.
    set.FoodConfigs->insert(set.FoodConfigs->begin(), row);
    return row;
  }

  // Holding pointers keeps the addresses returned by MakeCustomer valid when the vector grows.
  std::vector<std::unique_ptr<Customer>> madeCustomers_;
};

}  // namespace leveltest
