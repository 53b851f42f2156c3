/*
 * Gives the enumerator names of the two failure enums as text, and forwards a service start to the
 * local store's single instance, which then answers the listener.
 */
#include "platform/purchase/PurchasePlatform.h"

#include "platform/purchase/LocalPurchaseStore.h"

namespace CorvaneKit::Purchase {

std::string_view FailureReasonName(FailureReason reason) {
  switch (reason) {
    case FailureReason::ServiceNotStarted: return "ServiceNotStarted";
    case FailureReason::PaymentPending: return "PaymentPending";
    case FailureReason::ProductUnavailable: return "ProductUnavailable";
    case FailureReason::ReceiptInvalid: return "ReceiptInvalid";
    case FailureReason::UserCancelled: return "UserCancelled";
    case FailureReason::PaymentDeclined: return "PaymentDeclined";
    case FailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case FailureReason::Unknown: return "Unknown";
  }
  // Reached only by a value outside the enumerators, such as a cast 8; with no default case, a
  // compiler can warn when a new enumerator has no name here.
  return "Unknown";
}

std::string_view InitFailureName(InitFailure reason) {
  switch (reason) {
    case InitFailure::BillingUnavailable: return "BillingUnavailable";
    case InitFailure::NoProductsAvailable: return "NoProductsAvailable";
    case InitFailure::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

void Start(IStoreListener& listener, std::vector<CatalogueEntry> catalogue) {
  LocalPurchaseStore::Instance()->StartService(listener, std::move(catalogue));
}

}  // namespace CorvaneKit::Purchase
