// The flip-card model: entries taken or refused, the save record with its
// starting tokens, token changes and their analytics, the gem price, the
// daily notice, stages, card purchase and the flip board.
#include <gtest/gtest.h>

#include "FlipCardFixture.h"
#include "activity/level/ActivityUtils.h"
#include "app/EventDispatcher.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "level/customers/AvatarConfig.h"

namespace flipcardtest {
namespace {

// Checks the event model's rules against its save record, the album, the gem balance and the
// queued analytics events. List feeds the model a config under an activity id, and a new id brings
// a fresh record, so tests use new ids to start over. Deal fixes the four results of the flip
// board, and Record reads back what was saved. Window openings are collected as strings in
// windows, in order, so a test can also prove that nothing opened. Items and Ops filter the queued
// events by item and by action.
class ThanksgivingModelTest : public FlipCardFixture {};

TEST_F(ThanksgivingModelTest, AnEntryIsTakenWithItsTypeSubTypeAlbumCustomersAndStartingTokens) {
  List(SampleConfig(), "flip-2", "OPS_EVENT_TYPE_VALENTINES2021", "2021");
  EXPECT_EQ(M().ActivityId, "flip-2");
  EXPECT_EQ(M().TypeName(), "OPS_EVENT_TYPE_VALENTINES2021");
  // The folder is the fixed name followed by the sub type; the sample event has the plain
  // "Thanksgiving".
  EXPECT_EQ(M().GetResFolder(), "Thanksgiving2021");
  // Customer names get the activity type appended, which keeps the same customers of two events
  // apart.
  EXPECT_EQ(M().AvatarNames,
            (std::vector<std::string>{"footballguyOPS_EVENT_TYPE_VALENTINES2021", "oldladyOPS_EVENT_TYPE_VALENTINES2021"}));
  EXPECT_TRUE(AvatarConfig::IsCollectionAvatarName("OPS_EVENT_TYPE_VALENTINES2021",
                                                   "footballguyOPS_EVENT_TYPE_VALENTINES2021"));
  ASSERT_TRUE(M().GalleryActivityConfig);
  EXPECT_EQ(M().GalleryActivityConfig->ActivityType(), "OPS_EVENT_TYPE_VALENTINES2021");
  EXPECT_TRUE(M().IsActivityOpened());
  EXPECT_EQ(M().LeavesNumber(), 30);

  // Back to the first event: its record kept its own balance; a new one starts at FreeLeaf.
  M().ChangeLeaves(-25, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), false);
  List(SampleConfig(), "flip-3");
  EXPECT_EQ(M().LeavesNumber(), 30);
  EXPECT_EQ(Cook().ActivityDataNew.Get().ActivityThanksGiving.Count(), 2);
}

TEST_F(ThanksgivingModelTest, AnEntryWithAnUnsafeSubTypeIsRefusedAndChangesNothing) {
  // The sub type becomes part of a resource folder name, so a path step or a space in it must be
  // refused. The refused entry has an id of its own, so still reading "flip-1" proves that the
  // earlier event stayed in place.
  for (const char* subType : {"../Gallery", "20 21"}) {
    SCOPED_TRACE(subType);
    List(SampleConfig(), std::string("refused-") + subType, "OPS_EVENT_TYPE_SPRING", subType);
    EXPECT_EQ(M().ActivityId, "flip-1");
    EXPECT_EQ(M().GetResFolder(), "Thanksgiving");
  }
  // Any number of stages is taken; the last row is the final stage.
  Json five = SampleConfig();
  // Adds stages 4 and 5, which need four and five cards; a RewardCard of -1 means that the stage
  // gives no card.
  for (int i = 4; i <= 5; ++i) five["stage"].push_back({{"Id", i}, {"NeedCard", i}, {"RewardCard", -1}});
  List(five, "flip-five");
  EXPECT_EQ(M().ActivityId, "flip-five");
  ASSERT_EQ(M().Config().Stages().size(), 5u);
  // Four owned cards are enough for stages 3 and 4 and one short for stage 5.
  for (int id : {10, 11, 12, 13}) Albums().SaveCard(id, false);
  ASSERT_TRUE(M().ClaimStage(3));
  EXPECT_FALSE(M().AllStagesClaimed()) << "stage 3 is no longer the last";
  EXPECT_TRUE(M().ClaimStage(4));
  EXPECT_FALSE(M().ClaimStage(5)) << "five cards needed, four owned";
}

TEST_F(ThanksgivingModelTest, WithoutAnEventRowTheEventIsNotAvailableAndRecordsStartEmpty) {
  Json config = SampleConfig();
  // The event row carries the starting tokens and the exchange rate, so without it both the
  // balance and the gem price come out as 0 instead of failing.
  config["activityconfig"] = Json::array();
  List(config, "flip-empty");
  EXPECT_FALSE(M().IsActivityOpened());
  EXPECT_EQ(M().LeavesNumber(), 0);
  EXPECT_EQ(M().GetDiamond(10), 0);
}

TEST_F(ThanksgivingModelTest, TokenChangesReportTheBalanceBeforeAndCountersReadTheNewBalance) {
  std::vector<int> seen;
  // The listener reads the balance when the event arrives, not when it was raised. Both arrive in
  // the Step below, after 30 - 12 + 7, so it sees 25 twice and not 18 and then 25.
  auto token = EventDispatcher::Instance()->AddEventListener(
      "REFRESH_TOKEN_BUNDLE", [&](BaseEvent&) { seen.push_back(M().LeavesNumber()); });
  M().ChangeLeaves(-12, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD), false);
  // A token reward of id 4001 reaches the balance through the framework's callback.
  ActivityUtils::AddToken(ThanksgivingActivityModel::kTokenRewardId, 7, true);
  Step();
  // Removed inside the test because the listener writes to a local vector by reference.
  EventDispatcher::Instance()->RemoveEventListener("REFRESH_TOKEN_BUNDLE", token);
  EXPECT_EQ(M().LeavesNumber(), 25);
  EXPECT_EQ(seen, (std::vector<int>{25, 25}));
  const auto items = Items(BiEventRM9::ITEM_EVENT_MAPLE);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].amount(), -12);
  // current is the balance before the change: 30 for the first, 30 - 12 = 18 for the second.
  EXPECT_EQ(items[0].current(), 30u);
  EXPECT_EQ(items[1].amount(), 7);
  EXPECT_EQ(items[1].current(), 18u);
  EXPECT_EQ(items[1].reason(), BiEventRM9::ITEM_CHANGE_REASON_IAP);
}

TEST_F(ThanksgivingModelTest, TheGemPriceIsTheDecimalRateTimesTokensRoundedUp) {
  struct Case {
    float rate;
    int leaves, gems;
  };
  // 0.3f is slightly more than 0.3. Widened to double, 50 tokens would give just over 15 and round
  // up to 16, so the rate has to be taken as the decimal 0.3. Real fractions still round up: 1.5 x
  // 3 = 4.5 gives 5. A zero or negative rate, or zero tokens, gives 0.
  const Case cases[] = {{0.3f, 50, 15}, {0.3f, 1, 1}, {0.3f, 10, 3}, {1.5f, 3, 5},
                        {2.0f, 7, 14},  {0.0f, 9, 0}, {-1.0f, 9, 0}, {0.3f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " x " << c.leaves);
    Json config = SampleConfig();
    config["activityconfig"][0]["ExchangeRate"] = c.rate;
    // A separate id for each pair of numbers, so that each round lists a new event.
    List(config, "rate-" + std::to_string(c.rate) + "-" + std::to_string(c.leaves));
    EXPECT_EQ(M().GetDiamond(c.leaves), c.gems);
  }
}

TEST_F(ThanksgivingModelTest, TheNoticePopsOnceARunAndNotAgainWithinADay) {
  EXPECT_TRUE(M().CheckActivityNoticePop());
  // The key is the activity id followed by "NoticePop", and the value is the device time in
  // milliseconds as decimal text.
  EXPECT_EQ(engine::Preferences::GetString("flip-1NoticePop"), std::to_string(deviceMs));
  EXPECT_FALSE(M().CheckActivityNoticePop()) << "already popped";
  EXPECT_EQ(windows, std::vector<std::string>{"notice play"});

  // Another event's key: a stored pop under a day old holds it back; an
  // unreadable value counts as no pop, but the run has popped already.
  List(SampleConfig(), "flip-4");
  // A pop stored one second ago. Once the clock moves on by 86,400,000 ms (24 hours) it is older
  // than a day, so the second refusal can come only from the flag kept for the run.
  engine::Preferences::SetString("flip-4NoticePop", std::to_string(deviceMs - 1000));
  EXPECT_FALSE(M().CheckActivityNoticePop());
  deviceMs += 86'400'000;
  EXPECT_FALSE(M().CheckActivityNoticePop()) << "a day later, but popped in this run";
  EXPECT_EQ(windows.size(), 1u);
}

TEST_F(ThanksgivingModelTest, StagesPayOnceByCardsOwnedAndTheLastStageEndsTheEvent) {
  // Starts from no gems, so the 5 found later are stage 1's reward and nothing else.
  DiamondModel::Instance()->SetDiamondNumber(0, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  EXPECT_FALSE(M().CanStageBeClaimed(1));
  EXPECT_FALSE(M().ClaimStage(9)) << "no such stage";
  Albums().SaveCard(10, false);
  EXPECT_TRUE(M().ClaimStage(1));
  EXPECT_FALSE(M().ClaimStage(1)) << "claimed";
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 5);
  const auto gems = Items(BiEventRM9::ITEM_DIAMOND);
  ASSERT_FALSE(gems.empty());
  EXPECT_EQ(gems.back().reason(), BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
  EXPECT_EQ(gems.back().data1(), "1");

  // With every card owned, the final stage may go first: it pays its card and ends the event.
  for (int id : {11, 12}) Albums().SaveCard(id, false);
  EXPECT_TRUE(M().CanStageBeClaimed(2));
  // Stage 2 could be claimed but is passed over. AllStagesClaimed is still true afterwards, so the
  // final stage alone decides it, and claiming that stage also closes the event and the gallery.
  EXPECT_TRUE(M().ClaimStage(3));
  EXPECT_TRUE(Albums().IsMyCard(13));
  EXPECT_TRUE(M().AllStagesClaimed());
  EXPECT_FALSE(M().IsActivityOpened());
  EXPECT_FALSE(M().IsGalleryUnlocked());

  int completed = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("ACTIVITY_STAGE_COMPLETED", [&](BaseEvent&) { ++completed; });
  // Claiming pays and saves; this separate call does the showing. It opens the windows at once,
  // while the completed event reaches its listener only after a Step.
  M().AfterClaimStage(3);
  Step();
  EventDispatcher::Instance()->RemoveEventListener("ACTIVITY_STAGE_COMPLETED", token);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(windows, (std::vector<std::string>{"close all", "card 13 won"}));
  // The stage reward card is reported as a stage reward of the first stage granting it.
  bool reported = false;
  // Looks for card 13 among all card items, because the cards saved earlier in the test may have
  // queued items too. data1 is the stage that paid it.
  for (const auto& item : Items(BiEventRM9::ITEM_CARD))
    if (item.card_id() == 13) {
      reported = true;
      EXPECT_EQ(item.reason(), BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
      EXPECT_EQ(item.data1(), "3");
      EXPECT_EQ(item.data2(), "1024");
    }
  EXPECT_TRUE(reported);
}

// Two conditions must both hold: the stage is the last one and its card number is at least 1. The
// cases miss them one at a time, with -1 and 0 on the final stage and a real card on the first.
TEST_F(ThanksgivingModelTest, OnlyAFinalStageWithACardOfOneOrMoreOpensItsCardWindow) {
  const struct {
    int rewardCard;
    int stage;
    std::vector<std::string> windows;
  } cases[] = {{-1, 3, {}}, {0, 3, {}}, {13, 3, {"close all", "card 13 won"}}, {13, 1, {}}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "card " << c.rewardCard << ", stage " << c.stage);
    Json config = SampleConfig();
    config["stage"][2]["RewardCard"] = c.rewardCard;
    // A new id gives each case unclaimed stages, while the album carries over, so cards 10 to 12
    // are saved again without harm.
    List(config, "flip-final-" + std::to_string(n++));
    for (int id : {10, 11, 12}) Albums().SaveCard(id, false);
    ASSERT_TRUE(M().ClaimStage(c.stage));
    // Cleared after the claim, so only what AfterClaimStage opens is compared.
    windows.clear();
    M().AfterClaimStage(c.stage);
    EXPECT_EQ(windows, c.windows);
  }
  // Card 0 is saved as the final stage's reward, though no window shows it.
  EXPECT_TRUE(Albums().IsMyCard(13));
  Json config = SampleConfig();
  config["stage"][2]["RewardCard"] = 0;
  List(config, "flip-card-zero");
  ASSERT_TRUE(M().ClaimStage(3));
  // Saving and showing use different limits: -1 means no card, but 0 is stored like a real card
  // number and only its window is held back.
  EXPECT_TRUE(Cook().Gallery.Get().ActivityCardsDict.ContainsKey(0));
}

// Prices seen here: card 10 costs 20 tokens and card 11 costs 40. With 30 tokens only card 10 is
// on offer, and buying it leaves 10.
TEST_F(ThanksgivingModelTest, CardsAreOfferedAndBoughtOnlyForTokensTheyCostAndOnlyOnce) {
  ASSERT_TRUE(M().GetCardCanBuy());
  EXPECT_EQ(M().GetCardCanBuy()->CardID(), 10);
  EXPECT_FALSE(M().BuyCard(11)) << "40 > 30";
  EXPECT_FALSE(M().BuyCard(12)) << "not for sale";
  EXPECT_TRUE(M().BuyCard(10));
  EXPECT_FALSE(M().BuyCard(10)) << "owned";
  EXPECT_EQ(M().LeavesNumber(), 10);
  // Card 11 is still not owned, but it costs 40 and 10 tokens are left. The offer looks at the
  // balance, so it returns null and callers have to allow for that.
  EXPECT_EQ(M().GetCardCanBuy(), nullptr);
  EXPECT_EQ(M().MyCardsCount(), 1);
  const auto spend = Items(BiEventRM9::ITEM_EVENT_MAPLE).back();
  EXPECT_EQ(spend.reason(), BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
  EXPECT_EQ(spend.data1(), "1024");
  EXPECT_EQ(spend.data2(), "10");
}

TEST_F(ThanksgivingModelTest, TheKthFlipRevealsTheKthResultWhateverCardIsTouched) {
  // Pool entry 6 pays 50 of reward 2, entry 11 pays an album card through reward 21, and 0 is an
  // empty card. The order is the order of flips, not of places on the board.
  Deal({0, 6, 11, 0});
  DiamondModel::Instance()->SetDiamondNumber(100, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  EXPECT_FALSE(M().IsCanGetRewardNextFlip());
  // The touched index is only recorded. The result comes from the number of flips so far, so the
  // first flip gives entry 0 of the deal whichever card was touched. The false leaves the price
  // uncharged.
  EXPECT_TRUE(M().BuyRandomCard(3, false).empty()) << "empty card";
  EXPECT_TRUE(M().IsCanGetRewardNextFlip());
  // Flip two reads the second result, 6. The model accepts card 3 again, so keeping an opened card
  // from being touched is up to the caller.
  EXPECT_EQ(M().BuyRandomCard(3, false), (std::map<int, int>{{2, 50}})) << "coins, on the same touched card";
  EXPECT_FALSE(M().IsFlippedAllRewards());
  const auto third = M().BuyRandomCard(0, false);
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third.begin()->first, 21);
  EXPECT_TRUE(M().IsFlippedAllRewards()) << "both prizes out, one card still covered";
  EXPECT_TRUE(M().BuyRandomCard(1, false).empty());
  // After four flips the board is used up: further calls return an empty map and add neither to
  // the flip count nor to the opened list.
  EXPECT_TRUE(M().BuyRandomCard(2, false).empty()) << "used up";
  EXPECT_TRUE(M().BuyRandomCard(4, false).empty()) << "outside the board";
  EXPECT_EQ(Record().BoughtCardCount(), 4);
  EXPECT_EQ(Record().OpenedCards.Items(), (std::vector<int>{3, 3, 0, 1}));
  EXPECT_EQ(Record().GotRandomCardTimes(), 1);
  // The card window opened before the card was saved.
  const int won = third.begin()->second;
  EXPECT_EQ(windows, (std::vector<std::string>{"reward 2x50", "card " + std::to_string(won) + " won"}));
  // Noted at the moment the card window opened. Saving first would make a newly won card look
  // already owned there.
  EXPECT_FALSE(ownedWhenShown);
  EXPECT_TRUE(Albums().IsMyCard(won));
  const auto flips = Ops(BiEventRM9::OPS_EVENT_ACTION_FLIPCARD);
  ASSERT_EQ(flips.size(), 4u);
  EXPECT_TRUE(flips[0].data1().empty()) << "no prize";
  // data1 is the prize's reward id, and data2 and data3 are the price of the flip: 10 of item 20
  // (tokens) for the second, 3 gems for the third.
  EXPECT_EQ(flips[1].data1(), "2");
  EXPECT_EQ(flips[1].data2(), "20");
  EXPECT_EQ(flips[1].data3(), "10");
  EXPECT_EQ(flips[2].data3(), "3");
}

// A card prize is looked up in the card-result rows by how many card prizes came before. If the
// row says 0 or is missing, no card is given and the player gets the price of that flip: 5 tokens
// on the first, 3 gems on the third.
TEST_F(ThanksgivingModelTest, ACardPrizeThatCannotGiveACardPaysThePriceBack) {
  DiamondModel::Instance()->SetDiamondNumber(0, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  struct Case {
    const char* name;
    int cardPrizesBefore;       // selects the card-result row (Id = this + 1)
    std::vector<int> owned;
    int flip;                   // the flip that reveals the card prize: its price comes back
    std::string window;
  };
  const Case cases[] = {
      {"the second card prize: result 0", 1, {}, 1, "flip reward 21x1 20x5"},
      {"no card-result row", 5, {}, 1, "flip reward 21x1 20x5"},
      {"no card-result row, a gem flip", 5, {10, 11, 12, 13}, 3, "flip reward 21x1 1x3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    windows.clear();
    // The album outlives a round, so the previous round's cards are removed first.
    Cook().Gallery.Get().ActivityCardsDict.Clear();
    for (int id : c.owned) Albums().SaveCard(id, false);
    std::vector<int> board(4, 0);
    // flip counts from 1 and the board from 0.
    board[static_cast<size_t>(c.flip - 1)] = 11;
    Deal(board);
    // Set after the deal and before the first flip, because the flip that reveals the card prize
    // reads it to choose the row.
    Record().GotRandomCardTimes = c.cardPrizesBefore;
    // Uses up the empty cards in front of the prize. These flips are not charged, and the balances
    // are read after them.
    for (int k = 1; k < c.flip; ++k) M().BuyRandomCard(0, false);
    const int leaves = M().LeavesNumber();
    const int gems = DiamondModel::Instance()->DiamondNumber();
    const auto result = M().BuyRandomCard(2, false);
    EXPECT_EQ(Record().GotRandomCardTimes(), c.cardPrizesBefore + 1);
    ASSERT_EQ(result.size(), 1u);
    if (c.flip == 1) {
      EXPECT_EQ(result, (std::map<int, int>{{20, 5}}));
      // The flip itself was not charged, so the refund shows as a gain of the full price.
      EXPECT_EQ(M().LeavesNumber(), leaves + 5);
    } else {
      EXPECT_EQ(result, (std::map<int, int>{{1, 3}}));
      EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems + 3);
    }
    EXPECT_EQ(windows, std::vector<std::string>{c.window});
    EXPECT_EQ(Albums().MyCardsCount(M().GetGalleryActivityModel().get()), static_cast<int>(c.owned.size()));
  }
}

TEST_F(ThanksgivingModelTest, ACardPrizeWithEveryCardOwnedCountsTheFlipAndGrantsNothing) {
  for (int id : {10, 11, 12, 13}) Albums().SaveCard(id, false);
  Deal({11, 0, 0, 0});
  Record().GotRandomCardTimes = 0;  // the first card result: a card
  // Counted after the cards are saved and the board dealt, so events from that setup do not
  // matter. The equal count at the end covers events of all kinds.
  const size_t items = testsupport::QueuedRm9Events().size();
  EXPECT_TRUE(M().BuyRandomCard(2, false).empty());
  EXPECT_EQ(Record().BoughtCardCount(), 1);
  EXPECT_EQ(Record().OpenedCards.Items(), std::vector<int>{2});
  EXPECT_EQ(Record().GotRandomCardTimes(), 1);
  EXPECT_EQ(M().LeavesNumber(), 30) << "no price paid back";
  EXPECT_TRUE(windows.empty());
  EXPECT_EQ(testsupport::QueuedRm9Events().size(), items) << "no flip record, no item change";
}

// The four flips cost 5 tokens, 10 tokens, 3 gems and 6 gems. TryCostConsumeByOpenCard only
// charges; the price moves on when BuyRandomCard counts a flip, so the test alternates the two.
TEST_F(ThanksgivingModelTest, ChargingAFlipTakesTheRowsCurrencyOrOpensTheWayToMore) {
  DiamondModel::Instance()->SetDiamondNumber(4, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  Deal({0, 0, 0, 0});
  auto first = M().GetConsumeNextOpenCard();
  ASSERT_TRUE(first);
  EXPECT_TRUE(M().TryCostConsumeByOpenCard(first));
  EXPECT_EQ(M().LeavesNumber(), 25);
  EXPECT_EQ(Items(BiEventRM9::ITEM_EVENT_MAPLE).back().reason(), BiEventRM9::ITEM_CHANGE_REASON_FLIP_EVENT_USE);
  EXPECT_EQ(Items(BiEventRM9::ITEM_EVENT_MAPLE).back().data3(), "flip-1");
  M().BuyRandomCard(0, false);
  // 25 - 20 leaves 5 tokens, half the price of the second flip. The refusal must leave those 5
  // alone.
  M().ChangeLeaves(-20, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), false);
  EXPECT_FALSE(M().TryCostConsumeByOpenCard(M().GetConsumeNextOpenCard())) << "10 tokens asked, 5 held";
  EXPECT_EQ(M().LeavesNumber(), 5);
  M().BuyRandomCard(1, false);
  EXPECT_TRUE(M().TryCostConsumeByOpenCard(M().GetConsumeNextOpenCard())) << "3 gems of 4";
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 1);
  M().BuyRandomCard(2, false);
  EXPECT_FALSE(M().TryCostConsumeByOpenCard(M().GetConsumeNextOpenCard())) << "6 gems of 1";
  M().BuyRandomCard(3, false);
  EXPECT_TRUE(M().IsAllRandomCardsBought());
  // With the board used up there is no next price. The call returns false and opens nothing, since
  // the list below holds just the two earlier refusals.
  EXPECT_FALSE(M().TryCostConsumeByOpenCard(M().GetConsumeNextOpenCard()));
  EXPECT_EQ(windows, (std::vector<std::string>{"out of tokens", "out of gems"}));
}

TEST_F(ThanksgivingModelTest, AFlipChargedByBuyRandomCardShortOfGemsOpensTheGemStoreAndChangesNothing) {
  DiamondModel::Instance()->SetDiamondNumber(2, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  Deal({0, 0, 0, 0});
  M().BuyRandomCard(0, false);
  M().BuyRandomCard(1, false);
  // Taken as a baseline so that only an event from the refused flip is counted.
  const size_t abandoned = Ops(BiEventRM9::OPS_EVENT_ACTION_ABANDON_BUY).size();
  // Here BuyRandomCard charges by itself. It has to fail before recording anything, or the player
  // would lose a result without having paid for it.
  EXPECT_TRUE(M().BuyRandomCard(2, true).empty()) << "the third flip costs 3 gems, 2 held";
  EXPECT_EQ(Record().BoughtCardCount(), 2);
  EXPECT_EQ(Record().OpenedCards.Count(), 2);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 2);
  EXPECT_EQ(windows, std::vector<std::string>{"gem store"}) << "the store page, not the out-of-gems confirm";
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_ABANDON_BUY).size(), abandoned + 1);
}

TEST_F(ThanksgivingModelTest, ADealPlacesThePoolPrizesAtTheLayoutsPositionsAndReportsTheOldBoard) {
  Deal({0, 6, 11, 0});
  // One flip on the old board, so that the refresh event has 4 - 1 = 3 covered cards to report.
  M().BuyRandomCard(0, false);
  M().ShuffleCardResults();
  EXPECT_EQ(Record().RandomCardResults.Items(), (std::vector<int>{0, 6, 11, 0}));
  EXPECT_EQ(Record().ResetFlipTimes(), 1);
  EXPECT_EQ(Record().BoughtCardCount(), 0);
  // The record holds pool entries while this getter translates them into reward ids: 6 becomes 2
  // and 11 becomes 21.
  EXPECT_EQ(M().GetRandomCardResults(), (std::vector<int>{0, 2, 21, 0}));

  // One layout with both prizes at 2: one prize and three empty cards.
  Json config = SampleConfig();
  // Positions count from 1, so order 2 is the second card. When both orders name the same place,
  // the first prize keeps it and the second is dropped.
  config["prizeweights"] = Json::parse(R"([{"Id": 1, "OrderA": 2, "OrderB": 2, "Weights": 3}])");
  List(config, "flip-one-prize");
  M().ShuffleCardResults();
  EXPECT_EQ(Record().RandomCardResults.Items(), (std::vector<int>{0, 6, 0, 0}));
  // A pool with nothing to draw leaves an empty card.
  config["prizepool"][0]["Weights"] = 0;
  List(config, "flip-no-pool");
  M().ShuffleCardResults();
  EXPECT_EQ(Record().RandomCardResults.Items(), (std::vector<int>{0, 0, 0, 0}));

  const auto refresh = Ops(BiEventRM9::OPS_EVENT_ACTION_REFRESH);
  ASSERT_EQ(refresh.size(), 3u);
  // The event describes the board being replaced: its covered cards, then its two prizes.
  EXPECT_EQ(refresh[0].round(), 1u);
  EXPECT_EQ(refresh[0].data1(), "3");
  EXPECT_EQ(refresh[0].data2(), "6");
  EXPECT_EQ(refresh[0].data3(), "11");
  // A fresh record's first deal replaces an empty board; the next deal the one-prize board.
  EXPECT_EQ(refresh[1].data1(), "4");
  EXPECT_TRUE(refresh[1].data2().empty());
  EXPECT_EQ(refresh[2].round(), 1u);
}

TEST_F(ThanksgivingModelTest, OpeningTheMainWindowWantsARunningEventAndAClosedWindow) {
  M().OpenMainUi("lobby");
  // Stands for the main window being open already. The second call then opens nothing and sends no
  // event, so the single event comes from the first.
  mainOpen = true;
  M().OpenMainUi("lobby");
  EXPECT_EQ(windows, std::vector<std::string>{"main"});
  const auto shown = Ops(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].data2(), "lobby");
  EXPECT_EQ(shown[0].round(), 1u);
}

}  // namespace
}  // namespace flipcardtest
