// The purchase manager against the loopback game server and the local platform
// store: buying, the refusals, cancel, fail, defer, the payment store and the
// totals.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "analytics/BIManager.h"
#include "sdk/Ciphers.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "support/engine/WorldTest.h"
#include "economy/iap/IAPFixture.h"

namespace {

using namespace iaptest;
using CorvaneKit::IAPUtils;
using CorvaneKit::PaymentStatus;
using CorvaneKit::UnfulfilledPayment;

// Adds views of the three parties to a purchase: the client's record, the platform's transactions
// and the server's payments. The tests compare them after each step, because a purchase has ended
// well only when all three agree; a grant on the client alone says nothing about the server's row.
class IAPManagerTest : public IAPFixture {
 protected:
  // Returns the record by value, or nothing when the product has none. It is a snapshot, so call
  // it again after each step that may change the record.
  static std::optional<UnfulfilledPayment> Record(const std::string& productId) {
    return IAPManager::Instance().GetUnfulfilledPayment(productId);
  }
  static LocalPurchaseStore& Platform() { return *LocalPurchaseStore::Instance(); }
  // Counts payments of any status, so zero proves that not even a prepare reached the server.
  std::size_t ServerPayments() { return server->Data().AllPayments().size(); }

  // The server's state of each payment id.
  std::map<std::string, bool> FulfilledById() {
    // Keyed by payment id, so a test can compare the whole state without depending on the order
    // the server lists its rows in. Any status other than Fulfilled reads as false.
    std::map<std::string, bool> out;
    for (const auto& p : server->Data().AllPayments())
      out[p.paymentId] = p.status == Loopback::Store::PaymentStatus::Fulfilled;
    return out;
  }
  // A new server on the same data and port.
  void RestartServer() {
    // Same port, database file and secret: the client that is already running reaches the new
    // server without a new boot, and the payments prepared before the stop are still there to be
    // fulfilled.
    Loopback::GameServer::Options options;
    options.settings.port = port;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    std::string error;
    server = Loopback::GameServer::Create(options, error);
    // A fatal assertion in a helper leaves only the helper, so the calling test runs on after a
    // failure here.
    ASSERT_NE(server, nullptr) << error;
    ASSERT_EQ(server->Start(), port);
  }
  // A prepare never paid (cancelled), then a paid purchase granted while the
  // server is away, so its record waits for the fulfilment: (never paid, paid).
  std::pair<std::string, std::string> OpenPrepareThenGrantedUnfulfilled() {
    Boot();
    // The queued answer is taken by the next purchase. A cancel leaves the server's row open and a
    // record without a receipt on the client.
    Platform().QueueAnswer(Answer::Cancel);
    EXPECT_FALSE(Buy(kSmall).success);
    // The id must be read now: the client keeps one record per product, and the purchase below
    // puts its own in this place.
    const std::string neverPaid = Record(kSmall) ? Record(kSmall)->PaymentId : std::string();
    // The hook runs once the platform has taken the money and before the server is told, so the
    // payment is granted while the fulfilment cannot arrive.
    Platform().SetPaidHook([&](const LocalPurchaseStore::Transaction&) { server->Stop(); });
    EXPECT_TRUE(Buy(kSmall).success);
    // Cleared before the new server starts; otherwise the next purchase in the calling test would
    // stop that server too.
    Platform().SetPaidHook(nullptr);
    auto record = Record(kSmall);
    // EXPECT and not ASSERT, since gtest's fatal assertions need a function returning void. For
    // the same reason the result falls back to an empty id when there is no record.
    EXPECT_TRUE(record && record->Delivered);
    RestartServer();
    return {neverPaid, record ? record->PaymentId : std::string()};
  }
};

// The plain path from end to end, which the other tests depart from. The start is split into
// BootClient and StartService so that the subscription stands before the service announces itself;
// subscribed later, it would miss the event.
TEST_F(IAPManagerTest, APurchaseIsPreparedPaidFulfilledConfirmedAndReportedOnce) {
  BootClient();
  bool initialized = false;
  auto sub = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::IAPInitialized>(
      [&](CorvaneKit::IAPInitialized&) { initialized = true; });
  StartService();
  EXPECT_TRUE(initialized) << "the SDK bus hears of the start";
  Outcome out = Buy(kBig);
  // Counts how often the result callback ran. More than one call would grant the diamonds again,
  // so one is checked apart from success.
  EXPECT_EQ(out.calls, 1);
  EXPECT_TRUE(out.success);
  EXPECT_EQ(out.productId, kBig);
  EXPECT_TRUE(out.productGiven);
  EXPECT_EQ(Diamonds(), kBigGems);
  EXPECT_EQ(FulfilledOnServer(kBig), 1) << "the payment is closed on the server";
  EXPECT_EQ(Platform().PaidCount(kBig), 1);
  EXPECT_EQ(Platform().OpenCount(), 0) << "the platform purchase is confirmed";
  EXPECT_FALSE(Record(kBig)) << "a fulfilled payment leaves the store";
  EXPECT_FALSE(IAPManager::Instance().IsPurchaseInProgress());
  // The consumable can be bought again.
  EXPECT_FALSE(IAPManager::Instance().HasOwnedProduct(kBig));
  // A second purchase of the same product succeeds only if the first left nothing behind that
  // blocks it: no record with a receipt, no running purchase and no open platform transaction.
  EXPECT_TRUE(Buy(kBig).success);
  EXPECT_EQ(Diamonds(), 2 * kBigGems);
  EXPECT_EQ(FulfilledOnServer(kBig), 2);
}

TEST_F(IAPManagerTest, RefusalsReachTheCallerAtOnceWithTheirReason) {
  BootClient();
  // Not started: no server request is made.
  Outcome early;
  // PurchaseProduct is called directly and no frame is stepped before the checks, which proves
  // that the refusal comes back inside the call itself.
  IAPManager::Instance().PurchaseProduct(kSmall, Granting(early));
  EXPECT_EQ(early.calls, 1);
  EXPECT_EQ(early.reason, FailureReason::ServiceNotStarted);
  EXPECT_EQ(ServerPayments(), 0u);

  // The override stands before StartService, so the service starts with a listing in which this
  // product is known but not available.
  listingOverrides[kNoAds] = {1.99, false, {}, {}};
  StartService();
  // The two cases fail for different causes, an id the catalogue lacks and a catalogued product
  // that is not available, yet the caller gets the same reason for both.
  struct Case {
    const char* name;
    std::string productId;
    FailureReason reason;
  } cases[] = {
      {"outside the catalogue", "gems_unknown", FailureReason::ProductUnavailable},
      {"not sold now", kNoAds, FailureReason::ProductUnavailable},
  };
  for (const auto& c : cases) {
    Outcome out;
    IAPManager::Instance().PurchaseProduct(c.productId, Granting(out));
    EXPECT_EQ(out.calls, 1) << c.name;
    EXPECT_FALSE(out.success) << c.name;
    EXPECT_EQ(out.reason, c.reason) << c.name;
  }
  EXPECT_EQ(ServerPayments(), 0u);
}

TEST_F(IAPManagerTest, ASecondPurchaseWhileOneRunsIsRefusedAndLeavesItAlone) {
  Boot();
  // Holding the platform's answer back for 20 frames keeps the first purchase running long enough
  // for the second to meet it.
  Platform().SetAnswerFrames(20);
  Outcome first, second;
  IAPManager::Instance().PurchaseProduct(kSmall, Granting(first));
  ASSERT_TRUE(StepUntil([] { return IAPManager::Instance().IsPurchaseInProgress(); }));
  IAPManager::Instance().PurchaseProduct(kBig, Granting(second));
  EXPECT_EQ(second.calls, 1);
  // The second request is refused within its own call, although it is for another product: one
  // purchase runs at a time, whatever it buys.
  EXPECT_EQ(second.reason, FailureReason::DuplicateTransaction);
  ASSERT_TRUE(StepUntil([&] { return first.calls > 0; }));
  // Lets the requests that follow the grant finish, so that a late effect of the refused purchase
  // would show in the counts below.
  SettleNetwork();
  EXPECT_TRUE(first.success);
  EXPECT_EQ(Diamonds(), kSmallGems);
  EXPECT_EQ(Platform().PaidCount(), 1);
}

TEST_F(IAPManagerTest, AFailedPrepareNeverReachesThePlatform) {
  Boot();
  // The server refuses: the prepare of a product id it cannot take.
  server.reset();  // the server is gone: every request fails
  Outcome out = Buy(kSmall);
  EXPECT_EQ(out.calls, 1);
  EXPECT_FALSE(out.success);
  // A prepare that gets no answer ends as ProductUnavailable, the same reason as an unknown
  // product. The purchase flag is cleared and no record is made, so nothing is left to deliver.
  EXPECT_EQ(out.reason, FailureReason::ProductUnavailable);
  EXPECT_EQ(Platform().PaidCount(), 0);
  EXPECT_FALSE(IAPManager::Instance().IsPurchaseInProgress());
  EXPECT_FALSE(Record(kSmall));
}

TEST_F(IAPManagerTest, CancelledAndDeclinedPurchasesEndThePurchaseAndKeepOnlyThePrepare) {
  Boot();
  struct Case {
    Answer answer;
    FailureReason reason;
  } cases[] = {{Answer::Cancel, FailureReason::UserCancelled}, {Answer::Fail, FailureReason::PaymentDeclined}};
  // Both answers run against the same product in turn, so the second round also shows that a
  // prepare left by the first does not block a new purchase.
  for (const auto& c : cases) {
    Platform().QueueAnswer(c.answer);
    Outcome out = Buy(kSmall);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.success);
    EXPECT_EQ(out.reason, c.reason);
    EXPECT_FALSE(IAPManager::Instance().IsPurchaseInProgress());
    auto record = Record(kSmall);
    ASSERT_TRUE(record);
    // The prepare stays as a record, but its empty receipt marks it as unpaid. That is why it does
    // not count as owned and why the delivery after the loop finds nothing to grant.
    EXPECT_EQ(record->Status, PaymentStatus::PREPARED);
    EXPECT_TRUE(record->Receipt.empty());
    EXPECT_FALSE(IAPManager::Instance().IsProductAlreadyOwned(kSmall));
  }
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Platform().PaidCount(), 0);
  EXPECT_EQ(FulfilledOnServer(), 0);
  // Nothing to deliver; the next purchase goes through.
  EXPECT_FALSE(Deliver().success);
  EXPECT_TRUE(Buy(kSmall).success);
  EXPECT_EQ(Diamonds(), kSmallGems);
}

TEST_F(IAPManagerTest, ADeferredPurchaseEndsAndIsDeliveredOnceWhenPaidAfterARestart) {
  Boot();
  Platform().QueueAnswer(Answer::Defer);
  Outcome deferred = Buy(kBig);
  EXPECT_EQ(deferred.calls, 1);
  EXPECT_FALSE(deferred.success);
  EXPECT_EQ(deferred.reason, FailureReason::PaymentPending);
  EXPECT_FALSE(IAPManager::Instance().IsPurchaseInProgress()) << "a deferral does not block the store";
  // Records are kept per product, so the deferred one for kBig waits untouched while kSmall is
  // bought, granted and fulfilled.
  EXPECT_TRUE(Buy(kSmall).success) << "another product can be bought meanwhile";
  EXPECT_EQ(Diamonds(), kSmallGems);

  // Approved while the game was closed (the person's control file says so).
  std::ofstream(LocalPurchaseStore::ControlFile()) << R"({"completeDeferred": "succeed"})";
  // The control file is written before the restart, so the new start already meets an approved
  // payment and has to match it to the prepared record on disk.
  Restart();
  auto record = Record(kBig);
  ASSERT_TRUE(record) << "the start-up report found the prepared payment";
  // Set because the receipt came in with no purchase waiting for it; the diamonds are still to be
  // granted by a delivery.
  EXPECT_TRUE(record->pending);
  EXPECT_TRUE(IAPManager::Instance().IsProductAlreadyOwned(kBig));
  ASSERT_TRUE(IAPManager::Instance().CheckPendingPurchase());

  Outcome delivered = Deliver();
  EXPECT_TRUE(delivered.success);
  EXPECT_EQ(delivered.productId, kBig);
  EXPECT_EQ(Diamonds(), kSmallGems + kBigGems);
  EXPECT_EQ(FulfilledOnServer(kBig), 1);
  EXPECT_EQ(Platform().OpenCount(), 0);
  EXPECT_FALSE(Deliver().success) << "delivered once";
  // Removed first, so the last start runs without the approval instruction and only stored state
  // could cause another grant.
  fs::remove(LocalPurchaseStore::ControlFile());
  Restart();
  EXPECT_FALSE(Deliver().success);
  EXPECT_EQ(Diamonds(), kSmallGems + kBigGems);
}

TEST_F(IAPManagerTest, ADeferredPaymentApprovedDuringTheRunIsDeliveredFromItsRecord) {
  Boot();
  Platform().QueueAnswer(Answer::Defer);
  ASSERT_EQ(Buy(kSmall).reason, FailureReason::PaymentPending);
  ASSERT_TRUE(Platform().CompleteDeferred(kSmall, Answer::Succeed));
  // The approval reaches the manager some frames later. IsProductAlreadyOwned turns true when the
  // record holds a receipt that has not been delivered; it is not the same question as
  // HasOwnedProduct, which asks about the platform's products.
  ASSERT_TRUE(StepUntil([&] { return IAPManager::Instance().IsProductAlreadyOwned(kSmall); }));
  EXPECT_TRUE(Deliver(kSmall).success);
  EXPECT_EQ(Diamonds(), kSmallGems);
  EXPECT_EQ(Platform().OpenCount(), 0);
}

TEST_F(IAPManagerTest, APendingPaymentIsAnnouncedOnTheBusEveryMinuteWithoutItsReceipt) {
  Boot();
  Platform().QueueAnswer(Answer::Defer);
  ASSERT_EQ(Buy(kSmall).reason, FailureReason::PaymentPending);
  ASSERT_TRUE(Platform().CompleteDeferred(kSmall, Answer::Succeed));
  ASSERT_TRUE(StepUntil([&] { return IAPManager::Instance().IsProductAlreadyOwned(kSmall); }));
  // Read before the frames are stepped, to have the exact text that must not turn up in any
  // announcement.
  const std::string receipt = Record(kSmall)->Receipt;
  std::vector<std::string> heard;
  auto sub = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::UnfulfilledPaymentPending>(
      [&](CorvaneKit::UnfulfilledPaymentPending& e) { heard.push_back(e.data); });
  // 125 * 60 = 7500 frames, or 125 seconds at 60 frames a second. The minute marks at 60 and 120
  // seconds fall inside and the one at 180 is well outside, so the few frames already spent do not
  // change the count of two.
  Step(125 * 60);  // a little over two minutes of frames since the manager began
  ASSERT_EQ(heard.size(), 2u) << "once a minute";
  const auto json = nlohmann::json::parse(heard[0]);
  EXPECT_EQ(json["ProductId"], kSmall);
  EXPECT_TRUE(json["pending"].get<bool>());
  // The whole text is searched as well as the key, so the receipt would also be found under
  // another field name.
  EXPECT_EQ(heard[0].find(receipt), std::string::npos);
  EXPECT_FALSE(json.contains("Receipt"));
}

TEST_F(IAPManagerTest, AFailedFulfilStillDeliversAndIsToldToTheServerLater) {
  Boot();
  // The server vanishes between the payment and the fulfilment.
  Platform().SetPaidHook([&](const LocalPurchaseStore::Transaction&) { server->Stop(); });
  Outcome out = Buy(kSmall);
  Platform().SetPaidHook(nullptr);
  // The player has paid, so the grant does not wait for the server; the open fulfilment is kept in
  // the record instead.
  EXPECT_TRUE(out.success);
  EXPECT_EQ(Diamonds(), kSmallGems);
  auto record = Record(kSmall);
  ASSERT_TRUE(record) << "the record stays while the server has not fulfilled it";
  // FULFILLED here is the client's own state, as the server has heard nothing yet. Delivered is
  // what keeps later rounds from granting again while the record waits.
  EXPECT_EQ(record->Status, PaymentStatus::FULFILLED);
  EXPECT_TRUE(record->Delivered);
  EXPECT_FALSE(IAPManager::Instance().IsProductAlreadyOwned(kSmall));
  EXPECT_FALSE(IAPManager::Instance().IsPurchaseInProgress());
  EXPECT_EQ(Platform().OpenCount(), 0);

  // A new server on the same data: the next delivery round fulfils it and grants nothing.
  Loopback::GameServer::Options options;
  options.settings.port = port;
  options.settings.databasePath = (dir / "server.sqlite").string();
  options.settings.apiSecret = kSecret;
  std::string error;
  server = Loopback::GameServer::Create(options, error);
  ASSERT_NE(server, nullptr) << error;
  ASSERT_EQ(server->Start(), port);
  // Success means that something was granted. This round only sends the outstanding fulfilment, so
  // it reports false even though it closes the server's row and removes the record.
  EXPECT_FALSE(Deliver().success);
  EXPECT_EQ(Diamonds(), kSmallGems);
  EXPECT_EQ(FulfilledOnServer(kSmall), 1);
  EXPECT_FALSE(Record(kSmall));
}

TEST_F(IAPManagerTest, ARepeatedPlatformReportOfADeliveredPaymentGrantsNothing) {
  Boot();
  // Delivered, but the server never fulfilled it, so the record stays.
  Platform().SetPaidHook([&](const LocalPurchaseStore::Transaction&) { server->Stop(); });
  ASSERT_TRUE(Buy(kSmall).success);
  ASSERT_TRUE(Record(kSmall) && Record(kSmall)->Delivered);
  // And the platform lost the confirmation: its books show it open again.
  {
    // The platform's books are edited on disk, between the purchase and the restart, so that the
    // next start reads them and reports the transaction a second time.
    nlohmann::json data = nlohmann::json::parse(std::ifstream(LocalPurchaseStore::StateFile()));
    ASSERT_EQ(data["transactions"].size(), 1u);
    data["transactions"][0]["state"] = "open";
    std::ofstream(LocalPurchaseStore::StateFile()) << data.dump();
  }
  Restart();
  EXPECT_EQ(Platform().OpenCount(), 0) << "the repeated report is closed";
  // The report matches a record marked Delivered, so it is confirmed to the platform without a
  // grant. PaidCount stays 1 because reopening a transaction is not a new payment.
  EXPECT_FALSE(Deliver().success);
  EXPECT_EQ(Diamonds(), kSmallGems);
  EXPECT_EQ(Platform().PaidCount(), 1);
}

TEST_F(IAPManagerTest, APlatformReportWithoutARecordWhileIdleGrantsNothing) {
  Boot();
  ASSERT_TRUE(Buy(kSmall).success);
  // This is what sets the case apart from the one before: with the fulfilment done the record is
  // gone, so the repeated report has neither a Delivered mark nor a payment id to be matched with.
  ASSERT_FALSE(Record(kSmall));
  {
    nlohmann::json data = nlohmann::json::parse(std::ifstream(LocalPurchaseStore::StateFile()));
    data["transactions"][0]["state"] = "open";
    std::ofstream(LocalPurchaseStore::StateFile()) << data.dump();
  }
  Restart();
  // The report is closed all the same. Left open, it would come back at each start.
  EXPECT_EQ(Platform().OpenCount(), 0);
  EXPECT_FALSE(Deliver().success);
  EXPECT_EQ(Diamonds(), kSmallGems);
}

TEST_F(IAPManagerTest, ThePaymentStoreIsEncipheredAndKeepsNoSecretInTheClear) {
  Boot();
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // Looked at when the platform's report has been answered: the record then
  // holds the receipt at status 2.
  std::string receipt, stored, paymentId;
  std::optional<nlohmann::json> deciphered;
  // The store has to be captured inside the hook: a successful purchase removes its record, so
  // after Buy returns the receipt is no longer there to look for.
  Platform().SetReportedHook([&](const LocalPurchaseStore::Transaction& t) {
    receipt = t.receipt;
    stored = engine::Preferences::GetString(IAPManager::UNFULFILLED_PAYMENTS_KEY);
    if (auto record = Record(kSmall)) paymentId = record->PaymentId;
    auto text = CorvaneKit::Utils::ReadFromLocal(IAPManager::UNFULFILLED_PAYMENTS_KEY, {});
    // Parsing without exceptions gives a discarded value for bad text, which the is_object check
    // below then turns into a test failure.
    if (text) deciphered = nlohmann::json::parse(*text, nullptr, false);
  });
  ASSERT_TRUE(Buy(kSmall).success);
  ASSERT_FALSE(receipt.empty());
  ASSERT_FALSE(paymentId.empty());
  // An empty text would pass the searches below without proving anything, since nothing can be
  // found in it.
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.find(paymentId), std::string::npos);
  EXPECT_EQ(stored.find("Receipt"), std::string::npos);
  ASSERT_TRUE(deciphered && deciphered->is_object());
  EXPECT_EQ((*deciphered)[kSmall]["Receipt"], receipt);
  EXPECT_EQ((*deciphered)[kSmall]["Status"], 2);
  // Neither the log nor the analytics queue ever saw the receipt.
  for (const auto& entry : log->entries) EXPECT_EQ(entry.second.find(receipt), std::string::npos) << entry.second;
  // Writes the analytics queue to the preferences now, so that its content can be read and
  // searched.
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  auto backup = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
  ASSERT_TRUE(backup);
  const std::string bytes(backup->begin(), backup->end());
  // Finding the payment id shows that the decoded bytes are readable and cover this purchase; only
  // then does the missing receipt mean something.
  EXPECT_NE(bytes.find(paymentId), std::string::npos) << "the purchase steps are queued";
  EXPECT_EQ(bytes.find(receipt), std::string::npos);
  engine::Debug::SetHandler(nullptr);
}

// One damaged payment store. The flag chooses how far reading gets: raw text already fails at
// decoding, while enciphered text deciphers well and fails on its content.
struct UnreadableStore {
  const char* name;
  std::string stored;  // the preference's text
  bool enciphered;     // stored through the enciphered preferences
};

// Joins the fixture with the parameter and adds no helpers, as the damage is written to the
// preferences directly.
class UnreadablePaymentStoreTest : public IAPFixture, public ::testing::WithParamInterface<UnreadableStore> {};

TEST_P(UnreadablePaymentStoreTest, IsLoggedKeptAsideAndPurchasesGoOn) {
  const UnreadableStore& c = GetParam();
  // The damaged store is written before Boot, because the manager reads it while starting.
  if (c.enciphered) {
    ASSERT_TRUE(CorvaneKit::Utils::SaveToLocal(IAPManager::UNFULFILLED_PAYMENTS_KEY, c.stored));
  } else {
    engine::Preferences::SetString(IAPManager::UNFULFILLED_PAYMENTS_KEY, c.stored);
  }
  // Read back as the preference holds it, enciphered or not, so the copy is compared with the
  // stored text itself and not with its deciphered form.
  const std::string raw = engine::Preferences::GetString(IAPManager::UNFULFILLED_PAYMENTS_KEY);
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // Set before Boot, since the message is logged during the start.
  engine::Debug::SetHandler(log);
  Boot();
  EXPECT_TRUE(log->Contains("payment store cannot be read"));
  // The copy sits under a key of its own because the next purchase writes a new store under the
  // usual one.
  EXPECT_EQ(engine::Preferences::GetString("unfulfilled_payments.unreadable"), raw) << "a copy is kept";
  EXPECT_TRUE(IAPManager::Instance().UnfulfilledPayments().empty());
  EXPECT_TRUE(Buy(kSmall).success) << "purchases go on";
  engine::Debug::SetHandler(nullptr);
}

// Each case fails one stage later than the last: characters outside the Base64 alphabet,
// deciphered text that is not JSON, and valid JSON that is a list where an object keyed by product
// is expected.
INSTANTIATE_TEST_SUITE_P(Stores, UnreadablePaymentStoreTest,
                         ::testing::Values(UnreadableStore{"NotBase64", "%%%", false},
                                           UnreadableStore{"NotJson", "this is no json", true},
                                           UnreadableStore{"AJsonList", "[1,2]", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IAPManagerTest, StoredRecordsAreReadBackAndBadOnesSkipped) {
  // Of the three entries only the first is usable. The second has text where Status needs a
  // number, and the third sits under remove_ads but names gems_small, so one record is left. A bad
  // entry costs only itself, not the whole store.
  const std::string text = R"({
    "gems_small": {"PaymentId":"p1","ProductId":"gems_small","TransactionId":"t1","Status":0,
                   "Receipt":"r1","UserData":"","pending":true},
    "gems_big": {"PaymentId":"p2","ProductId":"gems_big","Status":"two"},
    "remove_ads": {"PaymentId":"p3","ProductId":"gems_small","Status":0}
  })";
  ASSERT_TRUE(CorvaneKit::Utils::SaveToLocal(IAPManager::UNFULFILLED_PAYMENTS_KEY, text));
  // Called directly, without Boot, so the result comes from the stored text alone.
  IAPManager::Instance().LoadUnfulfilledPayments();
  const auto& records = IAPManager::Instance().UnfulfilledPayments();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(IAPManager::Instance().IsProductAlreadyOwned(kSmall));
  std::string paymentId;
  EXPECT_TRUE(IAPManager::Instance().GetPaymentId(kSmall, paymentId));
  EXPECT_EQ(paymentId, "p1");
  EXPECT_FALSE(IAPManager::Instance().GetPaymentId(kBig, paymentId));
  // A failed lookup also clears the output: it held "p1" from the call before, and a stale id
  // could otherwise be taken for this product's.
  EXPECT_EQ(paymentId, "");
  // A listed payment neither replaces a record's own nor makes a record.
  IAPManager::Instance().SetUnfulfilledPaymentId(kSmall, "p9");
  IAPManager::Instance().SetUnfulfilledPaymentId(kBig, "p9");
  // An empty id is ignored too and does not wipe the one the record has.
  IAPManager::Instance().SetUnfulfilledPaymentId(kSmall, "");
  EXPECT_TRUE(IAPManager::Instance().GetPaymentId(kSmall, paymentId));
  EXPECT_EQ(paymentId, "p1");
  EXPECT_FALSE(IAPManager::Instance().GetUnfulfilledPayment(kBig));
}

TEST_F(IAPManagerTest, APaidPaymentIsNotReplacedByANewPurchaseOfTheSameProduct) {
  Boot();
  // Paid while nothing ran: the record keeps the receipt until it is delivered.
  Platform().QueueAnswer(Answer::Defer);
  ASSERT_EQ(Buy(kSmall).reason, FailureReason::PaymentPending);
  ASSERT_TRUE(Platform().CompleteDeferred(kSmall, Answer::Succeed));
  ASSERT_TRUE(StepUntil([&] { return IAPManager::Instance().IsProductAlreadyOwned(kSmall); }));
  const std::string paymentId = Record(kSmall)->PaymentId;
  // Refused because the record holds an undelivered receipt, which a new prepare in the same place
  // would overwrite. A record without a receipt may be replaced, as the purchase after a cancel
  // shows.
  Outcome again = Buy(kSmall);
  EXPECT_FALSE(again.success);
  EXPECT_EQ(again.reason, FailureReason::DuplicateTransaction);
  EXPECT_EQ(Record(kSmall)->PaymentId, paymentId);
  EXPECT_TRUE(Deliver(kSmall).success);
  EXPECT_TRUE(Buy(kSmall).success);
  // One pack from the delivery and one from the last purchase; the refused attempt in between adds
  // none.
  EXPECT_EQ(Diamonds(), 2 * kSmallGems);
}

TEST_F(IAPManagerTest, TheServersOtherOpenPaymentsNeverTakeTheRecordsPlace) {
  const auto [neverPaid, paid] = OpenPrepareThenGrantedUnfulfilled();
  ASSERT_FALSE(neverPaid.empty());
  ASSERT_NE(neverPaid, paid);
  // The server lists both as open, in either order.
  IAPManager::Instance().SetUnfulfilledPaymentId(kSmall, paid);
  IAPManager::Instance().SetUnfulfilledPaymentId(kSmall, neverPaid);
  EXPECT_EQ(Record(kSmall)->PaymentId, paid);
  EXPECT_FALSE(Deliver().success) << "granted already";
  // The delivery reports only the record's own payment. Had the unpaid id taken its place, the
  // server would have fulfilled a payment nobody made and left the paid one open.
  EXPECT_EQ(FulfilledById(), (std::map<std::string, bool>{{neverPaid, false}, {paid, true}}));
  EXPECT_FALSE(Record(kSmall));
  EXPECT_EQ(Diamonds(), kSmallGems);
}

TEST_F(IAPManagerTest, ANewPurchaseFirstTellsTheServerOfAGrantedPaymentItHasNotFulfilled) {
  const auto [neverPaid, paid] = OpenPrepareThenGrantedUnfulfilled();
  // The new purchase needs the product's only record place, which still holds the granted payment.
  // The server must hear of that one first, or its row would stay open with no record left to
  // close it.
  ASSERT_TRUE(Buy(kSmall).success);
  EXPECT_EQ(Diamonds(), 2 * kSmallGems);
  const auto rows = FulfilledById();
  // Three rows: the cancelled prepare, the payment granted while the server was away, and the new
  // one. Only the first stays open.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(rows.at(neverPaid));
  EXPECT_TRUE(rows.at(paid));
  EXPECT_EQ(FulfilledOnServer(kSmall), 2) << "and the new payment";
  EXPECT_FALSE(Record(kSmall));
}

TEST_F(IAPManagerTest, APaymentCountsOnceInThePlayersTotals) {
  Boot();
  ASSERT_TRUE(Buy(kBig).success);
  ASSERT_TRUE(Buy(kSmall).success);
  auto& common = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCommon>();
  // Totals are kept in whole cents: 499 + 99 = 598 for the two purchases, in the overall sum and
  // in the active data alike.
  EXPECT_EQ(common.RevenueUSDCents(), 499u + 99u);
  EXPECT_EQ(common.ActiveData->ActiveRevenueUSDCents(), 499u + 99u);
  EXPECT_EQ(common.RevenueCount(), 2u);
  EXPECT_GT(common.LastRevenueTime(), 0u);
  Restart();
  EXPECT_FALSE(Deliver().success);
  // Fetched anew after the restart, so the figures are those that were saved. Neither loading them
  // nor the empty delivery round adds to them.
  auto& after = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCommon>();
  EXPECT_EQ(after.RevenueCount(), 2u) << "stored once";
  EXPECT_EQ(after.RevenueUSDCents(), 499u + 99u);
}

TEST_F(IAPManagerTest, OwnedProductsAndTheRestoreListTheNonConsumablesWithAReceipt) {
  Boot();
  // Once the service has started the list exists and is empty; before that there is no list at
  // all, as the start-up test checks.
  EXPECT_TRUE(IAPManager::Instance().GetOwnedProducts()->empty());
  ASSERT_TRUE(Buy(kNoAds).success);
  ASSERT_TRUE(Buy(kSmall).success);
  EXPECT_TRUE(IAPManager::Instance().HasOwnedProduct(kNoAds));
  EXPECT_FALSE(IAPManager::Instance().HasOwnedProduct(kSmall)) << "a confirmed consumable is not owned";
  EXPECT_FALSE(IAPManager::Instance().HasOwnedProduct(""));
  EXPECT_EQ(IAPManager::Instance().GetOwnedProductsFormatString(), kNoAds + " : NONCONSUMABLE\n");
  // Owned across a restart (the platform shows its receipt).
  Restart();
  EXPECT_TRUE(IAPManager::Instance().HasOwnedProduct(kNoAds));
  // Optional, so that a callback with an empty list can be told from one that has not come yet.
  std::optional<std::vector<std::string>> restored;
  IAPManager::Instance().RestorePurchases([&](const std::vector<std::string>& ids) { restored = ids; });
  ASSERT_TRUE(StepUntil([&] { return restored.has_value(); }));
  EXPECT_EQ(*restored, std::vector<std::string>{kNoAds});
  // A second purchase of what is owned is refused by the platform.
  Outcome again = Buy(kNoAds);
  EXPECT_FALSE(again.success);
  EXPECT_EQ(again.reason, FailureReason::DuplicateTransaction);
}

TEST_F(IAPManagerTest, TheServiceStartsOnlyWithConsumablesAndRetriesAFailedStart) {
  BootClient();
  IAPManager& iap = IAPManager::Instance();
  // The first list, the consumables, is empty. The non-consumable in the second is not enough to
  // start the service, and the queries below give nothing instead of an empty list.
  iap.Init(std::vector<std::string>{}, std::vector<std::string>{kNoAds}, std::vector<std::string>{});
  Step(400);  // past several retry rounds
  EXPECT_FALSE(iap.IsInitialized());
  EXPECT_FALSE(iap.GetAllProductInfo());
  EXPECT_FALSE(iap.GetOwnedProducts());
  EXPECT_EQ(iap.GetOwnedProductsFormatString(), "");
  // The second half needs a manager that has not seen the first Init. The reference iap ends with
  // the instance, hence the new name below.
  IAPManager::DestroyInstance();

  ListProducts();
  // Arranged before Init, so that the first attempt is the one that fails.
  LocalPurchaseStore::Instance()->FailNextStart(CorvaneKit::Purchase::InitFailure::BillingUnavailable, "offline");
  IAPManager& again = IAPManager::Instance();
  again.Init(std::vector<std::string>{kSmall}, std::vector<std::string>{}, std::vector<std::string>{});
  Step(3);
  EXPECT_FALSE(again.IsInitialized());
  // After a failed start the manager is neither ready nor busy, which leaves the retry free to
  // begin another attempt.
  EXPECT_FALSE(again.IsInitializing());
  ASSERT_TRUE(StepUntil([&] { return again.IsInitialized(); })) << "the 5-second retry starts it";
  ASSERT_TRUE(again.GetAllProductInfo());
  // Only the product named in this Init is listed, not the whole catalogue.
  EXPECT_EQ(again.GetAllProductInfo()->size(), 1u);
}

TEST_F(IAPManagerTest, TheUnavailableProductAtConfirmationStillEndsThePurchase) {
  Boot();
  // The product leaves the platform's list between the payment and the confirmation.
  Platform().SetPaidHook([&](const LocalPurchaseStore::Transaction&) {
    // The hook runs after the payment is taken, so the product is already unavailable when the
    // manager comes to confirm it.
    Platform().SetListing(kSmall, {0.99, false, {}, {}});
  });
  Outcome out;
  IAPManager::Instance().PurchaseProduct(kSmall, Granting(out));
  ASSERT_TRUE(StepUntil([&] { return out.calls > 0; }));
  SettleNetwork();
  EXPECT_TRUE(out.success);
  // The flag has to clear even when the product can no longer be looked up; if it stayed set, each
  // later purchase would be refused as a duplicate.
  EXPECT_FALSE(IAPManager::Instance().IsPurchaseInProgress());
  EXPECT_EQ(Diamonds(), kSmallGems);
}

TEST_F(IAPManagerTest, PricesOfTheCatalogueAndTheDeviceCurrency) {
  ListProducts();
  // Set before the service starts, because the device currency is taken over from the platform's
  // product list.
  LocalPurchaseStore::Instance()->SetCurrency("EUR", "€", 0.749625187);
  BootClient();
  StartService();
  auto product = IAPManager::Instance().FindProduct(kSmall);
  ASSERT_TRUE(product);
  // 0.99 * 0.749625187 = 0.7421, shown with two decimals as €0.74.
  EXPECT_EQ(product->metadata.localizedPriceString, "€0.74");
  EXPECT_EQ(IAPUtils::DeviceCurrencyCode, "EUR");
  EXPECT_EQ(IAPUtils::DeviceCurrencySymbol, "€");
  // 1.99 * 0.749625187 = 1.4918 gives €1.49, and 2000 gives 1499.2504, which also shows the
  // thousands separator.
  EXPECT_EQ(IAPUtils::GetLocalizedPriceString(1.99), "€1.49");
  EXPECT_EQ(IAPUtils::GetLocalizedPriceString(2000), "€1,499.25");
  IAPUtils::DeviceCurrencyCode = "XXX";
  IAPUtils::DeviceCurrencySymbol = "X$";
  // A currency code without a rate leaves the amount unconverted; only the symbol changes.
  EXPECT_DOUBLE_EQ(IAPUtils::GetLocalizedPrice(1.99), 1.99);
  EXPECT_EQ(IAPUtils::GetLocalizedPriceString(1.99), "X$1.99");
  IAPUtils::DeviceCurrencyCode = "JPY";
  // With an amount of 1.0 the result is the rate itself. Changing the code alone is enough, as the
  // rate is looked up at each call.
  EXPECT_NEAR(IAPUtils::GetLocalizedPrice(1.0), 97.473763118, 1e-9);
  EXPECT_EQ(IAPUtils::ExchangeRateTable().size(), 69u);
}

}  // namespace
