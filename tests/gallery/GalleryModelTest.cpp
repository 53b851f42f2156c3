// The card collection: grants new and duplicate, the fragment exchange, the
// one-time move of cards saved under an earlier id, and the new marks.
#include <memory>

#include "gallery/GalleryEvents.h"
#include "gallery/GalleryFixture.h"
#include "storage/StorageGalleryRecords.h"
#include "support/game/QueuedAnalytics.h"

namespace gallerytest {
namespace {

using P = GalleryCardObtainPosition;

// Exercises the card collection through the model: the tests grant, buy or plant cards and then
// read back ownership, counts, fragment balance and events. A grant returns 0 for a new card and
// the fragments given for a duplicate, so tests that need new cards take ones not yet owned. Event
// counts are read with Heard() after Deliver(), once the calls under test are done. The fragment
// balance sits in the DebrisModel singleton, so a test sets it outright or compares with a value
// read beforehand. Prices and rewards come from the card configuration rather than from literals,
// so those expectations follow the table.
class GalleryModelTest : public GalleryFixture {};

TEST_F(GalleryModelTest, EachWayOfObtainingACardReportsItsReasonAndThePackOrTheKind) {
  // Reasons: redeem 24, bought pack 25, achievement 26, free pack 27; a spin counts as a bought pack.
  Config::CardBagConfig pack;
  // The id is arbitrary; it only has to come back as the text "77" in the analytics event.
  pack.CardBagId = 77;
  struct Case {
    P position;
    int reason;
    const Config::CardBagConfig* pack;
  } cases[] = {{P::Debris, 24, nullptr},
               {P::Achievement, 26, &pack},
               {P::LotteryFree, 27, &pack},
               {P::Lottery, 25, &pack},
               {P::Spin, 25, nullptr}};
  const auto cards = Cards(GT::RESTAURANT, 101, CT::FOOD);
  // The loop takes one card per row by index, so a shorter album would read past the end.
  ASSERT_GE(cards.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(static_cast<int>(c.position));
    // Checks the lookup table apart from the event below, so a failure shows whether the mapping
    // or the sending is wrong. at() throws if the position has no entry.
    EXPECT_EQ(Model()->_biDictionary.at(c.position), c.reason);
    // Zero also confirms that the card was new; granting the same card twice would return
    // fragments and take another path.
    ASSERT_EQ(Model()->SaveCard(cards[i], c.position, c.pack, false), 0);
    const auto sent = testsupport::QueuedRm9Events();
    // back() on an empty queue is undefined, so the test stops here if nothing was sent. The
    // newest event is the one this grant queued.
    ASSERT_FALSE(sent.empty());
    ASSERT_TRUE(sent.back().has_item_change());
    const auto& change = sent.back().item_change();
    EXPECT_EQ(static_cast<int>(change.reason()), c.reason);
    EXPECT_EQ(change.amount(), 1);
    // A redeemed card names its kind, the others their pack (none: empty).
    const std::string kind = std::to_string(Configs()->GetCardConfig(cards[i])->CardType());
    // The conditions nest to the right: reason 24 gives the kind, otherwise a pack gives "77" and
    // a null pack gives empty text. Lottery and Spin share reason 25 and differ only here.
    EXPECT_EQ(change.data1(), c.reason == 24 ? kind : c.pack ? "77" : "");
  }
}

// The return value carries the outcome: 0 for a new card, the fragment reward for a duplicate (10
// for this card), -1 for an id without a configuration.
TEST_F(GalleryModelTest, AGrantRecordsANewCardThenGivesFragmentsForADuplicate) {
  const int card = 1002;  // two stars, blue fragments, 10 for a duplicate
  const int stars = Configs()->GetCardConfig(card)->CardStar();
  EXPECT_EQ(Model()->SaveCard(card, P::Achievement, nullptr, true), 0);
  EXPECT_TRUE(Model()->IsMyCard(card));
  EXPECT_TRUE(Model()->ShouldShowNewFlag(card));
  // This count goes by stars, while the next one goes by album; both must see the same new card.
  EXPECT_EQ(Model()->GetMyCardsCount(stars), 1);
  EXPECT_EQ(Model()->CurrentCards(GT::RESTAURANT, 101, CT::FOOD), 1);

  // Read before the duplicate so that the check measures the gain, whatever the balance was at the
  // start.
  const int before = DebrisModel::Instance()->GetValue(Debris::Blue);
  EXPECT_EQ(Model()->SaveCard(card, P::Lottery, nullptr, true), Configs()->GetCardConfig(card)->CardChipReward());
  EXPECT_EQ(DebrisModel::Instance()->GetValue(Debris::Blue), before + Configs()->GetCardConfig(card)->CardChipReward());
  // The duplicate pays fragments but must not raise the number of owned cards.
  EXPECT_EQ(Model()->GetMyCardsCount(stars), 1);
  EXPECT_EQ(Model()->SaveCard(999999, P::Lottery, nullptr, true), -1);
  Deliver();
  // Three grants were tried, yet one new-card event and one fragment event are expected: the first
  // grant causes the former, the duplicate the latter, and the unknown id neither.
  EXPECT_EQ(Heard("GALLERY_GET_NEW_CARD").size(), 1u);
  EXPECT_EQ(Heard("DEBRIS_CHANGED").size(), 1u);
}

// Tests both sides of the price. At 90, a balance of 89 is refused and left whole, and 94 buys the
// card and leaves 4.
TEST_F(GalleryModelTest, FragmentsBuyAMissingCardOnlyWhenTheBalanceCovers) {
  const int card = 1003;  // three stars: costs 90 blue fragments
  const int price = Configs()->GetCardConfig(card)->CardChip();
  DebrisModel::Instance()->SetValue(Debris::Blue, price - 1);
  EXPECT_FALSE(Model()->IsCanExchangeCard(*Configs()->GetCardConfig(card)));
  EXPECT_FALSE(Model()->ExchangeCardByDebris(card));
  EXPECT_FALSE(Model()->IsMyCard(card));
  // A refused purchase must take nothing, not even part of the price.
  EXPECT_EQ(DebrisModel::Instance()->GetValue(Debris::Blue), price - 1);

  DebrisModel::Instance()->SetValue(Debris::Blue, price + 4);
  EXPECT_TRUE(Model()->ExchangeCardByDebris(card));
  EXPECT_TRUE(Model()->IsMyCard(card));
  EXPECT_EQ(DebrisModel::Instance()->GetValue(Debris::Blue), 4);
  // Owned now, and achievement cards are never bought, whatever the balance.
  DebrisModel::Instance()->SetValue(Debris::Blue, 100000);
  EXPECT_FALSE(Model()->IsCanExchangeCard(*Configs()->GetCardConfig(card)));
  const int achievementCard = Cards(GT::ACHIEVEMENT, 101, CT::ACHIEVEMENT).front();
  EXPECT_FALSE(Model()->IsCanExchangeCard(*Configs()->GetCardConfig(achievementCard)));
}

TEST_F(GalleryModelTest, TheExchangeReminderNeedsTheRoomUnlocked) {
  DebrisModel::Instance()->SetValue(Debris::Blue, 100000);
  // Restaurant 101 is unlocked, 102 is not; 201 (world 2) shares 101's room number.
  EXPECT_TRUE(Model()->IsHaveCanExchangedCardInMapRoom(101, GT::RESTAURANT, CT::FOOD));
  // The balance would pay for the cards of all three rooms, so the locked room is what turns 102
  // and 201 down.
  EXPECT_FALSE(Model()->IsHaveCanExchangedCardInMapRoom(102, GT::RESTAURANT, CT::FOOD));
  EXPECT_FALSE(Model()->IsHaveCanExchangedCardInMapRoom(201, GT::RESTAURANT, CT::FOOD));
  const int remind = Model()->GetRemindExchangedGalleryRewardConfigId(GT::RESTAURANT);
  // The result is used to look up a configuration on the next line, so -1, meaning no reminder,
  // has to stop the test here.
  ASSERT_NE(remind, -1);
  EXPECT_EQ(Configs()->GetRewardConfig(remind)->GalleryMapRoom(), 101);
  EXPECT_EQ(Model()->GetRemindExchangedGalleryRewardConfigId(GT::NPC), -1);
}

// Init() performs the move while the saved fix version is 0 and leaves it at 1. Card 501 becomes
// 1001; if 1001 is already owned, the old record turns into that card's duplicate reward.
TEST_F(GalleryModelTest, CardsSavedUnderAnEarlierIdMoveOnce) {
  struct Case {
    const char* what;
    bool alsoOwnedUnderCurrentId;
  };
  for (const Case& c : {Case{"moved", false}, Case{"already owned: fragments", true}}) {
    SCOPED_TRACE(c.what);
    // Both cases share one save, so cards, version and balance are reset. Otherwise the second
    // case would start with version 1 and the move would not run.
    Save().CardsDict.Clear();
    Save().CardDictFixVersion = 0;
    DebrisModel::Instance()->SetValue(Debris::Blue, 0);
    auto old = std::make_shared<CorvaneKit::Storage::StorageGalleryCard>();
    old->CardId = 501;
    // The id is stored twice, as the dictionary key and inside the record, so the planted card
    // sets both.
    Save().CardsDict.Add(501, old);
    if (c.alsoOwnedUnderCurrentId) {
      auto current = std::make_shared<CorvaneKit::Storage::StorageGalleryCard>();
      current->CardId = 1001;
      Save().CardsDict.Add(1001, current);
    }
    auto unknown = std::make_shared<CorvaneKit::Storage::StorageGalleryCard>();
    Save().CardsDict.Add(4242, unknown);
    Model()->Init();
    EXPECT_FALSE(Save().CardsDict.ContainsKey(501));
    EXPECT_TRUE(Save().CardsDict.ContainsKey(1001));
    EXPECT_TRUE(Save().CardsDict.ContainsKey(4242));  // unknown ids stay, uncounted
    EXPECT_EQ(Save().CardDictFixVersion(), 1);
    // In the second case 501 and 1001 were both saved, yet the one-star count is 1: they are the
    // same card, and 4242 has no part in it.
    EXPECT_EQ(Model()->GetMyCardsCount(1), 1);
    EXPECT_EQ(DebrisModel::Instance()->GetValue(Debris::Blue),
              c.alsoOwnedUnderCurrentId ? Configs()->GetCardConfig(1001)->CardChipReward() : 0);
    // A second start changes nothing.
    Model()->Init();
    EXPECT_EQ(Model()->GetMyCardsCount(1), 1);
  }
}

TEST_F(GalleryModelTest, NewMarksClearOnlyForOwnedCards) {
  Model()->SaveCard(1021, P::Achievement, nullptr, false);  // an NPC card
  Model()->SaveCard(1002, P::Achievement, nullptr, false);
  EXPECT_TRUE(Model()->HasAnyNewCard());
  // CT::None stands for no particular kind here: the new card is a food card and is still found.
  EXPECT_TRUE(Model()->HasAnyNewCardInWorld(GT::RESTAURANT, 1, CT::None));
  EXPECT_FALSE(Model()->HasAnyNewCardInWorld(GT::RESTAURANT, 2, CT::None));
  // Card 1021 was granted just above, yet the query by world gives false for the NPC type.
  EXPECT_FALSE(Model()->HasAnyNewCardInWorld(GT::NPC, 0, CT::None));
  Model()->SaveHasShownNewFlag(1003);  // not owned: no event
  Model()->SaveHasShownNewFlag(1002);
  Model()->SaveHasShownNewFlag(1021);
  EXPECT_FALSE(Model()->HasAnyNewCard());
  Deliver();
  // Three marks were cleared but two events are expected, because the call for the unowned 1003
  // stays silent.
  EXPECT_EQ(Heard("GALLERY_CARD_VISITED").size(), 2u);
}

}  // namespace
}  // namespace gallerytest
