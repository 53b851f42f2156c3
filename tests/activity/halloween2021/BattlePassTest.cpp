// The battle pass: levels by experience, claims, the golden pass, the spin,
// the guide's start, and a saved record on a changed reward line.
#include <gtest/gtest.h>

#include "Halloween2021Fixture.h"
#include "economy/CommonUtilsUpgrade.h"
#include "engine/Random.h"

namespace halloween2021test {
namespace {

using Cell = CommonBattlePassActivityModel;

class BattlePassTest : public Halloween2021Fixture {
 protected:
  void TearDown() override {
    CommonUtils::SetStoreProductSource({});
    Halloween2021Fixture::TearDown();
  }
  // The guide has run: claims and the red dot count.
  static void FinishGuide() {
    Pass().InitGuideData();
    PassRecord().GuideStep = CommonBattlePassActivityModel::Step5;
  }
};

TEST_F(BattlePassTest, ExperienceCarriesOverAndTheLastRowIsNeverSpent) {
  Pass().AddExp(9);
  EXPECT_EQ(PassRecord().Level(), 0);
  Pass().AddExp(1);
  EXPECT_EQ(PassRecord().Level(), 1);
  EXPECT_EQ(PassRecord().Exp(), 0);
  EXPECT_EQ(CellState(1, false), Cell::CANGET);
  EXPECT_EQ(CellState(1, true), Cell::CANGET);
  EXPECT_EQ(Pass().LevelUpList(), (std::vector<int>{1}));
  Pass().AddExp(25);
  EXPECT_EQ(PassRecord().Level(), 3);
  EXPECT_EQ(PassRecord().Exp(), 5);
  EXPECT_EQ(Pass().LevelUpList(), (std::vector<int>{1, 2}));
  // Completed: experience only accumulates for spins.
  Pass().AddExp(30);
  EXPECT_EQ(PassRecord().Level(), 3);
  EXPECT_EQ(PassRecord().Exp(), 35);
  EXPECT_EQ(Pass().GetToNextLevelExp(), 30);
}

TEST_F(BattlePassTest, RedDotWaitsForTheGuideAndGoldenNeedsThePass) {
  Pass().InitGuideData();
  EXPECT_EQ(CellState(0, false), Cell::CANGET);
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step1);
  EXPECT_FALSE(Pass().IsHasReward());
  PassRecord().GuideStep = CommonBattlePassActivityModel::Step5;
  EXPECT_TRUE(Pass().IsHasReward());
  Pass().GetFreeRewardForCell(*PassRecord().RewardLineCell[0], {});
  EXPECT_FALSE(Pass().IsHasReward()) << "golden rewards wait for the golden pass";
  Pass().OnBuyGoldenSucc(*GameConfigManager::Instance()->GetShopConfig(9101));
  EXPECT_TRUE(Pass().IsHasGoldenRoll());
  EXPECT_TRUE(Pass().IsHasReward());
}

TEST_F(BattlePassTest, OnlyThisPassesGoldenItemIsDelivered) {
  Pass().OnBuyGoldenSucc(*GameConfigManager::Instance()->GetShopConfig(9102));
  EXPECT_FALSE(PassRecord().IsBuyGoldenRoll());
  Pass().OnBuyGoldenSucc(*GameConfigManager::Instance()->GetShopConfig(9101));
  EXPECT_TRUE(PassRecord().IsBuyGoldenRoll());
}

TEST_F(BattlePassTest, AnOwnedReportWithoutAReceiptGrantsNoGoldenPass) {
  CommonUtils::SetStoreProductSource({.localizedPrice = {}, .hasOwnedProduct = [](const auto&) { return true; }});
  EXPECT_FALSE(Pass().IsHasGoldenRoll());
  EXPECT_FALSE(PassRecord().IsBuyGoldenRoll());
}

TEST_F(BattlePassTest, ClaimingAllMergesAmountsAndGrantsEveryDecorationCard) {
  FinishGuide();
  Pass().OnBuyGoldenSucc(*GameConfigManager::Instance()->GetShopConfig(9101));
  Pass().AddExp(30);  // levels 1 and 2 reached
  shownRewards.clear();
  Pass().GetAllRewards();
  ASSERT_EQ(shownRewards.size(), 1u);
  // Coins: 5 (free 0) + 7 (golden 1) + 5 (free 2) + 50 (golden 2); gems 1; card 501 twice.
  EXPECT_EQ(shownRewards[0], (std::vector<std::pair<int, int>>{{2, 67}, {1, 1}, {501, 2}}));
  EXPECT_EQ(Value(Record().GotBuildingCardDict, 501), 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CellState(i, false), Cell::GETFINISH) << i;
    EXPECT_EQ(CellState(i, true), Cell::GETFINISH) << i;
  }
  shownRewards.clear();
  Pass().GetAllRewards();
  EXPECT_TRUE(shownRewards.empty());
}

TEST_F(BattlePassTest, ASingleCardClaimGrantsEachCardOfItsCount) {
  FinishGuide();
  Pass().AddExp(10);
  bool closed = false;
  Pass().GetFreeRewardForCell(*PassRecord().RewardLineCell[1], [&closed] { closed = true; });
  EXPECT_TRUE(closed);
  EXPECT_EQ(Value(Record().GotBuildingCardDict, 501), 2);
  EXPECT_EQ(CellState(1, false), Cell::GETFINISH);
  EXPECT_EQ(CellState(1, true), Cell::CANGET);
}

TEST_F(BattlePassTest, SpinCostComesFirstAndColumnsFollowTheSpinCount) {
  Pass().AddExp(30);  // completed, nothing left
  ASSERT_EQ(PassRecord().Level(), 3);
  EXPECT_FALSE(Pass().IsCanPlaySpin());
  EXPECT_EQ(Pass().GetSpinRewardIndex(), 0);
  EXPECT_EQ(PassRecord().SpinPlayNumber(), 0);
  engine::Random::InitState(7);
  std::vector<int> prizes;
  for (int spin = 1; spin <= 13; ++spin) {
    Pass().AddExp(100);
    ASSERT_TRUE(Pass().IsCanPlaySpin());
    prizes.push_back(Pass().GetSpinRewardIndex());
    EXPECT_EQ(PassRecord().Exp(), 0) << "the cost is taken by the spin";
  }
  EXPECT_EQ(prizes, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3}));
  struct Case {
    int played;
    int column;
  };
  for (const Case& c : {Case{3, 1}, Case{10, 2}, Case{999, 3}, Case{1000, 3}, Case{1001, 3}})
    EXPECT_EQ(Pass().SpinWeightColumn(c.played), c.column) << c.played;
}

TEST_F(BattlePassTest, SavedCellsFollowAChangedRewardLine) {
  FinishGuide();
  Pass().AddExp(100);  // completed: level 3, 70 left (the last row's 30 is not spent)
  Json longer = PassConfig();
  longer["rewardline"].push_back({{"Level", 3}, {"Coins", 99}, {"FreeReward", 2}, {"FreeRewardCount", 1}});
  longer["rewardline"].push_back({{"Level", 4}, {"Coins", 99}, {"FreeReward", 2}, {"FreeRewardCount", 1}});
  Reload(EventConfig(), longer);
  ASSERT_EQ(PassRecord().RewardLineCell.Count(), 5);
  // The leftover goes on: 70 pass the old last level (30) and leave 40.
  EXPECT_EQ(PassRecord().Level(), 3);
  EXPECT_EQ(PassRecord().Exp(), 40);
  EXPECT_EQ(CellState(3, false), Cell::CANGET);
  EXPECT_EQ(CellState(4, false), Cell::LOCK);

  Json shorter = PassConfig();
  shorter["rewardline"].erase(2);
  Reload(EventConfig(), shorter);
  EXPECT_EQ(PassRecord().RewardLineCell.Count(), 2);
  EXPECT_LE(PassRecord().Level(), 2);
  Pass().GetAllRewards();  // never reads past either list
}

TEST_F(BattlePassTest, OnlyTheHalloweenSubTypeIsTaken) {
  Model().ParseActivityServerData(activitytest::Reply(
      {{.id = "bp-other", .type = "50", .start = kStart, .end = kEnd, .rewardEnd = kEnd + 1000, .subType = "Other",
        .config = PassConfig().dump()}}));
  EXPECT_EQ(Pass().ActivityId, "bp21");
  EXPECT_TRUE(Pass().GetShopConfig());
}

#ifndef NDEBUG
TEST_F(BattlePassTest, DebugResetStartsTheTrackAgain) {
  FinishGuide();
  Pass().AddExp(35);
  Pass().DeBugReSetRewardProgress();
  EXPECT_EQ(PassRecord().Level(), 0);
  EXPECT_EQ(PassRecord().Exp(), 0);
  EXPECT_EQ(PassRecord().GuideStep(), CommonBattlePassActivityModel::Step1);
  EXPECT_EQ(CellState(0, false), Cell::CANGET);
  EXPECT_EQ(CellState(1, false), Cell::LOCK);
}
#endif

}  // namespace
}  // namespace halloween2021test
