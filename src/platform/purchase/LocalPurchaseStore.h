#pragma once
// The platform store of this build: it sells the catalogue at listed prices and
// answers each purchase the way it is told (succeed, cancel, fail, defer). A
// test drives it through this class; a person through the control file
// "local_purchase_store_control.json" in the application's data folder, read
// at each purchase and at each start:
//   {"answer": "succeed" | "cancel" | "fail" | "defer",
//    "completeDeferred": "succeed" | "fail"}     (applied at the next start)
//
// Like a real platform it keeps its own books, apart from the game's
// preferences, in "local_purchase_store.json" in the data folder, written
// whole and renamed into place (a killed process keeps the last complete
// state): every transaction with its state (open: paid and not confirmed;
// deferred; confirmed; failed) and receipt. A payment is written as open
// BEFORE the listener hears of it, so a kill at any later moment leaves it
// open, and the next start reports it through ProcessPurchase again until it
// is confirmed. Non-consumables stay owned (their receipt is shown at start).
//
// A product with an open or deferred payment (or an owned non-consumable) is
// not sold again: the purchase fails with DuplicateTransaction.
//
// Answers come SetAnswerFrames frames after the purchase was initiated (the
// payment sheet), on the main thread, from this behaviour's frame step.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Singleton.h"
#include "platform/purchase/PurchasePlatform.h"

namespace CorvaneKit::Purchase {

class LocalPurchaseStore : public Manager<LocalPurchaseStore> {
 public:
  enum class Answer { Succeed, Cancel, Fail, Defer };
  static std::optional<Answer> ParseAnswer(std::string_view text);

  enum class TransactionState { Open, Deferred, Confirmed, Failed };
  struct Transaction {
    std::string id;         // "local-<n>"
    std::string productId;
    TransactionState state = TransactionState::Open;
    std::string receipt;    // issued when paid
  };

  // What the store lists for a product; a catalogue product without a listing
  // sells at the default price (0.99 US dollars). A change shows at once.
  struct Listing {
    double priceUSD = 0.99;
    bool available = true;
    std::string title, description;
  };

  static std::filesystem::path StateFile();
  static std::filesystem::path ControlFile();

  // ---- what a test sets (kept for the run; a world reset clears it) ----
  void SetListing(const std::string& productId, Listing listing);
  // The device currency: prices show as symbol + price × rate with two decimals.
  void SetCurrency(std::string isoCode, std::string symbol, double unitsPerUSD);
  // Answers for the next purchases, in order; then the default answer.
  void QueueAnswer(Answer answer);
  void SetDefaultAnswer(Answer answer);  // Succeed at first
  void SetAnswerFrames(int frames);      // 2 at first
  // The next Start fails with this reason (once).
  void FailNextStart(InitFailure reason, std::string message = {});
  // Pays (Succeed) or fails (any other answer) the product's deferred
  // purchase; the listener hears it as for any purchase. False when none is deferred.
  bool CompleteDeferred(const std::string& productId, Answer answer);

  // ---- what a test reads ----
  std::vector<Transaction> Transactions() const;  // as in the books, oldest first
  // Payments taken (transactions that were ever paid) for a product, all when empty.
  int PaidCount(const std::string& productId = {}) const;
  int OpenCount(const std::string& productId = {}) const;
  bool Started() const { return started; }

  // Test probes on the payment path: `paid` runs once a payment is in the
  // books and before the listener hears of it, `reported` once the listener
  // has answered ProcessPurchase (kill tests stop the process there).
  using TransactionHook = std::function<void(const Transaction&)>;
  void SetPaidHook(TransactionHook paid) { paidHook = std::move(paid); }
  void SetReportedHook(TransactionHook reported) { reportedHook = std::move(reported); }

  // The platform side, reached through PurchasePlatform.h's Start.
  void StartService(IStoreListener& listener, std::vector<CatalogueEntry> catalogue);

 protected:
  void InitImmediately() override;
  void Update() override;

 private:
  class Controller;
  class Extensions;
  struct PendingAnswer {
    std::string productId;
    std::string transactionId;  // set when it reports an existing transaction
    std::optional<Answer> answer;  // none: report the transaction as paid
    int framesLeft = 0;
    bool isReport = false;      // start-up report of an open transaction
  };

  void LoadBooks();
  bool SaveBooks();
  void ReadControl(bool atStart);
  Answer NextAnswer();
  std::shared_ptr<Product> FindMutable(std::string_view id) const;
  void Initiate(const Product& product);
  void Confirm(const Product& product);
  void Deliver(PendingAnswer pending);
  void ReportPaid(Transaction& transaction);
  Transaction* FindTransaction(const std::string& id);
  std::string PriceText(double usd) const;

  IStoreListener* listener = nullptr;
  std::shared_ptr<Controller> controller;
  std::shared_ptr<Extensions> extensions;
  std::vector<std::shared_ptr<Product>> products;
  std::map<std::string, Listing> listings;
  std::vector<Transaction> books;
  std::uint64_t nextTransaction = 1;
  std::deque<Answer> queuedAnswers;
  Answer defaultAnswer = Answer::Succeed;
  std::optional<Answer> fileAnswer;  // from the control file
  int answerFrames = 2;
  std::optional<std::pair<InitFailure, std::string>> failNextStart;
  std::string currencyCode = "USD", currencySymbol = "$";
  double unitsPerUSD = 1.0;
  std::vector<PendingAnswer> pendingAnswers;
  bool started = false;
  bool startReported = false;
  int startFrames = 0;
  TransactionHook paidHook, reportedHook;
  int lastErrorCode = 0;
  std::string lastFailureDescription;
};

}  // namespace CorvaneKit::Purchase
