// The offer and live-event tabs: which titles have commands, the endless
// treasure's clear, the pushed bundle's cool-down in days (64-bit), the
// starter pack's states, the event album cards (a card listed by two albums
// is added once) and the month card's guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../activity/list/ActivityListFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "app/EventDispatcher.h"
#include "activity/monthcard/MonthCardActivityModel.h"
#include "activity/offers/OfferSupport.h"
#include "activity/storesale/StoreSaleModel.h"
#include "activity/treasure/EndlessTreasureModel.h"
#include "config/GameConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "DebugCommandRunner.h"
#include "debug/DebugModel.h"
#include "debug/DebugOfferTabs.h"
#include "net/APIManager.h"
#include "storage/StorageCompetitionRecords.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageGalleryRecords.h"
#include "storage/StoragePiggyCardRecords.h"
#include "storage/StorageShopRecords.h"

namespace debugoffertabstest {
namespace {

using debugtest::RunCommand;
using namespace Corvane;

class DebugOfferTabsTest : public activitytest::ActivityListFixture {
 protected:
  // Each call builds the tab again from the DebugModel singleton and returns it by value, so a
  // test can keep one list across many runs or ask for a new one each time.
  static std::vector<DebugCfg> Tab(const std::string& title) {
    return BuildOfferEventTab(title, *DebugModel::Instance());
  }
};

TEST_F(DebugOfferTabsTest, EachOfferTabHasItsCommandsAndOtherTitlesNone) {
  // Titles are matched whole, not by prefix: "升级礼包(UpgradePackage)" has four commands, while the
  // bare "升级礼包" has none. An unknown or empty title gives an empty list rather than an error.
  const struct {
    const char* title;
    size_t count;
  } cases[] = {{"交叉推广", 1},       {"钻石周卡", 3}, {"首冲礼包", 1},    {"新手礼包", 7},
               {"活动通用", 1},       {"新小猪2022", 9}, {"小猪", 3},      {"突袭猪", 2},
               {"PushBundle", 2},     {"商城礼包", 5}, {"升级礼包(UpgradePackage)", 4},
               {"LevelRush", 5},      {"分层礼包", 2}, {"画册活动", 8},    {"EndlessTreasure", 2},
               {"月卡", 3},           {"新5联礼包2022", 2}, {"去广告", 1}, {"引导相关", 0},
               {"RogueLike", 0},      {"升级礼包", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(Tab(c.title).size(), c.count);
  }
}

TEST_F(DebugOfferTabsTest, EndlessTreasureClearForgetsTheChainAndTheLogin) {
  using Json = nlohmann::json;
  // The single activity row names one reward line, 11, and the single chest has that id. The chain
  // is therefore one chest long, which the size check and the final GetAllReward check both rely
  // on.
  const Json config = {
      {"activityconfig", {{{"Id", 1}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()},
                           {"RewardLines", {11}}, {"RewardId", Json::array()}}}},
      {"usergroup", {{{"Id", 1}, {"PaymentAmountMin", "-1"}, {"PaymentAmountMax", "100000"},
                      {"LastPaymentTimeMin", "-1"}, {"LastPaymentTimeMax", "100000"}, {"AvgPaymentMin", "-1"},
                      {"AvgPaymentMax", "100000"}, {"PiggyListId", 1}}}},
      {"chests", {{{"Id", 11}, {"Type", 1}, {"Rewards", {1}}, {"RewardsCount", {5}}}}}};
  GameConfigManager::Instance()->InitConfigs();
  constexpr uint64_t kDay = 86'400'000ULL;
  // One second into day 20000, which lies inside the activity's period of day 20000 to day 20003
  // given below.
  now = 20000 * kDay + 1000;
  Model().m_ActivityResDownloadedDict["treasure-1"] = true;
  auto& m = *EndlessTreasureActivityModel::Instance();
  m.InitFromServerData("treasure-1", "OPS_EVENT_TYPE_ENDLESSTREASURE", 20000 * kDay, 20003 * kDay, 20004 * kDay,
                       false, config.dump(), "");
  auto record = m.GetActivityStorage();
  ASSERT_TRUE(record);
  // A chain entry, a login time and the finished flag are all filled in, so each of the three
  // checks after the clear starts from a value that has to change.
  record->RewardsInfo.Add(std::make_shared<CorvaneKit::Storage::StorageCookEndlessTreasureData>());
  record->LastLogin.Set(12345);
  record->GetAllReward.Set(true);

  RunCommand(Tab("EndlessTreasure"), "清空存档");
  // The record is looked up again by activity id instead of reusing `record`, so the checks hold
  // whether the clear resets the object in place or puts another in its place.
  const auto stored = CorvaneKit::Storage::FindActivityRecord<CorvaneKit::Storage::StorageCookEndlessTreasureActivity>(
      Cook().ActivityDataNew.Get(), "treasure-1");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->LastLogin.Get(), 0);
  EXPECT_FALSE(stored->GetAllReward.Get());
  // The chain is dealt again on its next read, from the configuration.
  EXPECT_LE(stored->RewardsInfo.Count(), 1);

  // The current chest is taken as its claim takes it.
  RunCommand(Tab("EndlessTreasure"), "领取当前");
  const auto chain = m.GetAllChests();
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0]->Id(), 11);
  EXPECT_TRUE(chain[0]->IsGet());
  // The claimed chest was the last one of the chain, so the same claim also sets the flag that the
  // clear had just reset.
  EXPECT_TRUE(stored->GetAllReward.Get());
}

TEST_F(DebugOfferTabsTest, PushBundleCoolDownMovesThePushDaysEarlierIn64Bits) {
  constexpr int64_t kDay = 86'400'000;
  const int64_t pushed = 1'800'000'000'000;
  // A day is 86,400,000 ms, so 30 days are 2,592,000,000 ms, above the 32-bit limit of
  // 2,147,483,647. The push time of 1.8e12 ms is about 20,833 days after 1970, so taking off
  // 30,000 days would go negative and the result stops at 0. Input that isn't a number leaves the
  // time as it was.
  const struct {
    const char* name;
    int64_t lastPush;
    std::string days;
    int64_t expected;
  } cases[] = {
      {"one day", pushed, "1", pushed - kDay},
      {"thirty days: more than 32-bit milliseconds", pushed, "30", pushed - 30 * kDay},
      {"a negative count moves it later", pushed, "-2", pushed + 2 * kDay},
      {"more days than since 1970", pushed, "30000", 0},
      {"not a number", pushed, "x", pushed},
      {"empty", pushed, "", pushed},
      {"no push yet", 0, "5", 0},
      {"no push yet, not a number", 0, "x", 0},
  };
  // The list is built once, before any row sets its push time, so the command has to read the
  // storage when it runs and not when the list is made.
  const auto tab = Tab("PushBundle");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Cook().PushBundle->LastPushTime.Set(c.lastPush);
    RunCommand(tab, "冷却时间减少(天)", c.days);
    EXPECT_EQ(Cook().PushBundle->LastPushTime.Get(), c.expected);
  }
  Cook().PushBundle->IsBought.Set(true);
  Cook().PushBundle->LastPushBundleId.Set(4);
  RunCommand(tab, "重置PushBundle");
  EXPECT_FALSE(Cook().PushBundle->IsBought.Get());
  EXPECT_EQ(Cook().PushBundle->LastPushTime.Get(), 0);
  EXPECT_EQ(Cook().PushBundle->LastPushBundleId.Get(), 0);
}

TEST_F(DebugOfferTabsTest, StarterPackCommandsSetTheFourFieldsOfTheDebugModelsRecord) {
  // The debug model is pointed at the fixture's own storage, the record that `set` writes and
  // `fields` reads, so that the commands' changes show up in the checks.
  DebugModel::Instance()->cookStorage = &Cook();
  // The device clock stands still at 1,000 ms, which lets the begin time of the first case be
  // compared exactly with TicksOfMs(1'000).
  Offers::SetDeviceClock([] { return int64_t{1'000}; });
  const auto tab = Tab("新手礼包");
  auto set = [&](int id, int64_t begin, int count, int64_t pop) {
    Cook().StarterPackSelectId.Set(id);
    Cook().StarterPackBeginTime.Set(begin);
    Cook().StarterPackBuyCount.Set(count);
    Cook().StarterPackLastPopTime.Set(pop);
  };
  // The order is select id, begin time, buy count, last pop time; the expected rows below are
  // written in the same order. Every row starts from 3, 99, 2, 77, none of which is an expected
  // value, so a field the command skipped would show.
  auto fields = [&] {
    return std::vector<int64_t>{Cook().StarterPackSelectId.Get(), Cook().StarterPackBeginTime.Get(),
                                Cook().StarterPackBuyCount.Get(), Cook().StarterPackLastPopTime.Get()};
  };
  const struct {
    const char* title;
    std::vector<int64_t> fields;
  } cases[] = {
      {"模拟老用户", {0, Offers::TicksOfMs(1'000), 0, 0}},
      {"清空存档", {0, 0, 0, 0}},
      {"立即结束且没买", {1, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    set(3, 99, 2, 77);
    RunCommand(tab, c.title);
    EXPECT_EQ(fields(), c.fields);
  }
  // Blanks around the number are dropped and a negative id is accepted. Text that isn't a number
  // throws before anything is stored, so the -4 is still there afterwards.
  RunCommand(tab, "覆盖选择的礼包ID", " -4 ");
  EXPECT_EQ(Cook().StarterPackSelectId.Get(), -4);
  EXPECT_THROW(RunCommand(tab, "覆盖选择的礼包ID", "four"), DebugInputError);
  EXPECT_EQ(Cook().StarterPackSelectId.Get(), -4);
  // The clock function is global state that outlives the test, so the fixed time is taken out
  // again here.
  Offers::SetDeviceClock({});
}

TEST_F(DebugOfferTabsTest, AddingAllAlbumCardsSkipsACardThatTwoAlbumsList) {
  // Two albums; card 40002 is in both.
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(R"({
    "activityconfig": [{"ActivityType": "A", "PicType": 1, "CardType": 1, "CardChipType": 2, "PicActType": 3},
                       {"ActivityType": "B", "PicType": 4, "CardType": 4, "CardChipType": 5, "PicActType": 6}],
    "cardconfig": [{"CardId": 40001, "ActivityType": "A", "PicActType": 3},
                   {"CardId": 40002, "ActivityType": "A", "PicActType": 3},
                   {"CardId": 40002, "ActivityType": "B", "PicActType": 6},
                   {"CardId": 40003, "ActivityType": "B", "PicActType": 6}]})");
  GalleryActivityModelManager::Instance()->Init();
  auto& owned = Cook().Gallery->ActivityCardsDict;
  // Card 7 belongs to neither album. It is missing from the keys expected after the add, so the
  // command drops the cards held before as well as adding those of the albums.
  auto old = std::make_shared<CorvaneKit::Storage::StorageGalleryCard>();
  old->CardId.Set(7);
  owned.Set(7, old);

  const auto tab = Tab("画册活动");
  RunCommand(tab, "添加所有卡牌");
  std::vector<int> keys = owned.Keys();
  // Sorted so that the comparison depends on which cards are held and not on the order in which
  // the dictionary lists its keys.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<int>{40001, 40002, 40003}));
  for (int id : {40001, 40002, 40003}) {
    std::shared_ptr<CorvaneKit::Storage::StorageGalleryCard> card;
    ASSERT_TRUE(owned.TryGetValue(id, card));
    EXPECT_EQ(card->CardId.Get(), id);
    EXPECT_FALSE(card->HasShownNewFlag.Get());
  }

  // Card 40002 is removed and 99, which isn't held, changes nothing, so three cards become two.
  // With an empty id this command throws; clearing everything is the separate command without
  // "(CardId)" in its title.
  RunCommand(tab, "清理活动卡牌(CardId)", "40002");
  RunCommand(tab, "清理活动卡牌(CardId)", "99");
  EXPECT_EQ(owned.Count(), 2);
  EXPECT_THROW(RunCommand(tab, "清理活动卡牌(CardId)", ""), DebugInputError);
  RunCommand(tab, "清理活动卡牌");
  EXPECT_EQ(owned.Count(), 0);
}

TEST_F(DebugOfferTabsTest, MonthCardCommandsNeedTheCardOpenOrInItsRewardTime) {
  const auto tab = Tab("月卡");
  auto& m = *MonthCardActivityModel::Instance();
  // No entry: the card is neither open nor in its reward time.
  ASSERT_FALSE(m.IsActivityOpened());
  ASSERT_FALSE(m.IsActivityInReward());
  int updates = 0;
  const auto token = EventDispatcher::Instance()->AddEventListener("ACTIVITY_UPDATE", [&](BaseEvent&) { ++updates; });
  for (const char* title : {"购买时间提前一天（可重复）", "月卡购买时间提前30天", "重置到初始为购买状态"}) RunCommand(tab, title);
  // A frame runs before the listener is removed, so an event that is only delivered with the next
  // frame would still be counted.
  Step();
  // The listener holds a reference to the local `updates`, while the dispatcher lives on after the
  // test, so it must be removed before the function returns.
  EventDispatcher::Instance()->RemoveEventListener("ACTIVITY_UPDATE", token);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(Cook().ActivityDataNew->ActivityMonthCard.Count(), 0);
}

TEST_F(DebugOfferTabsTest, StoreSalesEndNSecondsAfterTheServerTimeCountedIn64Bits) {
  auto& sales = StoreSaleModel::Instance();
  // The sale list belongs to a singleton. It is emptied before and after, so the loops below see
  // just the two entries made here and later tests see none of them.
  sales.ResetForTests();
  for (int id : {101, 102}) {
    auto entry = std::make_shared<StoreSaleConfigModel>();
    entry->ShopItemId = id;
    entry->EndTime = 5;
    sales.SaleConfigs.push_back(entry);
  }
  auto* api = CorvaneKit::Network::API::APIManager::Instance();
  api->SaveServerTime(1'800'000'000'000);
  // Empty input means 10 seconds, as the title says, and a negative count puts the end in the
  // past. 3,000,000 seconds are 3,000,000,000 ms, which no longer fits in 32 signed bits although
  // the count itself does.
  const struct {
    const char* input;
    int64_t seconds;
  } cases[] = {{"", 10}, {"0", 0}, {" 30 ", 30}, {"-5", -5}, {"3000000", 3'000'000}, {"2147483647", 2'147'483'647}};
  const auto tab = Tab("商城礼包");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const uint64_t before = api->GetServerTime();
    RunCommand(tab, "所有活动N秒后结束(10s)", c.input);
    const uint64_t after = api->GetServerTime();
    for (const auto& entry : sales.SaleConfigs) {
      // The server clock runs with the device clock: the time read for the entry.
      EXPECT_GE(static_cast<int64_t>(entry->EndTime), static_cast<int64_t>(before) + c.seconds * 1000);
      EXPECT_LE(static_cast<int64_t>(entry->EndTime), static_cast<int64_t>(after) + c.seconds * 1000);
    }
  }
  // Every end time goes back to 5 first, so the check after the throw shows that a bad count
  // leaves all entries untouched, not just the later ones.
  for (const auto& entry : sales.SaleConfigs) entry->EndTime = 5;
  EXPECT_THROW(RunCommand(tab, "所有活动N秒后结束(10s)", "ten"), DebugInputError);
  for (const auto& entry : sales.SaleConfigs) EXPECT_EQ(entry->EndTime, 5u);
  sales.ResetForTests();
}

}  // namespace
}  // namespace debugoffertabstest
