// The buy-get-spin wheel and its reward window, on a pack whose sale earned
// a spin: the drawn slot lands in cell 1, and the claim grants it once.
#include <gtest/gtest.h>

#include <string>

#include "../offers/OfferTestSupport.h"
#include "activity/storesale/StoreSaleSpinWindows.h"
#include "economy/currency/CoinModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "protocol/shop.proto.h"
#include "storage/StorageShopRecords.h"
#include "ui/UIManager.h"

namespace StoreSaleSpinWindowsTest {
namespace {

using Corvane::StoreSaleBuyGetSpinRewardController;
using Corvane::StoreSaleBuyGetSpinSpinController;
using Corvane::StoreSaleModel;
namespace Protocol = CorvaneKit::Network::API::Protocol;
using namespace offertest;

// Ten coin slots worth 10 x id; only `drawn` has weight.
std::string Wheel(int drawn, int slots = 10) {
  std::string list;
  // Wheel(7) gives slot 7 the value 70 and weight 1, and the other nine weight 0, so the draw can
  // only end on 7. A `drawn` outside 1 to `slots` would leave a wheel with no weight at all. The
  // explicit std::string is what makes the joining of the literals compile.
  for (int id = 1; id <= slots; ++id)
    list += (id > 1 ? "," : "") + std::string(R"({"Id":)") + std::to_string(id) + R"(,"Type":2,"Value":)" +
            std::to_string(10 * id) + R"(,"Weight":)" + (id == drawn ? "1" : "0") + "}";
  return R"({"spin":[)" + list + "]}";
}

class SpinWindowsTest : public OfferTest {
 protected:
  void SetUp() override {
    OfferTest::SetUp();
    EndChain();
  }
  // Everything but the wheel and the end time is fixed: pack 2, one paid purchase, one spin. The
  // end can be varied because a new wheel alone does not replace a record already held; a changed
  // end time does.
  void Apply(const std::string& wheel, int64_t endOffset = kDayMs) {
    Protocol::SGetShopConfig reply;
    auto* r = reply.add_shop_sale_configs();
    r->set_shop_item_id(2);
    r->set_shop_sale_ins_id("w");
    r->set_shop_sale_type("BUY_GET_SPIN");
    r->set_shop_sale_data1(1);
    r->set_shop_sale_data2(1);
    r->set_start_time(server - 1000);
    r->set_end_time(static_cast<uint64_t>(static_cast<int64_t>(server) + endOffset));
    r->set_display_style(1);
    r->set_config(wheel);
    Model().ParseActivityServerData(reply);
  }
  // The paid purchase that earns the spin.
  void EarnSpin() {
    // The coupon is claimed before the purchase is delivered, so the purchase counts towards the
    // spin.
    Model().ClaimAllShopItemCoupon();
    auto row = Corvane::StoreUIModel::GetShopConfigById(2);
    ASSERT_TRUE(row);
    Corvane::StoreUIModel::Instance()->GetIPAReward(*row, "paid-1");
    ASSERT_TRUE(Model().IsBuyGetSpinSpin(2));
  }
  static StoreSaleModel& Model() { return StoreSaleModel::Instance(); }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::World::Step(1.0 / 60);
  }
  template <class W>
  static W* Window(const char* path) {
    auto* w = Corvane::UIManager::Instance()->GetUIWindow<W>(path);
    // A window that exists but is closed is reported as null as well, so comparing with nullptr
    // checks that a window is not open.
    return w && w->mIsOpen ? w : nullptr;
  }
  static engine::Button* ButtonAt(engine::Component* w, const char* path) {
    auto* t = w->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
  }
  static std::string TextAt(engine::Component* w, const std::string& path) {
    auto* t = w->transform()->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static int Coins() { return Corvane::CoinModel::Instance()->CoinNumber(); }
};

TEST_F(SpinWindowsTest, CellsFollowTheStartAndWrapPastTheLastSlot) {
  // Slots and cells both count from 1, and the expected values follow (start + cell - 2) % n + 1.
  // Start 9 with cell 3 of 10 gives 10 % 10 + 1 = 1, the first slot after the wrap. The row with
  // 12 slots shows that the wrap follows the number of slots, not the ten cells.
  struct Case {
    int start, cell, n, slot;
  } cases[] = {{1, 1, 10, 1}, {1, 10, 10, 10}, {9, 2, 10, 10}, {9, 3, 10, 1}, {3, 10, 10, 2}, {4, 10, 12, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(StoreSaleBuyGetSpinSpinController::GetAddRandomIndex(c.start, c.cell, c.n), c.slot)
        << c.start << "/" << c.cell << "/" << c.n;
}

TEST_F(SpinWindowsTest, TheDrawnSlotLandsInCellOneAndTheClaimGrantsItOnce) {
  Apply(Wheel(7));
  EarnSpin();
  int done = 0;
  Model().OpenBuyGetSpinWheel(2, [&] { ++done; });
  auto* wheel = Window<StoreSaleBuyGetSpinSpinController>(StoreSaleBuyGetSpinSpinController::kPath);
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(Cook().StoreSaleEntry(2, "w")->SpinRewardId(), 7);  // saved before the wheel shows

  // First frame: a random arrangement that never starts on the last slot.
  Step();
  // The start is random, so only its range can be checked. The other cells must then follow from
  // it by the same rule the window uses.
  const int start = wheel->CellSlot(1);
  EXPECT_GE(start, 1);
  EXPECT_LE(start, 9);
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(wheel->CellSlot(i), StoreSaleBuyGetSpinSpinController::GetAddRandomIndex(start, i, 10));

  // The spin: the button acts once, the animation lands slot 7 in cell 1.
  auto* spin = ButtonAt(wheel, "Root/__MainGroup/SpinButton");
  ASSERT_NE(spin, nullptr);
  spin->Press();
  EXPECT_FALSE(spin->interactable);
  // Three seconds at 60 frames a second, which has to cover the whole spin; a longer animation
  // needs more frames here.
  Step(180);
  EXPECT_EQ(wheel->CellSlot(1), 7);
  // With slot 7 in cell 1, cell 10 holds (7 + 10 - 2) % 10 + 1 = 6, so the whole ring has turned
  // and not just the first cell.
  EXPECT_EQ(wheel->CellSlot(10), 6);
  EXPECT_EQ(TextAt(wheel, "Root/__MainGroup/CellGroup/Cell1/Background/__QuantityText"), "70");
  const int before = Coins();
  EXPECT_EQ(done, 0);  // nothing granted before the claim

  auto* claim = ButtonAt(wheel, "Root/__MainGroup/ClaimButton");
  ASSERT_NE(claim, nullptr);
  claim->Press();
  // The second press must change nothing: the coins rise by 70 once, the callback runs once and
  // the count goes from 1 to 2.
  claim->Press();
  EXPECT_FALSE(claim->interactable);
  EXPECT_EQ(Coins(), before + 70);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Cook().StoreSaleEntry(2, "w")->SpinRewardId(), 0);
  EXPECT_EQ(Model().GetBuyData(2)->BuyCount(), 2);
  // The closed state is checked a frame after the claim, and likewise after the reward window's
  // close button.
  Step();
  EXPECT_EQ(Window<StoreSaleBuyGetSpinSpinController>(StoreSaleBuyGetSpinSpinController::kPath), nullptr);

  auto* reward = Window<StoreSaleBuyGetSpinRewardController>(StoreSaleBuyGetSpinRewardController::kPath);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(TextAt(reward, "Root/__RewardContent/StoreSaleBuyGetSpinRewardItem/Root/__QuantityText"), "70");
  ButtonAt(reward, "Root/CloseButton")->Press();
  Step();
  EXPECT_EQ(Window<StoreSaleBuyGetSpinRewardController>(StoreSaleBuyGetSpinRewardController::kPath), nullptr);
  // Compared with the same starting amount as before, which shows that the reward window only
  // displays the prize and closing it pays nothing more.
  EXPECT_EQ(Coins(), before + 70);
  EXPECT_FALSE(Model().IsBuyGetSpinOpen(2));
}

TEST_F(SpinWindowsTest, ASavedSlotMissingFromANewWheelIsNeitherGrantedNorCounted) {
  Apply(Wheel(10));
  EarnSpin();
  // This call draws the slot and saves it, so the id 10 is already in the save when the wheel
  // changes.
  EXPECT_EQ(Model().GetBuyGetSpinSpinRewardIndex(2), 10);
  // The later end time is what gets the new record applied. Its slots run from 1 to 9, so the
  // saved 10 matches none of them.
  Apply(Wheel(1, 9), 2 * kDayMs);  // the campaign's new end brings a wheel of nine slots
  const int before = Coins();
  Model().OpenBuyGetSpinWheel(2, {});
  EXPECT_EQ(Window<StoreSaleBuyGetSpinSpinController>(StoreSaleBuyGetSpinSpinController::kPath), nullptr);
  EXPECT_EQ(Coins(), before);
  // The saved slot is left as it was and the spin is not used up: the count of 1 is the paid
  // purchase alone.
  EXPECT_EQ(Cook().StoreSaleEntry(2, "w")->SpinRewardId(), 10);
  EXPECT_EQ(Model().GetBuyData(2)->BuyCount(), 1);
}

}  // namespace
}  // namespace StoreSaleSpinWindowsTest
