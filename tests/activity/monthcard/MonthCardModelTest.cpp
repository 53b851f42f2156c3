// The month card's model on a pinned server clock and time zone: the day
// count from the local midnight of the purchase, the day states and periods
// through a card, sign-in, single and all-days re-signs, give-up, the final
// reward, the reminder schedule, and the purchase delivered outside its period.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MonthCardFixture.h"
#include "economy/store/StoreUIModel.h"
#include "lobby/notify/LocalNotificationService.h"
#include "lobby/notify/MobileNotificationManager.h"
#include "storage/StorageCookActivity.h"

namespace monthcardtest {
namespace {

using State = Corvane::MonthCardActivityModel::SignInState;

// Takes a month card through purchase, daily sign-in, re-signs and the final reward on a clock the
// tests set by hand. A test usually starts an event, buys the card at a chosen moment, moves
// `now`, and compares day numbers, day states and diamonds. Days are counted from the local
// midnight of the purchase and read from the clock on demand, so no frame step is needed after
// `now` moves. Before the purchase the current day is -1. The grace period opens once day N is
// signed or past, and ends by claiming, giving up or the event's reward end.
TEST_F(MonthCardTest, ABoughtCardStartsItsNextDayAtTheNextLocalMidnightInEveryZone) {
  for (const char* zone : {"XST-8", "UTC0", "YST5"}) {
    SCOPED_TRACE(zone);
    Zone(zone);
    StartMonth(MonthConfig(30, {5}), std::string("month-") + zone);
    ASSERT_TRUE(Month().IsInPurchaseDate());
    BuyMonthAt(Midnight() + 23 * kHour + 59 * kMinute);
    EXPECT_EQ(Month().GetCurrentDay(), 1);
    EXPECT_EQ(Month().GetStateByDay(1), State::CanClaim);
    EXPECT_EQ(Month().GetStateByDay(2), State::NotYetTime);

    now += kMinute;
    EXPECT_EQ(Month().GetCurrentDay(), 2) << "a minute after 23:59 is the next local day";
    EXPECT_EQ(Month().GetStateByDay(1), State::OverTime);
    EXPECT_EQ(Month().GetStateByDay(2), State::CanClaim);
    EXPECT_GT(Month().GetStorage()->PurchasedTime(), 0);
  }
}

TEST_F(MonthCardTest, DayStatesAndPeriodsThroughAMonth) {
  StartMonth(MonthConfig(30, {5, 6, 7}));
  EXPECT_EQ(Month().GetCurrentDay(), -1);
  for (int day : {1, 15, 30}) EXPECT_EQ(Month().GetStateByDay(day), State::NotYetTime) << "before the purchase";
  // Days outside 1 to N have no state at all, which differs from a real day that has not come yet.
  for (int day : {0, -1, 31}) EXPECT_EQ(Month().GetStateByDay(day), State::None);

  BuyMonthAt(Midnight() + 12 * kHour);
  EXPECT_FALSE(Month().IsInPurchaseDate());
  EXPECT_FALSE(Month().Purchase()) << "one card per event";
  EXPECT_TRUE(Month().IsInSignInDate());
  EXPECT_FALSE(Month().IsInCacheDate());

  // Sign every day except 4 and 9, each on its own day.
  for (int day = 1; day <= 29; ++day) {
    // Midnight() is tied to kNow and does not move with `now`, so it stays the start of day 1. Day
    // 4, for example, is signed at Midnight() plus 3 days and 9 hours.
    now = Midnight() + (day - 1) * kDay + 9 * kHour;
    ASSERT_EQ(Month().GetCurrentDay(), day);
    if (day == 4 || day == 9) continue;
    EXPECT_FALSE(Month().SignIn(day + 1)) << "only today";
    EXPECT_TRUE(Month().SignIn(day)) << day;
    EXPECT_FALSE(Month().SignIn(day)) << "once";
  }
  // The clock still stands on day 29 here, so day 4 is missed, day 28 is signed and day 30 is
  // ahead.
  EXPECT_EQ(Month().GetStateByDay(4), State::OverTime);
  EXPECT_EQ(Month().GetStateByDay(28), State::Claimed);
  EXPECT_EQ(Month().GetStateByDay(30), State::NotYetTime);
  EXPECT_EQ(Month().GetSignedInDays(), 27);

  // Day N unsigned: still the sign-in period; signed: the grace period.
  now += kDay;
  ASSERT_EQ(Month().GetCurrentDay(), 30);
  EXPECT_TRUE(Month().IsInSignInDate());
  EXPECT_FALSE(Month().IsInCacheDate());
  // It is 9:00 on the last day, which leaves 15 hours.
  EXPECT_EQ(Month().GetLeftTimeInReward(), 15 * kHour) << "to the next local midnight";
  ASSERT_TRUE(Month().SignIn(30));
  EXPECT_FALSE(Month().IsInSignInDate());
  EXPECT_TRUE(Month().IsInCacheDate());
  EXPECT_FALSE(Month().IsCanClaimFinalReward()) << "days 4 and 9 are missing";
  // Signing day N switches the countdown from the next midnight to the end of the event's reward
  // phase.
  EXPECT_EQ(Month().GetLeftTimeInReward(), static_cast<int64_t>(Midnight() + 50 * kDay - now));
  // Missed day 4 pays 10 * 4 = 40 of reward 1, and day 9, a third day, pays 2 of reward 3.
  EXPECT_EQ(Month().GetAllRewardsByState(State::OverTime), (std::map<int, int>{{1, 40}, {3, 2}}));

  // The card stops with the event's reward phase, whatever its day.
  now = Midnight() + 50 * kDay;
  // By the calendar this would be day 51, but the reward end itself is already outside the card
  // and the day reads as if nothing had been bought.
  EXPECT_EQ(Month().GetCurrentDay(), -1);
  EXPECT_FALSE(Month().IsInCacheDate());
  EXPECT_EQ(Month().GetStateByDay(4), State::NotYetTime);
}

TEST_F(MonthCardTest, DayNPassedUnsignedOpensTheGracePeriodWithDayNMissed) {
  StartMonth(MonthConfig(3, {5, 5, 5}));
  BuyMonthAt(Midnight() + kHour);
  // Bought at 1:00 on day 1, the card is now at 1:00 on day 4, one past its three days.
  now += 3 * kDay;
  EXPECT_EQ(Month().GetCurrentDay(), 4);
  EXPECT_FALSE(Month().IsInSignInDate());
  EXPECT_TRUE(Month().IsInCacheDate());
  EXPECT_EQ(Month().GetStateByDay(3), State::OverTime);
  EXPECT_EQ(Month().GetStateByDay(4), State::CanClaim) << "a day beyond N reads as today";
  // CanClaim alone does not permit a sign-in: day 4 has no reward, so SignIn refuses it.
  EXPECT_FALSE(Month().SignIn(4));
}

TEST_F(MonthCardTest, ASingleReSignCostsTheNextOrdinalsRowAndShortDiamondsChangeNothing) {
  StartMonth(MonthConfig(30, {30, 60}));
  BuyMonthAt(Midnight() + kHour);
  now += 4 * kDay;  // day 5: days 1 to 4 missed
  SetGems(50);
  // The row is picked by the re-signs already made plus one, not by the day: none made reads row 1
  // at 30, one made reads row 2 at 60.
  EXPECT_EQ(Month().GetCostByResignIn(), 30);
  ASSERT_TRUE(Month().ResignIn(2));
  EXPECT_EQ(Gems(), 50 - 30 + 20) << "the cost is taken and the day's 20 diamonds granted";
  EXPECT_EQ(Month().GetStateByDay(2), State::Claimed);
  EXPECT_EQ(Month().GetStorage()->ResignInTimes(), 1);
  EXPECT_EQ(Month().GetCostByResignIn(), 60);

  EXPECT_FALSE(Month().ResignIn(1)) << "40 diamonds are short of 60";
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(Month().GetStateByDay(1), State::OverTime);
  EXPECT_FALSE(Month().ResignIn(5)) << "today is signed, not re-signed";

  SetGems(1000);
  ASSERT_TRUE(Month().ResignIn(1));
  // -1 says that no row is left, which is not the same as a price of 0.
  EXPECT_EQ(Month().GetCostByResignIn(), -1);
  SetGems(0);
  ASSERT_TRUE(Month().ResignIn(4)) << "no reissue row for the third re-sign: it takes no diamonds";
  EXPECT_EQ(Gems(), 40) << "only the day's 40 diamonds";
  EXPECT_EQ(Month().GetStateByDay(4), State::Claimed);
  // The re-sign without a row still counts, while the two refused ones do not.
  EXPECT_EQ(Month().GetStorage()->ResignInTimes(), 3);
}

TEST_F(MonthCardTest, ReSigningAllDaysSumsTheRowsThatExistThenTheFinalRewardIsClaimedOnce) {
  StartMonth(MonthConfig(5, {100, 200}));
  BuyMonthAt(Midnight() + kHour);
  for (int day : {2, 4}) {
    now = Midnight() + (day - 1) * kDay + kHour;
    ASSERT_TRUE(Month().SignIn(day));
  }
  now = Midnight() + 5 * kDay + kHour;  // day 6: days 1, 3 and 5 missed
  ASSERT_TRUE(Month().IsInCacheDate());
  EXPECT_EQ(Month().GetResignInAllCost(), 300) << "rows 1 and 2; the third day has no row and adds nothing";
  // Days 1 and 5 pay 10 and 50 diamonds, and day 3 pays 2 energy.
  EXPECT_EQ(Month().GetAllRewardsByState(State::OverTime), (std::map<int, int>{{1, 10 + 50}, {3, 2}}));

  // One diamond short refuses the whole batch; the two days signed earlier remain the only ones.
  SetGems(299);
  EXPECT_FALSE(Month().ResignInAll());
  EXPECT_EQ(Month().GetSignedInDays(), 2);

  SetGems(1000);
  ASSERT_TRUE(Month().ResignInAll());
  // The rewards of the missed days come on top of the paid cost: 1000 - 300 + 60 = 760.
  EXPECT_EQ(Gems(), 1000 - 300 + 10 + 50);
  // Every day of the batch counts as a re-sign, including the one without a row.
  EXPECT_EQ(Month().GetStorage()->ResignInTimes(), 3);
  EXPECT_TRUE(Month().IsSignedInAllDays());
  ASSERT_TRUE(Month().IsCanClaimFinalReward());

  ASSERT_TRUE(Month().ClaimFinalReward());
  EXPECT_EQ(Gems(), 1000 - 300 + 60 + 500);
  EXPECT_FALSE(Month().ClaimFinalReward());
  EXPECT_FALSE(Month().IsInCacheDate()) << "claiming ends the grace period";
}

TEST_F(MonthCardTest, GivingUpInTheGracePeriodLosesTheFinalRewardAndOutsideItChangesNothing) {
  StartMonth(MonthConfig(2, {5}));
  BuyMonthAt(Midnight() + kHour);
  // Day 1 of 2 is still open for signing, so the call must leave the record alone.
  Month().GiveUpAllResign();
  EXPECT_FALSE(Month().GetStorage()->GaveUpReissue()) << "the sign-in period is not the grace period";

  // Two days on it is day 3, past the last day of this card, which opens the grace period with no
  // day signed.
  now += 2 * kDay;
  ASSERT_TRUE(Month().IsInCacheDate());
  Month().GiveUpAllResign();
  EXPECT_TRUE(Month().GetStorage()->GaveUpReissue());
  EXPECT_FALSE(Month().IsInCacheDate());
  EXPECT_FALSE(Month().IsCanClaimFinalReward());
}

TEST_F(MonthCardTest, ANewEventStartsWithAFreshRecordSoTheCardSellsAgain) {
  StartMonth(MonthConfig(30, {5}), "month-a");
  BuyMonthAt(Midnight() + kHour);
  EXPECT_FALSE(Month().IsInPurchaseDate());
  // Only the id differs from the first event; dates, tables and clock are the same, so the id
  // alone brings the fresh record.
  StartMonth(MonthConfig(30, {5}), "month-b");
  EXPECT_TRUE(Month().IsInPurchaseDate());
  EXPECT_EQ(Month().GetCurrentDay(), -1);
}

TEST_F(MonthCardTest, RemindersFallOnEachComingLocalMidnightUpToDayN) {
  using Adaptra::LocalNotificationService;
  LocalNotificationService::SetInitializeResult(true);
  Adaptra::MobileNotificationManager::Init(true);
  StartMonth(MonthConfig(30, {5}));
  // The return value is the next free notification id, so scheduling nothing hands back the 7 it
  // was given.
  EXPECT_EQ(Month().PushNotifications(7, "T", "M"), 7) << "not bought: none";

  BuyMonthAt(Midnight() + 10 * kHour);
  ASSERT_TRUE(Month().SignIn(1));
  EXPECT_EQ(Month().PushNotifications(7, "Title", "Msg"), 7 + 29);
  const auto& scheduled = LocalNotificationService::Scheduled();
  // An ASSERT, because the loop below indexes 29 elements.
  ASSERT_EQ(scheduled.size(), 29u) << "tomorrow to day 30; today gets none, signed or not";
  for (int k = 1; k <= 29; ++k) {
    const auto& n = scheduled[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(n.id, 7 + k - 1);
    EXPECT_EQ(n.title, "Title");
    // Bought at 10:00, so the first reminder is 24 - 10 = 14 hours away and each later one a full
    // day more.
    EXPECT_EQ(n.delayMs, static_cast<int64_t>(k * kDay - 10 * kHour)) << k;
  }

  LocalNotificationService::CancelAll();
  // On the last day no later card day is left to remind of, and the first id comes back unchanged.
  now = Midnight() + 29 * kDay + kHour;  // day 30
  EXPECT_EQ(Month().PushNotifications(40, "Title", "Msg"), 40);
  EXPECT_TRUE(LocalNotificationService::Scheduled().empty());
}

TEST_F(MonthCardTest, APurchaseDeliveredOutsideItsPeriodIsKeptForALaterDeliveryNotDropped) {
  using Corvane::StoreUIModel;
  StartMonth(MonthConfig(30, {5}));
  const auto row = StoreUIModel::GetShopConfigById(kMonthShopId);
  ASSERT_TRUE(row);
  EXPECT_TRUE(StoreUIModel::CanDeliver(*row)) << "the purchase period takes it";
  BuyMonthAt(Midnight() + kHour);
  EXPECT_FALSE(StoreUIModel::CanDeliver(*row)) << "bought already: the store keeps the payment";

  const int64_t bought = Month().GetStorage()->PurchasedTime();
  // A day later, a delivery that was wrongly accepted would store a different time and show up
  // below.
  now += kDay;
  Month().OnPurchased(row.get(), "t-2");
  EXPECT_EQ(Month().GetStorage()->PurchasedTime(), bought) << "a late delivery changes nothing";

  // The next event's purchase period takes the kept payment.
  StartMonth(MonthConfig(30, {5}), "month-next");
  EXPECT_TRUE(StoreUIModel::CanDeliver(*row));
}

TEST_F(MonthCardTest, BrokenTablesReadAsNoCard) {
  // Three ways to break: text that is not JSON, JSON whose top level is a list, and known keys
  // that hold the wrong kind of value.
  for (const std::string& text : {std::string("not json"), std::string("[1,2]"),
                                  Json{{"activityconfig", "x"}, {"reward", 3}}.dump()}) {
    SCOPED_TRACE(text);
    // The text's length makes each id different, so every round is a new event. Its dates surround
    // the clock, which leaves the broken tables as the reason it is not open.
    ApplyEntry("29", "broken-" + std::to_string(text.size()), Midnight() - kDay, Midnight() + 9 * kDay,
               Midnight() + 10 * kDay, text);
    EXPECT_FALSE(Month().IsActivityOpened());
    EXPECT_FALSE(Month().Purchase());
    EXPECT_EQ(Month().GetTotalSignInRewardDays(), 0);
    EXPECT_TRUE(Month().GetAllRewardsByState(State::None).empty());
  }
}

}  // namespace
}  // namespace monthcardtest
