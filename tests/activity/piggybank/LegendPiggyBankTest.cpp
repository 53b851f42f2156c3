// The legend raid on the current piggy: arming, the start, the purchase, the
// cool-down and the limit, on the pinned server clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PiggyBankFixture.h"
#include "activity/piggybank/LegendPiggyBankWindows.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "economy/currency/CoinModel.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/UIManager.h"

namespace piggytest {
namespace {

class LegendPiggyBankTest : public PiggyBankTest {
 protected:
  void SetUp() override {
    PiggyBankTest::SetUp();
    StartPiggy();
    StartLegend();
  }
  static std::shared_ptr<Corvane::LegendPiggyBankActivityModel::RaidInfo> Raid() { return Legend()->GetRaidInfo(7); }
};

TEST_F(LegendPiggyBankTest, ARaidArmsAtItsTriggerStartsCoolsDownAndStopsAtItsLimit) {
  SetFill(299);
  EXPECT_FALSE(Legend()->IsRaidActived(1));
  EXPECT_EQ(Raid(), nullptr) << "below the trigger nothing is armed";

  SetFill(300);
  EXPECT_FALSE(Legend()->IsRaidActived(1)) << "armed, not running";
  ASSERT_NE(Raid(), nullptr);
  EXPECT_EQ(Raid()->EndTime(), 0);

  ASSERT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false));
  EXPECT_TRUE(Legend()->IsRaidActived(1));
  EXPECT_EQ(Legend()->GetStorage()->RaidedTimes(), 1);
  EXPECT_EQ(Raid()->EndTime(), static_cast<int64_t>(kNow + kHour));
  EXPECT_EQ(Legend()->GetCurrentRaidLeftTime(1), static_cast<int64_t>(kHour));
  EXPECT_FALSE(Legend()->TryPlayCollectFullAnimation(1, false)) << "more than five minutes left";

  At(kNow + kHour - 299'999);
  EXPECT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false)) << "ending soon: its window opens";
  EXPECT_FALSE(Legend()->TryPlayCollectFullAnimation(1, true)) << "never from the piggy button";

  At(kNow + kHour + 1000);  // life over, cool-down running
  EXPECT_FALSE(Legend()->IsRaidActived(1));
  At(kNow + kHour + 601'000);  // cool-down over: armed again with its first gifts
  const auto giftsBefore = Raid()->RewardType.Items();
  EXPECT_FALSE(Legend()->IsRaidActived(1));
  EXPECT_FALSE(Raid()->PlayedAnimation());
  EXPECT_EQ(Raid()->RewardType.Items(), giftsBefore);
  ASSERT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false));
  EXPECT_EQ(Legend()->GetStorage()->RaidedTimes(), 2);

  At(kNow + 2 * kHour + 601'000 + 601'000 + 1000);  // second raid over and cooled down
  EXPECT_FALSE(Legend()->IsRaidActived(1));
  EXPECT_FALSE(Legend()->TryPlayCollectFullAnimation(1, false)) << "limit of 2 reached";
}

TEST_F(LegendPiggyBankTest, GiftsAreDrawnWithoutRepetitionAndTheLaterAmountWinsForOneId) {
  SetFill(300);
  Legend()->IsRaidActived(1);
  ASSERT_NE(Raid(), nullptr);
  ASSERT_EQ(Raid()->RewardType.Count(), 3) << "five draws from a pool of three";
  ASSERT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false));
  const auto rewards = Legend()->GetRaidRewards(1);
  ASSERT_EQ(rewards.size(), 2u);
  int later = 0;
  for (int i = 0; i < Raid()->RewardType.Count(); ++i)
    if (Raid()->RewardType[i] == 3) later = Raid()->RewardCount[i];
  EXPECT_EQ(rewards.at(3), later);
  EXPECT_EQ(rewards.at(2), 20);
}

TEST_F(LegendPiggyBankTest, APurchaseDuringARaidPaysTheCapacityAndEndsTheRaid) {
  SetFill(300);
  Legend()->IsRaidActived(1);
  ASSERT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false));
  const auto gifts = Legend()->GetRaidRewards(1);
  ASSERT_EQ(gifts.count(2), 1u) << "the coin gift is among the draws";
  const int before = Gems();
  const int coins = Corvane::CoinModel::Instance()->CoinNumber();
  Model()->PopRewardUIWindow(*Shop(6101), "t-raid", nullptr);
  EXPECT_EQ(Gems() - before, 500);
  EXPECT_EQ(Corvane::CoinModel::Instance()->CoinNumber() - coins, gifts.at(2));
  EXPECT_TRUE(Raid()->IsBought());
  EXPECT_EQ(Legend()->GetStorage()->LastBoughtTime(), static_cast<int64_t>(kNow));
  EXPECT_FALSE(Legend()->IsRaidActived(1));
  EXPECT_EQ(Model()->GetNowConfigId(), "2");
}

TEST_F(LegendPiggyBankTest, TheThemeFolderMustBeOnePlainName) {
  for (const char* path : {"../Golden", "Gold/en", "..", ""}) {
    Json config = LegendConfig();
    config["resconfig"][0]["ResPath"] = path;
    StartLegend(config, std::string("raid-") + std::to_string(std::hash<std::string>{}(path)));
    EXPECT_EQ(Legend()->GetUIPath(), "") << path;
  }
  StartLegend(LegendConfig(), "raid-good");
  EXPECT_EQ(Legend()->GetUIPath(), "LegendPiggyBank/Golden/");
  EXPECT_EQ(Legend()->GetResPath(), "UI/LegendPiggyBank/Golden/");
}

TEST_F(LegendPiggyBankTest, AConfigurationThatBreaksItsRulesIsRefused) {
  Json config = LegendConfig();
  config["raidconfig"][0]["ItemWeight"] = {1, 1};
  StartLegend(config, "raid-bad");
  ASSERT_NE(Corvane::LegendPiggyBankActivityModel::Configs().GetRaidConfig(7), nullptr);
  EXPECT_EQ(Corvane::LegendPiggyBankActivityModel::Configs().GetRaidConfig(7)->ItemWeight().size(), 3u)
      << "the previous load stays";
}

TEST(LegendPiggyBankTimerTest, TheButtonSwitchesToItsEndingTimerUnderFiveMinutes) {
  EXPECT_TRUE(Corvane::LegendRaidEndingSoon(299'999));
  EXPECT_FALSE(Corvane::LegendRaidEndingSoon(300'000));
}

TEST_F(LegendPiggyBankTest, TheRaidWindowsSendNoOperationsEventsOfTheirOwn) {
  SetFill(120);
  auto raidOps = [] {
    int n = 0;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_id() == "raid-1") ++n;
    return n;
  };
  ASSERT_NE(Corvane::LegendPiggyBankMainUIController::Open(), nullptr);
  ASSERT_NE(Corvane::LegendPiggyBankHelpController::Open(), nullptr);
  auto* warning = Corvane::LegendPiggyBankWarningController::Open();
  ASSERT_NE(warning, nullptr);
  warning->OnCancel();
  Step(2);
  EXPECT_EQ(raidOps(), 0);
}

TEST_F(LegendPiggyBankTest, TheRewardCellRaisesTheDiamondChangeWhenItsFlightLands) {
  auto& table = Corvane::GameConfigManager::Instance()->RewardsConfigs;
  const auto kept = table;
  auto diamonds = std::make_shared<Corvane::Config::RewardsConfig>();
  diamonds->Id = 101;
  diamonds->Type = 1;
  table = Corvane::Config::Rows<Corvane::Config::RewardsConfig>{diamonds};
  auto* parent = engine::GameObject::Create("content")->transform();
  auto* cell = Corvane::LegendPiggyBankRewardCellController::Create(parent);
  ASSERT_NE(cell, nullptr);
  cell->Init(101, 500);
  int changes = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("DIAMOND_CHANGED",
                                                                     [&](BaseEvent&) { ++changes; });
  engine::Destroy(cell->gameObject());
  Step(6);  // 0.1 s: still flying
  EXPECT_EQ(changes, 0);
  Step(36);  // past the 0.5 s flight
  EXPECT_EQ(changes, 1);
  EventDispatcher::Instance()->RemoveEventListener("DIAMOND_CHANGED", token);
  table = kept;
}

}  // namespace
}  // namespace piggytest
