// The hourly bonus's schedule on the device clock, its levels, the skip price
// and get it now, and 64-bit times.
#include <gtest/gtest.h>

#include <limits>

#include "HourlyFixture.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "lobby/hourly/HourlyBonusTexts.h"

namespace hourlytest {
namespace {

class HourlyBonusModelTest : public HourlyFixture {};

// The test moves the clock through the fixture's now, so each boundary can be hit to the
// millisecond.
TEST_F(HourlyBonusModelTest, ANewSaveIsDueAtOnceAndAgainOnlyAfterTheLevelsInterval) {
  EXPECT_EQ(Model().GetHourlyBonusLevel(), 1);
  EXPECT_TRUE(Model().IsReady());
  Model().GetReward(false);
  EXPECT_EQ(Candies(), 1);
  EXPECT_EQ(Model().GetHourlyBonusTime(), kStart + 4 * kHour);
  EXPECT_EQ(Model().GetRefreshTime(), 4 * kHour);

  Model().GetReward(false);  // not due: nothing
  EXPECT_EQ(Candies(), 1);
  now = kStart + 4 * kHour - 1;
  Model().GetReward(false);
  EXPECT_EQ(Candies(), 1) << "one millisecond early";
  now = kStart + 4 * kHour;
  EXPECT_TRUE(Model().IsReady());
  Model().GetReward(false);
  EXPECT_EQ(Candies(), 2);
  EXPECT_EQ(Model().GetHourlyBonusTime(), now + 4 * kHour);

  // The device clock set back delays the bonus; set forward makes it due.
  now -= kHour;
  // The due time is stored as a fixed moment, so an hour back turns 4 hours left into 5. The 6
  // hours forward then land one hour past it.
  EXPECT_EQ(Model().GetRefreshTime(), 5 * kHour);
  now += 6 * kHour;
  EXPECT_TRUE(Model().IsReady());
}

TEST_F(HourlyBonusModelTest, TheCapGatesTheOfferButNeverTheDueTime) {
  SetCandies(3);  // level 1 holds 3
  EXPECT_TRUE(Model().IsFull());
  EXPECT_TRUE(Model().IsReady());
  SetDiamonds(100);
  int price = -1;
  // The bonus is due and the player could pay, so the full stock alone must stop the collect, with
  // no candy, diamond or time changed.
  EXPECT_EQ(Model().GetItNow(&price), HourlyBonusModel::GetItNowResult::Full);
  EXPECT_EQ(Candies(), 3);
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Model().GetHourlyBonusTime(), 0) << "the due time is untouched";
  SetCandies(2);
  EXPECT_FALSE(Model().IsFull());
}

TEST_F(HourlyBonusModelTest, LevelsSetTheBatchTheCapTheIntervalAndTheUpgradePrice) {
  struct Row {
    int level, batch, cap, intervalHours, nextPrice;
  };
  // The sample table: level 2 costs 50, level 3 costs 120, level 3 is the top.
  const Row rows[] = {{1, 1, 3, 4, 50}, {2, 2, 5, 4, 120}, {3, 3, 8, 3, 0}};
  // The rows depend on their order: each pass ends with the upgrade that brings the model to the
  // next row's level.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(Model().GetHourlyBonusLevel(), row.level);
    EXPECT_EQ(Model().GetRewardNum(), row.batch);
    EXPECT_EQ(Model().SmallMagicFoodMaxCount(), row.cap);
    EXPECT_EQ(Model().GetNextLevelConfig().CostDiamond(), row.nextPrice);
    // An empty stock and a due time of 0 make the collect possible in each pass, whatever the
    // previous one left behind.
    SetCandies(0);
    Cook().HourlyBonusTime = 0;
    Model().GetReward(false);
    EXPECT_EQ(Candies(), row.batch);
    EXPECT_EQ(Model().GetRefreshTime(), row.intervalHours * kHour);

    // One diamond short: nothing is taken and the level stays.
    SetDiamonds(row.nextPrice - 1);
    EXPECT_FALSE(Model().UpLevel());
    // On the top row the call above sets -1 diamonds, which reads back as 0, hence the max.
    EXPECT_EQ(Diamonds(), std::max(row.nextPrice - 1, 0));
    EXPECT_EQ(Model().GetHourlyBonusLevel(), row.level);
    // The 7 spare diamonds show that exactly the price is taken: 57 - 50 leaves 7 at level 1, and
    // 127 - 120 leaves 7 at level 2.
    SetDiamonds(row.nextPrice + 7);
    if (row.nextPrice == 0) {
      EXPECT_FALSE(Model().UpLevel()) << "the top level has no next row: its price 0 is refused";
      EXPECT_EQ(Diamonds(), 7);
    } else {
      EXPECT_TRUE(Model().UpLevel());
      EXPECT_EQ(Diamonds(), 7);
    }
  }
  // The saved number is held within the configured levels at both ends: 5 reads as the top level
  // 3, and -4 as level 1.
  Cook().HourlyBonusLevel = 5;  // more upgrades saved than levels configured
  EXPECT_EQ(Model().GetHourlyBonusLevel(), 3);
  Cook().HourlyBonusLevel = -4;  // a damaged save
  EXPECT_EQ(Model().GetHourlyBonusLevel(), 1);
}

TEST_F(HourlyBonusModelTest, AnUpgradeKeepsTheRunningCountdownAndChangesTheNextCollect) {
  Model().GetReward(false);
  const int64_t due = Model().GetHourlyBonusTime();
  // Exactly both upgrades: 50 for level 2 and 120 for level 3.
  SetDiamonds(170);
  ASSERT_TRUE(Model().UpLevel());
  ASSERT_TRUE(Model().UpLevel());
  EXPECT_EQ(Model().GetHourlyBonusTime(), due);
  now = due;
  Model().GetReward(false);
  // One candy from the collect at level 1 and three from the one at level 3. The 3-hour interval
  // also starts only with this second collect.
  EXPECT_EQ(Candies(), 1 + 3);
  EXPECT_EQ(Model().GetRefreshTime(), 3 * kHour);
}

TEST_F(HourlyBonusModelTest, TheSkipPriceFollowsTheBands) {
  struct Case {
    int64_t remainingMs;
    int price;
  };
  // Bands (minutes): (0,60] 5 + 0.5/min, (60,180] 35 + 0.25/min, (180,240] 65 + 0.1/min.
  const Case cases[] = {
      {-5, 0},                          // due
      {999, 0},                         // under a second
      {1000, 6},                        // ceil(5 + 0.5/60)
      {90'500, 6},                      // 90 s: ceil(5 + 0.75)
      {30 * 60'000, 20},                // 5 + 15
      {60 * 60'000, 35},                // exactly a band's start: the band that ends there
      {60 * 60'000 + 1000, 36},         // the next band
      {240 * 60'000, 71},               // 65 + 0.1 * 60
      {240 * 60'000 + 1000, std::numeric_limits<int>::max()},  // no band
  };
  // The price is the band's base plus its rate for the minutes past the band's start, rounded up.
  // One second past 60 minutes gives 35 + 0.25/60, about 35.004, so 36. Beyond the last band the
  // answer is the largest int, which no ordinary balance can meet.
  for (const Case& c : cases) EXPECT_EQ(Model().GetItNowDiamondNumber(c.remainingMs), c.price) << c.remainingMs;
}

TEST_F(HourlyBonusModelTest, GetItNowTakesTheDiamondsFirstAndGrantsNothingWithoutThem) {
  Model().GetReward(false);  // due in 4 hours
  now += 4 * kHour - 30 * 60'000;  // 30 minutes left: 20 diamonds
  const int64_t due = Model().GetHourlyBonusTime();
  SetDiamonds(19);
  SentItemChanges();
  // The first collect has already been reported, so the checks compare against the list's length
  // at this point and not against zero.
  const size_t before = SentItemChanges().size();
  int price = 0;
  EXPECT_EQ(Model().GetItNow(&price), HourlyBonusModel::GetItNowResult::NotEnoughDiamonds);
  EXPECT_EQ(price, 20);
  EXPECT_EQ(Diamonds(), 19);
  EXPECT_EQ(Candies(), 1);
  EXPECT_EQ(Model().GetHourlyBonusTime(), due);
  EXPECT_EQ(SentItemChanges().size(), before) << "nothing changed, nothing reported";

  SetDiamonds(25);
  const size_t start = SentItemChanges().size();
  EXPECT_EQ(Model().GetItNow(&price), HourlyBonusModel::GetItNowResult::Collected);
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(Candies(), 2);
  // The 30 minutes paid for are not added on: the next bonus is 4 hours from the purchase, not
  // from the old due time.
  EXPECT_EQ(Model().GetHourlyBonusTime(), now + 4 * kHour) << "a fresh interval from now";
  const auto changes = SentItemChanges();
  ASSERT_EQ(changes.size(), start + 2);
  EXPECT_EQ(changes[start].item, BiEventRM9::ITEM_DIAMOND) << "the diamonds go first";
  EXPECT_EQ(changes[start].amount, -20);
  EXPECT_EQ(changes[start].reason, BiEventRM9::ITEM_CHANGE_REASON_HOURLY_BONUS);
  EXPECT_EQ(changes[start + 1].item, BiEventRM9::ITEM_BOOST);
  EXPECT_EQ(changes[start + 1].amount, 1);
  EXPECT_EQ(changes[start + 1].reason, BiEventRM9::ITEM_CHANGE_REASON_HOURLY_BONUS);

  // With under a second left (or due) it collects for nothing, with no diamonds at all.
  SetDiamonds(0);
  // One millisecond under a second, the longest wait that is still free. The stock of 2 is below
  // level 1's cap of 3, so the collect is not refused as full.
  now = Model().GetHourlyBonusTime() - 999;
  EXPECT_EQ(Model().GetItNow(&price), HourlyBonusModel::GetItNowResult::Collected);
  EXPECT_EQ(price, 0);
  EXPECT_EQ(Candies(), 3);
}

TEST_F(HourlyBonusModelTest, TimesNearAndPastTwoToThe31MillisecondsDoNotOverflow) {
  struct Case {
    int64_t now;
    int intervalHours;
  };
  const Case cases[] = {
      {2'147'483'647 - 1000, 4},         // the clock just below 2^31
      {2'147'483'648 + 5, 4},            // just past it
      {4'294'967'296 + 5, 4},            // past 2^32
      {kStart, 596},                     // 2,145,600,000 ms: still within 32 bits
      {kStart, 597},                     // 2,149,200,000 ms: past 2^31
      {kStart, 2000},                    // 7.2e9 ms
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intervalHours);
    (*GameConfigManager::Instance()->HourlyBonusConfigs)[0]->RefreshInterval = c.intervalHours;
    // Runs after the interval is edited, so nothing the model may keep from the table is left over
    // from the previous case.
    Model().Init();
    now = c.now;
    Cook().HourlyBonusTime = 0;
    SetCandies(0);
    Model().GetReward(false);
    // Widened before the multiplication, so the expected value itself cannot wrap: 597 hours are
    // 2,149,200,000 ms, above the 32-bit limit of 2,147,483,647.
    const int64_t interval = static_cast<int64_t>(c.intervalHours) * kHour;
    EXPECT_EQ(Model().GetHourlyBonusTime(), c.now + interval);
    EXPECT_EQ(Model().GetRefreshTime(), interval);
    EXPECT_FALSE(Model().IsReady());
    // The last millisecond before the due time and the due time itself: a wrapped sum would show
    // here as ready too early or not at all.
    now = c.now + interval - 1;
    EXPECT_FALSE(Model().IsReady());
    now = c.now + interval;
    EXPECT_TRUE(Model().IsReady());
  }
  EXPECT_EQ(HourlyBonusTexts::Countdown(597 * kHour), "597:00:00");
  EXPECT_EQ(Model().GetItNowDiamondNumber(597 * kHour), std::numeric_limits<int>::max());
  // A damaged save far in the future or the past neither wraps nor traps.
  Cook().HourlyBonusTime = std::numeric_limits<int64_t>::max();
  EXPECT_GT(Model().GetRefreshTime(), 0);
  Cook().HourlyBonusTime = std::numeric_limits<int64_t>::min();
  // Taking a positive clock from the smallest 64-bit value would wrap to a huge remainder and read
  // as not due, so this must be ready without that subtraction going wrong.
  EXPECT_TRUE(Model().IsReady());
}

TEST_F(HourlyBonusModelTest, TheIconShowsInTheLobbyFromTheBoostsUnlockLevel) {
  EXPECT_FALSE(Model().ShouldShowHourlyBonusIcon()) << "level 1012 not reached";
  UnlockTheBonus();
  EXPECT_TRUE(Model().ShouldShowHourlyBonusIcon());
  // The level stays unlocked, so the scene alone changes the answer; the steps after the request
  // give the change time to happen.
  SceneFsm::mInstance->ChangeScene(SceneType::UpgradeShop, {});
  Step(3);
  EXPECT_FALSE(Model().ShouldShowHourlyBonusIcon()) << "outside the lobby";
}

}  // namespace
}  // namespace hourlytest
