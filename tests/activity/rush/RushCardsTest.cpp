// The scratch cards over a bare record: what a deal holds, where the paid
// card's fillers land, the first triple winning, the bonuses that pay, the
// paid card's purchase and its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "activity/rush/RushCards.h"
#include "app/EventDispatcher.h"
#include "storage/StorageRushRecords.h"
#include "support/engine/WorldTest.h"

namespace Corvane {
namespace {

using Record = CorvaneKit::Storage::StorageCookHamburgerRushActivity;
using Cards = RushCards<CorvaneKit::Storage::StorageCookRushCardsRecord>;

class RushCardsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (int id = 1; id <= 5; ++id) infos.push_back({id, RushConfig::CardInfo::kSymbol, "i", "g"});
    infos.push_back({6, RushConfig::CardInfo::kFiller, "b", "bg"});
    normal.Id = 1;
    for (int n = 0; n < 5; ++n) {
      normal.RewardType[n] = {2, 1, 2};  // a repeated id pays its later amount
      normal.RewardCount[n] = {100 * (n + 1), 3, 7};
    }
    normal.BonusType = 1;
    normal.BonusCount = 5;
    extra.Id = 1;
    extra.ShopId = 160;
    for (int n = 0; n < 4; ++n) {
      extra.RewardType[n] = {2};
      extra.RewardCount[n] = {1000 * (n + 1)};
    }
    extra.BonusType = {11, 12, 13, 14};
    extra.BonusCount = {1, 2, 3, 4};
    extra.BonusWeight = {1, 1, 1, 1};
    owner.cardInfo = &infos;
    owner.normal = &normal;
    owner.extra = &extra;
    owner.onPaidWin = [this] { ++paidWins; };
    owner.openReward = [this](const RushCardPayout& p, std::function<void()> onClose) {
      payouts.push_back(p);
      onClose();
    };
  }
  void TearDown() override {
    RushCardRandom::SetForTests(nullptr, nullptr);
    WorldTest::TearDown();
  }
  // Deals `order` as it is (no shuffle).
  void Deal(const std::vector<int>& order) {
    record.CardsInfo.Clear();
    record.CardsInfo.AddRange(order);
    record.CardsState.Clear();
  }
  // Scratches cells 0, 1, 2, ... until the card cannot be scratched.
  int ScratchAll(Cards& cards) {
    int n = 0;
    for (int cell = 0; cell < 16 && cards.IsCanOpenCard(); ++cell, ++n) cards.OpenCardCell(cell);
    return n;
  }

  Record record;
  std::vector<RushConfig::CardInfo> infos;
  RushConfig::NormalCard normal;
  RushConfig::ExtraCard extra;
  RushCardOwner owner;
  std::vector<RushCardPayout> payouts;
  int paidWins = 0;
};

TEST_F(RushCardsTest, AFreeCardHoldsFiveSymbolsThriceAndOneFillerAndAPaidCardFourAndFourFillers) {
  Cards cards(record, owner);
  for (bool paid : {false, true}) {
    ASSERT_TRUE(cards.GenerateCards(paid));
    std::map<int, int> counts;
    for (int id : record.CardsInfo) ++counts[id];
    std::map<int, int> expected =
        paid ? std::map<int, int>{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {6, 4}}
             : std::map<int, int>{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 1}};
    EXPECT_EQ(counts, expected) << paid;
    EXPECT_EQ(record.IsCardsForPaid.Get(), paid);
  }
  // A table without enough symbols deals nothing and keeps the card.
  infos.erase(infos.begin());
  const auto before = record.CardsInfo.Items();
  EXPECT_FALSE(cards.GenerateCards(false));
  EXPECT_EQ(record.CardsInfo.Items(), before);
}

TEST_F(RushCardsTest, WhileFewPaidCardsWereBoughtTheFirstTwoFillersComeBeforeTheFirstTriple) {
  Cards cards(record, owner);
  for (int paidCount : {0, 1, 2}) {
    record.PaidCount.Set(paidCount);
    for (int deal = 0; deal < 40; ++deal) {
      ASSERT_TRUE(cards.GenerateCards(true));
      std::map<int, int> counts;
      int fillersBefore = 0;
      for (int id : record.CardsInfo) {
        if (id == 6) {
          ++fillersBefore;
          continue;
        }
        if (++counts[id] == 3) break;
      }
      EXPECT_GE(fillersBefore, 2) << "paidCount " << paidCount;
    }
  }
  // Later paid cards draw every filler over the whole card: with the last
  // position drawn each time, all four end the card.
  record.PaidCount.Set(3);
  RushCardRandom::SetForTests(nullptr, [](int max) { return max; });
  ASSERT_TRUE(cards.GenerateCards(true));
  const auto& card = record.CardsInfo.Items();
  EXPECT_EQ(std::vector<int>(card.end() - 4, card.end()), (std::vector<int>{6, 6, 6, 6}));
}

TEST_F(RushCardsTest, TheFirstSymbolToReachThreeWinsAndOnlyFillersScratchedBeforeItPay) {
  Cards cards(record, owner);
  // Reveal order: symbol 2 twice, the filler, symbol 5 thrice (wins), then 2 again.
  Deal({2, 2, 6, 5, 5, 5, 2, 1, 1, 1, 3, 3, 3, 4, 4, 4});
  std::vector<std::pair<int, int>> opened;
  auto token = EventDispatcher::Instance()->AddEventListener(RushCardEvents::kOpenCardCell, [&](BaseEvent& e) {
    auto& evt = dynamic_cast<RushOpenCardCellEvent&>(e);
    opened.emplace_back(evt.CardIndex, evt.CardInfoId);
  });
  // Cells scratched in the order 15, 0, 7: the reveal order, not the cell, decides the face.
  EXPECT_EQ(cards.OpenCardCell(15), 2);
  EXPECT_EQ(cards.OpenCardCell(0), 2);
  EXPECT_EQ(cards.OpenCardCell(15), -1);  // already scratched
  EXPECT_EQ(cards.GetCardCellInfo(15), 2);
  EXPECT_EQ(cards.GetCardCellInfo(3), -1);
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{15, 2}, {0, 2}}));
  EXPECT_EQ(cards.OpenCardCell(7), 6);
  EXPECT_EQ(cards.GetBonusIndexOnCardCell(7), 0);  // the free card's single bonus
  EXPECT_EQ(cards.GetBonusIndexOnCardCell(0), -1);
  for (int cell : {1, 2, 3}) cards.OpenCardCell(cell);
  EventDispatcher::Instance()->RemoveEventListener(RushCardEvents::kOpenCardCell, token);

  ASSERT_EQ(payouts.size(), 1u);
  EXPECT_EQ(payouts[0].cardInfoId, 5);
  EXPECT_EQ(payouts[0].rewards, (std::vector<std::pair<int, int>>{{2, 7}, {1, 3}}));  // id 2: 500, then 7
  EXPECT_EQ(payouts[0].bonusIds, std::vector<int>{1});
  EXPECT_EQ(payouts[0].bonusNums, std::vector<int>{5});
  // The free win deals the paid card, offered and not yet scratchable.
  EXPECT_TRUE(record.IsCardsForPaid.Get());
  EXPECT_FALSE(record.ClaimedCardsReward.Get());
  EXPECT_EQ(record.CardsState.Count(), 0);
  EXPECT_TRUE(cards.IsCanPurchase());
  EXPECT_FALSE(cards.IsCanOpenCard());
  EXPECT_EQ(cards.OpenCardCell(4), -1);
  EXPECT_EQ(cards.CheckCardsOpenReward(), -1);  // never pays twice
  EXPECT_EQ(payouts.size(), 1u);
}

TEST_F(RushCardsTest, ACoveredFillerPaysNothingAndAFillerTripleNeverWins) {
  Cards cards(record, owner);
  Deal({1, 1, 1, 6, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5});
  ScratchAll(cards);
  ASSERT_EQ(payouts.size(), 1u);
  EXPECT_TRUE(payouts[0].bonusIds.empty());

  record.IsCardsForPaid.Set(true);
  record.PaidCards.Set(true);
  record.ClaimedCardsReward.Set(false);
  Deal({6, 6, 6, 1, 6, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4});
  const int scratched = ScratchAll(cards);
  EXPECT_EQ(scratched, 7);  // the third filler passes, the third 1 wins
  ASSERT_EQ(payouts.size(), 2u);
  EXPECT_EQ(payouts[1].cardInfoId, 1);
  EXPECT_EQ(payouts[1].rewards, (std::vector<std::pair<int, int>>{{2, 1000}}));
  // Four fillers won four distinct bonuses, all paid with the win.
  std::vector<int> ids = payouts[1].bonusIds;
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 14}));
  EXPECT_EQ(paidWins, 1);
}

TEST_F(RushCardsTest, APaidFillerWithNoBonusLeftRecordsNoneAndShowsNoIndex) {
  extra.BonusWeight = {0, 0, 0, 0};
  Cards cards(record, owner);
  record.IsCardsForPaid.Set(true);
  record.PaidCards.Set(true);
  Deal({6, 1, 1, 1, 6, 6, 6, 2, 2, 2, 3, 3, 3, 4, 4, 4});
  cards.OpenCardCell(9);
  EXPECT_TRUE(record.ClaimedCardsBonus.Items().empty());
  EXPECT_EQ(cards.GetBonusIndexOnCardCell(9), -1);
  ScratchAll(cards);
  ASSERT_EQ(payouts.size(), 1u);
  EXPECT_TRUE(payouts[0].bonusIds.empty());
}

TEST_F(RushCardsTest, APurchaseIsTakenOnceAndAGiveUpEndsTheCards) {
  int endings = 0;
  owner.onGiveUp = [&] { ++endings; };
  Cards cards(record, owner);
  EXPECT_FALSE(cards.OnPurchase());  // no paid card offered
  ASSERT_TRUE(cards.GenerateCards(true));
  EXPECT_TRUE(cards.OnPurchase());
  EXPECT_FALSE(cards.OnPurchase());
  EXPECT_EQ(record.PaidCount.Get(), 1);
  EXPECT_TRUE(cards.IsCanOpenCard());

  ASSERT_TRUE(cards.GenerateCards(true));
  cards.GiveUpPurchaseCards();
  EXPECT_TRUE(cards.IsCardsEnd());
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(cards.OnPurchase());
  EXPECT_EQ(record.PaidCount.Get(), 1);
}

// Each rush raises its card events as its own named type, under the names
// every card window listens to.
TEST_F(RushCardsTest, EachRushRaisesItsCardEventsAsItsOwnTypes) {
  struct Case {
    RushKind kind;
    std::function<bool(BaseEvent&)> isOpen, isBought, isClaimed;
  };
  const Case cases[] = {
      {RushKind::Color, [](BaseEvent& e) { return dynamic_cast<ColorRushOpenCardCellEvent*>(&e) != nullptr; },
       [](BaseEvent& e) { return dynamic_cast<ColorRushBoughtCardsEvent*>(&e) != nullptr; },
       [](BaseEvent& e) { return dynamic_cast<ColorRushCliamedCardsRewardEvent*>(&e) != nullptr; }},
      {RushKind::Dessert, [](BaseEvent& e) { return dynamic_cast<DessertRushOpenCardCellEvent*>(&e) != nullptr; },
       [](BaseEvent& e) { return dynamic_cast<DessertRushBoughtCardsEvent*>(&e) != nullptr; },
       [](BaseEvent& e) { return dynamic_cast<DessertRushCliamedCardsRewardEvent*>(&e) != nullptr; }},
      {RushKind::Level, [](BaseEvent& e) { return dynamic_cast<LevelRushOpenCardCellEvent*>(&e) != nullptr; },
       [](BaseEvent& e) { return dynamic_cast<LevelRushBoughtCardsEvent*>(&e) != nullptr; },
       [](BaseEvent& e) { return dynamic_cast<LevelRushCliamedCardsRewardEvent*>(&e) != nullptr; }},
  };
  // The real claimed event: the reward window is absent, so the cards queue it.
  owner.openReward = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    owner.kind = c.kind;
    Record fresh;
    fresh.CardsInfo.AddRange(std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6});
    std::vector<std::string> seen;
    auto* bus = EventDispatcher::Instance();
    auto listen = [&](const char* name, const std::function<bool(BaseEvent&)>& named) {
      return bus->AddEventListener(name, [&seen, &c, named, name](BaseEvent& e) {
        const auto* kinded = dynamic_cast<RushOpenCardCellEvent*>(&e);
        const auto* bought = dynamic_cast<RushBoughtCardsEvent*>(&e);
        const auto* claimed = dynamic_cast<RushClaimedCardsRewardEvent*>(&e);
        const RushKind kind = kinded ? kinded->Kind : bought ? bought->Kind : claimed ? claimed->Kind : RushKind::Hamburger;
        EXPECT_EQ(kind, c.kind);
        if (named(e)) seen.emplace_back(name);
      });
    };
    auto open = listen(RushCardEvents::kOpenCardCell, c.isOpen);
    auto bought = listen(RushCardEvents::kBoughtCards, c.isBought);
    auto claimed = listen(RushCardEvents::kClaimedReward, c.isClaimed);
    Cards cards(fresh, owner);
    for (int cell : {0, 1, 2}) cards.OpenCardCell(cell);  // the free card wins, the paid card is dealt
    EXPECT_TRUE(cards.OnPurchase());
    Step(2);
    bus->RemoveEventListener(RushCardEvents::kOpenCardCell, open);
    bus->RemoveEventListener(RushCardEvents::kBoughtCards, bought);
    bus->RemoveEventListener(RushCardEvents::kClaimedReward, claimed);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), RushCardEvents::kOpenCardCell), 3);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), RushCardEvents::kClaimedReward), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), RushCardEvents::kBoughtCards), 1);
  }
}

}  // namespace
}  // namespace Corvane
