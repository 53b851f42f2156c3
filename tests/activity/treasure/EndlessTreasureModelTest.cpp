// The endless treasure: its chain ranges, the payer segment, the chain fixed
// on first use and claimed in order, the daily opening and bought chests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/treasure/EndlessTreasureConfig.h"
#include "activity/treasure/EndlessTreasureModel.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "storage/StorageCompetitionRecords.h"
#include "storage/StorageCookActivity.h"
#include "support/engine/WorldTest.h"
#include "support/game/QueuedAnalytics.h"

namespace activitytest {
namespace {

using EtJson = nlohmann::json;
constexpr uint64_t kEtDay = 86'400'000ULL;
// A whole number of days, so the event starts exactly at midnight UTC.
constexpr uint64_t kEtStart = 20000ULL * kEtDay;

// The last-payment and average bounds are wide, so in these tests the payment amount decides which
// segment fits. Bounds are strings as the table has them, and chain is the Id of the
// activityconfig row whose RewardLines the segment gets.
EtJson EtSegment(int id, const std::string& min, const std::string& max, int chain) {
  return {{"Id", id},
          {"PaymentAmountMin", min},
          {"PaymentAmountMax", max},
          {"LastPaymentTimeMin", "-1"},
          {"LastPaymentTimeMax", "100000"},
          {"AvgPaymentMin", "-1"},
          {"AvgPaymentMax", "100000"},
          {"PiggyListId", chain}};
}

// Chests 11 (free, marked), 12 (video), 13 (paid, shop 7001), 14 (free,
// marked, two rewards), 15 (paid, one reward, shop 7002); reward 1 = diamonds.
EtJson EtConfig(EtJson segments = EtJson::array({EtSegment(1, "-1", "100000", 1)})) {
  // RewardLines is the order of claiming. RewardId names the marked chests and RewardLevel gives
  // their levels by position, so 11 has level 2 and 14 level 3. Rewards and RewardsCount pair up
  // in the same way: chest 13 gives 7 of reward 1 and 1 of reward 3.
  return {{"activityconfig",
           {{{"Id", 1},
             {"OpenType", EtJson::array()},
             {"OpenTypeParam", EtJson::array()},
             {"RewardLines", {11, 12, 13, 14, 15}},
             {"RewardId", {11, 14}},
             {"RewardLevel", {2, 3}}},
            {{"Id", 2}, {"RewardLines", {13, 15}}, {"RewardId", EtJson::array()}}}},
          {"usergroup", segments},
          {"chests",
           {{{"Id", 11}, {"Type", 1}, {"Rewards", {1}}, {"RewardsCount", {5}}},
            {{"Id", 12}, {"Type", 3}, {"Rewards", {1}}, {"RewardsCount", {6}}},
            {{"Id", 13}, {"Type", 2}, {"Rewards", {1, 3}}, {"RewardsCount", {7, 1}}, {"ShopId", 7001}},
            {{"Id", 14}, {"Type", 1}, {"Rewards", {1, 3}}, {"RewardsCount", {8, 1}}},
            {{"Id", 15}, {"Type", 2}, {"Rewards", {1}}, {"RewardsCount", {9}}, {"ShopId", 7002}}}}};
}

class EndlessTreasureModelTest : public ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    Corvane::GameConfigManager::Instance()->InitConfigs();
    // Both callbacks read the fixture's members each time they are asked, so a test changes the
    // device clock or the payer by plain assignment, even after the tables are loaded.
    Tables().deviceNowMs = [this] { return deviceNow; };
    Tables().payerFigures = [this] { return payer; };
  }
  static EndlessTreasureActivityConfigManager& Tables() { return EndlessTreasureActivityConfigManager::instance(); }
  static EndlessTreasureActivityModel& M() { return *EndlessTreasureActivityModel::Instance(); }
  void Start(const EtJson& config = EtConfig(), const std::string& id = "treasure-1") {
    // One second into the event by server time; deviceNow is a separate clock and is not touched.
    now = kEtStart + 1000;
    Model().m_ActivityResDownloadedDict[id] = true;
    // The id also identifies the instance: starting again under the same id keeps a chain already
    // fixed, a different id begins a new one.
    M().InitFromServerData(id, "OPS_EVENT_TYPE_ENDLESSTREASURE", kEtStart, kEtStart + 3 * kEtDay,
                           kEtStart + 4 * kEtDay, false, config.dump(), "");
  }
  std::vector<int> ChainIds() {
    std::vector<int> ids;
    for (const auto& entry : M().GetAllChests()) ids.push_back(entry->Id());
    return ids;
  }
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
  // Only the id is filled in, as the chest a purchase belongs to is found by its shop id.
  static Config::ShopConfig Shop(int id) {
    Config::ShopConfig row;
    row.Id = id;
    return row;
  }

  // Noon of the event's first day, so adding one day lands on the next date.
  int64_t deviceNow = static_cast<int64_t>(kEtStart + kEtDay / 2);
  PayerFigures payer;
};

TEST_F(EndlessTreasureModelTest, MarkedChestsOpenRangesUpToTheNextMarkedChest) {
  struct Case {
    std::vector<int> line, marked, index;
    std::map<int, std::vector<int>> ranges;
  };
  // RewardIdIndex holds the places of the marked chests in the line: 11 and 14 stand at 0 and 3.
  // Each range runs from behind its marked chest to just before the next one or the end of the
  // line, so 11 opens 12 and 13, and 14 opens 15. With no marked chest both results are empty.
  for (const Case& c : std::vector<Case>{{{11, 12, 13, 14, 15}, {11, 14}, {0, 3}, {{11, {12, 13}}, {14, {15}}}},
                                         {{10, 11, 12}, {11}, {1}, {{11, {12}}}},
                                         {{10, 11, 12}, {}, {}, {}}}) {
    EtJson config = EtConfig();
    config["activityconfig"][0]["RewardLines"] = c.line;
    config["activityconfig"][0]["RewardId"] = c.marked;
    // The tables are loaded directly, without starting the event, since only the parsed result is
    // checked.
    Tables().InitConfigs(config.dump(), "x");
    auto def = Tables().GetActivityAnyConfig();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->RewardIdIndex, c.index);
    EXPECT_EQ(def->ChestControlRangeDic, c.ranges) << "chests before the first marked one belong to no range";
  }
}

TEST_F(EndlessTreasureModelTest, TheSegmentNeedsEveryBoundStrictlyInsideElseTheDefaultElseTheFirstAndSticks) {
  const EtJson segments = EtJson::array(
      {EtSegment(5, "0", "10", 2), EtSegment(6, "10", "100000", 2), EtSegment(7, "-1", "100000", 1)});
  payer = {0, 0, 0};
  Tables().InitConfigs(EtConfig(segments).dump(), "a");
  EXPECT_EQ(Tables().GetUserGroupConfig()->Id(), 7) << "nothing paid: only the default matches (0 is not above 0)";

  // The amount is in cents: 500 means 5, which lies inside 0 to 10. The default segment 7 holds it
  // too, but a specific match goes first.
  payer = {500, static_cast<uint64_t>(deviceNow - 1000), 1};  // $5 just now
  Tables().InitConfigs(EtConfig(segments).dump(), "b");
  EXPECT_EQ(Tables().GetUserGroupConfig()->Id(), 5);
  // 50 would belong to segment 6, which makes it visible that the earlier choice is kept.
  payer = {5000, static_cast<uint64_t>(deviceNow - 1000), 1};
  EXPECT_EQ(Tables().GetUserGroupConfig()->Id(), 5) << "the choice sticks for the instance";
  Tables().InitConfigs(EtConfig(segments).dump(), "b");
  EXPECT_EQ(Tables().GetUserGroupConfig()->Id(), 5) << "also across a second read of the configuration";
  // The second argument names the instance. Under a new name the figures are looked at afresh, and
  // 50 falls between 10 and 100000.
  Tables().InitConfigs(EtConfig(segments).dump(), "c");
  EXPECT_EQ(Tables().GetUserGroupConfig()->Id(), 6) << "a new instance chooses again";

  // An amount of 0 is strictly inside neither 0 to 1 nor 1 to 2, and no default is listed, which
  // leaves only the fallback to the first entry.
  Tables().InitConfigs(EtConfig(EtJson::array({EtSegment(8, "0", "1", 2), EtSegment(9, "1", "2", 1)})).dump(), "d");
  payer = {0, 0, 0};
  EXPECT_EQ(Tables().GetUserGroupConfig()->Id(), 8) << "no match, no default: the first";
}

TEST_F(EndlessTreasureModelTest, TheChainIsFixedOnFirstUseAndTheQueriesFollowItsClaims) {
  Start();
  EXPECT_EQ(ChainIds(), (std::vector<int>{11, 12, 13, 14, 15}));
  EXPECT_EQ(Tables().GetChestsByIDWithUserGroup(14)->BoxLevel, 3);
  EtJson changed = EtConfig();
  // Same instance, different line: were the chain rebuilt from the tables, it would now read 12,
  // 11.
  changed["activityconfig"][0]["RewardLines"] = {12, 11};
  Tables().InitConfigs(changed.dump(), "treasure-1");
  EXPECT_EQ(ChainIds(), (std::vector<int>{11, 12, 13, 14, 15})) << "a later configuration keeps the chain";
  Tables().InitConfigs(EtConfig().dump(), "treasure-1");

  EXPECT_EQ(M().GetNeedBuyBundleID(), 11);
  // 0 stands for no chest claimed yet.
  EXPECT_EQ(M().GetLastBuyBundleID(), 0);
  EXPECT_TRUE(M().IsHasRedPoint()) << "a marked chest is current";
  M().GetChestReward(Tables().GetChestsByID(11).get());
  // An index into the chain, while GetNeedBuyBundleID gives the chest's id: place 1 is chest 12,
  // which is not marked, so the red point goes out.
  EXPECT_EQ(M().GetNeedBuyIndex(), 1);
  EXPECT_EQ(M().GetLastBuyBundleID(), 11);
  EXPECT_FALSE(M().IsHasRedPoint());

  // Started under an id of its own, because treasure-1 would keep the chain it already has.
  Start(EtJson{{"activityconfig", {{{"Id", 1}, {"RewardLines", EtJson::array()}}}}}, "empty");
  // An empty chain answers 0, whereas a chain with every chest claimed answers -1.
  EXPECT_EQ(M().GetNeedBuyBundleID(), 0) << "an empty chain";
  EXPECT_FALSE(M().IsActivityOpened()) << "an empty chain counts as all claimed";
}

TEST_F(EndlessTreasureModelTest, FreeAndVideoChestsAreClaimedOnlyInOrderAndOnlyOnce) {
  Start();
  const int gems = Gems();
  // Chest 11 is current, so a claim for the one behind it is ignored rather than queued.
  M().GetChestReward(Tables().GetChestsByID(12).get());
  EXPECT_EQ(Gems(), gems) << "not the current chest: nothing";
  M().GetChestReward(Tables().GetChestsByID(11).get());
  M().GetChestReward(Tables().GetChestsByID(11).get());
  EXPECT_EQ(Gems() - gems, 5) << "a claimed chest cannot be claimed again";
  M().GetChestReward(Tables().GetChestsByID(12).get());
  // 5 from chest 11 and 6 from chest 12; the refused claims added nothing.
  EXPECT_EQ(Gems() - gems, 11);
  EXPECT_EQ(M().GetNeedBuyBundleID(), 13);
  M().GetChestReward(nullptr);  // logged, nothing else
}

TEST_F(EndlessTreasureModelTest, TheMainWindowOpensOncePerDeviceDayAndAClaimBeforeAMarkedChestReArmsIt) {
  Start();
  // The call answers and uses up the day's opening at once, so asking again changes the result.
  EXPECT_TRUE(M().CheckPopMainUI()) << "first lobby visit";
  EXPECT_FALSE(M().CheckPopMainUI()) << "same day";
  deviceNow += static_cast<int64_t>(kEtDay);
  EXPECT_TRUE(M().CheckPopMainUI()) << "next day";

  // This claim and the next leave an unmarked chest current, so the opening already used today
  // stays used.
  M().GetChestReward(Tables().GetChestsByID(11).get());  // next is 12, not marked
  EXPECT_FALSE(M().CheckPopMainUI());
  M().GetChestReward(Tables().GetChestsByID(12).get());  // next is 13, not marked
  EXPECT_FALSE(M().CheckPopMainUI());
  // Buying 13 makes the marked chest 14 current, and even then the window does not open again on
  // this day.
  M().OnPurchasedSuccessfully(Shop(7001), "t1", nullptr);  // a purchase never re-arms
  EXPECT_FALSE(M().CheckPopMainUI());
  EXPECT_EQ(M().GetNeedBuyBundleID(), 14);
}

TEST_F(EndlessTreasureModelTest, BoughtChestsAreDeliveredAlsoWhenTheEventClosedAndTheLastClaimClosesIt) {
  Start();
  M().GetChestReward(Tables().GetChestsByID(11).get());
  M().GetChestReward(Tables().GetChestsByID(12).get());
  // Taken after chests 11 and 12, so the sums below count only 13, 14 and 15.
  const int gems = Gems();
  M().OnPurchasedSuccessfully(Shop(9999), "t0", nullptr);
  EXPECT_EQ(Gems(), gems) << "a product no chest sells grants nothing";
  M().OnPurchasedSuccessfully(Shop(7001), "t1", nullptr);
  // Shop item 7001 sells chest 13, whose second reward, id 3, does not count as diamonds.
  EXPECT_EQ(Gems() - gems, 7);
  M().GetChestReward(Tables().GetChestsByID(14).get());
  EXPECT_TRUE(M().IsActivityOpened());

  // Past both the end at day 3 and the end of the reward period at day 4.
  now = kEtStart + 10 * kEtDay;  // the event is over for the player
  EXPECT_FALSE(M().IsActivityOpened());
  M().OnPurchasedSuccessfully(Shop(7002), "t2", nullptr);
  EXPECT_EQ(Gems() - gems, 7 + 8 + 9) << "paid before the end: still delivered";
  EXPECT_TRUE(M().IsGetAllRewards());
  EXPECT_EQ(M().GetNeedBuyBundleID(), -1);
  // Back inside the event's time, so the clock no longer explains the closing and only the claimed
  // chain can.
  now = kEtStart + 1000;
  EXPECT_FALSE(M().IsActivityOpened()) << "every chest claimed closes the event";
}

TEST_F(EndlessTreasureModelTest, FreeTagsMarkTheRangeOfTheLastMarkedChestReached) {
  Start();
  // CheckNeedShowFree writes IsShowFree into the chest it is given, so the test holds on to the
  // same objects to read the result.
  auto chest12 = Tables().GetChestsByID(12);
  auto chest15 = Tables().GetChestsByID(15);
  M().CheckNeedShowFree(*chest12, 0);
  EXPECT_FALSE(chest12->IsShowFree) << "a marked chest at position 0 gives no tags";
  M().CheckNeedShowFree(*chest15, 3);
  EXPECT_TRUE(chest15->IsShowFree) << "15 lies in the range of the marked chest 14 at position 3";
  // Position 3 is chest 14, and chest 12 belongs to the range of chest 11, so it gets no tag.
  M().CheckNeedShowFree(*chest12, 3);
  EXPECT_FALSE(chest12->IsShowFree);
}

// What a purchase booked: the item-change sources of the event's grants and
// the number of purchase analytics of one transaction, since `from`.
struct Booked {
  std::vector<std::string> sources;
  int purchases = 0;
};
// The caller notes the queue's length before the purchase and passes it as the start, which keeps
// earlier events out of the result. Sources are filtered by the event's reason and kept in queue
// order; purchases are counted by transaction id.
Booked BookedSince(size_t from, const std::string& transaction) {
  using Rm9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
  Booked out;
  const auto queued = testsupport::QueuedRm9Events();
  for (size_t i = from; i < queued.size(); ++i) {
    const auto& m = queued[i];
    if (m.has_item_change() && m.item_change().reason() == Rm9::ITEM_CHANGE_REASON_ENDLESS_TREASURE)
      out.sources.push_back(m.item_change().source());
    if (m.has_monetization_i_a_p_event() && m.monetization_i_a_p_event().transction_id() == transaction)
      ++out.purchases;
  }
  return out;
}

TEST_F(EndlessTreasureModelTest, ABoughtChestOfOneRewardIsBookedFreeAndOfMoreIsBookedPaidWithOnePurchaseEvent) {
  Start();
  size_t from = testsupport::QueuedRm9Events().size();
  // Chests 11 and 12 are still unclaimed: a purchase is delivered without waiting for its turn,
  // unlike a claim through GetChestReward.
  M().OnPurchasedSuccessfully(Shop(7001), "two-rewards", nullptr);
  Booked two = BookedSince(from, "two-rewards");
  // Chest 13 has two rewards, so there are two item changes, but the payment itself is reported
  // once.
  EXPECT_EQ(two.sources, (std::vector<std::string>{"paid", "paid"}));
  EXPECT_EQ(two.purchases, 1) << "one purchase event, after the first grant";

  from = testsupport::QueuedRm9Events().size();
  M().OnPurchasedSuccessfully(Shop(7002), "one-reward", nullptr);
  Booked one = BookedSince(from, "one-reward");
  // Chest 15 holds a single reward. Its grant is booked as free and no purchase event is queued,
  // although it came from a shop item.
  EXPECT_EQ(one.sources, (std::vector<std::string>{"free"}));
  EXPECT_EQ(one.purchases, 0);
}

TEST_F(EndlessTreasureModelTest, APurchaseWithoutAChainOrAChestForItsProductLogsWhichIsMissing) {
  EtJson config = EtConfig();
  // The line is not empty, but its only id matches no chest, so the resolved chain is.
  config["activityconfig"][0]["RewardLines"] = {99};  // no chest of the table
  Start(config);
  ASSERT_TRUE(Tables().GetChestsListWithUserGroup().empty());
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // The log handler is global, so the previous one is kept and put back right after the call,
  // before the results are checked.
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  const int gems = Gems();
  M().OnPurchasedSuccessfully(Shop(9999), "t", nullptr);
  engine::Debug::SetHandler(previous);
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(log->Contains("EndlessTreasure,OnPurchasedSuccessfully,error->rewardConfigs==null"));
  // The first message is the beginning of the second, so finding it is not enough; the absent shop
  // id tells the two cases apart.
  EXPECT_FALSE(log->Contains("shopID=")) << "an empty chain is named as such";

  // Same id as before, yet the product is now the missing part: the empty chain was not kept for
  // the instance.
  Start();
  // A fresh handler, so the lines logged by the first case cannot satisfy the check below.
  log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  M().OnPurchasedSuccessfully(Shop(9999), "t", nullptr);
  engine::Debug::SetHandler(previous);
  EXPECT_TRUE(log->Contains("EndlessTreasure,OnPurchasedSuccessfully,error->rewardConfigs==null,shopID=9999"));
}

}  // namespace
}  // namespace activitytest
