/*
 * Prepares the event's data and then lists one sample entry, in one of two modes chosen by
 * installAll. By default the window hooks are replaced by recorders that append a short string for
 * each request, and tests compare that list. With installAll the real event is installed and the
 * recorders are skipped. Both modes share process-wide singletons, so TearDown resets the hooks,
 * the analytics route and the clock that SetUp filled. The static helpers read and write the live
 * model, its stored record and the queued analytics.
 */
#pragma once
// Fixture of the flip-card tests: a save, the reward kinds the event reads
// (1 gems, 2 coins, 20 and 4001 tokens, 21 album card), an album of four
// cards, the model registered for its types, an entry of the sample
// configuration listed, and the windows recorded instead of opened.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/flipcard/FlipCardInstall.h"
#include "activity/flipcard/ThanksgivingActivityBI.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "config/ConfigRecord.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageStreakPassRecords.h"
#include "support/game/QueuedAnalytics.h"

namespace flipcardtest {

using namespace Corvane;
using Json = Config::Json;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// The ids 10 to 13 must match the CardID rows of SampleConfig: this table makes them album cards,
// the other gives them a price. The keys are spelled differently in the two, CardId here and
// CardID there.
inline const char* kAlbum = R"({
  "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicType": 1024, "CardType": 1024,
                      "CardChipType": 1024, "PicActType": 1024, "DownloadRes": []},
                     {"ActivityType": "OPS_EVENT_TYPE_VALENTINES2021", "PicActType": 1024, "DownloadRes": []}],
  "cardconfig": [{"CardId": 10, "ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024},
                 {"CardId": 11, "ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024},
                 {"CardId": 12, "ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024},
                 {"CardId": 13, "ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024}]})";

// Tokens start at 30; a flip costs 5, 10 tokens, then 3, 6 gems; pool 1
// holds 50 coins (prize 6), pool 2 an album card (prize 11).
inline Json SampleConfig() {
  // Parsed afresh on each call, so a test can change its copy and pass it to List without touching
  // the others. Some rows are odd on purpose of coverage: reward 999 in stage 2 has no row in
  // SetRewards, card 12 has a price of -1, and stage 3 carries card 13 besides its gems.
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "ExchangeRate": 0.3, "FreeLeaf": 30,
                        "IsOpenTokenBundle": 0}],
    "cardconfig": [{"CardID": 10, "RedeemPrice": 20, "ShowOrder": 1}, {"CardID": 11, "RedeemPrice": 40, "ShowOrder": 2},
                   {"CardID": 12, "RedeemPrice": -1, "ShowOrder": 3}, {"CardID": 13, "RedeemPrice": 60, "ShowOrder": 4}],
    "stage": [{"Id": 1, "NeedCard": 1, "RewardType": [1, 2], "RewardCount": [5, 100], "RewardCard": -1},
              {"Id": 2, "NeedCard": 2, "RewardType": [999, 1], "RewardCount": [1, 7], "RewardCard": -1},
              {"Id": 3, "NeedCard": 3, "RewardType": [1], "RewardCount": [10], "RewardCard": 13}],
    "npclist": [{"NpcNameList": "footballguy"}, {"NpcNameList": "oldlady"}],
    "levelprobability": [{"Id": 1, "LevelRange": [1001, -1], "Probability": 0.5, "LeafExpectation": [2, 2],
                          "TimeCoefficient": 10}],
    "prizepool": [{"Id": 6, "PoolType": 1, "RewardType": 2, "RewardCount": 50, "Weights": 1},
                  {"Id": 11, "PoolType": 2, "RewardType": 21, "RewardCount": 1, "Weights": 1}],
    "prizeweights": [{"Id": 1, "OrderA": 2, "OrderB": 3, "Weights": 1}],
    "cardresult": [{"Id": 1, "Result": 1}, {"Id": 2, "Result": 0}, {"Id": 3, "Result": 1}],
    "consume": [{"Id": 1, "RewardType": 20, "RewardCount": 5}, {"Id": 2, "RewardType": 20, "RewardCount": 10},
                {"Id": 3, "RewardType": 1, "RewardCount": 3}, {"Id": 4, "RewardType": 1, "RewardCount": 6}]})");
}

// A derived fixture that wants the real windows sets installAll in its constructor, before SetUp
// runs.
class FlipCardFixture : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    // Rewards and album go in before the event is listed, so they are already there when the
    // listing reaches the models.
    SetRewards();
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(kAlbum);
    GalleryActivityModelManager::Instance()->Init();
    // Registered under the FlipCard owner; TearDown puts an empty function under the same owner to
    // take it out again.
    GalleryActivityModelManager::AddCardAnalytics(
        GalleryActivityModelManager::AnalyticsOwner::FlipCard,
        [](const Config::GalleryActivityCardConfig& row, int id, bool reward) {
          return ThanksgivingActivityBI::RouteCard(row.ActivityType(), id, reward);
        });
    if (installAll) InstallFlipCard();
    else
      for (EActivityType t : ThanksgivingActivityModel::Types()) RegisterModel<ThanksgivingActivityModel>(t);
    // The clock reads the field on every call, so a test moves time just by assigning deviceMs.
    ThanksgivingActivityModel::SetDeviceClock([this] { return deviceMs; });
    auto& w = FlipCardWindows::Instance();
    // Leaves before the recorders are set, as they would replace the hooks of the installed event.
    if (installAll) {
      List();
      return;
    }
    // Starts from empty hooks, so nothing set earlier survives in those not assigned below.
    w = FlipCardWindows{};
    w.openNotice = [this](bool hide) { windows.push_back(hide ? "notice continue" : "notice play"); };
    w.openMain = [this] { windows.push_back("main"); };
    w.isMainOpen = [this] { return mainOpen; };
    w.openPuzzleBuy = [this](int card, bool buy) {
      windows.push_back("card " + std::to_string(card) + (buy ? " buy" : " won"));
      // Ownership is read at the moment the window is requested, so a test can tell whether the
      // card was saved before it was shown.
      ownedWhenShown = GalleryActivityModelManager::Instance()->IsMyCard(card);
    };
    // Joins all rewards into one entry: {1, 5} and {2, 100} are recorded as "flip reward 1x5
    // 2x100".
    w.openFlipReward = [this](const std::vector<std::pair<int, int>>& r) {
      std::string s = "flip reward";
      for (auto [id, n] : r) {
        s += ' ';
        s += std::to_string(id);
        s += 'x';
        s += std::to_string(n);
      }
      windows.push_back(s);
    };
    w.openCommonReward = [this](int id, int n) {
      windows.push_back("reward " + std::to_string(id) + "x" + std::to_string(n));
    };
    w.openOutOfTokens = [this] { windows.push_back("out of tokens"); };
    w.openOutOfDiamonds = [this] { windows.push_back("out of gems"); };
    w.openGemStore = [this] { windows.push_back("gem store"); };
    w.closeAllWindows = [this] { windows.push_back("close all"); };
    // Comes last, so that any window the listing itself asks for is already recorded.
    List();
  }
  void TearDown() override {
    if (installAll) UninstallFlipCard();
    // The recorders capture this fixture, so they must not outlive it in the singleton.
    FlipCardWindows::Instance() = FlipCardWindows{};
    GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::FlipCard, {});
    ThanksgivingActivityModel::SetDeviceClock({});
    ActivityListFixture::TearDown();
  }

  static void SetRewards() {
    Config::Rows<Config::RewardsConfig> rows;
    // Pairs of id and type. The first names std::pair because the loop needs one element type, and
    // the bare braces after it follow suit. Ids 20 and 4001 share type 6, so both count as tokens.
    for (auto [id, type] : {std::pair{1, 1}, {2, 2}, {20, 6}, {21, 7}, {4001, 6}}) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = type;
      rows.push_back(row);
    }
    // Replaces the whole table; an id not listed above has no reward row in these tests.
    GameConfigManager::Instance()->RewardsConfigs = rows;
  }

  // Feeds one entry through the same parsing as a server reply, with the config as a JSON string,
  // then takes a step so the change is handled before the test goes on.
  void List(const Json& config = SampleConfig(), const std::string& id = "flip-1", const std::string& type =
                                                                                      "OPS_EVENT_TYPE_THANKS_GIVING",
            const std::string& subType = "") {
    Model().ParseActivityServerData(
        activitytest::Reply({{.id = id, .type = type, .subType = subType, .config = config.dump()}}));
    Step();
  }

  static ThanksgivingActivityModel& M() { return *ThanksgivingActivityModel::Instance(); }
  // Returns a reference to the stored record itself, so what a test writes here is what the model
  // reads next.
  static CorvaneKit::Storage::StorageCookThanksGivingActivity& Record() { return *M().GetStorage(); }
  static GalleryActivityModelManager& Albums() { return *GalleryActivityModelManager::Instance(); }
  // The board of the current record, set as the deal would leave it.
  static void Deal(std::vector<int> ids) {
    auto& r = Record();
    r.RandomCardResults.Clear();
    for (int id : ids) r.RandomCardResults.Add(id);
    r.BoughtCardCount = 0;
    r.OpenedCards.Clear();
  }
  // Copies the matching events in queue order; the result is empty if there were none. The event
  // type is fixed, so callers choose only the action.
  static std::vector<BiEventRM9::OpsEvent> Ops(int action) {
    std::vector<BiEventRM9::OpsEvent> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == 15 && m.ops_event().event_action() == action)
        out.push_back(m.ops_event());
    return out;
  }
  static std::vector<BiEventRM9::ItemChange> Items(int item) {
    std::vector<BiEventRM9::ItemChange> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_item_change() && m.item_change().item() == item) out.push_back(m.item_change());
    return out;
  }

  // Installs the whole event (its windows open for real) instead of the recorders.
  bool installAll = false;
  int64_t deviceMs = 1'700'000'000'000;
  // The answer given by isMainOpen. The openMain recorder does not change it, so a test sets it by
  // hand.
  bool mainOpen = false;
  // Holds the answer for the latest card window only; each request overwrites it.
  bool ownedWhenShown = false;
  // Requests in the order they were made. It stays empty when installAll is set.
  std::vector<std::string> windows;
};

}  // namespace flipcardtest
