// A player's purchases through the store model with the local platform store
// and the loopback server: diamonds for money, then goods for those diamonds;
// a cancelled, a declined and a deferred purchase that is paid after a restart.
#include <gtest/gtest.h>

#include <fstream>

#include "economy/currency/CoinModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/iap/StoreFixture.h"

namespace {

using namespace iaptest;
using Corvane::StoreUIModel;

constexpr int kGemsRow = 1;  // 100 diamonds for 0.99
constexpr int kBoost = 6;    // 5 boosts for 10 diamonds
constexpr int kBoostPrice = 10, kBoostCount = 5;
constexpr int kEnergyPrice = 12;

class PurchaseFlowTest : public StoreFixture {};

TEST_F(PurchaseFlowTest, DiamondsForMoneyThenGoodsForDiamonds) {
  StartGame();
  const int startGems = Diamonds();
  const int startCoins = Corvane::CoinModel::Instance()->CoinNumber();
  BuyRow(kGemsRow);
  ASSERT_EQ(Diamonds(), startGems + 100);
  EXPECT_EQ(FulfilledOnServer("com.corvane.cafe.gems1"), 1);

  // Boosts from the store for diamonds.
  const int boosts = StoreUIModel::Instance()->BoostCount(kBoost);
  ASSERT_TRUE(StoreUIModel::Instance()->BuyBoost(kBoost, false, nullptr));
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(kBoost), boosts + kBoostCount);
  EXPECT_EQ(Diamonds(), startGems + 100 - kBoostPrice);

  // A refill of energy for diamonds.
  auto* energy = Corvane::EnergyModel::Instance();
  ::RMBI::ItemChangeReasonArgs args(::RMBI::BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL);
  while (energy->EnergyNumber() > 0) ASSERT_TRUE(energy->CostEnergy(1, args));
  ASSERT_TRUE(energy->BuyEnergyWithDiamond());
  EXPECT_EQ(energy->EnergyNumber(), energy->MaxEnergy());
  EXPECT_EQ(Diamonds(), startGems + 100 - kBoostPrice - kEnergyPrice);
  // No shop row sells coins; they stay as they were.
  EXPECT_EQ(Corvane::CoinModel::Instance()->CoinNumber(), startCoins);
  EXPECT_EQ(LocalPurchaseStore::Instance()->PaidCount(), 1);
}

TEST_F(PurchaseFlowTest, CancelledDeclinedAndDeferredPurchasesAndTheDeferredPaidAfterARestart) {
  StartGame();
  const int startGems = Diamonds();
  auto* platform = LocalPurchaseStore::Instance();
  platform->QueueAnswer(Answer::Cancel);
  BuyRow(kPackRow);
  platform->QueueAnswer(Answer::Fail);
  BuyRow(kPackRow);
  platform->QueueAnswer(Answer::Defer);
  BuyRow(kPackRow);
  EXPECT_EQ(Diamonds(), startGems);
  EXPECT_EQ(platform->PaidCount(), 0);
  EXPECT_EQ(FulfilledOnServer(), 0);

  std::ofstream(LocalPurchaseStore::ControlFile()) << R"({"completeDeferred": "succeed"})";
  Restart();
  EXPECT_TRUE(DeliverThroughTheStore().success);
  EXPECT_EQ(Diamonds(), startGems + kPackGems);
  EXPECT_EQ(FulfilledOnServer(kPackId), 1);
  EXPECT_FALSE(DeliverThroughTheStore().success);
  EXPECT_EQ(Diamonds(), startGems + kPackGems);
}

}  // namespace
