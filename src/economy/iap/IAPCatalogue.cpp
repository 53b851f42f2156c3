/*
 * Turns the shop table into product lists by purchase type plus one US price per product, and
 * starts the purchase service with them. StartPurchaseService needs the table loaded first;
 * without it the lists are empty.
 */
#include "economy/iap/IAPCatalogue.h"

#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/iap/IAPManager.h"
#include "engine/Log.h"
#include "platform/purchase/LocalPurchaseStore.h"

namespace CorvaneKit {

IAPCatalogue IAPCatalogue::FromShopTable() {
  IAPCatalogue catalogue;
  auto* config = Corvane::GameConfigManager::Instance();
  if (!config->ShopConfigs) {
    engine::Debug::LogWarning("IAPCatalogue: the shop table is not loaded; the catalogue is empty");
    return catalogue;
  }
  for (const auto& row : *config->ShopConfigs) {
    if (!row) continue;
    const std::string id = row->Product_Id();
    if (id.empty()) {
      engine::Debug::LogWarning("IAPCatalogue: shop row " + std::to_string(row->Id()) + " has no product id; skipped");
      continue;
    }
    std::vector<std::string>* list = nullptr;
    switch (row->PurchaseType()) {
      case 0: list = &catalogue.consumable; break;
      case 1: list = &catalogue.nonconsumable; break;
      case 2: list = &catalogue.subscription; break;
      default:
        engine::Debug::LogWarning("IAPCatalogue: shop row " + std::to_string(row->Id()) + " has purchase type " +
                                  std::to_string(row->PurchaseType()) + "; skipped");
        // Inside the switch this continues the row loop, so `list` is never null further down.
        continue;
    }
    // Several rows may sell one product (discounts share ids); it is listed once.
    if (catalogue.priceUSD.count(id)) continue;
    list->push_back(id);
    // The first row with an id decides its type and price; a later row with the same id is passed
    // over even if it differs.
    catalogue.priceUSD[id] = row->Price();
  }
  return catalogue;
}

void IAPCatalogue::StartPurchaseService() {
  IAPCatalogue catalogue = FromShopTable();
  auto* store = Purchase::LocalPurchaseStore::Instance();
  for (const auto& [id, price] : catalogue.priceUSD) {
    Purchase::LocalPurchaseStore::Listing listing;
    listing.priceUSD = price;
    store->SetListing(id, listing);
  }
  IAPManager& manager = IAPManager::Instance();
  // Handed over before Init, so that the revenue count has its fallback prices by the time a
  // purchase can finish.
  manager.SetCataloguePrices(catalogue.priceUSD);
  manager.Init(catalogue.consumable, catalogue.nonconsumable, catalogue.subscription);
}

}  // namespace CorvaneKit
