// The figures shown for an upgrade item of the sample map, now and after its next level.
#include <gtest/gtest.h>

#include <memory>

#include "config/CommonUtilsLevels.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace {

using namespace Corvane;

// Works on the real items of the booted sample map rather than on hand-made rows, so the figures
// below depend on that map's tables.
class UpgradeDetailModelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(1'000'000);
  }
  // Builds the shop anew on each call, so an item fetched after the save was edited shows the
  // edited level. An unknown id gives nullptr.
  static std::shared_ptr<UpgradeShopItemModel> Item(int id) {
    auto shop = UpgradeShopModel::ForMap(1);
    for (const auto& item : shop->ShopItemList)
      if (item->ID == id) return item;
    return nullptr;
  }
};

TEST_F(UpgradeDetailModelTest, FoodPriceNowAndAfterTheNextLevel) {
  UpgradeDetailModel detail(Item(1));  // burger: food 103, prices 12, 15, 18
  EXPECT_TRUE(detail.UpCoin);
  EXPECT_EQ(detail.CoinFrom, 12);
  EXPECT_EQ(detail.CoinTo, 15);
  EXPECT_FALSE(detail.UpTime);
  EXPECT_FALSE(detail.UpTrench);

  // Level 2 is the last of the three price steps, so the price now is 18 and there is no later one
  // to show.
  CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>()
      ->UpgradeData->MapData(1)
      ->UpgradeLevels.Set("1", 2);
  auto top = Item(1);
  UpgradeDetailModel atTop(top);
  EXPECT_EQ(atTop.CoinFrom, 18);
  EXPECT_EQ(atTop.CoinTo, 18) << "the top level has no next";
}

TEST_F(UpgradeDetailModelTest, CookingTimeOfTheFirstCookingArea) {
  // With nothing saved the item stands at level 0: 5 seconds now, 4 after one upgrade.
  UpgradeDetailModel detail(Item(2));  // grill: area 11, first phase 5, 4, 3 seconds
  EXPECT_FALSE(detail.UpCoin);
  EXPECT_TRUE(detail.UpTime);
  EXPECT_FLOAT_EQ(detail.TimeFrom, 5);
  EXPECT_FLOAT_EQ(detail.TimeTo, 4);
  EXPECT_FALSE(detail.UpTrench) << "area 11 has no slot rule";
}

TEST_F(UpgradeDetailModelTest, SlotsOfAnAutomaticSingleGatherAreaAreHalved) {
  UpgradeDetailModel detail(Item(3));  // cola machine: area 12 opens at level 0, automatic, one at a time
  // The flag is set although both figures are 0: it tells that the area has a slot rule, not that
  // the count changes.
  EXPECT_TRUE(detail.UpTrench);
  EXPECT_EQ(detail.TrenchFrom, 0);
  EXPECT_EQ(detail.TrenchTo, 0);
  EXPECT_TRUE(detail.UpTime);
}

TEST_F(UpgradeDetailModelTest, NoItemShowsNothing) {
  UpgradeDetailModel detail(nullptr);
  EXPECT_FALSE(detail.UpCoin || detail.UpTime || detail.UpTrench);
}

}  // namespace
