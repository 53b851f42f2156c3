// Coins, diamonds, fragments and keys: spends and grants with their analytics
// events and bus events, the free-then-paid order of diamonds, the older
// diamond field, clamping at the top, refusals that change nothing, and the
// save being marked (and asked to save at once).
#include <gtest/gtest.h>

#include <climits>

#include "EconomyTest.h"
#include "economy/currency/AnalyticsBalances.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DebrisModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EconomyClock.h"
#include "economy/currency/KeyModel.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/World.h"
#include "ui/CurrencyBalances.h"

namespace economytest {
namespace {

using Corvane::CoinModel;
using Corvane::DebrisModel;
using Corvane::DiamondModel;
using Corvane::GetWay;
using Corvane::KeyModel;
using Type = Corvane::Config::Gallery::GalleryDebrisType;

constexpr int D = BiEventRM9::ITEM_DIAMOND;

class CurrencyModelsTest : public EconomyTest {
 protected:
  // The total includes the paid part. Marking the save as merged keeps the first read from folding
  // in the older field and overwriting these values. Nothing here holds paid to the total, and one
  // test below relies on that.
  static void SetDiamonds(int total, int paid) {
    Cook().MergedDiamond = true;
    Cook().CookingDiamond->SetValue(total);
    Cook().CookingDiamondPaid->SetValue(paid);
  }
};

TEST_F(CurrencyModelsTest, DiamondSpendsTakeTheFreePartFirstThenThePaidPart) {
  struct Case {
    int total, paid, cost;
    bool ok;
    std::vector<Change> events;
    int totalAfter, paidAfter;
  };
  // With 100 of which 30 are paid, 70 are free. A cost of 80 takes those 70 (30 left) and then 10
  // paid ones (20 left), with one event per part carrying the total after it. With 30/30 there is
  // no free part, so just the paid event is sent. Costs above the total, zero and negative costs
  // are refused without touching either number.
  const std::vector<Case> cases = {
      {100, 30, 80, true, {{D, -70, 30, "free"}, {D, -10, 20, "paid"}}, 20, 20},
      {100, 30, 50, true, {{D, -50, 50, "free"}}, 50, 30},
      {100, 30, 100, true, {{D, -70, 30, "free"}, {D, -30, 0, "paid"}}, 0, 0},
      {30, 30, 10, true, {{D, -10, 20, "paid"}}, 20, 20},
      {100, 30, 101, false, {}, 100, 30},
      {100, 30, 0, false, {}, 100, 30},
      {100, 30, -5, false, {}, 100, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << "/" << c.paid << " cost " << c.cost);
    SetDiamonds(c.total, c.paid);
    // Empties both recorders, so that events from the setup or the previous case are not counted
    // for this spend.
    TakeChanges();
    TakeBus();
    EXPECT_EQ(DiamondModel::Instance()->CostDiamond(c.cost, Reason(), true), c.ok);
    EXPECT_EQ(TakeChanges(), c.events);
    EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), c.totalAfter);
    EXPECT_EQ(DiamondModel::Instance()->PaidDiamondNumber(), c.paidAfter);
    // A spend split into a free and a paid part sends two analytics events but raises the bus
    // event once.
    EXPECT_EQ(TakeBus(), c.ok ? std::vector<std::string>{"DIAMOND_CHANGED"} : std::vector<std::string>{});
  }
}

TEST_F(CurrencyModelsTest, DiamondGainsCountThePaidPartOnlyWhenBoughtWithMoneyAndClampAtTheTop) {
  struct Case {
    int total, paid, add;
    GetWay way;
    bool ok;
    std::vector<Change> events;
    int totalAfter, paidAfter;
  };
  // Only Paid raises the paid part; Exchanged diamonds are reported as "free". In the last case 4
  // is all that fits below INT_MAX. The add still succeeds, and the event and the paid part both
  // use the applied 4, not the requested 10, so paid cannot grow past what was added.
  const std::vector<Case> cases = {
      {50, 5, 10, GetWay::Paid, true, {{D, 10, 60, "paid"}}, 60, 15},
      {50, 5, 10, GetWay::Exchanged, true, {{D, 10, 60, "free"}}, 60, 5},
      {50, 5, 10, GetWay::Free, true, {{D, 10, 60, "free"}}, 60, 5},
      {50, 5, 0, GetWay::Free, false, {}, 50, 5},
      {INT_MAX - 4, 0, 10, GetWay::Paid, true, {{D, 4, uint64_t(INT_MAX), "paid"}}, INT_MAX, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " + " << c.add);
    SetDiamonds(c.total, c.paid);
    TakeChanges();
    EXPECT_EQ(DiamondModel::Instance()->AddDiamond(c.add, Reason(), c.way, false), c.ok);
    EXPECT_EQ(TakeChanges(), c.events);
    EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), c.totalAfter);
    EXPECT_EQ(DiamondModel::Instance()->PaidDiamondNumber(), c.paidAfter);
  }
}

TEST_F(CurrencyModelsTest, TheReasonRecordOfTheCallerIsCopiedAndCarriedWithItsTexts) {
  SetDiamonds(10, 0);
  TakeChanges();
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_UPGRADE);
  args.data1 = "cooker-3";
  // The model fills in the origin on its own copy of the record. This lets a caller reuse one
  // record for several changes without an origin left over from an earlier one.
  DiamondModel::Instance()->CostDiamond(4, args, false);
  EXPECT_EQ(args.source, "");  // the caller's record is untouched
  auto changes = TakeChanges();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].reason, BiEventRM9::ITEM_CHANGE_REASON_UPGRADE);
  EXPECT_EQ(changes[0].data1, "cooker-3");
  EXPECT_EQ(changes[0].source, "free");
  EXPECT_TRUE(TakeBus().empty());  // no display event asked
}

TEST_F(CurrencyModelsTest, AnOlderSaveIsFoldedIntoTheTotalOnceWithNothingPaid) {
  // MergedDiamond is left unset here, unlike in the tests that call SetDiamonds, so the first read
  // below does the folding and sets the flag.
  Cook().Diamond = 77;
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 77);
  EXPECT_TRUE(Cook().MergedDiamond());
  // The older field says nothing about origin, so all 77 count as free.
  EXPECT_EQ(DiamondModel::Instance()->PaidDiamondNumber(), 0);
  Cook().Diamond = 5;  // never read again
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 77);
}

TEST_F(CurrencyModelsTest, APaidPartAboveTheTotalIsMendedBeforeASpend) {
  // Free diamonds are the total minus the paid part, which would be -20 here. Paid is first cut to
  // 30, leaving no free part, so the 10 come from the paid diamonds and both numbers end at 20.
  SetDiamonds(30, 50);
  EXPECT_TRUE(DiamondModel::Instance()->CostDiamond(10, Reason(), false));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 20);
  EXPECT_EQ(DiamondModel::Instance()->PaidDiamondNumber(), 20);
}

TEST_F(CurrencyModelsTest, APurchaseDeliveryAlsoSendsThePurchaseSuccessEvent) {
  Corvane::BIIAPExtra extra;
  extra.placement = BiEventRM9::PLACEMENT_LOBBY_SHOP;
  extra.productId = "gems_100";
  extra.transactionId = "t-1";
  extra.data1 = "lvl";
  extra.data3 = "dropped";
  // The last argument is optional. Its placement, product, transaction and data1 are carried into
  // the purchase event, next to the diamonds' own item and amount.
  DiamondModel::Instance()->AddDiamond(100, Reason(BiEventRM9::ITEM_CHANGE_REASON_IAP), GetWay::Paid, true, &extra);
  auto purchases = PurchaseEvents();
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_EQ(purchases[0].monetization_event_type(), BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS);
  EXPECT_EQ(purchases[0].placement(), BiEventRM9::PLACEMENT_LOBBY_SHOP);
  EXPECT_EQ(purchases[0].reward_item_type(), BiEventRM9::ITEM_DIAMOND);
  EXPECT_EQ(purchases[0].reward_amount(), 100);
  EXPECT_EQ(purchases[0].product_id(), "gems_100");
  EXPECT_EQ(purchases[0].transction_id(), "t-1");
  EXPECT_EQ(purchases[0].data1(), "lvl");
  // The "dropped" text set above must not appear, since a diamond reward has no detail to report.
  EXPECT_EQ(purchases[0].data3(), "");
  EXPECT_EQ(DiamondModel::Instance()->PaidDiamondNumber(), 100);
}

TEST_F(CurrencyModelsTest, TheDebugChangeSpendsAddsOrRefuses) {
  SetDiamonds(10, 0);
  // The sign picks the path: 10 - 4 = 6, then 6 + 6 = 12. Zero is refused, and so is -13, because
  // only 12 are held.
  EXPECT_TRUE(DiamondModel::Instance()->ChanageDiamond(-4));
  EXPECT_TRUE(DiamondModel::Instance()->ChanageDiamond(6));
  EXPECT_FALSE(DiamondModel::Instance()->ChanageDiamond(0));
  EXPECT_FALSE(DiamondModel::Instance()->ChanageDiamond(-13));
  // INT_MIN has no positive counterpart in int, so it must be refused before it is negated into a
  // cost.
  EXPECT_FALSE(DiamondModel::Instance()->ChanageDiamond(INT_MIN));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 12);
}

TEST_F(CurrencyModelsTest, CoinSpendsAndGrantsCarryTheAppliedChange) {
  constexpr int C = BiEventRM9::ITEM_COIN;
  auto* coins = CoinModel::Instance();
  // Reading a balance that was never stored gives 0 and does not create the entry; the first grant
  // does.
  EXPECT_EQ(coins->CoinNumber(), 0);
  EXPECT_FALSE(Cook().Coin.ContainsKey("islandId_1"));
  EXPECT_TRUE(coins->AddCoin(20, Reason(), true));
  EXPECT_TRUE(Cook().Coin.ContainsKey("islandId_1"));
  // Spending the whole balance is allowed; one coin more is not, nor is a cost of zero.
  EXPECT_TRUE(coins->CostCoin(20, Reason()));
  EXPECT_FALSE(coins->CostCoin(1, Reason()));
  EXPECT_FALSE(coins->CostCoin(0, Reason()));
  coins->AddCoin(20, Reason(), true);
  // A negative grant stops at 0 and reports what was taken.
  EXPECT_TRUE(coins->AddCoin(-50, Reason(), true));
  EXPECT_EQ(coins->CoinNumber(), 0);
  // SetCoin sends no analytics event, so this jump is missing from the list below. Of the next
  // grant of 5 only 1 fits, and 1 is what gets reported.
  coins->SetCoin(INT_MAX - 1, false);
  coins->AddCoin(5, Reason(), false);
  EXPECT_EQ(coins->CoinNumber(), INT_MAX);
  // The negative grant of 50 appears as -20, the amount really taken. The two refused spends left
  // no entry.
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{C, 20, 20, ""},
                                                {C, -20, 0, ""},
                                                {C, 20, 20, ""},
                                                {C, -20, 0, ""},
                                                {C, 1, uint64_t(INT_MAX), ""}}));
}

TEST_F(CurrencyModelsTest, SetCoinAlwaysRaisesTheCoinEventAndTheFlagOnlyTravels) {
  std::vector<CoinChangedEvent> events;
  // The listener is handed the base type; the cast is valid because COIN_CHANGED carries a
  // CoinChangedEvent. Copies are stored so that they can be checked after the call.
  EventDispatcher::Instance()->AddEventListener("COIN_CHANGED", [&](BaseEvent& e) {
    events.push_back(static_cast<CoinChangedEvent&>(e));
  });
  CoinModel::Instance()->SetCoin(30, false);
  // A negative value is stored as 0, so the reported change is -30 and not -34. Setting 0 again
  // still raises an event, with a change of 0.
  CoinModel::Instance()->SetCoin(-4, true);
  CoinModel::Instance()->SetCoin(0, false);
  Step();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].CurrentNumber, 30);
  EXPECT_EQ(events[0].ChangedNumber, 30);
  EXPECT_FALSE(events[0].DisEvent);
  EXPECT_EQ(events[1].CurrentNumber, 0);
  EXPECT_EQ(events[1].ChangedNumber, -30);
  EXPECT_TRUE(events[1].DisEvent);
  EXPECT_EQ(events[2].ChangedNumber, 0);
  // Setting the balance is not a spend or a grant, so nothing goes to analytics.
  EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(CurrencyModelsTest, FragmentsOfBlueAndRedHaveBalancesOtherColoursNone) {
  constexpr int F = BiEventRM9::ITEM_FRAGMENT;
  auto* debris = DebrisModel::Instance();
  std::vector<DebrisChangeEvent> events;
  EventDispatcher::Instance()->AddEventListener("DEBRIS_CHANGED", [&](BaseEvent& e) {
    events.push_back(static_cast<DebrisChangeEvent&>(e));
  });
  EXPECT_TRUE(debris->Add(Type::Blue, 8, Reason(), true));
  EXPECT_TRUE(debris->Add(Type::Red, 3, Reason(), false));
  // Yellow has no stored balance: the add succeeds and is reported as 5 with a balance of 0, but
  // nothing is kept. That is why the later cost of a single yellow fragment is refused.
  EXPECT_TRUE(debris->Add(Type::Yellow, 5, Reason(), false));
  EXPECT_FALSE(debris->Add(Type::Blue, 0, Reason(), true));
  EXPECT_TRUE(debris->Cost(Type::Blue, 8, Reason(), true));
  EXPECT_FALSE(debris->Cost(Type::Red, 4, Reason(), true));
  EXPECT_FALSE(debris->Cost(Type::Yellow, 1, Reason(), true));
  EXPECT_EQ(debris->GetValue(Type::Blue), 0);
  EXPECT_EQ(debris->GetValue(Type::Red), 3);
  EXPECT_EQ(debris->GetValue(Type::Yellow), 0);
  // The red balance lives in its own save field; the model reads and writes it there.
  EXPECT_EQ(Cook().DebrisRed->GetValue(), 3);
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{F, 8, 8, ""}, {F, 3, 3, ""}, {F, 5, 0, ""}, {F, -8, 0, ""}}));
  Step();
  // Only the blue add of 8 and the blue cost of 8 both succeeded and asked for the event. The
  // refused calls raise none, even with the flag true.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].GalleryDebrisType, Type::Blue);
  EXPECT_EQ(events[1].ChangedNumber, -8);
}

TEST_F(CurrencyModelsTest, KeysSpentLowerOnlyTheHeldCount) {
  constexpr int K = BiEventRM9::ITEM_KEY;
  auto* keys = KeyModel::Instance();
  EXPECT_TRUE(keys->AddKey(3, Reason()));
  EXPECT_FALSE(keys->AddKey(0, Reason()));
  EXPECT_TRUE(keys->CostKey(2, Reason()));
  EXPECT_FALSE(keys->CostKey(2, Reason()));
  EXPECT_EQ(KeyModel::PlayerKeys(), 1);
  // The record adds up every key gained and is not lowered by spending: 3 gained, 2 spent, 1 held.
  EXPECT_EQ(KeyModel::PlayerKeysRecord(), 3);
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{K, 3, 3, ""}, {K, -2, 1, ""}}));
  // Raised by the successful add; neither the spend nor the refused calls raise a bus event.
  EXPECT_EQ(TakeBus(), std::vector<std::string>{"ADD_KEY"});
}

TEST_F(CurrencyModelsTest, EveryChangeMarksTheSaveAndAsksForAnImmediateLocalSave) {
  auto* manager = StorageManager::Instance();
  using Fn = std::function<void()>;
  // One grant per currency, held as functions so that the loop can read the save's state just
  // before and after each one.
  const std::vector<std::pair<const char*, Fn>> changes = {
      {"coins", [] { CoinModel::Instance()->AddCoin(5, Reason(), false); }},
      {"diamonds", [] { DiamondModel::Instance()->AddDiamond(5, Reason(), GetWay::Paid, false); }},
      {"fragments", [] { DebrisModel::Instance()->Add(Type::Red, 5, Reason(), false); }},
      {"keys", [] { KeyModel::Instance()->AddKey(1, Reason()); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    // Has to be cleared on every pass: the previous change leaves it true, and the check below
    // would then pass without the current one asking for a save.
    manager->SetSyncForce(false);
    const uint64_t before = manager->LocalVersion();
    change();
    // Checked as greater, not as one more, because a change may write several fields.
    EXPECT_GT(manager->LocalVersion(), before);
    EXPECT_TRUE(manager->SyncForce());
  }
}

TEST_F(CurrencyModelsTest, TheAnalyticsSnapshotReadsTheBalances) {
  SetDiamonds(40, 0);
  CoinModel::Instance()->SetCoin(70, false);
  DebrisModel::Instance()->SetValue(Type::Blue, 9);
  // Collects the balances of three separate models into one record for analytics.
  const RMBI::Balances balances = Corvane::Economy::CurrencyBalances();
  EXPECT_EQ(balances.diamond, 40u);
  EXPECT_EQ(balances.coin, 70u);
  EXPECT_EQ(balances.blueDebris, 9u);
}

TEST_F(CurrencyModelsTest, TheRewardFlightsAnnounceTheModelsBalancesOnceTheModelsLive) {
  // No model has come alive in this world yet: the sources are those of an
  // earlier world (they reach the models through Instance()) or none.
  ui::CurrencyBalances::SetCoinSource(nullptr);
  ui::CurrencyBalances::SetDiamondSource(nullptr);
  // Writes to the save without calling DiamondModel::Instance(), which would bring the model alive
  // and install its source too early for the next check.
  SetDiamonds(40, 0);
  EXPECT_EQ(ui::CurrencyBalances::Diamonds(), 0) << "without the model the balance reads 0";
  // The first use of each model installs its balance source: this line does it for coins, the next
  // one for diamonds.
  CoinModel::Instance()->SetCoin(70, false);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 40);
  EXPECT_EQ(ui::CurrencyBalances::Coins(), 70);
  EXPECT_EQ(ui::CurrencyBalances::Diamonds(), 40);
  DiamondModel::Instance()->AddDiamond(5, Reason(), GetWay::Free, false);
  // The source reads the current balance on each call, so a later grant shows up without
  // installing it again.
  EXPECT_EQ(ui::CurrencyBalances::Diamonds(), 45);
}

// A clock set by one world (a test's fixture) is gone after every reset, not
// only the first: a later world must not call into a freed fixture.
TEST(EconomyClockTest, EveryWorldResetDropsTheSetClock) {
  // A reset action that is registered once and used up by the first reset would pass round one and
  // fail in round two.
  for (int round = 0; round < 3; ++round) {
    Corvane::Economy::SetClock([] { return int64_t{42}; });
    EXPECT_EQ(Corvane::Economy::NowMs(), 42);
    engine::World::Reset();
    // The fixed clock returns 42 without fail, so any other value proves it is no longer being
    // called.
    EXPECT_NE(Corvane::Economy::NowMs(), 42) << "after reset " << round + 1;
  }
}

}  // namespace
}  // namespace economytest
