// The combo master's model: the target chest and the stage it sets, the
// level's target at each stage, one spoon per won level that meets it, the
// chest that opens in the same call, and what its configuration refuses.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/combomaster/ComboMasterActivityModel.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageStreakPassRecords.h"
#include "support/game/QueuedAnalytics.h"
#include "world/ClientMgr.h"

namespace Corvane {
namespace {

using activitytest::EntryFields;
using activitytest::Reply;
using CorvaneKit::Storage::FindActivityRecord;
using CorvaneKit::Storage::StorageCookComboMasterActivity;

// Chests of 3, 8 and 15 spoons; level 1031 aims at 10, then sits out, then 12.
constexpr const char* kLadder = R"({
  "activityconfig": [{"PlayerMinLevel": 1011}],
  "map1config": [{"LevelId": 1031, "ComboCount": [10, -1, 12]}, {"LevelId": 1032, "ComboCount": [5]}],
  "map2config": [{"LevelId": 2011, "ComboCount": [4, 4, 4]}],
  "map4config": [{"LevelId": 4011, "ComboCount": [1]}],
  "chestconfig": [{"Id": 71, "SpoonTarget": 3, "RewardType": [100, 101], "RewardCount": [20, 300]},
                  {"Id": 72, "SpoonTarget": 8, "RewardType": [100], "RewardCount": [5]},
                  {"Id": 73, "SpoonTarget": 15, "RewardType": [999], "RewardCount": [1]}]})";

// Sets up a player at level 1031 and two reward rows, then lets each test list its own event. The
// number of spoons picks the target chest, that chest's place in the ladder picks the entry of a
// level's ComboCount, and SaveSpoonCount ties the two together after a win.
class ComboMasterModelTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    RegisterModel<ComboMasterActivityModel>(ComboMasterActivityModel::kType);
    ClientMgr::Instance()->SetMaxLevel(1031);
    Config::Rows<Config::RewardsConfig> rewards;
    // Reward 100 pays diamonds and 101 pays coins, as the balances below show. No row exists for
    // 999, so a chest that names it has a reward that cannot be granted.
    for (auto [id, type] : {std::pair{100, 1}, std::pair{101, 2}}) {
      auto row = std::make_shared<Config::RewardsConfig>();
      row->Id = id;
      row->Type = type;
      row->Name = "coin_1";
      rewards.push_back(row);
    }
    GameConfigManager::Instance()->RewardsConfigs = rewards;
  }
  // Goes through the activity list as a server reply would. Listing under a new `id` starts a
  // separate record with no spoons; the same `id` keeps the old one.
  void List(const std::string& config, const std::string& id = "cm-1", const std::string& subType = {}) {
    Model().ParseActivityServerData(Reply({{.id = id, .type = "17", .subType = subType, .config = config}}));
  }
  static ComboMasterActivityModel* M() { return ComboMasterActivityModel::Instance(); }
  // Only writes the count. No chest opens and nothing is paid until the next SaveSpoonCount.
  void SetSpoons(uint32_t n) { M()->GetStorageActivityData().SpoonCount.Set(n); }
  std::vector<int> Opened() {
    auto r = FindActivityRecord<StorageCookComboMasterActivity>(Cook().ActivityDataNew.Get(), M()->ActivityId);
    // An event without a record counts as one with no opened chests.
    return r ? r->ChestIdList.Items() : std::vector<int>{};
  }
};

TEST_F(ComboMasterModelTest, TheStageFollowsTheTargetChestAndSetsTheLevelsTarget) {
  // The targets 3, 8 and 15 split the counts into stages: 0 to 2 spoons aim at chest 71, 3 to 7 at
  // 72, 8 to 14 at 73, and 15 leaves none.
  List(kLadder);
  ASSERT_TRUE(M()->IsActivityOpened());
  EXPECT_EQ(M()->GetMaxSpoonCount(), 15u);
  struct Case {
    uint32_t spoons;
    int chest;  // target chest id, 0 for none
    bool counts;
    int target;
    int stage4BI;
  } cases[] = {
      {0, 71, true, 10, 71}, {2, 71, true, 10, 71}, {3, 72, false, 0, 0}, {4, 72, false, 0, 0},
      {9, 73, true, 12, 73}, {14, 73, true, 12, 73}, {15, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SetSpoons(c.spoons);
    const auto* chest = M()->GetTargetChestConfig();
    EXPECT_EQ(chest ? chest->Id() : 0, c.chest) << c.spoons << " spoons";
    EXPECT_EQ(M()->IsActivityLevel(1031), c.counts) << c.spoons << " spoons";
    EXPECT_EQ(M()->GetTargetComboCount(1031), c.target) << c.spoons << " spoons";
    // The stage reported is the target chest's id, but only for a level that counts: with 3 spoons
    // the chest is 72 and the level sits out, so it is 0.
    EXPECT_EQ(M()->GetStage4BI(1031), c.stage4BI) << c.spoons << " spoons";
    // A combo of 99 beats every target in the ladder, so the answer depends only on whether the
    // level has one at this stage.
    EXPECT_EQ(M()->DoesMeetTarget(1031, 99), c.target > 0) << c.spoons << " spoons";
  }
  EXPECT_FALSE(M()->IsActivityLevel(1033)) << "a level without a row";
  // The configuration has map1config, map2config and map4config. With map3config absent, the rows
  // of map 4 are not read.
  EXPECT_FALSE(M()->IsActivityLevel(4011)) << "the map walk stops at the first missing map";
}

TEST_F(ComboMasterModelTest, AComboAtTheTargetEarnsOneSpoonAndOpensTheChestItReachesInTheSameCall) {
  List(kLadder);
  // One spoon short of the first chest, so the next successful win both earns a spoon and opens
  // it.
  SetSpoons(2);
  EXPECT_EQ(M()->SaveSpoonCount(1031, 9), nullptr) << "one below the target";
  EXPECT_FALSE(M()->GotNewSpoon);
  EXPECT_EQ(M()->GetPlayerSpoonCount(), 2u);

  const int gems = DiamondModel::Instance()->DiamondNumber();
  const int coins = CoinModel::Instance()->CoinNumber();
  // A combo equal to the target is enough. The return value is the chest opened by this call, or
  // null when none was.
  const auto* chest = M()->SaveSpoonCount(1031, 10);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->Id(), 71);
  EXPECT_TRUE(M()->GotNewSpoon);
  EXPECT_EQ(M()->GetPlayerSpoonCount(), 3u);
  EXPECT_EQ(Opened(), std::vector<int>{71});
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems + 20);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + 300);
  // Just after the opening the level still counts at the opened chest's stage.
  EXPECT_TRUE(M()->IsActivityLevel(1031, chest));
  // Passing the opened chest matters: 3 spoons now aim at chest 72, where this level's entry is -1
  // and it would not count at all.
  EXPECT_EQ(M()->GetTargetComboCount(1031, chest), 10);

  // Item 9 is the spoon's item change; the filter keeps other queued events out of the count.
  int spoonEvents = 0;
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_item_change() && m.item_change().item() == 9) ++spoonEvents;
  EXPECT_EQ(spoonEvents, 1);

  // A chest is paid once: a second claim is refused.
  M()->ClaimRewardChest(chest);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems + 20);
  EXPECT_EQ(Opened(), std::vector<int>{71});
}

TEST_F(ComboMasterModelTest, ChestsReachedTogetherOpenOnePerWinAndAMissingRewardIsSkipped) {
  // Chests 1 and 2 share a target of 2, so both are due at once.
  List(R"({"map1config": [{"LevelId": 1031, "ComboCount": [3, 3, 3]}],
    "chestconfig": [{"Id": 1, "SpoonTarget": 2, "RewardType": [999, 100], "RewardCount": [1, 4]},
                    {"Id": 2, "SpoonTarget": 2, "RewardType": [100], "RewardCount": [1]},
                    {"Id": 3, "SpoonTarget": 9}]})");
  SetSpoons(2);
  const int gems = DiamondModel::Instance()->DiamondNumber();
  // A combo of 0 misses the target of 3, so no spoon is added. The chest opens because the two
  // spoons already stored reach it.
  ASSERT_NE(M()->SaveSpoonCount(1031, 0), nullptr);
  EXPECT_EQ(Opened(), std::vector<int>{1});
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems + 4) << "reward 999 skipped, 100 granted";
  ASSERT_NE(M()->SaveSpoonCount(1031, 0), nullptr) << "a later win without a spoon opens the next";
  EXPECT_EQ(Opened(), (std::vector<int>{1, 2}));
  // The count is still 2 and the last chest needs 9, so nothing is left to open.
  EXPECT_EQ(M()->SaveSpoonCount(1031, 0), nullptr);
}

TEST_F(ComboMasterModelTest, ChestFlagsProgressAndTheEndOfTheLadder) {
  List(kLadder);
  // Only the last chest is recorded. The flags are asked by position from 0, and a chest before an
  // opened one counts as opened too; positions outside the ladder give false.
  M()->GetStorageActivityData().ChestIdList.Add(73);
  EXPECT_TRUE(M()->IsChestOpened(0)) << "a later chest is opened";
  EXPECT_TRUE(M()->IsChestOpened(2));
  EXPECT_FALSE(M()->IsChestOpened(3));
  EXPECT_FALSE(M()->IsChestOpened(-1));
  SetSpoons(7);
  // Progress is the whole count over the target chest's number, 7 of 8, and not the part since the
  // previous chest. With the second argument true, one spoon is taken off, giving 6 of 8.
  EXPECT_FLOAT_EQ(M()->GetProgress(nullptr, false), 7.f / 8);
  EXPECT_FLOAT_EQ(M()->GetProgress(nullptr, true), 6.f / 8);
  EXPECT_FLOAT_EQ(M()->GetTotalProgress(), 7.f / 15);
  // The last chest's id is in the list, yet with 7 of 15 spoons the ladder is not finished.
  EXPECT_FALSE(M()->DoesAllChestOpened());

  List(R"({"map1config": [{"LevelId": 1031, "ComboCount": [3]}], "chestconfig": []})", "cm-2");
  EXPECT_TRUE(M()->DoesAllChestOpened()) << "no chests";
  EXPECT_FALSE(M()->CheckActivityNoticePop());
  EXPECT_EQ(M()->GetPlayerSpoonCount(), 0u) << "a new instance starts from zero";
  // Depends on the spoon read just above: the round is 2 because cm-1 and cm-2 both have a record
  // by now.
  EXPECT_EQ(M()->GetRound4BI(), 2u) << "reading the spoons of an instance created its record";
}

TEST_F(ComboMasterModelTest, WhatTheConfigurationAndTheEntryRefuse) {
  // The minimum of 2000 lies above the player's 1031, and the first level's entry for stage one is
  // 0.
  List(R"({"activityconfig": [{"PlayerMinLevel": 2000}], "map1config": [{"LevelId": 1031, "ComboCount": [0, 5]},
    {"LevelId": 1032, "ComboCount": [5]}], "chestconfig": [{"Id": 1, "SpoonTarget": 2}, {"Id": 2, "SpoonTarget": 4}]})");
  EXPECT_FALSE(M()->IsActivityOpened()) << "below the event's minimum level";
  ClientMgr::Instance()->SetMaxLevel(2000);
  ASSERT_TRUE(M()->IsActivityOpened());
  EXPECT_FALSE(M()->IsActivityLevel(1031)) << "a combo target of 0: the level sits that stage out";
  EXPECT_TRUE(M()->IsActivityLevel(1032));
  // Two spoons reach the first chest's number and move the target to the second, so the level's
  // second entry, 5, applies.
  SetSpoons(2);
  EXPECT_TRUE(M()->IsActivityLevel(1031)) << "its next stage keeps its target";
  EXPECT_EQ(M()->GetTargetComboCount(1031), 5);

  // The whole entry is refused before anything is taken over: the id stays cm-1 and the resource
  // folder keeps its default name.
  M()->InitFromServerData("cm-9", "17", 1000, 2000, 3000, false, kLadder, "a/../b");
  EXPECT_EQ(M()->ActivityId, "cm-1") << "a sub type that would leave its folder refuses the entry";
  EXPECT_EQ(M()->GetResFolder(), "ComboMaster");
}

TEST_F(ComboMasterModelTest, TheNoticePopsOncePerRunWhileChestsRemain) {
  List(kLadder);
  // The first call uses up the notice. Nothing else changes before the second, so its false comes
  // from having been shown.
  EXPECT_TRUE(M()->CheckActivityNoticePop());
  EXPECT_FALSE(M()->CheckActivityNoticePop());
}

}  // namespace
}  // namespace Corvane
