/*
 * Prepares a complete Easter event for the tests that derive from it. SetUp works in a fixed
 * order: the tables the event reads, the event itself, the device clock and window openers, then
 * the server clock, and last an entry through List, which hands a made-up server reply to the list
 * model. From then on a test reaches the current model, its record and the album through short
 * accessors and moves `now` and `deviceMs` by hand. What the event did is read back from `windows`
 * and, through Items and Ops, from the queued analytics.
 */
#pragma once
// Fixture of the Easter tests: a save, the shipped map 98 files, reward
// kinds (1 gems, 2 coins, 21 album card), an album of four cards, the event
// installed, an entry of the sample configuration listed at a fake server
// clock, and the windows recorded instead of opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "../list/ActivityListFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020Install.h"
#include "config/ConfigRecord.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/Resources.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "support/game/QueuedAnalytics.h"

namespace easter2020test {

using namespace Corvane;
using Json = Config::Json;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Card 10 belongs to the other event's album, so owning 20001 to 20004 is enough to complete the
// Easter one.
inline const char* kAlbum = R"({
  "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_EASTER", "PicType": 1025, "CardType": 1025,
                      "CardChipType": 1025, "PicActType": 1025, "DownloadRes": []},
                     {"ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024, "DownloadRes": []}],
  "cardconfig": [{"CardId": 20001, "ActivityType": "OPS_EVENT_TYPE_EASTER", "PicActType": 1025,
                  "CardName": "UI_Easter_2020_card_1"},
                 {"CardId": 20002, "ActivityType": "OPS_EVENT_TYPE_EASTER", "PicActType": 1025},
                 {"CardId": 20003, "ActivityType": "OPS_EVENT_TYPE_EASTER", "PicActType": 1025},
                 {"CardId": 20004, "ActivityType": "OPS_EVENT_TYPE_EASTER", "PicActType": 1025},
                 {"CardId": 10, "ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024}]})";

// 5 free bells; the multiplier (x2) comes an hour after the start; eggs at
// 3, 6 and 10 won levels; cards of event row 2 are filtered out.
inline Json SampleConfig() {
  // Several rows are awkward on purpose of the checks: stages and egg bonuses are not in order,
  // and reward 999 has no row in SetUp. The multiplier row that opens after 10 s stands behind the
  // one of 3,600 s; with both times passed the factor is still 2, so 4 bells become 8.
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "ExchangeRate": 0.25, "FreeToken": 5,
                        "PassShopId": 610}],
    "cardconfig": [{"CardID": 20001, "RedeemPrice": 50, "ShowOrder": 1, "ActivityConfigId": 1,
                    "GoldenTicketRewardType": [2, 1], "GoldenTicketRewardCount": [100, 2]},
                   {"CardID": 20002, "RedeemPrice": 20, "ShowOrder": 2, "ActivityConfigId": 1},
                   {"CardID": 20003, "RedeemPrice": 20, "ShowOrder": -1, "ActivityConfigId": 1},
                   {"CardID": 20004, "RedeemPrice": 20, "ShowOrder": 3, "ActivityConfigId": 1},
                   {"CardID": 20009, "RedeemPrice": 1, "ShowOrder": 3, "ActivityConfigId": 2}],
    "stage": [{"Id": 1, "NeedCard": 4, "RewardType": [1, 999], "RewardCount": [7, 1], "RewardCard": -1, "ActivityConfigId": 1},
              {"Id": 2, "NeedCard": 1, "RewardType": [2], "RewardCount": [30], "RewardCard": -1, "ActivityConfigId": 1},
              {"Id": 3, "NeedCard": 2, "RewardType": [1], "RewardCount": [10], "RewardCard": 20004, "ActivityConfigId": 1}],
    "npclist": [{"NpcNameList": "bunnygirl", "ActivityConfigId": 1}],
    "levelprobability": [{"LevelRange": [1, -1], "Probability": 1, "TimeCoefficient": 1, "BellExpectation": [1, 1],
                          "ActivityConfigId": 1}],
    "multiplierconfig": [{"OpenTime": 3600, "Multiplier": 2, "ActivityConfigId": 1},
                         {"OpenTime": 10, "Multiplier": 9, "ActivityConfigId": 1}],
    "levelpassbonus": [{"Id": 3, "UnlockActivityLevelId": 10, "RewardTokenCount": 0, "RewardType": [1], "RewardCount": [3]},
                       {"Id": 1, "UnlockActivityLevelId": 3, "RewardTokenCount": 4, "RewardType": [2, 999], "RewardCount": [40, 1]},
                       {"Id": 2, "UnlockActivityLevelId": 6, "RewardTokenCount": 6, "RewardType": [], "RewardCount": []}]})");
}

class Easter2020Fixture : public activitytest::ActivityListFixture {
 protected:
  static constexpr uint64_t kStart = 1'000'000;

  // The reward rows and the album come before the install and the listing. The openers are
  // replaced before List, so a window that the listing itself asks for is recorded too.
  void SetUp() override {
    ActivityListFixture::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    Config::Rows<Config::RewardsConfig> rows;
    // The pairs are reward id and type, which need not be equal: the album card is id 21 with type
    // 7.
    for (auto [id, type] : {std::pair{1, 1}, {2, 2}, {21, 7}}) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = type;
      if (type == 2) row->Name = std::string("coin_1");
      rows.push_back(row);
    }
    GameConfigManager::Instance()->RewardsConfigs = rows;
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(kAlbum);
    GalleryActivityModelManager::Instance()->Init();
    InstallEaster2020();
    // Reads the member at each call, so a test can move the device clock later. It captures this
    // fixture, which is why TearDown clears it.
    Easter2020ActivityModel::SetDeviceClock([this] { return deviceMs; });
    auto& w = Easter2020Windows::Instance();
    w.openMain = [this](const std::string& source) { windows.push_back("main " + source); };
    w.openNotice = [this](bool isAuto) { windows.push_back(isAuto ? "notice auto" : "notice"); };
    w.openDoubleRewardNotice = [this] { windows.push_back("double notice"); };
    w.openGoldenPropsNotice = [this] { windows.push_back("golden props"); };
    w.openConfirm = [this](const std::string& key) { windows.push_back("confirm " + key); };
    // One millisecond into the event, before the multiplier. Set ahead of List, so the entry is
    // taken while the event runs.
    now = kStart + 1;
    List();
  }
  void TearDown() override {
    UninstallEaster2020();
    Easter2020ActivityModel::SetDeviceClock({});
    ActivityListFixture::TearDown();
  }

  // Lists a single entry, with the configuration sent as text. Another id makes it a different
  // event with its own record; one step runs before returning.
  void List(const Json& config = SampleConfig(), const std::string& id = "easter-1") {
    Model().ParseActivityServerData(activitytest::Reply({{.id = id,
                                                          .type = "OPS_EVENT_TYPE_EASTER",
                                                          .start = kStart,
                                                          .end = kStart + 100'000'000,
                                                          .rewardEnd = kStart + 200'000'000,
                                                          .config = config.dump()}}));
    Step();
  }

  static Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }
  // Looked up at each call and dereferenced without a check, so the event must be installed and an
  // entry listed.
  static CorvaneKit::Storage::StorageCookEaster2020Activity& Record() { return *M().GetStorage(); }
  static GalleryActivityModelManager& Albums() { return *GalleryActivityModelManager::Instance(); }
  static std::vector<BiEventRM9::ItemChange> Items(int item) {
    std::vector<BiEventRM9::ItemChange> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_item_change() && m.item_change().item() == item) out.push_back(m.item_change());
    return out;
  }
  // Both the type 20 and the action have to match, so the same action under another type is not
  // counted.
  static std::vector<BiEventRM9::OpsEvent> Ops(int action) {
    std::vector<BiEventRM9::OpsEvent> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == 20 && m.ops_event().event_action() == action)
        out.push_back(m.ops_event());
    return out;
  }
  // Marks levels 1 to `count` as won straight in the record, without playing them. Win(3) sets the
  // keys "1", "2" and "3"; earlier wins stay.
  static void Win(int count) {
    for (int i = 1; i <= count; ++i) Record().LevelResult.Set(std::to_string(i), true);
  }

  int64_t deviceMs = 1'700'000'000'000;
  std::vector<std::string> windows;
};

}  // namespace easter2020test
