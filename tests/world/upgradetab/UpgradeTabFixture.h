/*
 * Lets a test define the upgrade shop of one map, set what the player has saved for it and read
 * the results back. SetShop replaces the map's config rows and builds the shop model, SaveItem
 * writes the player's records, and a test that needs the model to reflect them enters the shop
 * again afterwards. BuildTabs creates the layout, makes one upgrade panel and one locked panel,
 * and hands both to the food list and the cooker list. Config, saves, shop and guide source are
 * reached through shared global objects, so the base set-up has to run first, and the guide source
 * has to be removed before the fixture goes away.
 */
#pragma once
// Fixture of the upgrade tab, level-up pop-up and level tips tests: the level
// boot with world 1, an upgrade table of the test's own for map 1 (three rows
// an item), the saved levels, experience and shown flags of its items, and
// the restaurant window's layout wired as the window wires its two upgrade
// lists and their shared panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocaleConfigManager.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCook.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/EnterRestaurantParm.h"
#include "world/ProgressFixture.h"
#include "world/restaurant/FoodCookerCellController.h"
#include "world/restaurant/FoodCookerGuideSeam.h"
#include "world/restaurant/FoodCookerListController.h"
#include "world/restaurant/FoodCookerLockedStateView.h"
#include "world/restaurant/FoodCookerUpgradeStateView.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace upgradetab {

using namespace Corvane;
using Config::UpgradeConfig;
using Config::UpgradeConfigType;

constexpr int kMap = 1;

// The defaults describe an unlocked food, so a test names just the fields it cares about;
// designated initialisers must follow the order of declaration. `needs` must hold at least three
// values, because Rows reads indices 0 to 2 without a check. With the default, 25 experience at
// level 0 pays the 20 for level 1 but not the 30 for level 2.
struct ItemDef {
  int id;
  UpgradeConfigType type = UpgradeConfigType::Food;
  int unlockLevelId = 1011;
  int recommendLevel = 1011;
  int recommendPriority = 0;
  int showPriority = 0;
  std::vector<int> needs = {20, 30, 0};  // CookerExp of levels 0, 1, 2
};

// Stands in for the upgrade guide: records the forced highlights asked for.
class RecordingGuider : public IFCUpgradeGuider {
 public:
  std::optional<engine::RoutineHandle> StartGuiderForceHighlightCooker(
      const std::vector<engine::Ref<FoodCookerCellController>>& controllers, float time) override {
    highlights.push_back({controllers.size(), time});
    // No routine is started, so the caller gets no handle to wait for.
    return std::nullopt;
  }
  void OnLevelPropertyOpen(engine::Toggle*, engine::Toggle*) override { ++opens; }
  void Save() override { ++saves; }
  std::vector<std::pair<size_t, float>> highlights;
  int opens = 0;
  int saves = 0;
};

class UpgradeTabFixture : public worldtest::ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    // 1011 is also the default unlock level of ItemDef, so items are unlocked unless a test names
    // a later level.
    CommonUtils::LevelPassed(1011);
    Config::LocaleConfigManager::Instance()->InitConfigs();  // the English texts
    // The source captures this fixture and hands out a pointer to its member, so it must not
    // outlive the test.
    FoodCookerGuideServices::SetSource([this]() -> IFCUpgradeGuider* { return &guider; });
    UIRoot::Instance();
  }
  void TearDown() override {
    // Removed before the base teardown, so that nothing run there can still reach the guide of a
    // test that is ending.
    FoodCookerGuideServices::SetSource(nullptr);
    ProgressFixture::TearDown();
  }

  // Three rows per item, one for each level. Item 4 gives levels 0, 1 and 2 with the images
  // upgrade_item_4_0, upgrade_item_4_1 and upgrade_item_4_2, while name, type, unlock level and
  // priorities repeat in all three.
  static std::vector<std::shared_ptr<UpgradeConfig>> Rows(const std::vector<ItemDef>& defs) {
    std::vector<std::shared_ptr<UpgradeConfig>> rows;
    for (const ItemDef& def : defs)
      for (int level = 0; level < 3; ++level) {
        auto row = std::make_shared<UpgradeConfig>();
        row->Id = def.id;
        row->Level = level;
        row->Name = "UPGRADE_item_" + std::to_string(def.id);
        row->Image = "upgrade_item_" + std::to_string(def.id) + "_" + std::to_string(level);
        row->Type = static_cast<int>(def.type);
        row->UnlockLevelId = def.unlockLevelId;
        row->RecommendLevel = def.recommendLevel;
        row->RecommendPriority = def.recommendPriority;
        row->ShowPriority = def.showPriority;
        row->CookerExp = def.needs[static_cast<size_t>(level)];
        rows.push_back(row);
      }
    return rows;
  }
  // Map 1's upgrade table becomes `defs`; the shop model is built anew from it.
  static void SetShop(const std::vector<ItemDef>& defs) {
    auto set = MapConfigManager::Instance()->GetMapConfigSet(kMap);
    ASSERT_TRUE(set);
    // The whole table is replaced, so items of an earlier SetShop in the same test are gone from
    // the shop, though their saved records stay. The shop has to be entered after this line to see
    // the new rows.
    set->UpgradeConfigs = Rows(defs);
    ClientMgr::Instance()->EneterUpgradeShop(kMap);
  }
  // Without `exp` the stored experience is left as it was, which is not the same as passing 0. The
  // item counts as already introduced unless the test passes false.
  static void SaveItem(int id, int level, std::optional<int> exp = std::nullopt, bool introduced = true) {
    auto record = Cook().UpgradeData->MapData(kMap);
    record->UpgradeLevels.Set(std::to_string(id), level);
    if (exp) record->CookerExps.Set(std::to_string(id), *exp);
    record->NewUpgradeIntroduce.Set(std::to_string(id), introduced);
  }
  static int SavedLevel(int id) {
    // -1 is no real level. It is what comes back if the lookup finds nothing and leaves its output
    // alone, which keeps a missing record apart from level 0.
    int level = -1;
    Cook().UpgradeData->MapData(kMap)->UpgradeLevels.TryGetValue(std::to_string(id), level);
    return level;
  }
  static int SavedExp(int id) {
    int exp = -1;
    Cook().UpgradeData->MapData(kMap)->CookerExps.TryGetValue(std::to_string(id), exp);
    return exp;
  }
  static std::shared_ptr<UpgradeShopModel> Shop() { return ClientMgr::Instance()->UpgradeShopModel(); }
  // Null when the shop has no such item. The result belongs to the model of the moment, so look it
  // up again after the shop has been rebuilt.
  static std::shared_ptr<UpgradeShopItemModel> Item(int id) {
    for (const auto& item : Shop()->ShopItemList)
      if (item->ID == id) return item;
    return nullptr;
  }

  // The restaurant window's layout (no window controller) with the two lists
  // and the shared panels, initialised as the window does.
  void BuildTabs(int selectedLevelId = 1012) {
    window = engine::Resources::InstantiateLayout("UI/Common/LevelProperty");
    ASSERT_NE(window, nullptr);
    engine::Transform* root = window->transform()->Find("ROOT");
    ASSERT_NE(root, nullptr);
    levelToggle = Find<engine::Toggle>(root, "ToggleGroup/LevelToggle");
    foodToggle = Find<engine::Toggle>(root, "ToggleGroup/FoodToggle");
    cookerToggle = Find<engine::Toggle>(root, "ToggleGroup/CookerToggle");
    // The window puts its three tabs in one group.
    auto* group = Find<engine::ToggleGroup>(root, "ToggleGroup");
    // In one group, switching a tab on switches the others off, which the lists rely on when the
    // selection moves between them.
    for (auto* t : {levelToggle, foodToggle, cookerToggle}) t->SetGroup(group);
    upgradeView = std::make_unique<FoodCookerUpgradeStateView>(root->Find("__FoodCookerStates/__FCStateInfo"));
    lockedView = std::make_unique<FoodCookerLockedStateView>(root->Find("__FoodCookerStates/__FCLockedState"));
    food = root->Find("FoodToggleList")->gameObject()->AddComponent<FoodCookerListController>();
    cooker = root->Find("CookerToggleList")->gameObject()->AddComponent<FoodCookerListController>();
    auto parm = std::make_shared<EnterRestaurantParm>();
    parm->MapId = kMap;
    // The level is set before Init so that it is already in place when the lists are filled.
    food->selectedLevelId = selectedLevelId;
    cooker->selectedLevelId = selectedLevelId;
    // Both lists get plain pointers to the same two panels. The fixture keeps the ownership, so
    // the panels have to live as long as the lists use them.
    food->Init(foodToggle, parm, UpgradeConfigType::Food, upgradeView.get(), lockedView.get());
    cooker->Init(cookerToggle, parm, UpgradeConfigType::Cooker, upgradeView.get(), lockedView.get());
  }
  void TearDownTabs() {
    // Destroys the window at once rather than at the end of the frame. Clearing the pointer makes
    // a second call do nothing. The toggles and lists found in the window must not be used after
    // this.
    if (window) engine::DestroyImmediate(window);
    window = nullptr;
  }
  template <class C>
  static C* Find(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<C>() : nullptr;
  }
  static FoodCookerCellController* CellOf(FoodCookerListController* list, int id) {
    // Cells that have been destroyed or have no model yet are passed over, so null means that no
    // live cell shows the item.
    for (auto& cell : list->controllers)
      if (cell && cell->model && cell->model->ID == id) return cell.Get();
    return nullptr;
  }
  // Looks at the object's own flag, not at its parents: a child switched on under a hidden parent
  // still counts as shown.
  static bool Shown(const engine::GameObject* go) { return go && go->ActiveSelf(); }
  static bool TouchOn() {
    // Without a root or a canvas group nothing can block input, so touch counts as on. With a
    // group, both flags have to be set.
    auto* group = UIRoot::Instance()->mRoot ? UIRoot::Instance()->mRoot->GetComponent<engine::CanvasGroup>() : nullptr;
    return !group || (group->interactable && group->blocksRaycasts);
  }
  // Counts the bus events of a name (delivered in a later frame).
  int* Count(const std::string& name) {
    // The count is shared between the listener and the fixture, so the returned pointer stays
    // valid for the whole test and a late event still has something to add to. Read it after
    // stepping the frames.
    auto counter = std::make_shared<int>(0);
    counters.push_back(counter);
    EventDispatcher::Instance()->AddEventListener(name, [counter](BaseEvent&) { ++*counter; });
    return counter.get();
  }

  RecordingGuider guider;
  engine::GameObject* window = nullptr;
  engine::Toggle* levelToggle = nullptr;
  engine::Toggle* foodToggle = nullptr;
  engine::Toggle* cookerToggle = nullptr;
  std::unique_ptr<FoodCookerUpgradeStateView> upgradeView;
  std::unique_ptr<FoodCookerLockedStateView> lockedView;
  FoodCookerListController* food = nullptr;
  FoodCookerListController* cooker = nullptr;
  std::vector<std::shared_ptr<int>> counters;
};

}  // namespace upgradetab
