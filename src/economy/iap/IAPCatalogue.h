#pragma once
// The purchase service's catalogue from the shop table: each row's
// Product_Id sorted by PurchaseType (0 consumable, 1 non-consumable,
// 2 subscription; rows without an id or with another type are skipped and
// logged), and the start of the service with it. The configured US prices are
// listed with the local platform store, which stands in for the platform's
// console in this build.
#include <map>
#include <string>
#include <vector>

namespace CorvaneKit {

struct IAPCatalogue {
  std::vector<std::string> consumable, nonconsumable, subscription;
  std::map<std::string, double> priceUSD;

  // From the loaded shop table (GameConfigManager::ShopConfigs).
  static IAPCatalogue FromShopTable();
  // What the loading sequence calls once the configuration is loaded.
  static void StartPurchaseService();
};

}  // namespace CorvaneKit
