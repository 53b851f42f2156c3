// The boost inventory: counts by origin and the order spends take them,
// purchases with diamonds (granted only with the diamonds taken; short of
// diamonds the store's purchase tab is asked for), purchase-origin counts and
// unlocking, and timed unlimited boosts with their expiry.
#include <gtest/gtest.h>

#include "EconomyTest.h"
#include "config/ConfigSources.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"

namespace economytest {
namespace {

using Corvane::BoostTypeEnum;
using Corvane::DiamondModel;
using Corvane::GetWay;
using Corvane::StoreUIModel;

// Item type expected for counted boosts; timed ones are reported as ITEM_BOOST_INFINITE instead.
constexpr int B = BiEventRM9::ITEM_BOOST;

class BoostInventoryTest : public EconomyTest {
 protected:
  static StoreUIModel* Store() { return StoreUIModel::Instance(); }
  // Writes the three save fields directly. The total already includes the exchanged and paid
  // parts, so the free part is what remains: 5/2/1 means 2 free. The total is keyed by text, the
  // other two by number.
  static void Hold(int id, int total, int exchanged, int paid) {
    Cook().BoostsData.Set(std::to_string(id), total);
    Cook().BoostsDataExchanged.Set(id, exchanged);
    Cook().BoostsDataPaid.Set(id, paid);
  }
  // Setting MergedDiamond first keeps the older Diamond field from being folded into the total on
  // the first read, which would replace the value set here.
  static void SetDiamonds(int total) {
    Cook().MergedDiamond = true;
    Cook().CookingDiamond->SetValue(total);
  }
};

TEST_F(BoostInventoryTest, UsesTakeFreeThenExchangedThenPaidBoosts) {
  // The events hold item type, signed change, total left after that step, and origin.
  struct Case {
    int total, exchanged, paid, use;
    bool ok;
    std::vector<Change> events;
    int totalAfter, exchangedAfter, paidAfter;
  };
  // Using 4 of 5/2/1 takes the 2 free ones (3 left), then the 2 exchanged ones (1 left), and
  // leaves the paid one. Each origin touched gets its own event, and exchanged boosts are reported
  // as "diamond". Asking for 6 of 5, or for 0, is refused as a whole, with no partial use.
  const std::vector<Case> cases = {
      {5, 2, 1, 4, true, {{B, -2, 3, "free"}, {B, -2, 1, "diamond"}}, 1, 0, 1},
      {5, 2, 1, 5, true, {{B, -2, 3, "free"}, {B, -2, 1, "diamond"}, {B, -1, 0, "paid"}}, 0, 0, 0},
      {5, 2, 1, 1, true, {{B, -1, 4, "free"}}, 4, 2, 1},
      {5, 2, 1, 6, false, {}, 5, 2, 1},
      {5, 2, 1, 0, false, {}, 5, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << "/" << c.exchanged << "/" << c.paid << " use " << c.use);
    Hold(2, c.total, c.exchanged, c.paid);
    // Drops whatever the setup and the previous case left behind, so the checks below see this one
    // use alone.
    TakeChanges();
    TakeBus();
    EXPECT_EQ(Store()->UseBoost(2, c.use, Reason(), true), c.ok);
    const auto changes = TakeChanges();
    EXPECT_EQ(changes, c.events);
    // The expected entries name no boost id, so it is checked separately here.
    for (const Change& change : changes) EXPECT_EQ(change.boostId, 2u);
    EXPECT_EQ(Store()->BoostCount(2), c.totalAfter);
    EXPECT_EQ(Cook().BoostsDataExchanged[2], c.exchangedAfter);
    EXPECT_EQ(Cook().BoostsDataPaid[2], c.paidAfter);
    // A use split over several origins still raises this pair of bus events once; a refused use
    // raises neither, although the display flag is true.
    EXPECT_EQ(TakeBus(), c.ok ? (std::vector<std::string>{"REFRESH_BOOST_STORE", "USE_ITEM"})
                              : std::vector<std::string>{});
  }
}

TEST_F(BoostInventoryTest, ABoostMissingFromTheTableIsNeitherUsedNorAdded) {
  // Four are held in the save, so the refusal below cannot come from an empty stock.
  Cook().BoostsData.Set("7", 4);
  EXPECT_FALSE(Store()->UseBoost(7, 1, Reason(), false));
  Store()->AddBoost(7, 1, GetWay::Free, Reason(), false);
  Store()->AddBoost(0, 1, GetWay::Free, Reason(), false);
  // Boost 1 has a row; here it is the zero amount that makes the add do nothing. The buy count
  // below follows the same two rules.
  Store()->AddBoost(1, 0, GetWay::Free, Reason(), false);
  EXPECT_EQ(Store()->BoostCount(7), 4);
  EXPECT_EQ(Store()->BoostCount(1), 0);
  EXPECT_TRUE(TakeChanges().empty());
  EXPECT_FALSE(Store()->AddBoostBuyCount(7, 1));
  EXPECT_FALSE(Store()->AddBoostBuyCount(1, 0));
}

TEST_F(BoostInventoryTest, AddsCountTheirOriginAndPurchasesUnlockTheBoost) {
  EXPECT_FALSE(Store()->IsBoostUnlocked(2));  // level 1021 not reached
  Store()->AddBoost(2, 2, GetWay::Paid, Reason(BiEventRM9::ITEM_CHANGE_REASON_IAP), true);
  Store()->AddBoost(2, 3, GetWay::Exchanged, Reason(), false);
  Store()->AddBoost(2, 1, GetWay::Free, Reason(), false);
  // 2 paid + 3 exchanged + 1 free. The free one has no counter of its own and shows only as the
  // difference between the total and the other two.
  EXPECT_EQ(Store()->BoostCount(2), 6);
  EXPECT_EQ(Cook().BoostsDataPaid[2], 2);
  EXPECT_EQ(Cook().BoostsDataExchanged[2], 3);
  // Counts the 2 paid boosts but not the exchanged or free ones, and is keyed by text.
  EXPECT_EQ(Cook().BoostsFromIAPData["2"], 2);
  // No level was passed since the first check, so the unlock comes from the adds themselves.
  EXPECT_TRUE(Store()->IsBoostUnlocked(2));
  EXPECT_FALSE(Store()->IsBoostUnlocked(0));
  EXPECT_FALSE(Store()->IsBoostUnlocked(4));
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{B, 2, 2, "paid"}, {B, 3, 5, "diamond"}, {B, 1, 6, "free"}}));
  // Three adds, one event: only the first add passed true for the display flag.
  EXPECT_EQ(TakeBus(), std::vector<std::string>{"REFRESH_BOOST_STORE"});
}

TEST_F(BoostInventoryTest, BuyingTakesTheDiamondsThenGrantsOnePurchaseAsExchanged) {
  Corvane::Config::SetLevelUnlockedCheck([](int level) { return level <= 1013; });
  // Exactly the price of one purchase, so the spend has to accept a balance that ends at 0.
  SetDiamonds(30);
  // This state does not waive the price: the purchase below still takes all 30 diamonds. It ends
  // with the first purchase.
  EXPECT_TRUE(Store()->IsBoostFreeBuy(1));
  TakeChanges();
  EXPECT_TRUE(Store()->BuyBoost(1, true, nullptr));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 0);
  // One purchase grants 3 boosts, while the buy count rises by 1: it counts purchases, not boosts.
  EXPECT_EQ(Store()->BoostCount(1), 3);
  EXPECT_EQ(Cook().BoostsDataExchanged[1], 3);
  EXPECT_EQ(Store()->BoostBuyCount(1), 1);
  EXPECT_FALSE(Store()->IsBoostFreeBuy(1));
  const auto changes = TakeChanges();
  ASSERT_EQ(changes.size(), 2u);
  // The spend is reported before the grant. Its origin "free" describes the diamonds taken, and
  // data1 carries the id of the boost bought.
  EXPECT_EQ(changes[0], Change(BiEventRM9::ITEM_DIAMOND, -30, 0, "free"));
  EXPECT_EQ(changes[0].reason, BiEventRM9::ITEM_CHANGE_REASON_BUY_BOOST);
  EXPECT_EQ(changes[0].data1, "1");
  EXPECT_EQ(changes[1], Change(B, 3, 3, "diamond"));
  EXPECT_EQ(changes[1].boostId, 1u);
  EXPECT_FALSE(Store()->BuyBoost(9, true, nullptr));
}

TEST_F(BoostInventoryTest, AShortPurchaseOpensTheStorePurchaseTabAndChangesNothing) {
  // One diamond short of the price of 30.
  SetDiamonds(29);
  EXPECT_FALSE(Store()->BuyBoost(1, true, nullptr));  // no store window yet: logged, refused
  std::vector<const Corvane::BIIAPExtra*> opened;
  StoreUIModel::SetOpenPurchaseStoreHook([&](const Corvane::BIIAPExtra* extra) { opened.push_back(extra); });
  Corvane::BIIAPExtra extra;
  EXPECT_FALSE(Store()->BuyBoost(1, true, &extra));
  ASSERT_EQ(opened.size(), 1u);
  // The hook gets the caller's own record, not a copy, so the record must stay alive while the
  // hook uses it.
  EXPECT_EQ(opened[0], &extra);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 29);
  EXPECT_EQ(Store()->BoostCount(1), 0);
  EXPECT_EQ(Store()->BoostBuyCount(1), 0);
  // A row without a price is refused, not given away.
  SetBoosts({{1, 1013, 0, 3, true}});
  // With a price of 0, the 29 diamonds would cover the cost, so it is the price itself that is
  // refused.
  EXPECT_FALSE(Store()->BuyBoost(1, true, &extra));
  EXPECT_EQ(Store()->BoostCount(1), 0);
  EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(BoostInventoryTest, UnlimitedBoostsExtendFromTheirEndAndRunOut) {
  constexpr int64_t kHour = 3'600'000;
  // The first add starts at the current time, the second continues from the stored end, giving two
  // hours. The zero duration changes nothing and raises no event, even with the display flag true.
  Store()->AddUnlimitedBoost(11, kHour, Reason(), true);
  Store()->AddUnlimitedBoost(11, kHour, Reason(), false);
  Store()->AddUnlimitedBoost(11, 0, Reason(), true);
  EXPECT_EQ(Store()->GetUnlimitedBoost(11), 2 * kHour);
  // The lookup by type goes through the unlimited id, 11 for this type; a type with nothing
  // running reads 0.
  EXPECT_EQ(Store()->GetBoostUnlimitedLeftTimeByBoostType(BoostTypeEnum::E_SupperCook), 2 * kHour);
  EXPECT_EQ(Store()->GetBoostUnlimitedLeftTimeByBoostType(BoostTypeEnum::E_AddTime), 0);
  EXPECT_EQ(Store()->GetUnlimitedBoost(12), 0);
  const auto changes = TakeChanges();
  ASSERT_EQ(changes.size(), 2u);
  // The amounts are milliseconds: the time added, then the time left after the add.
  EXPECT_EQ(changes[0], Change(BiEventRM9::ITEM_BOOST_INFINITE, kHour, kHour, ""));
  EXPECT_EQ(changes[1], Change(BiEventRM9::ITEM_BOOST_INFINITE, kHour, 2 * kHour, ""));
  EXPECT_EQ(changes[1].boostId, 11u);
  EXPECT_EQ(TakeBus(), std::vector<std::string>{"UNLIMITED_BOOST_CHANGED"});

  // Moves the clock exactly onto the end, where the boost already counts as over.
  now_ += 2 * kHour;
  EXPECT_EQ(Store()->GetUnlimitedBoost(11), 0);
  // Now one hour past the end. Extending from the old end would give an end equal to the current
  // time and leave 0, not the hour expected below.
  now_ += kHour;
  Store()->AddUnlimitedBoost(11, kHour, Reason(), false);  // an expired one starts now
  EXPECT_EQ(Store()->GetUnlimitedBoost(11), kHour);
  Store()->AddUnlimitedBoost(11, INT64_MAX, Reason(), false);  // no wrap past the top
  // The end is already an hour ahead, so adding INT64_MAX passes the 64-bit range. A wrapped end
  // would lie in the past and fail this check.
  EXPECT_GT(Store()->GetUnlimitedBoost(11), kHour);
}

TEST_F(BoostInventoryTest, TheKindsWithAnUnlimitedFormMapToTheirIds) {
  EXPECT_EQ(StoreUIModel::UnlimitedBoostId(BoostTypeEnum::E_SupperCook), 11);
  EXPECT_EQ(StoreUIModel::UnlimitedBoostId(BoostTypeEnum::E_DoubleProfit), 12);
  EXPECT_EQ(StoreUIModel::UnlimitedBoostId(BoostTypeEnum::E_InstantCook), 13);
  EXPECT_EQ(StoreUIModel::UnlimitedBoostId(BoostTypeEnum::E_AddComboTime), 14);
  // 0 means the type has no unlimited form, so it must not be used as a boost id.
  EXPECT_EQ(StoreUIModel::UnlimitedBoostId(BoostTypeEnum::E_Resurgence), 0);
}

}  // namespace
}  // namespace economytest
