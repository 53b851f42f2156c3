/*
 * Gives the rogue-like tests a common start: SetUp points resource loading at the build, sets the
 * clock, registers the model and swaps the shared window hooks for lambdas that write to `windows`
 * and `closes`. List then hands the model a server reply made from JSON, loads the buff tables
 * from text and steps once. A derived fixture may call List again to swap in other tables. M,
 * Record and Energy reach the live model and its save, so what a test writes there is what the
 * model reads. TearDown clears the singletons, which outlive a test.
 */
#pragma once
// Fixture of the rogue-like tests: a save, a fixed server clock (ms), the
// model registered for type 36 and handed an entry of the sample
// configuration (caps 5 + 3 golden, 30 minutes a point, stages of 100, 150
// and 200 experience), the event map's buff table from the text below, and
// the windows recorded instead of opened.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "../list/ActivityListFixture.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeConfig.h"
#include "config/ConfigRecord.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Resources.h"
#include "protocol/Protocol.h"
#include "storage/StorageRogueLikeRecords.h"

namespace rogueliketest {

using namespace Corvane;
using Json = Config::Json;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using Config::RogueLike::RogueLikeBuffConfigManager;
using Config::RogueLike::RogueLikeConfigManager;

constexpr int64_t kMinute = 60000;
// List sets the event's times around this value: start 1, end 2 * kNow, reward end 3 * kNow. At
// kNow the event is open, and 2 * kNow + 1000 already lies in its reward time.
constexpr uint64_t kNow = 1'000'000'000'000;

// The tables refer to each other: ActivityTypeId 7 matches the activitytype row, whose tap names
// "stages" and "levelex" are the keys of the arrays below. Change both ends together.
inline Json SampleConfig() {
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "ActivityTypeId": 7, "MaxEnergy": 5,
                        "RestoreEnergyInterval": 30, "KeyShopItem": 106, "OriginPrice": 20, "CurPrice": 10,
                        "RefreshPrice": 5, "UnlockPrice": 15, "GoldAddMaxEnergy": 3, "LoopEx": 100,
                        "LoopRewards": [1], "LoopRewardCount": [2], "LoopRewardWeight": [1]}],
    "activitytype": [{"Id": 7, "MapId": 1, "RogueLikeMapId": 60, "RogueLikeWorldId": 60, "UiPath": "RogueLike",
                      "AtlasName": "RogueLikeAtlas", "ActivityGalleryType": "", "RewardsTapName": "stages",
                      "LevelExTapName": "levelex", "IsNewRule": false, "IsOpenBox": true}],
    "energybundle": [{"Id": 1, "ShopItemId": 301, "RewardItemList": [3001], "RewardItemCountList": [5]}],
    "stages": [{"Id": 1, "FreeReward": [1], "FreeRewardCount": [10], "KeyReward": [1], "KeyRewardCount": [20],
                "Experience": 100},
               {"Id": 2, "FreeReward": [1], "FreeRewardCount": [11], "KeyReward": [1], "KeyRewardCount": [21],
                "Experience": 150},
               {"Id": 3, "FreeReward": [1], "FreeRewardCount": [12], "KeyReward": [1], "KeyRewardCount": [22],
                "Experience": 200}],
    "levelex": [{"LevelId": 1, "FirstEx": 120, "PassEx": 60}, {"LevelId": 2, "FirstEx": 120, "PassEx": 60}]})");
}

// Buffs: 1 shield (2 uses, at most 2), 2 tip +50 % (no limit), 3 time +10 s
// (at most 3), 4 double coins 20 s (level 2, at most 1), 5 combo time (level 2).
inline Json SampleBuffs() {
  // Ids 1 to 5 are taken here. The three tier rows differ in their customer counts
  // (MaxCustomerCount 10, 11, 12), so a test can tell which row a result came from.
  return Json::parse(R"({
    "buff": [
      {"Id": 1, "BuffLevel": 1, "BuffGroup": 1, "BuffType": 12, "BuffRandomType": 1, "Arg1": 2, "BuffGroupWeight": 10, "BuffMaxNumber": 2},
      {"Id": 2, "BuffLevel": 1, "BuffGroup": 2, "BuffType": 4, "BuffRandomType": 2, "Arg1": 50, "BuffGroupWeight": 10, "BuffMaxNumber": -1},
      {"Id": 3, "BuffLevel": 1, "BuffGroup": 3, "BuffType": 5, "BuffRandomType": 3, "Arg1": 10, "BuffGroupWeight": 10, "BuffMaxNumber": 3},
      {"Id": 4, "BuffLevel": 2, "BuffGroup": 4, "BuffType": 15, "BuffRandomType": 4, "Arg1": 20, "BuffGroupWeight": 10, "BuffMaxNumber": 1},
      {"Id": 5, "BuffLevel": 2, "BuffGroup": 1, "BuffType": 7, "BuffRandomType": 1, "Arg1": 1, "BuffGroupWeight": 10, "BuffMaxNumber": 2}],
    "playertier": [
      {"Id": 1, "MinDensity": 1.2, "MaxDensity": 1.5, "MinCustomerCount": 8, "MaxCustomerCount": 10, "PassWeight": [1, 1]},
      {"Id": 2, "MinDensity": 1.2, "MaxDensity": 1.5, "MinCustomerCount": 9, "MaxCustomerCount": 11, "PassWeight": [1, 1]},
      {"Id": 3, "MinDensity": 1.2, "MaxDensity": 1.5, "MinCustomerCount": 10, "MaxCustomerCount": 12, "PassWeight": [1, 1]}],
    "playertierdensity": [],
    "densitycorrection": [],
    "levelbuff": [
      {"LevelId": 2, "GroupProbability": [1, 1], "TpyeProbability1": [1], "TpyeProbability2": [0, 1],
       "TpyeProbability3": [0, 0, 1], "TpyeProbability4": [0, 0, 0, 1]}]})");
}

class RogueLikeFixture : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    ActivityListFixture::SetUp();
    // Set after the base SetUp so that this value stands, and before List, whose Step already runs
    // with it.
    now = kNow;
    RegisterModel<RogueLikeActivityModel>(static_cast<EActivityType>(36));
    auto& w = RogueLikeWindows::Instance();
    // Assigning a fresh object through the reference empties the hooks of the shared instance,
    // including those not set below.
    w = RogueLikeWindows{};
    w.openRevive = [this] { windows.push_back("revive"); };
    w.openBuffChoose = [this] { windows.push_back("buff choose"); };
    w.openStart = [this] { windows.push_back("start"); };
    w.openDiamondStore = [this] { windows.push_back("store"); };
    w.openCouponReward = [this] { windows.push_back("coupon"); };
    // Rewards of 10 and 20 of item 1 are noted as "reward 1x10 1x20". The close action is kept,
    // not run, so the test decides when the window closes.
    w.openCommonReward = [this](const RogueLikeRewardList& rewards, std::function<void()> onClose) {
      std::string s = "reward";
      for (auto [id, n] : rewards) s += " " + std::to_string(id) + "x" + std::to_string(n);
      windows.push_back(s);
      closes.push_back(std::move(onClose));
    };
    List();
  }
  void TearDown() override {
    // The hooks capture this fixture, so they must be gone before it is destroyed.
    RogueLikeWindows::Instance() = RogueLikeWindows{};
    M().ResetForTests();
    RogueLikeConfigManager::Instance().Clear();
    RogueLikeBuffConfigManager::Instance().Clear();
    RogueLikeLevelConfigManager::Instance().Reset();
    ActivityListFixture::TearDown();
  }

  void List(const Json& config = SampleConfig(), const std::string& id = "rogue-1",
            const Json& buffs = SampleBuffs()) {
    Model().ParseActivityServerData(activitytest::Reply(
        {{.id = id, .type = "OPS_EVENT_TYPE_ROGUELIKE", .start = 1, .end = 2 * kNow, .rewardEnd = 3 * kNow,
          .config = config.dump()}}));
    // Loaded after the reply and before the step, so this text is the buff table in force when the
    // model next runs.
    RogueLikeBuffConfigManager::Instance().InitConfigFromText(buffs.dump(), "test buffs");
    Step();
  }

  // Closes the reward window shown first (its close action runs).
  void CloseReward() {
    // A failed ASSERT leaves this helper but not the calling test, which goes on.
    ASSERT_FALSE(closes.empty());
    // Taken out of the list before it runs, because a close action may open the next reward and
    // push into `closes` while it is still executing.
    auto close = std::move(closes.front());
    closes.erase(closes.begin());
    if (close) close();
  }

  static void SetDiamonds(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }

  static RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }
  static CorvaneKit::Storage::StorageCookRogueLikeActivity& Record() { return *M().GetStorage(); }
  static CorvaneKit::Storage::StorageCookRogueLikeActivityEnergy& Energy() { return Record().EnergyData.Get(); }

  std::vector<std::string> windows;
  // Oldest first; holds an entry per reward window, even one with no close action.
  std::vector<std::function<void()>> closes;
};

}  // namespace rogueliketest
