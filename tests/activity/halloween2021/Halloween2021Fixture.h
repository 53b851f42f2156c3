/*
 * Puts a running event and its battle pass in place for each test and gives short access to their
 * models and stored records. SetUp fills the shared tables, installs the event, moves the clock
 * just past the start and sends both entries through the activity list, so they arrive the way a
 * server reply would. Reload goes straight to the two models instead, for tests that change a
 * config midway. The tables and models are singletons, so TearDown has to take out what SetUp
 * added before the base fixture goes.
 */
#pragma once
// Fixture of the Halloween 2021 tests: a save, reward kinds (1 gems, 2
// coins), shop rows of the golden pass (9101), the double prop (9102) and a
// bundle (9103), the event and its battle pass installed and listed at a
// fake server clock, and the pass's reward window recorded instead of opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021Install.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageStreakPassRecords.h"

namespace halloween2021test {

using namespace Corvane;
using Json = Config::Json;

// Twenty designed levels (map levels 97011.. of which 97021 and 97041 are
// replayable, of difficulty 1 and 2), Attenuation [10, 8, 5], lucky days an
// hour and 25 hours after the start for two hours (x3), a ghost row on 97011.
inline Json EventConfig() {
  Json levels = Json::array();
  // Level n has the id 97001 + 10 * n, from 97011 for the first to 97201 for the twentieth, and
  // LevelId and RmLevelId are equal.
  for (int n = 1; n <= 20; ++n)
    levels.push_back({{"ActivityLevelId", n}, {"LevelId", 97001 + 10 * n}, {"RmLevelId", 97001 + 10 * n},
                      {"Timeout", 90}, {"LevelPassValue", 100}, {"MapId", "97"}});
  Json mapLevels = Json::array();
  // Only the first four designed levels get a map row; the other sixteen exist in the event's own
  // table alone.
  for (auto [id, replay, difficulty] : {std::tuple{97011, 0, 1}, {97021, 1, 1}, {97031, 0, 2}, {97041, 1, 2}})
    mapLevels.push_back({{"LevelId", id}, {"MapId", 97}, {"Replay", replay}, {"Difficulty", difficulty},
                         {"RewardPoint", 10}});
  // Mind the braces: the JSON library reads a list made up of name and value pairs as an object,
  // so a section with one row needs one more pair of braces to remain an array of rows.
  return Json{
      {"activityconfig",
       {{{"Id", 1}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"PassShopId", 9102},
         {"luckyDaysOpenTime", {3600, 90000}}, {"luckyDaysTime", {7200, 7200}}, {"luckyDaysRewardsRate", 3},
         {"LevelCount", 20}, {"Attenuation", {10, 8, 5}}, {"SalePackageTime", {0, 3600000}},
         {"addLifeCost", 10}, {"addLifeTimes", 1}, {"addLifeTime", 15}}}},
      {"halloweenglobal", {{{"FreeDecorationCoin", 7}}}},
      {"decoration",
       {{{"Id", 1}, {"CardID", 501}, {"Prefab", "Building_1"}, {"SfxName", "sfx_build"}},
        {{"Id", 2}, {"CardID", 502}, {"PreList", {1}}, {"Prefab", "../../etc/passwd"}, {"SfxName", "a/b"}}}},
      {"level", levels},
      {"levelconfig", mapLevels},
      {"randomconfig", {{{"ID", 1}, {"Difficulty", 1}}, {{"ID", 2}, {"Difficulty", 2}}}},
      {"spriteconfig", {{{"LevelId", 97011}, {"Chance", 100}, {"RewardPoint", 15}}}},
      {"bundle", {{{"Id", 1}, {"ShopItemId", 9103}, {"RewardItemList", {2, 1}}, {"RewardItemCountList", {40, 3}}}}},
      {"progressreward", {{{"Id", 1}, {"Progress", 10}, {"DisplayValue", 1}},
                          {{"Id", 2}, {"Progress", 20}, {"DisplayValue", 2}},
                          {{"Id", 3}, {"Progress", 30}, {"DisplayValue", 3}}}},
  };
}

// Three pass levels of 10, 20 and 30 experience; level 1's free reward is
// decoration card 501 (two of them), level 2's golden reward 50 coins; a
// spin costs 100; weight columns after 3, 10, 999 (the last row's) and 1000 spins.
inline Json PassConfig() {
  // The Level column counts from 0, so the third row is level 2. Golden rewards hold kind 1 once
  // and kind 2 twice, which keeps gems and coins apart in the sums.
  return Json{
      {"activityconfig", {{{"Id", 1}, {"GoldenTicketShopItem", 9101}, {"ParmInt", 100},
                           {"ParmString", "UIHalloween2021Atlas/UIHalloween2021Atlas"}}}},
      {"rewardline", {{{"Level", 0}, {"Coins", 10}, {"FreeReward", 2}, {"FreeRewardCount", 5}, {"GoldenReward", 1},
                       {"GoldenRewardCount", 1}},
                      {{"Level", 1}, {"Coins", 20}, {"FreeReward", 501}, {"FreeRewardCount", 2}, {"GoldenReward", 2},
                       {"GoldenRewardCount", 7}},
                      {{"Level", 2}, {"Coins", 30}, {"FreeReward", 2}, {"FreeRewardCount", 5}, {"GoldenReward", 2},
                       {"GoldenRewardCount", 50}}}},
      {"rewardimage", {{{"Id", 501}, {"Name", "card_501"}}}},
      {"spin", {{{"Id", 1}, {"Type", 1}, {"Value", 1}, {"Weight", {1, 0, 0}}},
                {{"Id", 2}, {"Type", 2}, {"Value", 10}, {"Weight", {0, 1, 0}}},
                {{"Id", 3}, {"Type", 2}, {"Value", 20}, {"Weight", {0, 0, 1}}}}},
      {"spinweight", {{{"Id", 3}, {"WeightId", 1}}, {{"Id", 10}, {"WeightId", 2}}, {{"Id", 999}, {"WeightId", 0}},
                      {{"Id", 1000}, {"WeightId", 3}}}},
  };
}

class Halloween2021Fixture : public activitytest::ActivityListFixture {
 protected:
  // Tests that need a closed event set the clock to kEnd + 1; List and Reload use the same pair of
  // times.
  static constexpr uint64_t kStart = 1'000'000;
  static constexpr uint64_t kEnd = kStart + 1'000'000'000;

  void SetUp() override {
    ActivityListFixture::SetUp();
    // Windows and layouts are loaded from the game's shipped resources, so a path that a test
    // looks up must exist in the real layout.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    Config::Rows<Config::RewardsConfig> rows;
    for (auto [id, type] : {std::pair{1, 1}, {2, 2}}) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = type;
      if (type == 2) row->Name = std::string("coin_1");
      rows.push_back(row);
    }
    // Replaces the whole reward table, so a test sees these two kinds and nothing left by another
    // one.
    GameConfigManager::Instance()->RewardsConfigs = rows;
    // These ids are the ones the configs name, and the rows exist before List parses those
    // configs.
    for (int id : {9101, 9102, 9103}) {
      auto shop = std::make_shared<Config::ShopConfig>();
      shop->Id = id;
      GameConfigManager::Instance()->ShopConfigsDic[id] = shop;
    }
    InstallHalloween2021();
    // Records the rewards and calls onClose at once, as if the player had closed the window in the
    // same moment. Whatever waits for the close therefore goes on without a frame in between.
    CommonBattlePassWindows::Instance().openGetReward =
        [this](const std::vector<std::pair<int, int>>& rewards, const auto&, const auto&, float,
               std::function<void()> onClose) {
          shownRewards.push_back(rewards);
          if (onClose) onClose();
        };
    // The clock is moved before List, so both entries are already running when they are parsed.
    now = kStart + 1;
    List();
  }
  void TearDown() override {
    UninstallHalloween2021();
    // Takes out just the three ids added in SetUp and leaves other shop rows alone.
    for (int id : {9101, 9102, 9103}) GameConfigManager::Instance()->ShopConfigsDic.erase(id);
    ActivityListFixture::TearDown();
  }

  // A test can pass another subtype to list a battle pass that isn't this event's. The step at the
  // end gives the models one frame after the parse.
  void List(const Json& event = EventConfig(), const Json& pass = PassConfig(), const std::string& passSub = "Halloween2021") {
    Model().ParseActivityServerData(activitytest::Reply(
        {{.id = "hw21", .type = "47", .start = kStart, .end = kEnd, .rewardEnd = kEnd + 1000, .config = event.dump()},
         {.id = "bp21", .type = "50", .start = kStart, .end = kEnd, .rewardEnd = kEnd + 1000, .subType = passSub,
          .config = pass.dump()}}));
    Step();
  }

  // A changed entry of the same instance (the list skips an unchanged one).
  static void Reload(const Json& event = EventConfig(), const Json& pass = PassConfig()) {
    // Ids and times repeat those of List, so only the config text differs. Both models are loaded
    // again on each call: a test that passes just an event text also sets the pass back to
    // PassConfig.
    M().InitFromServerData("hw21", "47", kStart, kEnd, kEnd + 1000, false, event.dump(), "");
    Pass().InitFromServerData("bp21", "50", kStart, kEnd, kEnd + 1000, false, pass.dump(), "Halloween2021");
  }

  static Halloween2021Model& M() { return *Halloween2021Model::Instance(); }
  static CommonBattlePassActivityModel& Pass() { return *CommonBattlePassActivityModel::Instance(); }
  // Dereferences the stored record directly, so it may be called only while the event is listed.
  static CorvaneKit::Storage::StorageCookHalloween2021Activity& Record() { return *M().GetStorage(); }
  static CorvaneKit::Storage::StorageCookCommonBattlePassActivity& PassRecord() { return *Pass().GetActivityStorage(); }
  template <class D>
  static int Value(const D& dict, int key) {
    // Starts at 0, so a missing key reads as 0. The dictionary is const here, so looking can't add
    // an entry.
    int value = 0;
    dict.TryGetValue(key, value);
    return value;
  }
  // The index is the position of the cell in the stored reward line, not a reward id.
  static int CellState(int i, bool golden) {
    const auto& cell = PassRecord().RewardLineCell[i];
    return golden ? cell->GoldenRewardState() : cell->FreeRewardState();
  }

  // One entry for each time the reward window would have opened, in order, each with its id and
  // count pairs.
  std::vector<std::vector<std::pair<int, int>>> shownRewards;
};

}  // namespace halloween2021test
