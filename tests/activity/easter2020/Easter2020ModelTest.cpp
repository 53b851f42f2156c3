// The Easter model: the entry and its tables, the record and its free bells,
// bells from levels with the multiplier, redeeming cards, stages, eggs, the
// golden coupon and rewards, the notices and the map 98 levels.
#include <gtest/gtest.h>

#include "Easter2020Fixture.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/level/ActivityLevelConfig.h"
#include "config/MapConfig.h"
#include "config/WorldConfig.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Preferences.h"
#include "economy/store/StoreUIModel.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"

namespace easter2020test {
namespace {

// Checks the Easter model by handing it configuration entries, moving its clock and comparing
// balances, the stored record and the queued analytics events. A test lists an entry through the
// fixture, sets `now` or `deviceMs`, calls the model, then reads back what changed. An entry under
// a new id gets a record of its own, which is how the looping tests start each case fresh. The
// class adds a won level whose lifetime it manages, and popups are checked by the names collected
// in `windows`.
class Easter2020ModelTest : public Easter2020Fixture {
 protected:
  void TearDown() override {
    // The level goes before the base fixture takes down the model and the other services, so
    // nothing of it outlives them.
    level.reset();
    Easter2020Fixture::TearDown();
  }
  // A won event level that collected `bells`.
  LevelCollection& Level(int activityLevelId, int bells) {
    // Each call replaces the level, so a reference returned earlier dangles after the next one.
    // The map level stays 98011 whatever the event level id is; the tests here vary just the event
    // id and the bells.
    level = std::make_unique<LevelCollection>(98011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{},
                                              activityLevelId, M().ActivityType, false);
    // The result keeps a raw pointer to the level that owns it, so the level has to exist first
    // and the two are dropped together.
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    level->AddCurrentActivityCount(M().ActivityType, bells);
    return *level;
  }
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Easter2020ModelTest, TheEntryReadsItsTablesFilteredByTheEventRowAndEggsSorted) {
  auto& c = M().Config();
  ASSERT_EQ(c.Cards().size(), 4u);  // 20009 belongs to event row 2
  EXPECT_EQ(c.GetMultiSnowStartSecond(), 3600u);
  EXPECT_EQ(c.GetMultiSnow(), 2);
  std::vector<int> eggs;
  for (const auto& e : c.LevelPassBonusConfigs()) eggs.push_back(e->Id());
  EXPECT_EQ(eggs, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(M().AvatarNames, std::vector<std::string>{"bunnygirl"});
  ASSERT_TRUE(M().GalleryActivityConfig);
  EXPECT_TRUE(M().IsActivityOpened());

  // Without the multiplier table the start falls back to 65535 seconds, a little over 18 hours,
  // and the factor to 1, which leaves bells as they are. The reference `c` was taken before this
  // entry arrived and must show the new values.
  Json bare = SampleConfig();
  bare.erase("multiplierconfig");
  List(bare, "easter-bare");
  EXPECT_EQ(c.GetMultiSnowStartSecond(), 65535u);
  EXPECT_EQ(c.GetMultiSnow(), 1);
}

TEST_F(Easter2020ModelTest, TheRecordIsKeyedByThePlainIdAndStartsWithTheFreeBells) {
  EXPECT_EQ(M().Bell(), 5);
  EXPECT_TRUE(Cook().ActivityDataNew.Get().ActivityEaster2020.ContainsKey("easter-1"));
  // Spending the five bells first makes the next check meaningful: a 5 under easter-2 can then
  // come just from the new record's free bells, not from a balance carried over.
  M().ChangeBell(-5, Easter2020ActivityBI::PassLevelItemChangeReason(1));
  List(SampleConfig(), "easter-2");
  EXPECT_EQ(M().Bell(), 5);
  EXPECT_EQ(Easter2020ActivityBI::RoundCount(), 2);

  // With no event row there is nothing to take free bells, times or an exchange rate from, so the
  // balance and the price read 0 and the event counts as closed.
  Json none = SampleConfig();
  none["activityconfig"] = Json::array();
  List(none, "easter-3");
  EXPECT_EQ(M().Bell(), 0);
  EXPECT_FALSE(M().IsActivityOpened());
  EXPECT_EQ(M().GetDiamond(10), 0);
}

// Both ends of each period are excluded. At exactly the end time, 100'000'000 ms after the start,
// the event is neither open nor in its reward period; one millisecond later the reward period
// runs, and at exactly its own end it is over again.
TEST_F(Easter2020ModelTest, StartAndEndAreStrict) {
  struct Case {
    uint64_t at;
    bool open, reward;
  } cases[] = {{kStart, false, false},
               {kStart + 1, true, false},
               {kStart + 100'000'000, false, false},
               {kStart + 100'000'001, false, true},
               {kStart + 200'000'000, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    now = c.at;
    EXPECT_EQ(M().IsActivityOpened(), c.open);
    EXPECT_EQ(M().IsActivityInReward(), c.reward);
  }
}

// The multiplier starts at 3600 seconds, that is 3'600'000 ms. At exactly that moment 5 bells
// still count as 5; one millisecond later they count as 10. The third case shows that a win
// without bells is still stored and reported, with amount 0.
TEST_F(Easter2020ModelTest, AWonLevelBringsItsBellsTwiceOnlyAfterTheMultiplierTime) {
  struct Case {
    uint64_t after;
    int collected, expected;
  } cases[] = {{3'600'000, 5, 5}, {3'600'001, 5, 10}, {3'600'001, 0, 0}};
  // A fresh level id per case gives each win its own key in the record; reusing one would leave
  // the completed count at the end below 3.
  int levelId = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    now = kStart + c.after;
    const int before = M().Bell();
    M().SaveResult(Level(levelId, c.collected));
    EXPECT_EQ(M().Bell() - before, c.expected);
    EXPECT_TRUE(Record().LevelResult.ContainsKey(std::to_string(levelId)));
    auto items = Items(BiEventRM9::ITEM_EVENT_TOKEN);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().amount(), c.expected);
    // The report carries the balance from before the change, not after it. The three cases start
    // from 5, 10 and 20 bells, so the second reports amount 10 with current 10.
    EXPECT_EQ(items.back().current(), static_cast<uint64_t>(before));
    ++levelId;
  }
  EXPECT_EQ(M().GetLevelCompletedCount(), 3);
}

TEST_F(Easter2020ModelTest, TheLevelsAreMap98sAndGoInPlayOrder) {
  auto& source = M().LevelConfig();
  ASSERT_EQ(M().GetMaxLevelCount(), 3);
  ASSERT_TRUE(M().GetLevel());
  EXPECT_EQ(M().GetLevel()->ActivityLevelId(), 1);
  EXPECT_EQ(M().GetLevel()->RmLevelId(), 98011);
  // An entry stored as false does not count as a win: level 1 is passed over, while level 2 is
  // still the one to play although the record has its key.
  Record().LevelResult.Set("1", true);
  Record().LevelResult.Set("2", false);
  EXPECT_EQ(M().GetLevel()->ActivityLevelId(), 2);
  ASSERT_TRUE(source.MapConfigSetOf(98));
  EXPECT_TRUE(source.MapConfigSetOf(98)->GetCopyConfig(98011));
  // Map 98 is the one this source answers for here; asking for map 1 gives null rather than
  // falling back to the ordinary maps. World 99 is the world that carries it.
  EXPECT_FALSE(source.MapConfigSetOf(1));
  ASSERT_TRUE(source.WorldConfigOf(99));
  EXPECT_EQ(source.WorldConfigOf(99)->WorldId(), 99);
  ASSERT_TRUE(source.WorldMapConfigOf(99, 98));
  EXPECT_EQ(source.WorldMapConfigOf(99, 98)->MapId(), 98);
  EXPECT_TRUE(source.GetTimeLineConfigByActivityLevelId(3));
  // The pointers are dereferenced so that the contents of the two lists are compared, not their
  // addresses.
  EXPECT_EQ(*source.AllResInMap(), *source.AllResInGameScene());
  EXPECT_EQ(source.AllResInMap()->front(), "ui/map98.ab");
}

// The product has to stay in single precision before rounding up. The float nearest 0.3 lies
// slightly above it, so ten times that value carried out in double gives about 3.0000001 and would
// round up to 4; in float the product is exactly 3. One bell costs 0.3, rounded up to 1.
TEST_F(Easter2020ModelTest, TheDiamondPriceRoundsUpInSinglePrecision) {
  Json cfg = SampleConfig();
  cfg["activityconfig"][0]["ExchangeRate"] = 0.3;
  List(cfg, "easter-rate");
  EXPECT_EQ(M().GetDiamond(1), 1);
  EXPECT_EQ(M().GetDiamond(10), 3);
  EXPECT_EQ(M().GetDiamond(0), 0);
  List(SampleConfig(), "easter-quarter");
  EXPECT_EQ(M().GetDiamond(50 - 30), 5) << "20 missing bells at 0.25";
}

// Two owned cards are enough for stages 2 and 3 but not for stage 1. Claiming stage 3 alone makes
// AllStagesClaimed true, with stages 1 and 2 still unclaimed, and stage 2 can be claimed
// afterwards. So that method asks about the last stage, not about the whole list.
TEST_F(Easter2020ModelTest, StagesPayOutOfOrderAndTheLastOneIsTheFinalReward) {
  Albums().SaveCard(20001, false);
  Albums().SaveCard(20002, false);
  EXPECT_FALSE(M().CanStageBeClaimed(1));  // needs 4
  // An id that no stage has is refused, not treated as a claim.
  EXPECT_FALSE(M().ClaimStage(99));
  const int gems = Gems();
  ASSERT_TRUE(M().ClaimStage(3));
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_TRUE(Albums().IsMyCard(20004));
  EXPECT_TRUE(M().AllStagesClaimed());
  EXPECT_FALSE(M().ClaimStage(3));
  ASSERT_TRUE(M().ClaimStage(2));
  // The card reward is searched for by its id in data4 rather than taken from the end of the
  // queue, because the claim of stage 2 came after it and may have queued items too.
  bool found = false;
  for (const auto& item : Items(BiEventRM9::ITEM_CARD))
    if (item.data4() == "20004") {
      found = true;
      EXPECT_EQ(item.data1(), "3");
    }
  EXPECT_TRUE(found);
}

// Easter pays a stage reward of count 0 (an item change of 0); a negative one never.
TEST_F(Easter2020ModelTest, AStageRewardOfCountZeroIsPaidANegativeOneIsNot) {
  // `paid` counts the coin reports the claim adds, not coins. Count 0 still adds one report with
  // amount 0, while -5 adds none.
  struct Case {
    int count;
    size_t paid;
  } cases[] = {{0, 1}, {-5, 0}};
  for (const Case& c : cases) {
    // Index 1 is the row of stage 2, the stage claimed below. The entry id contains the count, so
    // each case gets a new record in which that stage is unclaimed.
    Json cfg = SampleConfig();
    cfg["stage"][1]["RewardCount"] = Json::array({c.count});
    List(cfg, "easter-count" + std::to_string(c.count));
    Albums().SaveCard(20001, false);
    const size_t before = Items(BiEventRM9::ITEM_COIN).size();
    // The claim itself succeeds in both cases; a negative count drops the reward without refusing
    // the stage.
    ASSERT_TRUE(M().ClaimStage(2)) << c.count;
    const auto coins = Items(BiEventRM9::ITEM_COIN);
    ASSERT_EQ(coins.size(), before + c.paid) << c.count;
    // When nothing was paid, the last coin report, if there is one, belongs to something earlier,
    // so its amount is left unchecked.
    if (c.paid) {
      EXPECT_EQ(coins.back().amount(), 0);
    }
  }
}

// The three eggs unlock at 3, 6 and 10 won levels. Reaching a threshold already moves on: with 6
// wins the current one is 10, the previous one 6, and 4 levels are left. Past the last egg the
// values stay at 10 and the remainder goes negative, 10 - 12 = -2, so a caller has to expect that.
TEST_F(Easter2020ModelTest, EggsFollowTheWonLevelsAndAreClaimedInIdOrder) {
  struct Case {
    int won, cur, pre, next, left;
  } cases[] = {{0, 3, 0, 6, 3}, {6, 10, 6, 10, 4}, {12, 10, 10, 10, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won);
    // The wins of the previous case are removed first, so `won` is the total for each case and not
    // an addition.
    Record().LevelResult.Clear();
    Win(c.won);
    EXPECT_EQ(M().GetCurLevelPass(), c.cur);
    EXPECT_EQ(M().GetPreLevelPass(), c.pre);
    ASSERT_TRUE(M().GetNextLevelPassBonusConfig());
    EXPECT_EQ(M().GetNextLevelPassBonusConfig()->UnlockActivityLevelId(), c.next);
    EXPECT_EQ(M().GetCurLevelPassLeftLevel(), c.left);
  }
  const int coins = CoinModel::Instance()->CoinNumber();
  // The loop left 12 wins, so all three eggs are unlocked. The first brings 4 bells and 40 coins,
  // before the multiplier has started.
  M().ClaimLevelPassBonus();
  EXPECT_EQ(M().Bell(), 5 + 4);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + 40);
  now = kStart + 3'600'001;  // the multiplier doubles the egg's bells
  M().ClaimLevelPassBonus();
  EXPECT_EQ(M().Bell(), 9 + 12);
  EXPECT_EQ(Record().FinishLevelPassBound(), 2);
  // The third egg and one call too many. The extra call leaves the bound at 3 and adds no claim
  // report.
  M().ClaimLevelPassBonus();
  M().ClaimLevelPassBonus();
  EXPECT_EQ(Record().FinishLevelPassBound(), 3);
  EXPECT_TRUE(M().IsFinishAllLevelPassBonus());
  ASSERT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_CLAIM_REWARD).size(), 3u);
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_CLAIM_REWARD).back().data2(), "3");
}

// The state climbs with what the player has: 0 without the card, 1 with the card but no coupon, 2
// when both are there and the reward can be claimed, 3 once it is claimed. A claim succeeds in
// state 2 and is refused in the others.
TEST_F(Easter2020ModelTest, AGoldenRewardNeedsAnOwnedCardAndTheCouponAndPaysOnlyTheFirstReward) {
  EXPECT_EQ(M().GetGoldenCoupoRewardState(20001), 0);
  EXPECT_FALSE(M().ClaimGoldenReward(20001));
  // The refused claim must not leave a key behind in the record.
  EXPECT_FALSE(Record().GoldenCouponClaimReward.ContainsKey(20001));
  Albums().SaveCard(20001, false);
  EXPECT_EQ(M().GetGoldenCoupoRewardState(20001), 1);
  EXPECT_FALSE(M().ClaimGoldenReward(20001));

  Config::ShopConfig coupon;
  coupon.Id = 610;
  M().TryPopBuyGoldenCouponRewardUi(coupon, "t-1");
  EXPECT_EQ(windows, std::vector<std::string>{"golden props"});
  EXPECT_EQ(M().GetGoldenCoupoRewardState(20001), 2);
  const int coins = CoinModel::Instance()->CoinNumber();
  const int gems = Gems();
  EXPECT_TRUE(M().ClaimGoldenReward(20001));
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + 100);
  // Coins alone move: the gems stay put, and the second claim below adds nothing.
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(M().GetGoldenCoupoRewardState(20001), 3);
  EXPECT_FALSE(M().ClaimGoldenReward(20001));
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + 100);
}

// The coupon's purchase-success reports (reward 101 names the golden items).
std::vector<BiEventRM9::MonetizationIAPEvent> CouponSuccesses() {
  // A queued message carries different kinds of events, so the kind is tested before its type is
  // read. The matches are copied out, which keeps the result independent of the queue.
  std::vector<BiEventRM9::MonetizationIAPEvent> out;
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_monetization_i_a_p_event() &&
        m.monetization_i_a_p_event().monetization_event_type() == BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS)
      out.push_back(m.monetization_i_a_p_event());
  return out;
}

void AddGoldenItemsReward() {
  auto row = std::make_shared<Config::RewardsConfig>();
  row->Id = 101;
  row->Type = 10;
  // The table is copied, extended and put back whole. The tables must already be loaded, as the
  // copy starts from the current list.
  auto rows = *GameConfigManager::Instance()->RewardsConfigs;
  rows.push_back(row);
  GameConfigManager::Instance()->RewardsConfigs = rows;
}

TEST_F(Easter2020ModelTest, ACouponDeliveredWhileTheEventShowsIsRecordedAndReportedWithItsTransaction) {
  AddGoldenItemsReward();
  Config::ShopConfig coupon;
  coupon.Id = 610;
  // This goes through the store's reward callback instead of calling the model, so it also covers
  // the connection between the two and the path of the transaction id.
  BIIAPExtra extra;
  extra.transactionId = "t-store-1";
  // Delivered by the store: the transaction id travels in the purchase's analytics record.
  StoreUIModel::Instance()->InvokeIPARewardCallback(true, static_cast<int>(StoreUIModel::ProductType::Gold), coupon,
                                                    extra);
  EXPECT_TRUE(Record().GoldenCouponState());
  EXPECT_EQ(windows, std::vector<std::string>{"golden props"});
  const auto reports = CouponSuccesses();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].transction_id(), "t-store-1");
  EXPECT_EQ(reports[0].data3(), "101");
}

TEST_F(Easter2020ModelTest, ACouponDeliveredWhileTheEventIsOverIsNotRecordedAndThePlayerIsToldToContactSupport) {
  AddGoldenItemsReward();
  Config::ShopConfig coupon;
  coupon.Id = 610;
  struct Case {
    const char* what;
    uint64_t at;
    bool recorded;
    std::vector<std::string> windows;
  } cases[] = {
      {"after the reward period", kStart + 300'000'000, false, {"confirm &key.UI_notice_order_resend_contactus"}},
      {"before the start", kStart - 1, false, {"confirm &key.UI_notice_order_resend_contactus"}},
      {"in the reward period", kStart + 150'000'000, true, {"golden props"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case lists its own entry before the clock moves, so its record starts without a coupon
    // and the outcome depends on the delivery time alone.
    List(SampleConfig(), std::string("easter-") + c.what);
    now = c.at;
    // The names pile up over a test; clearing them leaves just the popup of this delivery.
    windows.clear();
    const size_t reports = CouponSuccesses().size();
    M().TryPopBuyGoldenCouponRewardUi(coupon, "t-2");
    EXPECT_EQ(Record().GoldenCouponState(), c.recorded);
    EXPECT_EQ(windows, c.windows);
    EXPECT_EQ(CouponSuccesses().size(), reports + (c.recorded ? 1 : 0)) << "no success is reported for a coupon not kept";
  }
}

TEST_F(Easter2020ModelTest, ACouponDeliveredBeforeTheEventsBundleIsInIsKeptForWhenTheEventShows) {
  // An entry whose bundle marker is missing: running by its times, not yet shown.
  Model().ParseActivityServerData(activitytest::Reply({{.id = "easter-bundle",
                                                        .type = "OPS_EVENT_TYPE_EASTER",
                                                        .start = kStart,
                                                        .end = kStart + 100'000'000,
                                                        .rewardEnd = kStart + 200'000'000,
                                                        .resources = {"easter_1_m.ab"},
                                                        .config = SampleConfig().dump()}}));
  Step();
  // These two checks pin the situation down: if the bundle counted as downloaded, the event would
  // show and the rest would test an ordinary delivery.
  ASSERT_FALSE(Model().IsActivityResourcesDownloaded("easter-bundle"));
  ASSERT_EQ(Easter2020ActivityModelHelper::CurrentState(), Easter2020ActivityModelHelper::ActivityState::None);
  Config::ShopConfig coupon;
  coupon.Id = 610;
  M().TryPopBuyGoldenCouponRewardUi(coupon, "t-4");
  EXPECT_TRUE(Record().GoldenCouponState());
  EXPECT_TRUE(windows.empty()) << "nothing shows before the event does";
}

TEST_F(Easter2020ModelTest, ACouponDeliveredBeforeItsEventIsKnownIsAppliedOnceWhenTheEntryArrives) {
  // With the event row missing there is no event to give the coupon to. The model holds it back,
  // the next usable entry, easter-7, receives it, and easter-8 must not get it again.
  Json none = SampleConfig();
  none["activityconfig"] = Json::array();
  List(none, "easter-unknown");
  Config::ShopConfig coupon;
  coupon.Id = 610;
  M().TryPopBuyGoldenCouponRewardUi(coupon, "t-3");
  EXPECT_FALSE(Record().GoldenCouponState());
  List(SampleConfig(), "easter-7");
  EXPECT_TRUE(Record().GoldenCouponState());
  List(SampleConfig(), "easter-8");
  EXPECT_FALSE(Record().GoldenCouponState()) << "applied once";
}

TEST_F(Easter2020ModelTest, ClaimingEverythingEndsTheEventButKeepsTheAlbum) {
  for (int id : {20001, 20002, 20003, 20004}) Albums().SaveCard(id, false);
  Record().GoldenCouponState = true;
  for (int id : {20001, 20002, 20003, 20004}) M().ClaimGoldenReward(id);
  for (int i = 0; i < 3; ++i) M().ClaimLevelPassBonus();
  // Still open just before the stages are claimed, with the clock untouched from here on, so what
  // closes the event below is the claiming and not the time.
  ASSERT_TRUE(M().IsActivityOpened());
  for (int stage : {1, 2, 3}) M().ClaimStage(stage);
  EXPECT_FALSE(M().IsActivityOpened());
  EXPECT_EQ(Easter2020ActivityModelHelper::CurrentState(), Easter2020ActivityModelHelper::ActivityState::None);
  EXPECT_TRUE(M().IsGalleryUnlocked());
}

// A day is 86'400'000 ms: one millisecond short of it the notice is refused, and the next
// millisecond opens it. The refused attempt must not renew the stamp, or that second opening would
// fail. This runs on `deviceMs`, while the double reward notice below follows the event clock
// `now`.
TEST_F(Easter2020ModelTest, TheDailyNoticeOpensOnceIn24HoursOfTheDeviceClock) {
  EXPECT_TRUE(Easter2020ActivityModelHelper::CheckActivityNoticePop());
  deviceMs += 86'399'999;
  EXPECT_FALSE(Easter2020ActivityModelHelper::CheckActivityNoticePop());
  deviceMs += 1;
  EXPECT_TRUE(Easter2020ActivityModelHelper::CheckActivityNoticePop());
  EXPECT_EQ(windows, (std::vector<std::string>{"notice auto", "notice auto"}));
  // The stamp keeps every millisecond of the clock.
  EXPECT_EQ(engine::Preferences::GetString("easter-1OpenNoticePop"), std::to_string(deviceMs));

  EXPECT_FALSE(Easter2020ActivityModelHelper::CheckDoubleRewardNoticePop());
  now = kStart + 3'600'001;
  EXPECT_TRUE(Easter2020ActivityModelHelper::CheckDoubleRewardNoticePop());
  EXPECT_FALSE(Easter2020ActivityModelHelper::CheckDoubleRewardNoticePop());
}

// The request is a flag that the first successful check uses up. This is the model's own
// CheckActivityNoticePop, not the helper's method of the same name that opens the daily notice.
TEST_F(Easter2020ModelTest, LeavingALevelAsksTheLobbyForTheMainWindowOnce) {
  EXPECT_FALSE(M().CheckActivityNoticePop());
  M().NeedOpenEasterMainUI();
  EXPECT_TRUE(M().CheckActivityNoticePop());
  EXPECT_FALSE(M().CheckActivityNoticePop());
  EXPECT_EQ(windows, std::vector<std::string>{"main lobby"});
}

#ifndef NDEBUG
TEST_F(Easter2020ModelTest, TheDebugResetClearsOnlyThisEventsCards) {
  Albums().SaveCard(20001, false);
  // Card 10 lies outside the event's set and stands for the rest of the album, which the reset has
  // to leave alone.
  Albums().SaveCard(10, false);
  Easter2020ActivityModelHelper::ResetStorageActivityData();
  EXPECT_FALSE(Albums().IsMyCard(20001));
  EXPECT_TRUE(Albums().IsMyCard(10));
  EXPECT_EQ(M().Bell(), 5);
}
#endif

}  // namespace
}  // namespace easter2020test
