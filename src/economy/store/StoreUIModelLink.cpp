/*
 * Gives the store model a small set of free functions over the purchase manager and turns its
 * product objects into plain ids and price texts. Nothing is cached here, so each query asks the
 * manager again. New purchases and the delivery of open payments pass their callback through the
 * same adapter, so both paths answer with the same five values.
 */
#include "economy/store/StoreUIModelLink.h"

#include <utility>

#include "economy/iap/IAPManager.h"

namespace Corvane::StoreLink {

using CorvaneKit::IAPManager;

namespace {

// The returned callback owns the moved-in Result, so the caller's copy may be gone before the
// manager answers.
IAPManager::PurchaseCallback Adapt(Result result) {
  return [result = std::move(result)](bool success, const std::string& productId, IAPManager::ProductPtr product,
                                      IAPManager::FailureReason reason) {
    if (!result) return;
    std::optional<std::string> transactionId;
    // Without a product the id stays unset, and StoreUIModel::OnPurchased grants only on success
    // together with an id.
    if (product) transactionId = product->transactionId;
    result(success, productId, transactionId, static_cast<int>(reason),
           std::string(CorvaneKit::Purchase::FailureReasonName(reason)));
  };
}

}  // namespace

std::optional<std::vector<CatalogueProduct>> Catalogue() {
  auto products = IAPManager::Instance().GetAllProductInfo();
  if (!products) return std::nullopt;
  std::vector<CatalogueProduct> out;
  out.reserve(products->size());
  for (const auto& product : *products) {
    if (!product) continue;
    // GetLocalizedPrice compares this id with the shop table's product id, so a product without a
    // store-specific id is listed under its general one.
    const std::string& storeId = product->storeSpecificId.empty() ? product->id : product->storeSpecificId;
    out.push_back({storeId, product->metadata.localizedPriceString});
  }
  return out;
}

bool IsProductAlreadyOwned(const std::string& productId) {
  return IAPManager::Instance().IsProductAlreadyOwned(productId);
}

void PurchaseProduct(const std::string& productId, Result result) {
  IAPManager::Instance().PurchaseProduct(productId, Adapt(std::move(result)), "", "");
}

void SetUnfulfilledPaymentId(const std::string& productId, const std::string& paymentId) {
  IAPManager::Instance().SetUnfulfilledPaymentId(productId, paymentId);
}

void CompleteUnfulfilledPayment(const std::string& productId, Result result) {
  IAPManager::Instance().CompleteUnfulfilledPayment(Adapt(std::move(result)), productId);
}

bool HasOwnedProduct(const std::string& productId) { return IAPManager::Instance().HasOwnedProduct(productId); }

std::vector<std::string> OwnedProductIds() {
  std::vector<std::string> ids;
  if (auto owned = IAPManager::Instance().GetOwnedProducts())
    for (const auto& [id, kind] : *owned) ids.push_back(id);
  return ids;
}

void RestorePurchases(std::function<void(const std::vector<std::string>& productIds)> done) {
  IAPManager::Instance().RestorePurchases(std::move(done));
}

void SetDeliveryCheck(std::function<bool(const std::string& productId)> check) {
  IAPManager::SetDeliveryCheck(std::move(check));
}

}  // namespace Corvane::StoreLink
