#pragma once
// A small restaurant for the food spot and plate tests: a burger map (bun,
// patty, cheese, lettuce, ketchup and the dishes they form), spots of every
// kind, desk layouts built node by node, a level model on that map, a
// recording tutorial and a device stand-in with an anchor node. Time moves
// only with the engine's frame step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/AudioManager.h"
#include "app/GameEvents.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "level/desk/BaseComponent.h"
#include "level/desk/DeskController.h"
#include "sdk/AudioManager.h"
#include "support/engine/WorldTest.h"

namespace plate_test {

// Food ids of the map.
enum Food : int {
  kBun = 1,
  kPatty = 2,
  kCheese = 3,
  kLettuce = 4,
  kKetchup = 5,
  kSauce = 6,  // no hang point: never goes onto a plate
  kOnion = 7,  // its first single-ingredient dish is not a plate's supply
  kBunDish = 11,
  kBunPatty = 12,
  kBunPattyCheese = 13,
  kFullBurger = 14,  // cannot take more
  kBunPattyKetchup = 15,
  kSauceDish = 16,
  kOnionFirst = 17,
  kOnionSecond = 18,
  kBunOnion = 19,    // names a formula that has no row
  kFries = 20,       // made by a formula: production food
  kDrink = 30,       // servable order food
  kRawPatty = 40,    // processed by a device, made by none
  kSaladLeaf = 50,   // salad child
  kTomato = 51,      // the salad's second part
  kPickle = 60,      // mergeable, but its spot is limited: no kind
  kLockedFood = 70,  // unlocked only at a later level
  kSesameBun = 82,   // two hang points; hides the shadow once both show
  kRings = 83,       // hides the top sesame half while on the dish
  kShadow = 84,
  kSesameDish = 85,
  kSesameShadow = 86,
  kSesameShadowRings = 87,
};

inline constexpr int kLevelId = 1001;
inline constexpr int kPlateArea = 201;
inline constexpr int kTrayArea = 202;
inline constexpr int kLockedPlateArea = 203;

inline const char* kMapJson = R"({
 "level": [{"LevelId": 1001, "LevelFailType": 0, "TimeOut": 90}],
 "food": [
  {"Id": 1, "Type": "c", "FoodHungPoint": "bun", "OrderPrefab": "burger"},
  {"Id": 2, "Type": "c", "FoodHungPoint": "patty", "OrderPrefab": "burger"},
  {"Id": 3, "Type": "c", "FoodHungPoint": "cheese", "OrderPrefab": "burger", "MutexFoodId": [5]},
  {"Id": 4, "Type": "c", "FoodHungPoint": "lettuce", "OrderPrefab": "burger"},
  {"Id": 5, "Type": "a", "FoodHungPoint": "ketchup", "OrderPrefab": "burger", "MutexHungPoint": "noketchup"},
  {"Id": 6, "Type": "a", "OrderPrefab": "burger"},
  {"Id": 7, "Type": "a", "FoodHungPoint": "onion", "OrderPrefab": "burger"},
  {"Id": 11, "Type": "c", "Ingredients": [1], "FormulaId": 11, "OrderPrefab": "burger", "Audio": "sfx_dish"},
  {"Id": 12, "Type": "cef", "Servable": 1, "Ingredients": [1, 2], "FormulaId": 12, "OrderPrefab": "burger"},
  {"Id": 13, "Type": "cef", "Servable": 1, "Ingredients": [1, 2, 3], "FormulaId": 13, "OrderPrefab": "burger"},
  {"Id": 14, "Type": "ef", "Servable": 1, "Ingredients": [1, 2, 3, 4], "FormulaId": 14, "OrderPrefab": "burger"},
  {"Id": 15, "Type": "cef", "Servable": 1, "Ingredients": [1, 2, 5], "FormulaId": 15, "OrderPrefab": "burger"},
  {"Id": 16, "Type": "c", "Ingredients": [6], "FormulaId": 16, "OrderPrefab": "burger"},
  {"Id": 17, "Type": "c", "Ingredients": [7], "FormulaId": 17, "OrderPrefab": "burger"},
  {"Id": 18, "Type": "c", "Ingredients": [7], "FormulaId": 18, "OrderPrefab": "burger"},
  {"Id": 19, "Type": "cef", "Servable": 1, "Ingredients": [1, 7], "FormulaId": 99, "OrderPrefab": "burger"},
  {"Id": 20, "Type": "bc", "FoodHungPoint": "fries", "OrderPrefab": "fries", "Audio": "sfx_fries"},
  {"Id": 21, "Type": "cef", "Servable": 1, "Ingredients": [20], "FormulaId": 21, "OrderPrefab": "fries"},
  {"Id": 30, "Type": "f", "Servable": 1, "Audio": "sfx_drink"},
  {"Id": 40, "Type": "b"},
  {"Id": 50, "Type": "ab"},
  {"Id": 51, "Type": "ab"},
  {"Id": 52, "Type": "f", "Servable": 1},
  {"Id": 60, "Type": "c", "FoodHungPoint": "pickle"},
  {"Id": 70, "Type": "c", "UnlockLevel": 5000},
  {"Id": 82, "Type": "c", "FoodHungPoint": "sesameTop,sesameBottom", "OrderPrefab": "burger",
   "HideHungPoint": "bunShadow", "MatchLevelFoodId": 2, "BindExtraFoodIds": [3]},
  {"Id": 83, "Type": "c", "FoodHungPoint": "rings", "OrderPrefab": "burger", "HideHungPoint": "sesameTop,ringsShadow"},
  {"Id": 84, "Type": "c", "FoodHungPoint": "bunShadow", "OrderPrefab": "burger"},
  {"Id": 85, "Type": "c", "Ingredients": [82], "FormulaId": 85, "OrderPrefab": "burger"},
  {"Id": 86, "Type": "c", "Ingredients": [82, 84], "FormulaId": 86, "OrderPrefab": "burger"},
  {"Id": 87, "Type": "c", "Ingredients": [82, 84, 83], "FormulaId": 87, "OrderPrefab": "burger"}
 ],
 "formula": [
  {"Id": 11, "OutPut": 11, "Ingredients": [1], "Priority": [3]},
  {"Id": 12, "OutPut": 12, "Ingredients": [1, 2], "Priority": [3, 2]},
  {"Id": 13, "OutPut": 13, "Ingredients": [1, 2, 3], "Priority": [3, 2, 1]},
  {"Id": 14, "OutPut": 14, "Ingredients": [1, 2, 3, 4], "Priority": [3, 2, 1, 1]},
  {"Id": 15, "OutPut": 15, "Ingredients": [1, 2, 5], "Priority": [3, 2, 1]},
  {"Id": 16, "OutPut": 16, "Ingredients": [6], "Priority": [1]},
  {"Id": 17, "OutPut": 17, "Ingredients": [7], "Priority": [1]},
  {"Id": 18, "OutPut": 18, "Ingredients": [7], "Priority": [1]},
  {"Id": 21, "OutPut": 21, "Ingredients": [20], "Priority": [1]},
  {"Id": 90, "OutPut": 20, "Ingredients": [40], "Priority": [1]},
  {"Id": 91, "OutPut": 20},
  {"Id": 85, "OutPut": 85, "Ingredients": [82], "Priority": [1]},
  {"Id": 86, "OutPut": 86, "Ingredients": [82, 84], "Priority": [1, 1]},
  {"Id": 87, "OutPut": 87, "Ingredients": [82, 84, 83], "Priority": [1, 1, 1]},
  {"Id": 92, "OutPut": 52, "Ingredients": [50, 51]}
 ],
 "trayareaconfigs": [
  {"Id": 1, "AreaId": 201, "SupplyMaterials": [11, 16, 18, 21, 85], "HungNode": "Plate1", "StaticSpritesBindArea": 202},
  {"Id": 2, "AreaId": 202, "SupplyMaterials": [11, 21], "HungNode": "Tray1", "IsTrayDishFromCooker": true,
   "DependOnFoodNode": "cheeseSign", "DependOnFoodList": [3]},
  {"Id": 3, "AreaId": 203, "SupplyMaterials": [11], "HungNode": "Plate3"}
 ],
 "dishareaconfigs": [
  {"Id": 1, "AreaId": 101, "SupplyMaterial": 4, "Limit": -1, "HungNode": "Lettuce", "StaticSpritesBindFood": 3},
  {"Id": 2, "AreaId": 102, "SupplyMaterial": 20, "Limit": 1, "HungNode": "Fries"},
  {"Id": 3, "AreaId": 103, "SupplyMaterial": 30, "Limit": 1, "HungNode": "Bar/Drink"},
  {"Id": 4, "AreaId": 104, "SupplyMaterial": 40, "Limit": -1, "HungNode": "RawPatty"},
  {"Id": 5, "AreaId": 105, "SupplyMaterial": 50, "Limit": -1, "HungNode": "Salad"},
  {"Id": 6, "AreaId": 106, "SupplyMaterial": 60, "Limit": 3, "HungNode": "Pickle"},
  {"Id": 7, "AreaId": 107, "SupplyMaterial": 70, "Limit": -1, "HungNode": "Locked"},
  {"Id": 8, "AreaId": 108, "SupplyMaterial": 999, "Limit": -1, "HungNode": "Ghost"},
  {"Id": 9, "AreaId": 109, "SupplyMaterial": 1, "Limit": -1, "HungNode": "BunBox"},
  {"Id": 10, "AreaId": 110, "SupplyMaterial": 2, "Limit": -1, "HungNode": "PattyBox"},
  {"Id": 11, "AreaId": 111, "SupplyMaterial": 3, "Limit": -1, "HungNode": "CheeseBox"}
 ],
 "regionunlock": [{"Id": 203, "Level": 0, "LevelId": 9999}],
 "cookareaconfigs": [
  {"Id": 1, "AreaId": 301, "SupplyMaterial": 20, "AutoStart": 1, "AutoGatherCount": 1, "HungNode": "Fryer",
   "PhaseFormulaId1": 91, "PhaseTime1": [2, 2, 2]},
  {"Id": 2, "AreaId": 302, "SupplyMaterial": 52, "HungNode": "SaladBowl", "PhaseFormulaId1": 92,
   "PhaseTime1": [3, 3, 3], "MachineType": 7}
 ],
 "decorationbindconfigs": [],
 "timeline": []
})";

inline engine::GameObject* Node(const std::string& name, engine::GameObject* parent, bool active = true) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->SetActive(active);
  return go;
}

// "Level0".."Level2" variants under a node, plus any extra variant names.
inline void Variants(engine::GameObject* node, std::vector<std::string> extra = {}) {
  for (int n = 0; n <= 2; ++n) Node("Level" + std::to_string(n), node);
  for (const auto& name : extra) Node(name, node);
}

// A plate: "Level0".."Level2", each with "Scale" (layout, one node per hang
// point with level variants, the ketchup stand-in, the cheese sign),
// "AnchorNode" and a decoration.
inline engine::GameObject* MakePlateNode(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* plate = Node(name, parent);
  for (int n = 0; n <= 2; ++n) {
    engine::GameObject* level = Node("Level" + std::to_string(n), plate);
    engine::GameObject* scale = Node("Scale", level);
    engine::GameObject* layout = Node("layout", scale);
    Node("frame", layout);
    for (const char* point : {"bun", "patty", "cheese", "lettuce", "ketchup", "onion", "fries", "noketchup"})
      Variants(Node(point, scale));
    Node("cheeseSign", scale);
    // Drawn on two hang points, at its level, the cheese's and the patty's.
    for (const char* point : {"sesameTop", "sesameBottom"}) Variants(Node(point, scale), {"Level0_2_0", "Level1_2_0"});
    Node("bunShadow", scale);
    Node("rings", scale);
    Node("AnchorNode", level)->transform()->SetLocalPosition({0, 5, 0});
    Variants(Node("StaticSprites", level));
  }
  return plate;
}

// A food spot: "Level0".."Level2", each with "food" (item variants),
// "AnchorNode" and a decoration.
inline engine::GameObject* MakeSpotNode(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* spot = Node(name, parent);
  for (int n = 0; n <= 2; ++n) {
    engine::GameObject* level = Node("Level" + std::to_string(n), spot);
    Variants(Node("food", level));
    Node("AnchorNode", level)->transform()->SetLocalPosition({0, 2, 0});
    Variants(Node("StaticSprites", level));
  }
  return spot;
}

// Which direct children of a node are active, by name.
inline std::vector<std::string> ShownChildren(const engine::GameObject* node) {
  std::vector<std::string> names;
  if (node)
    for (const auto& child : node->Children())
      if (child->ActiveSelf()) names.push_back(child->Name());
  return names;
}

// The tutorial and idle hint as the desk parts see them, recording.
class RecordingGuide : public Corvane::ILevelGuide {
 public:
  bool IsAreaIdInBlackList(int) override { return false; }
  bool CheckIfCanProvideFood(int, int) override { return true; }
  void OnLevelFailed(int param, int foodId, int areaId) override { failed.emplace_back(param, foodId, areaId); }
  void ResetIdleTime() override {}
  void CheckIdleGuide(Corvane::BaseComponent* current, Corvane::BaseComponent* next, int type) override {
    idle.emplace_back(current, next, type);
  }
  Corvane::BaseComponent* IdleGuideComponent() override { return nullptr; }
  void ResetIdleGuideComponent() override {}
  bool CheckIfCanAddChildFood(int areaId, int childFoodId) override {
    return !(areaId == forbiddenArea && childFoodId == forbiddenFood);
  }

  int forbiddenArea = 0;
  int forbiddenFood = 0;
  std::vector<std::tuple<int, int, int>> failed;
  std::vector<std::tuple<Corvane::BaseComponent*, Corvane::BaseComponent*, int>> idle;
};

// A cooking device as a food spot or plate sees one: a part with an anchor node.
class AnchorDevice : public Corvane::BaseComponent {
 public:
  void StartWork() override {}
  void Reset() override {}
  bool IsIdle() override { return true; }
  void Pause() override {}
  void Resume() override {}
  bool IsWork() override { return false; }
  void Tick(float) override {}
  engine::Transform* GetFlyTransform() override { return transform(); }
  engine::Transform* GetAnchorNode() override { return anchor ? anchor->transform() : nullptr; }
  Corvane::ComponentTypeEnum ComponentType() const override { return Corvane::ComponentTypeEnum::E_Cook; }

  engine::GameObject* anchor = nullptr;
};

class DeskPartTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root_ = engine::Application::PersistentDataPath() / "plate_fixture";
    Write("Test/burger_map.json", kMapJson);
    for (const char* sound : {"sfx_tap_food", "sfx_dish", "sfx_fries", "sfx_drink"})
      Write(std::string("Audios/Sound/") + sound + ".json", R"({"length": 5})");
    engine::Resources::SetBuiltInRoot(root_);

    level = std::make_unique<Corvane::LevelCollection>(kLevelId, std::vector<Corvane::BoostTypeEnum>{},
                                                       std::vector<Corvane::BoostTypeEnum>{}, 0,
                                                       Corvane::EActivityType{}, false);
    level->MapConfigSet = Corvane::MapConfigSet{};
    level->MapConfigSet.InitConfigs(1, "Test/burger_map");
    level->LevelId = kLevelId;
    level->CopyConfig = level->MapConfigSet.GetCopyConfig(kLevelId);
    level->WorldMapConfig = std::make_shared<Corvane::Config::WorldMapConfig>();
    level->FoodLevels = {{kBun, 1}, {kPatty, 0}, {kCheese, 2}, {kFries, 2}};
    level->AreaLevels = {{kPlateArea, 0}, {kTrayArea, 1}, {102, 1}};
    Corvane::DeskController::LevelGuide = &guide;
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    desk = Node("Desk", Node("Map", nullptr));
  }

  void TearDown() override {
    Corvane::DeskController::LevelGuide = nullptr;
    engine::Debug::SetHandler(nullptr);
    level.reset();
    std::filesystem::remove_all(root_);
    WorldTest::TearDown();
  }

  void Write(const std::string& path, const std::string& text) {
    const auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  std::shared_ptr<Corvane::Config::PlateRegionConfig> PlateRow(int areaId) {
    for (const auto& row : *level->MapConfigSet.PlateRegionConfigs)
      if (row->AreaId() == areaId) return row;
    return nullptr;
  }
  std::shared_ptr<Corvane::Config::FoodRegionConfig> SpotRow(int areaId) {
    for (const auto& row : *level->MapConfigSet.FoodRegionConfigs)
      if (row->AreaId() == areaId) return row;
    return nullptr;
  }

  // The sound of the name is playing (started since the last StopAllSounds).
  static bool Playing(const std::string& sound) {
    auto clip = Corvane::AudioManager::LoadAudio(Corvane::AudioManager::AudioType::SOUND, sound);
    return clip && CorvaneKit::Audio::AudioManager::GetSoundAudio(clip) != nullptr;
  }
  static void StopSounds() { CorvaneKit::Audio::AudioManager::StopAllSounds(); }

  // A device stand-in whose anchor node holds nothing (the copy is the part's own item).
  AnchorDevice* MakeDevice(const std::string& name, engine::Vector3 position) {
    engine::GameObject* go = Node(name, desk);
    go->transform()->SetPosition(position);
    auto* device = go->AddComponent<AnchorDevice>();
    device->anchor = Node("AnchorNode", go);
    return device;
  }

  std::filesystem::path root_;
  std::unique_ptr<Corvane::LevelCollection> level;
  RecordingGuide guide;
  std::shared_ptr<testsupport::CapturingLogHandler> log;
  engine::GameObject* desk = nullptr;
};

}  // namespace plate_test
