/*
 * Sets up the storage, game tables and shop rows that piggy bank tests need, and builds the
 * configuration they feed to the event list. A test derives from the fixture, calls StartPiggy()
 * and perhaps StartLegend() to apply an event as JSON text, then reads or changes the models
 * through the short accessors. Time comes from one pinned value that At() moves, so a test decides
 * when something runs out. The JSON builders return plain values that a test may edit before
 * starting the event.
 */
#pragma once
// A piggy bank event applied through the event list on a pinned server
// clock: three piggies of a chain 1 -> 2 -> 3 (RewardDown 200, RewardUp 500,
// drops 5..9), each sold as its own shop row, and optionally the legend raid
// on piggy 1.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../ui/ActivityUiTestSupport.h"
#include "activity/piggybank/LegendPiggyBankModel.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyBankInstall.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Application.h"
#include "engine/Threads.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StoragePiggyCardRecords.h"

namespace piggytest {

using Json = nlohmann::json;
using activitytest::kDay;
using activitytest::kHour;
using activitytest::kNow;

// Fields in extra replace the defaults of the same name, so a test only passes what differs.
inline Json Piggy(const std::string& id, int shopItem, Json extra = Json::object()) {
  Json row{{"Id", id},
           {"UnlockLevel", 1},
           {"OpenType", Json::array()},
           {"OpenTypeParam", Json::array()},
           {"RewardBegin", 20},
           {"RewardDown", 200},
           {"RewardUp", 500},
           {"ShopItemId", shopItem},
           {"CurPrice", "$4.99"},
           {"LiveTime", 86400},
           {"IsTimeoutClear", false},
           {"RandomDropDiamond", {5, 10}}};
  row.update(extra);
  return row;
}

// The single segment spans wide ranges for amount, days and average, so a payer's history does not
// matter here and list 1 is used. The last row points to 99, an id no row has, which ends the
// chain.
inline Json PiggyConfig() {
  return Json{
      {"usergroup",
       {{{"Id", 1},
         {"PaymentAmountMin", "-1"},
         {"PaymentAmountMax", "100000"},
         {"LastPaymentTimeMin", "-1"},
         {"LastPaymentTimeMax", "100000"},
         {"AvgPaymentMin", "-1"},
         {"AvgPaymentMax", "100000"},
         {"PiggyListId", 1}}}},
      {"piggylist_v2",
       {{{"Id", 1}, {"PiggyConfigId", 1}, {"NextPiggyId", 2}},
        {{"Id", 2}, {"PiggyConfigId", 2}, {"NextPiggyId", 3}},
        {{"Id", 3}, {"PiggyConfigId", 3}, {"NextPiggyId", 99}}}},
      {"activityconfig", {Piggy("1", 6101), Piggy("2", 6102), Piggy("3", 6103)}},
  };
}

// The three item arrays belong together by position: the second entry is type 2, count 20, weight
// 1. The raid is tied to piggy 1, so it needs a piggy configuration with that id; limit sets only
// the LimitCount.
inline Json LegendConfig(int limit = 2) {
  return Json{
      {"activityconfig", {{{"RewardType", 1}, {"ResId", 1}, {"LimitCount", limit}}}},
      {"raidconfig",
       {{{"Id", 7},
         {"RewardType", 1},
         {"PiggyId", 1},
         {"IsRaid", 1},
         {"TriggerPercent", 300},
         {"LifeTime", 3600},
         {"Cd", 600},
         {"RandomCount", 5},
         {"ItemType", {3, 2, 3}},
         {"ItemCount", {10, 20, 30}},
         {"ItemWeight", {1, 1, 1}},
         {"ShowMore", 40}}}},
      {"resconfig", {{{"Id", 1}, {"ResName", "gold"}, {"ResPath", "Golden"}}}},
  };
}

inline void AddShopRow(int id, const std::string& productId) {
  auto row = std::make_shared<Corvane::Config::ShopConfig>();
  row->Id = id;
  row->Product_Id = productId;
  row->ProductType = 6;
  row->Price = 4.99f;
  auto& game = *Corvane::GameConfigManager::Instance();
  // The list may not exist yet and is then created. The row goes into the list and the lookup by
  // id as one shared object, so both see the same data.
  if (!game.ShopConfigs) game.ShopConfigs.emplace();
  game.ShopConfigs->push_back(row);
  game.ShopConfigsDic[id] = row;
}

// Gives each test fresh storage, a known level and an installed piggy bank, with the network
// reachable and the clock at kNow.
class PiggyBankTest : public activitytest::ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    engine::MainThreadDispatcher::MarkMainThread();
    using namespace CorvaneKit::Storage;
    // Storage has to be registered before Cook() is used on the next line, and the game tables are
    // loaded before the shop rows are added to them.
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    Cook()->MaxLevel = 5;
    Corvane::GameConfigManager::Instance()->InitConfigs();
    for (int id : {6101, 6102, 6103}) AddShopRow(id, "test.piggy." + std::to_string(id));
    Corvane::InstallPiggyBank();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    At(kNow);
    // The callback reads pinnedNow at each call, so a later At() takes effect without setting the
    // clock again.
    Corvane::ActivityEntity::SetServerClock([] { return pinnedNow; });
  }
  void TearDown() override {
    // Undone in reverse order: the piggy bank goes first, while the base fixture it was installed
    // on is still up.
    Corvane::UninstallPiggyBank();
    ActivityUiTest::TearDown();
  }

  // Pins the events' server clock (frames do not move it).
  static void At(uint64_t ms) {
    pinnedNow = ms;
    SetServerTime(ms);
  }
  // Static, so the callback without captures can read it. It keeps its value between tests, which
  // is why SetUp() pins it to kNow again.
  static inline uint64_t pinnedNow = kNow;

  static CorvaneKit::Storage::StorageCook* Cook() {
    return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  }
  // The event began an hour before kNow, so it is already running when applied; the frame
  // afterwards lets it take effect. The default can be swapped for an edited configuration or
  // another event id.
  static void StartPiggy(const Json& config = PiggyConfig(), const std::string& id = "piggy-1") {
    ApplyEntry("11", id, kNow - kHour, kNow + 7 * kDay, kNow + 8 * kDay, config.dump());
    Step();
  }
  static void StartLegend(const Json& config = LegendConfig(), const std::string& id = "raid-1") {
    ApplyEntry("30", id, kNow - kHour, kNow + 7 * kDay, kNow + 8 * kDay, config.dump());
    Step();
  }
  static Corvane::PiggyBankActivityModel* Model() { return Corvane::PiggyBankActivityModel::Instance(); }
  static Corvane::LegendPiggyBankActivityModel* Legend() { return Corvane::LegendPiggyBankActivityModel::Instance(); }
  // Writes the amount straight into the piggy's data without going through a drop, and needs a
  // started event, since GetOneData() is used unchecked.
  static void SetFill(int fill) { Model()->GetOneData()->DiamondData = fill; }
  static int Gems() { return Corvane::DiamondModel::Instance()->DiamondNumber(); }
  static std::shared_ptr<Corvane::Config::ShopConfig> Shop(int id) {
    return Corvane::GameConfigManager::Instance()->GetShopConfig(id);
  }
};

}  // namespace piggytest
