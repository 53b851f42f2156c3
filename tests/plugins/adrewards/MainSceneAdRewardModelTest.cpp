// The video reward chain's rules: the chain drawn on a new save, the turn and
// chain reset by UTC day and by a completed chain, the lobby button's rule,
// the claim, and the time to the daily reset.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "AdRewardsFixture.h"

namespace adrewardstest {
namespace {

using Pos = RewardedVideoPositionEnum;

// Model() is the code under test and Chain() is the raw saved record. A plain read through Chain()
// does not run the reset rules, so the tests can plant any state there and then see what the next
// Model() call makes of it.
class MainSceneAdRewardModelTest : public AdRewardsFixture {};

// Returns the drawn ids in chain order, so a comparison with a vector checks the order as well as
// the members.
std::vector<int> Ids(const CorvaneKit::Storage::StorageCookMainSceneRewardAd& r) { return r.BonusList.Items(); }

TEST_F(MainSceneAdRewardModelTest, ANewSaveStartsTurnZeroWithTheConfiguredBonusesThatExistAndAnAmountForEveryBonus) {
  // The unknown id is dropped and the rest keep their configured order: 3, 99, 1, 2 becomes 3, 1,
  // 2.
  LoadAdModule(Module("[3, 99, 1, 2]"));  // 99 has no bonus record
  auto* record = Model().GetStorage();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->TodayClaimTurn(), 0);
  EXPECT_EQ(record->ClaimedCount(), 0);
  EXPECT_EQ(Ids(*record), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(record->LastResetTime(), nowMs);
  // Every catalogue record, not only the chain's, within Min..Max (both included).
  for (auto [id, min, max] : std::vector<std::array<int, 3>>{{1, 100, 100}, {2, 5, 8}, {3, 10, 10}, {4, 3, 3},
                                                             {1001, 50, 50}, {7, 1, 1}}) {
    SCOPED_TRACE(id);
    int amount = -1;
    // Ids 1001 and 7 are not in the chain [3, 99, 1, 2] and still need a drawn amount, because
    // amounts are drawn per catalogue record.
    ASSERT_TRUE(record->BonusCount.TryGetValue(id, amount));
    EXPECT_GE(amount, min);
    EXPECT_LE(amount, max);
  }
  // The second argument is the fallback for an id that has no entry in BonusCount, as 99 has none
  // here.
  EXPECT_EQ(Model().AmountOf(99, 42), 42) << "without a drawn amount the bonus pays its Min";
}

TEST_F(MainSceneAdRewardModelTest, TheChainDrawIncludesMax) {
  bool sawMax = false;
  // Bonus 2 pays 5, 6, 7 or 8. If these are equally likely, the chance that 200 draws miss 8 is
  // 0.75 to the power 200, about 1 in 10^25, so a failure means Max is excluded. The loop ends at
  // the first 8.
  for (int draw = 0; draw < 200 && !sawMax; ++draw) {
    // Calling the draw directly gives new amounts without a new day or a completed chain.
    Model().CreateBonusList();
    int amount = 0;
    ASSERT_TRUE(Chain().BonusCount.TryGetValue(2, amount));
    ASSERT_GE(amount, 5);
    ASSERT_LE(amount, 8);
    sawMax = amount == 8;
  }
  EXPECT_TRUE(sawMax) << "Max is one of the chain's amounts";
}

// One row: the chain state planted before the clock moves, then the turn expected afterwards and
// whether a new chain must have been drawn.
struct ResetCase {
  const char* name;
  int claimedBefore;  // of the 3-bonus chain
  int turnBefore;
  int64_t dayOffset;  // days after the chain's reset
  int turnAfter;
  bool newChain;
};

TEST_F(MainSceneAdRewardModelTest, TheTurnAndTheChainResetByDayAndByACompletedChain) {
  // A new day takes precedence over completion. The last row has a completed chain on turn 1, yet
  // the day change gives turn 0 and not turn 2.
  const ResetCase cases[] = {
      {"half-claimed, same day: kept", 1, 0, 0, 0, false},
      {"completed, same day: next turn", 3, 0, 0, 1, true},
      {"completed on the second turn: third turn", 3, 1, 0, 2, true},
      {"half-claimed over midnight: turn 0", 2, 1, 1, 0, true},
      {"completed, next day: turn 0", 3, 1, 1, 0, true},
  };
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetDay(kDay);
    // A reset time of zero lies on a much earlier day, so the next GetStorage() draws a new chain.
    // Without it a row would start from the counts the previous row left behind.
    Chain().LastResetTime = 0;
    ASSERT_NE(Model().GetStorage(), nullptr);  // a fresh chain of today
    Chain().ClaimedCount = c.claimedBefore;
    Chain().TodayClaimTurn = c.turnBefore;
    // A non-zero marker, so that the check for 0 below proves the reset cleared the field.
    Chain().FinalRewardIndex = 7;
    // Taken before the second GetStorage(), which overwrites the time when it resets.
    const int64_t resetAt = Chain().LastResetTime();
    SetDay(kDay + c.dayOffset);
    // The reset happens inside this call; moving the clock alone changes nothing in the record.
    auto* record = Model().GetStorage();
    EXPECT_EQ(record->TodayClaimTurn(), c.turnAfter);
    if (c.newChain) {
      EXPECT_EQ(record->ClaimedCount(), 0);
      EXPECT_EQ(record->FinalRewardIndex(), 0);
      EXPECT_EQ(record->LastResetTime(), nowMs);
      EXPECT_EQ(Ids(*record), (std::vector<int>{1, 2, 3}));
    } else {
      EXPECT_EQ(record->ClaimedCount(), c.claimedBefore);
      EXPECT_EQ(record->LastResetTime(), resetAt);
    }
  }
}

TEST_F(MainSceneAdRewardModelTest, TheButtonShowsWhileUnlockedAndATurnIsLeftAndGoesUntilTheNextDay) {
  LoadAdModule(Module("[1, 2]", /*turns=*/2));
  EXPECT_TRUE(Model().ShouldShowMainSceneAdButton());
  // Each turn is a chain of two bonuses, so two claims finish it. The argument 2 is the number of
  // cells on show, which caps how far a claim may go.
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    ASSERT_TRUE(Model().IsRoundAvailable());
    ASSERT_TRUE(Model().ClaimNext(2).has_value());
    ASSERT_TRUE(Model().ClaimNext(2).has_value());
  }
  EXPECT_FALSE(Model().IsRoundAvailable()) << "two chains done: the day's turns are used";
  EXPECT_EQ(Chain().TodayClaimTurn(), 2);
  EXPECT_FALSE(Model().ShouldShowMainSceneAdButton());
  SetDay(kDay + 1);
  EXPECT_TRUE(Model().ShouldShowMainSceneAdButton()) << "a new UTC day starts at turn 0";
  EXPECT_EQ(Chain().TodayClaimTurn(), 0);

  // The day change above left the turn at 0, so the level lock is the one thing that can hide the
  // button here.
  SetResult(kUnlockLevel, false);
  EXPECT_FALSE(Model().ShouldShowMainSceneAdButton()) << "locked below the rewarded videos' level";
}

TEST_F(MainSceneAdRewardModelTest, AChainWhoseConfiguredIdLacksARecordStillCompletes) {
  LoadAdModule(Module("[1, 99]", /*turns=*/2));
  // Completion has to be measured against the drawn list of one bonus, not the two configured ids.
  // Counted against two, the chain would stay at 1 of 2 with nothing left to claim.
  ASSERT_EQ(Ids(*Model().GetStorage()), (std::vector<int>{1}));
  ASSERT_TRUE(Model().ClaimNext(1).has_value());
  EXPECT_EQ(Model().GetStorage()->TodayClaimTurn(), 1) << "the one-bonus chain was complete: next turn";
  EXPECT_EQ(Chain().ClaimedCount(), 0);
}

TEST_F(MainSceneAdRewardModelTest, AClaimGrantsTheDrawnAmountOnceAndStopsWithoutChangeWhenItCannotPay) {
  LoadAdModule(Module("[1, 7, 2]"));  // bonus 7 pays a reward id without configuration
  Model().GetStorage();
  const int coins = Coins();
  auto claimed = Model().ClaimNext(3);
  ASSERT_TRUE(claimed.has_value());
  EXPECT_EQ(claimed->rewardId, 2);
  // Bonus 1 has Min and Max both at 100, so the random draw has one possible result and the exact
  // amount can be checked.
  EXPECT_EQ(claimed->amount, 100);
  EXPECT_EQ(claimed->claimedCount, 1);
  EXPECT_EQ(Coins(), coins + 100);

  EXPECT_FALSE(Model().ClaimNext(3).has_value()) << "bonus 7's reward is not configured";
  // A refused claim must not advance the count, or the player would skip a bonus without being
  // paid.
  EXPECT_EQ(Chain().ClaimedCount(), 1);
  EXPECT_EQ(Coins(), coins + 100);
  // One bonus is already claimed, so a limit of one cell is used up.
  EXPECT_FALSE(Model().ClaimNext(1).has_value()) << "no claim beyond the cells shown";
}

TEST_F(MainSceneAdRewardModelTest, TheTimeToTheResetCountsToTheNextUtcMidnightAndNeverBelowZero) {
  // At exactly midnight a whole day is left, 86,400,000 ms, not zero. That still fits in a 32-bit
  // int. One millisecond before midnight gives 1.
  struct Case {
    int64_t msIntoDay;
    int left;
  } cases[] = {{kDayMs - 1000, 1000}, {kDayMs - 1, 1}, {0, static_cast<int>(kDayMs)}, {kDayMs / 2, 43'200'000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.msIntoDay);
    nowMs = kDay * kDayMs + c.msIntoDay;
    EXPECT_EQ(Model().GetLeftTimeToReset(), c.left);
  }
}

}  // namespace
}  // namespace adrewardstest
