#pragma once
// The platform's in-app purchase service as the game sees it: a catalogue of
// product ids and kinds goes in, a store controller with the product list
// (localized prices, receipts) comes back, and purchases run as a
// conversation with a listener: the platform takes the money and reports the
// purchase (the listener answers Complete or Pending), or reports a failure or
// a deferral. A purchase answered Pending stays open on the platform, and is
// reported again at the next start, until it is confirmed.
//
// This build has no platform store; `Start` hands the catalogue to the local
// store (LocalPurchaseStore.h), which a test or a person drives. Every
// listener callback runs on the main thread. Receipts are secrets of the
// player's account: nothing here logs them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CorvaneKit::Purchase {

enum class ProductKind : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// Why a purchase failed; the numbers are the platform's.
enum class FailureReason : int {
  ServiceNotStarted = 0,
  PaymentPending = 1,  // deferred: the payment waits for someone's approval
  ProductUnavailable = 2,
  ReceiptInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};
std::string_view FailureReasonName(FailureReason reason);

enum class InitFailure : int { BillingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
std::string_view InitFailureName(InitFailure reason);

enum class ProcessResult { Complete, Pending };

struct ProductMetadata {
  std::string localizedPriceString;  // "$0.99", "€1.49"
  std::string isoCurrencyCode;       // "USD"
  double localizedPrice = 0;         // in that currency
  std::string title, description;
};

// One product of the controller's list. The platform fills it; the game reads
// it. `receipt` is the platform's purchase record of the newest purchase
// (empty when it holds none).
struct Product {
  std::string id;
  std::string storeSpecificId;
  ProductKind kind = ProductKind::Consumable;
  bool availableToPurchase = false;
  bool hasMetadata = false;
  ProductMetadata metadata;
  std::string transactionId;
  std::string receipt;
  bool hasReceipt() const { return !receipt.empty(); }
};
using ProductPtr = std::shared_ptr<const Product>;

struct CatalogueEntry {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
};

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  // Every product of the catalogue the platform knows, in catalogue order.
  virtual std::vector<ProductPtr> Products() const = 0;
  virtual ProductPtr FindProduct(std::string_view id) const = 0;
  // Asks the platform to sell the product; it answers through the listener.
  virtual void InitiatePurchase(const Product& product) = 0;
  // Closes the product's open purchase (one answered Pending); nothing when
  // none is open.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// Store-specific details, for failure logs.
class IStoreExtensions {
 public:
  virtual ~IStoreExtensions() = default;
  virtual int LastStoreErrorCode() const = 0;
  virtual std::string LastFailureDescription() const = 0;  // empty when none
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                             std::shared_ptr<IStoreExtensions> extensions) = 0;
  virtual void OnInitializeFailed(InitFailure reason) = 0;
  virtual void OnInitializeFailed(InitFailure reason, const std::string& message) = 0;
  // The platform took the money for `product` (its transactionId and receipt
  // are set). Pending keeps the purchase open until ConfirmPendingPurchase.
  virtual ProcessResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, FailureReason reason) = 0;
  virtual void OnDeferred(const Product& product) = 0;
};

// Starts the platform service with the catalogue; the listener hears
// OnInitialized or OnInitializeFailed in a later frame and must outlive the
// service (a world reset ends it).
void Start(IStoreListener& listener, std::vector<CatalogueEntry> catalogue);

}  // namespace CorvaneKit::Purchase
