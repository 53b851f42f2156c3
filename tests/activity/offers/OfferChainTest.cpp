// The offer chain on a simulated clock: the starter pack's timed window, the
// new-player offer after it, and the store sales only after both.
#include <gtest/gtest.h>

#include "OfferTestSupport.h"
#include "economy/currency/CoinModel.h"
#include "economy/store/StoreUIModel.h"
#include "protocol/shop.proto.h"

namespace offertest {
namespace {

using Corvane::NewChefModel;
using Corvane::StarterPackModel;
using Corvane::StoreSaleModel;
namespace Protocol = CorvaneKit::Network::API::Protocol;

constexpr int64_t kPackDuration = 172800;  // seconds, shipped record 1

void ApplyHandselSale(int shopItemId, uint64_t start, uint64_t end) {
  Protocol::SGetShopConfig reply;
  auto* sale = reply.add_shop_sale_configs();
  sale->set_shop_item_id(static_cast<uint32_t>(shopItemId));
  sale->set_shop_sale_ins_id("hm-1");
  sale->set_shop_sale_type("HANDSEL_MULTIPLES");
  sale->set_shop_sale_data1(1);
  sale->set_start_time(start);
  sale->set_end_time(end);
  sale->set_display_style(1);
  StoreSaleModel::Instance().ParseActivityServerData(reply);
}

void BuyPack(int shopItemId, const std::string& tid) {
  auto row = Corvane::StoreUIModel::GetShopConfigById(shopItemId);
  ASSERT_TRUE(row);
  Corvane::StoreUIModel::Instance()->GetIPAReward(*row, tid);
}

class StarterPackTest : public OfferTest {};

TEST_F(StarterPackTest, OpenWhileElapsedIsWithinDurationInclusive) {
  auto& pack = StarterPackModel::Instance();
  EXPECT_TRUE(pack.CheckIfCanOpen(false));  // the first check chooses the record and stamps the begin
  EXPECT_EQ(Cook().StarterPackSelectId(), 1);
  ASSERT_EQ(Cook().StarterPackBeginTime(), Corvane::Offers::TicksOfMs(kNow));
  struct Case {
    int64_t afterSeconds;
    bool open, dead;
  } cases[] = {{0, true, false}, {kPackDuration, true, false}, {kPackDuration + 1, false, true}, {-1, false, true}};
  for (const Case& c : cases) {
    device = kNow + c.afterSeconds * 1000;
    EXPECT_EQ(pack.CheckIfCanOpen(false), c.open) << c.afterSeconds;
    EXPECT_EQ(pack.IsDead(), c.dead) << c.afterSeconds;
  }
}

TEST_F(StarterPackTest, AutomaticPopOncePerUtcDayManualAlways) {
  int opened = 0;
  StarterPackModel::SetWindowOpener([&] { return ++opened > 0; });
  auto& pack = StarterPackModel::Instance();
  EXPECT_TRUE(pack.TryOpenDialog(true));
  EXPECT_FALSE(pack.TryOpenDialog(true));
  EXPECT_TRUE(pack.TryOpenDialog(false));
  device += kDayMs;
  EXPECT_TRUE(pack.TryOpenDialog(true));
  EXPECT_EQ(opened, 3);
  StarterPackModel::SetWindowOpener(nullptr);
}

TEST_F(StarterPackTest, PurchaseGrantsEveryEntryOnceAndEndsThePack) {
  StarterPackModel::Instance().CheckIfCanOpen(false);
  const int before = Diamonds();
  BuyPack(7, "starter-1");
  EXPECT_EQ(Diamonds(), before + 100);  // group 0's first entry, once
  EXPECT_EQ(Cook().StarterPackBuyCount(), 1);
  EXPECT_TRUE(StarterPackModel::Instance().IsDead());
  EXPECT_FALSE(StarterPackModel::Instance().CheckIfCanOpen(false));
  BuyPack(7, "starter-1");  // the same transaction again grants nothing
  EXPECT_EQ(Diamonds(), before + 100);
}

// A reward list whose first entry is not diamonds is offered like any other,
// and its purchase grants every entry once: the coins of the first entry, and
// the diamonds of the second a single time.
TEST_F(StarterPackTest, ARewardListWithoutDiamondsFirstIsOfferedAndGrantsEveryEntryOnce) {
  auto& groups = *Corvane::GameConfigManager::Instance()->IAPUserGroupConfigs;
  groups.front()->RewardItemList = std::vector<int>{2, 1};
  groups.front()->RewardItemCountList = std::vector<int>{500, 100};
  ASSERT_TRUE(StarterPackModel::Instance().CheckIfCanOpen(false));
  EXPECT_FALSE(StarterPackModel::Instance().IsDead());
  const int diamonds = Diamonds();
  const int coins = Corvane::CoinModel::Instance()->CoinNumber();
  BuyPack(7, "starter-coins-first");
  EXPECT_EQ(Diamonds(), diamonds + 100);
  EXPECT_EQ(Corvane::CoinModel::Instance()->CoinNumber(), coins + 500);
}

class NewChefTest : public OfferTest {};

TEST_F(NewChefTest, BoughtOutStarterPackNeverStartsTheOffer) {
  BuyOutStarterPack();
  Cook().StarterPackBeginTime = Corvane::Offers::TicksOfMs(device);
  EXPECT_TRUE(StarterPackModel::Instance().IsDead());
  EXPECT_FALSE(NewChefModel::Instance().CheckIfCanOpen());
  EXPECT_EQ(Cook().NewChefEndTime(), 0);
}

// The buy limit that keeps the offer closed is the chosen record's (row 2
// here), not the first row's.
TEST_F(NewChefTest, BuyLimitIsTheChosenRecordsNotTheFirstRows) {
  auto& rows = *Corvane::GameConfigManager::Instance()->SpecialOfferConfigs;
  ASSERT_GE(rows.size(), 2u);
  ASSERT_EQ(rows[1]->Id(), 2);
  struct Case {
    int firstLimit, chosenLimit;
    bool open;
  } cases[] = {{3, 1, false}, {1, 3, true}};
  for (const Case& c : cases) {
    rows[0]->MaxBuyCount = c.firstLimit;
    rows[1]->MaxBuyCount = c.chosenLimit;
    Cook().StarterPackSelectId = 2;
    Cook().StarterPackBeginTime = Corvane::Offers::TicksOfMs(device - 3 * kDayMs);  // timed out
    Cook().StarterPackBuyCount = 1;
    Cook().NewChefEndTime = 0;
    ASSERT_TRUE(StarterPackModel::Instance().IsDead()) << c.firstLimit;
    EXPECT_EQ(NewChefModel::Instance().CheckIfCanOpen(), c.open) << c.firstLimit << "/" << c.chosenLimit;
    EXPECT_EQ(Cook().NewChefEndTime() != 0, c.open) << "only an offer that may run stamps its end";
  }
}

TEST_F(NewChefTest, PlayerWhoPaidBeforeNeverGetsItAndCountsAsOver) {
  TimeOutStarterPack();
  Common().RevenueUSDCents = 99;
  EXPECT_FALSE(NewChefModel::Instance().CheckIfCanOpen());
  EXPECT_TRUE(NewChefModel::Instance().IsDead());
  EXPECT_EQ(Cook().NewChefEndTime(), 0);
}

TEST_F(NewChefTest, TimedOutStarterPackStartsItWithOneBonusPerPack) {
  TimeOutStarterPack();
  auto& chef = NewChefModel::Instance();
  EXPECT_TRUE(chef.CheckIfCanOpen());
  EXPECT_EQ(Cook().NewChefEndTime(), device + 259200LL * 1000);
  EXPECT_EQ(chef.GetLeftTime(), 259200LL * 1000);
  const int before = Diamonds();
  BuyPack(2, "gems-a");
  EXPECT_EQ(Diamonds(), before + 2 * 550);  // the double type: the pack's amount again
  BuyPack(2, "gems-b");
  EXPECT_EQ(Diamonds(), before + 3 * 550);
  // The offer's end, on the same clock as its start, is still open.
  device = Cook().NewChefEndTime();
  EXPECT_TRUE(chef.CheckIfCanOpen());
  device += 1;
  EXPECT_FALSE(chef.CheckIfCanOpen());
  EXPECT_TRUE(chef.IsDead());
}

TEST_F(NewChefTest, SwitchedOffOfferStillStampsItsEnd) {
  TimeOutStarterPack();
  Corvane::GameConfigManager::Instance()->NewChefConfigs->front()->IsOpen = 0;
  EXPECT_FALSE(NewChefModel::Instance().CheckIfCanOpen());
  EXPECT_NE(Cook().NewChefEndTime(), 0);
}

class OfferChainTest : public OfferTest {};

TEST_F(OfferChainTest, StoreSaleOpensOnlyAfterBothEarlierOffersAreOver) {
  ApplyHandselSale(2, server - 1000, server + kDayMs);
  auto& sales = StoreSaleModel::Instance();
  EXPECT_FALSE(sales.SaleIsOpen(2));  // the starter pack still runs
  TimeOutStarterPack();
  EXPECT_FALSE(sales.SaleIsOpen(2));  // the new-player offer starts and runs
  EXPECT_TRUE(NewChefModel::Instance().CheckIfCanOpen());
  device = Cook().NewChefEndTime() + 1;
  EXPECT_TRUE(sales.SaleIsOpen(2));
  EXPECT_TRUE(sales.HasGemSaleLive());
  const int before = Diamonds();
  BuyPack(2, "gems-sale");
  EXPECT_EQ(Diamonds(), before + 2 * 550);  // the pack twice, then the sale is over for this instance
  EXPECT_FALSE(sales.SaleIsOpen(2));
}

}  // namespace
}  // namespace offertest
