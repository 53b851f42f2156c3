// The cooker level-up pop-up: the diamond price, the instant level-up (paid
// once however often it is tapped), the store when the diamonds are short,
// and the plain close.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/DiamondModel.h"
#include "support/game/RecordingLevelUi.h"
#include "world/restaurant/CookerLevelUpAtRestaurantUIController.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgradetab/UpgradeTabFixture.h"

namespace upgradetab {
namespace {

using BiEventRM9 = RMBI::BiEventRM9;

// Tests put the item, its saved progress and the diamonds in place, open the pop-up through Open
// and press its buttons. The results are read from the saved level, the diamond count and the
// store openings recorded by levelUi. A press acts at once, but the window is gone only after a
// Step.
class CookerLevelUpTest : public UpgradeTabFixture {
 protected:
  void SetUp() override {
    UpgradeTabFixture::SetUp();
    // The price is the missing experience times this factor. With a need of 40 and 15 already
    // earned, (40 - 15) * 3 = 75 diamonds.
    GameConfigManager::Instance()->GlobalConfig->ExpChangeGemArgu = 3;
  }
  static void SetDiamonds(int count) {
    DiamondModel::Instance()->SetDiamondNumber(count, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
  }
  static int Diamonds() { return DiamondModel::Instance()->DiamondNumber(); }
  // The pop-up opened as the upgrade panel opens it, for item `id`.
  static CookerLevelUpAtRestaurantUIController* Open(int id) {
    auto detail = std::make_shared<UpgradeDetailModel>(Item(id));
    // The cast gives null when no window of this type comes back, so callers assert the result
    // before using it.
    return dynamic_cast<CookerLevelUpAtRestaurantUIController*>(UIManager::Instance()->OpenWindow(
        CookerLevelUpAtRestaurantUIController::kPath, UIWindowType::PopupTip, {std::any(detail)}));
  }
  static bool IsOpen() { return UIManager::Instance()->IsWindowOpen(CookerLevelUpAtRestaurantUIController::kPath); }
  testsupport::RecordingLevelUi levelUi;
};

TEST_F(CookerLevelUpTest, WithEnoughDiamondsOneTapPaysTheMissingExperienceOnce) {
  SetShop({{.id = 4, .type = UpgradeConfigType::Cooker, .needs = {40, 25, 0}}});
  SaveItem(4, 0, 15);
  // The shop rows and saved progress are written first, because the item models take their values
  // from them.
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  SetDiamonds(200);
  // Count gives a pointer to a running counter, so it is set up before the presses whose events it
  // counts.
  int* closes = Count("CLOSE_LEVEL_PROPERY_WINDOW");
  auto* popup = Open(4);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->UpgrateText->text(), "75");

  popup->InstantlyUpgradeItem->Press();
  // No Step lies between the presses, so the window still takes the second one. Paying twice would
  // leave 50 diamonds.
  popup->InstantlyUpgradeItem->Press();  // a double tap before the pop-up is gone
  EXPECT_EQ(Diamonds(), 125) << "75 diamonds, once";
  EXPECT_EQ(SavedLevel(4), 1);
  EXPECT_EQ(SavedExp(4), 0);
  Step();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(*closes, 0) << "the restaurant window stays open";
  EXPECT_TRUE(levelUi.store.opened.empty());
}

TEST_F(CookerLevelUpTest, ANeedOfZeroCannotBePaidAndSendsThePlayerToTheStore) {
  SetShop({{.id = 4, .type = UpgradeConfigType::Cooker, .needs = {0, 25, 0}}});
  SaveItem(4, 0, 0);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  SetDiamonds(500);
  int* closes = Count("CLOSE_LEVEL_PROPERY_WINDOW");
  auto* popup = Open(4);
  ASSERT_NE(popup, nullptr);
  // With a need of 0 the price becomes the largest 32-bit value, which the 500 diamonds cannot
  // reach.
  EXPECT_EQ(popup->UpgrateText->text(), std::to_string(INT32_MAX));

  popup->InstantlyUpgradeItem->Press();
  popup->InstantlyUpgradeItem->Press();
  EXPECT_EQ(Diamonds(), 500);
  EXPECT_EQ(SavedLevel(4), 0);
  // An ASSERT, because the first entry is read right below.
  ASSERT_EQ(levelUi.store.opened.size(), 1u) << "one store for one answer";
  const auto& store = levelUi.store.opened[0];
  EXPECT_EQ(store.tab, ILevelUiStore::Tab::Purchase);
  EXPECT_FALSE(store.popup);
  EXPECT_EQ(store.position, ILevelUiStore::Position::lobby);
  EXPECT_EQ(store.levelId, -1);
  EXPECT_EQ(store.extra.placement, BiEventRM9::PLACEMENT_UPGRADE_KITCHEN);
  // The two data fields carry the map id and the item id as text.
  EXPECT_EQ(store.extra.data1, std::to_string(kMap));
  EXPECT_EQ(store.extra.data2, "4");
  Step();
  EXPECT_FALSE(IsOpen());
  // The paid level-up leaves this count at 0; only the way to the store asks the restaurant window
  // to close.
  EXPECT_EQ(*closes, 1) << "the restaurant window is asked to close";
}

TEST_F(CookerLevelUpTest, TooFewDiamondsSpendNothing) {
  SetShop({{.id = 4, .type = UpgradeConfigType::Cooker, .needs = {40, 25, 0}}});
  SaveItem(4, 0, 15);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  // One diamond below the price of 75, the nearest amount that must be refused.
  SetDiamonds(74);
  auto* popup = Open(4);
  ASSERT_NE(popup, nullptr);
  popup->InstantlyUpgradeItem->Press();
  EXPECT_EQ(Diamonds(), 74);
  EXPECT_EQ(SavedLevel(4), 0);
  EXPECT_EQ(levelUi.store.opened.size(), 1u);
}

TEST_F(CookerLevelUpTest, CloseOnlyCloses) {
  SetShop({{.id = 4, .type = UpgradeConfigType::Cooker, .needs = {40, 25, 0}}});
  SaveItem(4, 0, 15);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  SetDiamonds(200);
  auto* popup = Open(4);
  ASSERT_NE(popup, nullptr);
  popup->close->Press();
  // There are diamonds enough for the level-up, so only the earlier close keeps this press from
  // paying.
  popup->InstantlyUpgradeItem->Press();  // the window is going: no second answer
  Step();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Diamonds(), 200);
  EXPECT_EQ(SavedLevel(4), 0);
}

TEST_F(CookerLevelUpTest, OpenedWithoutAnItemItStaysHarmless) {
  // No argument list is passed, so the pop-up has no item to price or upgrade. A press must then
  // just close it, without a payment or a store.
  auto* popup = dynamic_cast<CookerLevelUpAtRestaurantUIController*>(
      UIManager::Instance()->OpenWindow(CookerLevelUpAtRestaurantUIController::kPath, UIWindowType::PopupTip));
  ASSERT_NE(popup, nullptr);
  popup->InstantlyUpgradeItem->Press();
  Step();
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(levelUi.store.opened.empty());
}

}  // namespace
}  // namespace upgradetab
