// The store sales: which records apply, the four kinds' open rules and
// deliveries through the store, the coupon, the display item and the wheel.
#include <gtest/gtest.h>

#include <string>

#include "../offers/OfferTestSupport.h"
#include "economy/currency/CoinModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "support/engine/WorldTest.h"
#include "protocol/shop.proto.h"
#include "storage/StorageShopRecords.h"

// The sale rows below name only the fields each case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace offertest {
namespace {

using Corvane::StoreSaleGemDisplayStyle;
using Corvane::StoreSaleGemType;
using Corvane::StoreSaleModel;
namespace Protocol = CorvaneKit::Network::API::Protocol;

// Rows are filled by position, so the order of the fields is part of every test below; a new field
// belongs at the end. For example {2, "a", "BUY_GET_SPIN", 0, 1} sets d1 to 0 and d2 to 1 and
// leaves the rest at their defaults: a sale that began one second ago, ends in a day, has display
// style 1 and was not ended by hand.
struct Sale {
  int shopItemId;
  std::string ins, type;
  int d1 = 0, d2 = 0, d3 = 0;
  // Milliseconds relative to the server clock at the moment Reply runs, not absolute times. The
  // same row sent after the clock has moved yields other start and end times.
  int64_t startOffset = -1000, endOffset = kDayMs;
  int display = 1;
  std::string config;
  bool manualEnd = false;
};

class StoreSaleTest : public OfferTest {
 protected:
  void SetUp() override {
    OfferTest::SetUp();
    EndChain();
  }
  // Builds the message without touching the model, one record per row in the order given. That
  // lets a test hand a single record to InitConfigs, while Apply sends the whole reply through the
  // model.
  Protocol::SGetShopConfig Reply(std::initializer_list<Sale> sales) const {
    Protocol::SGetShopConfig reply;
    for (const Sale& s : sales) {
      auto* r = reply.add_shop_sale_configs();
      r->set_shop_item_id(static_cast<uint32_t>(s.shopItemId));
      r->set_shop_sale_ins_id(s.ins);
      r->set_shop_sale_type(s.type);
      r->set_shop_sale_data1(s.d1);
      r->set_shop_sale_data2(s.d2);
      r->set_shop_sale_data3(s.d3);
      // The sum is done in signed arithmetic so that a negative offset reads as a time before now:
      // with the server at 5000, an offset of -1000 sends 4000.
      r->set_start_time(static_cast<uint64_t>(static_cast<int64_t>(server) + s.startOffset));
      r->set_end_time(static_cast<uint64_t>(static_cast<int64_t>(server) + s.endOffset));
      r->set_display_style(s.display);
      r->set_config(s.config);
      r->set_manual_end(s.manualEnd);
    }
    return reply;
  }
  // Calling this again imitates a later server reply. Records are merged into those already held,
  // so a second call does not start from an empty model.
  void Apply(std::initializer_list<Sale> sales) { Model().ParseActivityServerData(Reply(sales)); }
  static StoreSaleModel& Model() { return StoreSaleModel::Instance(); }
  static void Deliver(int shopItemId, const std::string& tid) {
    auto row = Corvane::StoreUIModel::GetShopConfigById(shopItemId);
    // A failed assertion here leaves only this helper, not the test that called it. A product
    // without a config row therefore fails here, and the caller's later checks still run.
    ASSERT_TRUE(row);
    Corvane::StoreUIModel::Instance()->GetIPAReward(*row, tid);
  }
  // Makes a product the store can look up, which Deliver needs. The same row goes into both the
  // list and the id dictionary so that the two agree. Its product id is built from the number, 901
  // giving "test.discount.901", and the undelivered purchase test relies on that text.
  static void AddDiscountRow(int id, int price) {
    auto row = std::make_shared<Corvane::Config::ShopConfig>();
    row->Id = id;
    row->Product_Id = "test.discount." + std::to_string(id);
    row->ProductType = 2;
    row->Price = static_cast<float>(price);
    auto& game = *Corvane::GameConfigManager::Instance();
    game.ShopConfigs->push_back(row);
    game.ShopConfigsDic[id] = row;
  }
};

TEST_F(StoreSaleTest, TypeTextsAndValidation) {
  // Each row differs from a usable sale in one respect, and a record that fails its kind's checks
  // falls back to Normal. The type text is matched with its case, so the lower-case spelling is
  // refused too. In the BUY_GET_FREE row it is d2, the free count, that is zero; in the first
  // BUY_GET_SPIN row it is d1.
  struct Case {
    Sale sale;
    StoreSaleGemType raw;
  } cases[] = {
      {{2, "a", "HANDSEL_MULTIPLES", 1}, StoreSaleGemType::HandselMultiples},
      {{2, "a", "handsel_multiples", 1}, StoreSaleGemType::Normal},
      {{2, "a", "", 1}, StoreSaleGemType::Normal},
      {{2, "a", "SECOND_DISCOUNT", 2, 50, 0}, StoreSaleGemType::Normal},  // no discounted product
      {{2, "a", "SECOND_DISCOUNT", 2, 50, 901}, StoreSaleGemType::SecondDiscount},
      {{2, "a", "BUY_GET_FREE", 2, 0}, StoreSaleGemType::Normal},
      {{2, "a", "BUY_GET_SPIN", 0, 1}, StoreSaleGemType::Normal},
      {{2, "a", "BUY_GET_SPIN", 2, 1, 0, -1000, kDayMs, 1, "", true}, StoreSaleGemType::Normal},  // ended by hand
  };
  for (const Case& c : cases) {
    auto reply = Reply({c.sale});
    EXPECT_EQ(StoreSaleModel::InitConfigs(reply.shop_sale_configs(0))->RawType, c.raw) << c.sale.type;
  }
  EXPECT_EQ(StoreSaleModel::GetStoreSaleGemDisplayStyleFromIntType(2), StoreSaleGemDisplayStyle::RedPoint);
  EXPECT_EQ(StoreSaleModel::GetStoreSaleGemDisplayStyleFromIntType(1), StoreSaleGemDisplayStyle::Button);
  EXPECT_EQ(StoreSaleModel::GetStoreSaleGemDisplayStyleFromIntType(7), StoreSaleGemDisplayStyle::None);
}

TEST_F(StoreSaleTest, RecordReappliedOnlyWhenIdTimesOrManualEndChange) {
  Apply({{2, "a", "HANDSEL_MULTIPLES", 1}, {3, "b", "HANDSEL_MULTIPLES", 1}});
  ASSERT_EQ(Model().SaleConfigs.size(), 2u);
  // The server clock must stand still between these calls. The times come from offsets to it, so a
  // moved clock would change them and the record would be applied after all.
  Apply({{2, "a", "HANDSEL_MULTIPLES", 4}});  // other data alone: not applied
  EXPECT_EQ(Model().GetGemSaleConfig(2)->StoreSaleData1, 1);
  Apply({{2, "a", "HANDSEL_MULTIPLES", 4, 0, 0, -1000, 2 * kDayMs}});  // a new end time
  EXPECT_EQ(Model().GetGemSaleConfig(2)->StoreSaleData1, 4);
  EXPECT_EQ(Model().SaleConfigs.front()->ShopItemId, 2);  // replaced in place
  EXPECT_EQ(Model().SaleConfigs.size(), 2u);              // pack 3 kept though missing from the reply
  // Only the manual end differs from the record before. That is enough to have it applied, and it
  // closes the sale although its end is still two days off.
  Apply({{2, "a", "HANDSEL_MULTIPLES", 4, 0, 0, -1000, 2 * kDayMs, 1, "", true}});
  EXPECT_FALSE(Model().SaleIsOpen(2));
}

TEST_F(StoreSaleTest, TimesCompareUnsignedAndStrictly) {
  Apply({{2, "a", "HANDSEL_MULTIPLES", 1, 0, 0, 0, kDayMs}});  // starts now: not yet
  EXPECT_FALSE(Model().SaleIsOpen(2));
  server += 1;
  EXPECT_TRUE(Model().SaleIsOpen(2));
  // Read from the stored record, because the clock has moved by one since Apply and server +
  // kDayMs would now be one past the end. With start S and end E the sale is closed at S, open at
  // S + 1 and closed again at E.
  server = Model().GetGemSaleConfig(2)->EndTime;
  EXPECT_FALSE(Model().SaleIsOpen(2));
  EXPECT_TRUE(Model().IsHandselMultiplesOpen(2, true));  // the end ignored
}

TEST_F(StoreSaleTest, HandselMultiplesAfterTheEndStillMultipliesButIsNotCounted) {
  Apply({{2, "a", "HANDSEL_MULTIPLES", 2}});
  server = Model().GetGemSaleConfig(2)->EndTime + 5;
  const int before = Diamonds();
  Deliver(2, "late");
  // Pack 2 is worth 550 diamonds, and a multiple of 2 adds twice that on top: 550 + 2 * 550 =
  // 1650.
  EXPECT_EQ(Diamonds(), before + 3 * 550);
  EXPECT_EQ(Model().GetBuyData(2)->BuyCount(), 0);
}

TEST_F(StoreSaleTest, SecondDiscountDeliversTheBasePackOnTheNthPurchase) {
  AddDiscountRow(901, 2);
  // The 3 makes the third purchase the discounted one, and 901 is the product sold in its place.
  Apply({{2, "bogo", "SECOND_DISCOUNT", 3, 50, 901}});
  EXPECT_FALSE(Model().IsSecondDiscountOpen(2));  // the coupon first
  ASSERT_TRUE(Model().TryOpenStoreGemDiscountGetCouponDialog(false));
  Model().ClaimAllShopItemCoupon();
  EXPECT_FALSE(Model().TryOpenStoreGemDiscountGetCouponDialog(false));
  const int before = Diamonds();
  Deliver(2, "p1");
  // One purchase is counted and two must come before the discount. After p2 the count is 2, so the
  // next purchase, the third, is the discounted one.
  EXPECT_FALSE(Model().IsSecondDiscountDiscount(2));
  Deliver(2, "p2");
  EXPECT_TRUE(Model().IsSecondDiscountDiscount(2));
  EXPECT_EQ(Model().GetOriginalShopItemId(901), 2);
  Deliver(901, "p3");  // the discounted product: the base pack's diamonds
  EXPECT_EQ(Diamonds(), before + 3 * 550);
  EXPECT_EQ(Model().GetBuyData(2)->BuyCount(), 3);
  // The count has reached the 3 of the record, which ends the sale for this player although its
  // end time is still ahead.
  EXPECT_FALSE(Model().IsSecondDiscountOpen(2));
}

TEST_F(StoreSaleTest, DiscountedProductWithoutOpenSaleIsKeptForLater) {
  AddDiscountRow(901, 2);
  const int before = Diamonds();
  Deliver(901, "orphan");
  EXPECT_EQ(Diamonds(), before);
  // The entry is the product id and the transaction id joined by a space. The transaction must
  // also stay out of the delivered set, since nothing was granted for it.
  EXPECT_TRUE(Cook().UndeliveredPurchases.Contains("test.discount.901 orphan"));
  EXPECT_FALSE(Cook().DeliveredTransactionIds.Contains("orphan"));
}

TEST_F(StoreSaleTest, CouponClaimsEveryCouponSaleIncludingOnesNotStarted) {
  // Pack 3 starts a day from now and ends a day later, so only pack 2 is running when the coupons
  // are claimed.
  Apply({{2, "a", "BUY_GET_FREE", 2, 1}, {3, "b", "BUY_GET_SPIN", 1, 1, 0, kDayMs, 2 * kDayMs}});
  Model().ClaimAllShopItemCoupon();
  EXPECT_TRUE(Cook().StoreSaleEntry(2, "a")->IsClaimCard());
  EXPECT_TRUE(Cook().StoreSaleEntry(3, "b")->IsClaimCard());
}

TEST_F(StoreSaleTest, BuyGetFreeGivesFreeClaimsAfterThePaidOnes) {
  // Two paid purchases, then one free claim. The free claim is counted like a purchase, so the
  // sale closes at a count of 2 + 1 = 3.
  Apply({{2, "a", "BUY_GET_FREE", 2, 1}});
  Model().ClaimAllShopItemCoupon();
  Deliver(2, "f1");
  EXPECT_FALSE(Model().IsBuyGetFreeFree(2));
  Deliver(2, "f2");
  EXPECT_TRUE(Model().IsBuyGetFreeFree(2));
  auto row = Corvane::StoreUIModel::GetShopConfigById(2);
  Corvane::StoreUIModel::Instance()->GetIPAReward(*row, "0");  // the free claim
  EXPECT_EQ(Model().GetBuyData(2)->BuyCount(), 3);
  EXPECT_FALSE(Model().IsBuyGetFreeOpen(2));
}

TEST_F(StoreSaleTest, DisplayItemIsTheOpenSaleThatEndsFirst) {
  EXPECT_EQ(Model().GetDisplayItem().ShopItemId, 0);
  // Pack 4 would win on time alone, ending within the hour, but its style is 0. Of the other two,
  // pack 3 ends after one day and pack 2 after three.
  Apply({{2, "a", "HANDSEL_MULTIPLES", 1, 0, 0, -1000, 3 * kDayMs},
         {3, "b", "HANDSEL_MULTIPLES", 1, 0, 0, -1000, kDayMs},
         {4, "c", "HANDSEL_MULTIPLES", 1, 0, 0, -1000, kHourMs, 0}});
  EXPECT_EQ(Model().GetDisplayItem().ShopItemId, 3);  // pack 4 has no display style while others do
}

TEST_F(StoreSaleTest, TheBlankDisplayItemAndARefusedRecordAreLogged) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  EXPECT_EQ(Model().GetDisplayItem().ShopItemId, 0);
  Apply({{2, "a", "BUY_GET_FREE", 2, 0}});  // no free count
  // The handler is shared by the whole process, so the old one goes back before any ASSERT could
  // leave the test early.
  engine::Debug::SetHandler(previous);
  std::vector<std::string> errors;
  for (const auto& [type, text] : log->entries)
    if (type == engine::LogType::Error) errors.push_back(text);
  // Guards the two indexed reads below. Their order follows the calls above: the empty display
  // item first, then the refused record.
  ASSERT_GE(errors.size(), 2u);
  EXPECT_EQ(errors[0], "商城打折礼包: 没有折扣礼包,不应该调用这个方法");
  EXPECT_EQ(errors[1], "商城打折礼包: 打折类型BuyGetFreeData2不应该为空");
}

TEST_F(StoreSaleTest, NoticePopsOncePerRunCouponUntilClaimed) {
  int notices = 0, coupons = 0;
  // Stands in for opening real windows and reports success. It holds references to the local
  // counters, so it must be taken out again before the test returns.
  StoreSaleModel::SetWindowOpener([&](StoreSaleModel::Window w, StoreSaleGemType, Corvane::StoreSaleConfigModel&) {
    (w == StoreSaleModel::Window::Notice ? notices : coupons)++;
    return true;
  });
  Apply({{2, "a", "HANDSEL_MULTIPLES", 1}, {3, "b", "BUY_GET_SPIN", 1, 1}});
  EXPECT_TRUE(Model().TryOpenStoreGemDiscountGetCouponDialog(true));
  EXPECT_TRUE(Model().TryOpenStoreGemDiscountGetCouponDialog(true));
  EXPECT_TRUE(Model().TryOpenNoticeDialog(true));
  // The one notice sale, pack 2, has already been shown, so asking for its kind directly is
  // refused. The coupon for pack 3 is still unclaimed and opened both times.
  EXPECT_FALSE(Model().TryOpenNoticeDialog(StoreSaleGemType::HandselMultiples, true));
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(coupons, 2);
  StoreSaleModel::SetWindowOpener(nullptr);
}

// A single slot with weight makes the draw certain, so the test can expect slot 2 without fixing a
// random seed.
constexpr const char* kWheel =
    R"({"spin":[{"Id":1,"Type":1,"Value":10,"Weight":0},{"Id":2,"Type":2,"Value":300,"Weight":5},)"
    R"({"Id":3,"Type":1,"Value":20,"Weight":0}]})";

TEST_F(StoreSaleTest, DrawnWheelSlotSurvivesARestartAndIsGrantedOnce) {
  Apply({{2, "w", "BUY_GET_SPIN", 1, 1, 0, -1000, kDayMs, 1, kWheel}});
  Model().ClaimAllShopItemCoupon();
  Deliver(2, "s1");
  ASSERT_TRUE(Model().IsBuyGetSpinSpin(2));
  EXPECT_EQ(Model().GetBuyGetSpinSpinRewardIndex(2), 2);  // the only slot with weight
  // A restart: the table is rebuilt from the next reply, the save keeps the slot.
  Model().ResetForTests();
  // The reset drops the records held by the model, so the wheel has to arrive again before the
  // saved slot can be looked up in it.
  Apply({{2, "w", "BUY_GET_SPIN", 1, 1, 0, -1000, kDayMs, 1, kWheel}});
  EXPECT_EQ(Cook().StoreSaleEntry(2, "w")->SpinRewardId(), 2);
  int shownSlot = 0;
  std::function<void()> claim;
  // Keeps the claim callback instead of running it, which lets the test decide when, and how
  // often, the reward is claimed.
  StoreSaleModel::SetWheelOpener([&](Corvane::StoreSaleConfigModel&, int slot, std::function<void()> c) {
    shownSlot = slot;
    claim = std::move(c);
    return true;
  });
  const int coinsSlotReward = 300;
  auto* coins = Corvane::CoinModel::Instance();
  const int coinsBefore = coins->CoinNumber();
  Model().OpenBuyGetSpinWheel(2, {});
  EXPECT_EQ(shownSlot, 2);
  ASSERT_TRUE(claim);
  claim();
  claim();  // a second run grants nothing more
  EXPECT_EQ(coins->CoinNumber(), coinsBefore + coinsSlotReward);
  // Zero means that no drawn slot is waiting. Clearing it goes with counting the spin, which
  // brings the count to 2: one paid purchase and one spin.
  EXPECT_EQ(Cook().StoreSaleEntry(2, "w")->SpinRewardId(), 0);
  EXPECT_EQ(Model().GetBuyData(2)->BuyCount(), 2);
  EXPECT_FALSE(Model().IsBuyGetSpinOpen(2));
  StoreSaleModel::SetWheelOpener(nullptr);
}

}  // namespace
}  // namespace offertest
