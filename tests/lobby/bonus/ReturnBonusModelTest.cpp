// The returning-player bonus: which tier becomes pending for the time away
// and since the last grant, that the pending tier survives a restart and is
// granted once, what a grant pays, damaged rows, and the welcome-back window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BonusFixture.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "lobby/bonus/ReturnBonusModel.h"
#include "lobby/bonus/WelcomeBackController.h"
#include "storage/StorageManager.h"

namespace bonustest {
namespace {

// A fixed server "now"; times are set relative to it.
constexpr int64_t kNow = 1'800'000'000'000;
constexpr int64_t kHourMs = 3'600'000;

// The model's choice rests on the server time set in SetUp, the last login the base fixture hands
// out, and two save fields: the time of the last grant and the pending tier's id, where 0 means
// none. CheckReturnBonus turns the times into a pending id; TryPopReturnBonus pays that tier,
// clears the id and opens the window. Tests call the two separately, so a pending id can also be
// written straight into the save.
class ReturnBonusModelTest : public BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    SetServerTime(kNow);
  }
  static ReturnBonusModel& M() { return *ReturnBonusModel::Instance(); }
  // Types and counts are comma-separated lists matched by position: "1,2" with "20,800" means 20
  // of reward 1 and 800 of reward 2.
  static std::shared_ptr<Config::ReturnBonusConfig> Row(int id, int minDays, const std::string& types,
                                                        const std::string& counts) {
    auto row = std::make_shared<Config::ReturnBonusConfig>();
    row->Id = id;
    row->MinDays = minDays;
    row->RewardType = types;
    row->RewardCount = counts;
    return row;
  }
  // Replaces the whole table, so the sample tiers are gone for the rest of the test. The order of
  // the rows matters, as it settles ties.
  static void SetRows(std::vector<std::shared_ptr<Config::ReturnBonusConfig>> rows) {
    GameConfigManager::Instance()->ReturnBonusConfigs = std::move(rows);
  }
  // Away `days` (plus an hour, so the estimate's running on cannot matter).
  void AwayDays(int days) { lastLogin = static_cast<uint64_t>(kNow - days * kDayMs - kHourMs); }
  // With 5 this is five days and an hour ago, enough for the three-day tier but not for the
  // seven-day one.
  static void GrantedDaysAgo(int days) {
    Cook().LastClaimReturnBonusTime = static_cast<uint64_t>(kNow - days * kDayMs - kHourMs);
  }
  static int Pending() { return Cook().UnClaimedReturnBonusId(); }
  static bool WindowOpen() { return UIManager::Instance()->IsWindowOpen(ReturnBonusModel::kWindowPath); }
  // Writes the save, drops the loaded storages and reads them again, so later checks see only what
  // was really stored.
  static void Restart() {
    auto* storage = CorvaneKit::Storage::StorageManager::Instance();
    ASSERT_TRUE(storage->SaveToLocal());
    storage->Release();
    storage->Reload();
  }
};

TEST_F(ReturnBonusModelTest, TheLargestTierMetBothSinceTheLastLoginAndSinceTheLastGrantBecomesPending) {
  // The sample tiers: id 1 three days, id 2 seven days, id 3 thirty days.
  struct Case {
    const char* name;
    int awayDays;
    int grantedDaysAgo;  // -1: never granted
    int pendingBefore;
    int pendingAfter;
  };
  // Both waits must reach a tier's minimum. Ten days away meets tiers 1 and 2; a grant five days
  // ago leaves only tier 1, and one two days ago leaves none. A pending id is replaced only by a
  // higher one, so 3 stays although tier 2 is met.
  const Case cases[] = {
      {"away 10 days, never granted", 10, -1, 0, 2},
      {"away 10 days, granted 5 days ago", 10, 5, 0, 1},
      {"away 10 days, granted 2 days ago: nothing changes", 10, 2, 0, 0},
      {"away 40 days", 40, -1, 0, 3},
      {"away 2 days", 2, -1, 0, 0},
      {"exactly the minimum counts", 3, -1, 0, 1},
      {"a pending higher id is never lowered", 10, -1, 3, 3},
      {"a met higher id replaces a lower pending one", 40, -1, 1, 3},
      {"a pending tier stays when none is met", 1, -1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This case leaves out AwayDays' extra hour, to put the login exactly three days back, on the
    // tier's limit.
    if (c.awayDays == 3) {
      lastLogin = static_cast<uint64_t>(kNow - 3 * kDayMs);
    } else {
      AwayDays(c.awayDays);
    }
    // Zero stands for never granted, and it also clears the time set by the case before.
    Cook().LastClaimReturnBonusTime = 0;
    if (c.grantedDaysAgo >= 0) GrantedDaysAgo(c.grantedDaysAgo);
    Cook().UnClaimedReturnBonusId = c.pendingBefore;
    M().CheckReturnBonus();
    EXPECT_EQ(Pending(), c.pendingAfter);
  }
}

TEST_F(ReturnBonusModelTest, TiesGoToTheFirstRowAndUnknownOrNewAccountsPickNothing) {
  // The higher id comes first among the seven-day rows, so a result of 4 shows that row order
  // decides and not the id. The three-day row is met as well but is the smaller tier.
  SetRows({Row(4, 7, "1", "10"), Row(2, 7, "1", "20"), Row(1, 3, "1", "5")});
  AwayDays(10);
  M().CheckReturnBonus();
  EXPECT_EQ(Pending(), 4) << "the first of two seven-day rows";

  // Without this the pending 4 would stay, because a check that meets no tier leaves a valid
  // pending id alone.
  Cook().UnClaimedReturnBonusId = 0;
  lastLogin = 0;  // a new account
  M().CheckReturnBonus();
  EXPECT_EQ(Pending(), 0);
  lastLogin.reset();  // the player-properties service has no record yet
  M().CheckReturnBonus();
  EXPECT_EQ(Pending(), 0);
}

TEST_F(ReturnBonusModelTest, APendingTierWhoseRowWasRemovedIsClearedAtTheNextCheck) {
  Cook().UnClaimedReturnBonusId = 9;
  // One day away meets no tier, so the id can only disappear because its row is missing, not
  // because another tier replaced it.
  AwayDays(1);
  M().CheckReturnBonus();
  EXPECT_EQ(Pending(), 0);
  EXPECT_FALSE(M().TryPopReturnBonus());
}

TEST_F(ReturnBonusModelTest, ThePendingTierSurvivesARestartAndIsGrantedOnce) {
  AwayDays(10);
  M().CheckReturnBonus();
  ASSERT_EQ(Pending(), 2);
  Restart();
  EXPECT_EQ(Pending(), 2) << "kept in the save";

  // Tier 2: 20 gems (reward 1), 800 coins (reward 2), an hour of unlimited energy (reward 4).
  const int gems = Gems();
  const int coins = Coins();
  EXPECT_TRUE(M().TryPopReturnBonus());
  EXPECT_TRUE(WindowOpen());
  EXPECT_EQ(Gems(), gems + 20);
  EXPECT_EQ(Coins(), coins + 800);
  EXPECT_EQ(Pending(), 0);
  // At least kNow and not equal to it, because the server time estimate runs on after it was set.
  EXPECT_GE(Cook().LastClaimReturnBonusTime(), static_cast<uint64_t>(kNow));
  EXPECT_EQ(Count(SentGameEvents(), RMBI::BiEventRM9::GAME_EVENT_RETURN_BONUS_CLAIM, ""), 1);
  UIManager::Instance()->CloseWindow(ReturnBonusModel::kWindowPath, true);
  Step();

  EXPECT_FALSE(M().TryPopReturnBonus()) << "granted once";
  // The player still counts as ten days away, but the grant was a moment ago, so no tier's wait
  // since the last grant is met.
  M().CheckReturnBonus();
  EXPECT_EQ(Pending(), 0) << "the grant restarts the wait";
  Restart();
  EXPECT_EQ(Pending(), 0);
  EXPECT_FALSE(M().TryPopReturnBonus());
  EXPECT_EQ(Gems(), gems + 20);
}

TEST_F(ReturnBonusModelTest, AGrantSkipsUnknownRewardIdsAndAMalformedRowGrantsNothingAndStaysPending) {
  // Row 1 mixes in spaces and an unknown reward: 7 of reward 1 and 30 of reward 2 are paid, and
  // the 5 of reward 999 is passed over. The other rows are malformed in one way each: fewer counts
  // than types, an id that is no number, and a negative count.
  SetRows({Row(1, 3, "1, 999,2", "7,5, 30"), Row(2, 3, "1,2", "20"), Row(3, 3, "1,x", "20,5"),
           Row(4, 3, "1", "-5")});
  const int gems = Gems();
  const int coins = Coins();
  EXPECT_TRUE(M().ClaimReturnBonus(1));
  EXPECT_EQ(Gems(), gems + 7);
  EXPECT_EQ(Coins(), coins + 30) << "reward 999 has no row and is skipped";

  for (int id : {2, 3, 4}) {
    SCOPED_TRACE(id);
    Cook().UnClaimedReturnBonusId = id;
    EXPECT_FALSE(M().TryPopReturnBonus());
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Pending(), id) << "kept for a mended table";
  }
  // Rows 2 and 3 begin with a valid 20 gems, yet nothing was added: a malformed row is refused as
  // a whole, not paid up to its bad entry.
  EXPECT_EQ(Gems(), gems + 7);
  EXPECT_FALSE(M().ClaimReturnBonus(42)) << "no such tier";
}

TEST_F(ReturnBonusModelTest, TheWindowShowsUpToFourRewardsAndClosingEitherWayContinuesTheQueueOnce) {
  SetRows({Row(1, 5, "1,2,3,4,11", "20,800,3,3600,2")});
  for (const char* button : {"Root/TopGroup/CloseButton", "Root/BottomGroup/ConfirmButton"}) {
    SCOPED_TRACE(button);
    continues = 0;
    // Written directly, so the second round opens although the first has just granted: popping a
    // pending tier does not ask for the wait again.
    Cook().UnClaimedReturnBonusId = 1;
    const int boosts = Boosts(1);
    ASSERT_TRUE(M().TryPopReturnBonus());
    EXPECT_EQ(Boosts(1), boosts + 2) << "the fifth reward is granted too";
    auto* w = UIManager::Instance()->GetUIWindow<WelcomeBackController>(ReturnBonusModel::kWindowPath);
    ASSERT_NE(w, nullptr);
    Step(2);
    const std::string cells = "Root/MiddleGroup/ContentGroup/RewardGroup/";
    EXPECT_EQ(SpriteOf(Find(w, cells + "**RewardCell1/__IconImage")), "icon_gem");
    EXPECT_EQ(TextOf(Find(w, cells + "**RewardCell2/__QuantityText")), "800");
    EXPECT_TRUE(Shown(Find(w, cells + "**RewardCell4")));
    // The number in the text is the tier's minimum of 5 days.
    EXPECT_EQ(TextOf(Find(w, "Root/MiddleGroup/ContentGroup/ContentText")),
              LocalizationManager::Instance().Format("&key.UI_welcomeback_msg2", "5"));
    Tap(Find(w, button));
    // The second tap must not continue the queue again.
    Tap(Find(w, button));
    Step(2);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(continues, 1);
  }
}

TEST_F(ReturnBonusModelTest, AShortTierHidesTheCellsBeyondItsRewards) {
  SetRows({Row(1, 5, "1", "20")});
  Cook().UnClaimedReturnBonusId = 1;
  ASSERT_TRUE(M().TryPopReturnBonus());
  auto* w = UIManager::Instance()->GetUIWindow<WelcomeBackController>(ReturnBonusModel::kWindowPath);
  ASSERT_NE(w, nullptr);
  const std::string cells = "Root/MiddleGroup/ContentGroup/RewardGroup/";
  EXPECT_TRUE(Shown(Find(w, cells + "**RewardCell1")));
  // The window has four fixed cells, and with one reward the cells 2 to 4 stay hidden.
  for (int i = 2; i <= 4; ++i) EXPECT_FALSE(Shown(Find(w, cells + "**RewardCell" + std::to_string(i))));
  EXPECT_EQ(Count(SentGameEvents(), RMBI::BiEventRM9::GAME_EVENT_RETURN_BONUS_POP, ""), 1);
}

}  // namespace
}  // namespace bonustest
