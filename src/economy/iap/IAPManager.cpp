/*
 * Runs in-app purchases against the platform store and the game server, keeping one payment record
 * per product in the preferences so an interrupted payment can still be delivered. A purchase goes
 * through PurchaseProduct, PreparePayment, the platform and ProcessPurchase, then a queued
 * DoConfirmPendingPurchaseByID reports it to the server, confirms it on the platform and grants it
 * through the callback. One purchase runs at a time, marked by isPurchaseInProgress. Update runs
 * the queued tasks, announces pending payments and retries a failed start. Server replies and
 * tasks check a weak token of `alive` before they touch the manager.
 */
#include "economy/iap/IAPManager.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "analytics/BIManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "protocol/Protocol.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "sdk/TimerManager.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace CorvaneKit {
namespace {

namespace P = Network::API::Protocol;
using Network::API::APIManager;
using Network::API::ErrorCode;
using BiEventCommon = P::BiEventCommon;
using Json = nlohmann::ordered_json;
using Purchase::FailureReason;
using Purchase::ProcessResult;
using Purchase::Product;

// Limit on waiting for the task queue's lock. When it runs out, addTask returns false and RunTasks
// leaves the queue for the next frame step.
constexpr auto kLockWait = std::chrono::milliseconds(200);
constexpr const char* kUnreadableCopyKey = "unfulfilled_payments.unreadable";

// Holds null until Instance() creates the manager, and again after DestroyInstance or a world
// reset.
std::unique_ptr<IAPManager>& Slot() {
  static std::unique_ptr<IAPManager> slot;
  return slot;
}
// Which instance the frame step belongs to (a new one may reuse an address).
std::uint64_t& Generation() {
  static std::uint64_t generation = 0;
  return generation;
}

// Kept outside the manager, so a reporter may be set before the first Instance() call and stays in
// place after DestroyInstance.
IAPManager::PurchaseReporter& Reporter() {
  static IAPManager::PurchaseReporter reporter;
  return reporter;
}

IAPManager::DeliveryCheck& Deliverable() {
  static IAPManager::DeliveryCheck check;
  return check;
}

void SendStep(BiEventCommon::IapStep step, const std::string& productId, const std::string& paymentId = {},
              const std::string& transactionId = {}, const std::string& data = {}) {
  BiEventCommon::IapDetail detail;
  detail.set_iap_step(step);
  detail.set_product_id(productId);
  detail.set_payment_id(paymentId);
  detail.set_transaction_id(transactionId);
  detail.set_data(data);
  BIManager::Instance().SendCommonEvent(detail);
}

// Replaces every {0}, {1} and so on with the value at that position. The search goes on behind the
// inserted text, so a value that contains its own marker does not loop for ever.
std::string Fill(std::string format, std::initializer_list<std::string> values) {
  int i = 0;
  for (const std::string& value : values) {
    const std::string marker = "{" + std::to_string(i++) + "}";
    for (auto at = format.find(marker); at != std::string::npos; at = format.find(marker, at + value.size()))
      format.replace(at, marker.size(), value);
  }
  return format;
}

std::string ReasonName(FailureReason reason) { return std::string(Purchase::FailureReasonName(reason)); }

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n\xC2\xA0");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Rounds to whole cents with halves going to the even cent.
std::uint64_t Cents(double priceUSD) {
  // Written as a negated comparison so that NaN gives 0 as well as zero and negative prices. A
  // price of 4.99 gives 499, even if the multiplication lands a hair beside the whole number.
  if (!(priceUSD > 0)) return 0;
  return static_cast<std::uint64_t>(std::nearbyint(priceUSD * 100.0));
}

}  // namespace

std::string EProductTypeName(EProductType type) {
  switch (type) {
    case EProductType::CONSUMABLE: return "CONSUMABLE";
    case EProductType::NONCONSUMABLE: return "NONCONSUMABLE";
    case EProductType::SUBSCRIPTION: return "SUBSCRIPTION";
    case EProductType::UNKNOWN: break;
  }
  return "UNKNOWN";
}

// ---- the payment record ----

namespace {

// The key names are the stored format: RecordFromJson looks for the same ones, so renaming one
// loses that value from stores already on disk. Without secrets the receipt and the user data are
// left out altogether; that form goes onto the event bus, while the store needs the full one.
Json RecordJson(const UnfulfilledPayment& p, bool withSecrets) {
  Json j;
  j["PaymentId"] = p.PaymentId;
  j["ProductId"] = p.ProductId;
  j["TransactionId"] = p.TransactionId;
  j["Status"] = static_cast<int>(p.Status);
  if (withSecrets) {
    j["Receipt"] = p.Receipt;
    j["UserData"] = p.UserData;
  }
  j["pending"] = p.pending;
  j["Delivered"] = p.Delivered;
  j["PriceUSD"] = p.PriceUSD;
  return j;
}

// A record of the stored text; nothing for an entry that is not one.
std::optional<UnfulfilledPayment> RecordFromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  UnfulfilledPayment p;
  // True for a missing or null key, which leaves the field's default; false only for a value of
  // another type, which rejects the whole record.
  auto text = [&](const char* key, std::string& out) {
    if (!j.contains(key)) return true;
    if (j[key].is_null()) return true;
    if (!j[key].is_string()) return false;
    out = j[key].get<std::string>();
    return true;
  };
  if (!text("PaymentId", p.PaymentId) || !text("ProductId", p.ProductId) || !text("TransactionId", p.TransactionId) ||
      !text("Receipt", p.Receipt) || !text("UserData", p.UserData) || !text("PriceUSD", p.PriceUSD))
    return std::nullopt;
  if (j.contains("Status")) {
    if (!j["Status"].is_number_integer()) return std::nullopt;
    const int status = j["Status"].get<int>();
    // Any other number rejects the record instead of being cast into the enum.
    if (status != 0 && status != 2) return std::nullopt;
    p.Status = static_cast<PaymentStatus>(status);
  }
  // The two flags are read leniently: a missing or non-boolean value keeps the default rather than
  // dropping a record that may stand for a paid purchase.
  if (j.contains("pending") && j["pending"].is_boolean()) p.pending = j["pending"].get<bool>();
  if (j.contains("Delivered") && j["Delivered"].is_boolean()) p.Delivered = j["Delivered"].get<bool>();
  return p;
}

}  // namespace

std::string UnfulfilledPayment::ToJson() const { return RecordJson(*this, true).dump(); }
std::string UnfulfilledPayment::ToPublicJson() const { return RecordJson(*this, false).dump(); }

// ---- the platform listener ----

class IAPManager::Listener : public Purchase::IStoreListener {
 public:
  explicit Listener(IAPManager& owner) : owner(owner) {}
  void OnInitialized(std::shared_ptr<Purchase::IStoreController> controller,
                     std::shared_ptr<Purchase::IStoreExtensions> extensions) override {
    owner.OnInitialized(std::move(controller), std::move(extensions));
  }
  // The null pointer tells the manager that the platform gave no message, as opposed to an empty
  // one.
  void OnInitializeFailed(Purchase::InitFailure reason) override { owner.OnInitializeFailed(reason, nullptr); }
  void OnInitializeFailed(Purchase::InitFailure reason, const std::string& message) override {
    owner.OnInitializeFailed(reason, &message);
  }
  ProcessResult ProcessPurchase(const Product& product) override { return owner.ProcessPurchase(product); }
  void OnPurchaseFailed(const Product& product, FailureReason reason) override {
    owner.OnPurchaseFailed(product, reason);
  }
  void OnDeferred(const Product& product) override { owner.OnDeferred(product); }

 private:
  // A plain reference is enough, as the manager owns this listener and so outlives it.
  IAPManager& owner;
};

// ---- creation ----

IAPManager& IAPManager::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<IAPManager>();
    engine::World::AddResetHook([] {
      Slot().reset();
      ++Generation();
      IAPUtils::ResetForTests();
    });
    // The frame step through the SDK timer list; it outlives nothing it calls.
    const std::uint64_t generation = ++Generation();
    // Nothing here removes the delegate when the manager goes, so it compares generations instead.
    // The first manager gets 1, DestroyInstance makes it 2 and the next manager gets 3: the old
    // delegate still holds 1 and does nothing, and Update runs once per frame.
    TimerManager::Instance()->AddDelegate([generation](float delta) {
      if (Slot() && Generation() == generation) Slot()->Update(delta);
    });
  }
  return *slot;
}

bool IAPManager::HasInstance() { return static_cast<bool>(Slot()); }

void IAPManager::DestroyInstance() {
  Slot().reset();
  ++Generation();
}

// `alive` is the manager's life token. Callbacks of server requests and queued tasks hold it
// weakly; once the manager is destroyed the token has expired, and they return before using
// `this`.
IAPManager::IAPManager() : listener(std::make_unique<Listener>(*this)), alive(std::make_shared<bool>(true)) {}
IAPManager::~IAPManager() = default;

void IAPManager::SetPurchaseReporter(PurchaseReporter reporter) { Reporter() = std::move(reporter); }

void IAPManager::SetDeliveryCheck(DeliveryCheck check) {
  Deliverable() = std::move(check);
  // The game that set it goes with the world.
  engine::World::AddResetHook([] { Deliverable() = nullptr; });
}

bool IAPManager::CanDeliver(const std::string& productId) {
  // With no check installed, every product counts as deliverable.
  return !Deliverable() || Deliverable()(productId);
}

void IAPManager::Log(const std::string& msg) { engine::Debug::Log(msg); }
void IAPManager::LogError(const std::string& msg) { engine::Debug::LogError(msg); }

// ---- start-up ----

void IAPManager::Init(const std::vector<std::string>* consumable, const std::vector<std::string>* nonconsumable,
                      const std::vector<std::string>* subscription) {
  // Once the service is up, a further call changes nothing, not even the lists. Null lists keep
  // the earlier ones, which is how the retry in Update calls this.
  if (IsInitialized()) return;
  if (consumable) consumableProductIds = *consumable;
  if (nonconsumable) nonconsumableProductIds = *nonconsumable;
  if (subscription) subProductIds = *subscription;
  // Arms the retry in Update, which must not start the service before somebody has asked for it.
  initRequested = true;
  if (isInitializing) return;  // the running start takes the new lists when it retries
  isInitializing = true;
  // The records must be in memory before the platform starts, as it may hand over open purchases
  // through ProcessPurchase at once. With no record found there, a payment from an earlier run
  // would be answered Complete and never granted.
  LoadUnfulfilledPayments();
  InitPlatform();
}

void IAPManager::SetCataloguePrices(std::map<std::string, double> pricesUSD) { cataloguePricesUSD = std::move(pricesUSD); }

void IAPManager::InitPlatform() {
  if (IsInitialized()) return;
  if (!consumableProductIds.empty()) {
    std::vector<Purchase::CatalogueEntry> catalogue;
    for (const auto& id : consumableProductIds) catalogue.push_back({id, Purchase::ProductKind::Consumable});
    for (const auto& id : nonconsumableProductIds) catalogue.push_back({id, Purchase::ProductKind::NonConsumable});
    for (const auto& id : subProductIds) catalogue.push_back({id, Purchase::ProductKind::Subscription});
    // From here isInitializing stays true until OnInitialized or OnInitializeFailed answers.
    Purchase::Start(*listener, std::move(catalogue));
  } else {
    // Nothing to sell: the service is not started (and no start is under way).
    isInitializing = false;
  }
  SendStep(BiEventCommon::IAP_STEP_INITIALIZE, {}, {}, {},
           "consumableProductIdsCount = " + std::to_string(consumableProductIds.size()) +
               " nonconsumableProductIdsCount = " + std::to_string(nonconsumableProductIds.size()));
}

// Both are set together in OnInitialized and never cleared here, so a service that has come up
// stays up for the life of the manager.
bool IAPManager::IsInitialized() const { return m_Controller && m_Extensions; }

void IAPManager::OnInitialized(std::shared_ptr<Purchase::IStoreController> controller,
                               std::shared_ptr<Purchase::IStoreExtensions> extensions) {
  isInitializing = false;
  m_Controller = std::move(controller);
  m_Extensions = std::move(extensions);
  for (const auto& product : m_Controller->Products()) {
    if (!product || !product->hasMetadata) continue;
    auto keep = [&](const std::vector<std::string>& ids, std::map<std::string, bool>& info) {
      // Only an id from the list of that kind gets an entry. Its value says whether the platform
      // holds a receipt, and GetOwnedProducts is built from it.
      if (std::find(ids.begin(), ids.end(), product->id) != ids.end()) info[product->id] = product->hasReceipt();
    };
    keep(consumableProductIds, consumableProductInfo);
    keep(nonconsumableProductIds, nonconsumableProductInfo);
    keep(subProductIds, subscriptionProductInfo);
    // The device currency comes from the first product with metadata; later products only add
    // their ownership entry.
    if (IAPUtils::Has_Inited) continue;
    try {
      char price[64];
      std::snprintf(price, sizeof price, "%.2f", product->metadata.localizedPrice);
      // The currency symbol is what is left of the platform's price text once the number is cut
      // out: "$4.99" without "4.99" leaves "$".
      std::string symbol = product->metadata.localizedPriceString;
      const std::string priceText = price;
      for (auto at = symbol.find(priceText); !priceText.empty() && at != std::string::npos; at = symbol.find(priceText))
        symbol.erase(at, priceText.size());
      IAPUtils::DeviceCurrencyCode = product->metadata.isoCurrencyCode;
      IAPUtils::DeviceCurrencySymbol = Trim(symbol);
      IAPUtils::Has_Inited = true;
    } catch (const std::exception& e) {
      LogError(std::string("IAPManager: Error ") + e.what());
    }
  }
  // Triggered only when the controller, the ownership entries and the currency are in place, so
  // listeners can read products and prices straight away.
  EventManager::Instance().Trigger<IAPInitialized>()->Data().Trigger();
  SendStep(BiEventCommon::IAP_STEP_INITIALIZE_SUCCESS, {});
}

void IAPManager::OnInitializeFailed(Purchase::InitFailure error, const std::string* message) {
  // Clearing this lets Update try the start again; as long as it is set, both Init and the retry
  // hold back.
  isInitializing = false;
  const std::string name(Purchase::InitFailureName(error));
  if (message) Log("IAPManager: OnInitializeFailed. Reason: " + name + ". Message: " + *message);
  switch (error) {
    case Purchase::InitFailure::BillingUnavailable:
      Log("IAPManager: Billing disabled! Ask the user if billing is disabled in device settings.");
      break;
    case Purchase::InitFailure::NoProductsAvailable:
      Log("IAPManager: No products available for purchase! Developer configuration error; check product metadata!");
      break;
    case Purchase::InitFailure::AppNotKnown:
      Log("IAPManager: Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
  SendStep(BiEventCommon::IAP_STEP_INITIALIZE_FAILURE, {}, {}, {}, message ? name + " " + *message : name);
}

std::optional<std::vector<IAPManager::ProductPtr>> IAPManager::GetAllProductInfo() const {
  // No value means the service is not up, which a caller can tell from a platform that lists no
  // products.
  if (!m_Controller) return std::nullopt;
  return m_Controller->Products();
}

IAPManager::ProductPtr IAPManager::FindProduct(const std::string& productId) const {
  return m_Controller ? m_Controller->FindProduct(productId) : nullptr;
}

// ---- one purchase ----

void IAPManager::PurchaseProduct(const std::string& productId, PurchaseCallback cb, const std::string& attributionText,
                                 const std::string& userData) {
  // Refusals are reported before PurchaseProduct returns, so a caller must be ready for its
  // callback to run inside the call.
  auto refuse = [&](ProductPtr product, FailureReason reason) {
    if (cb) cb(false, productId, std::move(product), reason);
  };
  SendStep(BiEventCommon::IAP_STEP_START, productId);
  if (!IsInitialized()) {
    Log("IAPManager: PurchaseProduct " + productId + " failed. Not initialized.");
    return refuse(nullptr, FailureReason::ServiceNotStarted);
  }
  if (isPurchaseInProgress) return refuse(nullptr, FailureReason::DuplicateTransaction);
  ProductPtr product = m_Controller->FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Log("IAPManager: PurchaseProduct: FAILED. Not purchasing product, either is not found or is not available for "
        "purchase productId = " + productId);
    return refuse(nullptr, FailureReason::ProductUnavailable);
  }
  // A paid purchase of this product waits for its delivery; a new prepare
  // would replace its record and lose it.
  if (IsProductAlreadyOwned(productId)) {
    Log("IAPManager: PurchaseProduct " + productId + " waits: an earlier payment is not delivered yet");
    return refuse(nullptr, FailureReason::DuplicateTransaction);
  }
  // A granted payment whose fulfilment the server has not confirmed: tell the
  // server first, as the new prepare takes the product's record.
  if (auto earlier = GetUnfulfilledPayment(productId);
      earlier && earlier->Delivered && earlier->Status == PaymentStatus::FULFILLED && !earlier->PaymentId.empty()) {
    std::weak_ptr<bool> token = alive;
    // The result is not looked at: the new purchase starts whether or not the server took the
    // confirmation. The callback is copied into the lambda, as the reply comes after this function
    // has returned.
    FulfillPayment(product, [this, token, product, cb, attributionText, userData](bool) {
      if (!token.expired()) StartPurchase(product, cb, attributionText, userData);
    });
    return;
  }
  StartPurchase(product, std::move(cb), attributionText, userData);
}

void IAPManager::StartPurchase(ProductPtr product, PurchaseCallback cb, const std::string& attributionText,
                               const std::string& userData) {
  // The platform is asked only after the server has prepared the payment and its record is on
  // file, so that the paid product finds a record carrying the payment id and the user data when
  // it comes back.
  const std::string productId = product->id;
  std::weak_ptr<bool> token = alive;
  PreparePayment(
      product,
      [this, token, product, productId, cb, attributionText](bool prepared) {
        if (token.expired()) return;
        if (!prepared) {
          Log("IAPManager: prepare product " + productId + " failed");
          if (cb) cb(false, productId, product, FailureReason::ProductUnavailable);
          return;
        }
        // Checked again because time passes while the server prepares: another purchase may have
        // started since PurchaseProduct looked.
        if (isPurchaseInProgress) {
          if (cb) cb(false, productId, nullptr, FailureReason::DuplicateTransaction);
          return;
        }
        // ProcessPurchase and OnPurchaseFailed recognise the running purchase by this flag and the
        // product id, so both must be set before the platform is asked. Otherwise a quick answer
        // would be treated as a purchase nobody started.
        isPurchaseInProgress = true;
        purchasingProductId = productId;
        callback = cb;
        failureReason = FailureReason::Unknown;
        if (!attributionText.empty()) attribution = attributionText;
        SendStep(BiEventCommon::IAP_STEP_INITIATE, productId);
        // Last: the platform may answer at once.
        m_Controller->InitiatePurchase(*product);
      },
      userData);
}

void IAPManager::PreparePayment(ProductPtr product, std::function<void(bool)> cb, const std::string& userData) {
  if (!product) {
    if (cb) cb(false);
    return;
  }
  P::CPreparePayment request;
  request.set_product_id(product->id);
  const std::string productId = product->id;
  std::weak_ptr<bool> token = alive;
  APIManager::Instance()->Send<P::CPreparePayment, P::SPreparePayment>(
      request,
      [this, token, productId, cb, userData](const P::SPreparePayment& reply) {
        if (token.expired()) return;
        const std::string paymentId = reply.payment().payment_id();
        bool stored = false;
        {
          std::lock_guard guard(recordsLock);
          auto it = unfulfilledPayments.find(productId);
          // Never over a paid record, nor under a purchase that is running.
          const bool keepOld = (it != unfulfilledPayments.end() && it->second.IsPaidUndelivered()) ||
                               isPurchaseInProgress;
          // A reply without a payment id is not stored, because FulfillPayment could never report
          // such a payment to the server.
          if (!paymentId.empty() && !keepOld) {
            UnfulfilledPayment record;
            record.PaymentId = paymentId;
            record.ProductId = productId;
            record.Status = PaymentStatus::PREPARED;
            record.UserData = userData;
            record.PriceUSD = reply.payment().price_u_s();
            PutRecord(std::move(record));
            stored = true;
          } else if (!isPurchaseInProgress) {
            Log("IAPManager: prepare of " + productId + " not kept: " +
                (paymentId.empty() ? "the reply has no payment id" : "an earlier payment is not delivered"));
          }
        }
        // Saved only after the block above has released recordsLock, since WriteStore takes that
        // lock itself.
        if (stored) {
          SaveUnfulfilledPayments();
          SendStep(BiEventCommon::IAP_STEP_PREPARE, productId, paymentId, {}, "success");
        }
        // Also true while another purchase runs, although nothing was stored then. StartPurchase
        // goes on to its own check and answers DuplicateTransaction, where a false would have told
        // the caller that the product is unavailable.
        if (cb) cb(stored || isPurchaseInProgress);
      },
      [token, productId, cb](ErrorCode code, const std::string& message, const P::SPreparePayment*) {
        if (token.expired()) return;
        Log(Fill("IAPManager: prepare purchase failed with errno = {0} errmsg = {1}",
                 {P::EnumValueText(code), message}));
        SendStep(BiEventCommon::IAP_STEP_PREPARE, productId, {}, {}, message);
        if (cb) cb(false);
      });
}

Purchase::ProcessResult IAPManager::ProcessPurchase(const Product& product) {
  // Answers the platform for one paid product and never grants anything itself. Pending keeps the
  // purchase open on the platform until ConfirmPendingPurchase; it is the answer for the running
  // purchase and, when none is running, for an interrupted one with a record. Complete closes it,
  // as for a payment already granted or one that nothing here knows of.
  const std::string id = product.id;
  ProcessResult result = ProcessResult::Complete;
  bool save = false;
  bool queueConfirm = false;
  {
    std::lock_guard guard(recordsLock);
    if (auto* info = InfoMapOf(GetProductTypeByProductId(id))) (*info)[id] = true;
    SendStep(BiEventCommon::IAP_STEP_CALLBACK, id, {}, product.transactionId);
    auto it = unfulfilledPayments.find(id);
    UnfulfilledPayment* record = it == unfulfilledPayments.end() ? nullptr : &it->second;
    // A record that has no receipt yet takes the transaction and the receipt now, whichever case
    // follows, so they reach the disk even if this is not the purchase being run.
    if (record && record->Receipt.empty()) {
      record->TransactionId = product.transactionId;
      record->Receipt = product.receipt;
      save = true;
    }
    // The transaction id tells a repeat from a new purchase. A record delivered for T1 that meets
    // T1 again is only closed; if T2 comes in, it falls through to the cases below.
    if (record && record->Delivered && record->TransactionId == product.transactionId) {
      // Granted already (a kill came before the platform heard the
      // confirmation): close it, grant nothing.
      Log("IAPManager: payment of " + id + " was delivered already; confirmed again");
      result = ProcessResult::Complete;
    } else if (isPurchaseInProgress) {
      if (id == purchasingProductId) {
        if (!record) {
          // The prepare reply was lost: keep the paid purchase all the same.
          UnfulfilledPayment fresh;
          fresh.ProductId = id;
          PutRecord(std::move(fresh));
          // The pointer is fetched again from the map, as `fresh` was moved into it. This record
          // has no payment id, so FulfillPayment stops without calling the server, while the
          // platform confirmation and the grant still go ahead.
          record = &unfulfilledPayments[id];
        }
        record->TransactionId = product.transactionId;
        record->Receipt = product.receipt;
        // Means paid and ready to be reported, not yet acknowledged by the server. FulfillPayment
        // turns away records in any other state.
        record->Status = PaymentStatus::FULFILLED;
        save = true;
        queueConfirm = true;
        result = ProcessResult::Pending;
      } else {
        SendStep(BiEventCommon::IAP_STEP_CALLBACK, id, {}, product.transactionId,
                 "purchasingProductId:" + purchasingProductId + " not equal productId:" + id);
      }
    } else if (record) {
      // Makes Update announce the payment at each interval until ReportSuccess clears the flag.
      // The goods are granted only once CompleteUnfulfilledPayment picks the record up.
      record->pending = true;
      record->Receipt = product.receipt;
      record->TransactionId = product.transactionId;
      save = true;
      result = ProcessResult::Pending;
    } else {
      SendStep(BiEventCommon::IAP_STEP_CALLBACK, id, {}, product.transactionId, "purchase_not_in_progress");
    }
  }
  // On disk before the platform hears the answer.
  if (save) SaveUnfulfilledPayments();
  // Queued rather than called, because the platform must first get Pending from this very call; a
  // confirmation from inside it would arrive before the answer it refers to.
  if (queueConfirm) {
    std::weak_ptr<bool> token = alive;
    if (!addTask([this, token, id] {
          if (!token.expired()) DoConfirmPendingPurchaseByID(id);
        }))
      LogError("IAPManager: the confirmation of " + id + " could not be queued; it is delivered at the next start");
  }
  return result;
}

void IAPManager::DoConfirmPendingPurchaseByID(const std::string& productId) {
  // Runs from the task queue, for a purchase just paid as well as for one resumed by
  // CompleteUnfulfilledPayment. The platform confirmation and the grant do not wait for the
  // server's reply to FulfillPayment. If that reply is lost, the record stays, marked delivered,
  // and the server is told again later.
  ProductPtr product = FindProduct(productId);
  if (!CanDeliver(productId)) {
    // Paid, but the game cannot grant it now: the payment stays open on the
    // platform and on the server, and its record paid and undelivered.
    Log("IAPManager: " + productId + " cannot be delivered now; its payment is kept for a later delivery");
    SendStep(BiEventCommon::IAP_STEP_FAILURE, productId, {}, {}, "delivery_not_available");
    isPurchaseInProgress = false;
    purchasingProductId.clear();
    // The callback is moved out and the purchase state cleared before the call, so the callback
    // may start another purchase from within without having its new state wiped afterwards.
    if (PurchaseCallback held = std::move(callback)) {
      callback = nullptr;
      failureReason = FailureReason::Unknown;
      held(false, productId, product, FailureReason::PaymentPending);
    }
    return;
  }
  if (product && product->availableToPurchase) {
    if (isPurchaseInProgress) {
      std::weak_ptr<bool> token = alive;
      // The purchase counts as running until the server has answered, with success or not, so no
      // new purchase can take over the record in between. If FulfillPayment refuses the record,
      // this runs at once.
      FulfillPayment(product, [this, token](bool) {
        if (token.expired()) return;
        isPurchaseInProgress = false;
        purchasingProductId.clear();
      });
    } else {
      SendStep(BiEventCommon::IAP_STEP_FAILURE, productId, {}, {}, "purchase_not_in_progress");
    }
    // m_Controller cannot be null here: FindProduct returns no product without it.
    m_Controller->ConfirmPendingPurchase(*product);
    // A confirmed consumable can be bought again and so stops counting as owned; the other kinds
    // keep their entry.
    if (GetProductTypeByProductId(productId) == EProductType::CONSUMABLE) consumableProductInfo[productId] = false;
  } else {
    SendStep(BiEventCommon::IAP_STEP_FAILURE, productId, {}, {}, "not_available_to_purchase");
    // Nothing else would end the purchase; the record keeps the payment.
    isPurchaseInProgress = false;
    purchasingProductId.clear();
  }
  // Reached from both branches, so a paid product that is no longer available is still granted
  // from its record.
  if (callback) ReportSuccess(productId, product);
}

void IAPManager::ReportSuccess(const std::string& productId, ProductPtr product) {
  // Marks the payment as delivered, counts its revenue, lets the callback grant the goods and then
  // saves. The callback is taken out first, so it can be called only once for this purchase and
  // may set up a new one.
  PurchaseCallback cb = std::move(callback);
  callback = nullptr;
  const FailureReason reason = failureReason;
  failureReason = FailureReason::Unknown;
  std::optional<UnfulfilledPayment> delivered;
  std::string transactionId, receipt;
  {
    std::lock_guard guard(recordsLock);
    auto it = unfulfilledPayments.find(productId);
    if (it != unfulfilledPayments.end()) {
      transactionId = it->second.TransactionId;
      receipt = it->second.Receipt;
      // `delivered` is filled only when the mark is first set, so the revenue of a record is
      // counted once even if it comes through here again.
      if (!it->second.Delivered) {
        it->second.Delivered = true;
        it->second.pending = false;
        delivered = it->second;
      }
    }
  }
  // The grant carries the payment's own transaction: the platform's product
  // shows its newest open purchase, none once this one was confirmed before
  // a kill, and is missing when the product is no longer listed.
  if (!transactionId.empty() && (!product || product->transactionId != transactionId)) {
    // A copy is changed, because the product object is shared with the platform's controller. With
    // no product at all, a bare one is made with the id, the transaction and the receipt.
    auto paid = product ? std::make_shared<Purchase::Product>(*product) : std::make_shared<Purchase::Product>();
    if (!product) paid->id = productId;
    paid->transactionId = transactionId;
    paid->receipt = receipt;
    product = std::move(paid);
  }
  // The mark goes into the preferences now and reaches the disk in the same
  // save as what the callback grants.
  WriteStore();
  if (delivered) CountRevenue(*delivered, product.get());
  if (cb) cb(true, productId, product, reason);
  auto* storage = Storage::StorageManager::HasInstance() ? Storage::StorageManager::Instance() : nullptr;
  // The game save is tried first. If it is missing, not ready or fails, the preferences are saved
  // directly; a delivered mark held only in memory would be lost in a kill, and the same payment
  // granted again at the next start.
  if (!(storage && storage->Inited() && storage->SaveToLocal())) engine::Preferences::Save();
}

void IAPManager::CountRevenue(const UnfulfilledPayment& payment, const Product* product) {
  // The price is looked for in three places: the server's price in the record, then the catalogue
  // price, then the platform's price if that is in US dollars. The stored totals are in US cents,
  // so a local price in another currency must not get into them.
  double price = 0;
  bool known = false;
  if (!payment.PriceUSD.empty()) {
    try {
      std::size_t used = 0;
      price = std::stod(payment.PriceUSD, &used);
      // The whole text has to be a number. "4.99" uses 4 of 4 characters and is taken; "4.99x"
      // uses 4 of 5, so the catalogue price is looked up instead.
      known = used == payment.PriceUSD.size() && std::isfinite(price);
    } catch (const std::exception&) {
      known = false;
    }
  }
  if (!known) {
    auto it = cataloguePricesUSD.find(payment.ProductId);
    if (it != cataloguePricesUSD.end()) price = it->second, known = true;
  }
  if (!known && product && product->metadata.isoCurrencyCode == "USD") price = product->metadata.localizedPrice;
  if (auto* common = Storage::StorageManager::LoadedStorage<Storage::StorageCommon>()) {
    const std::uint64_t cents = Cents(price);
    common->RevenueUSDCents = common->RevenueUSDCents() + cents;
    common->ActiveData->ActiveRevenueUSDCents = common->ActiveData->ActiveRevenueUSDCents() + cents;
    // Revenue time is in milliseconds, and the count goes up with each payment whatever its price.
    common->LastRevenueTime = static_cast<std::uint64_t>(Utils::TotalMilliseconds());
    common->RevenueCount = common->RevenueCount() + 1;
  }
  PurchaseReport report;
  report.productId = payment.ProductId;
  report.transactionId = payment.TransactionId;
  if (product) {
    // The report carries the price in the player's own currency with its code, unlike the cents
    // stored above.
    report.price = product->metadata.localizedPrice;
    report.currency = product->metadata.isoCurrencyCode;
  }
  report.isTest = engine::Application::IsDevelopmentBuild();
  if (Reporter()) Reporter()(report);
  else engine::WarnSeamUnfilled("IAPManager.SetPurchaseReporter", "the purchase is not reported to attribution");
  BIManager::Instance().onThirdPartyTracking(payment.ProductId);
}

void IAPManager::FulfillPayment(ProductPtr product, std::function<void(bool)> cb) {
  // Tells the server that a payment is complete, and drops its record once the goods are granted
  // too. It works on a copy of the record, so recordsLock is not held while the request is out. A
  // record that is missing, not marked FULFILLED or without a payment id ends in cb(false) before
  // anything is sent.
  const std::string id = product ? product->id : std::string();
  std::optional<UnfulfilledPayment> record = GetUnfulfilledPayment(id);
  if (!record) {
    Log("IAPManager: fulfill purchase productId " + id + " not found in unfulfilledPayments");
    if (cb) cb(false);
    return;
  }
  if (record->Status != PaymentStatus::FULFILLED) {
    Log(Fill("IAPManager: fulfill purchase productId {0} wrong status {1} unfulfilledPayments",
             {id, std::to_string(static_cast<int>(record->Status))}));
    if (cb) cb(false);
    return;
  }
  if (record->PaymentId.empty()) {
    Log("IAPManager: fulfill purchase productId " + id + " has no payment id");
    if (cb) cb(false);
    return;
  }
  P::CFulfillPayment request;
  request.set_payment_id(record->PaymentId);
  const std::string paymentId = record->PaymentId;
  // The word "null" only fills the analytics step; the request itself carries just the payment id.
  const std::string transactionId = record->TransactionId.empty() ? "null" : record->TransactionId;
  std::weak_ptr<bool> token = alive;
  auto fulfilled = [this, token, id, paymentId, transactionId, cb] {
    if (token.expired()) return;
    SendStep(BiEventCommon::IAP_STEP_FULFILL, id, paymentId, transactionId, "success");
    bool removed = false;
    {
      std::lock_guard guard(recordsLock);
      // The record is looked up again, as a new prepare may have replaced it while the request was
      // out; comparing payment ids keeps that one from being removed. If the reply comes before
      // the grant, the record stays, and a later attempt gets the already-fulfilled answer and
      // ends here again.
      auto it = unfulfilledPayments.find(id);
      // Only this payment's record, and only once its goods are granted.
      if (it != unfulfilledPayments.end() && it->second.PaymentId == paymentId && it->second.Delivered) {
        RemoveRecord(id);
        removed = true;
      }
    }
    if (removed) SaveUnfulfilledPayments();
    if (cb) cb(true);
  };
  APIManager::Instance()->Send<P::CFulfillPayment, P::SFulfillPayment>(
      request, [fulfilled](const P::SFulfillPayment&) { fulfilled(); },
      [token, id, paymentId, transactionId, cb, fulfilled](ErrorCode code, const std::string& message,
                                                            const P::SFulfillPayment*) {
        if (token.expired()) return;
        // The server holds it fulfilled already (its answer to us was lost).
        if (code == P::PAYMENT_ALREADY_FULFILLED_ERROR) return fulfilled();
        Log(Fill("IAPManager: fulfill purchase productId {0} failed with errno = {1} errmsg = {2}",
                 {id, P::EnumValueText(code), message}));
        SendStep(BiEventCommon::IAP_STEP_FULFILL, id, paymentId, transactionId, message);
        if (cb) cb(false);
      });
}

// ---- platform failures ----

void IAPManager::OnPurchaseFailed(const Product& product, FailureReason reason) {
  std::string line = Fill("OnPurchaseFailed product = {0} reason = {1} error_code = {2}",
                          {product.id, ReasonName(reason),
                           std::to_string(m_Extensions ? m_Extensions->LastStoreErrorCode() : 0)});
  if (m_Extensions && !m_Extensions->LastFailureDescription().empty())
    line += " description = " + m_Extensions->LastFailureDescription();
  Log(line);
  // A failure of another product (a deferred payment declined) leaves the
  // running purchase alone.
  const bool ours = isPurchaseInProgress && product.id == purchasingProductId;
  if (ours) {
    isPurchaseInProgress = false;
    purchasingProductId.clear();
  }
  // For an unknown reason the whole log line is sent along, since the name alone would say
  // nothing.
  SendStep(BiEventCommon::IAP_STEP_FAILURE, product.id, {}, {},
           reason == FailureReason::Unknown ? ReasonName(reason) + line : ReasonName(reason));
  // The platform still holds a purchase of this product, yet no undelivered payment is on record.
  // It is confirmed there without a grant. A product whose payment is still owed is left alone, as
  // confirming it would close a purchase that has not been delivered.
  if (reason == FailureReason::DuplicateTransaction && !IsProductAlreadyOwned(product.id)) {
    const std::string id = product.id;
    std::weak_ptr<bool> token = alive;
    // Goes through the queue so that the confirmation runs in the frame step and not inside the
    // platform's failure call.
    addTask([this, token, id] {
      if (token.expired() || !m_Controller) return;
      if (ProductPtr p = m_Controller->FindProduct(id)) {
        m_Controller->ConfirmPendingPurchase(*p);
        SendStep(BiEventCommon::IAP_STEP_FAILURE, id, {}, {}, "duplicate_transaction_not_owned_confirm");
      }
    });
  }
  if (ours && callback) {
    PurchaseCallback cb = std::move(callback);
    callback = nullptr;
    failureReason = FailureReason::Unknown;
    cb(false, product.id, FindProduct(product.id), reason);
  }
}

void IAPManager::OnDeferred(const Product& product) {
  Log("Purchase deferred: " + product.id);
  BIManager::Instance().SendException(std::runtime_error("iOS延时处理，暂未实现"), 0, {});
  // The payment waits for someone's approval, perhaps for days: the purchase
  // ends here, and the payment, once made, comes through ProcessPurchase and
  // is delivered from its record like any interrupted one.
  if (!(isPurchaseInProgress && product.id == purchasingProductId)) return;
  isPurchaseInProgress = false;
  purchasingProductId.clear();
  if (callback) {
    PurchaseCallback cb = std::move(callback);
    callback = nullptr;
    failureReason = FailureReason::Unknown;
    cb(false, product.id, FindProduct(product.id), FailureReason::PaymentPending);
  }
}

// ---- interrupted payments ----

void IAPManager::CompleteUnfulfilledPayment(PurchaseCallback cb, const std::string& productId) {
  // Resumes one payment that was paid but not delivered: the named product's, or with an empty
  // productId the first in paymentOrder that the game can grant now. The grant comes later through
  // the same queued step as a normal purchase, so the callback is kept until then.
  auto refuse = [&](FailureReason reason) {
    if (cb) cb(false, productId, nullptr, reason);
  };
  auto products = GetAllProductInfo();
  if (!products || products->empty() || unfulfilledPayments.empty()) return refuse(FailureReason::Unknown);
  if (isPurchaseInProgress) return refuse(FailureReason::DuplicateTransaction);
  std::string chosen;
  std::vector<std::string> fulfilOnly;
  {
    std::lock_guard guard(recordsLock);
    for (const std::string& id : paymentOrder) {
      const UnfulfilledPayment& record = unfulfilledPayments.at(id);
      if (!productId.empty() && id != productId) continue;
      if (record.IsPaidUndelivered()) {
        // One the game cannot grant now waits; a later one may go first.
        if (!CanDeliver(id)) continue;
        chosen = id;
        break;
      }
      // Collected under the lock and sent after it, because FulfillPayment takes recordsLock
      // itself.
      if (record.Delivered && record.Status == PaymentStatus::FULFILLED) fulfilOnly.push_back(id);
    }
  }
  if (chosen.empty()) {
    // Granted payments whose fulfilment never reached the server: tell it again.
    for (const std::string& id : fulfilOnly)
      if (ProductPtr product = FindProduct(id)) FulfillPayment(product, nullptr);
    // The caller is refused here too: its callback stands for a grant, and telling the server
    // again grants nothing.
    return refuse(FailureReason::Unknown);
  }
  callback = std::move(cb);
  failureReason = FailureReason::Unknown;
  isPurchaseInProgress = true;
  {
    std::lock_guard guard(recordsLock);
    // A record that ProcessPurchase only marked as pending may still have the status from its
    // prepare, and FulfillPayment would turn it down.
    unfulfilledPayments[chosen].Status = PaymentStatus::FULFILLED;
  }
  SaveUnfulfilledPayments();
  std::weak_ptr<bool> token = alive;
  if (!addTask([this, token, chosen] {
        if (!token.expired()) DoConfirmPendingPurchaseByID(chosen);
      })) {
    // The task never got into the queue, so nothing else would end this purchase. The state is put
    // back and the caller told; the record stays for another try.
    isPurchaseInProgress = false;
    if (PurchaseCallback held = std::move(callback)) {
      callback = nullptr;
      held(false, chosen, nullptr, FailureReason::Unknown);
    }
  }
}

// ---- the payment store ----

bool IAPManager::IsProductAlreadyOwned(const std::string& productId) const {
  // Concerns a payment whose goods are still owed, not possession of the product; HasOwnedProduct
  // answers that.
  std::lock_guard guard(recordsLock);
  auto it = unfulfilledPayments.find(productId);
  return it != unfulfilledPayments.end() && it->second.IsPaidUndelivered();
}

void IAPManager::SetUnfulfilledPaymentId(const std::string& productId, const std::string& paymentId) {
  if (productId.empty() || paymentId.empty()) {
    Log("IAPManager: SetUnfulfilledPaymentId error productId : " + productId + " paymentId : " + paymentId);
    return;
  }
  std::lock_guard guard(recordsLock);
  auto it = unfulfilledPayments.find(productId);
  if (it == unfulfilledPayments.end() || it->second.PaymentId == paymentId) return;
  // Another order of the product: a prepare never paid (it stays open), or,
  // for a record without a payment id, one that cannot be told from such.
  if (it->second.IsPaidUndelivered() || it->second.Delivered)
    Log("IAPManager: open payment " + paymentId + " of " + productId + " is not this record's; " +
        (it->second.PaymentId.empty() ? "its payment stays unknown" : "it keeps its own"));
}

bool IAPManager::GetPaymentId(const std::string& productId, std::string& paymentId) const {
  std::lock_guard guard(recordsLock);
  auto it = unfulfilledPayments.find(productId);
  // Overwritten in either case, with an empty text when there is no record. The return value tells
  // whether a record exists, and it can be true with an empty payment id.
  paymentId = it == unfulfilledPayments.end() ? std::string() : it->second.PaymentId;
  return it != unfulfilledPayments.end();
}

std::string IAPManager::GetUserData(const std::string& productId) const {
  std::lock_guard guard(recordsLock);
  auto it = unfulfilledPayments.find(productId);
  return it == unfulfilledPayments.end() ? std::string() : it->second.UserData;
}

std::optional<UnfulfilledPayment> IAPManager::CheckPendingPurchase() const {
  std::lock_guard guard(recordsLock);
  // Returns a copy of the first pending record in paymentOrder, so the caller can use it after the
  // lock is released.
  for (const std::string& id : paymentOrder)
    if (unfulfilledPayments.at(id).pending) return unfulfilledPayments.at(id);
  return std::nullopt;
}

std::optional<UnfulfilledPayment> IAPManager::GetUnfulfilledPayment(const std::string& productId) const {
  std::lock_guard guard(recordsLock);
  auto it = unfulfilledPayments.find(productId);
  if (it == unfulfilledPayments.end()) return std::nullopt;
  return it->second;
}

void IAPManager::PutRecord(UnfulfilledPayment record) {
  // PutRecord and RemoveRecord keep paymentOrder and the map in step, each id once in both; the
  // loops over paymentOrder use at(), which would throw for an id without a record. Callers hold
  // recordsLock. A replaced record keeps its old place in the order. The id is copied here because
  // the record is moved from below.
  const std::string id = record.ProductId;
  if (!unfulfilledPayments.count(id)) paymentOrder.push_back(id);
  unfulfilledPayments[id] = std::move(record);
}

void IAPManager::RemoveRecord(const std::string& productId) {
  unfulfilledPayments.erase(productId);
  paymentOrder.erase(std::remove(paymentOrder.begin(), paymentOrder.end(), productId), paymentOrder.end());
}

void IAPManager::LoadUnfulfilledPayments() {
  if (!engine::Preferences::HasKey(UNFULFILLED_PAYMENTS_KEY)) return;
  auto text = Utils::ReadFromLocal(UNFULFILLED_PAYMENTS_KEY, {});
  auto keepUnreadable = [](const std::string& why) {
    LogError("IAPManager: the payment store cannot be read (" + why + "); a copy is kept");
    // The raw text is put under a second key, because the next save of the records overwrites the
    // first one.
    engine::Preferences::SetString(kUnreadableCopyKey, engine::Preferences::GetString(UNFULFILLED_PAYMENTS_KEY));
    engine::Preferences::Save();
  };
  if (!text) return keepUnreadable(text.error);
  if (text->empty()) return;
  // Parsing without exceptions yields a discarded value for broken text, which the next check
  // catches together with valid JSON of the wrong shape.
  Json data = Json::parse(*text, nullptr, false);
  if (!data.is_object()) return keepUnreadable("not a JSON object");
  std::lock_guard guard(recordsLock);
  for (const auto& [productId, entry] : data.items()) {
    // Each entry stands alone: one that cannot be read is logged and the others are still loaded.
    auto record = RecordFromJson(entry);
    if (!record) {
      LogError("IAPManager: a record of the payment store is unreadable and skipped: " + productId);
      continue;
    }
    // An entry without a product id takes the key it was stored under. One that names another
    // product is rejected, as it would land under the wrong id.
    if (record->ProductId.empty()) record->ProductId = productId;
    if (record->ProductId != productId) {
      LogError("IAPManager: a record of the payment store names another product; skipped: " + productId);
      continue;
    }
    PutRecord(std::move(*record));
  }
}

bool IAPManager::WriteStore() {
  Json data = Json::object();
  {
    std::lock_guard guard(recordsLock);
    // Written in paymentOrder into JSON that keeps insertion order, so after a reload the records
    // are resumed in the same sequence.
    for (const std::string& id : paymentOrder) data[id] = RecordJson(unfulfilledPayments.at(id), true);
  }
  // Sets the value in the preferences only; SaveUnfulfilledPayments also puts it on disk.
  // ReportSuccess relies on the difference to save the delivered mark together with the grant.
  return Utils::SaveToLocal(UNFULFILLED_PAYMENTS_KEY, data.dump());
}

bool IAPManager::SaveUnfulfilledPayments() {
  const bool written = WriteStore();
  // Save stands first so that it runs even when writing the records failed; the result is true
  // only if both worked.
  return engine::Preferences::Save() && written;
}

// ---- the catalogue ----

EProductType IAPManager::GetProductTypeByProductId(const std::string& productId) const {
  if (productId.empty()) return EProductType::UNKNOWN;
  auto holds = [&](const std::vector<std::string>& ids) {
    return std::find(ids.begin(), ids.end(), productId) != ids.end();
  };
  // The lists are searched in this order, so an id present in two of them counts as the earlier
  // kind.
  if (holds(consumableProductIds)) return EProductType::CONSUMABLE;
  if (holds(nonconsumableProductIds)) return EProductType::NONCONSUMABLE;
  if (holds(subProductIds)) return EProductType::SUBSCRIPTION;
  return EProductType::UNKNOWN;
}

std::map<std::string, bool>* IAPManager::InfoMapOf(EProductType type) {
  switch (type) {
    case EProductType::CONSUMABLE: return &consumableProductInfo;
    case EProductType::NONCONSUMABLE: return &nonconsumableProductInfo;
    case EProductType::SUBSCRIPTION: return &subscriptionProductInfo;
    case EProductType::UNKNOWN: break;
  }
  // Null for an id in none of the lists; the caller has to check before writing.
  return nullptr;
}

std::optional<std::map<std::string, EProductType>> IAPManager::GetOwnedProducts() const {
  // No value before the service is up, as ownership is unknown until the platform has listed its
  // products. A consumable appears only while a purchase of it is unconfirmed.
  if (!IsInitialized()) return std::nullopt;
  std::map<std::string, EProductType> owned;
  for (const auto& [id, has] : consumableProductInfo)
    if (has) owned[id] = EProductType::CONSUMABLE;
  for (const auto& [id, has] : nonconsumableProductInfo)
    if (has) owned[id] = EProductType::NONCONSUMABLE;
  for (const auto& [id, has] : subscriptionProductInfo)
    if (has) owned[id] = EProductType::SUBSCRIPTION;
  return owned;
}

bool IAPManager::HasOwnedProduct(const std::string& productId) const {
  if (productId.empty() || !IsInitialized()) return false;
  auto owned = GetOwnedProducts();
  return owned && owned->count(productId);
}

std::string IAPManager::GetOwnedProductsFormatString() const {
  auto owned = GetOwnedProducts();
  if (!owned) return {};
  std::string out;
  // One line per product in order of id, such as "pack_1 : CONSUMABLE".
  for (const auto& [id, type] : *owned) out += id + " : " + EProductTypeName(type) + "\n";
  return out;
}

void IAPManager::RestorePurchases(RestoreCallback completed) {
  // The answer is built from the ownership entries when the queue next runs and leaves consumables
  // out. A null callback keeps the one given earlier.
  if (completed) restoreCompleted = std::move(completed);
  std::weak_ptr<bool> token = alive;
  bool queued = false;
  try {
    queued = addTask([this, token] {
      if (token.expired()) return;
      std::vector<std::string> ids;
      for (const auto& [id, has] : nonconsumableProductInfo)
        if (has) ids.push_back(id);
      for (const auto& [id, has] : subscriptionProductInfo)
        if (has) ids.push_back(id);
      if (restoreCompleted) restoreCompleted(ids);
    });
  } catch (const std::exception& e) {
    LogError(e.what());
  }
  // Covers both an exception and a lock that could not be had. The empty list still ends the
  // caller's wait.
  if (!queued) {
    LogError("IAPManager: OnRestoreClick调用时机触发了--1，异常了...");
    if (restoreCompleted) restoreCompleted({});
  }
}

// ---- main-thread work ----

bool IAPManager::addTask(std::function<void()> task) {
  // When the write lock is already held, the task is added under it and the release is left to
  // whoever took it; taking it again here would wait on itself.
  const bool held = callbackLock.IsWriteLockHeld();
  if (!held && !callbackLock.TryEnterWriteLock(kLockWait)) {
    LogError("add Task failed");
    return false;
  }
  callbackActionQueue.push_back(std::move(task));
  if (!held) callbackLock.ExitWriteLock();
  return true;
}

void IAPManager::RunTasks() {
  // One task at a time is taken under the lock and run outside it, so a task
  // may queue more.
  for (;;) {
    std::function<void()> task;
    {
      // If the lock is not free in time, the tasks stay queued for the next frame step.
      engine::WriteGuard guard(callbackLock, kLockWait);
      if (!guard) {
        LogError("lock_failed_on_update");
        return;
      }
      if (callbackActionQueue.empty()) return;
      task = std::move(callbackActionQueue.front());
      callbackActionQueue.pop_front();
    }
    try {
      // The task has already left the queue, so one that throws is not repeated. The exception
      // ends this pass, and the remaining tasks run in the next one.
      if (task) task();
    } catch (const std::exception& e) {
      LogError(std::string("lock_failed_on_update ") + e.what());
      return;
    }
  }
}

void IAPManager::Update(float delta) {
  RunTasks();
  checkPendingPurchaseClock += delta;
  if (checkPendingPurchaseClock >= checkPendingPurchaseInterval) {
    checkPendingPurchaseClock = 0;
    // Repeated at each interval for as long as the record is pending, so a listener that missed it
    // gets another chance. The event carries the form without receipt and user data.
    if (auto record = CheckPendingPurchase())
      EventManager::Instance().Trigger<UnfulfilledPaymentPending>()->Data(record->ToPublicJson()).Trigger();
  }
  retryClock += delta;
  if (retryClock >= kRetryInitSeconds) {
    retryClock = 0;
    // Retries only a start that was asked for, is not up and not under way, and only with a
    // network. The null lists make Init keep the ones it was given before.
    if (initRequested && !IsInitialized() && !isInitializing &&
        engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) {
      Log("IAPManager: re-initialising the purchase service");
      Init(nullptr, nullptr, nullptr);
    }
  }
}

// ---- local prices ----

std::string IAPUtils::DeviceCurrencyCode = "USD";
// Code and symbol hold these defaults until OnInitialized reads the real ones from the first
// product with metadata.
std::string IAPUtils::DeviceCurrencySymbol = "US$";
bool IAPUtils::Has_Inited = false;

// Units of each currency for one US dollar, fixed in the code and used only for prices worked out
// on the device, not for what the platform charges.
const std::vector<std::pair<std::string, double>>& IAPUtils::ExchangeRateTable() {
  static const std::vector<std::pair<std::string, double>> table = {
      {"USD", 1},           {"EUR", 0.749625187},  {"GBP", 0.639617691},   {"CAD", 1.032308846},
      {"AUD", 1.063718141}, {"JPY", 97.473763118}, {"NZD", 1.218140930},   {"CHF", 0.923538231},
      {"ZAR", 9.797601199}, {"BRL", 2.211394303},  {"INR", 59.617691154},  {"MXN", 12.917541229},
      {"CYP", 0.438680660}, {"CZK", 19.436281859}, {"DKK", 5.590704648},   {"EEK", 11.729135432},
      {"HUF", 223.838080960}, {"LTL", 2.588455772}, {"LVL", 0.526986507},  {"MTL", 0.321814093},
      {"PLN", 3.163418291}, {"SEK", 6.593703148},  {"SIT", 179.640179910}, {"SKK", 22.583208396},
      {"NOK", 5.878560720}, {"BGN", 1.466266867},  {"HRK", 5.669415292},   {"RON", 3.326836582},
      {"RUB", 32.545727136}, {"TRY", 1.982008996}, {"CNY", 6.114992504},   {"HKD", 7.754122939},
      {"IDR", 10505.397301349}, {"KRW", 1113.290854573}, {"MYR", 3.184407796}, {"PHP", 43.478260870},
      {"SGD", 1.260869565}, {"THB", 31.334332834}, {"DZD", 119.7},         {"AED", 3.67},
      {"EGP", 15.7},        {"PKR", 160.0},        {"PYG", 6450.0},        {"BOB", 6.91},
      {"COP", 3400.0},      {"CRC", 580.0},        {"GEL", 2.9},           {"KZT", 385.0},
      {"GHS", 5.5},         {"QAR", 3.64},         {"KES", 103.0},         {"LBP", 1507.5},
      {"BDT", 84.5},        {"PEN", 3.35},         {"MMK", 1500.0},        {"MAD", 9.6},
      {"NGN", 362.0},       {"RSD", 104.0},        {"SAR", 3.75},          {"LKR", 181.0},
      {"TWD", 30.0},        {"TZS", 2300.0},       {"UAH", 27.0},          {"IQD", 1190.0},
      {"ILS", 3.5},         {"JOD", 0.71},         {"VND", 23172.5},       {"CLP", 760.0},
      {"MOP", 8.05},
  };
  return table;
}

double IAPUtils::GetLocalizedPrice(double priceInUSD) {
  // With EUR as the device currency, 4.99 dollars become 4.99 * 0.749625187, about 3.74. A
  // currency missing from the table leaves the dollar amount as it is, with a warning.
  for (const auto& [code, rate] : ExchangeRateTable())
    if (code == DeviceCurrencyCode) return rate * priceInUSD;
  engine::Debug::LogWarning("当前货币不存在于兑换表: currency : " + DeviceCurrencyCode);
  return priceInUSD;
}

std::string IAPUtils::GetLocalizedPriceString(double priceInUSD) {
  // Two decimals with group separators ("1,234.56").
  const double value = GetLocalizedPrice(priceInUSD);
  char buffer[64];
  // Formatted without its sign, so that grouping counts digits only; the minus goes back in after
  // the symbol. In dollars, -1234.5 becomes "US$-1,234.50".
  std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(value));
  std::string digits = buffer;
  const auto dot = digits.find('.');
  std::string whole = digits.substr(0, dot), grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three, but not at the
    // front: "1234" gets one before the 2, "123" none.
    if (i && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return DeviceCurrencySymbol + (value < 0 ? "-" : "") + grouped + digits.substr(dot);
}

void IAPUtils::ResetForTests() {
  // The world reset hook set in IAPManager::Instance calls this too, so that the next start reads
  // the device currency afresh.
  DeviceCurrencyCode = "USD";
  DeviceCurrencySymbol = "US$";
  Has_Inited = false;
}

}  // namespace CorvaneKit
