/*
 * Joins the player's saved data with the loaded config tables to answer questions about upgrades,
 * spending and prices. The upgrade queries take a map's config set and its saved record, then
 * filter the table rows by unlock level and next level, one of them by coins as well. Spending and
 * store-visit figures come straight from the save and read as 0 while none is loaded. Prices and
 * ownership go through one shared pair of callbacks, so the result depends on whether these were
 * set before the call.
 */
#include "economy/CommonUtilsUpgrade.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "app/ExtensionsNumberStyles.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/MapConfig.h"
#include "config/RemoteLevelConfig.h"
#include "economy/currency/CoinModel.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace CommonUtils {

namespace {

using Corvane::Config::ShopConfig;
using Corvane::Config::UpgradeConfig;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookUpgradeData;
using CorvaneKit::Storage::StorageManager;

// Answer when no unlock level can be found. It is compared with the saved MaxLevel like a
// configured one, so a player below 1011 still sees such an item as locked.
constexpr int32_t kFirstLevel = 1011;

// Null both when the save is not loaded and when it has no entry for the map. Keys are decimal
// text, so map 3 is looked up as "3".
std::shared_ptr<StorageCookUpgradeData> MapRecord(int32_t mapId) {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  std::shared_ptr<StorageCookUpgradeData> record;
  if (cook) cook->UpgradeData->MapUpgradeData.TryGetValue(std::to_string(mapId), record);
  return record;
}

// The loaded set at position mapId - 1; nothing outside 1..count.
std::shared_ptr<Corvane::MapConfigSet> SetAt(int32_t mapId) {
  const auto& sets = Corvane::MapConfigManager::Instance()->MapConfigSets();
  if (mapId < 1 || mapId > static_cast<int32_t>(sets.size())) return nullptr;
  return sets[static_cast<size_t>(mapId - 1)];
}

// Looks the set up by its map id key, whereas SetAt goes by position in the list.
std::shared_ptr<Corvane::MapConfigSet> SetOf(int32_t mapId) {
  const auto& dict = Corvane::MapConfigManager::Instance()->MapConfigDict();
  auto it = dict.find(mapId);
  return it == dict.end() ? nullptr : it->second;
}

// The row's level is the item's next one: saved level + 1, or 1 when unsaved.
bool IsNextLevel(const StorageCookUpgradeData& record, const UpgradeConfig& row) {
  // With level 2 saved, the level 3 row passes and the others fail. The sum is made in 64 bits so
  // that a saved INT32_MAX does not overflow.
  int saved = 0;
  if (!record.UpgradeLevels.TryGetValue(std::to_string(row.Id()), saved)) return row.Level() == 1;
  return static_cast<int64_t>(row.Level()) == static_cast<int64_t>(saved) + 1;
}

// Being 0 without a save, it keeps every item with a positive unlock level locked.
int32_t MaxLevel() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  return cook ? cook->MaxLevel() : 0;
}

// The flag sits beside the callbacks so that one assignment resets both.
struct StoreState {
  StoreProductSource source;
  bool hooked = false;
};
StoreState& Store() {
  static StoreState state;
  if (!state.hooked) {
    state.hooked = true;
    // A world reset (tests) forgets the source; hooks run once, so the next use hooks again.
    engine::World::AddResetHook([] { Store() = StoreState{}; });
  }
  return state;
}
// One callback is enough to count as installed, so callers must still test the one they want to
// call.
const StoreProductSource* Source() {
  StoreState& s = Store();
  if (s.source.localizedPrice || s.source.hasOwnedProduct) return &s.source;
  engine::WarnSeamUnfilled("CommonUtils::SetStoreProductSource",
                        "prices show the configured dollar price and no product counts as owned");
  return nullptr;
}

std::shared_ptr<ShopConfig> ShopRow(int32_t item) {
  const auto& dict = Corvane::GameConfigManager::Instance()->ShopConfigsDic;
  auto it = dict.find(item);
  return it == dict.end() ? nullptr : it->second;
}

}  // namespace

// The outputs are zeroed first, so an early return leaves valid totals. Saved levels {a: 2, b: 3},
// with a of type 0 and b of another type, give food 2 and cooker 3.
void GetUpgradeTotalLevelInMap(int32_t mapid, int32_t& foodTotalLevel, int32_t& cookerTotalLevel) {
  foodTotalLevel = 0;
  cookerTotalLevel = 0;
  auto record = MapRecord(mapid);
  auto set = SetOf(mapid);
  if (!record || !set || !set->UpgradeConfigs) return;
  int64_t food = 0, cooker = 0;
  for (const auto& [key, level] : record->UpgradeLevels) {
    if (level < 1) continue;
    const auto id = app::numtext::ParseInteger<int32_t>(key, app::numtext::Integer);
    if (!id) continue;
    const auto& rows = *set->UpgradeConfigs;
    // The first row with this id decides the kind; its own level plays no part. Saved items
    // without a row are left out of both sums.
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->Id() == *id; });
    if (row == rows.end()) continue;
    ((*row)->Type() != 0 ? cooker : food) += level;
  }
  // Summed in 64 bits and capped here, so large saved levels cannot wrap to a negative total.
  foodTotalLevel = static_cast<int32_t>(std::min<int64_t>(food, INT32_MAX));
  cookerTotalLevel = static_cast<int32_t>(std::min<int64_t>(cooker, INT32_MAX));
}

int32_t GetUnlockLevelIdByFoodId(int32_t foodid, int32_t mapId) {
  auto set = SetOf(mapId);
  // An unknown map or a set without a food table ends in the same logged fallback as an unknown
  // food.
  if (set && set->FoodConfigs)
    for (const auto& food : *set->FoodConfigs)
      if (food && food->Id() == foodid) return food->UnlockLevel();
  engine::Debug::LogError("### GetUnlockLevelIdByFoodId Errorr ###" + std::to_string(foodid));
  return kFirstLevel;
}

int32_t GetUnlockLevelId(const UpgradeConfig& config, int32_t mapId) {
  // Values below 1 mean that the row sets no level of its own, and the search goes on to its food,
  // then its area.
  if (config.UnlockLevelId() >= 1) return config.UnlockLevelId();
  if (!config.FoodIds().empty()) return GetUnlockLevelIdByFoodId(config.FoodIds().front(), mapId);
  int32_t level = kFirstLevel;
  auto set = SetOf(mapId);
  if (config.AreaIds().empty() || !set) {
    engine::Debug::LogError("[upgrade] item " + std::to_string(config.Id()) + " of map " + std::to_string(mapId) +
                            " names no unlock level, food or loaded area");
    return level;
  }
  const int32_t area = config.AreaIds().front();
  auto first = [area](const auto& table) -> decltype(table->front()) {
    // The lambda returns a reference, so the empty answer has to be a static that outlives the
    // call.
    static const std::remove_cvref_t<decltype(table->front())> none;
    if (!table) return none;
    for (const auto& row : *table)
      if (row && row->AreaId() == area) return row;
    return none;
  };
  if (const auto& plate = first(set->PlateRegionConfigs); plate && !plate->SupplyMaterials().empty())
    level = GetUnlockLevelIdByFoodId(plate->SupplyMaterials().front(), mapId);
  // A later match replaces an earlier one, so the order matters: plate giving 1015 and cook giving
  // 1020 end as 1020. An area found in none of the three tables keeps 1011.
  if (const auto& food = first(set->FoodRegionConfigs)) level = GetUnlockLevelIdByFoodId(food->SupplyMaterial(), mapId);
  if (const auto& cook = first(set->CookRegionConfigs)) level = GetUnlockLevelIdByFoodId(cook->SupplyMaterial(), mapId);
  return level;
}

std::vector<int32_t> GetCanLevelUpCookers(int32_t mapId, int32_t /*worldId*/) {
  std::vector<int32_t> ids;
  auto set = SetAt(mapId);
  if (!set || !set->UpgradeConfigs) return ids;
  auto record = MapRecord(mapId);
  const int32_t maxLevel = MaxLevel();
  const int32_t coins = Corvane::CoinModel::Instance()->CoinNumber();
  for (const auto& row : *set->UpgradeConfigs) {
    if (!row) continue;
    if (maxLevel < GetUnlockLevelId(*row, mapId)) continue;
    // Without a saved record the next-level test is skipped, so several level rows of one item can
    // pass and its id repeats.
    if (record && !IsNextLevel(*record, *row)) continue;
    // Each row is weighed against the whole balance: with 100 coins, two items at 80 both pass
    // though only one can be bought.
    if (coins < row->Cash()) continue;
    ids.push_back(row->Id());
  }
  return ids;
}

int32_t GetRecommendCookerId(int32_t mapId, int32_t /*worldId*/) {
  auto set = SetAt(mapId);
  if (!set || !set->UpgradeConfigs) return 0;
  auto record = MapRecord(mapId);
  if (!record) return 0;
  const auto& rows = *set->UpgradeConfigs;
  const int32_t maxLevel = MaxLevel();
  std::vector<std::shared_ptr<UpgradeConfig>> candidates;
  for (const auto& next : rows) {
    if (!next || maxLevel < GetUnlockLevelId(*next, mapId) || !IsNextLevel(*record, *next)) continue;
    // Recommend level and priority are read from the row of the level the item has now, not the
    // one it would reach. An item without a saved level therefore needs a level 0 row, or it is
    // logged and skipped.
    auto current = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
      return r && r->Id() == next->Id() && static_cast<int64_t>(r->Level()) == static_cast<int64_t>(next->Level()) - 1;
    });
    if (current == rows.end()) {
      engine::Debug::LogError("[upgrade] item " + std::to_string(next->Id()) + " has no row below level " +
                              std::to_string(next->Level()));
      continue;
    }
    if (IsLevelUnlocked((*current)->RecommendLevel())) candidates.push_back(*current);
  }
  if (candidates.empty()) return 0;
  // Strict weak orders throughout; equal priorities keep table order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a->RecommendLevel() < b->RecommendLevel(); });
  // Taken from the front after the ascending sort. With (level, priority) pairs (5, 1), (3, 2) and
  // (3, 9), the first is erased and priority 9 wins.
  const int32_t lowest = candidates.front()->RecommendLevel();
  std::erase_if(candidates, [lowest](const auto& c) { return c->RecommendLevel() != lowest; });
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a->RecommendPriority() > b->RecommendPriority(); });
  return candidates.front()->Id();
}

int32_t GetPaymentCap() {
  StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>();
  if (!common) return 0;
  // A bound belongs to the higher tier: 198 cents give 0, 199 give 5, 499 give 10 and 4999 give
  // 20.
  const uint64_t cents = common->RevenueUSDCents();
  if (cents < 199) return 0;
  if (cents < 499) return 5;
  if (cents < 4999) return 10;
  return 20;
}

int32_t IncreaseOpenStoreTimesWithoutPayment() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook) return 0;
  const int32_t count = cook->OpenStoreTimesWithoutPayment();
  // The count stays at INT32_MAX once there, because one more would overflow.
  if (count < INT32_MAX) cook->OpenStoreTimesWithoutPayment = count + 1;
  return cook->OpenStoreTimesWithoutPayment();
}

int32_t ResetOpenStoreTimesWithoutPayment() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook) return 0;
  cook->OpenStoreTimesWithoutPayment = 0;
  return 0;
}

// Replaces both callbacks at once; one left empty in `source` is removed, not kept.
void SetStoreProductSource(StoreProductSource source) { Store().source = std::move(source); }

// The temporary shared pointer lives until the call returns, which keeps the raw pointer valid
// inside it.
std::string GetLocalizedPriceString(int32_t item) { return GetLocalizedPriceString(ShopRow(item).get()); }

std::string GetLocalizedPriceString(const ShopConfig* item) {
  if (!item) return {};
  // A callback that returns nothing falls through to the configured price, the same as having no
  // callback.
  if (const StoreProductSource* source = Source(); source && source->localizedPrice) {
    if (auto price = source->localizedPrice(*item)) return *price;
  }
  // The configured price as a plain decimal number, in its shortest form.
  char buffer[32];
  // A price of 4.99 is written as "4.99" and 5 as "5", without padding zeros.
  auto end = std::to_chars(buffer, buffer + sizeof buffer, item->Price()).ptr;
  return ConnectString("${0}", std::string(buffer, end));
}

bool HasProduct(int32_t item) { return HasProduct(ShopRow(item).get()); }

bool HasProduct(const ShopConfig* item) {
  if (!item) return false;
  const StoreProductSource* source = Source();
  // The callback is tested because the source may hold just the price one, and calling an empty
  // std::function throws.
  return source && source->hasOwnedProduct && source->hasOwnedProduct(*item);
}

std::shared_ptr<Corvane::Config::CopyConfig> CheckUserGroupConfig(const std::shared_ptr<Corvane::Config::CopyConfig>& config) {
  return Corvane::ConfigHub::level::CheckUserGroupConfig(config);
}

}  // namespace CommonUtils
