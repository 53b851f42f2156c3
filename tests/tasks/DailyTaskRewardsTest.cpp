// The rewards beside the daily tasks: the weekly ladder's stages and their
// claim with its reward window, and the daily bonus (its weighted draw, the
// normal amount, its state over the day's claims and what its claim pays).
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "TasksFixture.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "economy/tips/TipRewardController.h"
#include "tasks/TasksInstall.h"
#include "tasks/ui/DailyTaskWindows.h"
#include "ui/UIManager.h"

namespace taskstest {
namespace {

using Stage = DailyTaskModel::ActivationStageState;

// Feeds hand-made config rows to the task model and checks what it stores, pays and shows. A test
// replaces a table, changes points, task flags or the clock, calls the model or clicks a window,
// then compares the save, the gem or boost count and the UI. Some cases bypass the model and test
// the draw, the amount or the normal generator with fixed numbers. Payouts are measured against a
// count read before the claim. Renewal tests depend on order: the clock moves, CheckData renews
// the tasks, then a step or RefreshDailyBonus draws the bonus.
class DailyTaskRewardsTest : public TasksFixture {
 protected:
  // Swaps the table without the Init call that SetBonuses makes; the model still follows at once,
  // as the empty table at the end of the ladder test shows. Types and counts are lists split by
  // ";" and paired by position: "2;1" with "50;1000" means 50 of reward 2 and 1000 of reward 1.
  static void SetStages(const std::vector<std::tuple<int, int, std::string, std::string>>& rows) {
    Config::Rows<Config::BlazePointConfig> table;
    for (const auto& [id, need, types, counts] : rows) {
      auto row = std::make_shared<Config::BlazePointConfig>();
      row->Id = id;
      row->RequirePoint = need;
      row->RewardType = types;
      row->RewardCount = counts;
      table.push_back(row);
    }
    Configs().BlazePointConfigs = table;
  }
  // The amount is average + g * difference for a normal g, so a difference of 0 always gives the
  // average and takes chance out of a test. Boost 0 pays gems, while boost 2 adds to the count of
  // boost 2.
  static std::shared_ptr<Config::TaskBonusConfig> Bonus(int id, int boost, int average, int difference, int min,
                                                        int max, int weight) {
    auto row = std::make_shared<Config::TaskBonusConfig>();
    row->Id = id;
    row->BoostId = boost;
    row->Average = average;
    row->Difference = difference;
    row->Min = min;
    row->Max = max;
    row->Probability = weight;
    return row;
  }
  static void SetBonuses(const std::vector<std::shared_ptr<Config::TaskBonusConfig>>& rows) {
    Configs().TaskBonusConfigs = Config::Rows<Config::TaskBonusConfig>(rows.begin(), rows.end());
    M().Init();
  }
  // Gives one digit for each stage id from 1 to 3, the number of its enum value: 0 not reached, 1
  // claimable, 2 claimed.
  static std::string States() {
    std::string s;
    for (int id = 1; id <= 3; ++id) s += static_cast<char>('0' + static_cast<int>(M().GetActivationState(id)));
    return s;
  }
};

// 60 points cover the needs of 20 and 50 but not 100, hence "110". Stage 2 is then claimed while
// stage 1 is still open, so stages need not be claimed in order.
TEST_F(DailyTaskRewardsTest, LadderStagesOpenWithThePointsAndPayOnceAWeek) {
  SetStages({{1, 20, "2", "100"}, {2, 50, "2;1", "50;1000"}, {3, 100, "1", "5"}});
  EXPECT_EQ(M().GetMaxActivationNeedValue(), 100);
  M().AddActivation(60);
  EXPECT_EQ(States(), "110");

  const int gems = DiamondModel::Instance()->DiamondNumber();
  int closed = 0;
  ASSERT_TRUE(M().ClaimActivationReward(2, 1, [&] { ++closed; }));
  EXPECT_EQ(States(), "120");
  EXPECT_EQ(Cook().ClaimedActivationStage.Items(), (std::vector<int>{2}));
  // The 1000 gems are the second pair of stage 2, and they arrive while the reward window is still
  // open.
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems + 1000);
  EXPECT_FALSE(M().ClaimActivationReward(2, 1, nullptr));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems + 1000);

  // The reward window: the gift picture of index 1, two items in order, the close action after closing.
  auto* window = UIManager::Instance()->GetUIWindow<DailyTaskRewardController>(DailyTaskModel::kRewardWindowPath);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->gameObject()->Find("__GiftGroup/__GiftRewardCell2")->ActiveSelf());
  EXPECT_FALSE(window->gameObject()->Find("__GiftGroup/__GiftRewardCell1")->ActiveSelf());
  engine::GameObject* content = window->gameObject()->Find("Content");
  ASSERT_EQ(content->transform()->ChildCount(), 2);
  EXPECT_EQ(closed, 0);
  window->OnOkClick();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(DailyTaskModel::kRewardWindowPath));

  M().RefreshActivation();
  // Stage 2 was already claimed, so its 0 here means the refresh clears the claims as well as the
  // points.
  EXPECT_EQ(States(), "000");
  SetStages({});
  // With no rows the greatest need is -1, not 0, and an id without a row counts as not reached.
  EXPECT_EQ(M().GetMaxActivationNeedValue(), -1);
  EXPECT_EQ(M().GetActivationState(1), Stage::CanNotClaim);
}

TEST_F(DailyTaskRewardsTest, ThePointsTabShowsTheLadderClaimsAReachedStageAndOffersTheBonusOnceTheDayIsDone) {
  SetStages({{1, 20, "2", "100"}, {2, 50, "2;1", "50;1000"}});
  SetBonuses({Bonus(1, 2, 3, 0, 1, 5, 10)});
  SetTasks({Row(1, "like", 1, 1), Row(2, "serve", 2, 1), Row(3, "pass", 3, 1)});
  InstallTasks();
  M().CheckData();
  M().AddActivation(30);
  auto* window = dynamic_cast<DailyTaskController*>(
      UIManager::Instance()->OpenWindow(DailyTaskController::kPath, UIWindowType::Normal));
  ASSERT_NE(window, nullptr);
  DailyTaskActivationController* tab = window->activation.Get();
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(window->PointsTabShown()) << "the window opens on its tasks";
  auto* points = window->gameObject()->Find("DailyTask/BG/ButtonGroup/ToggleGroup/ActivityToggle")
                     ->GetComponent<engine::Toggle>();
  points->SetIsOn(true);
  ASSERT_TRUE(window->PointsTabShown());
  EXPECT_FALSE(window->taskMain->gameObject()->ActiveSelf());
  EXPECT_EQ(tab->PointsText->text(), "30/50");
  // The bar is measured against the greatest need in the ladder: 30 / 50 = 0.6.
  EXPECT_FLOAT_EQ(tab->PointsSlider->Value(), 0.6f);
  ASSERT_EQ(tab->stages.size(), 2u);
  auto claimable = [&](size_t i) { return tab->stages[i].node->Find("__ClaimableImage")->ActiveSelf(); };
  auto claimed = [&](size_t i) { return tab->stages[i].node->Find("__ClaimedImage")->ActiveSelf(); };
  EXPECT_TRUE(claimable(0));
  EXPECT_FALSE(claimable(1));

  // A stage not reached shows its rewards; a reached one pays with its gift picture.
  tab->OnStageClick(1);
  // Click indexes start at 0 and stage ids at 1, so index 1 is stage 2, which needs 50 points
  // against the 30 held.
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(TipRewardController::kPath));
  EXPECT_EQ(M().GetActivationState(2), Stage::CanNotClaim);
  tab->OnStageClick(0);
  EXPECT_EQ(M().GetActivationState(1), Stage::Claimed);
  EXPECT_TRUE(claimed(0));
  EXPECT_FALSE(claimable(0));
  auto* reward = UIManager::Instance()->GetUIWindow<DailyTaskRewardController>(DailyTaskModel::kRewardWindowPath);
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(reward->gameObject()->Find("__GiftGroup/__GiftRewardCell1")->ActiveSelf());
  reward->OnOkClick();

  // The bonus was drawn on first sight; it opens once the day's three tasks are claimed.
  EXPECT_EQ(Cook().CurrentTaskBonusId(), 1);
  EXPECT_EQ(tab->BonusText->text(), "x3");
  EXPECT_FALSE(tab->BonusClaimButton->gameObject()->ActiveSelf());
  // The flags are written straight into the save, which pays no task reward but does not tell the
  // tab either. The button appears only after the refresh call below.
  for (int slot = 0; slot < 3; ++slot) Cook().LastTaskCookingRewardFetched.Set(slot, true);
  window->RefreshActivationUI();
  ASSERT_TRUE(tab->BonusClaimButton->gameObject()->ActiveSelf());
  const int boosts = StoreUIModel::Instance()->BoostCount(2);
  tab->BonusClaimButton->onClick.Invoke();
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(2), boosts + 3);
  EXPECT_EQ(M().GetDailiTaskBonusState(), EDailyTaskBonusState::ENDED);
  EXPECT_FALSE(tab->BonusClaimButton->gameObject()->ActiveSelf());
  // The button is hidden by now, so the handler is called directly; refusing a second payout must
  // not depend on the button.
  tab->OnBonusClaimClick();  // claimed: a second claim pays nothing
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(2), boosts + 3);
}

TEST_F(DailyTaskRewardsTest, TheRewardWindowShowsOneGiftPictureAndRefusesListsThatDoNotPair) {
  struct Case {
    int gift;
    const char* shown;  // the four cells
  };
  // Gift indexes start at 0 and cell names at 1, so gift 2 lights the third cell. 4 and -1 lie on
  // either side of the valid 0 to 3 and light none.
  for (const Case& c : {Case{2, "0010"}, Case{4, "0000"}, Case{-1, "0000"}}) {
    SCOPED_TRACE(c.gift);
    auto* window = UIManager::Instance()->OpenWindow(DailyTaskModel::kRewardWindowPath, UIWindowType::PopupTip,
                                                     UIWindow::Args{std::vector<int>{0}, std::vector<int>{5}, c.gift});
    ASSERT_NE(window, nullptr);
    std::string shown;
    for (int i = 1; i <= 4; ++i)
      shown += window->gameObject()->Find("__GiftGroup/__GiftRewardCell" + std::to_string(i))->ActiveSelf() ? '1' : '0';
    EXPECT_EQ(shown, c.shown);
    // The window is closed and a frame is run, so the next case opens it afresh with its own
    // arguments.
    UIManager::Instance()->CloseWindow(DailyTaskModel::kRewardWindowPath, true);
    Step();
  }
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // Two reward ids against one count: the window still opens, but it logs the mismatch and builds
  // no item, not even the one that would pair.
  auto* window = UIManager::Instance()->OpenWindow(DailyTaskModel::kRewardWindowPath, UIWindowType::PopupTip,
                                                   UIWindow::Args{std::vector<int>{0, 1}, std::vector<int>{5}, 0});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->gameObject()->Find("Content")->transform()->ChildCount(), 0);
  EXPECT_TRUE(log->Contains("Reward index and num are not same !!!"));
}

TEST_F(DailyTaskRewardsTest, TheBonusDrawGivesTheFirstRowOneDrawMoreAndTheLastOneLess) {
  const std::vector<std::shared_ptr<Config::TaskBonusConfig>> even{Bonus(1, 0, 1, 0, 0, 9, 50),
                                                                   Bonus(2, 0, 1, 0, 0, 9, 50)};
  int first = 0;
  // A row is taken while the roll is at or below the running sum of weights. With 50 and 50, rolls
  // 0 to 50 pick the first row, 51 of them, and rolls 51 to 99 pick the second, 49 of them.
  for (int r = 0; r < 100; ++r) first += Config::TaskBonusConfig::PickIndex(even, r) == std::optional<std::size_t>(0);
  EXPECT_EQ(first, 51);
  EXPECT_EQ(Config::TaskBonusConfig::PickIndex(even, 51), std::optional<std::size_t>(1));
  const std::vector<std::shared_ptr<Config::TaskBonusConfig>> zeroFirst{Bonus(1, 0, 1, 0, 0, 9, 0),
                                                                        Bonus(2, 0, 1, 0, 0, 9, 10)};
  // The same inclusive comparison lets a row of weight 0 win when it comes first and the roll is
  // 0.
  EXPECT_EQ(Config::TaskBonusConfig::PickIndex(zeroFirst, 0), std::optional<std::size_t>(0));
  EXPECT_FALSE(Config::TaskBonusConfig::PickIndex({}, 0));
}

TEST_F(DailyTaskRewardsTest, TheBonusAmountRoundsHalfToEvenAndFallsBackToMin) {
  const auto row = Bonus(1, 0, 10, 4, 5, 20, 1);
  struct Case {
    double g;
    int amount;
  };
  // With average 10 and difference 4, 0.625 gives 12.5 and rounds to 12, while 0.875 gives 13.5
  // and rounds to 14. -2 gives 2, below the minimum of 5. 3 gives 22, above the maximum of 20, and
  // also becomes 5, not 20. 2.5 gives exactly 20, which is still in range.
  for (const Case& c : {Case{0.625, 12}, Case{0.875, 14}, Case{-2, 5}, Case{3, 5}, Case{2.5, 20}, Case{0, 10}}) {
    SCOPED_TRACE(c.g);
    EXPECT_EQ(row->AmountFor(c.g), c.amount);
  }
}

TEST_F(DailyTaskRewardsTest, TheNormalGeneratorHandsOutPairsAndRejectsPointsOutsideTheCircle) {
  // (50, 50) is the centre and (0, 0) a corner: both are drawn again.
  std::deque<int> draws{50, 50, 0, 0, 80, 30, 10, 60};
  // Each draw v becomes 2 * v / 100 - 1. The pair (50, 50) gives a squared radius of 0, whose
  // logarithm is unusable, and (0, 0) gives 2, which would put a negative number under the root.
  Gaussian g([&] {
    const int v = draws.front();
    draws.pop_front();
    return v;
  });
  // These stay float until the products below, because EXPECT_DOUBLE_EQ allows only a few units in
  // the last place and 0.8 as a double would give another result.
  const float v1 = 2.f * 0.8f - 1.f, v2 = 2.f * 0.3f - 1.f;
  const float s = v1 * v1 + v2 * v2;
  const double f = std::sqrt(-2.0 * std::log(static_cast<double>(s)) / static_cast<double>(s));
  EXPECT_DOUBLE_EQ(g.Rand(), static_cast<double>(v1) * f);
  EXPECT_DOUBLE_EQ(g.Rand(), static_cast<double>(v2) * f);
  // Two calls used six of the eight draws: four rejected and one accepted pair. The second call
  // returned the stored half without drawing.
  EXPECT_EQ(draws.size(), 2u);
  g.Rand();  // the third call draws a new pair
  EXPECT_TRUE(draws.empty());
}

TEST_F(DailyTaskRewardsTest, TheBonusStateFollowsTheDaysClaimsAndStaysEndedUntilTheNextDraw) {
  SetBonuses({Bonus(1, 2, 3, 0, 1, 5, 10)});
  SetTasks({Row(1, "like", 1, 1), Row(2, "serve", 2, 1), Row(3, "pass", 3, 1)});
  M().CheckData();
  M().ClaimDailyTaskBonusReward();  // before any draw: nothing
  EXPECT_FALSE(Cook().LastTaskBonusClaimed());

  M().RefreshDailyBonus();
  EXPECT_EQ(Cook().CurrentTaskBonusId(), 1);
  EXPECT_EQ(Cook().CurrentTaskBonusCount(), 3);
  for (int slot = 0; slot < 2; ++slot) Cook().LastTaskCookingRewardFetched.Set(slot, true);
  EXPECT_EQ(M().GetDailiTaskBonusState(), EDailyTaskBonusState::ONTASK);
  Cook().LastTaskCookingRewardFetched.Set(2, true);
  EXPECT_EQ(M().GetDailiTaskBonusState(), EDailyTaskBonusState::CLAM);

  const int boosts = StoreUIModel::Instance()->BoostCount(2);
  M().ClaimDailyTaskBonusReward();
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(2), boosts + 3);  // at once
  EXPECT_EQ(M().GetDailiTaskBonusState(), EDailyTaskBonusState::ENDED);
  // No frame is stepped in this test, so the model cannot draw a bonus by itself. That separates
  // the renewal of the tasks, which leaves the state ENDED, from the draw that ends it.
  now += kDayMs;
  M().CheckData();
  EXPECT_EQ(M().GetDailiTaskBonusState(), EDailyTaskBonusState::ENDED);
  M().RefreshDailyBonus();
  EXPECT_EQ(M().GetDailiTaskBonusState(), EDailyTaskBonusState::ONTASK);
}

TEST_F(DailyTaskRewardsTest, EachDailyRenewalDrawsItsBonusAtTheModelsNextStepWithNoWindowOpen) {
  SetBonuses({Bonus(1, 2, 3, 0, 1, 5, 10)});
  SetTasks({Row(1, "like", 1, 1), Row(2, "serve", 2, 1), Row(3, "pass", 3, 1)});
  M().CheckData();
  // One short frame is enough: CheckData only prepares the draw, and the model's next step makes
  // it.
  Step(1, 0.01);
  EXPECT_EQ(Cook().CurrentTaskBonusId(), 1) << "the first tasks bring the first bonus";
  for (int slot = 0; slot < 3; ++slot) Cook().LastTaskCookingRewardFetched.Set(slot, true);
  M().ClaimDailyTaskBonusReward();
  ASSERT_EQ(M().GetDailiTaskBonusState(), EDailyTaskBonusState::ENDED);
  Step(1, 0.01);
  EXPECT_EQ(M().GetDailiTaskBonusState(), EDailyTaskBonusState::ENDED) << "no renewal, no new bonus";

  now += kDayMs;
  M().CheckData();  // the next day's renewal, the task window closed
  Step(1, 0.01);
  EXPECT_FALSE(Cook().LastTaskBonusClaimed());
  EXPECT_EQ(M().GetDailiTaskBonusState(), EDailyTaskBonusState::ONTASK) << "the new day has a bonus of its own";
}

// The gem payout is delayed while the claimed flag is set at once, so the flag cannot be taken as
// proof that the gems have arrived.
TEST_F(DailyTaskRewardsTest, AGemBonusPaysOneSecondOfUnscaledTimeLaterEvenWhenTheGameIsPaused) {
  SetBonuses({Bonus(1, 0, 7, 0, 1, 20, 10)});
  M().RefreshDailyBonus();
  ASSERT_EQ(Cook().CurrentTaskBonusCount(), 7);
  const int gems = DiamondModel::Instance()->DiamondNumber();
  engine::Time::SetTimeScale(0);
  M().ClaimDailyTaskBonusReward();
  EXPECT_TRUE(Cook().LastTaskBonusClaimed());
  // 50 frames of 0.01 s make half a second, too early for the payout. The 60 below bring the total
  // to 1.1 s, past the one second.
  Step(50, 0.01);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems);
  Step(60, 0.01);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems + 7);
  // The time scale is global engine state, so it is put back to 1 before the test ends.
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace taskstest
