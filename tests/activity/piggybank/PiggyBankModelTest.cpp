// The piggy bank model: its record, the current piggy, drops, purchases,
// time-out resets and the lobby checks, on the pinned server clock.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PiggyBankFixture.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"

namespace piggytest {
namespace {

using Corvane::BIIAPExtra;

// Starts the event on a pinned clock, puts a fill or a moment in place by hand, makes one call on
// the model and reads back the piggy, the gems and the stored record. Model and player data are
// shared through the fixture, so the steps inside a test build on each other: a purchase moves the
// chain on, and the next one must use the shop of the piggy that follows. Two groups need no event
// at all, because they check plain functions for the bar and for texts.
class PiggyBankModelTest : public PiggyBankTest {};

TEST_F(PiggyBankModelTest, TheRecordIsMadeAtTheUnlockLevelAndStartsOnTheFirstLink) {
  Cook()->MaxLevel = 0;
  StartPiggy();
  EXPECT_FALSE(Model()->IsActivityOpened());
  EXPECT_EQ(Model()->GetNowConfigId(), "");
  EXPECT_EQ(Model()->GetOneData(), nullptr) << "no piggy data while closed";
  EXPECT_EQ(Cook()->ActivityDataNew->ActivityPiggyBank.Count(), 0);

  // Only the level changes here. The event is not started again, so the model has to notice the
  // new level by itself when it is next asked.
  Cook()->MaxLevel = 1;
  EXPECT_TRUE(Model()->IsActivityOpened());
  EXPECT_EQ(Model()->GetNowConfigId(), "1");
  EXPECT_EQ(Model()->GetActivedPiggyId(), 1);
  auto data = Model()->GetOneData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->DiamondData(), 0);
  EXPECT_EQ(data->EndTimestamp(), static_cast<int64_t>(kNow + kDay));
  auto record = Model()->GetStorageActivityData();
  EXPECT_FALSE(record->AllPiggyBankData.ContainsKey(""));
}

TEST_F(PiggyBankModelTest, AFirstLinkThatIsNotOpenGivesTheFirstOpenIdButKeepsTheFirstRow) {
  Json config = PiggyConfig();
  // Piggy 1 needs level 50; 2 and 3 are open, "2" comes first as text.
  config["activityconfig"][0]["OpenType"] = {1};
  config["activityconfig"][0]["OpenTypeParam"] = {50};
  StartPiggy(config);
  EXPECT_EQ(Model()->GetNowConfigId(), "2");
  // The current piggy and the current row are kept apart: the id fell back to piggy 2 while the
  // row is still 1, and the next purchase follows the link of the row.
  EXPECT_EQ(Model()->GetStorageActivityData()->NowPiggyListId(), 1);
  // The next purchase moves to row 1's next link: row 2, piggy 2 again with new data.
  SetFill(300);
  Model()->PopRewardUIWindow(*Shop(6102), "t-1", nullptr);
  EXPECT_EQ(Model()->GetNowConfigId(), "2");
  // The id was "2" before the purchase as well, so only the emptied fill shows that the data is
  // new.
  EXPECT_EQ(Model()->GetFill(), 0);
}

TEST_F(PiggyBankModelTest, ALinkToItselfBringsTheSamePiggyBackWithNewData) {
  Json config = PiggyConfig();
  config["piggylist_v2"][0]["NextPiggyId"] = 1;
  StartPiggy(config);
  SetFill(300);
  Model()->PopRewardUIWindow(*Shop(6101), "t-self", nullptr);
  EXPECT_EQ(Model()->GetNowConfigId(), "1");
  EXPECT_EQ(Model()->GetFill(), 0);
  // A row that links to itself never ends the chain, so the event stays open after the purchase.
  EXPECT_FALSE(Model()->GetStorageActivityData()->IsFinishAll());
}

TEST_F(PiggyBankModelTest, ADropIsFromTheRangeAndCappedAtTheCapacity) {
  StartPiggy();
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    // Emptied before each draw, or the capacity would soon cut the drops: at 5 or more a draw, 500
    // is reached within 100 rounds, and the zeros after that would spoil the minimum.
    SetFill(0);
    seen.insert(Model()->AddRandomDiamondData(0));
  }
  EXPECT_EQ(*seen.begin(), 5);
  EXPECT_EQ(*seen.rbegin(), 9);
  SetFill(497);
  // The smallest draw is 5, so from 497 every draw overshoots and is cut to the 3 that still fit.
  EXPECT_LE(Model()->AddRandomDiamondData(0), 3);
  EXPECT_EQ(Model()->GetFill(), 500);
  EXPECT_EQ(Model()->AddRandomDiamondData(0), 0) << "full";
  EXPECT_EQ(Model()->AddRandomDiamondData(7), 0) << "a given amount draws nothing";
}

TEST_F(PiggyBankModelTest, APurchasePaysTheFillFromTheThresholdElseTheCapacityAndTheNextLinkFollows) {
  StartPiggy();
  struct Case {
    int fill;
    int paid;
    const char* next;
  };
  // The threshold is 200 and the capacity 500: a fill of 300 is paid as it is, while 150 is below
  // the threshold and pays the whole 500.
  const Case cases[] = {{300, 300, "2"}, {150, 500, "3"}};
  int shop = 6101;
  for (const Case& c : cases) {
    SetFill(c.fill);
    const int before = Gems();
    BIIAPExtra extra;
    Model()->PopRewardUIWindow(*Shop(shop++), "t-" + std::to_string(c.fill), &extra);
    EXPECT_EQ(Gems() - before, c.paid) << c.fill;
    EXPECT_EQ(Model()->GetNowConfigId(), c.next);
  }
  // The last link bought: the chain is finished and the event closed for the player.
  SetFill(500);
  Model()->PopRewardUIWindow(*Shop(6103), "t-last", nullptr);
  EXPECT_TRUE(Model()->GetStorageActivityData()->IsFinishAll());
  EXPECT_FALSE(Model()->IsActivityOpened());
}

TEST_F(PiggyBankModelTest, APurchaseThatMatchesNoPiggyIsKeptForALaterDelivery) {
  StartPiggy();
  AddShopRow(6199, "test.piggy.unknown");
  // Marked as delivered beforehand, so that the check below can see the model take the mark back
  // when it finds no piggy for the product.
  Cook()->DeliveredTransactionIds.Add("t-lost");
  const int before = Gems();
  Model()->PopRewardUIWindow(*Shop(6199), "t-lost", nullptr);
  EXPECT_EQ(Gems(), before);
  EXPECT_TRUE(Cook()->UndeliveredPurchases.Contains("test.piggy.unknown t-lost"));
  EXPECT_FALSE(Cook()->DeliveredTransactionIds.Contains("t-lost"));
  EXPECT_EQ(Model()->GetNowConfigId(), "1");
}

TEST_F(PiggyBankModelTest, ATimedOutPiggyStartsANewLifeKeepingOrLosingItsFill) {
  for (bool clear : {false, true}) {
    Json config = PiggyConfig();
    config["activityconfig"][0]["IsTimeoutClear"] = clear;
    StartPiggy(config, clear ? "piggy-clear" : "piggy-keep");
    SetFill(150);
    At(kNow + kDay + kHour);
    // The value is the time left, not a moment: an hour past the one-day life it is minus one
    // hour.
    EXPECT_LT(Model()->GetOneDataEndTime(), 0);
    Model()->RefreshNowPiggyBank();
    // Clearing does not leave zero, because the new life begins with the starting gift of 20.
    EXPECT_EQ(Model()->GetFill(), clear ? 20 : 150) << clear;
    // The new life is counted from the refresh, a full day, and not from the old end, which would
    // leave 23 hours.
    EXPECT_EQ(Model()->GetOneDataEndTime(), static_cast<int64_t>(kDay)) << clear;
    At(kNow);
  }
}

TEST_F(PiggyBankModelTest, APiggyMadeNearTheEventsEndEndsWithTheEvent) {
  ApplyEntry("11", "piggy-late", kNow - kDay, kNow + 10 * 60'000, kNow + kDay, PiggyConfig().dump());
  Step();
  EXPECT_EQ(Model()->GetOneDataEndTime(), 10 * 60'000);
}

TEST_F(PiggyBankModelTest, TheLobbyOpensTheWindowOnceAndOnceMoreWhenFull) {
  StartPiggy();
  EXPECT_TRUE(Model()->GetAutoOpenState());
  EXPECT_FALSE(Model()->GetIsFull());
  Model()->IsAutoOpenWindow = true;
  EXPECT_FALSE(Model()->GetAutoOpenState());
  SetFill(500);
  // The two flags are independent: the first opening is used up, yet the full piggy still asks for
  // its own. With its flag set the answer turns false although the fill is still 500.
  EXPECT_TRUE(Model()->GetIsFull());
  Model()->IsAutoOpenFullWindow = true;
  EXPECT_FALSE(Model()->GetIsFull());
}

TEST_F(PiggyBankModelTest, ThePriceFallsBackToTheConfiguredText) {
  StartPiggy();
  EXPECT_EQ(Model()->GetCurrentPrice(), "$4.99");
  EXPECT_EQ(Model()->GetConfigIdByShopConfigId(6103), "3");
  EXPECT_EQ(Model()->GetConfigIdByShopConfigId(1), "");
}

TEST(PiggyBankBarTest, TheBarHasAFloorAThresholdMarkAndNoDivisionByZero) {
  struct Case {
    int has, down, up;
    float bar;
  };
  // Up to the threshold the bar covers 0 to 0.6, above it the rest: 100 of 200 gives 0.3, and 350
  // gives 0.6 + 150 / 300 * 0.4 = 0.8. A fill of 1 would be 0.003 and is raised to 0.07.
  const Case cases[] = {{0, 200, 500, 0.0f},   {1, 200, 500, 0.07f},  {200, 200, 500, 0.6f},
                        {350, 200, 500, 0.8f}, {100, 200, 500, 0.3f}, {500, 200, 500, 1.0f},
                        {10, 0, 0, 1.0f},      {0, 0, 0, 0.0f},       {50, 0, 500, 0.6f + 50.0f / 500 * 0.39999998f}};
  for (const Case& c : cases)
    EXPECT_NEAR(Corvane::PiggyProgressValue(c.has, c.down, c.up), c.bar, 1e-5) << c.has << "/" << c.down << "/" << c.up;
  EXPECT_FLOAT_EQ(Corvane::PiggyButtonValue(10, 500), 0.07f);
  EXPECT_FLOAT_EQ(Corvane::PiggyButtonValue(0, 500), 0.0f);
  EXPECT_FLOAT_EQ(Corvane::PiggyButtonValue(5, 0), 1.0f);
}

TEST(PiggyBankTextTest, FilledTextsTakeTheValueLiterally) {
  EXPECT_EQ(Corvane::FillPiggyText("Find %s more", "80"), "Find 80 more");
  // The value itself holds both placeholders, so a second pass over the result would replace them
  // again.
  EXPECT_EQ(Corvane::FillPiggyText("{0} of {0}", "%s{0}"), "%s{0} of %s{0}");
  EXPECT_EQ(Corvane::FillPiggyText("100%", "1"), "100%");
}

TEST_F(PiggyBankModelTest, APurchaseCarriesThePlacementThePriceAsWrittenAndTheEvent) {
  StartPiggy();
  Model()->Purchase(6101);
  const BIIAPExtra& extra = Corvane::StoreUIModel::Instance()->IAPBIPara();
  EXPECT_EQ(static_cast<int>(extra.placement), 15);
  EXPECT_EQ(extra.data1, "4.99") << "the store price as written, not a fixed six-place form";
  EXPECT_EQ(extra.data2, "piggy-1");
  Model()->Purchase(9999);
  // The parameters live on the shared store model, so the 4.99 of the purchase before must not
  // remain.
  EXPECT_EQ(Corvane::StoreUIModel::Instance()->IAPBIPara().data1, "") << "no store row: no price";
}

}  // namespace
}  // namespace piggytest
