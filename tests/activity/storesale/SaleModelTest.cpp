// The special-offer sales: payer segments, the chain of lists, the bundles of
// a reply with their resource files, the open and pop rules, the pairs the
// window shows and the delivery of a bought bundle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../offers/OfferTestSupport.h"
#include "activity/ActivityResHotUpdate.h"
#include "activity/storesale/StoreSaleWindows.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "protocol/bundle_activity.proto.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "storage/StorageShopRecords.h"
#include "support/game/QueuedAnalytics.h"
#include "world/checks/WorldCheckModel.h"

namespace offertest {
namespace {

using Corvane::SaleModel;
using Corvane::Config::SaleConfigManager;
using Json = nlohmann::json;
namespace Protocol = CorvaneKit::Network::API::Protocol;

// Builds one product row. rewards and counts run in parallel, entry by entry, so they must have
// the same length. The discount matters to the lobby button, which picks the bundle with the
// highest one.
Json Product(int id, int shopItemId, int maxBuy, std::vector<int> rewards, std::vector<int> counts, int discount = 50) {
  return Json{{"Id", id},          {"ShopItemId", shopItemId}, {"MaxBuyCount", maxBuy},   {"OpenType", Json::array()},
              {"OpenTypeParam", Json::array()}, {"Discount", discount}, {"CurPrice", "$1.99"},
              {"RewardItemList", rewards},      {"rewarditemcountlist", counts}};
}

// Builds one payer segment. Amounts and times are passed as text, as the config holds them, so a
// test can also give a bound that is no number. The defaults of -1 and 100000 leave the last
// payment's age and the average practically open.
Json Group(int id, const char* payMin, const char* payMax, int single, int dbl, const char* timeMin = "-1",
           const char* timeMax = "100000", const char* avgMin = "-1", const char* avgMax = "100000") {
  return Json{{"Id", id},
              {"PaymentAmountMin", payMin},
              {"PaymentAmountMax", payMax},
              {"LastPaymentTimeMin", timeMin},
              {"LastPaymentTimeMax", timeMax},
              {"AvgPaymentMin", avgMin},
              {"AvgPaymentMax", avgMax},
              {"SingleSaleListId", single},
              {"DoubleSaleListId", dbl}};
}

// Products 1..6 (diamonds 100*id and coins), lists chaining 1 -> 2, one segment for everybody.
Json Config(int itemCount = 1) {
  Json products = Json::array();
  // Product i sells under shop item 800 + i, gives 100 * i of item 1 and 50 of item 2, and has a
  // discount of 10 * i. Product 3, for example, is shop item 803 with 300 diamonds at 30%, so a
  // shown value points back to its product.
  for (int i = 1; i <= 6; ++i) products.push_back(Product(i, 800 + i, 1, {1, 2}, {100 * i, 50}, 10 * i));
  // The single lists hold one product each and the double lists two. Both kinds start at list 1
  // and go on to list 2, where the single chain ends at id 9, which names no list, and the double
  // chain at 0. itemCount selects the kind: 2 uses the double lists, 1 the single ones.
  return Json{{"config",
               {{"config", products},
                {"singlesalelist",
                 {{{"Id", 1}, {"MaxBuyCount", 2}, {"NextSaleId", 2}, {"SaleConfigId", 1}},
                  {{"Id", 2}, {"MaxBuyCount", 3}, {"NextSaleId", 9}, {"SaleConfigId", 2}}}},
                {"doublesalelist",
                 {{{"Id", 1}, {"MaxBuyCount", 2}, {"NextSaleId", 2}, {"SaleConfigId", {3, 4}}},
                  {{"Id", 2}, {"MaxBuyCount", 5}, {"NextSaleId", 0}, {"SaleConfigId", {5, 6}}}}},
                {"usergroup", {Group(7, "-1", "100000", 1, 1)}}}},
              {"uiconfig",
               {{"ItemCount", itemCount},
                {"Name", "&key.UI_sale_title"},
                {"ShowUI", itemCount == 2 ? "Common/SpecialOffer2" : "Common/SpecialOffer1"},
                {"MainUIButton", "Common/HolidaySaleButton"},
                {"Atlas", "SaleAtlas/SaleAtlas"},
                {"icons",
                 {{{"Id", 1}, {"ItemId", 1}, {"RewardItemPic", "gem_small"}},
                  {{"Id", 2}, {"ItemId", 1}, {"RewardItemPic", "gem_big"}},
                  {{"Id", 3}, {"ItemId", 2}, {"RewardItemPic", "coin"}}}}}}};
}

// Activity() builds a server entry, Apply() sends entries through the model's two parsing steps as
// one reply, and Downloaded() makes their files count as present. A bundle opens only after all of
// that, so the tests that leave out the last step check the waiting state.
class SaleTest : public OfferTest {
 protected:
  Protocol::BundleResActivity Activity(const std::string& id, const Json& config,
                                       std::vector<std::string> files = {"sale_a_1a2b3c4d_1a2b3c4d000000000000000000000000.ab"}) {
    Protocol::BundleResActivity a;
    a.set_bundle_id(id);
    // The sale began a second ago on the server clock and ends in a day, so it is running when the
    // test starts.
    a.set_start_time(server - 1000);
    a.set_end_time(server + kDayMs);
    a.set_config(config.dump());
    for (const auto& f : files) a.add_resource_path(f);
    return a;
  }
  void Apply(std::initializer_list<Protocol::BundleResActivity> activities) {
    // The entries share one reply on purpose of the model's rules: which bundle is the first, and
    // which ones are new or changed, is decided per reply.
    Protocol::SGetNewResBundles reply;
    for (const auto& a : activities) *reply.add_bundle_activities() = a;
    Model()->ParseActivityServerData(Model()->ParseServerData(reply));
  }
  static SaleModel* Model() { return SaleModel::Instance(); }
  // Marks every registered file of the activities as downloaded.
  static void Downloaded() {
    // Goes by the registered files, so an activity that registered none gets nothing marked here
    // and stays closed.
    for (const auto& [id, files] : Model()->m_ActivityResDict)
      for (const auto& f : files) Model()->DownLoadPost(f);
    // The state is worked out again after the files have been posted; the open checks read the
    // result.
    Model()->CheckActivityResState();
  }
};

TEST_F(SaleTest, SegmentBoundsAreExclusiveBelowInclusiveAbove) {
  auto& manager = SaleConfigManager::Instance();
  // Segment 1 takes payments above -1 up to $0. Segment 2 takes those above $0 up to $10, made up
  // to 30 days ago, with an average above avgMin up to $5. A single payment of 500 cents averages
  // exactly $5: it fits the upper bound, but fails a lower bound of 5, and the player falls back
  // to segment 1 for its negative minimum.
  struct Case {
    uint64_t paidCents;
    uint32_t payments;
    int64_t daysSince;
    const char* avgMin;
    int expected;
  } cases[] = {
      {0, 0, 0, "0", 1},       // never paid: the segment with a negative minimum
      {500, 1, 10, "0", 2},    // $5 once 10 days ago: upper bounds inclusive
      {500, 1, 10, "5", 1},    // lower bounds exclusive
      {500, 1, 10, "abc", 1},  // a bound that is no number never matches
  };
  for (const Case& c : cases) {
    // The chosen segment is stored under the activity id, and the rows share the id "seg", so
    // without clearing it a row would get the one before it back.
    Cook().SaleDataGroupUser.Clear();
    Common().RevenueUSDCents = c.paidCents;
    Common().RevenueCount = c.payments;
    // The time is kept in milliseconds and counted back from the device clock, so 10 days ago is
    // device - 10 * kDayMs.
    Common().LastRevenueTime = static_cast<uint64_t>(device - c.daysSince * kDayMs);
    Json config = Config();
    config["config"]["usergroup"] = {Group(1, "-1", "0", 1, 1), Group(2, "0", "10", 2, 2, "0", "30", c.avgMin, "5")};
    ASSERT_TRUE(manager.InitServerConfigs(Activity("seg", config)));
    EXPECT_EQ(manager.GetUserGroupConfig("seg")->Id(), c.expected) << c.paidCents << " " << c.avgMin;
  }
  // Kept once chosen: a later payment does not move the player.
  Common().RevenueUSDCents = 0;
  Common().RevenueCount = 0;
  EXPECT_EQ(manager.GetUserGroupConfig("seg")->Id(), 1);
  // What is stored is the segment's Id, not its position in the list.
  EXPECT_EQ(Cook().SaleDataGroupUser["seg"], 1);
}

TEST_F(SaleTest, NoMatchingSegmentAndNoNegativeMinimumTakesTheFirst) {
  Json config = Config();
  // Neither segment has a negative minimum to fall back to, and a player without payments is below
  // both 10 and 30, so the first in config order, 4, is taken.
  config["config"]["usergroup"] = {Group(4, "10", "20", 1, 1), Group(5, "30", "40", 2, 2)};
  ASSERT_TRUE(SaleConfigManager::Instance().InitServerConfigs(Activity("x", config)));
  EXPECT_EQ(SaleConfigManager::Instance().GetUserGroupConfig("x")->Id(), 4);
}

TEST_F(SaleTest, ChainsWalkTheirListsInOrderAndEndAtALoop) {
  auto& manager = SaleConfigManager::Instance();
  // Reads the manager's list anew at each call. The exact comparisons below also show that a new
  // activity's config replaces the list instead of adding to it.
  auto ids = [&] {
    std::vector<int> out;
    for (const auto& p : manager.serverSaleConfigs) out.push_back(p->Id());
    return out;
  };
  ASSERT_TRUE(manager.InitServerConfigs(Activity("d", Config(2))));
  // Double list 1 gives products 3 and 4, then its NextSaleId leads to list 2 with 5 and 6, where
  // 0 ends the chain.
  EXPECT_EQ(ids(), (std::vector<int>{3, 4, 5, 6}));
  // Index 2 is product 5, the first from list 2, so its buy limit is that list's 5 and not list
  // 1's 2.
  EXPECT_EQ(manager.serverSaleConfigs[2]->Double->MaxBuyCount(), 5);
  ASSERT_TRUE(manager.InitServerConfigs(Activity("s", Config(1))));
  // The chain ends after list 2 because its next id, 9, names no list.
  EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
  Json loop = Config(1);
  loop["config"]["singlesalelist"][1]["NextSaleId"] = 1;  // 1 -> 2 -> 1 ...
  ASSERT_TRUE(manager.InitServerConfigs(Activity("l", loop)));
  // A list already visited ends the walk, so the loop yields its products once instead of running
  // on.
  EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
  Json none = Config(1);
  none["config"]["usergroup"][0]["SingleSaleListId"] = 42;  // names no list: every product
  ASSERT_TRUE(manager.InitServerConfigs(Activity("n", none)));
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  Json noUi = Config(1);
  noUi.erase("uiconfig");
  // A config without its uiconfig part is refused as a whole, and so is one whose JSON is a plain
  // string; the call returns false in both cases.
  EXPECT_FALSE(manager.InitServerConfigs(Activity("u", noUi)));
  EXPECT_FALSE(manager.InitServerConfigs(Activity("t", Json("not an object"))));
}

TEST_F(SaleTest, RewardTextsAndGemIndex) {
  Corvane::Config::SaleConfig sale;
  // Item 1 is the diamonds. It stands at indices 1 and 2, and the first of them is the gem index.
  sale.RewardItemList = {4, 1, 1, 2};
  EXPECT_EQ(sale.GetGemIndex(), 1);
  // Index 0 holds item 4, whose count is a time in seconds: 3600 is shown as 1 with a unit, while
  // 3660 is no whole number of hours and becomes 61 minutes. rfind() with position 0 tests the
  // start of the text, which leaves the unit's wording open.
  EXPECT_EQ(sale.ParseRewardNumText(0, 3600, true).rfind("1", 0), 0u);
  EXPECT_NE(sale.ParseRewardNumText(0, 3600, true), "1");  // with the hour unit
  EXPECT_EQ(sale.ParseRewardNumText(0, 3660, true).rfind("61", 0), 0u);
  // Index 3 holds item 2, a plain count; the last argument decides whether it gets the "x" in
  // front.
  EXPECT_EQ(sale.ParseRewardNumText(3, 500, true), "x500");
  EXPECT_EQ(sale.ParseRewardNumText(3, 500, false), "500");
}

TEST_F(SaleTest, ClientIdsAndOnlyTheRepliesFirstBundleKeepsTheFiles) {
  Json six = Config(1);
  six["config"]["usergroup"][0]["SingleSaleListId"] = 42;  // all six products
  Apply({Activity("S", six, {"sale_s_00000001_00000001000000000000000000000000.ab"}),
         Activity("T", Config(1), {"sale_t_00000002_00000002000000000000000000000000.ab"})});
  const auto& list = Model()->ActivityBundleIdList;
  // Six bundles from S and two from T. A client id is the activity id, an underscore and the
  // bundle's position within its activity, so the numbering starts again at T_0.
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(list[0], "S_0");
  EXPECT_EQ(list[5], "S_5");
  EXPECT_EQ(list[6], "T_0");
  ASSERT_EQ(Model()->m_ActivityResDict.size(), 1u) << "S_0 registers its activity's files under S";
  EXPECT_EQ(Model()->m_ActivityResDict["S"],
            (std::vector<std::string>{"sale_s_00000001_00000001000000000000000000000000.ab"}));
  Downloaded();
  // The download state belongs to the activity, so S_5 opens through the files that S_0
  // registered.
  EXPECT_TRUE(Model()->IsActivityOpened("S_5"));
  EXPECT_FALSE(Model()->IsActivityOpened("T_0")) << "the second activity's bundles never count as downloaded";
  EXPECT_FALSE(Model()->CheckIfCanOpen("T_1", false));
}

TEST_F(SaleTest, AnActivityWithoutFilesIsNotRegisteredAndNeverOpens) {
  Apply({Activity("N", Config(1), {})});
  // The bundles are still listed, but with no files registered there is no download that could
  // finish, so the open checks stay false.
  EXPECT_EQ(Model()->ActivityBundleIdList, (std::vector<std::string>{"N_0", "N_1"}));
  EXPECT_FALSE(Model()->m_ActivityResDict.contains("N"));
  Downloaded();
  EXPECT_FALSE(Model()->IsActivityOpened("N_0"));
  EXPECT_FALSE(Model()->CheckIfCanOpen("N_0", false));
}

TEST_F(SaleTest, UnsafeBundleIdsAndFileNamesAreRefused) {
  // A refused id drops its whole activity, while a refused file name drops just that file: "ok"
  // keeps both bundles and the one plain name. The others contain parent steps or an absolute path
  // and would lead out of a download folder.
  Apply({Activity("../evil", Config(1)), Activity("ok", Config(1), {"../../x_1_1.ab", "/abs_1_1.ab", "fine_1_1.ab"})});
  EXPECT_EQ(Model()->ActivityBundleIdList, (std::vector<std::string>{"ok_0", "ok_1"}));
  EXPECT_EQ(Model()->m_ActivityResDict["ok"], (std::vector<std::string>{"fine_1_1.ab"}));
}

TEST_F(SaleTest, SameReplyChangesNothingAndAMovedEndListsOnlyTheChangedBundles) {
  int updates = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("SALE_UPDATE", [&](BaseEvent&) { ++updates; });
  auto a = Activity("A", Config(1));
  auto b = Activity("B", Config(1));
  Apply({a, b});
  // The update event is counted after a step, so that one still waiting in the queue has been
  // delivered.
  Step();
  EXPECT_EQ(updates, 1);
  Apply({a, b});
  Step();
  EXPECT_EQ(updates, 1);
  // Moving B's end by an hour is the one difference to the reply before. A is unchanged, so it
  // drops out of the list although its sale is still running.
  b.set_end_time(b.end_time() + kHourMs);
  Apply({a, b});
  Step();
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(Model()->ActivityBundleIdList, (std::vector<std::string>{"B_0", "B_1"}))
      << "exactly the bundles that were new or changed in this reply";
  // The listener captures a local by reference and must not outlive the test.
  EventDispatcher::Instance()->RemoveEventListener("SALE_UPDATE", token);
}

TEST_F(SaleTest, OpenRulesResourcesDailyPopAndBuyLimit) {
  Apply({Activity("A", Config(1))});
  EXPECT_FALSE(Model()->CheckIfCanOpen("A_0", false));  // resources not downloaded
  Downloaded();
  // The second argument tells an opening by itself (true) from one by the player (false); the
  // daily limit applies to the first kind alone.
  EXPECT_TRUE(Model()->CheckIfCanOpen("A_0", true));
  Model()->TryAutoOpen();  // no window installed here: the day is stamped all the same
  // The stamp is the device clock's time, which is what the once-a-day rule compares with.
  EXPECT_EQ(Model()->GetStorageCookSaleData("A_0")->LastPopTime(), device);
  EXPECT_FALSE(Model()->CheckIfCanOpen("A_0", true));  // once per UTC day by itself
  EXPECT_TRUE(Model()->CheckIfCanOpen("A_0", false));  // the button still opens it
  Model()->GetStorageCookSaleData("A_0")->BuyCount = 2;  // list 1's limit
  EXPECT_FALSE(Model()->CheckIfCanOpen("A_0", false));
  // A full day on is another UTC day whatever the hour was. A_1 has its own buy count, so A_0
  // being bought out doesn't hold it back.
  device += kDayMs;
  EXPECT_TRUE(Model()->CheckIfCanOpen("A_1", true));
}

// The lobby's sale check opens the offer and stamps the day's pop on the
// bundles that may show by themselves, under their own ids only: no save
// entry named after a list position.
TEST_F(SaleTest, TheLobbySaleCheckStampsTheDueBundlesUnderTheirOwnIds) {
  EndChain();
  Apply({Activity("A", Config(1))});
  Downloaded();
  auto* checks = Corvane::WorldCheckModel::Instance();
  // Opening the window and stamping the day happen in this one call, which is why the second call
  // below returns false.
  ASSERT_TRUE(checks->CheckSaleBag());
  EXPECT_TRUE(Corvane::UIManager::Instance()->IsWindowOpen(Corvane::SpecialOffer1Controller::kPath));
  EXPECT_FALSE(Cook().SaleData.ContainsKey("0"));
  // The keys of the saved entries must be client ids such as "A_0"; the check for "0" above rules
  // out an entry named after a position.
  for (const auto& id : Cook().SaleData.Keys()) EXPECT_TRUE(id.starts_with("A_")) << id;
  EXPECT_EQ(Model()->GetStorageCookSaleData("A_0")->LastPopTime(), device);
  EXPECT_FALSE(checks->CheckSaleBag()) << "once a UTC day by itself";
}

TEST_F(SaleTest, PairsSkipABoughtOutPair) {
  Apply({Activity("P", Config(2))});
  Downloaded();
  auto offer = Model()->ChooseOffer();
  ASSERT_TRUE(offer);
  // Pairs are taken two by two along the chain: P_0 and P_1 are products 3 and 4 of double list 1,
  // P_2 and P_3 are products 5 and 6 of list 2.
  EXPECT_EQ(offer->ids, (std::vector<std::string>{"P_0", "P_1"}));
  Model()->GetStorageCookSaleData("P_0")->BuyCount = 2;
  offer = Model()->ChooseOffer();
  EXPECT_EQ(offer->ids, (std::vector<std::string>{"P_0", "P_1"}));  // P_1 can still open
  // With both halves at list 1's limit of 2 the pair is used up, and the offer moves to the next
  // one.
  Model()->GetStorageCookSaleData("P_1")->BuyCount = 2;
  offer = Model()->ChooseOffer();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->ids, (std::vector<std::string>{"P_2", "P_3"}));
}

TEST_F(SaleTest, BoughtBundleIsGrantedOnceAtDeliveryOrKeptWhenUndeliverable) {
  Json config = Config(1);
  Apply({Activity("A", config)});
  auto row = std::make_shared<Corvane::Config::ShopConfig>();
  // 801 is product 1's shop item, which ties the purchase to A_0. The row goes into the list and
  // into the dictionary by id, so that either way of looking it up finds it.
  row->Id = 801;
  row->Product_Id = "test.sale.801";
  row->ProductType = 5;
  auto& game = *Corvane::GameConfigManager::Instance();
  game.ShopConfigs->push_back(row);
  game.ShopConfigsDic[801] = row;
  const int before = Diamonds();
  // A purchase that arrives before the files does not pay out. It is kept under the product id and
  // the order id, separated by a space.
  Corvane::StoreUIModel::Instance()->GetIPAReward(*row, "sale-early");  // resources still missing
  EXPECT_EQ(Diamonds(), before);
  EXPECT_TRUE(Cook().UndeliveredPurchases.Contains("test.sale.801 sale-early"));
  Downloaded();
  // Takes the kept entry away by hand, so the following call stands for a delivery that can go
  // through now that the files are there.
  Cook().UndeliveredPurchases.Remove("test.sale.801 sale-early");
  Corvane::StoreUIModel::Instance()->GetIPAReward(*row, "sale-early");
  // Product 1 gives 100 diamonds. The repeat with the same order id adds nothing, so the total
  // stays at before + 100.
  EXPECT_EQ(Diamonds(), before + 100);
  EXPECT_EQ(Model()->GetStorageCookSaleData("A_0")->BuyCount(), 1);
  Corvane::StoreUIModel::Instance()->GetIPAReward(*row, "sale-early");
  EXPECT_EQ(Diamonds(), before + 100);
}

// The sale's operations events of type Sale (5), as "id:action".
std::vector<std::string> SaleOps() {
  // Goes through the whole queue in sending order, so an exact comparison with its result also
  // fails on an extra or a repeated sale event.
  std::vector<std::string> out;
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_ops_event() && m.ops_event().event_type() == 5)
      out.push_back(m.ops_event().event_id() + ":" + std::to_string(m.ops_event().event_action()));
  return out;
}

TEST_F(SaleTest, ButtonHostWaitsForTheDownloadsAndFollowsTheFirstOpenableBundle) {
  EndChain();
  Apply({Activity("A", Config(1))});
  auto* host = engine::GameObject::Create("Host");
  auto* list = host->AddComponent<Corvane::SaleButtonListController>();
  engine::World::Step(1.0 / 60);
  EXPECT_EQ(host->transform()->ChildCount(), 0) << "resources still downloading";

  Downloaded();
  // The host looks again when this event arrives; marking the files as present does not tell it by
  // itself.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<DownloadFinishEvent>());
  // 120 frames are two seconds. The show event is compared as an exact list afterwards, so it must
  // have been sent once and not once per frame.
  for (int i = 0; i < 120; ++i) engine::World::Step(1.0 / 60);
  ASSERT_EQ(host->transform()->ChildCount(), 1);
  auto* first = list->Button();
  ASSERT_NE(first, nullptr);
  // Shown once, named after the openable bundle with the best discount (20 of A_1 over 10 of A_0).
  EXPECT_EQ(SaleOps(), (std::vector<std::string>{"A_1:0"}));

  Model()->GetStorageCookSaleData("A_0")->BuyCount = 2;  // bought out: the chain moves on
  // Changing the buy count in the save sends nothing, so the update is announced by hand for the
  // host to choose again.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<SaleUpdateEvent>());
  engine::World::Step(1.0 / 60);
  engine::World::Step(1.0 / 60);
  // The new button takes the old one's place: there is still one child, but it is another object.
  ASSERT_EQ(host->transform()->ChildCount(), 1);
  EXPECT_NE(list->Button(), first);
}

TEST_F(SaleTest, WindowAndRewardWindowSendTheirOperationsEvents) {
  EndChain();
  Apply({Activity("A", Config(1))});
  Downloaded();
  Model()->OpenSaleSpecialOfferUI();
  auto row = std::make_shared<Corvane::Config::ShopConfig>();
  row->Id = 801;
  row->Product_Id = "test.sale.801";
  row->ProductType = 5;
  auto& game = *Corvane::GameConfigManager::Instance();
  game.ShopConfigs->push_back(row);
  game.ShopConfigsDic[801] = row;
  // Opening the offer gave action 1, and this delivery opens the reward window, which gives action
  // 12. Both events are named after the bundle, not the shop item.
  Corvane::StoreUIModel::Instance()->GetIPAReward(*row, "sale-1");
  EXPECT_EQ(SaleOps(), (std::vector<std::string>{"A_0:1", "A_0:12"}));

  // The reward window keeps the diamond line's picture and amount; its button
  // closes it and runs the kept callback once.
  auto* ui = Corvane::UIManager::Instance();
  auto* reward = ui->GetUIWindow<Corvane::SaleRewardController>(Corvane::SaleRewardController::kPath);
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(reward->GemIcon);
  EXPECT_EQ(reward->_gemNum, 100);
  ASSERT_TRUE(reward->_shopConfig);
  EXPECT_EQ(reward->_shopConfig->Id(), 801);
  int callbacks = 0;
  reward->SetButtonCallback([&] { ++callbacks; });
  reward->ButtonButton->Press();
  // The second press comes before the next frame, while the window may still be there, and must
  // not run the callback again.
  reward->ButtonButton->Press();
  engine::World::Step(1.0 / 60);
  EXPECT_FALSE(ui->IsWindowOpen(Corvane::SaleRewardController::kPath));
  EXPECT_EQ(callbacks, 1);
}

// The two-offer window: a bought-out half shows its bought button, each
// reward past the diamonds fills one cell, a buy tap sends the purchase event
// with the product (offline: the notice, no purchase), and the close waits
// for the tween before the lobby's next check runs, once.
TEST_F(SaleTest, TwoOfferWindowFillsItsHalvesBuysWithItsEventAndClosesAfterItsTween) {
  EndChain();
  auto& game = *Corvane::GameConfigManager::Instance();
  for (int id : {801, 802}) {
    auto row = std::make_shared<Corvane::Config::ShopConfig>();
    row->Id = id;
    row->Product_Id = "test.sale." + std::to_string(id);
    row->ProductType = 5;
    game.ShopConfigs->push_back(row);
    game.ShopConfigsDic[id] = row;
  }
  // A chain of one list: its two products, 801 and 802.
  Json config = Config(2);
  // NextSaleId 0 ends the chain after its first pair, and products 1 and 2 take the place of 3 and
  // 4, so Q_0 and Q_1 sell shop items 801 and 802.
  config["config"]["doublesalelist"] = {{{"Id", 1}, {"MaxBuyCount", 2}, {"NextSaleId", 0}, {"SaleConfigId", {1, 2}}}};
  Apply({Activity("Q", config)});
  Downloaded();
  Model()->GetStorageCookSaleData("Q_1")->BuyCount = 2;  // the second half is bought out
  int nextChecks = 0;
  auto* ui = Corvane::UIManager::Instance();
  // The arguments go by position: the bundle ids, their configs in the same order, then the
  // function to run once the window has closed.
  Corvane::UIWindow::Args args{std::vector<std::string>{"Q_0", "Q_1"},
                               std::vector<std::shared_ptr<Corvane::Config::SaleConfig>>{
                                   SaleConfigManager::Instance().GetConfig("Q_0"), SaleConfigManager::Instance().GetConfig("Q_1")},
                               std::function<void()>([&] { ++nextChecks; })};
  auto* w = ui->OpenWindow<Corvane::SpecialOffer2Controller>(Corvane::SpecialOffer2Controller::kPath,
                                                             Corvane::UIWindowType::PopupTip, args);
  ASSERT_NE(w, nullptr);
  const auto& first = w->view.ShowGroup[0];
  const auto& second = w->view.ShowGroup[1];
  // Buy and bought buttons exclude each other. Q_1 has reached its list's limit of 2, so the
  // second half shows the bought one.
  EXPECT_TRUE(first.__BuyButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(first.__BoughtButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(second.__BuyButton->gameObject()->ActiveSelf());
  EXPECT_TRUE(second.__BoughtButton->gameObject()->ActiveSelf());
  // Products 1 and 2 give 100 * 1 and 100 * 2 diamonds; the diamonds have a text of their own and
  // take no cell.
  EXPECT_EQ(first.__GemsNumber->text(), "100");
  EXPECT_EQ(second.__GemsNumber->text(), "200");
  EXPECT_EQ(first.__NumberText->text(), "10%");
  // Diamonds, then coins: one cell filled, the other five hidden, one row shown.
  EXPECT_TRUE(first.__ExhibitionCell[0]->gameObject()->ActiveSelf());
  for (int c = 1; c < 6; ++c) EXPECT_FALSE(first.__ExhibitionCell[c]->gameObject()->ActiveSelf()) << c;
  auto* cellText = first.__ExhibitionCell[0]->transform()->Find("ExhibitionNumberText");
  ASSERT_NE(cellText, nullptr);
  EXPECT_EQ(cellText->gameObject()->GetComponent<engine::Text>()->text(), "x50");
  EXPECT_TRUE(first.__ExhibitionHorizontalGroup[0]->ActiveSelf());
  EXPECT_FALSE(first.__ExhibitionHorizontalGroup[1]->ActiveSelf());

  // Without a connection the tap still sends its event but starts no purchase, so the buy count
  // below stays at 0.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  testsupport::QueuedRm9Events();
  first.__BuyButton->Press();
  // Stays empty if no purchase event was sent, which then fails the comparison. The text joins the
  // bundle id, the place the window was opened from and the store product.
  std::string purchase;
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_ops_event() && m.ops_event().event_type() == 5 && m.ops_event().event_action() == 11)
      purchase = m.ops_event().event_id() + ":" + m.ops_event().data1() + ":" + m.ops_event().data2();
  EXPECT_EQ(purchase, "Q_0:lobby:test.sale.801");
  EXPECT_EQ(Model()->GetStorageCookSaleData("Q_0")->BuyCount(), 0);

  w->view.__Close->Press();
  // A second press during the tween must not start another closing; the count of 1 at the end
  // depends on it.
  w->view.__Close->Press();
  EXPECT_TRUE(ui->IsWindowOpen(Corvane::SpecialOffer2Controller::kPath)) << "the close tween plays first";
  // Sixty frames are one second, enough for the tween to end, the window to close and the next
  // check to run.
  for (int i = 0; i < 60; ++i) engine::World::Step(1.0 / 60);
  EXPECT_FALSE(ui->IsWindowOpen(Corvane::SpecialOffer2Controller::kPath));
  EXPECT_EQ(nextChecks, 1);
}

// The one-offer window's cell walk: the diamonds in the middle of the list
// are skipped, the rest fill cells 8, 7, ... and the others hide.
TEST_F(SaleTest, OneOfferWindowSkipsTheDiamondsInItsCellWalk) {
  Json config = Config(1);
  // Replaces product 1 by one whose diamonds lie between two coin entries, so a walk that merely
  // skipped the first or the last reward would fill the cells wrongly.
  config["config"]["config"][0] = Product(1, 801, 1, {2, 1, 2}, {30, 100, 70});
  Apply({Activity("A", config)});
  Downloaded();
  auto cfg = SaleConfigManager::Instance().GetConfig("A_0");
  ASSERT_TRUE(cfg);
  Corvane::UIWindow::Args args{std::vector<std::string>{"A_0"},
                               std::vector<std::shared_ptr<Corvane::Config::SaleConfig>>{cfg}};
  auto* w = Corvane::UIManager::Instance()->OpenWindow<Corvane::SpecialOffer1Controller>(
      Corvane::SpecialOffer1Controller::kPath, Corvane::UIWindowType::PopupTip, args);
  ASSERT_NE(w, nullptr);
  auto text = [&](int cell) {
    auto* t = w->view.__ExhibitionCell[cell - 1]->transform()->Find("ExhibitionNumberText");
    return t ? t->gameObject()->GetComponent<engine::Text>()->text() : "<none>";
  };
  EXPECT_EQ(w->view.__GemsNumber->text(), "100");
  // Traced over the rewards: 30 coins go to cell 8, the 100 diamonds are skipped without using a
  // cell, and 70 coins go to cell 7.
  EXPECT_EQ(text(8), "x30");
  EXPECT_EQ(text(7), "x70");
  for (int cell = 1; cell <= 6; ++cell)
    EXPECT_FALSE(w->view.__ExhibitionCell[cell - 1]->gameObject()->ActiveSelf()) << cell;
  // With cells 1 to 6 hidden, the first group goes as a whole and the second stays for cells 7 and
  // 8.
  EXPECT_FALSE(w->view.__ExhibitionGroup1->ActiveSelf());
  EXPECT_TRUE(w->view.__ExhibitionGroup2->ActiveSelf());
}

}  // namespace
}  // namespace offertest
