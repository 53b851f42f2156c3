// The local platform store: how it answers purchases, its books across
// restarts, and the control file a person drives it with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "platform/purchase/PurchasePlatform.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace CorvaneKit::Purchase;
using Answer = LocalPurchaseStore::Answer;
using State = LocalPurchaseStore::TransactionState;

// Records what the platform tells the game.
class RecordingListener : public IStoreListener {
 public:
  // Keeps shared ownership of the controller and the extensions. Both are null until a start has
  // succeeded, so Buy may be called just after that.
  void OnInitialized(std::shared_ptr<IStoreController> c, std::shared_ptr<IStoreExtensions> e) override {
    controller = std::move(c);
    extensions = std::move(e);
    events.push_back("initialized");
  }
  void OnInitializeFailed(InitFailure reason) override {
    events.push_back("init failed " + std::string(InitFailureName(reason)));
  }
  // The two overloads record different texts, so a test can tell which one the store called and
  // whether it called both.
  void OnInitializeFailed(InitFailure reason, const std::string& message) override {
    events.push_back("init failed " + std::string(InitFailureName(reason)) + " " + message);
  }
  // The return value decides what becomes of the payment: Pending leaves it open until
  // ConfirmPendingPurchase, Complete closes it at once.
  ProcessResult ProcessPurchase(const Product& product) override {
    events.push_back("paid " + product.id);
    receipts.push_back(product.receipt);
    transactions.push_back(product.transactionId);
    return answer;
  }
  void OnPurchaseFailed(const Product& product, FailureReason reason) override {
    events.push_back("failed " + product.id + " " + std::string(FailureReasonName(reason)));
  }
  void OnDeferred(const Product& product) override { events.push_back("deferred " + product.id); }

  ProcessResult answer = ProcessResult::Pending;
  std::shared_ptr<IStoreController> controller;
  std::shared_ptr<IStoreExtensions> extensions;
  std::vector<std::string> events, receipts, transactions;
};

// One product of each kind: "gems" can be bought again once its payment is closed, "no_ads" is
// owned after one purchase.
const std::vector<CatalogueEntry> kCatalogue = {{"gems", ProductKind::Consumable},
                                                {"no_ads", ProductKind::NonConsumable}};

class LocalPurchaseStoreTest : public testsupport::WorldTest {
 protected:
  // Looks the store up on each call. Restart and a world reset replace the store object, so a
  // reference kept across either would dangle.
  static LocalPurchaseStore& Store() { return *LocalPurchaseStore::Instance(); }

  // Starts the store and steps until it has answered the start.
  void StartStore(RecordingListener& listener) {
    Start(listener, kCatalogue);
    Step(8);
  }
  // The same device, a new process: the store is made again from its books.
  void Restart(RecordingListener& listener) {
    // Destroying the object loses what the store held in memory, and the next one has just the
    // books to go by. The listener is emptied as well, which also sets its answer back to Pending;
    // a test that needs Complete must set it again afterwards.
    engine::DestroyImmediate(LocalPurchaseStore::Instance()->gameObject());
    listener = RecordingListener{};
    StartStore(listener);
  }
  void Buy(RecordingListener& listener, const std::string& id) {
    auto product = listener.controller->FindProduct(id);
    ASSERT_TRUE(product);
    // The purchase is answered during later steps, not inside this call, hence the steps that
    // follow.
    listener.controller->InitiatePurchase(*product);
    Step(4);
  }
};

TEST_F(LocalPurchaseStoreTest, EachAnswerReachesTheListenerAndTheBooks) {
  // An empty "booked" means that no transaction is written at all: cancelled and failed purchases
  // leave no trace, while a deferred one is booked but not counted as paid.
  struct Case {
    Answer answer;
    const char* heard;
    int paid;
    std::optional<State> booked;
  } cases[] = {
      {Answer::Succeed, "paid gems", 1, State::Open},
      {Answer::Cancel, "failed gems UserCancelled", 0, std::nullopt},
      {Answer::Fail, "failed gems PaymentDeclined", 0, std::nullopt},
      {Answer::Defer, "deferred gems", 0, State::Deferred},
  };
  for (const auto& c : cases) {
    // Gives each case empty books. Otherwise the open payment from the first case would turn the
    // next purchase into a DuplicateTransaction.
    engine::World::Reset();
    RecordingListener listener;
    // Queued before the start, so the answer has to last until the purchase and not be used up by
    // the start.
    Store().QueueAnswer(c.answer);
    StartStore(listener);
    ASSERT_EQ(listener.events, std::vector<std::string>{"initialized"});
    Buy(listener, "gems");
    EXPECT_EQ(listener.events.back(), c.heard);
    EXPECT_EQ(Store().PaidCount(), c.paid);
    auto books = Store().Transactions();
    // Stops here when the count is wrong, so that books[0] below is not read from an empty list.
    ASSERT_EQ(books.size(), c.booked ? 1u : 0u) << c.heard;
    if (c.booked) {
      EXPECT_EQ(books[0].state, *c.booked);
    }
  }
}

TEST_F(LocalPurchaseStoreTest, AnOpenPaymentIsReportedAtEveryStartUntilConfirmed) {
  RecordingListener listener;
  StartStore(listener);
  Buy(listener, "gems");
  ASSERT_EQ(listener.receipts.size(), 1u);
  // Copied, because Restart empties the listener's receipts.
  const std::string receipt = listener.receipts[0];
  EXPECT_FALSE(receipt.empty());
  EXPECT_EQ(Store().OpenCount("gems"), 1);
  // Bought again while open: refused.
  Buy(listener, "gems");
  EXPECT_EQ(listener.events.back(), "failed gems DuplicateTransaction");

  // Starts twice, since reporting an open payment must not close it: the second start has to bring
  // it again with the same receipt.
  for (int start = 0; start < 2; ++start) {
    Restart(listener);
    ASSERT_EQ(listener.events, (std::vector<std::string>{"initialized", "paid gems"})) << "start " << start;
    EXPECT_EQ(listener.receipts[0], receipt) << "the same payment";
  }
  listener.controller->ConfirmPendingPurchase(*listener.controller->FindProduct("gems"));
  EXPECT_EQ(Store().OpenCount(), 0);
  Restart(listener);
  EXPECT_EQ(listener.events, std::vector<std::string>{"initialized"});
  // Confirming closes the payment but does not take it out of the count of paid ones.
  EXPECT_EQ(Store().PaidCount("gems"), 1);
  // A consumable sells again; every payment gets its own receipt and transaction.
  listener.answer = ProcessResult::Complete;
  Buy(listener, "gems");
  // The restart emptied the list, so this one receipt belongs to the new purchase.
  ASSERT_EQ(listener.receipts.size(), 1u);
  EXPECT_NE(listener.receipts[0], receipt);
  EXPECT_EQ(Store().PaidCount("gems"), 2);
  EXPECT_EQ(Store().OpenCount(), 0) << "answered Complete: closed at once";
}

TEST_F(LocalPurchaseStoreTest, ANonConsumableStaysOwnedAndShowsItsReceiptAtStart) {
  RecordingListener listener;
  listener.answer = ProcessResult::Complete;
  StartStore(listener);
  EXPECT_FALSE(listener.controller->FindProduct("no_ads")->hasReceipt());
  Buy(listener, "no_ads");
  Restart(listener);
  auto product = listener.controller->FindProduct("no_ads");
  // The receipt can come just from the books, as both store and listener are new since the
  // purchase.
  EXPECT_TRUE(product->hasReceipt());
  EXPECT_FALSE(listener.controller->FindProduct("gems")->hasReceipt());
  Buy(listener, "no_ads");
  // Refused although its payment is closed: for a non-consumable ownership is enough, while a
  // consumable is refused only as long as a payment is open.
  EXPECT_EQ(listener.events.back(), "failed no_ads DuplicateTransaction");
  EXPECT_EQ(Store().PaidCount("no_ads"), 1);
}

TEST_F(LocalPurchaseStoreTest, ThePersonsControlFileAnswersAndApprovesDeferredPayments) {
  RecordingListener listener;
  StartStore(listener);
  // The store is already running, so the file has to be read when a purchase is made and not just
  // at the start.
  std::ofstream(LocalPurchaseStore::ControlFile()) << R"({"answer": "defer"})";
  Buy(listener, "gems");
  EXPECT_EQ(listener.events.back(), "deferred gems");
  std::ofstream(LocalPurchaseStore::ControlFile()) << R"({"answer": "nonsense"})";
  Buy(listener, "no_ads");
  EXPECT_EQ(listener.events.back(), "paid no_ads") << "an unknown answer falls back to the default";
  // Takes effect at the next start: the deferred "gems" payment becomes a paid one. "no_ads" is
  // reported too because the listener had answered Pending and never confirmed it.
  std::ofstream(LocalPurchaseStore::ControlFile()) << R"({"completeDeferred": "succeed"})";
  Restart(listener);
  EXPECT_EQ(listener.events, (std::vector<std::string>{"initialized", "paid gems", "paid no_ads"}));
  EXPECT_EQ(Store().PaidCount("gems"), 1);
  std::ofstream(LocalPurchaseStore::ControlFile()) << "not json";
  Restart(listener);
  // Both payments are still open, so the start reports them again: "initialized" and two "paid"
  // events.
  EXPECT_EQ(listener.events.size(), 3u) << "a broken control file changes nothing";
}

TEST_F(LocalPurchaseStoreTest, ADeferredPaymentDeclinedIsReportedAsAFailure) {
  RecordingListener listener;
  // Sets the answer for purchases in general, unlike QueueAnswer, which supplies one for a coming
  // purchase.
  Store().SetDefaultAnswer(Answer::Defer);
  StartStore(listener);
  Buy(listener, "gems");
  EXPECT_FALSE(Store().CompleteDeferred("no_ads", Answer::Succeed)) << "nothing deferred for it";
  ASSERT_TRUE(Store().CompleteDeferred("gems", Answer::Fail));
  // No step is needed in between: CompleteDeferred tells the listener before it returns.
  EXPECT_EQ(listener.events.back(), "failed gems PaymentDeclined");
  EXPECT_EQ(listener.extensions->LastFailureDescription(), "the deferred payment was declined");
  EXPECT_EQ(Store().PaidCount(), 0);
}

TEST_F(LocalPurchaseStoreTest, UnreadableBooksAreSetAsideAndTheStoreStartsEmpty) {
  // This is valid JSON of the wrong shape, a number where the list of transactions belongs. It has
  // to be treated like a file that cannot be parsed.
  std::ofstream(LocalPurchaseStore::StateFile()) << "{\"transactions\": 7}";
  RecordingListener listener;
  StartStore(listener);
  EXPECT_EQ(listener.events, std::vector<std::string>{"initialized"});
  // The old file is kept under another name, so its contents are not lost when new books are
  // written.
  EXPECT_TRUE(std::filesystem::exists(LocalPurchaseStore::StateFile().string() + ".unreadable"));
  Buy(listener, "gems");
  EXPECT_EQ(Store().PaidCount(), 1);
}

TEST_F(LocalPurchaseStoreTest, AFailedStartIsReportedOnceWithItsMessage) {
  RecordingListener listener;
  // Fails one start. The second StartStore below uses the same store and listener and succeeds.
  Store().FailNextStart(InitFailure::AppNotKnown, "no such app");
  StartStore(listener);
  // Exactly one entry, so the overload without a message is not called in addition.
  EXPECT_EQ(listener.events, std::vector<std::string>{"init failed AppNotKnown no such app"});
  EXPECT_FALSE(Store().Started());
  StartStore(listener);
  EXPECT_EQ(listener.events.back(), "initialized");
}

TEST_F(LocalPurchaseStoreTest, ProductsCarryTheListedPriceInTheDeviceCurrency) {
  RecordingListener listener;
  // The listed price is multiplied by the rate and rounded to two decimals: 4.99 x 97.473763118 is
  // about 486.394, which gives 486.39 both as the number and in the text.
  Store().SetCurrency("JPY", "¥", 97.473763118);
  Store().SetListing("gems", {4.99, true, "Gems", "A chest"});
  // A product that is not available still appears in the list of products, but buying it fails.
  Store().SetListing("no_ads", {1.99, false, {}, {}});
  StartStore(listener);
  auto gems = listener.controller->FindProduct("gems");
  EXPECT_EQ(gems->metadata.localizedPriceString, "¥486.39");
  EXPECT_EQ(gems->metadata.isoCurrencyCode, "JPY");
  EXPECT_DOUBLE_EQ(gems->metadata.localizedPrice, 486.39);
  EXPECT_TRUE(gems->availableToPurchase);
  Buy(listener, "no_ads");
  EXPECT_EQ(listener.events.back(), "failed no_ads ProductUnavailable");
  EXPECT_EQ(listener.controller->Products().size(), 2u);
}

}  // namespace
