// Card packs: the weighted pick, guide packs first, seeded paid packs with
// their guarantees, several packs bought at once, and coins paid first.
#include <cstdlib>
#include <set>
#include <utility>

#include "config/LocalizationManager.h"
#include "gallery/GalleryFixture.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace {

class GalleryLotteryTest : public GalleryFixture {
 protected:
  static std::shared_ptr<Config::CardBagConfig> Paid() { return Configs()->GetCardBagConfig(1); }
  static std::vector<int> Ids(const std::vector<GalleryLotteryModel>& pack) {
    std::vector<int> ids;
    for (const auto& m : pack) ids.push_back(m.CardConfig->CardId());
    return ids;
  }
  static int MaxStar(const std::vector<GalleryLotteryModel>& pack) {
    int star = 0;
    for (const auto& m : pack) star = std::max(star, m.CardConfig->CardStar());
    return star;
  }
  static void UseUpGuidePacks() {
    for (int id : {101, 102}) Model()->SaveGuideLotteryPackage(id);
  }
};

TEST_F(GalleryLotteryTest, TheWeightedPickDrawsFromOneToTheSum) {
  struct Case {
    std::vector<int> weights;
    std::set<int> possible;
  };
  const std::vector<Case> cases{{{0, 0, 5}, {2}}, {{3, 0, 1}, {0, 2}}, {{0, 0}, {-1}}, {{}, {-1}}, {{7}, {0}}};
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(GalleryUtils::GetRandomIndex(c.weights));
    EXPECT_EQ(seen, c.possible) << ::testing::PrintToString(c.weights);
  }
  EXPECT_EQ(GalleryUtils::GetRandomResult({1, 1}, {}), -1);
  // More weights than values: a pick beyond the values gives none.
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(GalleryUtils::GetRandomResult({1, 1}, {42}));
  EXPECT_EQ(seen, (std::set<int>{42, -1}));
}

TEST_F(GalleryLotteryTest, GuidePacksComeFirstWithTheirCardsWhateverPackIsOpened) {
  SetCoins(0);
  auto first = GalleryUtils::ClickLottery(Paid());
  EXPECT_TRUE(first.empty());  // the paid pack is not affordable: nothing is drawn
  SetCoins(10000);
  first = GalleryUtils::Lottery(Paid(), -1);
  EXPECT_EQ(Ids(first), Configs()->GetCardBagConfig(101)->CardId());
  auto second = GalleryUtils::Lottery(Paid(), -1);
  EXPECT_EQ(Ids(second), Configs()->GetCardBagConfig(102)->CardId());
  EXPECT_EQ(Model()->LotteryCount(), 0);
  EXPECT_EQ(Model()->NewbieLotteryCount(), 2);
  EXPECT_TRUE(Model()->IsCardBagFreeEnd());
  EXPECT_FALSE(Model()->GetGuideCardBagConfig());
  for (const auto& m : first) EXPECT_FALSE(m.HaveBeenOwned);
  // Now a draw: the counter moves.
  GalleryUtils::Lottery(Paid(), -1);
  EXPECT_EQ(Model()->LotteryCount() <= 1, true);
  Deliver();
  EXPECT_EQ(Heard("ADD_LOTTERY").size(), 3u);
}

TEST_F(GalleryLotteryTest, SeededPacksMeetTheirGuarantees) {
  UseUpGuidePacks();
  // "cardBagNum" 5 and "cardBagLevel" 4; the pack guarantees one card of star 3 or more.
  ASSERT_EQ(Configs()->LotteryMaxTimes2Reset(), 5);
  ASSERT_EQ(Configs()->LotteryStarAtLeast(), 4);
  ASSERT_EQ(Paid()->CardMake(), 1);
  ASSERT_EQ(Paid()->LevelMake(), 3);
  for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
    SCOPED_TRACE(seed);
    GalleryUtils::SetLocalClock([t = std::make_shared<std::int64_t>(seed * 1000003LL)] { return *t += 7919; });
    Model()->SetLotteryCount(0);
    for (int pack = 0; pack < 12; ++pack) {
      const int countBefore = Model()->LotteryCount();
      auto cards = GalleryUtils::Lottery(Paid(), -1);
      ASSERT_FALSE(cards.empty());
      EXPECT_LE(cards.size(), 5u);
      EXPECT_GE(MaxStar(cards), 3);
      if (countBefore + 1 >= 5) {
        EXPECT_GE(MaxStar(cards), 4) << "the multi-pack guarantee was due";
      }
      // Without a card of star 4 the counter only grows.
      if (MaxStar(cards) < 4) {
        EXPECT_EQ(Model()->LotteryCount(), countBefore + 1);
      }
      EXPECT_LT(Model()->LotteryCount(), 5);
    }
  }
}

TEST_F(GalleryLotteryTest, EachDrawnPackSeedsItsOwnGeneratorFromTheLocalClock) {
  // The low 32 bits of the 100 ns ticks since 1 January of year 1.
  EXPECT_EQ(GalleryUtils::LotterySeed(0), 4155867136u);
  EXPECT_EQ(GalleryUtils::LotterySeed(1798761600LL * 1000000 + 123456), 768710272u);
  std::int64_t now = 1798761600LL * 1000000;
  GalleryUtils::SetLocalClock([&now] { return now; });
  // A guide pack draws nothing and leaves the generator as it was.
  GalleryUtils::SeedRandom(4242);
  GalleryUtils::Lottery(Paid(), -1);
  const int afterGuide = GalleryUtils::RandomRange(0, 1 << 30);
  GalleryUtils::SeedRandom(4242);
  EXPECT_EQ(GalleryUtils::RandomRange(0, 1 << 30), afterGuide);
  UseUpGuidePacks();
  SetCoins(100000);
  std::vector<std::vector<int>> packs;
  for (int k = 0; k < 6; ++k) {
    // Whatever the generator held before, the clock's moment decides the pack.
    GalleryUtils::SeedRandom(static_cast<std::uint32_t>(1000 + k));
    Model()->SetLotteryCount(0);  // no multi-pack guarantee in either run
    now = 1798761600LL * 1000000 + (k % 3) * 7919;
    packs.push_back(Ids(GalleryUtils::Lottery(Paid(), -1)));
  }
  GalleryUtils::SetLocalClock([t = std::make_shared<std::int64_t>(0)] { return *t += 7919; });
  for (int k = 0; k < 3; ++k) EXPECT_EQ(packs[static_cast<std::size_t>(k)], packs[static_cast<std::size_t>(k + 3)]) << k;
  EXPECT_GT(std::set<std::vector<int>>(packs.begin(), packs.end()).size(), 1u);
}

TEST_F(GalleryLotteryTest, BuyingSeveralPacksChargesOnceAndDrawsDistinctCardsPerPack) {
  UseUpGuidePacks();
  const int price = Paid()->ItemPrice();
  SetCoins(price * 5 - 1);
  EXPECT_TRUE(GalleryUtils::BuyCardLottery(Paid(), 5, 1).empty());
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), price * 5 - 1);
  SetCoins(price * 5 + 7);
  const std::size_t queuedBefore = testsupport::QueuedRm9Events().size();
  auto packs = GalleryUtils::BuyCardLottery(Paid(), 5, 1);
  ASSERT_EQ(packs.size(), 5u);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 7);
  // One coin record for the five packs, with the card-pack reason and the pack's id.
  std::vector<std::pair<std::int64_t, std::string>> costs;
  const auto queued = testsupport::QueuedRm9Events();
  for (std::size_t i = queuedBefore; i < queued.size(); ++i)
    if (queued[i].has_item_change() && queued[i].item_change().reason() == 25 && queued[i].item_change().item() == 1)
      costs.emplace_back(queued[i].item_change().amount(), queued[i].item_change().data1());
  ASSERT_EQ(costs.size(), 1u);
  EXPECT_EQ(std::abs(costs[0].first), price * 5);
  EXPECT_EQ(costs[0].second, std::to_string(Paid()->CardBagId()));
  for (const auto& pack : packs) {
    auto ids = Ids(pack);
    // Drawn cards are distinct within a pack (a guarantee card may repeat one).
    std::set<int> distinct(ids.begin(), ids.end());
    EXPECT_GE(distinct.size() + 1, ids.size());
    for (const auto& m : pack) {
      // World 1's restaurant 102 is locked: none of its cards is drawn.
      EXPECT_NE(m.CardConfig->GalleryMapRoom(), 102);
      EXPECT_TRUE(Model()->IsMyCard(m.CardConfig->CardId()));
    }
  }
}

TEST_F(GalleryLotteryTest, ASmallPoolSpendsItsAttemptsWithoutRepeats) {
  UseUpGuidePacks();
  auto pack = std::make_shared<Config::CardBagConfig>();
  pack->CardBagId = 77;
  pack->PicType = std::vector<int>{2};  // the NPC album: three cards
  pack->PicProbability = std::vector<int>{1};
  pack->BagPrice = std::string("0");
  auto cards = GalleryUtils::Lottery(pack, -1);
  auto ids = Ids(cards);
  std::set<int> distinct(ids.begin(), ids.end());
  EXPECT_LE(ids.size(), 4u);  // three distinct cards, plus at most a guarantee card
  EXPECT_LE(distinct.size(), 3u);
  EXPECT_GE(distinct.size(), 1u);
}

TEST_F(GalleryLotteryTest, AShortPurseOpensTheOutOfCoinsNoticeAndAFreePackTakesNoCoins) {
  UseUpGuidePacks();
  UIRoot::Instance();
  const int price = Paid()->ItemPrice();
  auto notice = [] { return UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath); };
  struct Case {
    const char* name;
    int coins;
    std::function<std::size_t()> buy;
  };
  for (const Case& c : {Case{"one pack", price - 1, [] { return GalleryUtils::ClickLottery(Paid()).size(); }},
                        Case{"three packs", 3 * price - 1, [] { return GalleryUtils::BuyCardLottery(Paid(), 3, 1).size(); }}}) {
    SCOPED_TRACE(c.name);
    SetCoins(c.coins);
    const int counter = Model()->LotteryCount();
    EXPECT_EQ(c.buy(), 0u);
    EXPECT_EQ(CoinModel::Instance()->CoinNumber(), c.coins);
    EXPECT_EQ(Model()->LotteryCount(), counter) << "nothing drawn";
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->Data.DescString,
              LocalizationManager::Instance().GetLocalizedString("&key.UI_upgrade_outofcoins_confirm_title"));
    EXPECT_EQ(notice()->Data.OKButtonText,
              LocalizationManager::Instance().GetLocalizedString("&key.UI_fragment_description1"));
    notice()->CloseWindow(true);
    Step();
  }
  // A free pack opens with no coins at all.
  auto free = std::make_shared<Config::CardBagConfig>();
  free->CardBagId = 78;
  free->PicType = std::vector<int>{2};
  free->PicProbability = std::vector<int>{1};
  free->BagPrice = std::string("0");
  SetCoins(0);
  EXPECT_FALSE(GalleryUtils::ClickLottery(free).empty());
  EXPECT_EQ(GalleryUtils::BuyCardLottery(free, 2, 1).size(), 2u);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 0);
}

}  // namespace
}  // namespace gallerytest
