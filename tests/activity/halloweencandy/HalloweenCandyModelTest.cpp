// The candy event's model: the configuration and its lookups, the open and
// reward-period tests, the record, boxes, water and the pumpkin, granting
// and the candies a won level brings.
#include <gtest/gtest.h>

#include "HalloweenCandyFixture.h"
#include "config/ReplaceLocalConfigManager.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace halloweencandytest {
namespace {

class HalloweenCandyModelTest : public HalloweenCandyFixture {
 protected:
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
  static int Coins() { return CoinModel::Instance()->CoinNumber(); }
};

TEST_F(HalloweenCandyModelTest, TheConfigurationReadsItsTablesAndABadTextChangesNothing) {
  ASSERT_EQ(C().HalloweenCandyStateConfigs.size(), 6u);
  // Stages are looked up from 1, so with six rows both 0 and 7 lie outside the table and give
  // null.
  EXPECT_EQ(C().GetStageConfig(3)->NeedCandy(), 30);
  EXPECT_EQ(C().GetStageConfig(0), nullptr);
  EXPECT_EQ(C().GetStageConfig(7), nullptr);
  EXPECT_EQ(C().GetHighestScore(), 60);
  // The limit is the sum of the stages' water: five boxes of 10 and one of 50.
  EXPECT_EQ(C().GetWaterLimit(), 100);
  EXPECT_EQ(C().CurrencyType(), ActivityCurrencyType::HalloweenCandy);
  EXPECT_TRUE(C().NPCNames().empty());

  // An empty text, an array where an object is expected and broken JSON are each turned down
  // before any table is touched, so the earlier six stages, one event row and one level row
  // remain.
  for (const char* bad : {"", "[1, 2]", "{not json"}) {
    SCOPED_TRACE(bad);
    C().InitConfigs(bad);
    EXPECT_EQ(C().HalloweenCandyStateConfigs.size(), 6u);
    EXPECT_EQ(C().HalloweenCandyActivityConfigs.size(), 1u);
    EXPECT_EQ(C().HalloweenCandyLevelProbabilityConfigs.size(), 1u);
  }

  // New stages: the water total follows them; a missing section empties its table.
  C().InitConfigs(R"({"activityconfig": [{"Id": 2}], "stage": [{"Id": 1, "NeedCandy": 5, "Water": 7}],
                      "i18n": [{"Key": "UI_halloween_candy_extra", "En": "Extra text"}]})");
  EXPECT_EQ(C().GetWaterLimit(), 7);
  EXPECT_TRUE(C().HalloweenCandyLevelProbabilityConfigs.empty());
  // Rows of the i18n section go into the shared locale tables, with the "En" column filed under
  // the language key "en".
  EXPECT_EQ(ReplaceLocalConfigManager::Instance().GetLocaleConfigs().at("en").at("UI_halloween_candy_extra"),
            "Extra text");
}

TEST_F(HalloweenCandyModelTest, StageLookupsGoByPositionAndClaimFlagsByTheRecordsId) {
  // Ids that break the rule: position 1 holds id 5.
  C().InitConfigs(R"({"activityconfig": [{"Id": 1}],
                      "stage": [{"Id": 5, "NeedCandy": 10, "Water": 1}, {"Id": 2, "NeedCandy": 20, "Water": 2}]})");
  // Position 1 returns the row with id 5, while claim flags are stored under the id itself.
  // Marking 5 therefore counts one box and its 1 water, and flag 1 stays unset. Code that mixes
  // the two numbers works only while ids run 1, 2, 3 in table order.
  EXPECT_EQ(C().GetStageConfig(1)->Id(), 5);
  M().SetOneStageClamedState(5, true);
  EXPECT_EQ(M().GetClaimStageCount(), 1);
  EXPECT_EQ(M().GetHasWater(), 1);
  EXPECT_TRUE(M().GetOneStageClaimedState(5));
  EXPECT_FALSE(M().GetOneStageClaimedState(1));
}

TEST_F(HalloweenCandyModelTest, TheLevelRowIsTheFirstWhoseRangeHoldsTheLevel) {
  // The rows overlap on purpose. A range with a single number matches nothing, so level 5 falls
  // through to row 4. Level 1015 fits rows 2, 3 and 4 and gets 2, the first. Level 1021 is past
  // row 2 and lands in row 3, whose -1 means no upper end. Level 0 is below every range.
  C().InitConfigs(R"({"activityconfig": [{"Id": 1}], "levelprobability": [
      {"Id": 1, "LevelRange": [5]},
      {"Id": 2, "LevelRange": [1000, 1020]},
      {"Id": 3, "LevelRange": [1010, -1]},
      {"Id": 4, "LevelRange": [1, -1]}]})");
  struct Case {
    int levelId;
    int rowId;  // 0: none
  };
  for (const Case& c : {Case{5, 4}, Case{1000, 2}, Case{1015, 2}, Case{1021, 3}, Case{999999, 3}, Case{0, 0}}) {
    SCOPED_TRACE(c.levelId);
    auto row = C().GetActivityLevelProbabilityConfig(c.levelId);
    EXPECT_EQ(row ? row->Id() : 0, c.rowId);
  }
}

TEST_F(HalloweenCandyModelTest, TheEventIsOpenWhileRunningAndInRewardOnlyWhileSomethingIsClaimable) {
  EXPECT_TRUE(M().IsActivityOpened());
  EXPECT_FALSE(M().IsActivityInReward());
  EXPECT_TRUE(M().GetAutoOpenState());
  // The automatic opening is offered until this flag is set, which the collection window does when
  // it opens.
  M().IsAotuOpenWindow = true;
  EXPECT_FALSE(M().GetAutoOpenState());

  // Past the end but still before kRewardEnd, so from here on only claimable rewards decide the
  // reward period.
  now = kEnd + 1;
  EXPECT_FALSE(M().IsActivityOpened());
  EXPECT_FALSE(M().IsActivityInReward()) << "nothing reached";
  SetCandy(10);
  EXPECT_TRUE(M().IsActivityInReward());
  // Every box opened and the final reward taken: nothing left, even before the reward end.
  SetCandy(60);
  for (int id = 1; id <= 6; ++id) M().SetOneStageClamedState(id, true);
  EXPECT_TRUE(M().IsActivityInReward()) << "the final reward waits";
  M().ClaimFinalReward();
  EXPECT_FALSE(M().IsActivityInReward());

  // No event row: never open.
  now = kStart + 1;
  C().InitConfigs(R"({"activityconfig": [], "stage": []})");
  EXPECT_FALSE(M().IsActivityOpened());
  // An open condition that fails (pass level 999).
  C().InitConfigs(R"({"activityconfig": [{"Id": 1, "OpenType": [1], "OpenTypeParam": [999]}]})");
  EXPECT_FALSE(M().IsActivityOpened());
}

TEST_F(HalloweenCandyModelTest, TheRecordIsKeyedByTheStorageKeyAndANewInstanceStartsAfresh) {
  SetCandy(12);
  M().SetOneStageClamedState(1, true);
  auto& holder =
      CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>()->ActivityDataNew.Get();
  std::shared_ptr<HalloweenCandyModel::Record> stored;
  // The storage key is "Activity_" followed by the event's id, and the claim flags inside the
  // record are keyed by the stage id as text.
  ASSERT_TRUE(holder.ActivityHalloweenCandy.TryGetValue("Activity_candy-1", stored));
  EXPECT_EQ(stored->CandyCount(), 12);
  bool claimed = false;
  EXPECT_TRUE(stored->ClaimedStage.TryGetValue("1", claimed) && claimed);

  // A new id leads to a new storage key, so neither the 12 candies nor the opened box carries
  // over.
  List(SampleConfig(), "candy-2");
  EXPECT_EQ(M().CandyCount(), 0);
  EXPECT_FALSE(M().GetOneStageClaimedState(1));
  M().ResetStorageActivityData();
  EXPECT_EQ(M().CandyCount(), 0);
  EXPECT_FALSE(M().IsGalleryUnlocked());
}

TEST_F(HalloweenCandyModelTest, BoxesOpenInAnyOrderAndThePumpkinFillsWithTheirWater) {
  // 35 candies reach boxes 1 to 3 (10, 20 and 30) but not box 4 at 40. Progress is capped at the
  // box's own need: box 4 shows 35, box 1 shows 10.
  SetCandy(35);
  EXPECT_EQ(M().GetStageBoxState(3), Box::FIHISH);
  EXPECT_EQ(M().GetStageBoxState(4), Box::DOING);
  EXPECT_EQ(M().GetOneStageCandyProgress(4), 35);
  EXPECT_EQ(M().GetOneStageCandyProgress(1), 10);
  EXPECT_TRUE(M().HasClaimingBox());

  SetCandy(1000);
  // Box 6 is opened before box 2 to show that no order is enforced. Their water is 50 + 10 = 60 of
  // 100.
  for (int id : {6, 2}) M().SetOneStageClamedState(id, true);
  EXPECT_EQ(M().GetStageBoxState(6), Box::CLAIMED);
  EXPECT_EQ(M().GetClaimStageCount(), 2);
  EXPECT_EQ(M().GetHasWater(), 60);
  EXPECT_FALSE(M().IsFullWater());
  for (int id : {1, 3, 4, 5}) M().SetOneStageClamedState(id, true);
  EXPECT_EQ(M().GetHasWater(), 100);
  EXPECT_TRUE(M().IsFullWater());
  EXPECT_TRUE(M().HasClaimingBox()) << "the full pumpkin's reward";
  M().ClaimFinalReward();
  EXPECT_TRUE(M().GetFinalRewardClaimedState());
  EXPECT_FALSE(M().HasClaimingBox());
}

TEST_F(HalloweenCandyModelTest, AnEmptyStageTableHasNoWaterAndOnlyTheFinalRewardToClaim) {
  C().InitConfigs(R"({"activityconfig": [{"Id": 1, "FinalReward": "2,10"}], "stage": []})");
  EXPECT_EQ(C().GetWaterLimit(), 0);
  EXPECT_EQ(C().LimitWater, 0);
  // With a limit of 0 the pumpkin counts as full at once, which makes the final reward claimable
  // without a single box.
  EXPECT_TRUE(M().IsFullWater());
  EXPECT_TRUE(M().HasClaimingBox());
  M().ClaimFinalReward();
  EXPECT_FALSE(M().HasClaimingBox());
}

TEST_F(HalloweenCandyModelTest, GrantingPaysEachReadableEntryWithTheEventsReason) {
  // Entries are separated by # and fields by commas. Stage 1 pays 3 gems from "1,5,3" and 7 coins
  // from "2,7". Of the final reward only "2,40" pays, which brings the coins to 7 + 40 = 47.
  C().InitConfigs(R"({"activityconfig": [{"Id": 1, "FinalReward": "2,40#999,3#1,1,2,3"}],
                      "stage": [{"Id": 1, "NeedCandy": 1, "Reward": "1,5,3#2,7", "Water": 1},
                                {"Id": 2, "NeedCandy": 1, "Reward": "1,x", "Water": 1}]})");
  const int gems = Gems(), coins = Coins();
  // Pays without setting the claim flag, so the caller has to mark the box itself.
  // ClaimFinalReward differs: it pays and marks in one call.
  M().ClaimStageReward(1);
  EXPECT_EQ(Gems() - gems, 3) << "the smaller of two amounts";
  EXPECT_EQ(Coins() - coins, 7);
  EXPECT_FALSE(M().GetOneStageClaimedState(1)) << "granting does not mark the box";
  const auto items = EventRewardItems();
  // One item change is sent for each entry that paid, and each carries the event's id.
  ASSERT_EQ(items.size(), 2u);
  for (const auto& item : items) EXPECT_EQ(item.data1(), "candy-1");

  // A text that does not read grants nothing; unknown ids and four fields are left out.
  M().ClaimStageReward(2);
  EXPECT_EQ(Gems() - gems, 3);
  M().ClaimFinalReward();
  EXPECT_EQ(Coins() - coins, 47);
  EXPECT_EQ(Gems() - gems, 3);
  EXPECT_TRUE(M().GetFinalRewardClaimedState());
}

TEST_F(HalloweenCandyModelTest, AWonLevelAddsItsCandiesToTheTotal) {
  LevelCollection level(1011, {}, {}, 0, activitytest::Type(0), false);
  level.LevelResult = std::make_unique<LevelResult>(&level);
  // A level that collected nothing leaves the total unchanged.
  M().SaveResult(level);
  EXPECT_EQ(M().CandyCount(), 0);
  level.AddCurrentActivityCount(HalloweenCandyModel::kType, 7);
  M().SaveResult(level);
  // Each call adds the level's whole count again, 7 + 7 = 14, so a won level must be saved just
  // once.
  M().SaveResult(level);
  EXPECT_EQ(M().CandyCount(), 14);
}

}  // namespace
}  // namespace halloweencandytest
