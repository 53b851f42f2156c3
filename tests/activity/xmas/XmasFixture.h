/*
 * Builds the world the Christmas event tests share and gives them shortcuts into it. `SetUp` loads
 * reward rows and albums, installs the event, routes the device clock and the window openers into
 * fixture members, then feeds a server reply through `List`, so a test begins on day 11 with the
 * snow phase open. Server time is the inherited `now`, moved with `At`; device time is `deviceMs`
 * and moves separately. Tests drive the models through the static accessors, then read `windows`
 * or the queued analytics to see what happened.
 */
#pragma once
// Fixture of the Christmas event tests: a save, the reward kinds the event
// pays (1 gems, 2 coins), the snow album (cards 20001-20003) and the bell
// album, the event installed, and its windows recorded instead of opened.
// The sample entry starts on day 10, ends on day 20 and pays rewards until
// day 22; the bell phase starts `startDays` later.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasInstall.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "config/ConfigRecord.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "support/game/QueuedAnalytics.h"

namespace xmastest {

using namespace Corvane;
using Json = Config::Json;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using State = XmasActivityModelHelper::ActivityState;

// Milliseconds in a day. Test times are multiples of it, so `12 * kDay + 1` is one millisecond
// into day 12.
inline constexpr uint64_t kDay = 86'400'000;

// Two album rows told apart by `PicActType`: 1025 holds the three snow cards, 1026 the single card
// 30001, which bell stage 12 names as its reward card.
inline const char* kAlbums = R"({
  "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_XMAS", "PicType": 1025, "CardType": 1025,
                      "CardChipType": 1025, "PicActType": 1025, "DownloadRes": []},
                     {"ActivityType": "OPS_EVENT_TYPE_XMAS", "PicType": 1026, "CardType": 1026,
                      "CardChipType": 1026, "PicActType": 1026, "DownloadRes": []}],
  "cardconfig": [{"CardId": 20001, "ActivityType": "OPS_EVENT_TYPE_XMAS", "PicActType": 1025},
                 {"CardId": 20002, "ActivityType": "OPS_EVENT_TYPE_XMAS", "PicActType": 1025},
                 {"CardId": 20003, "ActivityType": "OPS_EVENT_TYPE_XMAS", "PicActType": 1025},
                 {"CardId": 30001, "ActivityType": "OPS_EVENT_TYPE_XMAS", "PicActType": 1026}]})";

// Snow row 1 (5 free snowflakes, 1.5 diamonds each), bell row 2 (3 free
// bells); rows of configuration 9 belong to neither phase.
inline Json SampleConfig(int startDays = 3) {
  // Stage 99 needs no card and would pay 1000, and card 20001 has a second price of 1: if a model
  // mixed these rows of configuration 9 into a phase, amounts and prices would be visibly wrong.
  // Reward type 999 in stage 2 has no row among the fixture's rewards. `OpenTime` 2 puts the start
  // of the multiplier period at day 12, two days after the entry's start.
  Json config = Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "ExchangeRate": 1.5, "FreeSnow": 5},
                       {"Id": 2, "OpenType": [], "OpenTypeParam": [], "ExchangeRate": 2, "FreeBell": 3}],
    "cardconfig": [{"CardID": 20001, "RedeemPrice": 10, "ShowOrder": 1, "ActivityConfigId": 1},
                   {"CardID": 20002, "RedeemPrice": 20, "ShowOrder": 2, "ActivityConfigId": 1},
                   {"CardID": 20003, "RedeemPrice": -1, "ShowOrder": 3, "ActivityConfigId": 1},
                   {"CardID": 1, "RedeemPrice": 5, "ActivityConfigId": 2},
                   {"CardID": 2, "RedeemPrice": 0, "ActivityConfigId": 2},
                   {"CardID": 3, "RedeemPrice": 10, "ActivityConfigId": 2},
                   {"CardID": 5, "RedeemPrice": 10, "ActivityConfigId": 2},
                   {"CardID": 7, "RedeemPrice": 1, "ActivityConfigId": 2},
                   {"CardID": 20001, "RedeemPrice": 1, "ActivityConfigId": 9}],
    "stage": [{"Id": 1, "NeedCard": 1, "RewardType": [1, 2], "RewardCount": [5, 100], "RewardCard": -1,
               "ActivityConfigId": 1},
              {"Id": 2, "NeedCard": 2, "RewardType": [999, 1], "RewardCount": [1, 7], "RewardCard": 20003,
               "ActivityConfigId": 1},
              {"Id": 11, "NeedCard": 1, "RewardType": [1], "RewardCount": [4], "RewardCard": -1,
               "ActivityConfigId": 2},
              {"Id": 12, "NeedCard": 2, "RewardType": [1], "RewardCount": [6], "RewardCard": 30001,
               "ActivityConfigId": 2},
              {"Id": 99, "NeedCard": 0, "RewardType": [1], "RewardCount": [1000], "ActivityConfigId": 9}],
    "npclist": [{"NpcNameList": "elf", "ActivityConfigId": 1}, {"NpcNameList": "santa", "ActivityConfigId": 2}],
    "levelprobability": [{"Id": 1, "LevelRange": [1001, -1], "Probability": 0.5, "SnowExpectation": [2, 3],
                          "TimeCoefficient": 10, "ActivityConfigId": 1},
                         {"Id": 2, "LevelRange": [1, -1], "Probability": 0.5, "BellExpectation": [4, 4],
                          "TimeCoefficient": 10, "ActivityConfigId": 2}],
    "multiplierconfig": [{"Id": 1, "OpenTime": 2, "Multiplier": 2, "ActivityConfigId": 1}],
    "decorations": [{"DecorID": 1, "DecorName": "deco_bridge", "ImageName": "Bridge", "Preconditions": ""},
                    {"DecorID": 2, "DecorName": "deco_tree", "ImageName": "GuideTree", "Preconditions": ""},
                    {"DecorID": 3, "ImageName": "Car", "Preconditions": ""},
                    {"DecorID": 5, "ImageName": "Dog", "Preconditions": ""},
                    {"DecorID": 7, "ImageName": "Sled", "Preconditions": "3,5"},
                    {"DecorID": 8, "ImageName": "Deer", "Preconditions": "3,,x"}]})");
  // Index 1 is the row with `Id` 2, so the two rows must keep their order. With the default of 3
  // the bells start on day 13 (10 + 3).
  config["activityconfig"][1]["StartDays"] = startDays;
  return config;
}

// Derived classes run this `SetUp` before installing their own hooks or windows and this
// `TearDown` last, so the event is still there while they release their levels and objects.
class XmasFixture : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    Config::Rows<Config::RewardsConfig> rows;
    for (auto [id, type] : {std::pair{1, 1}, {2, 2}}) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = type;
      rows.push_back(row);
    }
    // The whole table is replaced, so ids 1 and 2 are the known rewards and id 999 of snow stage 2
    // stays unknown.
    GameConfigManager::Instance()->RewardsConfigs = rows;
    // The album rows are loaded before the album models are initialised; a test that swaps the
    // album has to repeat both calls in this order.
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(kAlbums);
    GalleryActivityModelManager::Instance()->Init();
    InstallXmas();
    // Reads the member on each call, so a test can change `deviceMs` at any point and the event
    // sees the new time.
    XmasActivityModelHelper::SetDeviceClock([this] { return deviceMs; });
    // Records "bell scene" for a change of scene, while `openBellScene` below records "scene". The
    // two words let a test tell which of the two ways was taken.
    XmasActivityModelHelper::SetSceneChanger([this] { windows.push_back("bell scene"); });
    auto& w = XmasWindows::Instance();
    w.openNotice = [this](bool isAuto) { windows.push_back(isAuto ? "notice auto" : "notice"); };
    w.openDoubleRewardNotice = [this] { windows.push_back("double notice"); };
    w.openBellScene = [this] { windows.push_back("scene"); };
    w.openBellLevelStart = [this](bool isAuto) { windows.push_back(isAuto ? "level start auto" : "level start"); };
    w.openBellRetry = [this](LevelCollection*) { windows.push_back("retry"); };
    w.closeAllWindows = [this] { windows.push_back("close all"); };
    // The time is set before the entry arrives: day 11 is after the start on day 10, before the
    // multiplier period on day 12 and before the bells on day 13.
    now = 11 * kDay;
    List();
  }
  // The device clock and the scene changer capture `this`, so they are emptied before the fixture
  // is destroyed; a call after that would reach a dead object.
  void TearDown() override {
    UninstallXmas();
    XmasActivityModelHelper::SetDeviceClock({});
    XmasActivityModelHelper::SetSceneChanger({});
    // The fixture's clock reads this test's time: no later test may read it.
    ActivityEntity::SetServerClock({});
    ActivityListFixture::TearDown();
  }

  // Sends a server reply with one entry and runs a frame. Calling it again with another `id` gives
  // a test a fresh entry with its own configuration; the window of days 10, 20 and 22 stays the
  // same.
  void List(const Json& config = SampleConfig(), const std::string& id = "xmas-1", bool manualEnd = false,
            const std::string& subType = "") {
    Model().ParseActivityServerData(activitytest::Reply({{.id = id,
                                                          .type = "OPS_EVENT_TYPE_XMAS",
                                                          .start = 10 * kDay,
                                                          .end = 20 * kDay,
                                                          .rewardEnd = 22 * kDay,
                                                          .manualEnd = manualEnd,
                                                          .subType = subType,
                                                          .config = config.dump()}}));
    Step();
  }
  // Moves server time, forwards or backwards, and runs one frame so that the models and open
  // windows can notice. `deviceMs` is left alone.
  void At(uint64_t ms) {
    now = ms;
    Step();
  }

  static XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }
  static XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }
  static CorvaneKit::Storage::StorageCookXmasActivity& Record() { return *Snow().GetStorage(); }
  static GalleryActivityModelManager& Albums() { return *GalleryActivityModelManager::Instance(); }
  // The event's present state, not a time; the time is the lower-case `now`.
  static State Now() { return XmasActivityModelHelper::CurrentState(); }
  // Owns `n` snow cards and claims the last snow stage: the snow phase is completed.
  static void CompleteSnow() {
    // Two cards are enough, since stage 1 needs one and stage 2 needs two. The third, 20003, has
    // no price and is what stage 2 pays. A failed `ASSERT_TRUE` here ends this helper but not the
    // calling test, so callers check `Now()` where the state matters.
    Albums().SaveCard(20001, false);
    Albums().SaveCard(20002, false);
    ASSERT_TRUE(Snow().ClaimStage(1));
    ASSERT_TRUE(Snow().ClaimStage(2));
  }
  // Copies the queued item changes of one item, in queue order, so a test can check that something
  // was credited exactly once.
  static std::vector<BiEventRM9::ItemChange> Items(int item) {
    std::vector<BiEventRM9::ItemChange> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_item_change() && m.item_change().item() == item) out.push_back(m.item_change());
    return out;
  }
  // Copies the queued event reports that match both the event type and the action. An empty result
  // is meaningful too: it shows that no such report was sent.
  static std::vector<BiEventRM9::OpsEvent> Ops(int type, int action) {
    std::vector<BiEventRM9::OpsEvent> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == type && m.ops_event().event_action() == action)
        out.push_back(m.ops_event());
    return out;
  }

  int64_t deviceMs = 1'700'000'000'000;
  // What the recorded openers were asked to do, in call order. Tests clear it just before the
  // action they check, because earlier steps may have added entries.
  std::vector<std::string> windows;
};

}  // namespace xmastest
