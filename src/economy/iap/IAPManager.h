#pragma once
// The purchase manager: between the game and the platform's purchase service.
// It starts the service with the catalogue, exposes the products with their
// localized prices, and runs one purchase at a time: prepare a payment on the
// game server, let the platform take the money, hold the platform's purchase
// open, fulfil the payment on the server, confirm with the platform, report.
//
// Every payment that was prepared and not yet fulfilled is kept in the
// payment store (JSON, enciphered, preference "unfulfilled_payments"), saved
// to disk after each change, so a purchase that a kill or a lost connection
// interrupted is still delivered, and exactly once:
//  - a payment the platform reported is delivered by CompleteUnfulfilledPayment
//    at the next chance, whether the kill came before or after it was accepted
//    for delivery (status 2);
//  - the success report to the caller (which grants the goods) is marked in the
//    record and reaches the disk in the same save as the grant, so a payment is
//    never granted twice; a repeated platform report of a granted payment only
//    closes it on the platform.
// Receipts and payment records never reach the log or analytics.
//
// Main thread only, except ProcessPurchase and the failure callbacks, which
// hand their game-state work to the main thread through addTask. The plug-in
// facade that will own the manager is not built yet; Instance() is the access.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Threads.h"
#include "platform/purchase/PurchasePlatform.h"

namespace CorvaneKit {

enum class EProductType : int { UNKNOWN = -1, CONSUMABLE = 0, NONCONSUMABLE = 1, SUBSCRIPTION = 2 };
std::string EProductTypeName(EProductType type);

// 2: accepted for delivery; the payment may be fulfilled on the server.
enum class PaymentStatus : int { PREPARED = 0, FULFILLED = 2 };

struct UnfulfilledPayment {
  std::string PaymentId;
  std::string ProductId;
  std::string TransactionId;
  PaymentStatus Status = PaymentStatus::PREPARED;
  std::string Receipt;
  std::string UserData;
  bool pending = false;
  // The caller was told of the success (the goods are granted); only the
  // server's fulfilment is outstanding.
  bool Delivered = false;
  std::string PriceUSD;  // the server's US price of the payment, decimal text

  // Paid on the platform and not yet granted.
  bool IsPaidUndelivered() const { return !Receipt.empty() && !Delivered; }
  // The record as the store writes it: the payment store's JSON of one record.
  std::string ToJson() const;
  // Without receipt or user data: what may leave the manager on the SDK bus.
  std::string ToPublicJson() const;
};

class IAPManager {
 public:
  using FailureReason = Purchase::FailureReason;
  using ProductPtr = Purchase::ProductPtr;
  // (success, product id, product or null, failure reason); called once.
  using PurchaseCallback = std::function<void(bool, const std::string&, ProductPtr, FailureReason)>;
  using RestoreCallback = std::function<void(const std::vector<std::string>&)>;

  static constexpr const char* UNFULFILLED_PAYMENTS_KEY = "unfulfilled_payments";
  static constexpr float checkPendingPurchaseInterval = 60.0f;
  static constexpr float kRetryInitSeconds = 5.0f;

  // Created on first use (registers its frame step); a world reset drops it.
  static IAPManager& Instance();
  static bool HasInstance();
  // Drops the instance (a test posing as a new process); its pending server
  // replies and tasks are ignored.
  static void DestroyInstance();

  IAPManager();
  ~IAPManager();
  IAPManager(const IAPManager&) = delete;
  IAPManager& operator=(const IAPManager&) = delete;

  // Starts the service; nothing when initialised. A null list keeps the held one.
  void Init(const std::vector<std::string>* consumableProductIds, const std::vector<std::string>* nonconsumableProductIds,
            const std::vector<std::string>* subProductIds);
  void Init(const std::vector<std::string>& consumable, const std::vector<std::string>& nonconsumable,
            const std::vector<std::string>& subscription) {
    Init(&consumable, &nonconsumable, &subscription);
  }
  // US prices of the shop table, for the payment totals when the server's
  // payment carries none.
  void SetCataloguePrices(std::map<std::string, double> pricesUSD);
  bool IsInitialized() const;
  bool IsInitializing() const { return isInitializing; }
  // Null before initialisation.
  std::optional<std::vector<ProductPtr>> GetAllProductInfo() const;
  ProductPtr FindProduct(const std::string& productId) const;

  // A deferred purchase ends with (false, PaymentPending); its payment, once
  // made, is delivered from its record like an interrupted one.
  void PurchaseProduct(const std::string& productId, PurchaseCallback cb, const std::string& attribution = {},
                       const std::string& userData = {});
  void PreparePayment(ProductPtr product, std::function<void(bool)> cb, const std::string& userData);
  void FulfillPayment(ProductPtr product, std::function<void(bool)> cb);
  void DoConfirmPendingPurchaseByID(const std::string& productId);
  // Delivers the first paid and undelivered payment (of `productId` when not
  // empty) through `cb`; with none, tells the server again of granted
  // payments it has not fulfilled and reports (false, Unknown).
  void CompleteUnfulfilledPayment(PurchaseCallback cb, const std::string& productId);

  // Paid on the platform and not yet delivered, whatever its status: such a
  // record is delivered by CompleteUnfulfilledPayment, and a new purchase of
  // the product waits for that (DuplicateTransaction).
  bool IsProductAlreadyOwned(const std::string& productId) const;
  // A payment the server lists as open. It never replaces the payment id of a
  // record: that came from the record's own prepare step, and the list cannot
  // tell which of a product's open payments the platform's transaction paid
  // (the others were prepared and never paid, and stay open).
  void SetUnfulfilledPaymentId(const std::string& productId, const std::string& paymentId);
  bool GetPaymentId(const std::string& productId, std::string& paymentId) const;
  std::string GetUserData(const std::string& productId) const;
  std::optional<UnfulfilledPayment> CheckPendingPurchase() const;
  std::optional<UnfulfilledPayment> GetUnfulfilledPayment(const std::string& productId) const;
  const std::map<std::string, UnfulfilledPayment>& UnfulfilledPayments() const { return unfulfilledPayments; }
  void LoadUnfulfilledPayments();
  // Writes the store and saves the preferences to disk; false when either failed.
  bool SaveUnfulfilledPayments();

  EProductType GetProductTypeByProductId(const std::string& productId) const;
  std::optional<std::map<std::string, EProductType>> GetOwnedProducts() const;
  bool HasOwnedProduct(const std::string& productId) const;
  std::string GetOwnedProductsFormatString() const;
  void RestorePurchases(RestoreCallback restoreCompleted);

  bool IsPurchaseInProgress() const { return isPurchaseInProgress; }
  const std::string& PurchasingProductId() const { return purchasingProductId; }
  const std::string& Attribution() const { return attribution; }

  // Queues work for the main thread's frame step; false (logged) when the
  // lock cannot be had within 200 ms.
  bool addTask(std::function<void()> task);

  // The per-frame step (from the SDK timer list).
  void Update(float delta);

  // A completed purchase's report to the plug-in layer's attribution and
  // analytics services ("purchase" with its JSON) and the social purchase log;
  // until they are built the first report logs one warning.
  struct PurchaseReport {
    std::string productId, transactionId, currency;
    double price = 0;
    bool isTest = false;
  };
  using PurchaseReporter = std::function<void(const PurchaseReport&)>;
  static void SetPurchaseReporter(PurchaseReporter reporter);

  // Whether a paid product can be granted now (the game has its delivery).
  // A payment of a product that cannot is neither fulfilled, nor confirmed
  // with the platform, nor reported as a success: it stays paid and
  // undelivered for a later delivery, and its purchase ends with
  // (false, PaymentPending). Unset (and after a world reset): every product.
  using DeliveryCheck = std::function<bool(const std::string& productId)>;
  static void SetDeliveryCheck(DeliveryCheck check);

  static void Log(const std::string& msg);
  static void LogError(const std::string& msg);

 private:
  class Listener;
  friend class Listener;

  void InitPlatform();
  void OnInitialized(std::shared_ptr<Purchase::IStoreController> controller,
                     std::shared_ptr<Purchase::IStoreExtensions> extensions);
  void OnInitializeFailed(Purchase::InitFailure error, const std::string* message);
  Purchase::ProcessResult ProcessPurchase(const Purchase::Product& product);
  void OnPurchaseFailed(const Purchase::Product& product, FailureReason reason);
  void OnDeferred(const Purchase::Product& product);
  void ReportSuccess(const std::string& productId, ProductPtr product);
  static bool CanDeliver(const std::string& productId);
  void StartPurchase(ProductPtr product, PurchaseCallback cb, const std::string& attribution,
                     const std::string& userData);
  void CountRevenue(const UnfulfilledPayment& payment, const Purchase::Product* product);
  std::map<std::string, bool>* InfoMapOf(EProductType type);
  void RunTasks();
  void PutRecord(UnfulfilledPayment record);
  void RemoveRecord(const std::string& productId);
  // The store into the preferences, not yet to disk.
  bool WriteStore();

  std::unique_ptr<Listener> listener;
  std::shared_ptr<bool> alive;  // replies and tasks hold it weakly
  mutable std::recursive_mutex recordsLock;  // guards the payment records
  bool initRequested = false;
  std::map<std::string, double> cataloguePricesUSD;
  std::shared_ptr<Purchase::IStoreController> m_Controller;
  std::shared_ptr<Purchase::IStoreExtensions> m_Extensions;
  bool isInitializing = false;
  std::vector<std::string> consumableProductIds, nonconsumableProductIds, subProductIds;
  std::map<std::string, bool> consumableProductInfo, nonconsumableProductInfo, subscriptionProductInfo;
  std::map<std::string, UnfulfilledPayment> unfulfilledPayments;
  // Insertion order of the store, for "the first record in the store's order".
  std::vector<std::string> paymentOrder;
  bool isPurchaseInProgress = false;
  std::string purchasingProductId;
  PurchaseCallback callback;
  FailureReason failureReason = FailureReason::Unknown;
  std::string attribution;
  RestoreCallback restoreCompleted;
  engine::ReaderWriterLock callbackLock;
  std::deque<std::function<void()>> callbackActionQueue;
  float checkPendingPurchaseClock = 0;
  float retryClock = 0;
};

// The device currency learned from the catalogue, and US-dollar prices shown
// in it.
class IAPUtils {
 public:
  static std::string DeviceCurrencyCode;    // "USD"
  static std::string DeviceCurrencySymbol;  // "US$"
  static bool Has_Inited;
  static const std::vector<std::pair<std::string, double>>& ExchangeRateTable();  // units per US dollar

  static double GetLocalizedPrice(double priceInUSD);
  static std::string GetLocalizedPriceString(double priceInUSD);
  static void ResetForTests();
};

}  // namespace CorvaneKit
