/*
 * Builds a running Christmas 2020 event for tests and takes it down again. SetUp fills the global
 * config tables, installs the event, replaces its window hooks with recorders and then lists the
 * event through a server reply, so the model goes through its normal parsing. A test then moves
 * the server clock with At(), enters the lobby if it needs one, and reads the model through M(),
 * the recorded window names in windows, or the queued analytics through Ops() and Items(). Tables,
 * clocks and hooks are global, so order matters: the tables must be in place before the listing,
 * and the lobby must go before the event is uninstalled.
 */
#pragma once
// Fixture of the Christmas 2020 tests: a save, reward kinds (1 gems, 2
// coins), an album of three cards, shop rows of the golden ticket (911) and a
// level bundle (912), the event installed, an entry listed at a fake server
// clock (the start at 10:00 UTC, the device zone pinned to UTC), and the
// windows recorded instead of opened.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020Install.h"
#include "activity/christmas2020/Christmas2020Util.h"
#include "config/ConfigRecord.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "support/game/QueuedAnalytics.h"
#include "support/game/SceneRecorders.h"

namespace christmas2020test {

using namespace Corvane;
using EActivityType = Corvane::EActivityType;  // not the global forward declaration
using Json = Config::Json;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// The album side of the event, read by the gallery and not by the event's own sheets. It knows
// three cards, while cardconfig in SampleConfig lists 40001 and 40002; 40003 appears there as the
// card reward of stage 2.
inline const char* kAlbum = R"({
  "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_CHRISTMAS2020", "PicType": 1040, "CardType": 1040,
                      "CardChipType": 1041, "PicActType": 1042, "DownloadRes": []}],
  "cardconfig": [{"CardId": 40001, "ActivityType": "OPS_EVENT_TYPE_CHRISTMAS2020", "PicActType": 1042},
                 {"CardId": 40002, "ActivityType": "OPS_EVENT_TYPE_CHRISTMAS2020", "PicActType": 1042},
                 {"CardId": 40003, "ActivityType": "OPS_EVENT_TYPE_CHRISTMAS2020", "PicActType": 1042}]})";

// Track: 100 coins a level from level 1, 300 from level 5, top level 10; a
// lucky period an hour after the start for two hours (x2); three designed
// levels (2 and 3 replayable, of difficulty 1 and 2) and three replay slots
// (1, 1, 2); the win streak opens past event level 1 (map level 96011).
inline Json SampleConfig() {
  // Each call parses a fresh value, so a test may change its copy freely. Some rows are uneven on
  // purpose-built ground: levelupcoins lists level 5 before level 1, the golden reward 99 of level
  // 3 has no reward kind in SetUp, and the chest has three rewards but one count. Bundle 912 gives
  // 250 coins, which at 100 a level pays for two levels and leaves 50.
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "ExchangeRate": 1.5, "FreeToken": 9,
                        "id": 1, "openType": [], "openTypeParam": [],
                        "maxLevel": 10, "luckyDaysOpenTime": [3600], "luckyDaysTime": [7200],
                        "luckyDaysRewardsRate": 2, "goldenTicketShopItem": 911, "goldenTicketBundle": [2, 30],
                        "isOpenTokenBundle": 1, "tokenBundleOpenTime": 600}],
    "cardconfig": [{"CardID": 40001, "ActivityConfigId": 1}, {"CardID": 40002, "ActivityConfigId": 1}],
    "stage": [{"Id": 1, "NeedCard": 1, "RewardType": [2], "RewardCount": [30], "RewardCard": -1, "ActivityConfigId": 1},
              {"Id": 2, "NeedCard": 2, "RewardType": [1], "RewardCount": [5], "RewardCard": 40003, "ActivityConfigId": 1}],
    "tokenbundle": [{"id": 1, "shopItemId": 912, "rewardItemList": [15], "rewardItemCountList": [250]}],
    "levelupcoins": [{"level": 5, "coins": 300}, {"level": 1, "coins": 100}],
    "rewards": [{"level": 1, "freeRewardType": 1, "freeReward": 2, "freeRewardCount": 50,
                 "goldenRewardType": 3, "goldenReward": 1, "goldenRewardCount": 4},
                {"level": 2, "freeRewardType": 4, "freeReward": 0, "freeRewardCount": 1,
                 "goldenRewardType": 3, "goldenReward": 1, "goldenRewardCount": 1},
                {"level": 3, "freeRewardType": 2, "freeReward": 2, "freeRewardCount": 10,
                 "goldenRewardType": 3, "goldenReward": 99, "goldenRewardCount": 1}],
    "chests": [{"id": 1, "rewards": [2, 2, -7], "rewardCount": [2], "type": 2}],
    "chestrandom": [{"id": 7, "rewards": [1, 2], "weights": [0, 5], "count": [3]}],
    "winstreakconfig": [{"id": 1, "winStreakOpenLevel": 96011, "winStreakDays": 2, "rewardItemList": 1,
                         "rewardItemCountList": 25},
                        {"id": 2, "winStreakOpenLevel": 96011, "winStreakDays": 3, "rewardItemList": 2,
                         "rewardItemCountList": 40}],
    "winstreaklevelrewardconfig": [
      {"id": 1, "rewardItemList": [2, 1], "rewardItemCountList": [10, 1], "weights": [0, 0]},
      {"id": 2, "rewardItemList": [2], "rewardItemCountList": [20], "weights": [1]},
      {"id": 3, "rewardItemList": [2], "rewardItemCountList": [30], "weights": [1]},
      {"id": 4, "rewardItemList": [2], "rewardItemCountList": [40], "weights": [1]},
      {"id": 5, "rewardItemList": [1], "rewardItemCountList": [5], "weights": [1]}],
    "consts": [{"id": 1, "value": "MAX"}, {"id": 8}, {"id": 200, "value": "0.5"}],
    "levelconfig": [{"LevelId": 96011, "Replay": 0, "Difficulty": 1},
                    {"LevelId": 96021, "Replay": 1, "Difficulty": 1},
                    {"LevelId": 96031, "Replay": 1, "Difficulty": 2}],
    "randomconfig": [{"Id": 1, "Difficulty": 1}, {"Id": 2, "Difficulty": 1}, {"Id": 3, "Difficulty": 2}]})");
}

class Christmas2020Fixture : public activitytest::ActivityListFixture {
 protected:
  // 2026-12-01 10:00:00 UTC.
  static constexpr uint64_t kStart = 1'796'119'200'000;
  // Ten days after the start: 11 December 2026, 10:00 UTC.
  static constexpr uint64_t kEnd = kStart + 10ull * 86'400'000;
  // One more day in which rewards can still be claimed after play has ended.
  static constexpr uint64_t kRewardEnd = kEnd + 86'400'000;

  void SetUp() override {
    ActivityListFixture::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    Config::Rows<Config::RewardsConfig> rows;
    // Pairs of reward id and type. Only the coins get a name; the gems' row keeps its default.
    for (auto [id, type] : {std::pair{1, 1}, {2, 2}}) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = type;
      if (type == 2) row->Name = std::string("coin_1");
      rows.push_back(row);
    }
    GameConfigManager::Instance()->RewardsConfigs = rows;
    // These rows live in a global table; TearDown erases the same three ids, so a new id has to be
    // added in both places.
    for (int id : {911, 912, 610}) {
      auto shop = std::make_shared<Config::ShopConfig>();
      shop->Id = id;
      GameConfigManager::Instance()->ShopConfigsDic[id] = shop;
    }
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(kAlbum);
    GalleryActivityModelManager::Instance()->Init();
    InstallChristmas2020();
    // The clock reads the member at each call, so a test can move device time by assigning
    // deviceMs. The lambda holds this fixture, which is why TearDown replaces it.
    Christmas2020ActivityModel::SetDeviceClock([this] { return deviceMs; });
    Christmas2020Util::SetUtcOffset([] { return int64_t{0}; });
    auto& w = Christmas2020Windows::Instance();
    // Windows are recorded as short strings in call order: openMain(true, false) gives "main auto"
    // and openMain(false, true) gives "main play".
    w.openMain = [this](bool isAuto, bool showPlay) {
      windows.push_back(std::string(isAuto ? "main auto" : "main") + (showPlay ? " play" : ""));
    };
    w.openStart = [this](bool isAuto) { windows.push_back(isAuto ? "start auto" : "start"); };
    // Answers true, as a notice that did open would.
    w.openNotice = [this](int kind) {
      windows.push_back("notice " + std::to_string(kind));
      return true;
    };
    w.openGoldenPropsNotice = [this] {
      windows.push_back("golden props");
      return true;
    };
    w.openGetReward = [this](int form, int level, bool gold, int, const std::map<int, int>& rewards) {
      // Holds the rewards of the latest call alone, while windows keeps a line for each, such as
      // "reward 2 1 gold".
      shownRewards = rewards;
      windows.push_back("reward " + std::to_string(form) + " " + std::to_string(level) + (gold ? " gold" : " free"));
    };
    w.openPuzzle = [this](int cardId, int, bool) { windows.push_back("puzzle " + std::to_string(cardId)); };
    w.openWinStreak = [this](int from, int to, bool) {
      windows.push_back("streak " + std::to_string(from) + ">" + std::to_string(to));
    };
    // One millisecond past the start, set before List() so that the frame stepped there already
    // finds the event running.
    now = kStart + 1;
    List();
  }
  void TearDown() override {
    // The lobby goes first, with a frame for its teardown, while the event and its hooks are still
    // installed.
    if (lobby) {
      lobby.reset();
      Step();
    }
    UninstallChristmas2020();
    Christmas2020ActivityModel::SetDeviceClock({});
    Christmas2020Util::SetUtcOffset({});
    for (int id : {911, 912, 610}) GameConfigManager::Instance()->ShopConfigsDic.erase(id);
    ActivityListFixture::TearDown();
  }

  void List(const Json& config = SampleConfig(), const std::string& id = "xm-1", bool manualEnd = false,
            uint64_t rewardEnd = kRewardEnd) {
    // The configuration travels as text, as in a real reply, so the model parses it itself. Start
    // and end are fixed here; a test reaches another phase by moving the clock with At(). The
    // designated initializers must keep the order in which the entry declares its members.
    Model().ParseActivityServerData(activitytest::Reply({{.id = id,
                                                          .type = "OPS_EVENT_TYPE_CHRISTMAS2020",
                                                          .start = kStart,
                                                          .end = kEnd,
                                                          .rewardEnd = rewardEnd,
                                                          .manualEnd = manualEnd,
                                                          .config = config.dump()}}));
    // One frame lets the model act on the new listing before the test looks at it.
    Step();
  }
  // The lobby scene is the current one.
  void EnterLobby() {
    lobby = std::make_unique<testsupport::PlainLobbyScene>();
    Step(3);
    // A failed assertion here leaves this helper alone; the calling test records the failure but
    // runs on.
    ASSERT_TRUE(lobby->Current());
  }
  void At(uint64_t serverMs) {
    // The clock is set before the frame, so whatever updates in that frame sees the new time.
    now = serverMs;
    Step();
  }

  static Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
  static CorvaneKit::Storage::StorageCookChristmas2020Activity& Record() { return *M().GetStorage(); }
  // Finds the row by its level and not by its index; the result is null for a level without a row.
  static std::shared_ptr<Christmas2020RewardsConfig> RewardRow(int level) {
    for (const auto& row : M().config().rewards)
      if (row->level() == level) return row;
    return nullptr;
  }
  // Copies the matching events in the order they were queued, so a test can check both their
  // number and their sequence.
  static std::vector<BiEventRM9::OpsEvent> Ops(int action) {
    std::vector<BiEventRM9::OpsEvent> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == 24 && m.ops_event().event_action() == action)
        out.push_back(m.ops_event());
    return out;
  }
  static std::vector<BiEventRM9::ItemChange> Items(int item) {
    std::vector<BiEventRM9::ItemChange> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_item_change() && m.item_change().item() == item) out.push_back(m.item_change());
    return out;
  }
  // The id must be one that has a shop row: operator[] on an unknown id inserts an empty entry,
  // and there is no row behind it to return. The reference is to the shared row, so a change made
  // through it is seen by the code under test.
  static Config::ShopConfig& Shop(int id) { return *GameConfigManager::Instance()->ShopConfigsDic[id]; }

  // Null until EnterLobby(), so a test that never calls it runs outside the lobby.
  std::unique_ptr<testsupport::PlainLobbyScene> lobby;
  // Equal to kStart, and so 1 ms behind the server clock that SetUp leaves in now.
  int64_t deviceMs = 1'796'119'200'000;
  std::vector<std::string> windows;
  std::map<int, int> shownRewards;
};

}  // namespace christmas2020test
