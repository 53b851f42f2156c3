/*
 * Builds the sorted item list of a map's shop and picks items from it. IsAll3Star and HasNewItem
 * need no shop: they read the map tables and the save directly. The other questions work on the
 * items' fields as of their last Refresh, so changes made through another model of the same item
 * are not seen until then. The scroll target builds on the recommendation, which it uses as one of
 * its sorting keys.
 */
#include "world/upgrade/UpgradeShopModel.h"

#include <algorithm>
#include <set>
#include <string>

#include "config/CommonUtilsLevels.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "economy/CommonUtilsUpgrade.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookUpgradeData;
using CorvaneKit::Storage::StorageManager;
using ItemPtr = std::shared_ptr<UpgradeShopItemModel>;

std::shared_ptr<StorageCookUpgradeData> MapRecord(int mapId) {
  std::shared_ptr<StorageCookUpgradeData> record;
  if (auto* cook = StorageManager::LoadedStorage<StorageCook>())
    cook->UpgradeData->MapUpgradeData.TryGetValue(std::to_string(mapId), record);
  return record;
}

// The map's upgrade rows; nothing for a map id outside the loaded maps.
const Config::Rows<Config::UpgradeConfig>* MapRows(int mapid) {
  const auto& sets = MapConfigManager::Instance()->MapConfigSets();
  if (mapid < 1 || mapid > static_cast<int>(sets.size())) return nullptr;
  // A map inside the range but without a table yields these empty rows, so that callers can tell
  // it from a null for an unknown map id.
  static const Config::Rows<Config::UpgradeConfig> none;
  auto set = MapConfigManager::Instance()->GetMapConfigSet(mapid);
  // Points at the rows owned by the map's set, not at a copy.
  return set && set->UpgradeConfigs ? &*set->UpgradeConfigs : &none;
}

bool OutsideMaps(int mapid) {
  return mapid < 1 || mapid > static_cast<int>(MapConfigManager::Instance()->MapConfigSets().size());
}

// The fallback values let the filters and sorts below run without testing StaticData themselves.
int Type(const ItemPtr& item) { return item->StaticData ? item->StaticData->Type() : -1; }
int RecommendLevel(const ItemPtr& item) { return item->StaticData ? item->StaticData->RecommendLevel() : 0; }
int RecommendPriority(const ItemPtr& item) { return item->StaticData ? item->StaticData->RecommendPriority() : 0; }
int ShowPriority(const ItemPtr& item) { return item->StaticData ? item->StaticData->ShowPriority() : 0; }

}  // namespace

UpgradeShopModel::UpgradeShopModel(const std::vector<std::shared_ptr<Config::UpgradeConfig>>& configs, int mapid)
    : MapId(mapid) {
  // Seven rows give 7 / 3 = 2 items, from rows 0 to 2 and 3 to 5; row 6 is not used.
  const size_t items = configs.size() / 3;
  for (size_t i = 0; i < items; ++i) {
    std::vector<std::shared_ptr<Config::UpgradeConfig>> rows(configs.begin() + static_cast<std::ptrdiff_t>(i * 3),
                                                             configs.begin() + static_cast<std::ptrdiff_t>(i * 3 + 3));
    // One empty row drops its whole item, while the groups after it still start at multiples of
    // three.
    if (std::any_of(rows.begin(), rows.end(), [](const auto& r) { return !r; })) {
      engine::Debug::LogError("[upgrade] map " + std::to_string(mapid) + " has an empty upgrade row in item " +
                              std::to_string(i + 1) + "; the item is left out");
      continue;
    }
    ShopItemList.push_back(std::make_shared<UpgradeShopItemModel>(std::move(rows), mapid));
  }
  // Priorities are read from each item's current row, and the list is not sorted again after a
  // level-up. Items of equal priority come in no fixed order, as std::sort is not stable.
  std::sort(ShopItemList.begin(), ShopItemList.end(),
            [](const ItemPtr& a, const ItemPtr& b) { return ShowPriority(a) < ShowPriority(b); });
}

std::shared_ptr<UpgradeShopModel> UpgradeShopModel::ForMap(int mapid) {
  auto set = MapConfigManager::Instance()->GetMapConfigSet(mapid);
  if (!set) {
    // An event's map is none of the worlds' maps: its own tables hold its
    // upgrades (the upgrade shop of an event level's map).
    auto own = std::make_shared<MapConfigSet>();
    own->InitConfigs(mapid);
    // Without a table of its own the set stays empty and the error path below takes over.
    if (own->UpgradeConfigs) set = std::move(own);
  }
  if (!set || !set->UpgradeConfigs) {
    engine::Debug::LogError("[upgrade] map " + std::to_string(mapid) + " has no upgrade table; its shop is empty");
    // Callers still get an object, with an empty item list, rather than null.
    return std::make_shared<UpgradeShopModel>(std::vector<std::shared_ptr<Config::UpgradeConfig>>{}, mapid);
  }
  // The items copy the row pointers, so the rows live on after a set created here is gone.
  return std::make_shared<UpgradeShopModel>(*set->UpgradeConfigs, mapid);
}

bool UpgradeShopModel::IsAll3Star(int mapid) {
  const auto* rows = MapRows(mapid);
  if (!rows) return true;
  // Rows that share an id count once, as the save keeps one level per id.
  std::set<int> ids;
  for (const auto& row : *rows)
    if (row) ids.insert(row->Id());
  auto record = MapRecord(mapid);
  // Without a record nothing was upgraded, so the map is not complete.
  if (!record) return false;
  for (int id : ids) {
    int level = 0;
    // A missing entry fails too. The raw saved level is compared here, without the clamping the
    // item model does.
    if (!record->UpgradeLevels.TryGetValue(std::to_string(id), level) || level != Config::UpgradeConfig::MaxLevel)
      return false;
  }
  return true;
}

bool UpgradeShopModel::HasNewItem(int mapid) {
  if (OutsideMaps(mapid)) return false;
  // Not null here: the range test above is the same one MapRows makes.
  const auto* rows = MapRows(mapid);
  const int maxLevel = ClientMgr::Instance()->MaxLevel();
  std::set<int> ids;
  // One row within reach is enough to bring in its id.
  for (const auto& row : *rows)
    if (row && CommonUtils::GetUnlockLevelId(*row, mapid) <= maxLevel) ids.insert(row->Id());
  // Comes before the record test, so a map with nothing unlocked answers false even without a
  // record.
  if (ids.empty()) return false;
  auto record = MapRecord(mapid);
  // Something is unlocked and no record exists, so its unlock cannot have been shown.
  if (!record) return true;
  for (int id : ids) {
    bool shown = false;
    if (!record->NewUpgradeIntroduce.TryGetValue(std::to_string(id), shown) || !shown) return true;
  }
  return false;
}

std::shared_ptr<UpgradeShopItemModel> UpgradeShopModel::FindRecommendUpgradeItem(
    Config::UpgradeConfigType upgradeConfigType, int recommendLevel) const {
  std::vector<ItemPtr> candidates;
  for (const auto& item : ShopItemList) {
    // Items in WillUnlock stay in the running; only Locked ones are dropped.
    if (item->ItemState == UpgradeShopItemState::Locked || item->Level == Config::UpgradeConfig::MaxLevel) continue;
    if (Type(item) != static_cast<int>(upgradeConfigType)) continue;
    if (!CommonUtils::IsLevelUnlocked(RecommendLevel(item))) continue;
    if (RecommendLevel(item) > recommendLevel) continue;
    candidates.push_back(item);
  }
  if (candidates.empty()) return nullptr;
  // With recommend levels 5, 5 and 8 and priorities 1, 3 and 9, the lowest level is 5, the third
  // item drops out despite its priority, and the second wins with 3.
  const int lowest = RecommendLevel(*std::min_element(
      candidates.begin(), candidates.end(),
      [](const ItemPtr& a, const ItemPtr& b) { return RecommendLevel(a) < RecommendLevel(b); }));
  std::erase_if(candidates, [lowest](const ItemPtr& item) { return RecommendLevel(item) != lowest; });
  // std::max_element returns the first of equals and the filtering keeps the order, so a tie goes
  // to the item shown earlier.
  return *std::max_element(candidates.begin(), candidates.end(), [](const ItemPtr& a, const ItemPtr& b) {
    return RecommendPriority(a) < RecommendPriority(b);
  });
}

int UpgradeShopModel::FindRecommendUpgradeConfigId(Config::UpgradeConfigType upgradeConfigType,
                                                   int recommendLevel) const {
  auto item = FindRecommendUpgradeItem(upgradeConfigType, recommendLevel);
  return item && item->StaticData ? item->StaticData->Id() : -1;
}

int UpgradeShopModel::GetItemIdOfAutoScrollTo(Config::UpgradeConfigType upgradeConfigType, int recommendLevel) const {
  std::vector<ItemPtr> candidates;
  for (const auto& item : ShopItemList) {
    if (Type(item) != static_cast<int>(upgradeConfigType) || item->ItemState == UpgradeShopItemState::Locked) continue;
    // Wider than the recommendation: items at the top level stay in, `recommendLevel` sets no
    // limit, and enough experience lets an item in before its recommend level is unlocked.
    if (CommonUtils::IsLevelUnlocked(RecommendLevel(item)) || item->CanUseExp2LevelUp()) candidates.push_back(item);
  }
  if (candidates.empty()) return -1;
  const int recommended = FindRecommendUpgradeConfigId(upgradeConfigType, recommendLevel);
  // Each key decides only when those before it tie: ready to level up, recommended, below the top
  // level, then show priority. An item that is ready therefore comes before a recommended one that
  // is not.
  std::stable_sort(candidates.begin(), candidates.end(), [recommended](const ItemPtr& a, const ItemPtr& b) {
    const bool aUp = a->CanUseExp2LevelUp(), bUp = b->CanUseExp2LevelUp();
    if (aUp != bUp) return aUp;
    const bool aRec = a->ID == recommended, bRec = b->ID == recommended;
    if (aRec != bRec) return aRec;
    const bool aBelow = !a->IsMaxLevel(), bBelow = !b->IsMaxLevel();
    if (aBelow != bBelow) return aBelow;
    return ShowPriority(a) < ShowPriority(b);
  });
  return candidates.front()->ID;
}

bool UpgradeShopModel::HasItemCanLevelUp() const {
  // Looks at level and experience only, not at ItemState; an empty shop gives false.
  return std::any_of(ShopItemList.begin(), ShopItemList.end(), [](const ItemPtr& item) { return item->HasEnoughExp(); });
}

}  // namespace Corvane
