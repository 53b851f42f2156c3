// Upgrade, store and segment helpers over a loaded map with foods, supply
// regions and upgrade rows: unlock levels, the items that can level up, the
// recommendation's order, level sums, the spending tier with the store-close
// count, and the price text and owned state with and without the store source.
#include <gtest/gtest.h>

#include "config/CommonUtilsLevels.h"
#include "config/MapTables.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/currency/CoinModel.h"
#include "support/game/CommonUtilsGameTest.h"

namespace commonutilstest {
namespace {

using namespace CommonUtils;
using Corvane::Config::UpgradeConfig;

// Foods 1..4 unlock at 1011, 1021, 1031, 1041. Area 7 has a plate region
// (food 2), a food region (food 3) and a cook region (food 4); area 8 only a
// plate region (food 2). Items: 10 (food item of food 2), 11 (cooker, own
// unlock level 1031), 12 (cooker of area 7), 13 (cooker of area 8), 14 (its
// food 9 has no row), 15 (locked behind 1051).
constexpr const char* kMap = R"({
  "level": [{"LevelId": 1011}, {"LevelId": 1021}, {"LevelId": 1031}, {"LevelId": 1041}, {"LevelId": 1051}],
  "food": [{"Id": 1, "UnlockLevel": 1011}, {"Id": 2, "UnlockLevel": 1021}, {"Id": 3, "UnlockLevel": 1031},
           {"Id": 4, "UnlockLevel": 1041}],
  "trayareaconfigs": [{"Id": 1, "AreaId": 7, "SupplyMaterials": [2]}, {"Id": 2, "AreaId": 8, "SupplyMaterials": [2]}],
  "dishareaconfigs": [{"Id": 1, "AreaId": 7, "SupplyMaterial": 3}],
  "cookareaconfigs": [{"Id": 1, "AreaId": 7, "SupplyMaterial": 4}],
  "upgrade": [
    {"Id": 10, "Level": 1, "Type": 0, "FoodIds": [2], "Cash": 100, "RecommendLevel": 1011, "RecommendPriority": 1},
    {"Id": 10, "Level": 2, "Type": 0, "FoodIds": [2], "Cash": 300, "RecommendLevel": 1011, "RecommendPriority": 1},
    {"Id": 10, "Level": 3, "Type": 0, "FoodIds": [2], "Cash": 900, "RecommendLevel": 1011, "RecommendPriority": 1},
    {"Id": 11, "Level": 1, "Type": 1, "UnlockLevelId": 1031, "Cash": 100, "RecommendLevel": 1011, "RecommendPriority": 5},
    {"Id": 11, "Level": 2, "Type": 1, "UnlockLevelId": 1031, "Cash": 200, "RecommendLevel": 1011, "RecommendPriority": 5},
    {"Id": 12, "Level": 1, "Type": 1, "AreaIds": [7], "Cash": 50, "RecommendLevel": 1021, "RecommendPriority": 9},
    {"Id": 12, "Level": 2, "Type": 1, "AreaIds": [7], "Cash": 50, "RecommendLevel": 1021, "RecommendPriority": 9},
    {"Id": 13, "Level": 1, "Type": 2, "AreaIds": [8], "Cash": 50},
    {"Id": 14, "Level": 1, "Type": 1, "FoodIds": [9], "Cash": 50},
    {"Id": 15, "Level": 1, "Type": 1, "UnlockLevelId": 1051, "Cash": 0, "RecommendLevel": 1011, "RecommendPriority": 99},
    {"Id": 15, "Level": 2, "Type": 1, "UnlockLevelId": 1051, "Cash": 0}
  ]})";

class CommonUtilsUpgradeTest : public CommonUtilsGameTest {
 protected:
  void SetUp() override {
    CommonUtilsGameTest::SetUp();
    // Only map 1 is loaded; the tests use 0, 2 and -1 as maps that do not exist.
    LoadWorlds({{1, {1}}}, {{1, kMap}});
    SetRounds({{0, "[1011,1053]", 0, 1, 1}});
  }
  // Returns a reference into the loaded map tables, so a change made through it is seen by the
  // helpers under test. It throws for a missing row, so a wrong id fails the test instead of
  // giving an invalid reference.
  static const UpgradeConfig& Row(int id, int level = 1) {
    for (const auto& row : *Corvane::MapConfigManager::Instance()->GetMapConfigSet(1)->UpgradeConfigs)
      if (row->Id() == id && row->Level() == level) return *row;
    throw std::logic_error("no such upgrade row");
  }
  // Levels are kept per map under the item id as text; any entry also counts as a saved record for
  // map 1, which changes how the helpers choose.
  static void SetSaved(int item, int level) { Cook().UpgradeData->MapData(1)->UpgradeLevels.Set(std::to_string(item), level); }
  static void Coins(int n) { Corvane::CoinModel::Instance()->SetCoin(n, false); }
};

TEST_F(CommonUtilsUpgradeTest, UnlockLevelsComeFromTheRowTheFoodOrTheAreasRegions) {
  // The sources are tried in this order: the row's own level, its first food, then the regions of
  // its area. Area 7 offers foods 2, 3 and 4, and the cook region's food 4 gives 1041. Area 8 has
  // only food 2, giving 1021.
  EXPECT_EQ(GetUnlockLevelId(Row(11), 1), 1031) << "its own";
  EXPECT_EQ(GetUnlockLevelId(Row(10), 1), 1021) << "its first food's";
  EXPECT_EQ(GetUnlockLevelId(Row(12), 1), 1041) << "the cook region wins over the food and plate regions";
  EXPECT_EQ(GetUnlockLevelId(Row(13), 1), 1021) << "a plate region alone";
  EXPECT_EQ(GetUnlockLevelIdByFoodId(2, 1), 1021);
  // Food 9 is missing from the food table, so the level falls back to 1011 and the problem is
  // logged.
  EXPECT_EQ(GetUnlockLevelId(Row(14), 1), 1011) << "a food without a row";
  EXPECT_TRUE(log->Contains("### GetUnlockLevelIdByFoodId Errorr ###9"));
}

TEST_F(CommonUtilsUpgradeTest, ItemsThatCanLevelUpAreUnlockedAffordableAndAtTheirNextLevel) {
  // Leaves item 15, which needs 1051, as the only locked one. It costs 0, so its absence from the
  // lists shows the lock at work and not the price.
  Cook().MaxLevel = 1041;
  Coins(100);
  EXPECT_EQ(GetCanLevelUpCookers(1, 1), (std::vector<int32_t>{10, 11, 12, 12, 13, 14}))
      << "without a saved record every affordable, unlocked row passes, so ids repeat";
  // One saved level switches the whole map to the stricter rule: a row passes only if it is the
  // saved level plus one, and items without an entry count as level 0. That is why item 12 now
  // appears once.
  SetSaved(10, 1);
  EXPECT_EQ(GetCanLevelUpCookers(1, 1), (std::vector<int32_t>{11, 12, 13, 14}))
      << "item 10 is at level 1 and its level 2 costs 300; the others only through level 1";
  // Exactly the cost of item 10's level 2, so a balance equal to the price is enough. In the same
  // way, a highest level of 1031 is enough for item 11.
  Coins(300);
  Cook().MaxLevel = 1031;
  EXPECT_EQ(GetCanLevelUpCookers(1, 1), (std::vector<int32_t>{10, 11, 13, 14})) << "item 12 needs 1041";
  for (int map : {0, 2, -1}) EXPECT_TRUE(GetCanLevelUpCookers(map, 1).empty()) << map;
}

TEST_F(CommonUtilsUpgradeTest, TheRecommendationTakesTheLowestLevelThenTheHigherPriority) {
  Cook().MaxLevel = 1051;
  // Stays at 0 throughout: a recommendation does not depend on the price. Item 11 is recommended
  // below although its next level costs 200.
  Coins(0);
  EXPECT_EQ(GetRecommendCookerId(1, 1), 0) << "no saved record, no recommendation";
  SetSaved(10, 1);
  SetSaved(11, 1);
  SetSaved(12, 1);
  SetSaved(15, 1);
  // The highest level alone, 1051 here, does not open a recommendation; its recommend level has to
  // be unlocked through passed levels.
  EXPECT_EQ(GetRecommendCookerId(1, 1), 0) << "recommend levels 1011 and 1021 not yet unlocked";
  LevelPassed(1011);
  // Candidates: 10, 11 and 15 at 1011 (priorities 1, 5 and 99), 12 at 1021 (priority 9).
  EXPECT_EQ(GetRecommendCookerId(1, 1), 15);
  Cook().MaxLevel = 1041;
  // Item 12 is a candidate too and has the higher priority, 9 against 5, but its recommend level
  // 1021 comes after 1011. Priority decides only among equal levels.
  EXPECT_EQ(GetRecommendCookerId(1, 1), 11) << "item 15 unlocks at 1051: never recommended below it";
  SetSaved(11, 2);
  // Without a next row item 11 drops out. Item 10 then wins over item 12 by its lower recommend
  // level, despite priority 1 against 9.
  EXPECT_EQ(GetRecommendCookerId(1, 1), 10) << "item 11 has no level 3";
  EXPECT_EQ(GetRecommendCookerId(0, 1), 0);
  EXPECT_EQ(GetRecommendCookerId(2, 1), 0);
}

TEST_F(CommonUtilsUpgradeTest, EqualPrioritiesKeepTableOrder) {
  Cook().MaxLevel = 1041;
  LevelPassed(1011);
  LevelPassed(1021);
  // Item 11 gets no saved level and so has no current row. That keeps it out, although its
  // priority of 5 would otherwise beat both items saved here.
  SetSaved(10, 1);
  SetSaved(12, 1);
  // Make item 12's current row tie with item 10 on level and priority.
  auto& row = const_cast<UpgradeConfig&>(Row(12, 1));
  // The level 1 row is the one to change because the saved level is 1 and the order is read from
  // the current row, not from the next one.
  row.RecommendLevel = 1011;
  row.RecommendPriority = 1;
  // Item 10 comes first in the table. An ordering that leaves ties open could return 12, so the
  // selection has to keep table order for equal keys.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(GetRecommendCookerId(1, 1), 10);
}

TEST_F(CommonUtilsUpgradeTest, LevelSumsSplitFoodsFromCookers) {
  // Starting at -1 shows that both outputs are written even when nothing is saved.
  int32_t food = -1, cooker = -1;
  GetUpgradeTotalLevelInMap(1, food, cooker);
  EXPECT_EQ(food, 0);
  EXPECT_EQ(cooker, 0);
  // Type 0 rows count as foods: item 10 gives 2. Types 1 and 2 count as cookers: item 11 gives 1,
  // item 13 gives 2 and item 12 gives 0, together 3.
  SetSaved(10, 2);
  SetSaved(11, 1);
  SetSaved(13, 2);
  SetSaved(12, 0);
  SetSaved(77, 5);  // no row
  // A key that is not a number must be skipped without stopping the sum over the other entries.
  Cook().UpgradeData->MapData(1)->UpgradeLevels.Set("junk", 4);
  GetUpgradeTotalLevelInMap(1, food, cooker);
  EXPECT_EQ(food, 2);
  EXPECT_EQ(cooker, 3);
  // Both outputs are reset for an unknown map; otherwise the 2 and 3 from the call above would
  // remain.
  GetUpgradeTotalLevelInMap(2, food, cooker);
  EXPECT_EQ(food + cooker, 0);
}

TEST_F(CommonUtilsUpgradeTest, TheSpendingTierAllowsTheStoreCloseAdvertBelowItsCount) {
  auto& common = StorageManager::Instance()->GetStorage<StorageCommon>();
  // The tiers start at exactly 199, 499 and 4999 cents, and each is checked together with the
  // value one cent below. The largest 64-bit amount must stay in the top tier, so the cents must
  // not be narrowed to a smaller type.
  for (auto [cents, tier] : std::vector<std::pair<uint64_t, int>>{{0, 0}, {198, 0}, {199, 5}, {498, 5}, {499, 10},
                                                                  {4998, 10}, {4999, 20}, {UINT64_MAX, 20}}) {
    common.RevenueUSDCents = cents;
    EXPECT_EQ(GetPaymentCap(), tier) << cents;
  }
  common.RevenueUSDCents = 199;
  std::vector<bool> allowed;
  // The count is raised first and then compared, so the six closings compare 1 to 6 with the cap
  // of 5. With a strict comparison 1 to 4 pass, and the fifth closing is already refused.
  for (int closing = 0; closing < 6; ++closing) allowed.push_back(IncreaseOpenStoreTimesWithoutPayment() < GetPaymentCap());
  EXPECT_EQ(allowed, (std::vector<bool>{true, true, true, true, false, false}));
  EXPECT_EQ(ResetOpenStoreTimesWithoutPayment(), 0);
  EXPECT_EQ(Cook().OpenStoreTimesWithoutPayment(), 0);
  EXPECT_EQ(IncreaseOpenStoreTimesWithoutPayment(), 1);
  // One more would overflow the signed 32-bit counter, so it has to stop at this value.
  Cook().OpenStoreTimesWithoutPayment = INT32_MAX;
  EXPECT_EQ(IncreaseOpenStoreTimesWithoutPayment(), INT32_MAX) << "held at the top";
}

TEST_F(CommonUtilsUpgradeTest, PricesAndOwnershipAskTheStoreSourceAndFallBackToTheConfiguredPrice) {
  auto row = std::make_shared<Corvane::Config::ShopConfig>();
  row->Id = 3;
  row->Price = 4.99f;
  // The overloads taking an id look the item up here. Id 99 is not in it, which gives an empty
  // price and no ownership.
  Corvane::GameConfigManager::Instance()->ShopConfigsDic[3] = row;
  EXPECT_EQ(GetLocalizedPriceString(99), "");
  EXPECT_FALSE(HasProduct(99));
  // No source is installed yet, so the price is built from the row with a dollar sign and the log
  // names the setter to call.
  EXPECT_EQ(GetLocalizedPriceString(3), "$4.99");
  EXPECT_FALSE(HasProduct(3));
  EXPECT_TRUE(log->Contains("CommonUtils::SetStoreProductSource"));

  // The first function may return no price, which selects the configured one; the second answers
  // whether the item is owned.
  SetStoreProductSource({[](const Corvane::Config::ShopConfig& item) -> std::optional<std::string> {
                           if (item.Id() == 3) return std::string("4,99 €");
                           return std::nullopt;
                         },
                         [](const Corvane::Config::ShopConfig& item) { return item.Id() == 3; }});
  EXPECT_EQ(GetLocalizedPriceString(3), "4,99 €");
  EXPECT_TRUE(HasProduct(3));
  auto other = std::make_shared<Corvane::Config::ShopConfig>();
  other->Id = 4;
  other->Price = 20;
  // The overload taking a row needs no entry in the table. A whole price is written without
  // decimals: "$20", not "$20.00".
  EXPECT_EQ(GetLocalizedPriceString(other.get()), "$20") << "an item the platform does not know";
  EXPECT_FALSE(HasProduct(other.get()));
}

TEST_F(CommonUtilsUpgradeTest, ALevelRowOfAMapTheUserGroupDoesNotRemapComesBackUnchanged) {
  auto level = GetLevelCfgByLevelId(1021);
  ASSERT_TRUE(level);
  EXPECT_EQ(CheckUserGroupConfig(level), level);
}

}  // namespace
}  // namespace commonutilstest
