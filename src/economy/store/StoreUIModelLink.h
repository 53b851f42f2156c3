#pragma once
// The store model's narrow view of the purchase manager (not a public
// interface): the catalogue with localized prices, a purchase, the delivery
// of paid but undelivered payments, owned products and the restore. Results
// come back on the main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::StoreLink {

struct CatalogueProduct {
  std::string storeId;         // the platform product id
  std::string localizedPrice;  // the platform's price text
};

// None before the purchase service started; else its product list (may be empty).
std::optional<std::vector<CatalogueProduct>> Catalogue();

// (success, product id, the transaction id when a platform product came
// with the result, the platform's failure code, its name)
using Result = std::function<void(bool success, const std::string& productId,
                                  const std::optional<std::string>& transactionId, int failureReason,
                                  const std::string& failureReasonName)>;
// The platform's code of a purchase cancelled by the player.
inline constexpr int kUserCancelled = 4;

// Paid and not yet delivered.
bool IsProductAlreadyOwned(const std::string& productId);
void PurchaseProduct(const std::string& productId, Result result);
void SetUnfulfilledPaymentId(const std::string& productId, const std::string& paymentId);
void CompleteUnfulfilledPayment(const std::string& productId, Result result);
bool HasOwnedProduct(const std::string& productId);
// The owned products in the purchase manager's order.
std::vector<std::string> OwnedProductIds();
void RestorePurchases(std::function<void(const std::vector<std::string>& productIds)> done);
// Which paid products the purchase manager may report as delivered now.
void SetDeliveryCheck(std::function<bool(const std::string& productId)> check);

}  // namespace Corvane::StoreLink
