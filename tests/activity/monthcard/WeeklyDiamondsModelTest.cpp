// The weekly diamonds card's model on a pinned server clock: days of 24 h
// from the purchase moment, the claim end cut to a whole second, the open
// test across the event's phases, claims, and repeated deliveries.
#include <gtest/gtest.h>

#include "MonthCardFixture.h"
#include "storage/StorageCookActivity.h"
#include "activity/monthcard/WeeklyDiamondsWindows.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace monthcardtest {
namespace {

// 10:00:00.600 UTC on the day holding kNow.
uint64_t TenOClock() { return kNow / kDay * kDay + 10 * kHour + 600; }

// Checks the day count, the claim end and the countdown against one purchase. They round
// differently: days run from the exact millisecond, while the claim end is cut to a second.
TEST_F(MonthCardTest, WeeklyDaysRunTwentyFourHoursFromThePurchaseAndTheClaimEndsASecondEarlyOnAWholeSecond) {
  StartWeekly(WeeklyConfig({1, 2, 3, 4, 5, 6, 7}), kNow + 3 * kDay, kNow + 30 * kDay);
  const uint64_t bought = TenOClock();
  now = bought;
  // Day 0 means not bought; the days of a bought card start at 1.
  EXPECT_EQ(Weekly().GetCurrentDay(), 0);
  Weekly().OnPurchaseSuccess();
  ASSERT_TRUE(Weekly().BoughtState());
  EXPECT_EQ(Weekly().BoughtTime(), static_cast<int64_t>(bought));

  struct Case {
    int64_t after;
    int day;
  };
  // The day is the number of full 24-hour spans since the purchase plus one. One millisecond short
  // of 24 h is still day 1, exactly 24 h is day 2, and 6 x 24 h is day 7.
  for (const Case& c : {Case{0, 1}, Case{23 * kHour + 59 * 60'000, 1}, Case{static_cast<int64_t>(kDay) - 1, 1},
                        Case{static_cast<int64_t>(kDay), 2}, Case{static_cast<int64_t>(6 * kDay), 7}}) {
    now = bought + c.after;
    EXPECT_EQ(Weekly().GetCurrentDay(), c.day) << c.after;
  }
  // Bought at 10:00:00.600: the 600 ms are cut, seven days are added and one second is taken off.
  EXPECT_EQ(Weekly().ReceiveEndTime(), static_cast<int64_t>(bought - 600 + 7 * kDay - 1000))
      << "09:59:59.000 on day D+7";

  now = bought + 10 * kHour;
  // Ten hours in, 14 hours remain to the next day, less a fixed 1100 ms.
  EXPECT_EQ(Weekly().GetLeftTimeStringToClaim(), static_cast<int64_t>(14 * kHour) - 1100);
  // With 1000 ms left the same deduction would give -100, so the result is held at 0.
  now = bought + kDay - 1000;
  EXPECT_EQ(Weekly().GetLeftTimeStringToClaim(), 0) << "never below 0";

  // The claim end is exclusive: open on the last millisecond before it, closed on it. The sale
  // ended three days after kNow, so the bought card alone keeps the event open here.
  now = static_cast<uint64_t>(Weekly().ReceiveEndTime()) - 1;
  EXPECT_TRUE(Weekly().IsActivityOpened()) << "open after the sale ended while the claim runs";
  now += 1;
  EXPECT_FALSE(Weekly().IsActivityOpened());
}

TEST_F(MonthCardTest, WeeklyOpenTestFollowsTheSaleUnboughtAndTheClaimsBought) {
  StartWeekly(WeeklyConfig({1, 2, 3}), kNow + kDay, kNow + 10 * kDay);
  EXPECT_TRUE(Weekly().IsActivityOpened());
  now = kNow + kDay + kHour;
  EXPECT_FALSE(Weekly().IsActivityOpened()) << "unbought in the reward phase";

  // The clock goes back into the sale so that the card can be bought, then forward to the same
  // moment that was closed before.
  now = kNow;
  Weekly().OnPurchaseSuccess();
  now = kNow + kDay + kHour;
  EXPECT_TRUE(Weekly().IsActivityOpened()) << "bought: open in the reward phase";
  now = kNow + 2 * kDay + kHour;  // day 3, the last
  // Days 1 and 2 are left unclaimed, so claiming the last day is enough to close the card. Nearly
  // a day of claim time still remains at this point.
  ASSERT_TRUE(Weekly().Receive(3));
  EXPECT_FALSE(Weekly().IsActivityOpened()) << "the last day claimed closes it before the claim end";
}

TEST_F(MonthCardTest, WeeklyClaimsGrantOncePerComingDayAndAMissingRowIsMarkedClaimedForNothing) {
  // The table has no row for day 3, which leaves a gap that the clock can reach inside the card's
  // run.
  StartWeekly(WeeklyConfig({1, 2, 4}), kNow + 5 * kDay, kNow + 10 * kDay);
  // Starting from zero lets the balance be compared with the rewards directly.
  SetGems(0);
  EXPECT_FALSE(Weekly().Receive(1)) << "not bought";
  EXPECT_FALSE(Weekly().ReceiveState(1));

  Weekly().OnPurchaseSuccess();
  EXPECT_FALSE(Weekly().Receive(2)) << "tomorrow";
  ASSERT_TRUE(Weekly().Receive(1));
  EXPECT_EQ(Gems(), 20);
  EXPECT_FALSE(Weekly().Receive(1)) << "once";
  EXPECT_EQ(Gems(), 20);

  now = kNow + 2 * kDay;  // day 3 has no row
  EXPECT_FALSE(Weekly().Receive(3));
  EXPECT_TRUE(Weekly().ReceiveState(3)) << "a claim on a missing row marks the day and grants nothing";
  // 0 and 9 lie outside the card's days on either side, and neither grants anything.
  EXPECT_FALSE(Weekly().Receive(0));
  EXPECT_FALSE(Weekly().Receive(9));
  EXPECT_EQ(Gems(), 20);
}

// A second delivery isn't ignored: it moves the purchase time to now, so the day count starts
// over, while the claimed marks stay.
TEST_F(MonthCardTest, WeeklyPurchaseDeliveredAgainStartsTheDaysAnewAndKeepsTheClaims) {
  StartWeekly(WeeklyConfig({1, 2, 3}), kNow + 5 * kDay, kNow + 10 * kDay);
  Weekly().OnPurchaseSuccess();
  // The player is told in words, not by the text's key.
  auto* notice = Corvane::UIManager::Instance()->GetUIWindow<::NoticeController>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString,
            Corvane::LocalizationManager::Instance().GetLocalizedString("&key.UI_Weekly_Bundle_Purchased_Tips"));
  EXPECT_EQ(notice->Data.DescString.find("&key"), std::string::npos);
  EXPECT_FALSE(notice->Data.HasCloseButton);
  ASSERT_TRUE(Weekly().Receive(1));
  // This is day 2 of the first purchase. After the second delivery it is day 1 again, and day 1 is
  // already marked as claimed.
  now = kNow + kDay + kHour;
  Weekly().OnPurchaseSuccess();
  EXPECT_EQ(Weekly().BoughtTime(), static_cast<int64_t>(now));
  EXPECT_EQ(Weekly().GetCurrentDay(), 1);
  EXPECT_TRUE(Weekly().ReceiveState(1));
}

TEST_F(MonthCardTest, WeeklyWindowPopsByItselfOncePerProcessAndNotOnAClaimedDay) {
  StartWeekly(WeeklyConfig({1, 2, 3}), kNow + 5 * kDay, kNow + 10 * kDay);
  auto* ui = Corvane::UIManager::Instance();
  // The flag lasts for the whole process and an earlier test may have set it, so it is cleared
  // here.
  Weekly().Poped = false;
  Weekly().OnPurchaseSuccess();
  ASSERT_TRUE(Weekly().Receive(1));
  // A refusal doesn't use up the one pop-up; the call on day 2 below still opens the window.
  EXPECT_FALSE(Weekly().CheckActivityNoticePop()) << "today is claimed";
  EXPECT_EQ(ui->GetUIWindow<Corvane::WeeklyDiamondsUIController>(), nullptr);
  now = kNow + kDay + kHour;  // day 2 waits
  ASSERT_TRUE(Weekly().CheckActivityNoticePop());
  EXPECT_NE(ui->GetUIWindow<Corvane::WeeklyDiamondsUIController>(), nullptr);
  EXPECT_FALSE(Weekly().CheckActivityNoticePop()) << "once per process";
}

TEST_F(MonthCardTest, WeeklyRewardsKeyIsTheSettingsNameInLowerCaseAndBrokenTablesCloseTheCard) {
  // The settings name the rows "WeeklyRewards_A" while the table key is in lower case. Finding two
  // days proves that the name is lowered before the lookup.
  StartWeekly(WeeklyConfig({1, 2}, "WeeklyRewards_A"), kNow + kDay, kNow + 2 * kDay, "weekly-a");
  EXPECT_EQ(Weekly().GetTotalDays(), 2);
  EXPECT_TRUE(Weekly().IsActivityOpened());

  // The settings still name "Other", but its rows are removed, so the lookup ends with zero days
  // instead of an error.
  Json noRows = WeeklyConfig({1, 2}, "Other");
  noRows.erase("other");
  StartWeekly(noRows, kNow + kDay, kNow + 2 * kDay, "weekly-b");
  EXPECT_EQ(Weekly().GetTotalDays(), 0);
  EXPECT_FALSE(Weekly().IsActivityOpened()) << "a card of no days is not sold";
  StartWeekly(Json{{"normalconfig", Json::array()}}, kNow + kDay, kNow + 2 * kDay, "weekly-c");
  EXPECT_FALSE(Weekly().IsActivityOpened()) << "no settings: never open";
}

#ifndef NDEBUG
// The debug entries are tested in builds without NDEBUG. Unlike a real delivery, Debug_Buy leaves
// a card that is already bought untouched.
TEST_F(MonthCardTest, WeeklyDebugEntriesMoveTheCardOnADayAndClearIt) {
  StartWeekly(WeeklyConfig({1, 2, 3}), kNow + 5 * kDay, kNow + 10 * kDay);
  Weekly().Debug_Buy();
  ASSERT_EQ(Weekly().BoughtTime(), static_cast<int64_t>(kNow));
  // Moves the purchase time back by one day instead of moving the clock, so a card bought at kNow
  // stands on day 2.
  Weekly().Debug_LastDay();
  EXPECT_EQ(Weekly().GetCurrentDay(), 2);
  now = kNow + kHour;
  Weekly().Debug_Buy();
  EXPECT_EQ(Weekly().BoughtTime(), static_cast<int64_t>(kNow - kDay)) << "a bought card is not bought again";
  Weekly().Debug_ClearStorage();
  EXPECT_FALSE(Weekly().BoughtState());
}
#endif

}  // namespace
}  // namespace monthcardtest
