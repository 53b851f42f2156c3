/*
 * Implements the accessors of the main game record over its stored fields and dictionaries.
 * Diamond calls first run a one-time merge, and coin calls tolerate an absent entry. The entry
 * getters rest on GetOrCreateEntry, so merely asking for a record adds it to the stored data, and
 * they return shared pointers through which callers change that record in place.
 */
#include "storage/StorageCook.h"

#include <unordered_set>

namespace CorvaneKit::Storage {

StorageCook::StorageCook() = default;
StorageCook::~StorageCook() = default;

void StorageCook::MergeOldDiamond() {
  if (MergedDiamond()) return;
  CookingDiamond->SetValue(Diamond());
  MergedDiamond = true;
}

int StorageCook::GetDiamondBalance() {
  MergeOldDiamond();
  return CookingDiamond->GetValue();
}

void StorageCook::SetDiamondBalance(int amount) {
  // The merge must come before the write: otherwise the next read would still merge and overwrite
  // this amount with the older balance.
  MergeOldDiamond();
  CookingDiamond->SetValue(amount);
}

int StorageCook::GetCoinBalance() const {
  std::shared_ptr<StorageCookCoin> coin;
  return Coin.TryGetValue(kCoinKey, coin) && coin ? coin->GetValue() : 0;
}

void StorageCook::SetCoinBalance(int amount) {
  // Setting 0 while the entry is absent stops here and creates nothing.
  if (amount == GetCoinBalance()) return;
  GetOrCreateEntry(Coin, std::string(kCoinKey))->SetValue(amount);
}

std::shared_ptr<StorageRestaurantData> StorageCook::RestaurantEntry(int worldId, int mapId) {
  // World 2, map 15 gives key 20015; keys stay distinct while map ids lie in 0..9999.
  return GetOrCreateEntry(RestaurantData, worldId * 10000 + mapId);
}

bool StorageCook::IsGameGuideFinished(const std::string& groupId) {
  bool finished = false;
  if (GameGuideData.TryGetValue(groupId, finished)) return finished;
  GameGuideData.Set(groupId, false);
  return false;
}

std::shared_ptr<StorageCookSale> StorageCook::SaleEntry(const std::string& bundleId) {
  return GetOrCreateEntry(SaleData, bundleId);
}

std::shared_ptr<StorageStoreSaleItem> StorageCook::StoreSaleEntry(int shopItemId, const std::string& storeSaleInsId) {
  return GetOrCreateEntry(GetOrCreateEntry(StoreSaleData, shopItemId)->BuyInfo, storeSaleInsId);
}

void StorageCook::AddPromotionWatch(const std::string& appName) {
  auto promotion = GetOrCreateEntry(PromotionDataNew, appName);
  promotion->WatchCount = promotion->WatchCount() + 1;
}

void StorageCook::SyncAchievements(const std::vector<std::string>& configuredIds) {
  if (configuredIds.empty()) return;
  for (const auto& id : configuredIds) GetOrCreateEntry(AchievementProgress, id);
  std::unordered_set<std::string> configured(configuredIds.begin(), configuredIds.end());
  for (const auto& id : AchievementProgress.Keys())
    if (!configured.count(id)) AchievementProgress.Remove(id);
}

}  // namespace CorvaneKit::Storage
