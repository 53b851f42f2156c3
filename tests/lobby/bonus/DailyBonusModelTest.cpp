// The daily login bonus's rules: the seven-day cycle over the days the player
// comes back, what a claim grants and when it is refused, the pop-up step and
// its badge, and saves that are damaged or from a clock set back.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "BonusFixture.h"
#include "config/GameConfig.h"
#include "lobby/bonus/DailyBonusModel.h"
#include "lobby/bonus/DailyBounsUIController.h"

namespace bonustest {
namespace {

using BonusState = DailyBonusModel::BonusState;

// Moves the device day and three save fields (last login day, consecutive login days, last claim
// day) and reads back what the model offers. CheckConsecutiveLoginDays plays the player's return
// and brings the count up to date, the count picks the day of the cycle, and ClaimBonus pays that
// day's row and records the claim. Most checks go through States or Claimable, which ask the model
// about the seven days one by one.
class DailyBonusModelTest : public BonusFixture {
 protected:
  static DailyBonusModel& M() { return *DailyBonusModel::Instance(); }
  // The states of days 1 to 7 as digits (0 not claimable, 1 claimable, 2 tomorrow).
  static std::string States() {
    // Position 0 is day 1, so "0200000" says that day 2 is tomorrow's and that the other six
    // cannot be claimed.
    std::string s;
    for (int day = 1; day <= 7; ++day) s += static_cast<char>('0' + static_cast<int>(M().GetDailyBonusState(day)));
    return s;
  }
  // The day that can be claimed now, 0 for none.
  static int Claimable() {
    // Stops at the lowest claimable day; a second one would only show up in States.
    for (int day = 1; day <= 7; ++day)
      if (M().GetDailyBonusState(day) == BonusState::CanClaim) return day;
    return 0;
  }
  static bool WindowOpen() { return UIManager::Instance()->IsWindowOpen(DailyBonusModel::kWindowPath); }
};

TEST_F(DailyBonusModelTest, TheCycleFollowsTheDaysThePlayerComesBack) {
  struct Step {
    int day;            // device day, from kDay0
    bool claim;         // claim what is claimable, then read the states
    const char* after;  // the seven states after the step
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // Logins move the cycle, not claims: with day 1 claimed and the next login left unclaimed, the
  // login after that offers day 3. A gap restarts it: logins on days 0 and 1 make a count of 2,
  // and the next one on day 3 has skipped day 2, so day 1 is offered. Fourteen logins in a row
  // give (14 - 1) % 7 + 1 = 7.
  const std::vector<Case> cases{
      {"a fresh save offers day 1", {{0, false, "1000000"}}},
      {"a claim turns the day done and shows tomorrow's", {{0, true, "0200000"}}},
      {"consecutive days advance", {{0, true, "0200000"}, {1, false, "0100000"}, {1, true, "0020000"},
                                    {2, true, "0002000"}}},
      {"a day skipped without claiming yesterday moves on by one",
       {{0, true, "0200000"}, {1, false, "0100000"}, {2, false, "0010000"}}},
      {"a missed day restarts at day 1", {{0, true, "0200000"}, {1, true, "0020000"}, {3, false, "1000000"}}},
      {"after day 7 comes day 1",
       {{0, true, ""}, {1, true, ""}, {2, true, ""}, {3, true, ""}, {4, true, ""}, {5, true, ""},
        {6, false, "0000001"}, {6, true, "2000000"}, {7, false, "1000000"}}},
      {"the fourteenth day is day 7",
       {{0, false, ""}, {1, false, ""}, {2, false, ""}, {3, false, ""}, {4, false, ""}, {5, false, ""},
        {6, false, ""}, {7, false, "1000000"}, {8, false, ""}, {9, false, ""}, {10, false, ""}, {11, false, ""},
        {12, false, ""}, {13, false, "0000001"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three fields go back to zero because the cases share one save. The device day also jumps
    // back to kDay0 here, so a claim left over from the case before would lie ahead of today and
    // block.
    Cook().LastLoginDay = 0;
    Cook().ConsecutiveLoginDays = 0;
    Cook().LastClaimDailyBonusDay = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE("day " + std::to_string(step.day));
      SetDeviceDay(kDay0 + step.day);
      // Has to follow the change of day and precede Claimable, which depends on the count this
      // updates.
      M().CheckConsecutiveLoginDays();  // the player comes back
      if (step.claim) {
        const int day = Claimable();
        ASSERT_NE(day, 0);
        EXPECT_TRUE(M().ClaimBonus(day, false, 1));
      }
      // An empty text marks a step that only leads up to a later one, so its states are not
      // compared.
      if (*step.after) {
        EXPECT_EQ(States(), step.after);
      }
    }
  }
}

TEST_F(DailyBonusModelTest, ADayIsClaimedOnceAndOnlyWhenItIsOffered) {
  // Day 1: 5 gems.
  const int gems = Gems();
  EXPECT_FALSE(M().ClaimBonus(2, true, 1)) << "day 2 is not offered on a fresh save";
  // 0 and 8 lie just outside the cycle's range of 1 to 7 and must be refused like a day that is
  // not due.
  EXPECT_FALSE(M().ClaimBonus(0, true, 1));
  EXPECT_FALSE(M().ClaimBonus(8, true, 1));
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(M().ClaimBonus(1, true, 1));
  EXPECT_EQ(Gems(), gems + 5);
  EXPECT_FALSE(M().ClaimBonus(1, true, 1)) << "claimed twice in a day";
  EXPECT_FALSE(M().ClaimBonus(1, true, 2)) << "nor doubled afterwards";
  EXPECT_EQ(Gems(), gems + 5);
  // The save keeps the claim as a day number, not as milliseconds.
  EXPECT_EQ(Cook().LastClaimDailyBonusDay(), kDay0);
}

TEST_F(DailyBonusModelTest, ClaimsGrantTheRowsRewardTimesTheRatio) {
  // Day 1: 5 gems; day 2: 2 boosts of id 6.
  const int gems = Gems();
  // The last argument multiplies the row's count: 5 gems times 2 is 10, and on the next day 2
  // boosts times 1 is 2.
  ASSERT_TRUE(M().ClaimBonus(1, false, 2));
  EXPECT_EQ(Gems(), gems + 10);
  SetDeviceDay(kDay0 + 1);
  const int boosts = Boosts(6);
  ASSERT_TRUE(M().ClaimBonus(2, false, 1));
  EXPECT_EQ(Boosts(6), boosts + 2);
}

TEST_F(DailyBonusModelTest, ARowOfAnUnknownTypeOrAMissingRowGrantsNothingButTheClaimCounts) {
  (*GameConfigManager::Instance()->DailyBonusConfigs)[0]->Type = 9;
  const int gems = Gems();
  EXPECT_TRUE(M().ClaimBonus(1, false, 1));
  EXPECT_EQ(Gems(), gems);
  // The day is used up although nothing was paid.
  EXPECT_EQ(M().GetDailyBonusState(1), BonusState::NotCanClaim);

  // Only day 1's row is left, so day 2 would index past the end of the table.
  GameConfigManager::Instance()->DailyBonusConfigs->resize(1);
  SetDeviceDay(kDay0 + 1);
  EXPECT_TRUE(M().ClaimBonus(2, false, 1)) << "day 2 has no row";
  EXPECT_EQ(Gems(), gems);
}

TEST_F(DailyBonusModelTest, AClockSetBackKeepsTheCountAndAClaimDayAheadBlocksUntilItPasses) {
  ASSERT_TRUE(M().ClaimBonus(1, false, 1));
  SetDeviceDay(kDay0 + 1);
  ASSERT_TRUE(M().ClaimBonus(2, false, 1));  // count 2, claimed on day 1
  SetDeviceDay(kDay0 - 3);
  EXPECT_EQ(M().CheckConsecutiveLoginDays(), 2);
  EXPECT_EQ(Cook().LastLoginDay(), kDay0 - 3) << "the last login day follows the clock";
  EXPECT_EQ(Claimable(), 0) << "a claim later than today blocks";
  EXPECT_FALSE(M().ClaimBonus(2, false, 1));
  // In numbers: the last login was day 19,997 and today is 19,998, so the count goes from 2 to 3.
  // The last claim was on day 20,001, which is still ahead.
  SetDeviceDay(kDay0 - 2);
  EXPECT_EQ(M().CheckConsecutiveLoginDays(), 3) << "the next day counts on";
  EXPECT_EQ(Claimable(), 0) << "still before the claim day";
  EXPECT_FALSE(M().ClaimBonus(3, false, 1));
}

TEST_F(DailyBonusModelTest, ADamagedSaveRestartsTheCountWithoutCrashing) {
  struct Case {
    int lastLoginDay, count;
  };
  // The extreme login days would overflow an int subtraction from today, and the INT_MAX count
  // would overflow when yesterday's login adds one. The last case logs in on the same day, where a
  // count of -100 must not simply be kept.
  for (const Case& c : {Case{INT_MIN, 5}, Case{INT_MAX, -3}, Case{kDay0 - 1, INT_MAX}, Case{kDay0, -100}}) {
    SCOPED_TRACE(std::to_string(c.lastLoginDay) + " / " + std::to_string(c.count));
    Cook().LastLoginDay = c.lastLoginDay;
    Cook().ConsecutiveLoginDays = c.count;
    Cook().LastClaimDailyBonusDay = 0;
    const int counted = M().CheckConsecutiveLoginDays();
    // Only the lower bound is checked, because a count below 1 would match no day of the cycle.
    EXPECT_GE(counted, 1);
    EXPECT_EQ(Cook().LastLoginDay(), kDay0);
    EXPECT_NE(Claimable(), 0);
  }
}

TEST_F(DailyBonusModelTest, ThePopUpStepOpensTheWindowOncePerDayAfterTheUnlockLevel) {
  EXPECT_FALSE(M().CheckDailyBonus()) << "below the unlock level";
  EXPECT_EQ(Cook().LastLoginDay(), 0) << "and nothing was counted";
  EXPECT_FALSE(WindowOpen());

  UnlockDailyBonus();
  EXPECT_TRUE(M().CheckDailyBonus());
  EXPECT_TRUE(WindowOpen());
  EXPECT_EQ(RedPointCenter::Instance()->Get(DailyBonusModel::kRedPointKey), 1);
  EXPECT_EQ(Count(SentGameEvents(), RMBI::BiEventRM9::GAME_EVENT_DAIY_BONUS_POP, ""), 1);
  UIManager::Instance()->CloseWindow(DailyBonusModel::kWindowPath, true);
  // Lets the close finish, so that the later WindowOpen check sees the result of the refused
  // pop-up and not this window.
  Step();

  ASSERT_TRUE(M().ClaimBonus(1, false, 1));
  EXPECT_EQ(RedPointCenter::Instance()->Get(DailyBonusModel::kRedPointKey), 0) << "the badge follows the claim";
  EXPECT_FALSE(M().CheckDailyBonus()) << "claimed today";
  EXPECT_FALSE(WindowOpen());

  SetDeviceDay(kDay0 + 1);
  EXPECT_TRUE(M().CheckDailyBonus()) << "offered again the next day";
  EXPECT_TRUE(M().ShouldShowDailyBonusIcon());
}

}  // namespace
}  // namespace bonustest
