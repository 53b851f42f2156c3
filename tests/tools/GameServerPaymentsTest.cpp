// The loopback server's purchase orders: prepared for the player logged in,
// fulfilled once, listed while open, never another player's to close.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game_server/Handlers.h"
#include "game_server/Settings.h"
#include "game_server/Store.h"
#include "protocol/Protocol.h"

namespace game_server_payments_test {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Loopback::Handlers;
using Loopback::Store;

// Takes purchase orders from prepared to fulfilled and checks who may do so and what stays listed.
// Prepare makes an order and returns its id, Fulfil closes it, and Open lists the ids still
// unfulfilled; each acts as the player it is given. SetUp builds a store in a fresh directory for
// every test and TearDown removes it. The fixed times 10, 20 and 30 follow the order of these
// steps.
class GameServerPaymentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place with the name it has made, so the pattern has to be an
    // array that can be written.
    char pattern[] = "/tmp/game_server_payments.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    std::string error;
    store = Store::Open((dir / "server.sqlite").string(), error);
    ASSERT_NE(store, nullptr) << error;
    // The handlers work on the store they are given, so it must be open first; TearDown lets them
    // go in the opposite order.
    handlers = std::make_unique<Handlers>(*store, settings);
    alice = store->AccountForDevice("alice", 1);
    bob = store->AccountForDevice("bob", 1);
  }
  void TearDown() override {
    handlers.reset();
    store.reset();
    // Comes last, when the store has been closed and its database file is no longer in use.
    std::filesystem::remove_all(dir);
  }

  std::string Prepare(std::uint64_t player, const std::string& productId) {
    P::CPreparePayment request;
    request.set_product_id(productId);
    auto outcome = handlers->Handle("CPreparePayment", request, player, 10);
    EXPECT_EQ(outcome.code, P::SUCCESS) << outcome.message;
    auto* reply = dynamic_cast<P::SPreparePayment*>(outcome.reply.get());
    // An ASSERT cannot be used in a function that returns a value, so a wrong reply is handled by
    // returning an empty id, which the first test checks for.
    if (!reply) return {};
    EXPECT_EQ(reply->payment().product_id(), productId);
    EXPECT_EQ(reply->payment().status(), P::Payment::PREPARED);
    return reply->payment().payment_id();
  }
  // The time of 20 is what the test later expects to find as the order's fulfilment time.
  int Fulfil(std::uint64_t player, const std::string& paymentId) {
    P::CFulfillPayment request;
    request.set_payment_id(paymentId);
    return handlers->Handle("CFulfillPayment", request, player, 20).code;
  }
  // Lists the orders still open for a player; it does not reopen the store.
  std::vector<std::string> Open(std::uint64_t player) {
    auto outcome = handlers->Handle("CListUnfulfilledPayments", P::CListUnfulfilledPayments{}, player, 30);
    EXPECT_EQ(outcome.code, P::SUCCESS);
    std::vector<std::string> ids;
    if (auto* reply = dynamic_cast<P::SListUnfulfilledPayments*>(outcome.reply.get()))
      for (const auto& p : reply->payments()) ids.push_back(p.payment_id());
    return ids;
  }

  std::filesystem::path dir;
  Loopback::Settings settings;
  // Declared before the handlers so that it is destroyed after them, even without TearDown.
  std::unique_ptr<Store> store;
  std::unique_ptr<Handlers> handlers;
  // Until SetUp has run both are 0, the id that stands for no login.
  std::uint64_t alice = 0, bob = 0;
};

TEST_F(GameServerPaymentsTest, AnOrderIsFulfilledOnceAndOnlyByItsPlayer) {
  // The same product is ordered twice, so the two orders can be told apart by their ids alone.
  const std::string first = Prepare(alice, "gems");
  const std::string second = Prepare(alice, "gems");
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second) << "every prepare is a new order";
  EXPECT_EQ(Open(alice), (std::vector<std::string>{first, second}));
  EXPECT_TRUE(Open(bob).empty());

  // Another player's order gets the same code as one that does not exist, so the answer does not
  // reveal that the order is there.
  EXPECT_EQ(Fulfil(bob, first), P::PAYMENT_NOT_EXISTS_ERROR) << "another player's order";
  EXPECT_EQ(Fulfil(alice, "no-such-order"), P::PAYMENT_NOT_EXISTS_ERROR);
  EXPECT_EQ(Fulfil(alice, first), P::SUCCESS);
  // Its owner, by contrast, learns that the order was fulfilled before.
  EXPECT_EQ(Fulfil(alice, first), P::PAYMENT_ALREADY_FULFILLED_ERROR);
  EXPECT_EQ(Open(alice), std::vector<std::string>{second});

  // Looks past the replies into the store: after four attempts exactly one order may be fulfilled,
  // with the time of the attempt that succeeded.
  int fulfilled = 0;
  for (const auto& p : store->AllPayments())
    if (p.status == Store::PaymentStatus::Fulfilled) {
      ++fulfilled;
      EXPECT_EQ(p.paymentId, first);
      EXPECT_EQ(p.fulfilledAt, 20);
    }
  EXPECT_EQ(fulfilled, 1);
}

TEST_F(GameServerPaymentsTest, RequestsWithoutLoginOrProductAreRefused) {
  // The product id is left unset, which is refused even for a player who is logged in.
  P::CPreparePayment noProduct;
  EXPECT_EQ(handlers->Handle("CPreparePayment", noProduct, alice, 1).code, P::PARAMETER_ERROR);
  P::CPreparePayment request;
  request.set_product_id("gems");
  EXPECT_EQ(handlers->Handle("CPreparePayment", request, 0, 1).code, P::PARAMETER_ERROR);
  EXPECT_EQ(handlers->Handle("CListUnfulfilledPayments", P::CListUnfulfilledPayments{}, 0, 1).code,
            P::PARAMETER_ERROR);
  // The refused requests must not have left a half-made order behind.
  EXPECT_TRUE(store->AllPayments().empty());
}

}  // namespace

}  // namespace game_server_payments_test
