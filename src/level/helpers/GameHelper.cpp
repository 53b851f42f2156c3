/*
 * Answers questions about areas, upgrade visuals, boosts and saved counters by reading the level's
 * configuration, the store and the cook save on each call. Area questions run in two stages: the
 * area's food supply is tested through FoodHelper, then its opening rule at the saved area level.
 * Boost price, duration and unlock share one row lookup, where a missing row means no price, no
 * time or locked. Functions that read the save test for null storage first, so a call before
 * loading gives a default or does nothing.
 */
#include "level/helpers/GameHelper.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/helpers/FoodHelper.h"
#include "level/helpers/HelperLog.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

namespace {

constexpr int kMaxUpgradeLevel = GameCommonConst::C_MaxUpgradeLevel;

// The cook-area and then the food-area condition of an area: false while the
// first cook row of the area has no unlocked ingredient, or the first food-spot
// row of the area supplies a locked food.
bool AreaSuppliesUnlockedFood(const LevelCollection& level, int areaId) {
  const auto& set = level.MapConfigSet;
  // A missing table, or an area without a row in it, does not lock the area; that stage simply
  // passes.
  if (set.CookRegionConfigs)
    for (const auto& row : *set.CookRegionConfigs) {
      if (!row || row->AreaId() != areaId) continue;
      const auto& foods = row->IngredientsList;
      // none_of is true for an empty list, so a cook row without ingredients locks the area.
      if (std::none_of(foods.begin(), foods.end(), [&](int food) { return FoodHelper::CheckFoodUnlock(level, food); }))
        return false;
      break;
    }
  if (set.FoodRegionConfigs)
    for (const auto& row : *set.FoodRegionConfigs) {
      if (!row || row->AreaId() != areaId) continue;
      if (!FoodHelper::CheckFoodUnlock(level, row->SupplyMaterial())) return false;
      break;
    }
  return true;
}

int SavedAreaLevel(const LevelCollection& level, int areaId) {
  auto it = level.AreaLevels.find(areaId);
  return it == level.AreaLevels.end() ? 0 : it->second;
}

// Logs once per operation name when the storage is not loaded and returns null, so callers must
// test the result.
StorageCook* Save(const char* operation) {
  auto* save = StorageManager::LoadedStorage<StorageCook>();
  if (!save) HelperLog::ErrorOnce(operation, std::string("[level] ") + operation + " before the save is loaded");
  return save;
}

// The first matching row wins when ids repeat, and null entries are passed over.
std::shared_ptr<Config::BoostConfig> BoostRow(const LevelCollection& level, BoostTypeEnum type) {
  for (const auto& row : level.BoostConfigs)
    if (row && row->Id() == static_cast<int>(type)) return row;
  return nullptr;
}

}  // namespace

bool GameHelper::CheckRegionUnlockByAreaId(const LevelCollection& level, int areaId, int areaLevel) {
  auto rule = level.MapConfigSet.GetUnlockRegionConfigByAreaId(areaId);
  if (!rule) return true;
  // The rule's level must be won (the highest level won, MaxLevelId).
  if (areaLevel < rule->Level() || level.MaxLevelId < rule->LevelId()) return false;
  const auto& range = rule->LevelRange();
  // An empty range sets no limit, and returning here keeps front() below from being called on an
  // empty list.
  if (range.empty()) return true;
  // A one-entry range reads as a single level.
  const int first = range.front();
  // With {1003, 1007} levels 1003 to 1007 pass, both ends included; with {1003} just level 1003.
  // Entries after the second are ignored.
  const int last = range.size() >= 2 ? range[1] : range.front();
  return first <= level.LevelId && level.LevelId <= last;
}

bool GameHelper::CheckAreaUnlockForDecoration(const LevelCollection& level, int areaId) {
  return AreaSuppliesUnlockedFood(level, areaId) &&
         CheckRegionUnlockByAreaId(level, areaId, SavedAreaLevel(level, areaId));
}

int GameHelper::GetAreaLevel(const LevelCollection& level, int areaId, bool appearanceOnly) {
  // Locked is -1 because 0 is a valid level of an open area.
  if (!AreaSuppliesUnlockedFood(level, areaId)) return -1;
  const int areaLevel = SavedAreaLevel(level, areaId);
  if (!CheckRegionUnlockByAreaId(level, areaId, areaLevel)) return -1;
  if (!appearanceOnly) return areaLevel;

  // The highest unlock level reached among the areas that share the area's upgrade row.
  auto registered = MapConfigManager::Instance()->GetMapConfigSet(level.MapId);
  // Without a registered set or its upgrade table there is nothing to share, so the area's own
  // level is the answer.
  if (!registered || !registered->UpgradeConfigs) return areaLevel;
  for (const auto& row : *registered->UpgradeConfigs) {
    if (!row) continue;
    const auto& areas = row->AreaIds();
    if (std::find(areas.begin(), areas.end(), areaId) == areas.end()) continue;
    int result = areaLevel;
    for (int k : areas) {
      auto own = level.MapConfigSet.GetUnlockRegionConfigByAreaId(k);
      auto shared = registered->GetUnlockRegionConfigByAreaId(k);
      // Tests the rule in this level's own set against areaLevel, then takes the registered set's
      // level for the same area. With areaLevel 1, an area whose own rule says 1 and registered
      // rule says 2 raises the result to 2. An area lacking either rule is skipped, and the result
      // never drops below areaLevel.
      if (own && shared && own->Level() <= areaLevel) result = std::max(result, shared->Level());
    }
    return result;
  }
  return areaLevel;
}

engine::GameObject* GameHelper::GetCurrentLevelNodeByUpgradeLevel(engine::GameObject* node, int level, bool show) {
  if (!node) return nullptr;
  engine::GameObject* found = nullptr;
  engine::GameObject* last = nullptr;
  for (int n = 0; n <= kMaxUpgradeLevel; ++n) {
    engine::GameObject* child = node->Find("Level" + std::to_string(n));
    if (!child) continue;
    child->SetActive(show && n == level);
    last = child;
    if (n == level) found = child;
  }
  // The fallback node is left inactive: for level 2 with just "Level0" and "Level1" present, both
  // are hidden and "Level1" is returned, so a caller may get a node that is not showing.
  return found ? found : last;
}

// Compares the full name, so level 1 with postfix "_a" shows "Level1_a" and hides a plain
// "Level1". Children without "Level" in their name keep their state; if no name matches, the level
// children are all hidden.
void GameHelper::RefreshByUpgradeLevel(engine::GameObject* node, int level, bool show, const std::string& postfix) {
  if (!node) return;
  const std::string wanted = "Level" + std::to_string(level) + postfix;
  for (int i = 0; i < node->ChildCount(); ++i) {
    engine::GameObject* child = node->GetChild(i);
    if (!child || child->Name().find("Level") == std::string::npos) continue;
    child->SetActive(show && child->Name() == wanted);
  }
}

void GameHelper::RefreshLinkFoodUpgradeLevel(engine::GameObject* node, int foodLevel, int linkedLevel, bool show,
                                             const std::string& postfix) {
  if (!node) return;
  const std::string wanted = "Level" + std::to_string(foodLevel) + postfix + "_" + std::to_string(linkedLevel);
  for (int i = 0; i < node->ChildCount(); ++i) {
    engine::GameObject* child = node->GetChild(i);
    if (!child || child->Name().find("Level") == std::string::npos) continue;
    child->SetActive(show && child->Name() == wanted);
  }
}

int GameHelper::GetComboReward(const LevelCollection& level, int comboCount) {
  auto row = level.GetComboConfig(comboCount);
  if (!row) return 0;
  if (!level.WorldMapConfig) {
    // A level without its world-map row pays no combo coins (logged).
    HelperLog::ErrorOnce("combo-no-world-row", "[level] level {0} has no world-map row; combo {1} pays nothing",
                         level.LevelId, comboCount);
    return 0;
  }
  return row->Score() * level.WorldMapConfig->ComboMultiplier();
}

int GameHelper::GetBoostCount(BoostTypeEnum type) {
  return StoreUIModel::Instance()->BoostCount(static_cast<int>(type));
}

int GameHelper::GetBoostPriceInGame(const LevelCollection& level, BoostTypeEnum type) {
  const int id = static_cast<int>(type);
  auto row = BoostRow(level, type);
  if (!row) {
    HelperLog::ErrorOnce("boost-price-no-row:" + std::to_string(id),
                         "[level] level {0} has no boost row {1}; it cannot be bought here", level.LevelId, id);
    return -1;
  }
  int count = row->BuyCount();
  if (count < 1) {
    HelperLog::ErrorOnce("boost-price-count:" + std::to_string(id),
                         "[level] boost row {0} sells {1} at a time; priced as one", id, count);
    // Keeps the division below from meeting a zero or negative count.
    count = 1;
  }
  const int cost = row->CostDiamond();
  // Rounds up without first adding to cost, which could overflow: 100 diamonds for 3 boosts gives
  // 33 with remainder 1, so 34 each.
  return cost / count + (cost % count > 0 ? 1 : 0);
}

int GameHelper::GetBoostDuration(const LevelCollection& level, BoostTypeEnum type) {
  auto row = BoostRow(level, type);
  if (row) return row->Duration();
  const int id = static_cast<int>(type);
  HelperLog::ErrorOnce("boost-duration-no-row:" + std::to_string(id),
                       "[level] level {0} has no boost row {1}; it gives no time", level.LevelId, id);
  return 0;
}

bool GameHelper::CheckIsBoostUnlock(const LevelCollection& level, BoostTypeEnum type) {
  if (level.BoostConfigs.empty()) return false;
  auto row = BoostRow(level, type);
  if (!row) return false;
  const int activity = static_cast<int>(level.ActivityType);
  int reached = 0;
  // For these activity values progress is the level's own unlock id; for others it is the saved
  // highest level, and stays 0 when no save is loaded.
  if (activity == 0 || activity == 13 || activity == 24) {
    reached = level.CurrentUnlockLevelId;
  } else if (auto* save = StorageManager::LoadedStorage<StorageCook>()) {
    reached = save->MaxLevel();
  }
  if (reached >= row->UnlockLevel()) return true;
  // A bought row counts as unlocked even when progress falls short.
  return row->IsBought();
}

bool GameHelper::CheckIfCanUseBoostWhenFailed(const LevelCollection& level) {
  if (!level.CopyConfig) return false;
  // A level without a result object counts as not triggered and goes on to the TimeOut choice
  // below.
  const bool triggered = level.LevelResult && level.LevelResult->TriggeredFailedType != GameFailedTypeEnum::E_None;
  if (triggered) {
    if (level.CopyConfig->LevelFailType() < 1) return false;
    return CheckIsBoostUnlock(level, BoostTypeEnum::E_Resurgence);
  }
  if (level.CopyConfig->TimeOut() < 1) return CheckIsBoostUnlock(level, BoostTypeEnum::E_AddCustomer);
  return CheckIsBoostUnlock(level, BoostTypeEnum::E_AddTime);
}

int GameHelper::GetLevelEnterTime(int levelId) {
  auto* save = StorageManager::LoadedStorage<StorageCook>();
  if (!save) return 0;
  std::shared_ptr<CorvaneKit::Storage::StorageCookUpgradeData> data;
  // The map key drops the last three digits of the level id: level 12034 is looked up as "12034"
  // under "12". AddLevelEnterTime must build both keys the same way, or its counts would not be
  // found here.
  if (!save->UpgradeData->MapUpgradeData.TryGetValue(std::to_string(levelId / 1000), data) || !data) return 0;
  int count = 0;
  return data->LevelEnterTime.TryGetValue(std::to_string(levelId), count) ? count : 0;
}

void GameHelper::AddLevelEnterTime(int levelId) {
  auto* save = Save("AddLevelEnterTime");
  if (!save) return;
  auto data = save->UpgradeData->MapData(levelId / 1000);
  const std::string key = std::to_string(levelId);
  int count = 0;
  // A level without an entry starts from 0, so its first call writes 1; a negative saved count
  // also becomes 1.
  data->LevelEnterTime.TryGetValue(key, count);
  // A saved count already at the top stays there.
  data->LevelEnterTime.Set(key, count < std::numeric_limits<int>::max() ? std::max(count, 0) + 1 : count);
}

bool GameHelper::GetGameGuideState(int guideGroupId) {
  auto* save = Save("GetGameGuideState");
  return save && save->IsGameGuideFinished(std::to_string(guideGroupId));
}

void GameHelper::SaveGameGuide(int guideGroupId, bool done) {
  if (auto* save = Save("SaveGameGuide")) save->GameGuideData.Set(std::to_string(guideGroupId), done);
}

bool GameHelper::UseBoost(BoostTypeEnum type) {
  // The count is tested but not reduced here; the event carries just the type to its listeners.
  if (StoreUIModel::Instance()->BoostCount(static_cast<int>(type)) < 1) return false;
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_UseBoost, type);
  return true;
}

}  // namespace Corvane
