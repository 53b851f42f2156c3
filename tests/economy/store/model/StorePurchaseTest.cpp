// The store model's purchase flow against the local platform store and a
// loopback game server: delivery, failures, callbacks, undelivered payments.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "economy/currency/CoinModel.h"
#include "economy/store/result/shopPurchaseController.h"
#include "StoreFixture.h"

namespace storetest {
namespace {

class StorePurchaseTest : public StoreFixture {};

TEST_F(StorePurchaseTest, ADiamondPackIsDeliveredOnceAsPaidDiamonds) {
  std::vector<std::string> calls;
  // The last argument selects the product type. Type 0 covers the diamond pack bought here, and
  // kEveryProductType covers it as well, so one purchase reaches both callbacks.
  Store().AddOnGetIPARewardCallback("gem", [&](const auto& row, auto&) { calls.push_back("gem " + row.Product_Id()); },
                                    0);
  Store().AddOnGetIPARewardCallback("all", [&](const auto&, auto& extra) { calls.push_back("all " + extra.productId); },
                                    StoreUIModel::kEveryProductType);
  Buy(1);
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Corvane::DiamondModel::Instance()->PaidDiamondNumber(), 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"gem " + kGems1, "all " + kGems1}));
  ASSERT_EQ(Cook().RechargedValues.Count(), 1);
  EXPECT_FLOAT_EQ(Cook().RechargedValues[0], 0.99f);
  EXPECT_TRUE(IsOpen(shopPurchaseController::kPath));
  EXPECT_EQ(TextAt(Window(shopPurchaseController::kPath), "Text"), "100");
  EXPECT_EQ(Platform().PaidCount(kGems1), 1);
  // One paid transaction and none open means the payment was finished after its delivery. An open
  // one would be offered for delivery again.
  EXPECT_EQ(Platform().OpenCount(kGems1), 0);

  // The click, then the diamonds' success, with the seller's placement.
  auto events = IapEvents();
  // Only the first and last events are fixed, so others may stand between them. The minimum of two
  // keeps the click and the success from being the same event.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.front().monetization_event_type(), P::BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_CLICK);
  EXPECT_EQ(events.front().placement(), P::BiEventRM9::PLACEMENT_LOBBY_SHOP);
  EXPECT_EQ(events.back().monetization_event_type(), P::BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS);
  EXPECT_EQ(events.back().reward_amount(), 100);
  EXPECT_EQ(events.back().data1(), "test");
  EXPECT_FALSE(events.back().transction_id().empty());

  // Nothing left to deliver: asking again grants nothing.
  Store().DeliverUnfulfilledPayments();
  // Time is given for a late second grant to show up before the balance is read again.
  Settle(10);
  EXPECT_EQ(Diamonds(), 100);
}

TEST_F(StorePurchaseTest, FailuresDeliverNothingAndTellTheReason) {
  struct Case {
    Answer answer;
    P::BiEventRM9::MonetizationIAPEventReason reason;
  };
  // Cancel and failure share one path and one event type; the reason in the event is what tells
  // them apart.
  for (const Case& c : {Case{Answer::Cancel, P::BiEventRM9::MONETIZATION_EVENT_REASON_IAP_CANCEL},
                        Case{Answer::Fail, P::BiEventRM9::MONETIZATION_EVENT_REASON_IAP_FAIL}}) {
    int failed = 0, refreshed = 0;
    Store().AddOnIPARewardFailedCallback("count", [&](const auto&, auto&) { ++failed; }, 0);
    auto token = EventDispatcher::Instance()->AddEventListener("REFRESH_PURCHASE_STORE",
                                                                       [&](BaseEvent&) { ++refreshed; });
    Buy(1, c.answer);
    Settle(2);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(failed, 1);
    // The store must be told to refresh after a failure, but how often is left open, unlike the
    // failure callback, which runs exactly once.
    EXPECT_GE(refreshed, 1);
    EXPECT_FALSE(IsOpen(shopPurchaseController::kPath));
    // The player sees neither a reward window nor a notice; the reason goes only into the event.
    EXPECT_EQ(NoticeText(), "");
    auto events = IapEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().monetization_event_type(), P::BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_NOT_SUCCESS);
    EXPECT_EQ(events.back().reason(), c.reason);
    // The listener refers to this pass's refreshed counter, so it has to be removed before the
    // counter goes out of scope.
    EventDispatcher::Instance()->RemoveEventListener("REFRESH_PURCHASE_STORE", token);
  }
}

TEST_F(StorePurchaseTest, AReportedTransactionIsGrantedOnceAndTheFreeClaimEachTime) {
  auto row = Row(1);
  Store().GetIPAReward(*row, "t-1");
  // The second report of the same transaction is dropped before both the diamonds and the recharge
  // record, so the balance stays at 100 and the record at one entry.
  Store().GetIPAReward(*row, "t-1");
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Cook().RechargedValues.Count(), 1);
  // The free claim carries no transaction: each claim is a delivery.
  Store().GetIPAReward(*row, "0");
  Store().GetIPAReward(*row, "0");
  // 100 from t-1 plus 100 for each of the two claims with id "0" makes 300. That id is exempt from
  // the duplicate check, so the recharge record grows to three as well.
  EXPECT_EQ(Diamonds(), 300);
  EXPECT_EQ(Cook().RechargedValues.Count(), 3);
}

TEST_F(StorePurchaseTest, ADeferredPaymentIsDeliveredOnceAtTheNextDeliveryEvenWhenTheServerListFails) {
  Buy(1, Answer::Defer);
  EXPECT_EQ(Diamonds(), 0);
  ASSERT_TRUE(Platform().CompleteDeferred(kGems1, Answer::Succeed));
  Settle(10);
  EXPECT_EQ(Diamonds(), 0) << "paid while nothing runs: it waits for the delivery";
  // With the server's list failing, delivery has to work from what the platform reports as paid
  // and open.
  book->failList = true;
  Store().DeliverUnfulfilledPayments();
  ASSERT_TRUE(StepUntil([] { return Diamonds() == 100; }));
  // StepUntil stops as soon as 100 is reached. Settling, delivering again and settling once more
  // gives a double grant the chance to show as 200.
  Settle(10);
  Store().DeliverUnfulfilledPayments();
  Settle(10);
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Platform().OpenCount(kGems1), 0);
}

TEST_F(StorePurchaseTest, BuyingAProductPaidButUndeliveredDeliversThatPaymentInstead) {
  Buy(1, Answer::Defer);
  ASSERT_TRUE(Platform().CompleteDeferred(kGems1, Answer::Succeed));
  Settle(10);
  // Precondition: the product must already count as owned, or the purchase below would take the
  // ordinary payment path.
  ASSERT_TRUE(IAPManager::Instance().IsProductAlreadyOwned(kGems1));
  Store().Purchase(1, nullptr);
  ASSERT_TRUE(StepUntil([] { return Diamonds() == 100; }));
  Settle(10);
  EXPECT_EQ(Platform().PaidCount(kGems1), 1) << "no second payment was taken";
}

TEST_F(StorePurchaseTest, APurchaseOfAProductTheTableNoLongerKnowsIsKeptAndDeliveredLater) {
  // The product id matches no shop row, so no reward can be worked out. The purchase goes into the
  // save, where a later delivery can find it.
  Store().OnPurchased(true, "com.corvane.cafe.retired", std::string("t-9"), 0);
  EXPECT_EQ(Cook().UndeliveredPurchases.Count(), 1);
  // The shop table learns the product again (a configuration update).
  Corvane::GameConfigManager::Instance()->ShopConfigsDic.at(1)->Product_Id.Set("com.corvane.cafe.retired");
  Store().DeliverUnfulfilledPayments();
  // Read without settling: a purchase kept in the save is delivered within the call itself. The
  // stored id now resolves to row 1, which is worth 100 diamonds, and the entry leaves the save.
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Cook().UndeliveredPurchases.Count(), 0);
}

// The starter pack's delivery belongs to its offer, which installs it.
class StarterDelivery {
 public:
  StarterDelivery() = default;
  // The installed callback captures this, so a copy would leave the store writing into the first
  // object's list. Copying is therefore ruled out.
  StarterDelivery(const StarterDelivery&) = delete;
  StarterDelivery& operator=(const StarterDelivery&) = delete;
  // The delivery is held statically by the store model and points at this object. Clearing it here
  // keeps later tests from calling into a destroyed one and gives them back the state without a
  // delivery.
  ~StarterDelivery() { StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::BeginnerBundle, nullptr); }
  // Separate from the constructor, so that a test can pay first and let the delivery appear later.
  void Install() {
    StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::BeginnerBundle,
                                     [this](const auto&, const std::string& tid, auto&) { granted.push_back(tid); });
  }
  // One entry for each delivery, in order; a double delivery would show as a second entry with the
  // same id.
  std::vector<std::string> granted;
};

// The shop row whose type has no built-in delivery: CanDeliver is false for it until
// StarterDelivery is installed.
constexpr int kStarterRow = 7;

TEST_F(StorePurchaseTest, APaidProductWithoutItsDeliveryStaysOpenUntilTheDeliveryIsInstalled) {
  StarterDelivery starter;
  const std::string product = Row(kStarterRow)->Product_Id();
  ASSERT_FALSE(StoreUIModel::CanDeliver(*Row(kStarterRow)));
  Buy(kStarterRow);
  EXPECT_EQ(Platform().PaidCount(product), 1);
  EXPECT_EQ(Platform().OpenCount(product), 1) << "not consumed";
  EXPECT_TRUE(IAPManager::Instance().IsProductAlreadyOwned(product));
  // Recording the transaction as delivered now would make the later, real delivery look like a
  // duplicate and cost the player the pack. For the same reason the server is not told that it was
  // fulfilled.
  EXPECT_EQ(Cook().DeliveredTransactionIds.Count(), 0);
  EXPECT_TRUE(book->fulfilled.empty());
  // Later chances deliver nothing while it is missing; buying again takes no second payment.
  Store().DeliverUnfulfilledPayments();
  Settle(10);
  // The product is paid and still owned, so buying it again leads back to the open payment;
  // PaidCount stays at 1.
  Store().Purchase(kStarterRow, nullptr);
  Settle(10);
  EXPECT_EQ(Platform().PaidCount(product), 1);
  EXPECT_TRUE(book->fulfilled.empty());

  starter.Install();
  Store().DeliverUnfulfilledPayments();
  // From here the same open payment goes through. The second delivery call further down checks
  // that it is granted only once.
  ASSERT_TRUE(StepUntil([&] { return !starter.granted.empty(); }));
  Settle(10);
  Store().DeliverUnfulfilledPayments();
  Settle(10);
  const auto transactions = Platform().Transactions();
  ASSERT_EQ(transactions.size(), 1u);
  EXPECT_EQ(starter.granted, std::vector<std::string>{transactions[0].id}) << "once, under its transaction";
  // Only after the grant is the transaction recorded, consumed on the platform and reported to the
  // server, which is the reverse of the state checked above.
  EXPECT_TRUE(Cook().DeliveredTransactionIds.Contains(transactions[0].id));
  EXPECT_EQ(Platform().OpenCount(product), 0);
  EXPECT_EQ(book->fulfilled.size(), 1u);
  EXPECT_FALSE(IAPManager::Instance().GetUnfulfilledPayment(product));
}

TEST_F(StorePurchaseTest, AReportedSuccessWithoutItsDeliveryIsKeptInTheSaveAndNotMarkedDelivered) {
  StarterDelivery starter;
  // The success is reported directly, without a platform transaction, so the entry in the save is
  // the only trace of this purchase.
  Store().OnPurchased(true, Row(kStarterRow)->Product_Id(), std::string("t-7"), 0);
  EXPECT_FALSE(Cook().DeliveredTransactionIds.Contains("t-7"));
  EXPECT_EQ(Cook().UndeliveredPurchases.Count(), 1);
  Store().DeliverUnfulfilledPayments();
  Settle(3);
  // A failed attempt must neither drop the entry nor add a second one.
  EXPECT_EQ(Cook().UndeliveredPurchases.Count(), 1) << "still missing";
  starter.Install();
  Store().DeliverUnfulfilledPayments();
  Settle(3);
  EXPECT_EQ(starter.granted, std::vector<std::string>{"t-7"});
  EXPECT_EQ(Cook().UndeliveredPurchases.Count(), 0);
  EXPECT_TRUE(Cook().DeliveredTransactionIds.Contains("t-7"));
}

TEST_F(StorePurchaseTest, CallbacksAreHeldOncePerIdAndOneThatThrowsStopsNothing) {
  std::vector<std::string> calls;
  Store().AddOnGetIPARewardCallback("a", [&](const auto&, auto&) { calls.push_back("a1"); }, 0);
  Store().AddOnGetIPARewardCallback("b", [&](const auto&, auto&) { throw std::runtime_error("broken"); }, 0);
  Store().AddOnGetIPARewardCallback("c", [&](const auto&, auto&) { calls.push_back("c"); }, 0);
  Store().AddOnGetIPARewardCallback("a", [&](const auto&, auto&) { calls.push_back("a2"); }, 0);
  // Calling an empty std::function throws, so an empty callback must do no more harm than the
  // throwing one above.
  Store().AddOnGetIPARewardCallback("null", nullptr, 0);
  Store().GetIPAReward(*Row(1), "t-2");
  // Registering "a" again replaces a1 and moves the id to the end, hence c before a2. The
  // exception from "b" is contained, so the callbacks after it still run.
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "a2"}));
  EXPECT_EQ(Diamonds(), 100) << "the routing still ran";
}

TEST_F(StorePurchaseTest, ABundleIsGrantedAtDeliveryAndItsPopUpOnlyShowsIt) {
  Buy(5);
  // Granted before any tap: a kill over the pop-up loses nothing.
  EXPECT_EQ(Diamonds(), 200);
  EXPECT_EQ(Corvane::DiamondModel::Instance()->PaidDiamondNumber(), 200);
  EXPECT_EQ(Corvane::CoinModel::Instance()->CoinNumber(), 1000);
  EXPECT_EQ(Store().BoostCount(6), 3) << "reward 16 is boost 6";
  EXPECT_EQ(Cook().RechargedValues.Count(), 1);
  auto* popup = Window(shopPurchase2Controller::kPath);
  ASSERT_TRUE(IsOpen(shopPurchase2Controller::kPath));
  EXPECT_EQ(TextAt(popup, "Text"), "200");
  // Two lines, for the coins and the boost. The diamonds have their own text above and get no
  // line.
  EXPECT_EQ(popup->gameObject()->Find("Content")->transform()->ChildCount(), 2);

  // Emptied so that the check below sees only what closing the pop-up adds.
  queue.clear();
  Tap(popup, "Button");
  Settle(5);
  EXPECT_FALSE(IsOpen(shopPurchase2Controller::kPath));
  EXPECT_EQ(queue, (std::vector<std::string>{"break"}));
  // Balances are the same as before the tap, so closing does not grant the bundle a second time.
  EXPECT_EQ(Diamonds(), 200);
  EXPECT_EQ(Corvane::CoinModel::Instance()->CoinNumber(), 1000);
}

TEST_F(StorePurchaseTest, BundlesWithOnlyDiamondsOrWithoutATableEntry) {
  Store().GetIPAReward(*Row(90), "t-3");
  EXPECT_EQ(Diamonds(), 300);
  auto* popup = Window(shopPurchase2Controller::kPath);
  ASSERT_NE(popup, nullptr);
  // A bundle with nothing but diamonds fills only the text and leaves the list empty.
  EXPECT_EQ(popup->gameObject()->Find("Content")->transform()->ChildCount(), 0);
  Tap(popup, "Button");
  Settle(2);

  Store().GetIPAReward(*Row(91), "t-4");
  // The balance stays at the 300 from row 90. Row 91 has no bundle entry, so its contents are
  // unknown and the delivery passes without a grant.
  EXPECT_EQ(Diamonds(), 300) << "no bundle entry: nothing granted";
}

}  // namespace
}  // namespace storetest
