/*
 * Puts a running event in place for each test and gives the test short ways to reach its state.
 * SetUp fills the shared config singletons, installs the event, swaps its window openers for
 * lambdas that push strings into a list, and last feeds the model one server reply. TearDown
 * uninstalls the event before it removes the clock and the shop rows. A test may send another
 * reply with its own config, id or sub type, then read the results from the model, its storage
 * record and the filtered analytics queue.
 */
#pragma once
// Fixture of the Halloween 2020 tests: a save, the shipped map 97 files,
// reward kinds (1 gems, 2 coins), an album of three cards, shop rows of the
// golden ticket (901) and a level bundle (902), the event installed, an entry
// listed at a fake server clock, and the windows recorded instead of opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "../list/ActivityListFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020Install.h"
#include "config/ConfigRecord.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/Resources.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "support/game/QueuedAnalytics.h"

namespace halloween2020test {

using namespace Corvane;
using Json = Config::Json;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Card ids 30001 and 30002 recur in SampleConfig's cardconfig, and the activity type is the one
// List sends; change them together.
inline const char* kAlbum = R"({
  "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_HALLOWEEN2020", "PicType": 1030, "CardType": 1030,
                      "CardChipType": 1030, "PicActType": 1030, "DownloadRes": []}],
  "cardconfig": [{"CardId": 30001, "ActivityType": "OPS_EVENT_TYPE_HALLOWEEN2020", "PicActType": 1030},
                 {"CardId": 30002, "ActivityType": "OPS_EVENT_TYPE_HALLOWEEN2020", "PicActType": 1030}]})";

// Track: 100 coins to leave level 1 and 2, 300 from level 3, top level 5; a
// lucky period an hour after the start for two hours (x2); five designed
// levels (2 and 4 replayable, of difficulty 1 and 2), a ghost on level 1.
inline Json SampleConfig() {
  // Parsed anew on each call, so a test can alter its own copy and pass it to List. Level ids
  // follow 97001 + 10 * n, so level 3 is 97031, and shop items 901 and 902 are rows that SetUp
  // registers. The levelupcoins rows stand out of order, level 3 before level 1, and chest 1 names
  // two rewards but one count, so code that reads these lists meets both cases.
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "ExchangeRate": 2.5, "FreeToken": 7,
                        "maxLevel": 5, "luckyDaysOpenTime": [3600], "luckyDaysTime": [7200],
                        "luckyDaysRewardsRate": 2, "goldenTicketShopItem": 901, "isOpenTokenBundle": 1,
                        "tokenBundleOpenTime": 0, "addLifeCost": 10, "addLifeTimes": 1, "addLifeTime": 15}],
    "cardconfig": [{"CardID": 30001, "RedeemPrice": 5, "ActivityConfigId": 1},
                   {"CardID": 30002, "RedeemPrice": 5, "ActivityConfigId": 1}],
    "stage": [{"Id": 1, "NeedCard": 1, "RewardType": [2], "RewardCount": [30], "RewardCard": -1, "ActivityConfigId": 1}],
    "tokenbundle": [{"id": 1, "shopItemId": 902, "rewardItemList": [15], "rewardItemCountList": [300]}],
    "levelupcoins": [{"level": 3, "coins": 300}, {"level": 1, "coins": 100}],
    "rewards": [{"level": 1, "freeReward": 2, "freeRewardCount": 50, "goldenReward": -1, "goldenRewardCount": 0},
                {"level": 2, "freeReward": 5001, "freeRewardCount": 1, "goldenReward": 0, "goldenRewardCount": 0},
                {"level": 3, "freeReward": 2, "freeRewardCount": 10, "goldenReward": 1, "goldenRewardCount": 3}],
    "chests": [{"id": 1, "rewards": [1, -7], "rewardCount": [2], "type": 2}],
    "chestrandom": [{"id": 7, "rewards": [2, 1], "weights": [0, 5], "count": [3]}],
    "consts": [{"id": 1, "value": "{0}/{1}"}, {"id": 200, "value": "0.5"}],
    "levelconfig": [{"LevelId": 97011, "Replay": 0, "Difficulty": 1, "RewardPoint": 20},
                    {"LevelId": 97021, "Replay": 1, "Difficulty": 1, "RewardPoint": 25},
                    {"LevelId": 97031, "Replay": 0, "Difficulty": 2, "RewardPoint": 30},
                    {"LevelId": 97041, "Replay": 1, "Difficulty": 2, "RewardPoint": 35},
                    {"LevelId": 97051, "Replay": 0, "Difficulty": 1, "RewardPoint": 40}],
    "randomconfig": [{"Id": 1, "Difficulty": 1}, {"Id": 2, "Difficulty": 2}],
    "spriteconfig": [{"LevelId": 97011, "Chance": 100, "RewardPoint": 15, "SpawnType": 1, "SpawnValue": 5,
                      "Lifetime": 20, "Target": 2, "FoodWeightFix": "", "Timeline": ""}]})");
}

// TEST_F bodies derive from this class, so protected members are within their reach. gtest builds
// a new instance for each test: deviceMs and windows start afresh, while the singletons filled in
// SetUp do not.
class Halloween2020Fixture : public activitytest::ActivityListFixture {
 protected:
  // The event runs from 1,000,000 to 101,000,000, and List puts the end of the reward period
  // another 100,000,000 later, at 201,000,000.
  static constexpr uint64_t kStart = 1'000'000;
  static constexpr uint64_t kEnd = kStart + 100'000'000;

  void SetUp() override {
    ActivityListFixture::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    Config::Rows<Config::RewardsConfig> rows;
    for (auto [id, type] : {std::pair{1, 1}, {2, 2}}) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = type;
      // Only the row of type 2 gets a name; the other keeps its default.
      if (type == 2) row->Name = std::string("coin_1");
      rows.push_back(row);
    }
    // Replaces the whole list, so only these two reward rows exist during a test.
    GameConfigManager::Instance()->RewardsConfigs = rows;
    // TearDown erases the same three ids; an id added here must be added there too, or its row
    // stays in the singleton for later tests.
    for (int id : {901, 902, 610}) {
      auto shop = std::make_shared<Config::ShopConfig>();
      shop->Id = id;
      GameConfigManager::Instance()->ShopConfigsDic[id] = shop;
    }
    // The album text is loaded before the model manager's Init, and both come before the event is
    // installed, so the cards are in place when the event starts.
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(kAlbum);
    GalleryActivityModelManager::Instance()->Init();
    InstallHalloween2020();
    // Reads deviceMs at each call, so a test moves the device clock by assigning the field. The
    // lambda holds this, which is why TearDown puts an empty function in its place before the
    // fixture goes away.
    Halloween2020ActivityModel::SetDeviceClock([this] { return deviceMs; });
    auto& w = Halloween2020Windows::Instance();
    w.openMain = [this](bool isAuto) { windows.push_back(isAuto ? "main auto" : "main"); };
    w.openStart = [this](bool isAuto) { windows.push_back(isAuto ? "start auto" : "start"); };
    // Kind 3 is recorded as "notice 3". This opener is the only one here that returns a value, and
    // it answers true each time.
    w.openNotice = [this](int kind) {
      windows.push_back("notice " + std::to_string(kind));
      return true;
    };
    w.openGoldenPropsNotice = [this] { windows.push_back("golden props"); };
    // Chest 1 at level 2 with gold set is recorded as "reward 1 2 gold". The fourth argument and
    // the reward map are dropped, so a test cannot check them through this string.
    w.openGetReward = [this](int chest, int level, bool gold, int, const std::map<int, int>&) {
      windows.push_back("reward " + std::to_string(chest) + " " + std::to_string(level) + (gold ? " gold" : " free"));
    };
    w.openPuzzleBuy = [this](int cardId, int, bool) { windows.push_back("puzzle " + std::to_string(cardId)); };
    // One past the start, set before List so that the event has already begun when the model first
    // sees it.
    now = kStart + 1;
    List();
  }
  void TearDown() override {
    // Uninstalled first, while the clock and the shop rows are still there for it.
    UninstallHalloween2020();
    Halloween2020ActivityModel::SetDeviceClock({});
    for (int id : {901, 902, 610}) GameConfigManager::Instance()->ShopConfigsDic.erase(id);
    ActivityListFixture::TearDown();
  }

  // The config travels as text, hence dump(). The closing Step lets the model act on the reply
  // before the test goes on. SetUp has already made one call with the defaults, so a test's own
  // call is the second reply.
  void List(const Json& config = SampleConfig(), const std::string& id = "hw-1", const std::string& subType = {}) {
    Model().ParseActivityServerData(activitytest::Reply({{.id = id,
                                                          .type = "OPS_EVENT_TYPE_HALLOWEEN2020",
                                                          .start = kStart,
                                                          .end = kEnd,
                                                          .rewardEnd = kEnd + 100'000'000,
                                                          .subType = subType,
                                                          .config = config.dump()}}));
    Step();
  }

  static Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }
  // Dereferenced without a check, so it may be used only while the model has a storage record.
  static CorvaneKit::Storage::StorageCookHalloween2020Activity& Record() { return *M().GetStorage(); }
  // Gives null when no row has the level: SampleConfig has rows for 1 to 3, so RewardRow(4) is
  // null.
  static std::shared_ptr<Halloween2020RewardsConfig> RewardRow(int level) {
    for (const auto& row : M().config().rewards)
      if (row->level() == level) return row;
    return nullptr;
  }
  // Keeps queue order and returns copies. The has_ operation comes first because an unset protobuf
  // message field reads as a default instance rather than failing.
  static std::vector<BiEventRM9::OpsEvent> Ops(int action) {
    std::vector<BiEventRM9::OpsEvent> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == 22 && m.ops_event().event_action() == action)
        out.push_back(m.ops_event());
    return out;
  }
  static std::vector<BiEventRM9::ItemChange> Items(int item) {
    std::vector<BiEventRM9::ItemChange> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_item_change() && m.item_change().item() == item) out.push_back(m.item_change());
    return out;
  }
  // The id must be one that SetUp registered, since the row is dereferenced unchecked. The
  // reference is to the shared row, so a test's change reaches the code that reads the config.
  static Config::ShopConfig& Shop(int id) { return *GameConfigManager::Instance()->ShopConfigsDic[id]; }

  int64_t deviceMs = 1'700'000'000'000;
  std::vector<std::string> windows;
};

}  // namespace halloween2020test
